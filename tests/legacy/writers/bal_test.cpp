// The balances over the demo month (January 2023), the prefeitura's
// entity unless a case says otherwise; balance type "C".
#include "escritor_fixture.h"
#include "writers/bal_escritores.h"
#include "writers/grupos.h"

#include <QRegularExpression>

using namespace legacy;

class EscritorBalanceteTest : public EscritorLegadoTest {
protected:
    void SetUp() override
    {
        EscritorLegadoTest::SetUp();
        valores.VarTipoBal = "C";
    }
};

TEST(BalNatureza, LetterAndValueWithoutSign)
{
    struct Case {
        double saldo;
        bool credora;
        const char *letra;
        double valor;
    };
    for (const Case &c : {Case{-150, false, "C", 150}, Case{0, false, "C", 0}, Case{5, false, "D", 5},
                          Case{-3, true, "D", 3}, Case{7, true, "C", 7}, Case{0, true, "D", 0}}) {
        const bal::Natureza n = c.credora ? bal::naturezaCredora(c.saldo) : bal::naturezaDevedora(c.saldo);
        EXPECT_EQ(n.letra.toStdString(), c.letra) << c.saldo;
        EXPECT_DOUBLE_EQ(n.valor, c.valor) << c.saldo;
    }
}

// Budget revenue per item at its most detailed level; the month's
// collections are handed to TR 401 and the total to the cover letter.
TEST_F(EscritorBalanceteTest, BR301ItemOfTheMonthAndTotalHandedOn)
{
    executar(bal::BR_301());
    const QStringList l = linhas("BR202301.BAL");
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l[0].toStdString(),
              "\"301\",\"057\",202300,\"03\",\"01\",\"11125301000\",\"1\",\"500000000\",202301,\"C\",180000.00,0.00,0.00,"
              "16850.00,16850.00");
    // The deduction item: its code cut to 15, its month negative.
    EXPECT_EQ(l[5].toStdString(),
              "\"301\",\"057\",202300,\"03\",\"01\",\"951720000000\",\"1\",\"500000000\",202301,\"C\",0.00,0.00,0.00,"
              "-33066.27,-33066.27");
    EXPECT_NEAR(frame().totais.value("ValorCampo12Arq301"), 165874.32, 0.005);
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_NEAR(listas().oficio[0].valor, 165874.32, 0.005);
    EXPECT_TRUE(listas().erros.isEmpty());
}

// An item whose month is negative gives a second line of the same key with
// the month as annulment (the court adds both); the reference is January's
// in every month.
TEST_F(EscritorBalanceteTest, BR301AnnulledItemTwiceAndJanuaryReference)
{
    db.exec({"INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, CONTA, NLANC, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB) "
             "VALUES (300001, 300001, NULL, '71024-6', 309001, DATE '2023-03-10', DATE '2023-03-10', -2000.00, "
             "'Anulação', '', -1)"});
    valores.mudarMes("03 - Março");
    executar(bal::BR_301());
    const QStringList l = linhas("BR202303.BAL");
    const QString chave = "\"301\",\"057\",202300,\"03\",\"01\",\"11125301000\",\"1\",\"500000000\",202301,\"C\",";
    EXPECT_TRUE(l.contains(chave + "180000.00,0.00,0.00,-2000.00,14850.00"));
    EXPECT_TRUE(l.contains(chave + "180000.00,-2000.00,14850.00,0.00,0.00"));
    EXPECT_EQ(l.filter(chave).size(), 2);
}

// A revenue item without a source: its line with two empty quoted fields and
// an error row that shows that line and names the item.
TEST_F(EscritorBalanceteTest, BR301ItemWithoutSourceIsAnErrorOfThatLine)
{
    db.exec({"UPDATE RECDIS SET FONRO = NULL WHERE FICHA = 300002"});
    executar(bal::BR_301());
    const QStringList l = linhas("BR202301.BAL");
    const QString linha = "\"301\",\"057\",202300,\"03\",\"01\",\"11145112000\",\"\",\"\",202301,\"C\",36000.00,0.00,0.00,"
                          "2180.44,2180.44";
    ASSERT_TRUE(l.contains(linha));
    ASSERT_EQ(listas().erros.size(), 1);
    EXPECT_EQ(listas().erros[0].seq, 8);
    EXPECT_EQ(listas().erros[0].erro.toStdString(),
              "O CÓDIGO DA FONTE DE RECURSO (FONTE CE) PRECISA SER PARAMETRIZADO PARA A FICHA: 300002");
    EXPECT_EQ(listas().erros[0].linha, linha);
    ASSERT_EQ(listas().arquivos.size(), 1);
    EXPECT_EQ(listas().arquivos[0].status, 0);
}

