// DCD writers of the payment side: cheques, annulments, deductions, payment
// reversals and payroll payment notes.
#include "dcd_escritores.h"
#include "dcd_shapes.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "sql_pieces.h"

namespace legacy {

using namespace fmt;
using engine::RowReader;

namespace {

Escritor base(const char *codigo, const char *arquivo, const char *titulo, const char *envio)
{
    return declara(QLatin1String(codigo), QLatin1String(arquivo), QString::fromUtf8(titulo), {"PR", "CA", "UG"},
                   QLatin1String(envio) == QLatin1String("E") ? QStringList{"-", "-", "E", "-"} : QStringList{"-", "M", "-", "-"});
}

/// The entity's court code (else its number) and the allocation's organ:
/// the organ and unit of the writers that report by entity.
QString orgaoDaEntidade(const char *entidade, const char *item)
{
    return QStringLiteral("COALESCE(%1.CODAUDESP, %1.EMPRESA) AS ORGAO, %2.ORGAO AS UNIDADE")
        .arg(QLatin1String(entidade), QLatin1String(item));
}

QString unidade(const char *juncao, const char *item)
{
    return QStringLiteral("%1 TABUNIDADE U ON U.PODER = %2.PODER AND U.ORGAO = %2.ORGAO AND U.UNIDADE = %2.UNIDADE\n")
        .arg(QLatin1String(juncao), QLatin1String(item));
}

} // namespace

Escritor dcd::CP_605()
{
    Escritor e = base("605", "CP.DCD", "CHEQUES DAS NOTAS DE PAGAMENTOS", "M");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT U.ORGAO, U.UNIDADE, B.DATAE AS DTEMP, B.NEMPG, A.NUMSUB, A.PKEMP, Z.EMPRESA,\n"
                "  EXTRACT(YEAR FROM A.DTLAN) AS ANO, EXTRACT(MONTH FROM A.DTLAN) AS MES, A.DTLAN, A.ORDPG,\n"
                "  A.ORDPGSEQ AS ORDEM, S.BANCO, S.AGENCIA, S.CONTAC, S.BALCO, SUM(A.VALOR) AS VALOR\n"
                "FROM RATEIO_PAGAMENTO A\n"
                "INNER JOIN DESCON S ON S.CONTA = A.CONTA\n"
                "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n"
                "INNER JOIN DESFOR D ON D.CODIF = B.CODIF\n"
                "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA\n"
                "%1"
                "WHERE %2 AND Z.EMPRESA IN (%3) AND ((C.EXTRA = 'N') OR (C.EXTRA = 'S' AND C.BALCO LIKE '3211%'))\n"
                "  AND (B.VADEM > 0) AND (S.BANCO <> '000')\n"
                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16\n"
                "ORDER BY 1, 2, 4, 5")
                .arg(unidade("LEFT JOIN", "C"), periodo(v, "A.DTLAN"), v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalho("605") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "DTEMP"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        ZT("NumSubEmp", "NUMSUB", 3, 3),
        DZT("NumNotaPag", "ORDPG", 8, 8),
        ZT("NumBanco", "BANCO", 4, 4),
        DZT("NumAgencia", "AGENCIA", 6, 6),
        DZT("NumChequeDocBanc", "ORDEM", 20, 20),
        AnoMes("DtRefDoc"),
        Data("DtEmissCheque", "DTLAN"),
        V("ValCheque", "VALOR"),
        Fixo("TipoChequeDocBanc", QStringLiteral("2")),
    };
    e.checar = [](TDM_GerarArquivos &dm, RowReader &r) {
        const QString campoErro = QStringLiteral("EMPENHO: ") + texto(r, "NEMPG") + QStringLiteral(" - ENTIDADE: ") + texto(r, "EMPRESA");
        const auto erro = [&](int seq, bool falhou, const QString &campo, const QString &texto, const QString &corrigir,
                              const QString &solucao) {
            if (!falhou)
                return;
            dm.ESCREVE_ERRO(seq, campo, texto, corrigir, solucao);
            dm.STATUS_TXT = QStringLiteral("0");
        };
        const QString banco = texto(r, "BANCO");
        erro(5, texto(r, "ORGAO").isEmpty(), QStringLiteral("CÓDIGO DO ORGÃO"), QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"),
             QStringLiteral("CAMPO VAZIO"), QStringLiteral("INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA "));
        erro(6, texto(r, "UNIDADE").isEmpty(), QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA"),
             QStringLiteral("O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO"), QStringLiteral("CAMPO VAZIO"),
             QStringLiteral("INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA"));
        erro(10, banco.isEmpty() || banco == QLatin1String("000"), campoErro, QStringLiteral("O NUMERO DO BANCO NÃO INFORMADO"), banco,
             QStringLiteral("INFORME O BANCO DESTE EMPENHO NO MODULO \"TAVRIN\" > CONTA CORRENTE > 1-MANUTENÇÃO."));
        erro(11, texto(r, "AGENCIA").isEmpty(), campoErro, QStringLiteral("O NUMERO DA AGENCIA NÃO INFORMADO"), QStringLiteral("CAMPO VAZIO"),
             QStringLiteral("INFORME A AGENCIA DESTE EMPENHO NO MODULO \"TAVRIN\" > CONTA CORRENTE > 1-MANUTENÇÃO."));
        erro(12, texto(r, "CONTAC").isEmpty(), campoErro, QStringLiteral("O NUMERO DA CONTA CORRENTE NÃO INFORMADO"),
             QStringLiteral("CAMPO VAZIO"),
             QStringLiteral("INFORME O NUMERO DA CONTA DESTE EMPENHO NO MODULO \"TAVRIN\" > CONTA CORRENTE > 1-MANUTENÇÃO."));
    };
    // A month without cheques is a missing apportionment, not "no data".
    e.vazio = [](TDM_GerarArquivos &dm) {
        dm.ESCREVE_ERRO(6, QStringLiteral("TABELA 605 - CHEQUES DAS NOTAS DE PAGAMENTOS"), QStringLiteral("ESTA TABELA PRECISA SER PREENCHIDA"),
                        QStringLiteral("TABELA VAZIA"),
                        QStringLiteral("FAÇA O RATEIO NO MENU DO SISTEMA TAVRIN > CONTA CORRENTE > 6-ORDEM DE PAGAMENTO > 8-EFETUAR RATEIO DOS CHEQUES"));
        dm.STATUS_TXT = QStringLiteral("0");
    };
    return e;
}

