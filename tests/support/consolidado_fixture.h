#pragma once
// A consolidated year in small: entity 900101 (managing unit 95, unit
// 01/03/01) whose budget item 900111, extra-budget item 990111 with its
// account and revenue item, and revenue item 900121 are each kept under two
// databases (-1 and 7), as a consolidated year keeps every entity's items
// under the entity's database; every movement belongs to database -1. In
// March 2023 a payment is made by one order in two sequences (two order
// rows for one sub-commitment). Amounts, worked out in the tests that use
// it, count once whatever the number of rows that share an item number or
// an order number.
#include <QString>
#include <QStringList>

namespace consolidado {

/// A budget or extra-budget item of entity 900101, unit 01/03/01, under a
/// database.
inline QString item(int pk, int ficha, int db, const char *extra, const char *dotac, const char *balco = "")
{
    return QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, "
                          "PROGRAMA, ACAO, PROJATIV, CATEC, FONRO, FONGRUPO, DOTAC, EXTRA, BALCO, DB) VALUES (%1, %2, 900101, '01', "
                          "'03', '01', '04', '122', '0003', '2004', '2004', '3.3.90.39.00', '1500000000', '500', %3, '%4', "
                          "'%5', %6)")
        .arg(QString::number(pk), QString::number(ficha), QLatin1String(dotac), QLatin1String(extra),
             QLatin1String(balco), QString::number(db));
}

/// An extra-budget account of unit 01/03/01 and its revenue item, under a
/// database.
inline QStringList contaExtra(int ficha, int db, const char *balcoTipo)
{
    const QString f = QString::number(ficha), d = QString::number(db);
    return {
        QStringLiteral("INSERT INTO EXTRA (PK_EXTRA, DB, EMPRESA, EXTRA, BALCO_TIPO, PODER_EX, ORGAO_EX, UNIDADE_EX) "
                       "VALUES (%1, %2, 900101, %1, '%3', '01', '03', '01')")
            .arg(f, d, QLatin1String(balcoTipo)),
        QStringLiteral("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, DB) "
                       "VALUES (%1%2, %1, 900101, 'S', %1, '322111', %3)")
            .arg(f, QString::number(db < 0 ? 0 : db), d),
    };
}

/// A commitment of database -1 (PK_DESPES = PKEMP = NEMPG) with its item
/// linked by FICHA and by FK_DESDIS, creditor 400006.
inline QString empenho(int pk, int ficha, const char *data, const char *valor, const char *catec = "3.3.90.39.00",
                const char *folha = "00", int anulado = 0)
{
    return QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, FK_DESDIS, FICHA, CODIF, DB, DATAE, NEMPG, "
                          "PRODU, VADEM, SATUA, CATEC, TCMCE_TIPOFOLHA, SUBEM) VALUES (%1, %1, %2, %3, %3, 400006, -1, "
                          "'%4', %1, 'SERVICOS DE MANUTENCAO', %5, 0, '%6', '%7', 0)")
        .arg(QString::number(pk), anulado ? QString::number(anulado) : QStringLiteral("NULL"), QString::number(ficha),
             QLatin1String(data), QLatin1String(valor), QLatin1String(catec), QLatin1String(folha));
}

/// A sequence of an order number (an order row) paying the payment row
/// `dessub` of a sub-commitment, with its order item.
inline QStringList ordem(int pkOrdpag, int dessub, int pkemp, int numsub, int ordpg, int seq, const char *data,
                         const QString &valor)
{
    const QString pk = QString::number(pkOrdpag);
    return {
        QStringLiteral("INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR) "
                       "VALUES (%1, %2, %3, '%4', '%4', %5)")
            .arg(pk, QString::number(ordpg), QString::number(seq), QLatin1String(data), valor),
        QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (%1, %2, %3, %4, %5)")
            .arg(pk, QString::number(dessub), QString::number(pkemp), QString::number(numsub), QString::number(ordpg)),
    };
}

/// A sub-commitment paid on a day by one order number in the given
/// sequences: one payment row, an order row and an order item per sequence.
inline QStringList pagamento(int pk, int pkemp, int numsub, const char *data, const char *valor, int ordpg,
                      const QStringList &sequencias)
{
    QStringList sql = {
        QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, VADEM, "
                       "VAPAG) VALUES (%1, %2, %2, %2, %3, 1, '%4', '%4', %5, %5)")
            .arg(QString::number(pk), QString::number(pkemp), QString::number(numsub), QLatin1String(data),
                 QLatin1String(valor)),
    };
    for (int s = 0; s < sequencias.size(); ++s)
        sql << ordem(pk * 10 + s, pk, pkemp, numsub, ordpg, s + 1, data, sequencias[s]);
    return sql;
}