namespace {

// Revenue item 300091 kept by two entities of a consolidated year, each under
// its own database, collected in March 2023:
// - the prefeitura's (database -1, unit 03/01, code 17189901): 900.00
//   budgeted and 100.00 added on 10 February, 50.00 collected on 20 January
//   and 300.00 on 10 March: 1000.00 budgeted, 300.00 in the month, 350.00
//   up to it;
// - the câmara's (database 7, unit 01/01, code 17189901 or 19909901): 500.00
//   budgeted, 100.00 collected on 15 March: 500.00, 100.00, 100.00; or, with
//   the annulment, 100.00 on 15 January and 30.00 annulled on 15 March:
//   500.00, -30.00, 70.00.
QStringList receitaDeMesmoNumeroEmDuasEntidades(int rectabDaCamara, bool anulacaoDaCamara)
{
    const QString entradaDaCamara =
        "INSERT INTO RECEIT (FK_FICHA, FICHA, CONTA, NLANC, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB) "
        "VALUES (300092, 300091, '71024-6', %1, DATE '%2', DATE '%2', %3, 'Outras', '', 7)";
    const QStringList entradasDaCamara =
        anulacaoDaCamara ? QStringList{entradaDaCamara.arg("309103", "2023-01-15", "100.00"),
                                       entradaDaCamara.arg("309104", "2023-03-15", "-30.00")}
                         : QStringList{entradaDaCamara.arg("309103", "2023-03-15", "100.00")};
    return QStringList{
        "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM, NOMRE) VALUES (300091, '17189901', '1.7.1.8.99.0.1', 'Outras')",
        "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM, NOMRE) VALUES (300092, '19909901', '1.9.9.0.99.0.1', 'Outras')",
        "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, EXTRA, ORGAOREC, UNIDADEREC, DB) "
        "VALUES (300091, 300091, 300091, 1, '17189901', '1500000000', '500', 900.00, 'N', '03', '01', -1)",
        QStringLiteral("INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, EXTRA, ORGAOREC, "
                       "UNIDADEREC, DB) SELECT 300092, 300091, PK_RECTAB, 2, CODRE, '1500000000', '500', 500.00, 'N', '01', '01', 7 "
                       "FROM RECTAB WHERE PK_RECTAB = %1")
            .arg(rectabDaCamara),
        "INSERT INTO RECALP (FK_RECDIS, VALOR, DTLAN, FICHA_DEDUZ, DB) VALUES (300091, 100.00, DATE '2023-02-10', NULL, -1)",
        "INSERT INTO RECEIT (FK_FICHA, FICHA, CONTA, NLANC, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB) "
        "VALUES (300091, 300091, '71024-6', 309101, DATE '2023-01-20', DATE '2023-01-20', 50.00, 'Outras', '', -1)",
        "INSERT INTO RECEIT (FK_FICHA, FICHA, CONTA, NLANC, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB) "
        "VALUES (300091, 300091, '71024-6', 309102, DATE '2023-03-10', DATE '2023-03-10', 300.00, 'Outras', '', -1)",
    } + entradasDaCamara;
}

const QString kReceitaDaPrefeitura =
    "\"301\",\"057\",202300,\"03\",\"01\",\"17189901000\",\"1\",\"500000000\",202301,\"C\",1000.00,0.00,0.00,300.00,350.00";
const QString kReceitaDaCamara =
    "\"301\",\"057\",202300,\"01\",\"01\",\"17189901000\",\"1\",\"500000000\",202301,\"C\",500.00,0.00,0.00,100.00,100.00";

struct CasoReceitaDeDuasEntidades {
    const char *nome;
    int rectabDaCamara;
    bool anulacaoDaCamara;
    QList<int> entidades;
    QStringList linhas;
};

const CasoReceitaDeDuasEntidades kCasosReceitaDeDuasEntidades[] = {
    {"SameCode", 300091, false, {1, 2}, {kReceitaDaPrefeitura, kReceitaDaCamara}},
    {"EachItsOwnCode", 300092, false, {1, 2},
     {kReceitaDaPrefeitura, QString(kReceitaDaCamara).replace("17189901000", "19909901000")}},
    {"OnlyOneEntityInTheRun", 300091, false, {1}, {kReceitaDaPrefeitura}},
    // The câmara's month is negative: its second line carries the annulment.
    {"AnnulledInTheMonth", 300091, true, {1, 2},
     {kReceitaDaPrefeitura, QString(kReceitaDaCamara).replace("100.00,100.00", "-30.00,70.00"),
      QString(kReceitaDaCamara).replace("0.00,0.00,100.00,100.00", "-30.00,70.00,0.00,0.00")}},
};

void PrintTo(const CasoReceitaDeDuasEntidades &c, std::ostream *os) { *os << c.nome; }

class ReceitaDeDuasEntidadesTest : public EscritorBalanceteTest,
                                   public ::testing::WithParamInterface<CasoReceitaDeDuasEntidades> {};

} // namespace

