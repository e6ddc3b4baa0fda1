// The four ledger balances: the general ledger (BC 305), the bank accounts
// (BB 306), the revenue items (BE 307) and the expense items (BA 308). Each
// line names the managing unit of the row's entity, so a run reports its
// own entities' code whatever ran before it.
#include "bal_escritores.h"
#include "catalogo_escritores.h"
#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "funcoes_tce.h"

namespace legacy {

using engine::RowReader;
using namespace fmt;

bal::Natureza bal::naturezaDevedora(double saldo)
{
    return saldo > 0 ? Natureza{QStringLiteral("D"), saldo} : Natureza{QStringLiteral("C"), saldo * -1};
}

bal::Natureza bal::naturezaCredora(double saldo)
{
    return saldo > 0 ? Natureza{QStringLiteral("C"), saldo} : Natureza{QStringLiteral("D"), saldo * -1};
}

CampoEscritor bal::unidadeGestora() { return Cru("CodUnidGest", "VARUG"); }

namespace {

/// Year and month of a ledger entry as yyyymm text; compared with the run's
/// yyyymm pasted without quotes, so the database compares numbers.
QString anoMes(const char *alias)
{
    return QStringLiteral("(EXTRACT(YEAR FROM %1.DATAE) || LPAD(EXTRACT(MONTH FROM %1.DATAE), 2, '0'))")
        .arg(QLatin1String(alias));
}

/// The run's year and month, digits only.
QString referencia(const ValoresExecucao &v) { return QString::number(v.exercicio.toInt()) + v.VarMes; }

/// Opening balance, the month's debit and credit, closing balance, each
/// balance as its nature letter and its value without sign.
QList<CampoEscritor> saldos(bool credora, const char *inicial, const char *debito, const char *credito, const char *final_)
{
    const auto natureza = [credora](double saldo) {
        return credora ? bal::naturezaCredora(saldo) : bal::naturezaDevedora(saldo);
    };
    const auto letra = [natureza](const char *nome, const char *col) {
        return campo(nome, [natureza, col](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(shell::ZeroDireita(1, natureza(numero(r, col)).letra), 1);
        });
    };
    const auto valor = [natureza](const char *nome, const char *col) {
        return campo(nome, [natureza, col](RowReader &r, const ValoresExecucao &) {
            return shell::VALOR_TCM(natureza(numero(r, col)).valor, 2);
        });
    };
    return {
        letra("NatSaldoIniMes", inicial), valor("ValSaldoIniMes", inicial),
        V("ValTotDebitMes", debito),      V("ValTotCrediMes", credito),
        letra("NatSaldoFimMes", final_),  valor("ValSaldoFimMes", final_),
    };
}

const char *const kContasOrcamentarias = "(CT.BALCO LIKE '5%' OR CT.BALCO LIKE '6%')";

/// The four balances of the sums S as columns, NULL where the line's key
/// has an empty part: such a key has no balances of its own.
QString saldosDaChave(const QString &chaveVazia, const char *inicial, const char *debito, const char *credito,
                      const char *final_)
{
    QStringList colunas;
    for (const char *c : {inicial, debito, credito, final_})
        colunas << QStringLiteral("IIF(%1, NULL, S.%2) AS %2").arg(chaveVazia, QLatin1String(c));
    return colunas.join(QStringLiteral(", "));
}

} // namespace

// The month's stored balances of the analytic court accounts of classes 1 to
// 4, 7 and 8 that moved or keep a balance, less the accounts the bank
// accounts carry (BB 306 reports those). The source is the account's, the
// complement the one of its entries of the month; the entries have no order
// of their own, so where they differ the highest is taken, as the newer
// generator does. The bank accounts, sources and complements are grouped
// once and every balance has its row in them, so that balances meet them by
// an equal key: joined loose, each was grouped again for every balance. A
// month without stored balances reads no entries (its one-row test leads
// the joins).
Escritor bal::BC_305()
{
    Escritor e = doCatalogo("BC_305");
    e.consulta = [](const ValoresExecucao &v) {
        const QString mes = QString::number(v.VarMes.toInt());
        return Consulta{
            QStringLiteral(
                "WITH MES_COM_SALDOS AS (\n"
                "  SELECT FIRST 1 G.MES FROM CONPLA_TCE_MES G WHERE G.MES = %1\n"
                "),\n"
                "CONTA_BANCARIA AS (\n"
                "  SELECT DISTINCT TC.BALCO\n"
                "  FROM MES_COM_SALDOS H\n"
                "  CROSS JOIN CONDIA_TCE TC\n"
                "  INNER JOIN DESCON A ON A.CONTA = TC.CONTA AND A.BALCO_TCE = TC.BALCO AND A.BANCO <> '000'\n"
                "  INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA\n"
                "  INNER JOIN CONPLA_TCE_MES C ON C.BALCO = TC.BALCO AND C.UG = TC.UG\n"
                "                             AND C.MES = EXTRACT(MONTH FROM TC.DATAE)\n"
                "  WHERE EXTRACT(YEAR FROM TC.DATAE) = (SELECT MEXER FROM CADCLI)\n"
                "    AND EXTRACT(MONTH FROM TC.DATAE) <= %1\n"
                "    AND TC.IE NOT IN (33, 34)\n"
                "),\n"
                "CONTAS AS (\n"
                "  SELECT K.BALCO, MAX(K.BANCARIA) AS BANCARIA\n"
                "  FROM (\n"
                "    SELECT CB.BALCO, 1 AS BANCARIA FROM CONTA_BANCARIA CB\n"
                "    UNION ALL\n"
                "    SELECT M.BALCO, 0 FROM CONPLA_TCE_MES M WHERE M.MES = %1\n"
                "  ) K\n"
                "  GROUP BY 1\n"
                "),\n"
                "FONTES AS (\n"
                "  SELECT X.BALCO, X.DB, MAX(X.FONRO) AS FONRO, MAX(X.FCO) AS FCO\n"
                "  FROM (\n"
                "    SELECT T.BALCO, T.DB, T.FONRO, IIF(EXTRACT(MONTH FROM T.DATAE) = %1, T.COMPFR_STN, NULL) AS FCO\n"
                "    FROM MES_COM_SALDOS H\n"
                "    CROSS JOIN CONDIA_TCE T\n"
                "    WHERE T.FONRO IS NOT NULL OR (T.COMPFR_STN IS NOT NULL AND EXTRACT(MONTH FROM T.DATAE) = %1)\n"
                "    UNION ALL\n"
                "    SELECT M.BALCO, M.DB, NULL, NULL FROM CONPLA_TCE_MES M WHERE M.MES = %1\n"
                "  ) X\n"
                "  GROUP BY 1, 2\n"
                ")\n"
                "SELECT A.BALCO, A.MES, A.UG, C.D_C, COALESCE(C.ISF, '-') AS ISF,\n"
                "       A.SALDO_INICIAL, A.DEBIT, A.CREDI, A.SALDO_FINAL,\n"
                "       F.FONRO, NULLIF(F.FCO, 0) AS FCO, E.CODAUDESP AS VARUG\n"
                "FROM CONPLA_TCE_MES A\n"
                "INNER JOIN CONPLA_TCE C ON C.BALCO = A.BALCO AND C.DB = A.DB AND C.TIPO = 'A'\n"
                "LEFT JOIN TABEMPRESA E ON E.EMPRESA = A.UG\n"
                "INNER JOIN CONTAS K ON K.BALCO = A.BALCO AND K.BANCARIA = 0\n"
                "INNER JOIN FONTES F ON F.BALCO = A.BALCO AND F.DB = A.DB\n"
                "WHERE A.UG IN (%2)\n"
                "  AND (A.CREDI <> 0 OR A.DEBIT <> 0 OR A.SALDO_FINAL <> 0)\n"
                "  AND A.MES = %1\n"
                "  AND (A.BALCO LIKE '1%' OR A.BALCO LIKE '2%' OR A.BALCO LIKE '3%' OR A.BALCO LIKE '4%'\n"
                "       OR A.BALCO LIKE '7%' OR A.BALCO LIKE '8%')\n"
                "ORDER BY A.BALCO, A.UG, A.DB")
                .arg(mes, v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        unidadeGestora(),
        ZDT("CodConta", "BALCO", 15),
        Fixo("CodAtribSupFinanc", aspas(QStringLiteral("N"))),
        // The account's source as stored, zero-filled where it is missing.
        campo("CodGrupFont", [](RowReader &r, const ValoresExecucao &) {
            return aspas(shell::STRZERO(semQuebra(texto(r, "FONRO").left(1)), 1));
        }),
        campo("CodEspecFont", [](RowReader &r, const ValoresExecucao &) {
            return aspas(shell::STRZERO(semQuebra(texto(r, "FONRO").mid(1, 9)), 9));
        }),
        campo("CodComplemFont", [](RowReader &r, const ValoresExecucao &) { return aspas(shell::STRZERO(texto(r, "FCO"), 4)); }),
        campo("DtRefDoc", [](RowReader &r, const ValoresExecucao &v) {
            return v.exercicio + shell::ZeroEsquerda(2, texto(r, "MES"));
        }),
        Fixo("ContaIntraGov", QStringLiteral("N")),
        Fixo("CodUnidGestRepas", QStringLiteral("0")),
    } + saldos(false, "SALDO_INICIAL", "DEBIT", "CREDI", "SALDO_FINAL") + QList<CampoEscritor>{
        Fixo("ValTotDebitContraDisp", shell::VALOR_TCM(0, 2)),
        V("ValTotDebitContraOutr", "DEBIT"),
        Fixo("ValTotCrediContraDisp", shell::VALOR_TCM(0, 2)),
        V("ValTotCrediContraOutr", "CREDI"),
    };
    return e;
}

// The bank accounts' balances from their entries up to the month: opening
// entries count into the opening balance, never into the month's movement.
Escritor bal::BB_306()
{
    Escritor e = doCatalogo("BB_306");
    e.consulta = [](const ValoresExecucao &v) {
        const QString ym = anoMes("CT");
        const QString ref = referencia(v);
        const QString saldo = QStringLiteral("COALESCE(CT.DEBIT, 0) - COALESCE(CT.CREDI, 0)");
        return Consulta{
            QStringLiteral(
                "SELECT CT.BALCO, A.BANCO, A.AGENCIA, A.CONTAC, B.CODAUDESP AS VARUG,\n"
                "       SUM(IIF(%1 < %2 OR CT.IE = 1, %3, 0)) AS SALDO_INICIAL,\n"
                "       SUM(IIF(%1 = %2 AND CT.IE <> 1, CT.DEBIT, 0)) AS DEBIT,\n"
                "       SUM(IIF(%1 = %2 AND CT.IE <> 1, CT.CREDI, 0)) AS CREDI,\n"
                "       SUM(IIF(%1 <= %2, %3, 0)) AS SALDO_FINAL\n"
                "FROM CONDIA_TCE CT\n"
                "INNER JOIN DESCON A ON A.CONTA = CT.CONTA AND A.BALCO_TCE = CT.BALCO AND A.BANCO <> '000'\n"
                "LEFT JOIN DESCON_DETALHE DD ON DD.CONTA = CT.CONTA AND DD.CONTAD = CT.CONTAD\n"
                "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA\n"
                // Each entry meets its own database's balance row: an account
                // kept under two databases would otherwise count twice.
                "INNER JOIN CONPLA_TCE_MES C ON C.BALCO = CT.BALCO AND C.UG = CT.UG AND C.DB = CT.DB\n"
                "                            AND C.MES = EXTRACT(MONTH FROM CT.DATAE)\n"
                "WHERE %1 <= %2 AND CT.IE NOT IN (33, 34) AND B.EMPRESA IN (%4)\n"
                "GROUP BY CT.BALCO, A.BANCO, A.AGENCIA, A.CONTAC, B.CODAUDESP\n"
                "ORDER BY 1, 2, 3, 4, 5")
                .arg(ym, ref, saldo, v.marcadoresEntidades()),
            v.entidadesParaLigar()};
    };
    // No account number: the legacy bank lines leave it out.
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        unidadeGestora(),
        ZDT("CodConta", "BALCO", 15),
        ZT("NumBanco", "BANCO", 4, 4),
        ZT("NumAgencia", "AGENCIA", 6, 6),
        ExercicioMes("DtRefDoc"),
    } + saldos(false, "SALDO_INICIAL", "DEBIT", "CREDI", "SALDO_FINAL");
    return e;
}

// Per managing unit, budget-control account, revenue code and source: the
// balances of every entry of the revenue items up to the month, whatever the
// item's entity; a line per complement of the keys of the run's items that
// have a location and an entry below kind 33. An entry counts under its own
// database's item only: an item numbered alike under another database would
// count it twice. The entries are read once, summed per item and account
// before they meet their item, and the key's balances are summed over its
// items' rows by a window, so no second pass over the year meets them.
Escritor bal::BE_307()
{
    Escritor e = doCatalogo("BE_307");
    e.consulta = [](const ValoresExecucao &v) {
        const QString ym = anoMes("CT");
        const QString ref = referencia(v);
        const QString saldo = QStringLiteral("COALESCE(CT.CREDI, 0) - COALESCE(CT.DEBIT, 0)");
        QStringList somasDaChave;
        for (const char *c : {"SALDO_INICIAL", "DEBIT", "CREDI", "SALDO_FINAL"})
            somasDaChave << QStringLiteral("SUM(I.%1) OVER (PARTITION BY I.CODAUDESP, I.BALCO, I.CODRE, I.FONRO) AS %1")
                                .arg(QLatin1String(c));
        return Consulta{
            QStringLiteral(
                "WITH ITENS AS (\n"
                "  SELECT E.CODAUDESP, C.BALCO, RD.CODRE, RD.FONRO, COALESCE(RD.COMPFR_STN, 0) AS COMP_FONTE,\n"
                "         MAX(IIF(C.LISTADO = 1 AND E.EMPRESA IN (%5) AND U.CODLO IS NOT NULL, 1, 0)) AS DA_CORRIDA,\n"
                "         SUM(C.SALDO_INICIAL) AS SALDO_INICIAL, SUM(C.DEBIT) AS DEBIT, SUM(C.CREDI) AS CREDI,\n"
                "         SUM(C.SALDO_FINAL) AS SALDO_FINAL\n"
                "  FROM (\n"
                "    SELECT CT.FICHA_REC, CT.DB, CT.BALCO,\n"
                "           SUM(IIF(%1 < %2 OR CT.IE = 1, %3, 0)) AS SALDO_INICIAL,\n"
                "           SUM(IIF(%1 = %2 AND CT.IE <> 1, CT.DEBIT, 0)) AS DEBIT,\n"
                "           SUM(IIF(%1 = %2 AND CT.IE <> 1, CT.CREDI, 0)) AS CREDI,\n"
                "           SUM(%3) AS SALDO_FINAL,\n"
                "           MAX(IIF(CT.IE < 33, 1, 0)) AS LISTADO\n"
                "    FROM CONDIA_TCE CT\n"
                "    WHERE CT.FICHA_REC IS NOT NULL AND %1 <= %2 AND %4\n"
                "    GROUP BY 1, 2, 3\n"
                "  ) C\n"
                "  INNER JOIN RECDIS RD ON RD.FICHA = C.FICHA_REC AND RD.DB = C.DB\n"
                "  INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
                // One location at most per item: its code is unique.
                "  LEFT JOIN TABUNIDADE U ON U.CODLO = RD.CODLOREC AND U.DB = RD.DB\n"
                "  GROUP BY 1, 2, 3, 4, 5\n"
                "),\n"
                "CHAVES AS (\n"
                "  SELECT I.CODAUDESP, I.BALCO, I.CODRE, I.FONRO, I.COMP_FONTE, I.DA_CORRIDA,\n"
                "         %6\n"
                "  FROM ITENS I\n"
                ")\n"
                "SELECT S.CODAUDESP AS VARUG, S.BALCO, S.CODRE,\n"
                "       SUBSTRING(S.FONRO FROM 1 FOR 1) AS GRUPO_FONTE, SUBSTRING(S.FONRO FROM 2 FOR 9) AS ESPEC_FONTE,\n"
                "       S.COMP_FONTE, %7\n"
                "FROM CHAVES S\n"
                "WHERE S.DA_CORRIDA = 1\n"
                "ORDER BY S.BALCO, S.CODRE, S.FONRO, S.CODAUDESP, S.COMP_FONTE")
                .arg(ym, ref, saldo, QLatin1String(kContasOrcamentarias), v.marcadoresEntidades(),
                     somasDaChave.join(QStringLiteral(",\n         ")),
                     saldosDaChave(QStringLiteral("S.CODAUDESP IS NULL OR S.CODRE IS NULL OR S.FONRO IS NULL"),
                                   "SALDO_INICIAL", "DEBIT", "CREDI", "SALDO_FINAL")),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        unidadeGestora(),
        ZDT("CodConta", "BALCO", 15),
        ZDT("CodNatReceitOrc", "CODRE", 15),
        AspasGuardado("CodGrupFont", "GRUPO_FONTE"),
        AspasGuardado("CodEspecFont", "ESPEC_FONTE"),
        campo("CodComplemFont", [](RowReader &r, const ValoresExecucao &) {
            return aspas(shell::ZeroDireita(4, texto(r, "COMP_FONTE")));
        }),
        campo("DtRefDoc", [](RowReader &, const ValoresExecucao &v) { return shell::NUMERICO(v.exercicio + v.VarMes, 6); }),
    } + saldos(true, "SALDO_INICIAL", "DEBIT", "CREDI", "SALDO_FINAL");
    return e;
}

// One line per key of the line (managing unit, budget-control account,
// classification, economic category and source): items that differ only in
// what the line does not carry (the sub-element, the item number, its
// database) are summed into it, as the new generator's BA 308 does. The
// balances are summed once per item, account and category over the year and
// met by an inner join (each item of the run has its own sums); a key is
// written when one of its items moved in the month, with the balances of all
// its items. Its carried-over year is that of the first payable entered of
// its items' sources and locations. The payables are found per item (every
// item has a row, most with none), so that they meet the sums on the item's
// number and database: the engine then hashes them once, where candidates
// kept by source and location met no sum and were summed again per sum.
Escritor bal::BA_308()
{
    Escritor e = doCatalogo("BA_308");
    e.consulta = [](const ValoresExecucao &v) {
        const QString ym = anoMes("CT");
        const QString ref = referencia(v);
        const QString saldo = QStringLiteral("COALESCE(CT.CREDI, 0) - COALESCE(CT.DEBIT, 0)");
        return Consulta{
            QStringLiteral(
                "WITH SOMAS AS (\n"
                "  SELECT CT.BALCO, SUBSTRING(CT.CDCATEC FROM 1 FOR 9) AS CATEC, CT.FICHA_DES, CT.DB,\n"
                "         CAST(SUM(IIF(%1 < %2, %3, 0)) AS NUMERIC(14, 2)) AS SALDO_INICIAL,\n"
                "         CAST(SUM(IIF(%1 = %2, CT.DEBIT, 0)) AS NUMERIC(14, 2)) AS DEBITO,\n"
                "         CAST(SUM(IIF(%1 = %2, CT.CREDI, 0)) AS NUMERIC(14, 2)) AS CREDITO,\n"
                "         CAST(SUM(%3) AS NUMERIC(14, 2)) AS SALDO_FINAL,\n"
                "         MAX(IIF(%1 = %2 AND CT.IE < 33, 1, 0)) AS MOVIDO\n"
                "  FROM CONDIA_TCE CT\n"
                "  WHERE CT.FICHA_DES IS NOT NULL AND %1 <= %2 AND %4\n"
                "  GROUP BY 1, 2, 3, 4\n"
                "),\n"
                "RESTOS AS (\n"
                "  SELECT K.FICHA, K.DB, MIN(K.PK_DESPES) AS PK_DESPES\n"
                "  FROM (SELECT DD.FICHA, DD.DB, CAST(NULL AS INTEGER) AS PK_DESPES FROM DESDIS DD\n"
                "        UNION ALL\n"
                "        SELECT DD.FICHA, DD.DB, P.PK_DESPES FROM DESDIS DD\n"
                "        INNER JOIN DESPES P ON P.FONRO = DD.FONRO AND P.CODLO_ANT = DD.CODLO) K\n"
                "  GROUP BY 1, 2\n"
                "),\n"
                "LINHAS AS (\n"
                "  SELECT S.BALCO, DD.ORGAO, DD.UNIDADE, DD.FUNCAO, DD.SUBFUNCAO, DD.PROGRAMA,\n"
                "         SUBSTRING(DD.PROJATIV FROM 1 FOR 4) AS PROJATIV, DD.ACAO, S.CATEC AS CDCATEC,\n"
                "         SUBSTRING(DD.FONRO FROM 1 FOR 10) AS FONRO, COALESCE(DD.COMPFR_STN, 0) AS COMPFR_STN,\n"
                "         E.CODAUDESP, SUM(S.SALDO_INICIAL) AS SALDO_INICIAL, SUM(S.DEBITO) AS DEBITO,\n"
                "         SUM(S.CREDITO) AS CREDITO, SUM(S.SALDO_FINAL) AS SALDO_FINAL, MIN(R.PK_DESPES) AS PK_DESPES\n"
                "  FROM SOMAS S\n"
                "  INNER JOIN DESDIS DD ON DD.FICHA = S.FICHA_DES AND DD.DB = S.DB\n"
                "  INNER JOIN TABUNIDADE U ON U.PODER = DD.PODER AND U.ORGAO = DD.ORGAO AND U.UNIDADE = DD.UNIDADE\n"
                "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
                "  INNER JOIN RESTOS R ON R.FICHA = DD.FICHA AND R.DB = DD.DB\n"
                "  WHERE E.EMPRESA IN (%5)\n"
                "  GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n"
                "  HAVING MAX(S.MOVIDO) = 1\n"
                ")\n"
                "SELECT S.BALCO, S.ORGAO, S.UNIDADE, S.FUNCAO, S.SUBFUNCAO, S.PROGRAMA, S.PROJATIV, S.ACAO,\n"
                "       S.CDCATEC, S.FONRO, NULLIF(S.COMPFR_STN, 0) AS FCO, '%2' AS ANOMES,\n"
                "       %6, DP.ANO_RESTO, S.CODAUDESP AS VARUG\n"
                "FROM LINHAS S\n"
                "LEFT JOIN DESPES DP ON DP.PK_DESPES = S.PK_DESPES\n"
                "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12")
                .arg(ym, ref, saldo, QLatin1String(kContasOrcamentarias), v.marcadoresEntidades(),
                     saldosDaChave(QStringLiteral("S.CDCATEC IS NULL"), "SALDO_INICIAL", "DEBITO", "CREDITO",
                                   "SALDO_FINAL")),
            v.entidadesParaLigar()};
    };
    e.campos = inicio(e.codigo) + QList<CampoEscritor>{
        unidadeGestora(),
        ZDT("CodConta", "BALCO", 15),
        ZT("CodOrg", "ORGAO", 2, 2),
        ZT("CodUnidOrc", "UNIDADE", 2, 2),
        ZT("CodFunc", "FUNCAO", 2, 2),
        ZT("CodSubFunc", "SUBFUNCAO", 3, 3),
        ZT("CodProg", "PROGRAMA", 4, 4),
        ZT("CodProjAtiv", "PROJATIV", 1, 1),
        campo("NumProjAtiv", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(texto(r, "PROJATIV").mid(1, 3), 3);
        }),
        ZT("NumSubProjAtiv", "ACAO", 4, 4),
        campo("CodNatReceitOrc", [](RowReader &r, const ValoresExecucao &) {
            return shell::CAMPOTEXTO(
                shell::ZeroEsquerda(8, shell::PEGANUMERO(texto(r, "CDCATEC")).left(6) + QStringLiteral("00")), 8);
        }),
    } + FonteAspas("CodGrupFont", "CodEspecFont", "FONRO") + QList<CampoEscritor>{
        campo("CodComplemFont", [](RowReader &r, const ValoresExecucao &) { return aspas(shell::STRZERO(texto(r, "FCO"), 4)); }),
        campo("DtRefDoc", [](RowReader &r, const ValoresExecucao &) { return shell::NUMERICO(texto(r, "ANOMES"), 6); }),
    } + saldos(true, "SALDO_INICIAL", "DEBITO", "CREDITO", "SALDO_FINAL") + QList<CampoEscritor>{
        campo("ExercOrcRestos", [](RowReader &r, const ValoresExecucao &) { return shell::ZeroDireita(6, texto(r, "ANO_RESTO")); }),
    };
    return e;
}

} // namespace legacy
