#include "cadastro.h"

#include "app_errors.h"
#include "funcoes_shell.h"
#include "gravacao.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace registrations {

Cadastro::Cadastro(CadastroDef def, QObject *parent) : QObject(parent), m_def(std::move(def)), m_rs(new RecordSet(this))
{
    m_rs->setConnection(QSqlDatabase::database(m_def.conexao, false));
    m_rs->setSelectSql(selectCom(QString()));
    m_rs->setBaseTable(m_def.baseTable);
    m_rs->setKeyFields(m_def.keyFields);
    m_rs->setUpdateMode(m_def.updateMode);
    m_rs->setReadOnlyFields(m_def.readOnlyFields);
    m_rs->setRequiredFields(m_def.requiredFields);
    for (const auto &[field, value] : m_def.novos)
        m_rs->setDefaultValue(field, value);
    for (const ColunaDef &c : m_def.colunas)
        m_rs->setDisplayLabel(c.field, c.title);
    connect(m_rs, &RecordSet::stateChanged, this, [this] { emit modoEdicao(m_rs->editing()); });
    connect(m_rs, &RecordSet::opened, this, [this] { emit listaAberta(m_rs->rowCount()); });
}

QString Cadastro::selectCom(const QString &filtro) const
{
    QString sql = m_def.select;
    if (!filtro.isEmpty()) {
        static const QRegularExpression where(QStringLiteral("\\bWHERE\\b"), QRegularExpression::CaseInsensitiveOption);
        sql += (sql.contains(where) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + filtro;
    }
    return sql + m_def.orderBy;
}

void Cadastro::lerUltimoNumero()
{
    if (m_def.politicaChave != PoliticaChave::ProximoNumero)
        return;
    // The highest number in the table, not just in the rows listed now.
    QSqlQuery q(m_rs->connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT MAX(%1) FROM %2").arg(m_def.campoNumero, m_def.baseTable)))
        throw shell::SqlError(q.lastError());
    const int maior = q.next() ? q.value(0).toInt() : 0;
    m_ultimoNumero = qMax(m_ultimoNumero, maior);
}

void Cadastro::abrir()
{
    m_rs->setSelectSql(selectCom(QString()));
    m_rs->clearParams();
    m_rs->open();
    lerUltimoNumero();
}

bool Cadastro::inserir()
{
    if (!m_def.permiteInserir || !m_rs->isOpen() || m_rs->editing())
        return false;
    m_rs->append();
    if (m_def.politicaChave == PoliticaChave::ProximoNumero) {
        // Numbers handed out are not taken back, even by a cancel.
        ++m_ultimoNumero;
        m_rs->setFieldValue(m_def.campoNumero, m_ultimoNumero);
    }
    return true;
}

bool Cadastro::alterar()
{
    if (!m_rs->isOpen() || m_rs->isEmpty() || m_rs->currentRow() < 0)
        return false;
    return m_rs->edit();
}

bool Cadastro::confirmar()
{
    if (!m_rs->editing() && m_rs->changeCount() == 0)
        return false;
    const bool ok = m_def.estilo == EstiloGravacao::Contado ? gravarContado(*m_rs) : gravarRegistro(*m_rs);
    if (ok)
        lerUltimoNumero();
    return ok;
}

void Cadastro::cancelar()
{
    m_rs->cancel();
    if (m_rs->changeCount() > 0)
        m_rs->cancelUpdates();
    emit modoEdicao(false);
}

bool Cadastro::excluir()
{
    if (!m_def.permiteExcluir || !m_rs->isOpen() || m_rs->editing() || m_rs->currentRow() < 0)
        return false;
    if (shell::uniPERGUNTA(QStringLiteral("Deseja realmente excluir está linha?"), shell::DialogKind::Confirmation,
                           {shell::MessageButton::Yes, shell::MessageButton::No}, shell::MessageButton::Yes)
        != shell::MessageButton::Yes)
        return false;
    return excluirRegistro(*m_rs);
}

void Cadastro::pesquisar(const QString &texto, bool porCodigo)
{
    if (m_rs->editing())
        return;
    m_rs->clearParams();
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        m_rs->setSelectSql(selectCom(QString()));
    } else if (porCodigo) {
        bool numero = false;
        const int codigo = t.toInt(&numero);
        // A code that is not a whole number finds nothing.
        m_rs->setSelectSql(selectCom(numero ? m_def.filtroCodigo : QStringLiteral("1 = 0")));
        if (numero)
            m_rs->setParam(QStringLiteral("VALOR"), codigo);
    } else {
        m_rs->setSelectSql(selectCom(m_def.filtroDescricao));
        m_rs->setParam(QStringLiteral("VALOR"), QLatin1Char('%') + t + QLatin1Char('%'));
    }
    m_rs->open();
}

} // namespace registrations