// Once: the revenue-level procedure names an item by its number only, and
// each entity's line of a number kept under two databases took the sum of
// both items.
TEST_P(ReceitaDeDuasEntidadesTest, BR301ItemNumberUnderTwoDatabasesEachLineItsOwnItem)
{
    const CasoReceitaDeDuasEntidades &c = GetParam();
    db.exec(receitaDeMesmoNumeroEmDuasEntidades(c.rectabDaCamara, c.anulacaoDaCamara));
    valores.entidades = c.entidades;
    valores.mudarMes("03 - Março");
    executar(bal::BR_301());
    QStringList l = linhas("BR202303.BAL").filter(QRegularExpression("\"(17189901|19909901)000\""));
    QStringList esperadas = c.linhas;
    l.sort();
    esperadas.sort();
    EXPECT_EQ(l.join('\n').toStdString(), esperadas.join('\n').toStdString());
    EXPECT_TRUE(listas().erros.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, ReceitaDeDuasEntidadesTest, ::testing::ValuesIn(kCasosReceitaDeDuasEntidades),
                         [](const ::testing::TestParamInfo<CasoReceitaDeDuasEntidades> &i) { return std::string(i.param.nome); });

// Extra-budget receipts per unit and court account, the month and up to it.
TEST_F(EscritorBalanceteTest, RX303ReceiptsPerUnitAndAccount)
{
    executar(bal::RX_303());
    EXPECT_EQ(linhas("RX202301.BAL"),
              QStringList({"\"303\",\"057\",202300,\"03\",\"01\",218810111,202301,\"C\",0.00,0.00,3870.00,3870.00",
                           "\"303\",\"057\",202300,\"03\",\"01\",218820104,202301,\"C\",0.00,0.00,4310.27,4310.27",
                           "\"303\",\"057\",202300,\"03\",\"01\",218820108,202301,\"C\",0.00,0.00,42.50,42.50",
                           "\"303\",\"057\",202300,\"03\",\"01\",218830102,202301,\"C\",0.00,0.00,10496.27,10496.27"}));
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_NEAR(listas().oficio[0].valor, 18719.04, 0.005);
}

// An account without its court code: the line with an empty code and the
// error rows of RX 303 (seq 6), also in DX 304.
TEST_F(EscritorBalanceteTest, ExtraBudgetAccountWithoutCourtCode)
{
    db.exec({"UPDATE EXTRA SET BALCO_TIPO = NULL WHERE EXTRA IN (9004)"});
    executar(bal::RX_303());
    executar(bal::DX_304());
    EXPECT_TRUE(linhas("RX202301.BAL").contains("\"303\",\"057\",202300,\"03\",\"01\",,202301,\"C\",0.00,0.00,3870.00,3870.00"));
    EXPECT_TRUE(linhas("DX202301.BAL").contains("\"304\",\"057\",202300,\"03\",\"01\",,202301,\"C\",0.00,0.00,31905.48,31905.48"));
    ASSERT_EQ(listas().erros.size(), 2);
    for (const ItemErro &e : listas().erros) {
        EXPECT_EQ(e.seq, 6);
        EXPECT_EQ(e.id.toStdString(), "BALCO: ");
        EXPECT_EQ(e.erro.toStdString(), "A CONTA NÃO FOI PARAMETRIZADA.");
    }
}

// Extra-budget payments: the apportionments of the accounts' commitments.
TEST_F(EscritorBalanceteTest, DX304PaymentsPerUnitAndAccount)
{
    executar(bal::DX_304());
    EXPECT_EQ(linhas("DX202301.BAL"),
              QStringList({"\"304\",\"057\",202300,\"03\",\"01\",218810101,202301,\"C\",0.00,0.00,1760.00,1760.00",
                           "\"304\",\"057\",202300,\"03\",\"01\",218810111,202301,\"C\",0.00,0.00,31905.48,31905.48",
                           "\"304\",\"057\",202300,\"03\",\"01\",218830102,202301,\"C\",0.00,0.00,48326.15,48326.15"}));
}

// The general ledger without the banks' accounts; a balance of 0 or less is
// "C" with its value without sign.
TEST_F(EscritorBalanceteTest, BC305NaturesOfTheStoredBalances)
{
    db.exec({"UPDATE CONPLA_TCE_MES SET SALDO_INICIAL = -150, SALDO_FINAL = 0 WHERE BALCO = '821110100' AND UG = 1"});
    executar(bal::BC_305());
    const QStringList l = linhas("BC202301.BAL");
    EXPECT_EQ(l.first().toStdString(),
              "\"305\",\"057\",202300,1,\"112110100000000\",\"N\",\"1\",\"500000000\",\"0000\",202301,N,0,\"D\",845300.00,"
              "250.00,1250.00,\"D\",844300.00,0.00,250.00,0.00,1250.00");
    EXPECT_EQ(l.last().toStdString(),
              "\"305\",\"057\",202300,1,\"821110100000000\",\"N\",\"1\",\"500000000\",\"0000\",202301,N,0,\"C\",150.00,"
              "95420.60,0.00,\"C\",0.00,0.00,95420.60,0.00,0.00");
    // Carried in without an entry: no source, zeros.
    EXPECT_TRUE(l.contains("\"305\",\"057\",202300,1,\"123110100000000\",\"N\",\"0\",\"000000000\",\"0000\",202301,N,0,"
                           "\"D\",1286450.90,0.00,0.00,\"D\",1286450.90,0.00,0.00,0.00,0.00"));
    for (const QString &linha : l)
        EXPECT_FALSE(linha.contains("\"1111119")) << linha.toStdString(); // the banks' account
}

// One court account kept under two databases: a line for each, in the
// order of the database; the source is the highest of the account's entries
// of any month, the complement the highest of the month's. An account that a
// bank account carries (here another entity's) has no line.
TEST_F(EscritorBalanceteTest, BC305AccountUnderTwoDatabasesTakesEachDatabasesSourceAndComplement)
{
    const auto entrada = [](const char *balco, int ug, int db, const char *data, const char *conta,
                            const char *fonro, const char *compl_) {
        return QStringLiteral("INSERT INTO CONDIA_TCE (BALCO, UG, DB, DATAE, DEBIT, CREDI, IE, CONTA, FONRO, COMPFR_STN) "
                              "VALUES ('%1', %2, %3, '%4', 0, 0, 2, %5, %6, %7)")
            .arg(QLatin1String(balco))
            .arg(ug)
            .arg(db)
            .arg(QLatin1String(data), QLatin1String(conta), QLatin1String(fonro), QLatin1String(compl_));
    };
    const auto saldo = [](const char *balco, int ug, int db, const char *valores) {
        return QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, UG, DB, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                              "VALUES ('%1', %2, %3, 1, %4)")
            .arg(QLatin1String(balco))
            .arg(ug)
            .arg(db)
            .arg(QLatin1String(valores));
    };
    db.exec({
        "INSERT INTO CONPLA_TCE (BALCO, DB, TIPO, D_C, ISF) VALUES ('119990100', -1, 'A', 'D', 'P')",
        "INSERT INTO CONPLA_TCE (BALCO, DB, TIPO, D_C, ISF) VALUES ('119990100', 7, 'A', 'D', 'P')",
        "INSERT INTO CONPLA_TCE (BALCO, DB, TIPO, D_C, ISF) VALUES ('119991900', -1, 'A', 'D', 'F')",
        saldo("119990100", 1, 7, "-40.00, 0.00, 10.00, -50.00"),
        saldo("119990100", 1, -1, "100.00, 50.00, 20.00, 130.00"),
        entrada("119990100", 1, -1, "10.01.2023", "NULL", "'1700000000'", "3110"),
        entrada("119990100", 1, -1, "10.02.2023", "NULL", "'1800000000'", "9999"),
        entrada("119990100", 1, 7, "15.01.2023", "NULL", "NULL", "2000"),
        // The bank account of entity 2 on 119991900, with its balance row.
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
        "VALUES ('F900002', 2, '001', '1234-5', '55001-X', '312101', '119991900', -1)",
        saldo("119991900", 2, -1, "0.00, 0.00, 0.00, 0.00"),
        saldo("119991900", 1, -1, "70.00, 0.00, 0.00, 70.00"),
        entrada("119991900", 2, -1, "05.01.2023", "'F900002'", "NULL", "NULL"),
    });
    executar(bal::BC_305());
    QStringList deles;
    for (const QString &linha : linhas("BC202301.BAL"))
        if (linha.contains("\"11999"))
            deles << linha;
    EXPECT_EQ(deles,
              QStringList({
                  "\"305\",\"057\",202300,1,\"119990100000000\",\"N\",\"1\",\"800000000\",\"3110\",202301,N,0,\"D\",100.00,"
                  "50.00,20.00,\"D\",130.00,0.00,50.00,0.00,20.00",
                  "\"305\",\"057\",202300,1,\"119990100000000\",\"N\",\"0\",\"000000000\",\"2000\",202301,N,0,\"C\",40.00,"
                  "0.00,10.00,\"C\",50.00,0.00,0.00,0.00,10.00",
              }));
}