/// A sub-commitment of 1,000.00 of commitment 900115 (item 900111), paid on
/// 12 March by two order numbers: 9121 with 600.00 and 9122 with 400.00.
inline QStringList pagamentoDeDuasOrdens()
{
    return QStringList{empenho(900115, 900111, "01.03.2023", "1000.00"),
                       "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
                       "VALUES (900115, 900115, 1, '12.03.2023', 1000.00, '00')"}
           << pagamento(900115, 900115, 1, "12.03.2023", "1000.00", 9121, {"600.00"})
           << ordem(9001151, 900115, 900115, 1, 9122, 1, "12.03.2023", "400.00");
}

/// A payroll of 3,000.00 (payroll type 03, commitment 900117 of item
/// 900111) whose sub-commitment keeps its liquidation of 20 March on a row of
/// its own and its payment on another: paid on 31 March by order 9117. The
/// payment row names no liquidation.
inline QStringList folhaLiquidadaNumaLinhaPagaNoutra()
{
    return QStringList{empenho(900117, 900111, "01.03.2023", "3000.00", "3.1.90.11.00", "03"),
                       "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
                       "VALUES (900117, 900117, 1, '20.03.2023', 3000.00, '03')",
                       "INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, "
                       "VADEM, VAPAG) VALUES (9001171, 900117, 900117, 900117, 1, 1, '20.03.2023', NULL, 3000.00, NULL)",
                       "INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, NUMLIQ, DATAE, DTPAG, "
                       "VADEM, VAPAG) VALUES (900117, 900117, NULL, 900117, 1, NULL, '20.03.2023', '31.03.2023', "
                       "3000.00, 3000.00)"}
           << ordem(9001170, 900117, 900117, 1, 9117, 1, "31.03.2023", "3000.00");
}

/// Two reversals of the extra-budget item 990111 paid back from the
/// entity's account 90118-X on 22 March: one of 22 March (30.00, by cheques
/// 222222 and 333333) and one entered on 28 February (40.00, by cheque
/// 444444).
inline QStringList estornosExtraDeDoisCheques()
{
    const auto cheque = [](int id, int pkemp, const char *valor, const char *numero) {
        return QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, ORDPG, ORDPGSEQ, CONTA, DTLAN, VALOR, CHEQN) "
                              "VALUES (%1, %2, 1, %2, 1, '90118-X', '22.03.2023', %3, '%4')")
            .arg(QString::number(id), QString::number(pkemp), QLatin1String(valor), QLatin1String(numero));
    };
    return {
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, PODERCC, ORGAOCC, UNIDADECC, DB) "
        "VALUES ('90118-X', 900101, '001', '1523-0', '90118-X', '312101', '01', '03', '01', -1)",
        empenho(900118, 990111, "22.03.2023", "-30.00", "3.3.90.39.00", "00", 900112),
        cheque(900118, 900118, "-20.00", "222222"),
        cheque(900119, 900118, "-10.00", "333333"),
        empenho(900119, 990111, "28.02.2023", "-40.00", "3.3.90.39.00", "00", 900112),
        cheque(900120, 900119, "-40.00", "444444"),
    };
}

/// A reversal of 50.00 of the extra-budget item 990111 on 20 March (a
/// negative commitment and its apportionment by cheque 123456 from the
/// entity's account 90115-X), whose account another entity keeps under
/// database 7 with a court code of its own.
inline QStringList estornoExtra()
{
    return {
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, PODERCC, ORGAOCC, UNIDADECC, DB) "
        "VALUES ('90115-X', 900101, '001', '1523-0', '90115-X', '312101', '01', '03', '01', -1)",
        empenho(900116, 990111, "20.03.2023", "-50.00", "3.3.90.39.00", "00", 900112),
        "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, ORDPG, ORDPGSEQ, CONTA, DTLAN, VALOR, CHEQN) "
        "VALUES (900116, 900116, 1, 9116, 1, '90115-X', '20.03.2023', -50.00, '123456')",
        "UPDATE EXTRA SET BALCO_TIPO = '218899117' WHERE EXTRA = 990111 AND DB = 7",
    };
}

