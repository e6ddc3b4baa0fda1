/*
 * Runs a browse and edit registration from its declaration: it builds the queries, guards the
 * moves between browsing and editing, and checks the rules before anything is written. The
 * constructor sets up the record set without reading; abrir() must come next, since it reads the
 * rows, the highest number in use and the column widths that later calls rely on. A save passes
 * through the rules, then possibly turns an insertion into an edit, and then goes to the writer
 * the declaration names. Refusals are shown to the user and returned as false, while database
 * errors met in the queries made here are thrown.
 */
#include "cadastro.h"

#include "app_errors.h"
#include "funcoes_shell.h"
#include "gravacao.h"
#include "larguras_colunas.h"
#include "reconexao.h"

#include <algorithm>

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlError>
#include <QSqlQuery>

namespace registrations {

// The declaration is moved into m_def, so the body must read m_def and not def. The record set is
// a QObject child of this object and is deleted with it.
Cadastro::Cadastro(CadastroDef def, QObject *parent) : QObject(parent), m_def(std::move(def)), m_rs(new RecordSet(this))
{
    // The false argument gets the connection without opening it, so building the object does not
    // by itself contact the server.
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
    // Windows listen to this object and not to the record set, so its state changes and reopenings
    // are passed on as signals.
    connect(m_rs, &RecordSet::stateChanged, this, [this] { emit modoEdicao(m_rs->editing()); });
    connect(m_rs, &RecordSet::opened, this, [this] { emit listaAberta(m_rs->rowCount()); });
}

// Puts the declaration's own condition and the given filter between the select and its order. An
// empty filter stands for the whole list.
QString Cadastro::selectCom(const QString &filtro) const
{
    return selectComCondicoes(m_def.select, {m_def.where, filtro}, m_def.orderBy);
}

// Raises the counter used by inserir() to the highest number stored. It does nothing under the
// other key policies, which may leave campoNumero empty.
void Cadastro::lerUltimoNumero()
{
    if (m_def.politicaChave != PoliticaChave::ProximoNumero)
        return;
    // The highest number in the table, not just in the rows listed now.
    QSqlQuery q(m_rs->connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT MAX(%1) FROM %2").arg(m_def.campoNumero, m_def.baseTable)))
        throw shell::SqlError(q.lastError());
    // MAX over an empty table returns one row holding null, which toInt() turns into 0, so the
    // first number handed out is 1.
    const int maior = q.next() ? q.value(0).toInt() : 0;
    // The counter does not go down. If 9 was handed out and cancelled while the table's highest is
    // still 7, it stays at 9 and the next row gets 10.
    m_ultimoNumero = qMax(m_ultimoNumero, maior);
}

void Cadastro::abrir()
{
    // A search leaves its filter and parameter in the record set; both are removed here so that
    // opening shows the whole list.
    m_rs->setSelectSql(selectCom(QString()));
    m_rs->clearParams();
    // A connection lost since the last read is restored and the list read
    // again: the screen never opens empty without a word.
    const bool lida = shell::lerComReconexao([this] {
        m_rs->open();
        lerUltimoNumero();
        // This block may run again after a reconnection, and abrir() may be called many times, but
        // the widths are read once. The flag is set after the read, so a read that throws is tried
        // again next time.
        if (!m_largurasLidas && !m_def.baseTable.isEmpty()) {
            m_larguras = shell::largurasColunasTexto(m_rs->connection(), m_def.baseTable);
            m_largurasLidas = true;
        }
    });
    if (!lida)
        throw shell::DatabaseError(QStringLiteral("A lista não pôde ser lida: a conexão com o servidor de banco de "
                                                  "dados não foi restabelecida."));
}

// Runs a query with its values bound by position, so they must come in the order of the "?" marks.
// Just the first row found is returned, as a copy that outlives the query; an empty result is
// nullopt, not an error.
std::optional<QSqlRecord> Cadastro::procura(const QString &sql, const QVariantList &valores) const
{
    QSqlQuery q(m_rs->connection());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw shell::SqlError(q.lastError());
    for (const QVariant &valor : valores)
        q.addBindValue(valor);
    if (!q.exec())
        throw shell::SqlError(q.lastError());
    if (!q.next())
        return std::nullopt;
    return q.record();
}

bool Cadastro::encontra(const QString &sql, const QVariantList &valores) const
{
    return procura(sql, valores).has_value();
}

// Prefers the width declared in the database over the driver's. The map is searched in upper case,
// so a field written in lower case is found too. An unknown field gives 0, which callers read as
// no known limit.
int Cadastro::largura(const QString &field) const
{
    if (const auto it = m_larguras.constFind(field.toUpper()); it != m_larguras.constEnd())
        return it.value();
    // A joined column: only the driver's size is known.
    const int column = m_rs->fieldIndex(field);
    return column < 0 ? 0 : m_rs->fields().field(column).length();
}

int Cadastro::larguraPesquisa(bool porCodigo) const
{
    const QString coluna = porCodigo ? m_def.pesquisaCodigo : m_def.pesquisaDescricao;
    // The search column is written for SQL, so its alias is cut off to find the field:
    // "OB.DESCRICAO_OBR" becomes "DESCRICAO_OBR". A name without a dot is kept whole.
    const QString field = coluna.section(QLatin1Char('.'), -1).trimmed();
    const int column = m_rs->fieldIndex(field);
    if (field.isEmpty() || column < 0)
        return 0;
    switch (m_rs->fields().field(column).metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
        return 10; // the digits of a 32-bit code
    // The largest 64-bit value, 9223372036854775807, has 19 digits.
    case QMetaType::LongLong:
        return 19;
    case QMetaType::QString:
        return largura(field);
    default:
        return 0;
    }
}

bool Cadastro::inserir()
{
    // Refused without a message when the list is closed or a row is already being edited, so no
    // number is used up.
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

// Note the direction of the result: true means there is no row to work on, and the caller should
// stop. An empty warning text makes the refusal silent.
bool Cadastro::semRegistro(const QString &aviso) const
{
    if (m_rs->isOpen() && !m_rs->isEmpty() && m_rs->currentRow() >= 0)
        return false;
    if (!aviso.isEmpty())
        shell::uniShowMessage(aviso, shell::DialogKind::Warning);
    return true;
}

bool Cadastro::alterar()
{
    if (semRegistro(m_def.avisoSemRegistroAlterar))
        return false;
    return m_rs->edit();
}

// The order matters: the rules run on the values as typed, then an insertion over a stored key is
// turned into an edit, and then the row is written. A refused rule leaves the row in edit and the
// database untouched.
bool Cadastro::confirmar()
{
    // Changes still cached count as something to save even when no row is open for editing.
    if (!m_rs->editing() && m_rs->changeCount() == 0)
        return false;
    if (!cumpreRegras())
        return false;
    if (m_def.insercaoRegravaExistente && m_rs->state() == RecordSet::State::Insert)
        regravaExistente();
    // The declaration's style picks one of the two writers; both work on the same record set and
    // report success the same way.
    const bool ok = m_def.estilo == EstiloGravacao::Contado ? gravarContado(*m_rs) : gravarRegistro(*m_rs);
    // Reading the maximum again takes in this row's number and those other users have stored
    // meanwhile.
    if (ok)
        lerUltimoNumero();
    return ok;
}

// Turns an insertion whose key is already stored into an edit of that stored row. It works by
// keeping the typed values, dropping the new row, finding the old one and typing the values into
// it.
void Cadastro::regravaExistente()
{
    QStringList condicoes;
    QVariantList chave;
    for (const QString &field : m_def.keyFields) {
        condicoes << field + QStringLiteral(" = ?");
        chave << m_rs->fieldValue(field);
    }
    // With no stored row under this key, the insertion is left as it is and is saved as a new row.
    if (!encontra(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(m_def.baseTable, condicoes.join(QStringLiteral(" AND "))),
                  chave))
        return;
    // The values are copied before the cancel below, which discards the row they are in. Keys are
    // left out because they are equal in both rows, and read-only fields because they are not
    // written to the base table.
    QList<QPair<QString, QVariant>> digitados;
    for (int c = 0; c < m_rs->fieldCount(); ++c)
        if (!m_def.keyFields.contains(m_rs->fieldName(c), Qt::CaseInsensitive)
            && !m_def.readOnlyFields.contains(m_rs->fieldName(c), Qt::CaseInsensitive))
            digitados.append({m_rs->fieldName(c), m_rs->fieldValue(m_rs->fieldName(c))});
    // The new row carries the same key, so it has to be gone before the stored row is looked for
    // by that key.
    m_rs->cancel();
    int row = m_rs->locate(m_def.keyFields, chave);
    if (row < 0) {
        // Stored by someone else since the list was read.
        m_rs->refresh();
        row = m_rs->locate(m_def.keyFields, chave);
    }
    if (row < 0 || !m_rs->setCurrentRow(row) || !m_rs->edit())
        return;
    for (const auto &[field, valor] : digitados)
        m_rs->setFieldValue(field, valor);
}

// Ends the open edit first, then drops changes cached by earlier ones. The signal is sent here as
// well as on the record set's own state change, so a listener can receive false twice.
void Cadastro::cancelar()
{
    m_rs->cancel();
    if (m_rs->changeCount() > 0)
        m_rs->cancelUpdates();
    emit modoEdicao(false);
}

// The checks run from cheapest to last: permission and state, a current row, dependents, and then
// the question. The user is asked to confirm only when nothing else stands in the way.
bool Cadastro::excluir()
{
    if (!m_def.permiteExcluir || m_rs->editing() || semRegistro(m_def.avisoSemRegistroExcluir))
        return false;
    if (!semDependentes())
        return false;
    if (shell::uniPERGUNTA(m_def.perguntaExcluir, shell::DialogKind::Confirmation,
                           {shell::MessageButton::Yes, shell::MessageButton::No}, shell::MessageButton::Yes)
        != shell::MessageButton::Yes)
        return false;
    return excluirRegistro(*m_rs, m_def.estilo == EstiloGravacao::Contado ? QStringLiteral("Erro ao Excluir o Registro!")
                                                                           : QString());
}

QList<RegraDef> Cadastro::regrasDaGravacao() const
{
    // The declared rules in their order, then the rules each editor checks
    // when left: a value refused on leaving is refused by the save too, even
    // when the editor was never left after it was typed.
    QList<RegraDef> regras = m_def.regras;
    for (const CampoDef &campo : m_def.campos)
        for (const RegraDef &regra : campo.aoSair) {
            if (!regra.recusa)
                continue; // leaving checks only rules that say what they refuse
            // Two rules count as the same when they share the field, ignoring case, and the
            // message. A different test that reuses both on the same field would be skipped here,
            // so it needs a message of its own.
            const bool jaDeclarada = std::any_of(regras.cbegin(), regras.cend(), [&](const RegraDef &r) {
                return r.field.compare(regra.field, Qt::CaseInsensitive) == 0 && r.mensagem == regra.mensagem;
            });
            if (!jaDeclarada)
                regras << regra;
        }
    return regras;
}

// Stops at the first rule that refuses, shows its message and keeps its field in m_campoRecusado,
// so the user gets one warning at a time.
bool Cadastro::cumpreRegras()
{
    // Cleared before checking, so a field refused in an earlier attempt does not remain after a
    // good one.
    m_campoRecusado.clear();
    for (const RegraDef &regra : regrasDaGravacao()) {
        bool recusa = false;
        if (regra.recusa) {
            recusa = regra.recusa(*m_rs);
        } else {
            // A rule without a test of its own means the field must be filled. Null, an empty text
            // and a text of blanks are all refused.
            const QVariant v = m_rs->fieldValue(regra.field);
            recusa = v.isNull() || v.toString().trimmed().isEmpty();
        }
        if (recusa) {
            m_campoRecusado = regra.field;
            shell::uniShowMessage(regra.mensagem, shell::DialogKind::Warning);
            return false;
        }
    }
    // A master's code its details name cannot change under them.
    if (m_rs->state() == RecordSet::State::Edit) {
        for (const DependenteDef &dep : m_def.dependentes) {
            bool mudou = false;
            // In each pair the first name is the field in this record set and the second is the
            // column in the dependent table. One changed field is enough to check the details.
            for (const auto &[aqui, la] : dep.ligacao)
                mudou = mudou || m_rs->fieldValue(aqui) != m_rs->oldValue(m_rs->currentRow(), aqui);
            // The details still name the old code, so the old values are looked up. If a master's
            // 5 was changed to 8, rows naming 5 are counted, and finding one refuses the change.
            if (mudou && !semDependentes(dep, true)) {
                m_campoRecusado = dep.ligacao.value(0).first;
                return false;
            }
        }
    }
    return true;
}

// Used before a delete, with the current row's values. It stops at the first dependent table that
// has rows, so one warning is shown.
bool Cadastro::semDependentes()
{
    for (const DependenteDef &dep : m_def.dependentes)
        if (!semDependentes(dep, false))
            return false;
    return true;
}

// Counts the rows of one dependent table that point to the current row; true means none. With
// valoresLidos the values come from before the edit, otherwise from the row as it is now.
bool Cadastro::semDependentes(const DependenteDef &dep, bool valoresLidos)
{
    {
        QStringList condicoes;
        // Table and column names go into the SQL text, as they cannot be bound, and come from the
        // declaration. The values are bound below, and both loops follow the order of ligacao so
        // that each value meets its own column.
        for (const auto &[aqui, la] : dep.ligacao)
            condicoes << QStringLiteral("%1 = ?").arg(la);
        QSqlQuery q(m_rs->connection());
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(dep.tabela, condicoes.join(QStringLiteral(" AND ")))))
            throw shell::SqlError(q.lastError());
        for (const auto &[aqui, la] : dep.ligacao)
            q.addBindValue(valoresLidos ? m_rs->oldValue(m_rs->currentRow(), aqui) : m_rs->fieldValue(aqui));
        if (!q.exec())
            throw shell::SqlError(q.lastError());
        if (q.next() && q.value(0).toInt() > 0) {
            shell::uniShowMessage(dep.mensagem, shell::DialogKind::Warning);
            return false;
        }
    }
    return true;
}

// The type of the column decides the check, and an empty result means the text is accepted. Fields
// not in the record set, and types without a case here, are accepted too. An empty number is
// accepted because being required is a matter for the rules.
QString Cadastro::conferirEntrada(const CampoDef &campo, const QString &texto) const
{
    const int column = m_rs->fieldIndex(campo.field);
    if (column < 0)
        return {};
    const QSqlField field = m_rs->fields().field(column);
    const QString t = texto.trimmed();
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong: {
        if (t.isEmpty())
            return {};
        // The form is checked before the size so that the message fits the problem: "12a" is
        // reported as not a number, while 3000000000 passes here and is refused below as too large
        // for a 32-bit column. A leading plus sign is refused as well.
        static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]+$"));
        if (!inteiro.match(t).hasMatch())
            return QStringLiteral("O campo \"%1\" aceita apenas números: \"%2\" não é um código válido.").arg(campo.label, t);
        bool cabe = false;
        if (field.metaType().id() == QMetaType::LongLong)
            t.toLongLong(&cabe);
        else
            t.toInt(&cabe);
        if (!cabe)
            return QStringLiteral("O número %1 é grande demais para o campo \"%2\" (no máximo 2147483647).").arg(t, campo.label);
        return {};
    }
    case QMetaType::Double: {
        if (t.isEmpty())
            return {};
        bool ok = false;
        QString(t).toDouble(&ok);
        if (!ok)
            return QStringLiteral("O campo \"%1\" aceita apenas valores numéricos: \"%2\" não é um valor válido.").arg(campo.label, t);
        return {};
    }
    case QMetaType::QString: {
        const int width = largura(campo.field);
        // The text is measured as typed, with the blanks at its ends, unlike the numbers above. A
        // width of 0 means no limit is known, so nothing is refused.
        if (width > 0 && texto.length() > width)
            return QStringLiteral("O campo \"%1\" aceita no máximo %2 caracteres; foram digitados %3.")
                .arg(campo.label)
                .arg(width)
                .arg(texto.length());
        return {};
    }
    default:
        return {};
    }
}