// Bank balances from the entries: no account number on the line.
TEST_F(EscritorBalanceteTest, BB306BankAccountBalances)
{
    executar(bal::BB_306());
    const QStringList l = linhas("BB202301.BAL");
    EXPECT_TRUE(l.contains("\"306\",\"057\",202300,1,\"111111900000000\",\"0004\",\"001482\",202301,\"C\",0.00,"
                           "250000.00,0.00,\"D\",250000.00"));
    EXPECT_TRUE(l.contains("\"306\",\"057\",202300,1,\"111115000000000\",\"0001\",\"015230\",202301,\"D\",412905.33,"
                           "128150.40,0.00,\"D\",541055.73"));
    for (const QString &linha : l)
        EXPECT_EQ(linha.count(','), 13) << linha.toStdString();
}

// The monthly balances keep every account under a second database too: each
// entry still counts once.
TEST_F(EscritorBalanceteTest, BB306AccountUnderTwoDatabasesCountsEachEntryOnce)
{
    db.exec({"INSERT INTO CONPLA_TCE_MES (BALCO, UG, DB, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
             "SELECT BALCO, UG, 7, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL FROM CONPLA_TCE_MES WHERE DB = -1"});
    executar(bal::BB_306());
    const QStringList l = linhas("BB202301.BAL");
    EXPECT_TRUE(l.contains("\"306\",\"057\",202300,1,\"111111900000000\",\"0004\",\"001482\",202301,\"C\",0.00,"
                           "250000.00,0.00,\"D\",250000.00"))
        << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains("\"306\",\"057\",202300,1,\"111115000000000\",\"0001\",\"015230\",202301,\"D\",412905.33,"
                           "128150.40,0.00,\"D\",541055.73"));
}

