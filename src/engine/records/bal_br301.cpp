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

// Each line sums rows of three kinds laid one under the other: the item's
// budget, each alteration of it up to the month and each entry up to the
// month, every row under the item's line key. Each table is read once (an
// entry meets its item by the item's key, hashed), where a sum per item read
// the entries again for every item. An item whose budget is empty keeps an
// empty budget: its alterations have nothing to add to.
struct ParteDaReceita {
    QString chave;            ///< the line key columns: FICHA, FICHADEDUZ, ORGAO, UNIDADE, CODRE, the source
    QString juncoes;          ///< the item's tables, from FROM to the last join
    QString filtro;           ///< which items
    QString orcado;           ///< the item's budget
    QString orcadoDaLinha;    ///< the budget as the item's line counts it
    QString alteracao;        ///< what an alteration X adds to it
    QString juncaoAlteracoes; ///< the join of the item's alterations X
    QString juncaoEntradas;   ///< the join of the item's entries X
    bool deducao = false;     ///< the signs of the entries turned round
};

static QString linhas(const ParteDaReceita &d, const RunParams &p)
{
    const QString zero = QStringLiteral("CAST(0 AS NUMERIC(18, 2))");
    const QString noMes = sql::noMes(QStringLiteral("X.DTLAN"), p);
    // Annulments are the entries against the item's sense, collections the
    // others; a deduction's sense is the other way round.
    const QString anula = d.deducao ? QStringLiteral("X.VAREC > 0") : QStringLiteral("X.VAREC < 0");
    const QString arrecada = d.deducao ? QStringLiteral("X.VAREC < 0") : QStringLiteral("X.VAREC > 0");
    const QString valorAnula = d.deducao ? QStringLiteral("X.VAREC") : QStringLiteral("X.VAREC * -1");
    const QString valorArrecada = d.deducao ? QStringLiteral("X.VAREC * -1") : QStringLiteral("X.VAREC");
    const auto soma = [&](const QString &sentido, const QString &valor, bool soNoMes) {
        return QStringLiteral("IIF(%1%2, %3, %4)")
            .arg(sentido, soNoMes ? QStringLiteral(" AND ") + noMes : QString(), valor, zero);
    };
    const QString ateOMes = sql::ateOMes(QStringLiteral("X.DTLAN"), p);
    const QString item = QStringLiteral("  SELECT %1,\n"
                                        "         %2 AS ORCADA_INICIAL, %3 AS MES_ANU, %3 AS ANTERIOR_ANU,\n"
                                        "         %3 AS MES_ARREC, %3 AS ANTERIOR_ARREC\n")
                             .arg(d.chave, d.orcadoDaLinha, zero)
                         + d.juncoes + QStringLiteral("  WHERE ") + d.filtro + QLatin1Char('\n');
    const QString alteracoes = QStringLiteral("  SELECT %1,\n         %2, %3, %3, %3, %3\n").arg(d.chave, d.alteracao, zero)
                               + d.juncoes + d.juncaoAlteracoes + QStringLiteral("  WHERE ") + d.filtro
                               + QStringLiteral(" AND (%1) IS NOT NULL AND ").arg(d.orcado) + ateOMes + QLatin1Char('\n');
    const QString entradas = QStringLiteral("  SELECT %1,\n         %2, %3, %4, %5, %6\n")
                                 .arg(d.chave, zero, soma(anula, valorAnula, true), soma(anula, valorAnula, false),
                                      soma(arrecada, valorArrecada, true), soma(arrecada, valorArrecada, false))
                             + d.juncoes + d.juncaoEntradas + QStringLiteral("  WHERE ") + d.filtro
                             + QStringLiteral(" AND ") + ateOMes + QLatin1Char('\n');
    return item + QStringLiteral("  UNION ALL\n") + alteracoes + QStringLiteral("  UNION ALL\n") + entradas;
}

