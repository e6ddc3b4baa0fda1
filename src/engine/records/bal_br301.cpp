// BR 301 — budget revenue balance: per budget unit, revenue code and source,
// the budget with its alterations, the annulments and what was collected,
// in the month and up to it.
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

// The revenue code is the origin code without its points, cut to the eight
// digits of the revenue nature ("1.1.1.2.50.0.1" gives 11125001).
static QString natureza(const QString &codreOrigem)
{
    return QStringLiteral("SUBSTRING(REPLACE(%1, '.', '') FROM 1 FOR 8)").arg(codreOrigem);
}

// A sum over the item's revenue entries, 0 when there are none.
static QString somaReceitas(const QString &valor, const QString &filtro)
{
    return QStringLiteral("COALESCE((SELECT SUM(%1) FROM RECEIT X WHERE %2), 0)").arg(valor, filtro);
}

static QString sql(const RunParams &p)
{
    const QString noMes = sql::noMes(QStringLiteral("X.DTLAN"), p);
    const QString ateMes = sql::ateOMes(QStringLiteral("X.DTLAN"), p);
    const QString item = QStringLiteral("X.FK_FICHA = A.PK_RECDIS AND ");
    const QString deducao = QStringLiteral("X.FK_FICHA = A.PK_RECDIS AND X.FICHADEDUZ = RD.FICHA AND X.DB = RD.DB AND ");

    // Revenue items that are not deductions: annulments are the negative
    // entries, collections the positive ones.
    const QString receitas =
        QStringLiteral(
            "  SELECT A.FICHA, 0 AS FICHADEDUZ, D.ORGAO, D.UNIDADE, %1 AS CODRE, %2,\n"
            "         A.TOTOR + COALESCE((SELECT SUM(X.VALOR) FROM RECALP X\n"
            "                             WHERE X.FK_RECDIS = A.PK_RECDIS AND %3), 0) AS ORCADA_INICIAL,\n"
            "         %4 AS MES_ANU,\n"
            "         %5 AS ANTERIOR_ANU,\n"
            "         %6 AS MES_ARREC,\n"
            "         %7 AS ANTERIOR_ARREC\n"
            "  FROM RECDIS A\n"
            "  INNER JOIN RECTAB B ON B.PK_RECTAB = A.FK_RECTAB\n"
            "  INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA\n"
            "  LEFT JOIN TABUNIDADE D ON D.PK_TABUNIDADE = A.FK_TABUNIDADE\n"
            "  WHERE A.EXTRA = 'N'\n"
            "    AND A.CODRE NOT LIKE '9%'\n"
            "    AND C.EMPRESA IN %8\n")
            .arg(natureza(QStringLiteral("B.CODRE_ORIGEM")), bal::fonte(QStringLiteral("A.FONRO")),
                 sql::ateOMes(QStringLiteral("X.DTLAN"), p),
                 somaReceitas(QStringLiteral("X.VAREC * -1"), item + QStringLiteral("X.VAREC < 0 AND ") + noMes),
                 somaReceitas(QStringLiteral("X.VAREC * -1"), item + QStringLiteral("X.VAREC < 0 AND ") + ateMes),
                 somaReceitas(QStringLiteral("X.VAREC"), item + QStringLiteral("X.VAREC > 0 AND ") + noMes),
                 somaReceitas(QStringLiteral("X.VAREC"), item + QStringLiteral("X.VAREC > 0 AND ") + ateMes),
                 sql::entidades(p));

    // Budgeted deductions: the deduction item under the code of the revenue
    // it deducts from, with the signs turned round.
    const QString deducoes =
        QStringLiteral(
            "  SELECT A.FICHA, RD.FICHA AS FICHADEDUZ, D.ORGAO, D.UNIDADE,\n"
            "         SUBSTRING(B.CODRE_ORIGEM FROM 1 FOR 2) || %1 AS CODRE, %2,\n"
            "         (RD.VALOR * -1) + COALESCE((SELECT SUM(X.VALOR * -1) FROM RECALP X\n"
            "                                     WHERE X.FK_RECDIS = A.PK_RECDIS AND X.FICHA_DEDUZ = RD.FICHA\n"
            "                                       AND X.DB = RD.DB AND %3), 0) AS ORCADA_INICIAL,\n"
            "         %4 AS MES_ANU,\n"
            "         %5 AS ANTERIOR_ANU,\n"
            "         %6 AS MES_ARREC,\n"
            "         %7 AS ANTERIOR_ARREC\n"
            "  FROM RECORC_DEDUCOES RD\n"
            "  INNER JOIN RECDIS A ON A.CODRE = RD.CODRE_REF AND A.DB = RD.DB\n"
            "  INNER JOIN RECDIS AO ON AO.FICHA = RD.FICHA AND AO.DB = RD.DB\n"
            "  INNER JOIN RECTAB AOB ON AOB.PK_RECTAB = AO.FK_RECTAB\n"
            "  INNER JOIN RECTAB B ON B.PK_RECTAB = A.FK_RECTAB\n"
            "  INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA\n"
            "  LEFT JOIN TABUNIDADE D ON D.PK_TABUNIDADE = A.FK_TABUNIDADE\n"
            "  WHERE A.EXTRA = 'N'\n"
            "    AND A.CODRE LIKE '9%'\n"
            "    AND C.EMPRESA IN %8\n")
            .arg(natureza(QStringLiteral("AOB.CODRE_ORIGEM")), bal::fonte(QStringLiteral("A.FONRO")),
                 sql::ateOMes(QStringLiteral("X.DTLAN"), p),
                 somaReceitas(QStringLiteral("X.VAREC"), deducao + QStringLiteral("X.VAREC > 0 AND ") + noMes),
                 somaReceitas(QStringLiteral("X.VAREC"), deducao + QStringLiteral("X.VAREC > 0 AND ") + ateMes),
                 somaReceitas(QStringLiteral("X.VAREC * -1"), deducao + QStringLiteral("X.VAREC < 0 AND ") + noMes),
                 somaReceitas(QStringLiteral("X.VAREC * -1"), deducao + QStringLiteral("X.VAREC < 0 AND ") + ateMes),
                 sql::entidades(p));

    // A code and source mapped to the court's add into the line of the
    // court's code.
    return QStringLiteral("WITH TABELA AS (\n") + receitas + QStringLiteral("  UNION ALL\n") + deducoes
         + QStringLiteral("),\n") + sql::deParaReceitas()
         + QStringLiteral(
               "\n"
               "SELECT T.ORGAO, T.UNIDADE,\n"
               "       COALESCE(TDC.CODRE_NOVO, T.CODRE) AS CODRE,\n"
               "       COALESCE(TDC.GRUPO_FONTE_NOVO, T.GRUPO_FONTE) AS GRUPO_FONTE,\n"
               "       COALESCE(TDC.ESPECIF_FONTE_NOVO, T.ESPEC_FONTE) AS ESPEC_FONTE,\n"
               "       SUM(T.ORCADA_INICIAL) AS ORCADA_INICIAL, SUM(T.MES_ANU) AS MES_ANU,\n"
               "       SUM(T.ANTERIOR_ANU) AS ANTERIOR_ANU, SUM(T.MES_ARREC) AS MES_ARREC,\n"
               "       SUM(T.ANTERIOR_ARREC) AS ANTERIOR_ARREC\n"
               "FROM TABELA T\n"
               "LEFT JOIN DEPARA TDC ON TDC.CODRE_ORIG = T.CODRE AND TDC.GRUPO_FONTE_ORIG = T.GRUPO_FONTE\n"
               "                   AND TDC.ESPECIF_FONTE_ORIG = T.ESPEC_FONTE\n"
               "GROUP BY 1, 2, 3, 4, 5\n"
               "ORDER BY 3");
}

const RecordLayout &BALBR301()
{
    static const RecordLayout layout{
        LineLayout("BAL", "BR", "301", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE")},
                       {"CodReceitOrc", "tipo:c;tam:15,15", src::numberDireita("CODRE", 15)},
                       {"CodGrupFont", "tipo:c;tam:1,1", src::number("GRUPO_FONTE", 1)},
                       {"CodEspFont", "tipo:c;tam:9,9", src::number("ESPEC_FONTE", 9)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"TipoBalanc", "tipo:c;tam:1,1", src::tipoBalancete()},
                       {"ValPrevistOrc", "tipo:d;tam:4,13", src::decimal("ORCADA_INICIAL", 2)},
                       {"ValAnulNoMes", "tipo:d;tam:4,13", src::decimal("MES_ANU", 2)},
                       {"ValAnulAteMes", "tipo:d;tam:4,13", src::decimal("ANTERIOR_ANU", 2)},
                       {"ValArrecNoMes", "tipo:d;tam:4,13", src::decimal("MES_ARREC", 2)},
                       {"ValArrecAteMes", "tipo:d;tam:4,13", src::decimal("ANTERIOR_ARREC", 2)},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodReceitOrc,CodGrupFont,CodEspFont,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