// Revenue items' ledger: credit less debit, so a credit balance is "C".
TEST_F(EscritorBalanceteTest, BE307RevenueItemBalances)
{
    executar(bal::BE_307());
    const QStringList l = linhas("BE202301.BAL");
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l[0].toStdString(),
              "\"307\",\"057\",202300,1,\"521110000000000\",\"111253010000000\",\"1\",\"500000000\",\"0000\",202301,"
              "\"D\",0.00,150000.00,0.00,\"D\",150000.00");
    EXPECT_EQ(l[4].toStdString(),
              "\"307\",\"057\",202300,1,\"621100000000000\",\"111253010000000\",\"1\",\"500000000\",\"0000\",202301,"
              "\"D\",0.00,17150.00,180300.00,\"C\",163150.00");
}

// Expense items' ledger: the programme split as the court reads it, the
// category's six digits and "00", the year a payable was carried over from.
TEST_F(EscritorBalanceteTest, BA308ExpenseItemBalances)
{
    executar(bal::BA_308());
    const QStringList l = linhas("BA202301.BAL");
    EXPECT_EQ(l[0].toStdString(),
              "\"308\",\"057\",202300,1,\"522110000000000\",\"03\",\"01\",\"04\",\"122\",\"0003\",\"2\",\"004\",\"2004\","
              "\"31901100\",\"1\",\"500000000\",\"0000\",202301,\"D\",0.00,1148300.00,0.00,\"D\",1148300.00,202200");
    EXPECT_TRUE(l.contains("\"308\",\"057\",202300,1,\"622130100000000\",\"03\",\"01\",\"04\",\"123\",\"0003\",\"2\",\"005\","
                           "\"2005\",\"33903900\",\"1\",\"500000000\",\"0000\",202301,\"D\",0.00,12000.00,36000.00,\"C\","
                           "24000.00,202200"));
}

