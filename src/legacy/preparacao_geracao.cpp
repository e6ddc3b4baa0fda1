/*
 * Turns the choices made in the legacy window into the values, entities and writers of a run.
 * VerificarCampos comes first: it checks the fields, fills in defaults and draws the lot number
 * that montarEntidades then puts in each entity row. Input the user can correct comes back as a
 * FalhaEntrada with a message and the control concerned, and an empty optional means success; a
 * failed query throws shell::SqlError instead. The writers are picked separately, from the ticked
 * groups.
 */
#include "preparacao_geracao.h"

#include "writers/grupos.h"

#include "app_errors.h"
#include "funcoes_tce.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace legacy {
namespace {

// Expects trimmed text, since "$" would also match before a final line break. An empty string does
// not match, so callers test for that first.
bool soDigitos(const QString &s)
{
    static const QRegularExpression digitos(QStringLiteral("^\\d+$"));
    return digitos.match(s).hasMatch();
}

QSqlQuery consultar(QSqlDatabase db, const QString &sql, const QVariantList &valores = {})
{
    QSqlQuery q(db);
    // Rows can be read once, from first to last; in return the driver need not keep them. Values
    // are bound in the order of the "?" marks.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw shell::SqlError(q.lastError());
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec())
        throw shell::SqlError(q.lastError());
    return q;
}

} // namespace

// May change `e` as well as `v`: unset send and balance types get their defaults there. `v` is
// untouched until the field checks have passed; after that only the month can still be refused.
std::optional<FalhaEntrada> VerificarCampos(EscolhasLegadas &e, ValoresExecucao &v)
{
    const QString municipio = e.municipio.trimmed();
    const QString empresa = e.empresa.trimmed();
    // Both go into queries and into the archive's name: digits, nothing else.
    if (!municipio.isEmpty() && (!soDigitos(municipio) || municipio.size() > 3))
        return FalhaEntrada{QStringLiteral("O Código do Município deve ter até 3 dígitos, sem outros caracteres: \"%1\".")
                                .arg(municipio),
                            ControleTela::EdMunicipio};
    // The digit test above skips an empty code and leaves it to this check, which has its own
    // message.
    if (shell::STRZERO(municipio, 3) == QLatin1String("000"))
        return FalhaEntrada{QStringLiteral("É Necessário escolher um Código de Municipio!"), ControleTela::EdMunicipio};
    // Nine digits at most keep the code within an int (999999999 is below 2147483647), as
    // montarEntidades converts it with toInt.
    if (!empresa.isEmpty() && (!soDigitos(empresa) || empresa.size() > 9))
        return FalhaEntrada{QStringLiteral("O Código da Entidade deve ter somente dígitos: \"%1\".").arg(empresa),
                            ControleTela::EdEmpresa};
    if (shell::STRZERO(empresa, 4) == QLatin1String("0000"))
        return FalhaEntrada{QStringLiteral("É Necessário escolher um Código de Entidade!"), ControleTela::EdEmpresa};
    if (e.mesTexto.trimmed().isEmpty())
        return FalhaEntrada{QStringLiteral("Escolha o Mês de Referência !"), ControleTela::CboMesSIM};
    if (e.responsavel < 0)
        return FalhaEntrada{QStringLiteral("Escolha o Responsavel pelo Envio!"), ControleTela::ComboResponsavel};
    if (e.tipoEnvio < 0) {
        e.tipoEnvio = 0;
        e.tipoEnvioTexto = QStringLiteral("X - Padrão");
    }
    if (e.tipoBalancete < 0)
        e.tipoBalancete = 0;
    if (e.exercicio.size() != 4)
        return FalhaEntrada{QStringLiteral("O Exercício (%1) não é Válido!").arg(e.exercicio), ControleTela::CboMesSIM};
    if (e.consolidar && e.responsavel != 0)
        return FalhaEntrada{QStringLiteral("Consolidar somente se for Tipo \"PREFEITURA\".\rProcesso Cancelado!"),
                            ControleTela::ComboResponsavel};
    const QString pasta = e.pasta.trimmed();
    if (pasta.isEmpty())
        return FalhaEntrada{QStringLiteral("Informe o Diretório onde será gravado os arquivos!"), ControleTela::EdCaminho};
    // Creates the folder with its parents, and also succeeds when it already exists.
    if (!QDir().mkpath(pasta))
        return FalhaEntrada{QStringLiteral("Operação Cancelada Diretório (%1), não Encontradado!").arg(pasta),
                            ControleTela::EdCaminho};

    v.exercicio = e.exercicio;
    if (!v.mudarMes(e.mesTexto))
        return FalhaEntrada{QStringLiteral("Escolha o Mês de Referência !"), ControleTela::CboMesSIM};
    v.CodMunicipio = shell::STRZERO(municipio, 3);
    v.pasta = pasta;
    // Only the leading code of the text is kept: "PR - Prefeitura" gives "PR", and below "X -
    // Padrão" gives "X".
    v.responsavel = e.responsavelTexto.trimmed().left(2);
    v.tipoEnvio = e.tipoEnvioTexto.trimmed().left(1);
    static const QString tipos[] = {QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("G")};
    // Items 0, 1 and 2 give C, P and G; a higher one leaves VarTipoBal as it was.
    if (e.tipoBalancete >= 0 && e.tipoBalancete < 3)
        v.VarTipoBal = tipos[e.tipoBalancete];
    // For a month text starting with "01" there is no lower limit, so movements dated before the
    // month count too; other months take only their own range. The fragment starts with AND and
    // uses the alias M, so it fits only after an existing condition in a query that has that
    // alias.
    v.VarWHERE = e.mesTexto.trimmed().startsWith(QLatin1String("01"))
        ? QStringLiteral(" AND (M.DATA_MOV <=%1) ").arg(v.diaFinalSql())
        : QStringLiteral(" AND (M.DATA_MOV >=%1 AND M.DATA_MOV <=%2) ").arg(v.diaInicialSql(), v.diaFinalSql());
    // A number from 0 to 1234566, drawn anew on each successful check.
    v.Lote = QString::number(QRandomGenerator::global()->bounded(1234567));
    return std::nullopt;
}