/// A ledger entry of a budget item kept under a database, on the
/// budget-control account 629991100 and the category 3.3.90.39.01.
inline QString lancamentoDoItem(int ficha, int db, const char *data, const char *debito, const char *credito)
{
    return QStringLiteral("INSERT INTO CONDIA_TCE (BALCO, UG, DB, DATAE, DEBIT, CREDI, IE, FICHA_DES, CDCATEC, FONRO) "
                          "VALUES ('629991100', 900101, %1, '%2', %3, %4, 2, %5, '3.3.90.39.01', '1500000000')")
        .arg(QString::number(db), QLatin1String(data), QLatin1String(debito), QLatin1String(credito),
             QString::number(ficha));
}

/// A case of the expense-item ledger balance (BA 308) over the items of one
/// classification (900111 under -1 and 7, 900131 under -1), in March: the
/// entries and the one line's balances as "nature,initial,debit,credit,
/// nature,final" (credit less debit), or empty when no line.
struct CasoSaldoDoItem {
    const char *nome;
    QStringList lancamentos;
    const char *saldos;
};

inline const QList<CasoSaldoDoItem> &casosSaldoDoItem()
{
    static const QList<CasoSaldoDoItem> casos = {
        {"two items of one classification moved in the month",
         {lancamentoDoItem(900111, -1, "10.02.2023", "0", "500"), lancamentoDoItem(900111, -1, "10.03.2023", "50", "200"),
          lancamentoDoItem(900131, -1, "12.03.2023", "0", "300")},
         "\"C\",500.00,50.00,500.00,\"C\",950.00"},
        {"one item kept under two databases",
         {lancamentoDoItem(900111, -1, "10.02.2023", "0", "500"), lancamentoDoItem(900111, -1, "10.03.2023", "50", "200"),
          lancamentoDoItem(900111, 7, "12.03.2023", "0", "300")},
         "\"C\",500.00,50.00,500.00,\"C\",950.00"},
        {"a third not moved in the month",
         {lancamentoDoItem(900111, -1, "10.02.2023", "0", "500"), lancamentoDoItem(900111, -1, "10.03.2023", "50", "200"),
          lancamentoDoItem(900111, 7, "12.03.2023", "0", "300"), lancamentoDoItem(900131, -1, "20.01.2023", "0", "100")},
         "\"C\",600.00,50.00,500.00,\"C\",1050.00"},
        {"none moved in the month", {lancamentoDoItem(900131, -1, "20.01.2023", "0", "100")}, ""},
    };
    return casos;
}

/// Payables carried over from earlier years (commitments of database -1 on
/// a source and an earlier location code), for BA 308's carried-over year.
/// The items of the classification get locations: 900111 under -1 "0301",
/// under 7 "0302", 900131 "0303"; 990111 keeps none. Entered in this order:
/// three that meet no item (another source, no source, no location), then
/// 2019 on "0302", 2022 on "0303", 2021 and 2020 on "0301".
inline QStringList restosAPagar()
{
    QStringList sql = {
        "UPDATE DESDIS SET CODLO = '0301' WHERE PK_DESDIS = 900111",
        "UPDATE DESDIS SET CODLO = '0302' WHERE PK_DESDIS = 900112",
        "UPDATE DESDIS SET CODLO = '0303' WHERE PK_DESDIS = 900131",
    };
    struct Resto {
        int pk;
        const char *fonte, *local;
        int ano;
    };
    for (const Resto &r : {Resto{900201, "'1540000000'", "'0301'", 2016}, Resto{900202, "NULL", "'0301'", 2017},
                           Resto{900203, "'1500000000'", "NULL", 2018}, Resto{900204, "'1500000000'", "'0302'", 2019},
                           Resto{900205, "'1500000000'", "'0303'", 2022}, Resto{900206, "'1500000000'", "'0301'", 2021},
                           Resto{900207, "'1500000000'", "'0301'", 2020}})
        sql << QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, FONRO, CODLO_ANT, ANO_RESTO, DB) "
                              "VALUES (%1, %1, %2, %3, %4, -1)")
                   .arg(QString::number(r.pk), QLatin1String(r.fonte), QLatin1String(r.local), QString::number(r.ano));
    return sql;
}

/// A case of BA 308's carried-over year over the payables of restosAPagar():
/// the entries of the classification's items, the one line's balances as
/// in CasoSaldoDoItem and the year of the first payable entered among the
/// items that have entries (0 for none).
struct CasoRestoDoItem {
    const char *nome;
    QStringList lancamentos;
    const char *saldos;
    int ano;
};