// A key with an empty part (no source, no revenue code) meets no sum: its
// line is written with no balances, and the other items keep theirs.
TEST_F(EscritorBalanceteTest, BE307ItemWithAnEmptyKeyPartHasNoBalances)
{
    db.exec({"UPDATE RECDIS SET FONRO = NULL WHERE FICHA = 300002", "UPDATE RECDIS SET CODRE = NULL WHERE FICHA = 300004"});
    executar(bal::BE_307());
    const QStringList l = linhas("BE202301.BAL");
    EXPECT_EQ(l.size(), 10);
    const QString cabeca = "\"307\",\"057\",202300,1,\"521110000000000\",";
    for (const QString &linha : {cabeca + "\"111451120000000\",\"\",\"\",\"0000\",202301,\"D\",0.00,0.00,0.00,\"D\",0.00",
                                 cabeca + "\"000000000000000\",\"1\",\"500000000\",\"0000\",202301,\"D\",0.00,0.00,0.00,"
                                          "\"D\",0.00",
                                 cabeca + "\"111253010000000\",\"1\",\"500000000\",\"0000\",202301,\"D\",0.00,150000.00,0.00,"
                                          "\"D\",150000.00"})
        EXPECT_TRUE(l.contains(linha)) << linha.toStdString() << "\n" << l.join('\n').toStdString();
}

// A revenue item numbered alike under a second database: each entry still
// counts once, under its own database's item.
TEST_F(EscritorBalanceteTest, BE307ItemNumberedAlikeUnderTwoDatabasesCountsEachEntryOnce)
{
    db.exec({"INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, "
             "EXTRA, BALCO, COMPFR_STN, ORGAOREC, UNIDADEREC, CODLOREC, DB) SELECT PK_RECDIS + 800000, FICHA, FK_RECTAB, "
             "FK_TABUNIDADE, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, EXTRA, BALCO, COMPFR_STN, ORGAOREC, UNIDADEREC, "
             "CODLOREC, 7 FROM RECDIS WHERE FICHA = 300001"});
    executar(bal::BE_307());
    const QStringList l = linhas("BE202301.BAL");
    EXPECT_EQ(l.size(), 10);
    EXPECT_TRUE(l.contains("\"307\",\"057\",202300,1,\"621100000000000\",\"111253010000000\",\"1\",\"500000000\",\"0000\","
                           "202301,\"D\",0.00,17150.00,180300.00,\"C\",163150.00"))
        << l.join('\n').toStdString();
}

// A key's balances take every entry of the key's items up to the month:
// an opening entry (kind 1) of the month as opening balance, the items of
// another entity with the same managing-unit code, an item without location
// and entries of kind 33. A line is written per complement of an item of the
// run's entities with a location and an entry below kind 33; a later month
// stays out.
TEST_F(EscritorBalanceteTest, BE307KeySumsEveryItemsEntriesLinesOnlyForTheRunsListedItems)
{
    const auto item = [](int ficha, int empresa, int complemento, const char *local) {
        return QStringLiteral("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE, FONRO, EXTRA, COMPFR_STN, CODLOREC, DB) "
                              "VALUES (%1, %1, %2, '19990001', '1500000000', 'N', %3, %4, -1)")
            .arg(QString::number(ficha), QString::number(empresa), QString::number(complemento), QLatin1String(local));
    };
    const auto entrada = [](int ficha, const char *data, int tipo, const char *debito, const char *credito) {
        return QStringLiteral("INSERT INTO CONDIA_TCE (BALCO, UG, DB, DATAE, DEBIT, CREDI, IE, FICHA_REC) "
                              "VALUES ('521990000', 1, -1, DATE '%1', %2, %3, %4, %5)")
            .arg(QLatin1String(data), QLatin1String(debito), QLatin1String(credito), QString::number(tipo),
                 QString::number(ficha));
    };
    db.exec({"INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, PODER, TIPO_TCE, CODAUDESP) VALUES (901, 0, 'Fundo B', '01', 3, 1)",
             item(399001, 1, 0, "'010301'"), item(399002, 1, 1001, "'010301'"), item(399003, 1, 3003, "NULL"),
             item(399004, 901, 4004, "'010301'"), item(399005, 1, 5005, "'010301'"),
             entrada(399001, "2023-01-02", 1, "0.00", "1000.00"), entrada(399001, "2023-01-10", 2, "100.00", "0.00"),
             entrada(399002, "2023-01-11", 2, "0.00", "250.00"), entrada(399003, "2023-01-12", 2, "0.00", "40.00"),
             entrada(399004, "2023-01-13", 2, "0.00", "7.00"), entrada(399005, "2023-01-14", 33, "3.00", "0.00"),
             entrada(399001, "2023-02-01", 2, "0.00", "500.00")});
    executar(bal::BE_307());
    // Opening 1000.00; debit 100.00 + 3.00; credit 250.00 + 40.00 + 7.00;
    // closing 1000.00 - 103.00 + 297.00.
    const QString chave = "\"307\",\"057\",202300,1,\"521990000000000\",\"199900010000000\",\"1\",\"500000000\",";
    const QString saldos = ",202301,\"C\",1000.00,103.00,297.00,\"C\",1194.00";
    EXPECT_EQ(linhas("BE202301.BAL").filter("\"521990000000000\""),
              QStringList({chave + "\"0000\"" + saldos, chave + "\"1001\"" + saldos}))
        << linhas("BE202301.BAL").join('\n').toStdString();
}