std::optional<FalhaEntrada> montarEntidades(QSqlDatabase db, const EscolhasLegadas &e, ValoresExecucao &v,
                                            QList<ItemEntidade> &entidades)
{
    // Both lists start empty, so a second call does not add to the first. On refusal they stay
    // empty.
    v.entidades.clear();
    entidades.clear();
    const auto linha = [&](const QString &codigo, const QString &nome) {
        entidades << ItemEntidade{codigo, nome.trimmed(), v.Lote};
    };
    const int empresa = e.empresa.trimmed().toInt();
    // The "AA" row goes only into the list for display, not into v.entidades: entities 1 and 3
    // give v.entidades 1, 3 but the rows AA, 01, 03.
    if (e.responsavel == 0 && e.consolidar) {
        QSqlQuery cli = consultar(db, QStringLiteral("SELECT CLNT1 FROM CADCLI"));
        linha(QStringLiteral("AA"), cli.next() ? cli.value(0).toString() : QString());
        // The budget takes every entity; a month leaves out the chamber and
        // the excluded type.
        const bool orcamento = e.mesTexto.trimmed().startsWith(QLatin1String("00"));
        QSqlQuery q = consultar(db, orcamento ? QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA")
                                              : QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO NOT IN (2,99) ORDER BY EMPRESA"));
        while (q.next()) {
            v.entidades << q.value(0).toInt();
            linha(shell::STRZERO(q.value(0).toString(), 2), q.value(1).toString());
        }
        return std::nullopt;
    }
    if (e.responsavel == 0 || e.responsavel == 1) {
        const int tipo = e.responsavel == 0 ? 1 : 2;
        QSqlQuery q = consultar(db, QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = ? ORDER BY EMPRESA"), {tipo});
        // Only the lowest-numbered entity of the type is compared with the chosen code; having no
        // entity of that type is refused with the same message.
        if (!q.next() || q.value(0).toInt() != empresa)
            return FalhaEntrada{tipo == 1 ? QStringLiteral("A Entidade Selecionada não é do Tipo \"PREFEITURA\" como especificado.\r\nCorrija antes de Continuar!")
                                          : QStringLiteral("A Entidade Selecionada não é do Tipo \"CÂMARA\" como especificado.\r\nCorrija antes de Continuar!"),
                                ControleTela::EdEmpresa};
        v.entidades << empresa;
        linha(shell::STRZERO(q.value(0).toString(), 2), q.value(1).toString());
        return std::nullopt;
    }
    QSqlQuery q = consultar(db, QStringLiteral("SELECT TIPO, EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = ?"), {empresa});
    const bool achou = q.next();
    // Here the test is by exclusion: types 1 and 2 are refused, while a code not found in the
    // table is accepted with an empty name.
    if (achou && (q.value(0).toInt() == 1 || q.value(0).toInt() == 2))
        return FalhaEntrada{QStringLiteral("A Entidade Selecionada não é do Tipo \"UNIDADES GESTORAS\" como especificado.\r\nCorrija antes de Continuar!"),
                            ControleTela::EdEmpresa};
    v.entidades << empresa;
    linha(shell::STRZERO(QString::number(empresa), 2), achou ? q.value(2).toString() : QString());
    return std::nullopt;
}

void lerUnidadeReceita(QSqlDatabase db, ValoresExecucao &v)
{
    QSqlQuery q = consultar(db, QStringLiteral("SELECT SUBSTRING(CADCLI.KALDE_REC FROM 3 FOR 4) AS ORGAO, "
                                               "SUBSTRING(CADCLI.KALDE_REC FROM 1 FOR 2) AS UNIDADE FROM CADCLI"));
    // A KALDE_REC of "120345" gives unit "12" and body "0345". Without a row both values stay as
    // they were.
    if (q.next()) {
        v.CodOrgaoTCE = q.value(0).toString();
        v.CodUnidaTCE = q.value(1).toString();
    }
}

const QList<GrupoLegado> &gruposDaGeracao()
{
    // The order here is the order of the run. CheckBAS appears twice because its writers run in
    // two parts, before and after those of CheckORC. The list is built on the first call and lives
    // until the program ends, so the returned reference stays valid.
    static const QList<GrupoLegado> grupos = {
        {QStringLiteral("CheckBAS"), escritoresBAS1()}, {QStringLiteral("CheckORC"), escritoresORC()},
        {QStringLiteral("CheckBAS"), escritoresBAS2()}, {QStringLiteral("CheckBAL"), escritoresBAL()},
        {QStringLiteral("CheckDCR"), escritoresDCR()},  {QStringLiteral("CheckLCO"), escritoresLCO()},
        {QStringLiteral("CheckOSC"), escritoresOSC()},  {QStringLiteral("CheckDCD"), escritoresDCD()},
        {QStringLiteral("CheckCRD"), escritoresCRD()},  {QStringLiteral("CheckOUT"), escritoresOUT()},
        {QStringLiteral("CheckOSE"), escritoresOSE()},  {QStringLiteral("CheckCPF"), escritoresCPF()},
        {QStringLiteral("CheckPAT"), escritoresPAT()},  {QStringLiteral("CheckRPP"), escritoresRPP()},
        {QStringLiteral("CheckCTR"), escritoresCTR()},
    };
    return grupos;
}

QList<Escritor> escritoresDaGeracao(const QMap<QString, bool> &gates)
{
    QList<Escritor> out;
    for (const GrupoLegado &g : gruposDaGeracao())
        if (gates.value(g.gate, false))
            out << g.escritores;
    return out;
}

} // namespace legacy