inline const QList<CasoRestoDoItem> &casosRestoDoItem()
{
    static const QList<CasoRestoDoItem> casos = {
        // 2022 (900205) was entered before 2021 and 2020 (900206, 900207);
        // 900111 under 7 has no entry, so its 2019 is not among them.
        {"first entered of two items, not the earliest year",
         {lancamentoDoItem(900111, -1, "10.02.2023", "0", "500"), lancamentoDoItem(900111, -1, "10.03.2023", "50", "200"),
          lancamentoDoItem(900131, -1, "12.03.2023", "0", "300")},
         "\"C\",500.00,50.00,500.00,\"C\",950.00", 2022},
        {"the item under a second database brings its own",
         {lancamentoDoItem(900111, -1, "10.02.2023", "0", "500"), lancamentoDoItem(900111, -1, "10.03.2023", "50", "200"),
          lancamentoDoItem(900111, 7, "12.03.2023", "0", "300")},
         "\"C\",500.00,50.00,500.00,\"C\",950.00", 2019},
        {"one item, its first of the same source",
         {lancamentoDoItem(900111, -1, "10.02.2023", "0", "500"), lancamentoDoItem(900111, -1, "10.03.2023", "50", "200")},
         "\"C\",500.00,50.00,200.00,\"C\",650.00", 2021},
        {"an item without location meets no payable",
         {lancamentoDoItem(990111, -1, "10.02.2023", "0", "500"), lancamentoDoItem(990111, -1, "10.03.2023", "50", "200")},
         "\"C\",500.00,50.00,200.00,\"C\",650.00", 0},
    };
    return casos;
}

/// A payment apportionment from account 23115-X (bank 001).
inline QString rateio(int id, int pkemp, int ordpg, int seq, const char *data, const char *valor)
{
    return QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, ORDPG, ORDPGSEQ, CONTA, DTLAN, VALOR) "
                          "VALUES (%1, %2, 1, %3, %4, '23115-X', '%5', %6)")
        .arg(QString::number(id), QString::number(pkemp), QString::number(ordpg), QString::number(seq),
             QLatin1String(data), QLatin1String(valor));
}

inline QString receita(int nlanc, int ficha, const char *data, const char *valor)
{
    return QStringLiteral("INSERT INTO RECEIT (FK_FICHA, FICHA, CONTA, NLANC, DTREC, DTLAN, VAREC, HISTO, DB) "
                          "VALUES (%1, %1, '23115-X', %2, '%3', '%3', %4, 'Retencao', -1)")
        .arg(QString::number(ficha), QString::number(nlanc), QLatin1String(data), QLatin1String(valor));
}

/// A second entity, 900102 (managing unit 96, court location 010201), keeps
/// item 900111 under database 7, and commitment 900111 (database -1, the
/// first entity's) has a liquidation reversal of 100.00 on 22 March and a
/// payment reversal of 100.00 on 28 March by order 9192, which annuls order
/// 9112 (one sequence).
inline QStringList estornosDeItemDeDuasEntidades()
{
    QStringList sql = {
        "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, PODER, TIPO_TCE, CODAUDESP, CODLO_TCE) "
        "VALUES (900102, 0, 'Fundo Consolidado B', '01', 3, 96, '010201')",
        "UPDATE DESDIS SET EMPRESA = 900102 WHERE PK_DESDIS = 900112",
        "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
        "VALUES (900191, 900111, 9, '22.03.2023', -100.00, '00')",
    };
    sql << pagamento(900192, 900111, 10, "28.03.2023", "-100.00", 9192, {"-100.00"})
        << "UPDATE ORDPAG SET ORDPG_ANULA = 9112 WHERE PK_ORDPAG = 9001920";
    return sql;
}