// Entries without an economic category are no category's: their line has no
// balances. One key's entries of several months give one line: the months
// before are its opening balance, the later ones stay out.
TEST_F(EscritorBalanceteTest, BA308EntriesWithoutCategoryHaveNoBalancesAndAKeysMonthsSumOnce)
{
    const auto entrada = [](const char *data, const char *debito, const char *credito, const char *categoria) {
        return QStringLiteral("INSERT INTO CONDIA_TCE (BALCO, UG, DB, DATAE, DEBIT, CREDI, IE, FICHA_DES, CDCATEC, FONRO, "
                              "COMPFR_STN) VALUES ('522190000', 1, -1, DATE '%1', %2, %3, 2, 11, %4, '1500000000', 0)")
            .arg(QLatin1String(data), QLatin1String(debito), QLatin1String(credito), QLatin1String(categoria));
    };
    db.exec({entrada("2023-02-03", "0.00", "300.00", "NULL"), entrada("2023-02-04", "0.00", "200.00", "NULL"),
             entrada("2023-01-20", "0.00", "1000.00", "'3.3.90.39.00'"),
             entrada("2023-02-05", "0.00", "250.00", "'3.3.90.39.00'"),
             entrada("2023-02-10", "50.00", "0.00", "'3.3.90.39.00'"),
             entrada("2023-03-01", "0.00", "999.00", "'3.3.90.39.00'")});
    valores.mudarMes("02 - Fevereiro");
    executar(bal::BA_308());
    const QStringList l = linhas("BA202302.BAL").filter("\"522190000000000\"");
    const QString item = "\"308\",\"057\",202300,1,\"522190000000000\",\"03\",\"01\",\"04\",\"123\",\"0003\",\"2\",\"005\","
                         "\"2005\",";
    EXPECT_EQ(l, QStringList({
                     item + "\"00000000\",\"1\",\"500000000\",\"0000\",202302,\"D\",0.00,0.00,0.00,\"D\",0.00,202200",
                     item + "\"33903900\",\"1\",\"500000000\",\"0000\",202302,\"C\",1000.00,50.00,250.00,\"C\",1200.00,"
                            "202200",
                 }))
        << l.join('\n').toStdString();
}

// Each run names its own entities' managing unit: an earlier run's code
// never reaches a later run's ledger lines.
TEST_F(EscritorBalanceteTest, ManagingUnitCodeComesFromTheRunsOwnEntity)
{
    const QList<Escritor> razao = {bal::BC_305(), bal::BB_306(), bal::BE_307(), bal::BA_308()};
    struct Case {
        int entidade;
        QString codigo;
    };
    db.exec({"UPDATE TABEMPRESA SET CODAUDESP = 21 WHERE EMPRESA = 2"});
    for (const Case &c : {Case{1, "1"}, Case{2, "21"}, Case{1, "1"}}) {
        valores.entidades = {c.entidade};
        rodar(razao);
        for (const char *nome : {"BC202301.BAL", "BB202301.BAL", "BA202301.BAL"}) {
            const QStringList l = linhas(nome);
            ASSERT_FALSE(l.isEmpty()) << nome << " " << c.entidade;
            for (const QString &linha : l)
                EXPECT_EQ(linha.section(',', 3, 3), c.codigo) << nome << " " << linha.toStdString();
        }
    }
}