Escritor dcd::AE_606()
{
    Escritor e = base("606", "AE.DCD", "NOTAS DE ANULAÇÕES DE EMPENHOS", "E");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT %1, A.NEMPG, A.DATAE, A.PRODU, E.DATAE AS DTEMP, E.NEMPG AS E_NEMPG, E.VADEM AS E_VALOR,\n"
                "  EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES,\n"
                "  (COALESCE(A.SATUA, 0) + COALESCE(A.VADEM, 0)) AS ANTERIOR, A.VADEM, A.SATUA\n"
                "FROM DESPES A\n"
                "INNER JOIN DESDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA\n"
                "INNER JOIN DESPES E ON E.PKEMP = A.PKEMPA\n"
                "WHERE (A.VADEM < 0) AND Z.EMPRESA IN (%2) AND (B.EXTRA = 'N') AND %3\n"
                "ORDER BY 1, 2, 4")
                .arg(orgaoDaEntidade("Z", "B"), v.marcadoresEntidades(), periodo(v, "A.DATAE")),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalho("606") + QList<CampoEscritor>{
        Data("DtEmissNotaEmpAnul", "DTEMP"),
        DZT("NumNotaEmpAnul", "E_NEMPG", 8, 8),
        DZT("NumNotaAnul", "NEMPG", 8, 8),
        AnoMes("DtRefDocAnul"),
        Data("DtAnulNotaEmp", "DATAE"),
        campo("ModAnul", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(modalidadeAnulacao(numero(r, "VADEM"), numero(r, "E_VALOR")), 1);
        }),
        T("HistAnulNotaEmp", "PRODU", 255),
        V("ValAntSaldoDota", "ANTERIOR"),
        V("ValAnul", "VADEM"),
        V("ValAtualSaldoDota", "SATUA"),
    };
    e.checar = tamanhosMinimos({{12, "HISTORICO DA ANULAÇÃO DA NOTA DE EMPENHO", "PRODU"}});
    return e;
}

QString dcd::modalidadeAnulacao(double anulado, double empenhado)
{
    // Amounts of two decimals: compared in cents so that 0.1 + 0.2 is no partial.
    return qRound64(anulado * 100) + qRound64(empenhado * 100) == 0 ? QStringLiteral("T") : QStringLiteral("P");
}

