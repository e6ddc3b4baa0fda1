// BA 308 — ledger balance per expense item: per managing unit, court account
// of the budget-control classes 5 and 6 and expense item, for the accounts
// moved in the month.
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

// The balances of an item's account are the sums of its entries per managing
// unit, account, economic category (its first 9 characters) and item; an
// item is reported when one of its entries below kind 33 falls in the month.
// One grouping over the entries gives both, so the year's entries are read
// once: a balance joined to every entry row was summed again for each of
// them. The entries are summed before they meet their item (one per number
// and database), so that each sum meets it once rather than each entry. An
// empty managing unit or category has no balances, as it meets no sum.
static QString itens(const RunParams &p)
{
    const bal::MesDoLancamento mes = bal::mesDoLancamento(QStringLiteral("CT"), p);
    return QStringLiteral(
               "ITENS AS (\n"
               "  SELECT E.CODAUDESP, C.BALCO, C.CATEC, DD.FICHA, DD.DB,\n"
               "       DD.ORGAO, DD.UNIDADE, DD.FUNCAO, DD.SUBFUNCAO, DD.PROGRAMA, DD.PROJATIV, DD.ACAO, DD.EMAED,\n"
               "       DD.FONRO, DD.COMPFR_STN,\n"
               "       C.SALDO_INICIAL, C.DEBIT, C.CREDI, C.SALDO_FINAL, C.MOVIDO\n"
               "  FROM (\n"
               "    SELECT CT.FICHA_DES, CT.DB, CT.BALCO, SUBSTRING(CT.CDCATEC FROM 1 FOR 9) AS CATEC,\n"
               "       %1,\n"
               "       MAX(IIF(%2 AND CT.IE < 33, 1, 0)) AS MOVIDO\n"
               "    FROM CONDIA_TCE CT\n"
               "    WHERE %3\n"
               "      AND (CT.BALCO LIKE '5%' OR CT.BALCO LIKE '6%')\n"
               "    GROUP BY 1, 2, 3, 4\n"
               "  ) C\n"
               "  INNER JOIN DESDIS DD ON DD.FICHA = C.FICHA_DES AND DD.DB = C.DB\n"
               "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "  WHERE E.EMPRESA IN %4\n"
               ")")
        .arg(bal::somasRazao(QStringLiteral("CT"), p, false), mes.noMes, mes.ateOFim, sql::entidades(p));
}

// The exercise a payable was carried over from: of the commitments of an
// earlier year on the item's source and location, the first entered; none
// when there is none. Every item has a row, so that the items meet it by an
// equal key.
static QString restos()
{
    return QStringLiteral(
        "RESTOS AS (\n"
        "  SELECT R.FICHA, R.DB, MIN(R.PK_DESPES) AS PK_DESPES\n"
        "  FROM (\n"
        "    SELECT DD.FICHA, DD.DB, CAST(NULL AS INTEGER) AS PK_DESPES FROM DESDIS DD\n"
        "    UNION ALL\n"
        "    SELECT DD.FICHA, DD.DB, DP.PK_DESPES\n"
        "    FROM DESDIS DD\n"
        "    INNER JOIN DESPES DP ON DP.FONRO = DD.FONRO AND DP.CODLO_ANT = DD.CODLO\n"
        "  ) R\n"
        "  GROUP BY 1, 2\n"
        ")");
}

// One line per key of the line: items that differ only in what the line
// does not carry (the sub-element, or the item itself) are summed into it.
// A key is reported when one of its items moved in the month, with the
// balances of all its items; its carried-over exercise is that of the first
// commitment entered among them.
static QString linhas()
{
    return QStringLiteral(
        "LINHAS AS (\n"
        "  SELECT I.CODAUDESP, I.BALCO, I.ORGAO, I.UNIDADE, I.FUNCAO, I.SUBFUNCAO, I.PROGRAMA,\n"
        "         SUBSTRING(I.PROJATIV FROM 1 FOR 4) AS PROJATIV, I.ACAO, I.CATEC,\n"
        "         SUBSTRING(I.FONRO FROM 1 FOR 10) AS FONRO, COALESCE(I.COMPFR_STN, 0) AS COMPFR_STN,\n"
        "         SUM(I.SALDO_INICIAL) AS SALDO_INICIAL, SUM(I.DEBIT) AS DEBIT, SUM(I.CREDI) AS CREDI,\n"
        "         SUM(I.SALDO_FINAL) AS SALDO_FINAL, MIN(R.PK_DESPES) AS PK_DESPES\n"
        "  FROM ITENS I\n"
        "  INNER JOIN RESTOS R ON R.FICHA = I.FICHA AND R.DB = I.DB\n"
        "  GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n"
        "  HAVING MAX(I.MOVIDO) = 1\n"
        ")");
}

static QString sql(const RunParams &p)
{
    const QString chaveVazia = QStringLiteral("L.CODAUDESP IS NULL OR L.CATEC IS NULL");
    const auto saldo = [&](const char *column) {
        return QStringLiteral("IIF(%1, NULL, L.%2)").arg(chaveVazia, QLatin1String(column));
    };
    return QStringLiteral("WITH ") + itens(p) + QStringLiteral(",\n") + restos() + QStringLiteral(",\n") + linhas()
         + QStringLiteral(
               "\nSELECT L.CODAUDESP, L.BALCO, %1,\n"
               "       L.CATEC, %2, L.COMPFR_STN AS COMP_FONTE,\n"
               "       %3,\n"
               "       COALESCE(DP.ANO_RESTO, 0) AS ANO_RESTO\n"
               "FROM LINHAS L\n"
               "LEFT JOIN DESPES DP ON DP.PK_DESPES = L.PK_DESPES\n"
               "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14")
               .arg(bal::programa(QStringLiteral("L")), bal::fonte(QStringLiteral("L.FONRO")),
                    bal::colunasSaldo(saldo("SALDO_INICIAL"), saldo("DEBIT"), saldo("CREDI"), saldo("SALDO_FINAL")));
}

const RecordLayout &BALBA308()
{
    static const RecordLayout layout{
        LineLayout("BAL", "BA", "308", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodUnidGest", "tipo:n;tam:1,2", src::number("CODAUDESP")},
                       {"CodConta", "tipo:c;tam:15,15", src::numberDireita("BALCO", 15)},
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE")},
                       {"CodFunc", "tipo:c;tam:2,2", src::number("FUNCAO", 2)},
                       {"CodSubFunc", "tipo:c;tam:3,3", src::number("SUBFUNCAO", 3)},
                       {"CodProg", "tipo:c;tam:4,4", src::number("PROGRAMA", 4)},
                       {"CodProjAtiv", "tipo:c;tam:1,1", src::number("COD_PROJ", 1)},
                       {"NumProjAtiv", "tipo:c;tam:3,3", src::number("NUM_PROJ", 3)},
                       {"NumSubProjAtiv", "tipo:c;tam:4,4", src::number("ACAO", 4)},
                       {"CodNatReceitOrc", "tipo:c;tam:8,8", src::numberDireita("CATEC", 8)},
                   } + bal::camposFonte(true)
                       + QList<FieldDef>{{"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()}} + bal::camposSaldo()
                       + QList<FieldDef>{{"ExercOrcRestos", "tipo:n;tam:1,6", src::number("ANO_RESTO")}},
                   "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodConta,CodOrg,CodUnidOrc,CodFunc,CodSubFunc,CodProg,"
                   "CodProjAtiv,NumProjAtiv,NumSubProjAtiv,CodNatReceitOrc,CodGrupFont,CodEspecFont,CodComplemFont,"
                   "DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