// Who the balances are written for: never the chamber's revenue, only
// monthly submissions.
TEST_F(EscritorBalanceteTest, StartedByResponsibleAndSubmissionType)
{
    struct Case {
        const char *responsavel;
        const char *envio;
        int iniciados;
    };
    for (const Case &c : {Case{"PR", "M", 8}, Case{"CA", "M", 7}, Case{"UG", "X", 8}, Case{"PR", "E", 0},
                          Case{"PR", "A", 0}}) {
        valores.responsavel = c.responsavel;
        valores.tipoEnvio = c.envio;
        auto run = rodar(escritoresBAL());
        EXPECT_EQ(run->listas().arquivos.size(), c.iniciados) << c.responsavel << c.envio;
        const bool comBR = std::any_of(run->listas().arquivos.begin(), run->listas().arquivos.end(),
                                       [](const ItemLista &i) { return i.nome == "BR202301.BAL"; });
        EXPECT_EQ(comBR, c.iniciados == 8) << c.responsavel << c.envio;
    }
}

// The budget-expense balance: one line per classification of the month's
// table, the month's totals on five cover-letter rows and none of order 1.
TEST_F(EscritorBalanceteTest, BD302LinePerClassificationAndFiveLetterRows)
{
    executar(bal::BD_302());
    const QStringList l = linhas("BD202301.BAL");
    ASSERT_FALSE(l.isEmpty());
    // The payroll of the administration: committed, partly annulled, liquidated and paid.
    EXPECT_TRUE(l.contains("\"302\",\"057\",202300,\"03\",\"01\",\"04\",\"122\",\"0003\",\"2\",\"004\",\"2004\",\"31901100\","
                           "\"1\",\"500000000\",202301,\"C\",1148300.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,1148300.00,"
                           "95841.20,95841.20,420.60,420.60,0.00,95420.60,95420.60,0.00,0.00,95420.60,95420.60,0.00,0.00,"
                           "0.00,0.00,0.00,0.00"))
        << l.join("\n").toStdString();
    // A transfer between items of kind 8: taken from one, added to the other.
    EXPECT_TRUE(l.contains("\"302\",\"057\",202300,\"03\",\"02\",\"04\",\"122\",\"0003\",\"2\",\"006\",\"2006\",\"31901100\","
                           "\"1\",\"500000000\",202301,\"C\",186240.00,0.00,0.00,0.00,0.00,12000.00,12000.00,0.00,0.00,"
                           "174240.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"));
    QList<int> ordens;
    for (const ItemOficio &o : listas().oficio)
        ordens << o.ordem;
    EXPECT_EQ(ordens, (QList<int>{2, 3, 4, 5, 6}));
    ASSERT_EQ(listas().oficio.size(), 5);
    EXPECT_NEAR(listas().oficio[0].valor, 197521.47, 0.005); // committed in January
    EXPECT_EQ(listas().oficio[4].obs.toStdString(), "Dot. anulação");
    for (const QString &linha : l)
        EXPECT_EQ(linha.count(','), 42) << linha.toStdString();
}

// The element and the project are catalogued under a second database number
// too: the item's dotation of 15,000.00 is counted once, not once per pair of
// catalogue rows.
TEST_F(EscritorBalanceteTest, BD302DotationOfACodeCataloguedUnderTwoDatabaseNumbersIsCountedOnce)
{
    db.exec({
        "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME) VALUES (90, 0, 'FUNDO DE TESTE')",
        "INSERT INTO TABCATEC (PK_TABCATEC, CATEC, NOME, DB) VALUES (900501, '3.3.90.30.00', 'MATERIAL DE CONSUMO', 2)",
        "INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME, DB) VALUES (900501, '2003', 'MANUTENCAO', 2)",
        "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV,"
        " CATEC, FONRO, DOTAC, EXTRA, DB) VALUES (900501, 990501, 90, '01', '02', '01', '04', '122', '0001', '2001', '2003',"
        " '3.3.90.30.00', '1500000000', 15000.00, 'N', -1)",
    });
    valores.entidades = {90};
    executar(bal::BD_302());
    EXPECT_EQ(linhas("BD202301.BAL"),
              QStringList{"\"302\",\"057\",202300,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\",\"003\",\"2001\",\"33903000\","
                          "\"1\",\"500000000\",202301,\"C\",15000.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,15000.00,"
                          "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"});
}

// Entities without a budget expense item: no file and no cover letter.
TEST_F(EscritorBalanceteTest, BD302WithoutBudgetItemsWritesNoFile)
{
    db.exec({"INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME) VALUES (90, 0, 'FUNDO SEM ORCAMENTO')"});
    valores.entidades = {90};
    executar(bal::BD_302());
    ASSERT_EQ(listas().arquivos.size(), 1);
    EXPECT_EQ(listas().arquivos[0].status, 3);
    EXPECT_EQ(ler("BD202301.BAL"), "<missing>");
    EXPECT_TRUE(listas().oficio.isEmpty());
}