/// Every row of the fixture.
inline QStringList linhas()
{
    QStringList sql = {
        "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, PODER, TIPO_TCE, CODAUDESP) "
        "VALUES (900101, 0, 'Fundo Consolidado', '01', 3, 95)",
        // Budget item 900111 (dotation 1000.00 under -1, 500.00 under 7),
        // extra-budget item 990111 under both databases, and budget item
        // 900131 of the same classification under -1 only. The category and
        // project are catalogued under both databases.
        item(900111, 900111, -1, "N", "1000.00"),
        item(900112, 900111, 7, "N", "500.00"),
        item(990111, 990111, -1, "S", "0.00", "322111"),
        item(990112, 990111, 7, "S", "0.00", "322111"),
        item(900131, 900131, -1, "N", "0.00"),
        "INSERT INTO TABCATEC (PK_TABCATEC, CATEC, NOME, DB) VALUES (900111, '3.3.90.39.00', 'Outros Servicos', 7)",
        "INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME, DB) VALUES (900111, '2004', 'Manutencao', 7)",
        // A revenue item under both databases.
        "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE, FONRO, EXTRA, COMPFR_STN, DB) "
        "VALUES (900121, 900121, 900101, '91110021', '1500000000', 'N', 1001, -1)",
        "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE, FONRO, EXTRA, COMPFR_STN, DB) "
        "VALUES (900122, 900121, 900101, '91110021', '1500000000', 'N', 1001, 7)",
    };
    // The extra-budget account of item 990111 under both databases, and a
    // second account under -1 only.
    sql << contaExtra(990111, -1, "218899111") << contaExtra(990111, 7, "218899111")
        << contaExtra(990112, -1, "218899112");
    sql << QStringList{
        // Services of 2,000.00 committed on 1 March, 300.00 annulled on
        // 20 March.
        empenho(900111, 900111, "01.03.2023", "2000.00"),
        empenho(900113, 900111, "20.03.2023", "-300.00", "3.3.90.39.00", "00", 900111),
        // Under decree 9111: a supplement of 100.00 on 5 March, an
        // annulment of 40.00 on 6 March, 30.00 moved out and back in on 7
        // March (kind 8) and 20.00 moved between sources on 8 March (kind 7).
        "INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES ('9111', '77', NULL)",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO, DB) VALUES (900111, 100.00, 1, '05.03.2023', '9111', -1)",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO, DB) VALUES (900111, -40.00, 1, '06.03.2023', '9111', -1)",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO, DB) VALUES (900111, -30.00, 8, '07.03.2023', '9111', -1)",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO, DB) VALUES (900111, 30.00, 8, '07.03.2023', '9111', -1)",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DECRETO, DB) VALUES (900111, -20.00, 7, '08.03.2023', '9111', -1)",
        // Paid 2,000.00 on 10 March by order 9111 in sequences of 1,200.00
        // and 800.00 (apportioned alike); withheld 110.00 and 15.00 for the
        // two accounts. A second instalment of 500.00 is paid on 25 March by
        // order 9112.
        "INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (900111, '23115-X', 990111, 110.00)",
        "INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (900111, '23115-X', 990112, 15.00)",
        rateio(900111, 900111, 9111, 1, "10.03.2023", "1200.00"),
        rateio(900112, 900111, 9111, 2, "10.03.2023", "800.00"),
        // The payroll of 20,000.00 (payroll type 01) liquidated on 28
        // March and paid on 30 March by order 9114 in sequences of
        // 12,000.00 and 8,000.00.
        empenho(900114, 900111, "01.03.2023", "20000.00", "3.1.90.11.00", "01"),
        "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
        "VALUES (900114, 900114, 1, '28.03.2023', 20000.00, '01')",
        // Paid out of the extra-budget account: 200.00 in February,
        // 350.00 in March.
        empenho(900112, 990111, "01.02.2023", "550.00"),
        rateio(900113, 900112, 9113, 1, "10.02.2023", "200.00"),
        rateio(900114, 900112, 9113, 1, "10.03.2023", "350.00"),
        // Collected into it: 120.00 in February, 100.00 in March, and 40.00
        // of a receipt annulled on 15 March.
        receita(900111, 990111, "10.02.2023", "120.00"),
        receita(900112, 990111, "10.03.2023", "100.00"),
        receita(900113, 990111, "15.03.2023", "-40.00"),
        // A revenue item's ledger entry of 400.00 credited in March.
        "INSERT INTO CONDIA_TCE (BALCO, UG, DB, DATAE, DEBIT, CREDI, IE, FICHA_REC, FONRO, COMPFR_STN) "
        "VALUES ('619991200', 900101, -1, '10.03.2023', 0.00, 400.00, 2, 900121, '1500000000', 1001)",
        // Process 0131/2023 (direct award, AD) of 15 March buys 1,500.00 on
        // item 900131.
        "INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (900131, 400004, 400004, 2023, 900101)",
        "INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, CODMOD, ANOMOD, FK_MODLICANO, DATAE) "
        "VALUES (900131, 900131, 900101, '2023', '0131', 400004, 2023, 900131, '15.03.2023')",
        "INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, VATO1, FICHA) VALUES (900131, 900131, 1, 1500.00, 900131)",
    };
    sql << pagamento(900111, 900111, 1, "10.03.2023", "2000.00", 9111, {"1200.00", "800.00"})
        << pagamento(900112, 900111, 2, "25.03.2023", "500.00", 9112, {"500.00"})
        << pagamento(900114, 900114, 1, "30.03.2023", "20000.00", 9114, {"12000.00", "8000.00"});
    return sql;
}

} // namespace consolidado
