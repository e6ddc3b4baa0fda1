// BD 302 — budget expense balance: per entity and budget classification,
// the dotation and its alterations, the commitments, liquidations and
// payments with their annulments and reversals, in the month and up to it.
#include "bal_shapes.h"
#include "campos_comuns.h"
#include "records.h"

namespace engine::records {

static QString sql(const RunParams &p)
{
    const auto somas = [&p](const char *condicao, const char *valor, const char *data, const char *ate,
                            const char *noMes) {
        return bal::somasAteENoMes(QLatin1String(condicao), QLatin1String(valor), QLatin1String(data), p, ate, noMes);
    };

    // Dotation alterations: kinds 8 and 9 move dotation between items
    // (additions and subtractions), the others supplement or annul it.
    // Commitments and liquidations meet their item by number and database: a
    // consolidated year repeats an item number under every database, and met
    // by number alone each counted once per database. An alteration does so
    // where the year database keeps its database.
    const QString dot =
        QStringLiteral("DOT AS (\n"
                       "  SELECT DD.PK_DESDIS,\n"
                       "       %1,\n"
                       "       %2,\n"
                       "       %3,\n"
                       "       %4\n"
                       "  FROM DESALD DS\n"
                       "  INNER JOIN DESDIS DD ON %6\n"
                       "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
                       "  WHERE %5\n"
                       "  GROUP BY DD.PK_DESDIS\n"
                       ")")
            .arg(somas("(DS.VALOR > 0) AND (DS.IE NOT IN (8, 9))", "DS.VALOR", "DS.DTLAN", "SUPL_ATE_MES", "SUPL_NO_MES"),
                 somas("(DS.VALOR < 0) AND (DS.IE NOT IN (8, 9))", "DS.VALOR * (-1)", "DS.DTLAN", "ANUL_ATE_MES",
                       "ANUL_NO_MES"),
                 somas("(DS.VALOR > 0) AND (DS.IE IN (8, 9))", "DS.VALOR", "DS.DTLAN", "ACRESC_ATE_MES", "ACRESC_NO_MES"),
                 somas("(DS.VALOR < 0) AND (DS.IE IN (8, 9))", "DS.VALOR * (-1)", "DS.DTLAN", "SUBT_ATE_MES",
                       "SUBT_NO_MES"),
                 sql::ateOMes(QStringLiteral("DS.DTLAN"), p),
                 sql::itemDaAlteracao(p.colunas, QStringLiteral("DD"), QStringLiteral("DS")));

    // Commitments, liquidations and payments are summed per item (by number
    // and database, or by key) before they meet it: met row by row, each of
    // the year's rows looked its item up again. `origem` is the summed rows G,
    // `juncoes` takes them to the item DD.
    const auto somadoAntes = [](const char *cte, const QStringList &colunas, const QString &origem,
                                const QString &juncoes, const QString &filtro) {
        QStringList somados;
        for (const QString &c : colunas)
            somados << QStringLiteral("SUM(G.%1) AS %1").arg(c);
        return QStringLiteral("%1 AS (\n"
                              "  SELECT DD.PK_DESDIS, %2\n"
                              "  FROM (%3) G\n"
                              "%4"
                              "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
                              "  WHERE %5\n"
                              "  GROUP BY DD.PK_DESDIS\n"
                              ")")
            .arg(QLatin1String(cte), somados.join(QStringLiteral(", ")), origem, juncoes, filtro);
    };

    const QString emp = somadoAntes(
        "EMP", {"EMP_ATE_MES", "EMP_NO_MES", "EMP_ANUL_ATE_MES", "EMP_ANUL_NO_MES"},
        QStringLiteral("SELECT DP.FICHA, DP.DB,\n"
                       "       %1,\n"
                       "       %2\n"
                       "  FROM DESPES DP\n"
                       "  WHERE %3\n"
                       "  GROUP BY 1, 2")
            .arg(somas("DP.VADEM > 0", "DP.VADEM", "DP.DATAE", "EMP_ATE_MES", "EMP_NO_MES"),
                 somas("DP.VADEM < 0", "DP.VADEM * (-1)", "DP.DATAE", "EMP_ANUL_ATE_MES", "EMP_ANUL_NO_MES"),
                 sql::ateOMes(QStringLiteral("DP.DATAE"), p)),
        QStringLiteral("  INNER JOIN DESDIS DD ON DD.FICHA = G.FICHA AND DD.DB = G.DB\n"), QStringLiteral("1 = 1"));

    // Liquidations count for payroll commitments only, as LQ 612 does. The
    // payroll commitments, a few of the year's, are hashed once ("+ 0" keeps
    // the key's index out) and each liquidation meets its commitment there
    // as it is read, instead of looking every liquidation's commitment up;
    // they are summed per item number: grouped per commitment first, the
    // year's liquidations were read in the order of their key, page after
    // page again.
    const QString liq = somadoAntes(
        "LIQ", {"LIQ_ATE_MES", "LIQ_NO_MES", "LIQ_EST_ATE_MES", "LIQ_EST_NO_MES"},
        QStringLiteral("SELECT DP.FICHA, DP.DB,\n"
                       "       %1,\n"
                       "       %2\n"
                       "  FROM VIEWLIQ VL\n"
                       "  INNER JOIN (SELECT F.PKEMP, F.FICHA, F.DB FROM DESPES F\n"
                       "              WHERE COALESCE(F.TCMCE_TIPOFOLHA, '00') <> '00') DP ON DP.PKEMP + 0 = VL.PKEMP + 0\n"
                       "  WHERE %3\n"
                       "  GROUP BY 1, 2")
            .arg(somas("VL.VADEM > 0", "VL.VADEM", "VL.DATAE", "LIQ_ATE_MES", "LIQ_NO_MES"),
                 somas("VL.VADEM < 0", "VL.VADEM * (-1)", "VL.DATAE", "LIQ_EST_ATE_MES", "LIQ_EST_NO_MES"),
                 sql::ateOMes(QStringLiteral("VL.DATAE"), p)),
        QStringLiteral("  INNER JOIN DESDIS DD ON DD.FICHA = G.FICHA AND DD.DB = G.DB\n"), QStringLiteral("1 = 1"));

    // A payment belongs to the month it was paid in: the payment date bounds
    // the month on both sides, whenever the order was made out. An order that
    // pays several items pays each only its part. A reversal takes its amount
    // from the sub-commitment. The order items meet their commitment as they
    // are read and are summed per item.
    const QString pag = somadoAntes(
        "PAG", {"PAG_ATE_MES", "PAG_NO_MES", "PAG_EST_ATE_MES", "PAG_EST_NO_MES"},
        QStringLiteral("SELECT DP.FK_DESDIS,\n"
                       "       %1,\n"
                       "       %2\n"
                       "  FROM %3"
                       "  INNER JOIN DESPES DP ON DP.PK_DESPES = OQ.FK_DESPES\n"
                       "  GROUP BY 1")
            .arg(somas("OQ.VALOR > 0", "OQ.PARTE", "OQ.DTPAG", "PAG_ATE_MES", "PAG_NO_MES"),
                 somas("OQ.VALOR < 0", "OQ.VADEM * (-1)", "OQ.DTPAG", "PAG_EST_ATE_MES", "PAG_EST_NO_MES"),
                 sql::itensDasOrdensPagas(sql::ateOMes(QStringLiteral("OP.DTPAG"), p))),
        QStringLiteral("  INNER JOIN DESDIS DD ON DD.PK_DESDIS = G.FK_DESDIS\n"), QStringLiteral("DD.EXTRA = 'N'"));

    // The four parts per item in one row each, every item having its row
    // (empty where a part has none), so that the items meet them by an equal
    // key and each part is summed once.
    const struct Parte {
        const char *cte;
        QList<const char *> colunas;
    } partes[] = {
        {"DOT", {"SUPL_NO_MES", "SUPL_ATE_MES", "ANUL_NO_MES", "ANUL_ATE_MES", "SUBT_NO_MES", "SUBT_ATE_MES",
                 "ACRESC_NO_MES", "ACRESC_ATE_MES"}},
        {"EMP", {"EMP_NO_MES", "EMP_ATE_MES", "EMP_ANUL_NO_MES", "EMP_ANUL_ATE_MES"}},
        {"LIQ", {"LIQ_NO_MES", "LIQ_ATE_MES", "LIQ_EST_NO_MES", "LIQ_EST_ATE_MES"}},
        {"PAG", {"PAG_NO_MES", "PAG_ATE_MES", "PAG_EST_NO_MES", "PAG_EST_ATE_MES"}},
    };
    const QString vazio = QStringLiteral("CAST(NULL AS NUMERIC(18, 2))");
    QStringList todas, somasPorItem, ramos;
    for (const Parte &parte : partes)
        for (const char *c : parte.colunas) {
            todas << QLatin1String(c);
            somasPorItem << QStringLiteral("SUM(X.%1) AS %1").arg(QLatin1String(c));
        }
    for (const Parte &parte : partes) {
        QStringList colunas;
        for (const QString &c : std::as_const(todas))
            colunas << (parte.colunas.contains(c) ? QStringLiteral("P.") + c : vazio) + QStringLiteral(" AS ") + c;
        ramos << QStringLiteral("    SELECT P.PK_DESDIS, %1 FROM %2 P\n")
                     .arg(colunas.join(QStringLiteral(", ")), QLatin1String(parte.cte));
    }
    QStringList vazios;
    for (qsizetype i = 0; i < todas.size(); ++i)
        vazios << vazio;
    ramos << QStringLiteral("    SELECT DD.PK_DESDIS, %1 FROM DESDIS DD WHERE DD.EXTRA = 'N'\n")
                 .arg(vazios.join(QStringLiteral(", ")));
    const QString partesPorItem = QStringLiteral("PARTES AS (\n"
                                                 "  SELECT X.PK_DESDIS, %1\n"
                                                 "  FROM (\n%2"
                                                 "  ) X\n"
                                                 "  GROUP BY 1\n"
                                                 ")")
                                      .arg(somasPorItem.join(QStringLiteral(", ")),
                                           ramos.join(QStringLiteral("    UNION ALL\n")));

    // One row per entity and classification: items of the same
    // classification add up.
    QStringList somados;
    for (const QString &c : std::as_const(todas))
        somados << QStringLiteral("COALESCE(SUM(T.%1), 0) AS %1").arg(c);
    const QString dados =
        QStringLiteral("DADOS AS (\n"
                       "  SELECT E.EMPRESA, %1, DD.CATEC, %2,\n"
                       "       COALESCE(SUM(DD.DOTAC), 0) AS VAL_FIX_ORC,\n"
                       "       %3\n"
                       "  FROM DESDIS DD\n"
                       "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
                       "  INNER JOIN PARTES T ON T.PK_DESDIS = DD.PK_DESDIS\n"
                       "  WHERE DD.EXTRA = 'N'\n"
                       "  GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n"
                       ")")
            .arg(bal::programa(QStringLiteral("DD")), bal::fonte(QStringLiteral("DD.FONRO")),
                 somados.join(QStringLiteral(",\n       ")));

    // The entity list applies to the classified rows only.
    return QStringLiteral("WITH ") + dot + QStringLiteral(",\n") + emp + QStringLiteral(",\n") + liq
         + QStringLiteral(",\n") + pag + QStringLiteral(",\n") + partesPorItem + QStringLiteral(",\n") + dados
         + QStringLiteral(
               "\nSELECT DADOS.*,\n"
               "       DADOS.VAL_FIX_ORC + DADOS.SUPL_ATE_MES + DADOS.ACRESC_ATE_MES - DADOS.ANUL_ATE_MES\n"
               "         - DADOS.SUBT_ATE_MES AS SALDO_DOTACAO,\n"
               "       DADOS.EMP_ATE_MES - DADOS.EMP_ANUL_ATE_MES - DADOS.PAG_ATE_MES + DADOS.PAG_EST_ATE_MES AS SALDO_PAGAR,\n"
               "       CAST(0 AS DOUBLE PRECISION) AS SUBT_FONTE_REC_NO_MES,\n"
               "       CAST(0 AS DOUBLE PRECISION) AS SUBT_FONTE_REC_ATE_MES,\n"
               "       CAST(0 AS DOUBLE PRECISION) AS ACRESC_FONTE_REC_NO_MES,\n"
               "       CAST(0 AS DOUBLE PRECISION) AS ACRESC_FONTE_REC_ATE_MES\n"
               "FROM DADOS\n"
               "WHERE DADOS.EMPRESA IN ")
         + sql::entidades(p);
}

const RecordLayout &BALBD302()
{
    static const RecordLayout layout{
        LineLayout("BAL", "BD", "302", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO", 2)},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE", 2)},
                   } + campos::programaDeTrabalho() + QList<FieldDef>{
                       {"CodElemenDespes", "tipo:c;tam:8,8", src::numberDireita("CATEC", 8)},
                       {"CodGrupFont", "tipo:c;tam:1,1", src::number("GRUPO_FONTE", 1)},
                       {"CodEspecFonte", "tipo:c;tam:9,9", src::number("ESPEC_FONTE", 9)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"TipoBalan", "tipo:c;tam:1,1", src::tipoBalancete()},
                       {"ValFixOrc", "tipo:d;tam:4,13", src::decimal("VAL_FIX_ORC", 2)},
                       {"ValSuplemNoMes", "tipo:d;tam:4,13", src::decimal("SUPL_NO_MES", 2)},
                       {"ValSuplemAteMes", "tipo:d;tam:4,13", src::decimal("SUPL_ATE_MES", 2)},
                       {"ValAnulDotaNoMes", "tipo:d;tam:4,13", src::decimal("ANUL_NO_MES", 2)},
                       {"ValAnulDotaAteMes", "tipo:d;tam:4,13", src::decimal("ANUL_ATE_MES", 2)},
                       {"ValSubDotaNoMes", "tipo:d;tam:4,13", src::decimal("SUBT_NO_MES", 2)},
                       {"ValSubDotaAteMes", "tipo:d;tam:4,13", src::decimal("SUBT_ATE_MES", 2)},
                       {"ValAcrescDotaNoMes", "tipo:d;tam:4,13", src::decimal("ACRESC_NO_MES", 2)},
                       {"ValAcrescDotaAteMes", "tipo:d;tam:4,13", src::decimal("ACRESC_ATE_MES", 2)},
                       {"ValSaldoDota", "tipo:d;tam:4,13", src::decimal("SALDO_DOTACAO", 2)},
                       {"ValEmpNoMes", "tipo:d;tam:4,13", src::decimal("EMP_NO_MES", 2)},
                       {"ValEmpAteMes", "tipo:d;tam:4,13", src::decimal("EMP_ATE_MES", 2)},
                       {"ValAnulEmpNoMes", "tipo:d;tam:4,13", src::decimal("EMP_ANUL_NO_MES", 2)},
                       {"ValAnulEmpAteMes", "tipo:d;tam:4,13", src::decimal("EMP_ANUL_ATE_MES", 2)},
                       {"ValEmpAPagar", "tipo:d;tam:4,13", src::decimal("SALDO_PAGAR", 2)},
                       {"ValLiqNoMes", "tipo:d;tam:4,13", src::decimal("LIQ_NO_MES", 2)},
                       {"ValLiqAteMes", "tipo:d;tam:4,13", src::decimal("LIQ_ATE_MES", 2)},
                       {"ValEstornLiqNoMes", "tipo:d;tam:4,13", src::decimal("LIQ_EST_NO_MES", 2)},
                       {"ValEstornLiqAteMes", "tipo:d;tam:4,13", src::decimal("LIQ_EST_ATE_MES", 2)},
                       {"ValPagoNoMes", "tipo:d;tam:4,13", src::decimal("PAG_NO_MES", 2)},
                       {"ValPagoAteMes", "tipo:d;tam:4,13", src::decimal("PAG_ATE_MES", 2)},
                       {"ValEstornPagNoMes", "tipo:d;tam:4,13", src::decimal("PAG_EST_NO_MES", 2)},
                       {"ValEstornPagAteMes", "tipo:d;tam:4,13", src::decimal("PAG_EST_ATE_MES", 2)},
                       {"ValSubMovFontNoMes", "tipo:d;tam:4,13", src::decimal("SUBT_FONTE_REC_NO_MES", 2)},
                       {"ValSubMovFontAteMes", "tipo:d;tam:4,13", src::decimal("SUBT_FONTE_REC_ATE_MES", 2)},
                       {"ValAcrescMovFontNoMes", "tipo:d;tam:4,13", src::decimal("ACRESC_FONTE_REC_NO_MES", 2)},
                       {"ValAcrescMovFontAteMes", "tipo:d;tam:4,13", src::decimal("ACRESC_FONTE_REC_ATE_MES", 2)},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodFunc,CodSubFunc,CodProg,CodProjAtiv,NumProjAtiv,"
                   "NumSubProjAtiv,CodElemenDespes,CodGrupFont,CodEspecFonte,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