Escritor dcd::DP_609()
{
    Escritor e = base("609", "DP.DCD", "DEDUÇÕES DE NOTAS DE PAGAMENTOS", "M");
    // A deduction is known by its commitment only, so it is written once, on
    // the commitment's first payment (as the new generator does); summed per
    // commitment and receiving item before it meets that payment, and the
    // receiving item and its account are those of the commitment's database.
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "WITH DEDUCOES AS (\n"
                "  SELECT E.PKEMP, E.FICHA, SUM(E.VALOR) AS VALOR\n"
                "  FROM DESCSUB E\n"
                "  INNER JOIN DESCON D ON D.CONTA = E.CONTA\n"
                "  GROUP BY 1, 2\n"
                "),\n"
                "%4\n"
                "SELECT U.ORGAO, U.UNIDADE, B.DATAE AS DTEMP, B.NEMPG, A.NUMSUB, A.PKEMP, T.BALCO_TIPO AS COD_TCE,\n"
                "  EXTRACT(YEAR FROM A.DTPAG) AS ANO, EXTRACT(MONTH FROM A.DTPAG) AS MES, R.EXTRA, A.ORDPG,\n"
                "  SUM(E.VALOR) AS VALOR\n"
                "FROM DEDUCOES E\n"
                "INNER JOIN PRIMEIRO_PAGAMENTO A ON A.PKEMP = E.PKEMP\n"
                "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n"
                "INNER JOIN DESDIS DD ON DD.FICHA = B.FICHA AND DD.DB = B.DB\n"
                "INNER JOIN RECDIS R ON R.FICHA = E.FICHA AND R.DB = B.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = R.EMPRESA\n"
                "%1"
                "LEFT JOIN EXTRA T ON T.EXTRA = R.FICHA AND T.DB = R.DB\n"
                "WHERE %2 AND Z.EMPRESA IN (%3) AND (R.EXTRA = 'S')\n"
                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n"
                "ORDER BY 1, 2, 4, 5")
                .arg(unidade("INNER JOIN", "DD"), periodo(v, "A.DTPAG"), v.marcadoresEntidades(),
                     engine::sql::primeiroPagamento(QStringLiteral("DEDUCOES"), v.diaFinalSql())),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalho("609") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "DTEMP"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        ZT("NumSubEmp", "NUMSUB", 3, 3),
        DZT("NumNotaPag", "ORDPG", 8, 8),
        campo("CodContaExtra", [](RowReader &r, const ValoresExecucao &) { return shell::PEGANUMERO(texto(r, "COD_TCE")); }),
        AnoMes("DtRefDoc"),
        V("ValDeducNotaPag", "VALOR"),
        campo("ClassificDeduc", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(texto(r, "EXTRA").trimmed() == QLatin1String("S") ? QStringLiteral("E") : QStringLiteral("O"), 1);
        }),
    };
    return e;
}

Escritor dcd::EG_611()
{
    Escritor e = base("611", "EG.DCD", "ESTORNOS DE PAGAMENTOS", "E");
    // The month's reversals meet their order items first, in one pass (the
    // "+ 0" keeps the engine from looking a sub-commitment up for each of the
    // year's order items), and only those few rows look the rest up by key.
    // The selection is distinct, so a reversal met twice is written once.
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT DISTINCT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, DS.NUMSUB, OP_ANUL.ORDPGSEQ, DS.DTPAG, TG.NOME,\n"
                "  CAST('ESTORNO DE PAGAMENTO' AS VARCHAR(20)) AS \"DESC\"\n"
                "FROM (SELECT R.PKEMP, R.NUMSUB, R.DTPAG, R.DATAE, SB.FK_ORDPAG\n"
                "      FROM DESSUB R\n"
                "      INNER JOIN SUBORD SB ON SB.PKEMP = R.PKEMP + 0 AND SB.NUMSUB = R.NUMSUB + 0\n"
                "      WHERE R.VADEM < 0 AND %2\n"
                "      GROUP BY 1, 2, 3, 4, 5) DS\n"
                "INNER JOIN DESPES DP ON DP.PKEMP = DS.PKEMP\n"
                "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
                "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
                "INNER JOIN ORDPAG OP ON OP.PK_ORDPAG = DS.FK_ORDPAG\n"
                "INNER JOIN ORDPAG OP_ANUL ON OP_ANUL.ORDPG = OP.ORDPG_ANULA\n"
                "%1"
                "%4"
                "WHERE DD.EXTRA = 'N' AND E.EMPRESA IN (%3)")
                .arg(unidade("LEFT JOIN", "DD"), periodo(v, "R.DATAE"), v.marcadoresEntidades(),
                     // The manager in office on the reversal's day: a unit that
                     // changed hands would otherwise write each reversal once per
                     // manager.
                     engine::sql::gestoresNaData("LEFT JOIN", QStringLiteral("E.CODLO_TCE"), QStringLiteral("DS.DATAE"))),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalho("611") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "DATAE"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        ZT("NumSubEmp", "NUMSUB", 3, 3),
        DT_("NumNotaPagEstorn", "ORDPGSEQ", 8),
        Data("DtEstornPag", "DTPAG"),
        ExercicioMes("DtRefDoc"),
        T("NomeAssessorRespEstornPag", "NOME", 40),
        T("JustifEstornLiq", "DESC", 255),
    };
    return e;
}

