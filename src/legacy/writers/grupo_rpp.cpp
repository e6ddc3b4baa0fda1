// Pension-regime writers of the regime's own budget unit: investments,
// legislation, resource allocation and instalment agreements, each line
// under the client's default revenue unit.
#include "formatos_legados.h"
#include "grupos.h"
#include "marcador_sem_arquivo.h"
#include "rpp_escritores.h"

namespace legacy {

using namespace fmt;

namespace {

/// ORGAO and UNIDADE of every line: the client's default revenue unit as the
/// run read it from CADCLI.KALDE_REC, bound rather than pasted (the user
/// types that code). Field 4 takes characters 3 to 6 and field 5 characters
/// 1 and 2, in that order.
const char *kUnidade = "CAST(? AS VARCHAR(10)) AS ORGAO, CAST(? AS VARCHAR(10)) AS UNIDADE";

// The order matches the two placeholders of kUnidade: the organ value first, then the unit. As
// those stand in the select list, these values must come before any bound for the WHERE clause.
QVariantList unidade(const ValoresExecucao &v) { return {v.CodOrgaoTCE, v.CodUnidaTCE}; }

/// The rows of the run's entities recorded in the month, each under the
/// unit: `colunas` read from `de` (its table named `a`, with its joins),
/// sorted by `ordem`.
std::function<Consulta(const ValoresExecucao &)> doMes(const char *a, const QString &colunas, const QString &de,
                                                       const QString &ordem)
{
    // Held as a QByteArray so that the lambda below keeps its own copy of the text that periodo()
    // receives as a plain pointer.
    const QByteArray dataRef = QByteArray(a) + ".DATA_REF";
    // Everything is captured by value because the query is built after doMes() has returned. For
    // `a` only the pointer is copied, so it must point to lasting text, such as the literals
    // passed in this file.
    return [=](const ValoresExecucao &v) {
        // With `a` as "AR" the conditions fall on AR.ENTIDADE and AR.DATA_REF, so the table in
        // `de` must carry that alias. For a run of two entities the bound values are organ, unit,
        // first entity, second entity, the same order in which their placeholders appear in the
        // SQL.
        return Consulta{QStringLiteral("SELECT %1, %2\nFROM %3\nWHERE %4.ENTIDADE IN (%5) AND %6\nORDER BY %7")
                            .arg(QLatin1String(kUnidade), colunas, de, QLatin1String(a), v.marcadoresEntidades(),
                                 periodo(v, dataRef.constData()), ordem),
                        unidade(v) + v.entidadesParaLigar()};
    };
}

Escritor IN_967()
{
    Escritor e = rpp::doCatalogo("IN_967");
    // The left join keeps an investment whose account is not in DESCON; its bank columns are then
    // NULL. An inner join would lose that line.
    e.consulta = doMes("I",
                       QStringLiteral("I.COD_INVEST, I.ENTIDADE, I.COD_CONTA, D.BANCO, D.AGENCIA, D.CONTAC,\n"
                                      "  I.CNPJ_FUNDO, I.DATA_REF, I.DESCR_INVEST, I.ALOCACAO, I.VALOR_APLIC, I.VALOR_RESGATE,\n"
                                      "  I.VALOR_RENDIMENTO, I.SALDO_ATUAL"),
                       QStringLiteral("RPPS_INVESTIMENTO I\nLEFT JOIN DESCON D ON D.CONTA = I.COD_CONTA"),
                       QStringLiteral("I.COD_INVEST"));
    // The previous balance is a constant "0.00" and is not worked out from the other amounts,
    // while the current balance is read from the table.
    e.campos = cabecalho(e.codigo) + QList<CampoEscritor>{
        ZT("BANCO", "BANCO", 4, 4),
        ZT("AGENCIA", "AGENCIA", 6, 6),
        DT_("CNPJ_FUNDO", "CNPJ_FUNDO", 14),
        AnoMesData("DATA_REF", "DATA_REF"),
        T("DESCR_INVEST", "DESCR_INVEST", 50),
        T("ALOCACAO", "ALOCACAO", 3),
        Fixo("SALDO_ANTERIOR", QStringLiteral("0.00")),
        V("VALOR_APLIC", "VALOR_APLIC"),
        V("VALOR_RESGATE", "VALOR_RESGATE"),
        V("VALOR_RENDIMENTO", "VALOR_RENDIMENTO"),
        V("SALDO_ATUAL", "SALDO_ATUAL"),
    };
    return e;
}

// Every act of any entity published or revoked in the month.
Escritor LR_970()
{
    Escritor e = rpp::doCatalogo("LR_970");
    // doMes() does not fit here: there is no entity filter and two dates can bring an act in. An
    // act published in March and revoked in July is found by the runs of both months.
    e.consulta = [](const ValoresExecucao &v) {
        // Only the organ and unit are bound, as no entity placeholder is present. The parentheses
        // keep each period condition whole on its side of the OR.
        return Consulta{QStringLiteral("SELECT %1, L.NUM_INSTR_LEGAL, L.DATA_PUBL, L.FUNCAO, L.EMENTA, L.TIPO,\n"
                                       "  L.NUM_LEGIS_REVOG, L.DATA_LEGIS_REVOG\n"
                                       "FROM RPPS_LEGISLACAO L\n"
                                       "WHERE (%2) OR (%3)\n"
                                       "ORDER BY L.NUM_INSTR_LEGAL")
                            .arg(QLatin1String(kUnidade), periodo(v, "L.DATA_PUBL"), periodo(v, "L.DATA_LEGIS_REVOG")),
                        unidade(v)};
    };
    e.campos = cabecalho(e.codigo) + QList<CampoEscritor>{
        T("NUM_INSTR_LEGAL", "NUM_INSTR_LEGAL", 10),
        Data("DATA_PUBL", "DATA_PUBL"),
        T("FUNCAO", "FUNCAO", 1),
        T("EMENTA", "EMENTA", 200),
        T("TIPO", "TIPO", 1),
        T("NUM_LEGIS_REVOG", "NUM_LEGIS_REVOG", 10),
        Data("DATA_LEGIS_REVOG", "DATA_LEGIS_REVOG"),
    };
    return e;
}

Escritor AR_971()
{
    // One list drives both the select columns and the output fields, so the two cannot drift
    // apart. Its order is the order of the sixteen percentages in the record: moving a name moves
    // its field.
    static const char *const percentuais[] = {
        "PERC_TES_NAC", "PERC_TIT_TN", "PERC_OPER_COMPROM", "PERC_RENDAFIXA_REF", "PERC_RENDA_FIXA", "PERC_POUPANCA",
        "PERC_DIREITOS_CRED_ABERTO", "PERC_DIREITOS_CRED_FECHADO", "PERC_RENDA_FIXA_PRIVADO", "PERC_ACOES_REFER",
        "PERC_IND_REFER_ACOES", "PERC_ACOES", "PERC_MULTIMERCADO", "PERC_PARTICIPACOES", "PERC_IMOBILIARIO",
        "PERC_OUTROS_INVESTIMENTOS",
    };
    Escritor e = rpp::doCatalogo("AR_971");
    QStringList colunas;
    // The prefix is needed only in the SQL. AR.PERC_POUPANCA comes back as PERC_POUPANCA, the bare
    // name by which the field loop below reads it.
    for (const char *p : percentuais)
        colunas << QStringLiteral("AR.") + QLatin1String(p);
    e.consulta = doMes("AR", QStringLiteral("AR.DATA_APROV,\n  %1,\n  AR.DATA_REF").arg(colunas.join(QStringLiteral(", "))),
                       QStringLiteral("RPPS_ALOCACAO_RECURSOS AR"), QStringLiteral("AR.ENTIDADE, AR.DATA_APROV"));
    e.campos = cabecalho(e.codigo);
    e.campos << Data("DATA_APROV", "DATA_APROV");
    // Each name serves as both field name and column name. The loop must run between the approval
    // date and the reference month to give the percentages their place in the record.
    for (const char *p : percentuais)
        e.campos << V(p, p);
    // The last two fields read no column: a zero amount with two decimals and an empty text of
    // width 3, both made once when the writer is built.
    e.campos << AnoMesData("DATA_REF", "DATA_REF") << Fixo("VALOR", shell::VALOR_TCM(0, 2))
             << Fixo("OBS", shell::CAMPOTEXTO(QString(), 3));
    return e;
}

Escritor PR_972()
{
    Escritor e = rpp::doCatalogo("PR_972");
    // Agreements are picked by DATA_REF, as doMes() does for its callers, not by the dates of
    // publication, term or revocation, which are only written out.
    e.consulta = doMes("PR",
                       QStringLiteral("PR.NUMERO_LEI, PR.ENTIDADE, PR.DATA_PUBL, PR.NUMERO_TERMO, PR.DATA_TERMO,\n"
                                      "  PR.COMPET_PARC, PR.VALOR_PARCELA, PR.NUMERO_TERMO_REVOG, PR.DATA_REVOG_PARC, PR.DATA_REF"),
                       QStringLiteral("RPPS_PARCELAMENTO PR"), QStringLiteral("PR.ENTIDADE, PR.NUMERO_LEI, PR.NUMERO_TERMO"));
    // DATA_REF and VALOR_PARCELA are each selected once and written twice. The reference date goes
    // out first through AnoMesData and later as a full date, and the instalment value is repeated
    // at the end. The instalment number is always "001", so an agreement row gives one line with
    // one instalment.
    e.campos = cabecalho(e.codigo) + QList<CampoEscritor>{
        T("NUMERO_LEI", "NUMERO_LEI", 10),
        Data("DATA_PUBL", "DATA_PUBL"),
        T("NUMERO_TERMO", "NUMERO_TERMO", 10),
        Data("DATA_TERMO", "DATA_TERMO"),
        T("COMPET_PARC", "COMPET_PARC", 200),
        V("VALOR_PARCELA", "VALOR_PARCELA"),
        T("NUMERO_TERMO_REVOG", "NUMERO_TERMO_REVOG", 10),
        Data("DATA_REVOG_PARC", "DATA_REVOG_PARC"),
        AnoMesData("DATA_REF", "DATA_REF"),
        Fixo("PARCELA", QStringLiteral("001")),
        Data("DATA_REF", "DATA_REF"),
        V("VALOR_PARCELA", "VALOR_PARCELA"),
    };
    return e;
}

} // namespace

// Writers of the pension regime (not written for the chamber).
QList<Escritor> escritoresRPP()
{
    // These two lists serve only the markers 973 and 974; the other writers bring their own
    // settings.
    const QStringList r = {"PR", "--", "UG"};
    const QStringList s = {"-", "-", "E", "A"};
    return {
        rpp::CI_965(),
        rpp::MI_966(),
        IN_967(),
        rpp::CN_968(),
        rpp::ME_969(),
        LR_970(),
        AR_971(),
        PR_972(),
        marcadorSemArquivo("973", "BS.RPP", "BENEFÍCIO SEGURADO RPPS", r, s),
        marcadorSemArquivo("974", "PN.RPP", "PENSIONISTAS", r, s),
    };
}

} // namespace legacy