static QString sql(const RunParams &p)
{
    // Revenue items that are not deductions.
    const ParteDaReceita receitas{
        QStringLiteral("A.FICHA, 0 AS FICHADEDUZ, D.ORGAO, D.UNIDADE, %1 AS CODRE, %2")
            .arg(natureza(QStringLiteral("B.CODRE_ORIGEM")), bal::fonte(QStringLiteral("A.FONRO"))),
        QStringLiteral("  FROM RECDIS A\n"
                       "  INNER JOIN RECTAB B ON B.PK_RECTAB = A.FK_RECTAB\n"
                       "  INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA\n"
                       "  LEFT JOIN TABUNIDADE D ON D.PK_TABUNIDADE = A.FK_TABUNIDADE\n"),
        QStringLiteral("A.EXTRA = 'N' AND A.CODRE NOT LIKE '9%' AND C.EMPRESA IN ") + sql::entidades(p),
        QStringLiteral("A.TOTOR"),
        QStringLiteral("A.TOTOR"),
        QStringLiteral("X.VALOR"),
        QStringLiteral("  INNER JOIN RECALP X ON X.FK_RECDIS = A.PK_RECDIS\n"),
        QStringLiteral("  INNER JOIN RECEIT X ON X.FK_FICHA = A.PK_RECDIS\n"),
        false};
    // Budgeted deductions: the deduction item under the code of the revenue
    // it deducts from, with the signs turned round. A budgeted deduction is
    // kept per deduction code, not per item: when the code has several items
    // in its database it is counted once, on the first of them, and not once
    // for each.
    const ParteDaReceita deducoes{
        QStringLiteral("A.FICHA, RD.FICHA AS FICHADEDUZ, D.ORGAO, D.UNIDADE,\n"
                       "         SUBSTRING(B.CODRE_ORIGEM FROM 1 FOR 2) || %1 AS CODRE, %2")
            .arg(natureza(QStringLiteral("AOB.CODRE_ORIGEM")), bal::fonte(QStringLiteral("A.FONRO"))),
        QStringLiteral("  FROM RECORC_DEDUCOES RD\n"
                       "  INNER JOIN RECDIS A ON A.CODRE = RD.CODRE_REF AND A.DB = RD.DB\n"
                       "  INNER JOIN RECDIS AO ON AO.FICHA = RD.FICHA AND AO.DB = RD.DB\n"
                       "  INNER JOIN RECTAB AOB ON AOB.PK_RECTAB = AO.FK_RECTAB\n"
                       "  INNER JOIN RECTAB B ON B.PK_RECTAB = A.FK_RECTAB\n"
                       "  INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA\n"
                       "  LEFT JOIN TABUNIDADE D ON D.PK_TABUNIDADE = A.FK_TABUNIDADE\n"),
        QStringLiteral("A.EXTRA = 'N' AND A.CODRE LIKE '9%' AND C.EMPRESA IN ") + sql::entidades(p),
        QStringLiteral("RD.VALOR * -1"),
        QStringLiteral("RD.VALOR * IIF(A.PK_RECDIS = MIN(A.PK_RECDIS) OVER (PARTITION BY RD.FICHA, RD.CODRE_REF, RD.DB),\n"
                       "                          -1, 0)"),
        QStringLiteral("X.VALOR * -1"),
        QStringLiteral("  INNER JOIN RECALP X ON X.FK_RECDIS = A.PK_RECDIS AND X.FICHA_DEDUZ = RD.FICHA AND X.DB = RD.DB\n"),
        QStringLiteral("  INNER JOIN RECEIT X ON X.FK_FICHA = A.PK_RECDIS AND X.FICHADEDUZ = RD.FICHA AND X.DB = RD.DB\n"),
        true};

    // A code and source mapped to the court's add into the line of the
    // court's code.
    return QStringLiteral("WITH TABELA AS (\n") + linhas(receitas, p) + QStringLiteral("  UNION ALL\n")
         + linhas(deducoes, p) + QStringLiteral("),\n") + sql::deParaReceitas()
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