Escritor dcd::PF_613()
{
    Escritor e = base("613", "PF.DCD", "NOTAS DE PAGAMENTOS DAS FOLHAS", "M");
    // The payments are summed; the sub-commitment and the orders are met once
    // per key (an order paid in several sequences has a row for each) and the
    // item is the commitment's, of its database. Only the month's
    // sub-commitments are met by their liquidations.
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT U.ORGAO, U.UNIDADE, B.DATAE AS DTEMP, B.NEMPG, A.NUMSUB, A.PKEMP,\n"
                "  EXTRACT(YEAR FROM A.DTPAG) AS ANO, EXTRACT(MONTH FROM A.DTPAG) AS MES, A.DTPAG,\n"
                "  Z.CPF_ORDENA, Z.NOME_ORDENA, F.TCMCE_TIPOFOLHA AS TIPO, SB.ORDPG, SUM(A.VAPAG) AS VAPAG\n"
                "FROM VIEWVAPAG A\n"
                "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n"
                "INNER JOIN DESFOR D ON D.CODIF = B.CODIF\n"
                "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA\n"
                "INNER JOIN %5\n"
                "  ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUB\n"
                "%4"
                "INNER JOIN VIEWLIQ F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMLIQ\n"
                "%1"
                "WHERE %2 AND Z.EMPRESA IN (%3) AND (B.VADEM > 0) AND (SUBSTRING(B.CATEC FROM 1 FOR 3) = '3.1')\n"
                "  AND (SUBSTRING(B.CATEC FROM 1 FOR 9) <> '3.1.90.13')\n"
                "  AND (F.TCMCE_TIPOFOLHA IS NOT NULL AND F.TCMCE_TIPOFOLHA <> '00')\n"
                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13\n"
                "ORDER BY 1, 2, 4, 5")
                .arg(unidade("INNER JOIN", "C"), periodo(v, "A.DTPAG"), v.marcadoresEntidades(),
                     engine::sql::ordensDoPagamento("INNER JOIN", QStringLiteral("A")),
                     engine::records::dcd::liquidacoesDosPagos(periodo(v, "M.DTPAG"), "E")),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalho("613") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "DTEMP"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        ZT("NumSubEmp", "NUMSUB", 3, 3),
        DZT("NumNotaPag", "ORDPG", 8, 8),
        AnoMes("DtCompetFolha"),
        T("TipoFolha", "TIPO", 2),
        Data("DtEmissFolha", "DTPAG"),
        AnoMes("DtRefDoc"),
        V("ValPagFolha", "VAPAG"),
    };
    return e;
}

