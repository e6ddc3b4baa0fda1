/*
 * Builds the pieces from which a registration screen definition is put together. One function
 * fills a whole definition with shared settings; small wrappers take a field by value, set a few
 * members and return it, so calls can be nested around one another. Rule builders return a test
 * that reads the record set later and answers true when the rule is broken. The SQL texts are
 * checks with one placeholder each, and two of them select the columns that the label functions
 * ask for by name.
 */
#include "padrao_rpps.h"

#include "app_errors.h"
#include "check_cpf.h"
#include "record_set.h"

#include <QSqlError>
#include <QSqlQuery>

namespace registrations::rpps {
namespace {

// Counts NULL, empty and blanks-only values alike as not filled in; both rule builders below rely
// on this.
bool vazio(const QVariant &v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

} // namespace

CadastroDef padrao(const QString &objectName, const QString &caption, const QString &titulo, const QString &tabela,
                   const QStringList &chave)
{
    CadastroDef d;
    d.objectName = objectName;
    d.caption = caption;
    d.titulo = titulo;
    d.conexao = QStringLiteral("dm");
    d.select = QStringLiteral("SELECT * FROM %1").arg(tabela);
    // The key does double duty as sort order: keys A and B give " ORDER BY A, B". An empty list
    // would leave the clause without columns, so at least one key is needed.
    d.orderBy = QStringLiteral(" ORDER BY %1").arg(chave.join(QStringLiteral(", ")));
    d.baseTable = tabela;
    // Every row is found by its whole declared key, never by a value that
    // several rows may share.
    d.keyFields = chave;
    d.politicaChave = PoliticaChave::Banco; // keys are typed by the user
    d.estilo = EstiloGravacao::Contado;
    d.perguntaAoSalvar = false;
    d.maiusculas = true;
    d.conferirEntradas = true;
    d.rotuloInserir = QStringLiteral("Incluir");
    d.rotuloAlterar = QStringLiteral("Alterar");
    d.rotuloExcluir = QStringLiteral("Excluir");
    d.rotuloConfirmar = QStringLiteral("Confirmar");
    d.rotuloCancelar = QStringLiteral("Cancelar");
    d.rotuloFechar = QStringLiteral("Fechar");
    d.avisoSemRegistroAlterar = QStringLiteral("Não há Registros para Alterar!");
    d.avisoSemRegistroExcluir = QStringLiteral("Não há Registros para Excluir!");
    d.perguntaExcluir = QStringLiteral("Deseja realmente Excluir o Registro?");
    // One page: the editors above the whole table; a double click edits.
    d.umaPagina = true;
    d.duploCliqueAltera = true;
    return d;
}

CampoDef codigo(const QString &field, const QString &label)
{
    CampoDef c{field, label, CampoDef::Tipo::Texto};
    c.somenteDigitos = true;
    c.maxLength = 10;
    return c;
}

CampoDef comPesquisa(CampoDef campo, PesquisaDef (*pesquisa)(), QList<QPair<QString, QString>> copia)
{
    campo.pesquisa = pesquisa;
    campo.copiaDaPesquisa = std::move(copia);
    return campo;
}

const char *const kEntidadeExiste = "SELECT 1 FROM TABEMPRESA WHERE EMPRESA = ?";
// This and the next check split the same table by CODTIP, so a document stored only under '02' is
// found here and not there. A row with a NULL CODTIP satisfies neither comparison.
const char *const kGestorExiste = "SELECT NOME FROM DESFOR WHERE INSMF = ? AND CODTIP = '02'";
const char *const kFundoExiste = "SELECT NOME FROM DESFOR WHERE INSMF = ? AND CODTIP <> '02'";
const char *const kContaExiste = "SELECT BANCO, AGENCIA, CONTAC FROM DESCON WHERE CONTA = ?";
const char *const kInstrLegalExiste = "SELECT 1 FROM RPPS_LEGISLACAO WHERE NUM_INSTR_LEGAL = ?";

QString nomeDoCredor(const std::function<QVariant(const QString &)> &valor)
{
    return valor(QStringLiteral("NOME")).toString().trimmed();
}

QString contaBancaria(const std::function<QVariant(const QString &)> &valor)
{
    // A NULL value turns into empty text, so its caption stays with nothing after it.
    const auto texto = [&](const char *f) { return valor(QLatin1String(f)).toString().trimmed(); };
    return QStringLiteral("Banco: ") + texto("BANCO") + QStringLiteral(" - Agencia: ") + texto("AGENCIA")
        + QStringLiteral(" - Conta: ") + texto("CONTAC");
}

CampoDef comNome(CampoDef campo, QString (*rotulo)(const std::function<QVariant(const QString &)> &))
{
    campo.rotulo = rotulo;
    return campo;
}

CampoDef verificado(CampoDef campo, const QString &sql, bool limpa)
{
    campo.verificacao = sql;
    campo.limpaSeAusente = limpa;
    return campo;
}

CampoDef conferindoCpf(CampoDef campo, bool limpa, const QString &legenda)
{
    // The rule reads the field named CPF whatever field the editor itself edits, so this suits
    // only record sets that have that column.
    RegraDef regra = cpfValido(QStringLiteral("CPF"), QStringLiteral("CPF do Membro Inválido!"));
    regra.limpa = limpa;
    regra.legenda = legenda;
    // Replaces the whole list: leave rules set on the field earlier are lost.
    campo.aoSair = {regra};
    return campo;
}

RegraDef cpfValido(const QString &field, const QString &mensagem)
{
    // The field name is captured by copy because the test runs after this function has returned.
    return {field, mensagem, [field](const RecordSet &rs) {
                TEvCheckCPF cpf;
                return !cpf.IsValid(rs.fieldValue(field).toString());
            }};
}

RegraDef existe(const QString &field, const QString &tabela, const QString &coluna, const QString &mensagem)
{
    return {field, mensagem, [=](const RecordSet &rs) {
                const QVariant valor = rs.fieldValue(field);
                // An empty code passes without a query; demanding a value is left to another rule.
                if (vazio(valor))
                    return false;
                QSqlQuery q(rs.connection());
                q.setForwardOnly(true);
                // Table and column names cannot be bound, so they are put into the text as given;
                // only the value goes through the placeholder.
                if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabela, coluna)))
                    throw shell::SqlError(q.lastError());
                q.addBindValue(valor);
                if (!q.exec())
                    throw shell::SqlError(q.lastError());
                // The count gives 0 for an unknown code, which breaks the rule, and 1 or more for
                // a known one. A failed query throws instead of passing for a missing code.
                return !q.next() || q.value(0).toInt() == 0;
            }};
}

RegraDef exigeQuando(const QString &preenchido, const QString &exigido, const QString &mensagem)
{
    // The required field comes first because the rule is reported against it, not against the one
    // that triggered it.
    return {exigido, mensagem,
            [=](const RecordSet &rs) { return !vazio(rs.fieldValue(preenchido)) && vazio(rs.fieldValue(exigido)); }};
}

} // namespace registrations::rpps