// Reads the list again with a filter on one declared column. False means nothing was read and the
// list on screen still stands.
bool Cadastro::pesquisar(const QString &texto, bool porCodigo)
{
    if (m_rs->editing())
        return false;
    const QString t = texto.trimmed();
    if (t.isEmpty() && !m_def.pesquisaVaziaListaTudo) {
        if (!m_def.avisoPesquisaVazia.isEmpty())
            shell::uniShowMessage(m_def.avisoPesquisaVazia, shell::DialogKind::Warning);
        return false;
    }
    const QString coluna = porCodigo ? m_def.pesquisaCodigo : m_def.pesquisaDescricao;
    // A text was typed, but the declaration names no column for this kind of search.
    if (!t.isEmpty() && coluna.isEmpty())
        return false;
    // The previous search may have left a VALOR that the next query does not use.
    m_rs->clearParams();
    if (t.isEmpty()) {
        m_rs->setSelectSql(selectCom(QString()));
    } else if (porCodigo) {
        bool numero = false;
        const int codigo = t.toInt(&numero);
        // A code that is not a whole number finds nothing.
        m_rs->setSelectSql(selectCom(numero ? coluna + QStringLiteral(" = :VALOR") : QStringLiteral("1 = 0")));
        if (numero)
            m_rs->setParam(QStringLiteral("VALOR"), codigo);
    } else {
        // The pattern is the text and its two wildcards: the engine would
        // otherwise type the parameter as the column and refuse a text as
        // wide as the column.
        const QString padrao = QLatin1Char('%') + t + QLatin1Char('%');
        // The parameter is typed to the length of the pattern: "ponte" becomes "%ponte%", cast as
        // VARCHAR(7).
        m_rs->setSelectSql(selectCom(coluna + QStringLiteral(" LIKE CAST(:VALOR AS VARCHAR(%1))").arg(padrao.size())));
        m_rs->setParam(QStringLiteral("VALOR"), padrao);
    }
    // If the search fails, the unfiltered list is opened again before the error goes on to the
    // caller. Should that second opening fail too, its own error is thrown instead of the first.
    try {
        m_rs->open();
    } catch (...) {
        // The list stays usable (Inserir, Alterar) whatever the search met.
        m_rs->clearParams();
        m_rs->setSelectSql(selectCom(QString()));
        m_rs->open();
        throw;
    }
    return true;
}

} // namespace registrations