Escritor dcd::NP_604()
{
    Escritor e = base("604", "NP.DCD", "NOTAS DE PAGAMENTOS", "M");
    // A line is one payment day of a sub-commitment and order number. The
    // month's payments are summed per sub-commitment and day before they
    // meet the orders, and the orders are taken once per number and day:
    // an order paid in several sequences has a row for each, and joined
    // loose each sequence met every payment and multiplied both amounts.
    // When one order number pays the sub-commitment that day the line has
    // the day's payment; when several do, each has what its own sequences
    // paid of it (as the new generator shares an order out), not the day's
    // whole payment each. What the commitment still had to pay at the
    // period's end (its commitment and annulments up to that day less its
    // payments up to that day) is worked out for the commitments paid in the
    // month only, met by equal keys (an annulment names its commitment in
    // PKEMPA). Everything starts from the month's payments: the orders that
    // pay them and those orders' other items are read by key, not the
    // year's order items again every month.
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "WITH MES AS (\n"
                "  SELECT DS.PK_DESSUB, DS.PKEMP, DS.NUMSUB, DS.DTPAG, DS.VAPAG\n"
                "  FROM DESSUB DS\n"
                "  WHERE %3\n"
                "),\n"
                "PAGOS AS (\n"
                "  SELECT A.PKEMP, A.NUMSUB, A.DTPAG, SUM(A.VAPAG) AS VAPAG\n"
                "  FROM MES A\n"
                "  WHERE A.VAPAG > 0\n"
                "  GROUP BY 1, 2, 3\n"
                "),\n"
                "ITENS AS (\n"
                "  SELECT SX.PKEMP, SX.NUMSUB, SX.ORDPG, SX.FK_ORDPAG, DSX.DTPAG, DSX.VAPAG,\n"
                "         COUNT(*) OVER (PARTITION BY SX.FK_ORDPAG) AS ITENS,\n"
                "         SUM(DSX.VAPAG) OVER (PARTITION BY SX.FK_ORDPAG) AS PAGO\n"
                "  FROM (SELECT DISTINCT SB.FK_ORDPAG FROM MES M INNER JOIN SUBORD SB ON SB.FK_DESSUB = M.PK_DESSUB + 0) MO\n"
                "  INNER JOIN SUBORD SX ON SX.FK_ORDPAG = MO.FK_ORDPAG\n"
                "  INNER JOIN DESSUB DSX ON DSX.PK_DESSUB = SX.FK_DESSUB\n"
                "),\n"
                "PARTES AS (\n"
                "  SELECT I.PKEMP, I.NUMSUB, I.DTPAG, I.ORDPG, SUM(%5) AS PARTE\n"
                "  FROM ITENS I\n"
                "  INNER JOIN ORDPAG OP ON OP.PK_ORDPAG = I.FK_ORDPAG\n"
                "  WHERE %6\n"
                "  GROUP BY 1, 2, 3, 4\n"
                "),\n"
                "ORDENS AS (\n"
                "  SELECT P.PKEMP, P.NUMSUB, P.DTPAG, P.ORDPG, P.PARTE,\n"
                "         COUNT(*) OVER (PARTITION BY P.PKEMP, P.NUMSUB, P.DTPAG) AS ORDENS\n"
                "  FROM PARTES P\n"
                "),\n"
                "PAGAS AS (\n"
                "  SELECT DISTINCT K.PKEMP FROM MES K WHERE K.VAPAG > 0\n"
                "),\n"
                "SALDOS AS (\n"
                "  SELECT M.PKEMP, SUM(M.VALOR) AS APAGAR\n"
                "  FROM (\n"
                "    SELECT K.PKEMP, COALESCE(E.VADEM, 0) AS VALOR, 1 AS EMPENHO\n"
                "    FROM PAGAS K INNER JOIN DESPES E ON E.PKEMP = K.PKEMP\n"
                "    WHERE COALESCE(E.PKEMPA, 0) = 0 AND E.DATAE <= %1\n"
                "    UNION ALL\n"
                "    SELECT K.PKEMP, COALESCE(E.VADEM, 0), 1\n"
                "    FROM PAGAS K INNER JOIN DESPES E ON E.PKEMPA = K.PKEMP\n"
                "    WHERE E.PKEMPA <> 0 AND E.DATAE <= %1\n"
                "    UNION ALL\n"
                "    SELECT K.PKEMP, -COALESCE(S.VAPAG, 0), 0\n"
                "    FROM PAGAS K INNER JOIN DESSUB S ON S.PKEMP = K.PKEMP\n"
                "    WHERE S.DTPAG <= %1\n"
                "  ) M\n"
                "  GROUP BY M.PKEMP\n"
                "  HAVING MAX(M.EMPENHO) = 1\n"
                ")\n"
                "SELECT U.ORGAO, U.UNIDADE, B.DATAE AS DTEMP, B.NEMPG, A.NUMSUB, A.PKEMP,\n"
                "  EXTRACT(YEAR FROM A.DTPAG) AS ANO, EXTRACT(MONTH FROM A.DTPAG) AS MES, A.DTPAG, C.CODLO, W.ORDPG,\n"
                "  MAX(IIF(W.ORDENS = 1, A.VAPAG, W.PARTE)) AS VAPAG, MAX(S.APAGAR) AS PAGAR\n"
                "FROM PAGOS A\n"
                "INNER JOIN SALDOS S ON S.PKEMP = A.PKEMP\n"
                "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP\n"
                "INNER JOIN DESFOR D ON D.CODIF = B.CODIF\n"
                "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA\n"
                "INNER JOIN ORDENS W ON W.PKEMP = A.PKEMP AND W.NUMSUB = A.NUMSUB AND W.DTPAG = A.DTPAG\n"
                "%2"
                "WHERE (C.EXTRA = 'N') AND Z.EMPRESA IN (%4) AND (B.VADEM > 0)\n"
                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n"
                "ORDER BY 1, 2, 4, 5")
                .arg(v.diaFinalSql(), unidade("LEFT JOIN", "C"), periodo(v, "DS.DTPAG"), v.marcadoresEntidades(),
                     engine::sql::parteDaOrdem("OP", "I", "I"), periodo(v, "I.DTPAG")),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalho("604") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "DTEMP"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        ZT("NumSubEmp", "NUMSUB", 3, 3),
        DZT("NumNotaPag", "ORDPG", 8, 8),
        AnoMes("DtRefDoc"),
        DT_("NumDocCaixa", "PKEMP", 8),
        Data("DtNotaPag", "DTPAG"),
        V("ValNotaPag", "VAPAG"),
        V("ValEmpAPagar", "PAGAR"),
        // The manager in office on the payment's day.
        campo("NumCpfRespPag", [](RowReader &r, TDM_GerarArquivos &dm) {
            return shell::CAMPOTEXTO(shell::PEGANUMERO(gestorNaData(r, dm, "CODLO", "DTPAG").CPF), 11);
        }),
        campo("NomeRespPag", [](RowReader &r, TDM_GerarArquivos &dm) {
            return shell::CAMPOTEXTO(gestorNaData(r, dm, "CODLO", "DTPAG").NOME, 40);
        }),
    };
    return e;
}

