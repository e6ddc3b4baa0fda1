#pragma once
// A month of payments in small, for the payment notes (NP 604) and the
// payment reversals (EG 611). Commitment 900211 (5,000.00 of item 21, unit
// 05/01, location 010501, dated 1 February; its own paid amount 1,800.00 on
// 20 March) and two annulments of it: 400.00 on 15 March and 100.00 on 10
// April. The location's manager changes mid-March: José Wellington until the
// 15th, Ana Cláudia from the 16th. Its sub-commitments (instalment: day,
// amount, orders):
//   1: 10 Feb, 1,000.00, order 9211            (before the month)
//   2: 25 Feb,  -300.00, order 9212            (a reversal before the month)
//   3: 10 Mar,   500.00, order 9213 of 1,500.00, which also pays
//   4: 10 Mar, 1,000.00                         (two items of one order)
//   5: 20 Mar, 1,000.00, orders 9215 (700.00) and 9216 (300.00), same day
//   6: 25 Mar,  -200.00, order 9217            (a reversal in the month)
//   7: 26 Mar,   -50.00, order 9218, without its commitment's key (FK_DESPES)
//   8:  5 Apr,  -100.00, order 9219            (after the month)
//   9: 28 Mar,   -25.00, the item of an order that is not there
#include <QString>
#include <QStringList>
#include <tuple>

namespace pagamentosDoMes {

inline QStringList linhasDoFixture()
{
    QStringList sql = {
        "UPDATE TCMCE_GEST SET DT_FIM = '15.03.2023' WHERE CODLO = '010501' AND DT_FIM = '31.03.2023'",
        "UPDATE TCMCE_GEST SET DT_INICIO = '16.03.2023' WHERE CODLO = '010501' AND DT_INICIO = '01.04.2023'",
        "INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, FK_DESDIS, FK_DESFOR, FICHA, CODIF, DB, DATAE, NEMPG, TPEM, PRODU, "
        "VADEM, SATUA, CATEC, TCMCE_TIPOFOLHA, SUBEM, DTPAG, VAPAG) VALUES (900211, 900211, NULL, 21, 400006, 21, 400006, "
        "-1, '01.02.2023', 900211, 'ES', 'MATERIAL DE CONSUMO', 5000, 0, '3.3.90.30.00', '00', 0, '20.03.2023', 1800)",
    };
    for (const auto &[pk, data, valor] : {std::tuple{900212, "15.03.2023", "-400"}, std::tuple{900213, "10.04.2023", "-100"}})
        sql << QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, FK_DESDIS, FK_DESFOR, FICHA, CODIF, DB, DATAE, "
                              "NEMPG, TPEM, PRODU, VADEM, SATUA, CATEC, TCMCE_TIPOFOLHA, SUBEM) VALUES (%1, %1, 900211, 21, "
                              "400006, 21, 400006, -1, '%2', %1, 'ES', 'ANULACAO', %3, 0, '3.3.90.30.00', '00', 0)")
                   .arg(QString::number(pk), QLatin1String(data), QLatin1String(valor));
    sql << "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
           "VALUES (900211, 900211, 1, '05.02.2023', 1000, '00')"
        << "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
           "VALUES (900212, 900211, 2, '05.03.2023', 3000, '00')";
    struct Parcela {
        int numsub;
        const char *despes, *data, *valor;
    };
    for (const Parcela &p : {Parcela{1, "900211", "10.02.2023", "1000"}, Parcela{2, "900211", "25.02.2023", "-300"},
                             Parcela{3, "900211", "10.03.2023", "500"}, Parcela{4, "900211", "10.03.2023", "1000"},
                             Parcela{5, "900211", "20.03.2023", "1000"}, Parcela{6, "900211", "25.03.2023", "-200"},
                             Parcela{7, "NULL", "26.03.2023", "-50"}, Parcela{8, "900211", "05.04.2023", "-100"},
                             Parcela{9, "900211", "28.03.2023", "-25"}})
        sql << QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, "
                              "VADEM, VAPAG) VALUES (9002%1, %2, %3, 900211, %4, %5, '%6', '%6', %7, %7)")
                   .arg(QString::number(10 + p.numsub), QLatin1String(p.despes), p.numsub <= 2 ? "900211" : "900212",
                        QString::number(p.numsub), p.numsub <= 2 ? "1" : "2", QLatin1String(p.data),
                        QLatin1String(p.valor));
    struct Ordem {
        int pk, ordpg, anula;
        const char *data, *valor;
    };
    for (const Ordem &o : {Ordem{900211, 9211, 0, "10.02.2023", "1000"}, Ordem{900212, 9212, 9211, "25.02.2023", "-300"},
                           Ordem{900213, 9213, 0, "10.03.2023", "1500"}, Ordem{900215, 9215, 0, "20.03.2023", "700"},
                           Ordem{900216, 9216, 0, "20.03.2023", "300"}, Ordem{900217, 9217, 9215, "25.03.2023", "-200"},
                           Ordem{900218, 9218, 9216, "26.03.2023", "-50"}, Ordem{900219, 9219, 9213, "05.04.2023", "-100"}})
        sql << QStringLiteral("INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, ORDPG_ANULA, DATAE, DTPAG, VALOR) "
                              "VALUES (%1, %2, 1, %3, '%4', '%4', %5)")
                   .arg(QString::number(o.pk), QString::number(o.ordpg),
                        o.anula ? QString::number(o.anula) : QStringLiteral("NULL"), QLatin1String(o.data),
                        QLatin1String(o.valor));
    // Order, sub-commitment row, instalment, order number.
    for (const auto &[ordem, dessub, numsub, ordpg] :
         {std::tuple{900211, 900211, 1, 9211}, std::tuple{900212, 900212, 2, 9212}, std::tuple{900213, 900213, 3, 9213},
          std::tuple{900213, 900214, 4, 9213}, std::tuple{900215, 900215, 5, 9215}, std::tuple{900216, 900215, 5, 9216},
          std::tuple{900217, 900216, 6, 9217}, std::tuple{900218, 900217, 7, 9218}, std::tuple{900219, 900218, 8, 9219},
          std::tuple{900299, 900219, 9, 9299}})
        sql << QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (%1, %2, 900211, %3, %4)")
                   .arg(QString::number(ordem), QString::number(dessub), QString::number(numsub), QString::number(ordpg));
    for (int ordem : {900211, 900213, 900215, 900216})
        sql << QStringLiteral("INSERT INTO EMPORD (FK_DESPES, FK_ORDPAG) VALUES (900211, %1)").arg(ordem);
    return sql;
}

} // namespace pagamentosDoMes