Escritor dcd::EL_610()
{
    Escritor e = base("610", "EL.DCD", "ESTORNOS DE LIQUIDAÇÃO", "E");
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{
            QStringLiteral(
                "SELECT %1, B.CODLO, D.NEMPG, D.DATAE AS DTEMP, Q.DATAE AS DTLIQ, A.DATAE AS DTEST,\n"
                "  EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, SUM(A.VADEM * -1) AS VALOR\n"
                "FROM VIEWLIQ A\n"
                "INNER JOIN DESPES D ON D.PKEMP = A.PKEMP\n"
                "INNER JOIN DESDIS B ON B.FICHA = D.FICHA AND B.DB = D.DB\n"
                "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA\n"
                "INNER JOIN DESFOR C ON C.CODIF = D.CODIF\n"
                "LEFT JOIN VIEWLIQ Q ON Q.PKEMP = A.PKEMP AND Q.NUMSUBA = A.NUMSUB\n"
                "WHERE (A.VADEM < 0) AND %2 AND Z.EMPRESA IN (%3)\n"
                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9\n"
                "ORDER BY 1, 2, 4")
                .arg(orgaoDaEntidade("Z", "B"), periodo(v, "A.DATAE"), v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    e.campos = cabecalho("610") + QList<CampoEscritor>{
        Data("DtEmissNotaEmp", "DTEMP"),
        DZT("NumNotaEmp", "NEMPG", 8, 8),
        Data("DtLiqDesp", "DTLIQ"),
        Data("DtEstornLiq", "DTEST"),
        AnoMes("DtRefDoc"),
        // The manager in office on the reversal's day.
        campo("NomeAssessorRespEstornLiq", [](RowReader &r, TDM_GerarArquivos &dm) {
            return shell::CAMPOTEXTO(gestorNaData(r, dm, "CODLO", "DTEST").NOME, 40);
        }),
        Fixo("JustifEstornLiq", shell::CAMPOTEXTO(QStringLiteral("ESTORNO DE LIQUIDACAO"), 255)),
    };
    return e;
}

} // namespace legacy
