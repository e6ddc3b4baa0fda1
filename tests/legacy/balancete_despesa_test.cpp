// The budget-expense balance of March 2023 for a small fixture entity.
#include "balancete_despesa.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <gtest/gtest.h>

using namespace legacy;

namespace {

// Runs TBalanceteDespesa::GeraQuadro for March 2023 against a test database and compares the table
// it returns with amounts worked out by hand. The fixture object is built anew for each test, and
// SetUp seeds entity 90 with two budget items and their alterations, commitments, liquidations and
// payments. A test may add or change rows through db first and then opens a connection and asks
// for the table, since only rows present at the call can count. The lines are read by index, so
// the tests also rely on their order by function.
class BalanceteDespesaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so an unusable database is
        // reported here and not as a series of wrong amounts.
        ASSERT_TRUE(db.isValid());
        // In DESALD the kind of alteration follows from IE and the sign: under IE 1 a positive
        // value supplements and a negative one annuls, IE 8 reduces and IE 9 increases. The 999 is
        // dated 1 April, one day after the period, and must enter no sum. Commitment 90001 belongs
        // to item 990001 and has liquidations and payments; 90003 belongs to item 990002 and has
        // neither.
        db.exec({
            "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME) VALUES (90, 0, 'FUNDO DE TESTE')",
            "INSERT INTO TABCATEC (PK_TABCATEC, CATEC, NOME) VALUES (900001, '999999999999', 'ELEMENTO DE TESTE')",
            "INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME) VALUES (900001, '1999', 'PROJETO DE TESTE')",
            // Two items of one classification but for the function, empty in the second.
            "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, CATEC, FONRO, DOTAC, EXTRA)"
            " VALUES (900001, 990001, 90, '02', '01', '04', '122', '0001', '2001', '1999', '999999999999', '1500', 1000, 'N')",
            "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, CATEC, FONRO, DOTAC, EXTRA)"
            " VALUES (900002, 990002, 90, '02', '01', NULL, '122', '0001', '2001', '1999', '999999999999', '1500', 500, 'N')",
            "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (990001, 200, 1, '2023-03-10')",
            "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (990001, -50, 1, '2023-02-01')",
            "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (990001, -30, 8, '2023-03-05')",
            "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (990001, 25, 9, '2023-01-15')",
            "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (990001, 999, 1, '2023-04-01')",
            "INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, VADEM, DATAE) VALUES (900001, 90001, 990001, 150, '2023-03-02')",
            "INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, VADEM, DATAE) VALUES (900003, 90003, 990002, 40, '2023-03-03')",
            "INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, VADEM, DTPAG) VALUES (900001, 90001, 1, 100, '2023-03-20')",
            "INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, VADEM, DTPAG) VALUES (900002, 90001, 2, -20, '2023-03-25')",
            "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, VADEM, DATAE) VALUES (900001, 90001, 1, 120, '2023-03-10')",
            "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, VADEM, DATAE) VALUES (900002, 90001, 2, -5, '2023-02-10')",
        });
    }
    TestYearDb db;
};

TEST_F(BalanceteDespesaTest, SumsOfTheMonthAndToDatePerClassification)
{
    TestConnection c(db.open("balancete"), "balancete");
    QStringList sql;
    int total = 0;
    // Both callbacks can be left out, as the other tests do. The second one reports progress; only
    // its second argument is kept, so total ends as the last value reported, here 2 for the two
    // classifications.
    const auto linhas = TBalanceteDespesa::GeraQuadro(c.db(), QDate(2023, 3, 1), QDate(2023, 3, 31), {90},
                                                      [&](const QStringList &l) { sql += l; },
                                                      [&](int, int t) { total = t; });
    // Fatal, because the lines are indexed below and reading past the end of a QList is not
    // allowed.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(total, 2);
    // value(1) gives an empty string when the list is too short, so a missing heading fails the
    // comparison without a crash.
    EXPECT_EQ(sql.value(1), "-- ############ 302 - BALANCETES DE DESPESAS ORÇAMENTÁRIAS (BD.BAL) ############");

    // The item without a function keeps its commitment (ordered first: empty before "04").
    const LinhaBalanceteDespesa &semFuncao = linhas[0];
    EXPECT_TRUE(semFuncao.FUNCAO.isEmpty());
    // The dotation of this item alone; if the two items were merged into one classification, 1500
    // would stand here.
    EXPECT_DOUBLE_EQ(semFuncao.VLRORCAMENTO, 500);
    EXPECT_DOUBLE_EQ(semFuncao.VLREMPENHO_MES, 40);
    // No payment refers to this commitment, so all of the 40 is still to pay.
    EXPECT_DOUBLE_EQ(semFuncao.VLREMPPAGAR, 40);

    const LinhaBalanceteDespesa &l = linhas[1];
    EXPECT_EQ(l.ORGAO, "02");
    EXPECT_EQ(l.UNIDADE, 1);
    EXPECT_EQ(l.EMPRESA, 90);
    EXPECT_EQ(l.FUNCAO, "04");
    // The item's PROJATIV '1999' comes back in two parts: the first digit as PROJTIP, the other
    // three as PROJATIV.
    EXPECT_EQ(l.PROJTIP, "1");
    EXPECT_EQ(l.PROJATIV, "999");
    EXPECT_EQ(l.REFERENCIA, "202303");
    EXPECT_EQ(l.TIPO, "C");
    EXPECT_EQ(l.GrupoFonte, "2");
    EXPECT_EQ(l.EspecFonte, "1500");
    struct Valor {
        const char *nome;
        double obtido, esperado;
    };
    // Month columns count March only, the others the earlier months too. Dotation balance: 1000 +
    // 200 - 50 - 30 + 25 = 1145. The annulment of 50 and the liquidation reversal of 5 date from
    // February, so their month columns are 0. Still to pay: 150 committed, less 100 paid, plus 20
    // of payment reversed, gives 70.
    const Valor valores[] = {
        {"VLRORCAMENTO", l.VLRORCAMENTO, 1000},
        {"VLRSUPLEMENTADO_MES", l.VLRSUPLEMENTADO_MES, 200}, {"VLRSUPLEMENTADO", l.VLRSUPLEMENTADO, 200},
        {"VLRANULACAODOTAC_MES", l.VLRANULACAODOTAC_MES, 0}, {"VLRANULACAODOTAC", l.VLRANULACAODOTAC, 50},
        {"VLRSUBTRAIDO_MES", l.VLRSUBTRAIDO_MES, 30}, {"VLRSUBTRAIDO", l.VLRSUBTRAIDO, 30},
        {"VLRACRESCIMO_MES", l.VLRACRESCIMO_MES, 0}, {"VLRACRESCIMO", l.VLRACRESCIMO, 25},
        {"VLRSALDODOTAC", l.VLRSALDODOTAC, 1145},
        {"VLREMPENHO_MES", l.VLREMPENHO_MES, 150}, {"VLREMPENHO", l.VLREMPENHO, 150},
        {"VLRANULACAOEMP", l.VLRANULACAOEMP, 0},
        {"VLRLIQ_MES", l.VLRLIQ_MES, 120}, {"VLRLIQ", l.VLRLIQ, 120},
        {"VLRESTORNOLIQ_MES", l.VLRESTORNOLIQ_MES, 0}, {"VLRESTORNOLIQ", l.VLRESTORNOLIQ, 5},
        {"VLRPAGO_MES", l.VLRPAGO_MES, 100}, {"VLRESTORNOPAG_MES", l.VLRESTORNOPAG_MES, 20},
        {"VLREMPPAGAR", l.VLREMPPAGAR, 70},
    };
    // Non-fatal checks let one run report each wrong column, and the name tells which one it was.
    for (const Valor &v : valores)
        EXPECT_DOUBLE_EQ(v.obtido, v.esperado) << v.nome;
}

// The accounting product's versions differ in DESALD: with its database an
// alteration meets only its item of that database, one that leaves it empty
// meets its item by number, and without the column every alteration does so.
// Item 990001 (database -1): dotation 1,000.00, a supplement of 200.00 in
// March, an annulment of 50.00 in February, a reduction of 30.00 in March and
// an increase of 25.00 in January.
TEST_F(BalanceteDespesaTest, DotationAlterationsMeetTheirItemWhateverTheDatabaseKeepsOfThem)
{
    // The cases share one database and run in this order, each starting from the state the one
    // before it left. The UPDATE statements have no WHERE, so they put every alteration under the
    // given database. Under database 7 no alteration meets item 990001, and the balance stays at
    // the bare dotation of 1000.
    const struct {
        const char *caso;
        const char *preparo; // nullptr: the rows as inserted, without a database
        double suplementadoMes, suplementado, anulado, subtraido, acrescido, saldo;
    } casos[] = {
        {"database left empty", nullptr, 200, 200, 50, 30, 25, 1145},
        {"the item's database", "UPDATE DESALD SET DB = -1", 200, 200, 50, 30, 25, 1145},
        {"another database", "UPDATE DESALD SET DB = 7", 0, 0, 0, 0, 0, 1000},
        // Last: the column does not come back.
        {"no database column", "ALTER TABLE DESALD DROP DB", 200, 200, 50, 30, 25, 1145},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.preparo)
            db.exec({QLatin1String(c.preparo)});
        // Opened after the preparation and local to the turn, so the previous turn's object is
        // destroyed before the next statement changes DESALD.
        TestConnection con(db.open("alteracoes"), "alteracoes");
        const auto linhas = TBalanceteDespesa::GeraQuadro(con.db(), QDate(2023, 3, 1), QDate(2023, 3, 31), {90});
        ASSERT_EQ(linhas.size(), 2);
        // Index 1 is item 990001: the item without a function sorts ahead of it.
        const LinhaBalanceteDespesa &l = linhas[1];
        EXPECT_DOUBLE_EQ(l.VLRSUPLEMENTADO_MES, c.suplementadoMes);
        EXPECT_DOUBLE_EQ(l.VLRSUPLEMENTADO, c.suplementado);
        EXPECT_DOUBLE_EQ(l.VLRANULACAODOTAC, c.anulado);
        EXPECT_DOUBLE_EQ(l.VLRSUBTRAIDO, c.subtraido);
        EXPECT_DOUBLE_EQ(l.VLRACRESCIMO, c.acrescido);
        EXPECT_DOUBLE_EQ(l.VLRSALDODOTAC, c.saldo);
        // Committed 150.00 in the month, whatever the alterations.
        EXPECT_DOUBLE_EQ(l.VLREMPENHO_MES, 150);
    }
}

// Entity 91 of a consolidated year: item number 991001 is kept under two
// databases with different functions (04 under -1, 10 under 7); function 04
// also has an extra-budget item 991002, whose movements count in the sums of
// its classification but whose liquidation of the month does not; function
// 12 has an item without movements. Movements without an item, dated after
// the month or of another database's item count nowhere else.
TEST_F(BalanceteDespesaTest, EachMovementCountsOnceInItsItemsClassificationWhateverTheDatabase)
{
    // Each arg() fills the lowest placeholder still open, so the calls follow the numbers in the
    // SQL text and not the order of the parameters: dotac goes in before extra, and db comes last.
    const auto item = [](int pk, int ficha, int db, const char *funcao, const char *extra, int dotac) {
        return QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, "
                              "PROGRAMA, ACAO, PROJATIV, CATEC, FONRO, DOTAC, EXTRA, DB) VALUES (%1, %2, 91, '02', "
                              "'01', '%3', '122', '0001', '2001', '1999', '999999999999', '1500', %4, '%5', %6)")
            .arg(pk)
            .arg(ficha)
            .arg(QLatin1String(funcao))
            .arg(dotac)
            .arg(QLatin1String(extra))
            .arg(db);
    };
    // The repeated %1 gives the row the same number as key and as PKEMP. The item number is passed
    // as text and placed without quotes, so "NULL" becomes an SQL NULL and makes a commitment
    // without an item.
    const auto empenho = [](int pkemp, const char *ficha, int db, const char *valor, const char *data) {
        return QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, DB, VADEM, DATAE) "
                              "VALUES (%1, %1, %2, %3, %4, '%5')")
            .arg(pkemp)
            .arg(QLatin1String(ficha))
            .arg(db)
            .arg(QLatin1String(valor), QLatin1String(data));
    };
    // The row names its commitment and no item or database, so it can reach a classification only
    // through PKEMP. Number 99999 below matches no commitment, and its 555 must therefore count
    // nowhere.
    const auto liquidacao = [](int pk, int pkemp, const char *valor, const char *data) {
        return QStringLiteral("INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, VADEM, DATAE) "
                              "VALUES (%1, %2, %1, %3, '%4')")
            .arg(pk)
            .arg(pkemp)
            .arg(QLatin1String(valor), QLatin1String(data));
    };
    // The commitment is text for the same reason as the item number in empenho: "NULL" makes a
    // payment that belongs to nothing.
    const auto pagamento = [](int pk, const char *pkemp, const char *valor, const char *data) {
        return QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, VADEM, DTPAG) VALUES (%1, %2, %1, %3, '%4')")
            .arg(pk)
            .arg(QLatin1String(pkemp))
            .arg(QLatin1String(valor), QLatin1String(data));
    };
    // The amounts that must not count are conspicuous ones (999, 888, 777, 555, 444), so that a
    // wrong join or date limit stands out in the sums. The second TABCATEC and TABPROJATIV rows
    // repeat the codes under database 7; a join on the code alone would count movements twice.
    db.exec({
        "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME) VALUES (91, 0, 'FUNDO CONSOLIDADO')",
        "INSERT INTO TABCATEC (PK_TABCATEC, CATEC, NOME, DB) VALUES (900002, '999999999999', 'ELEMENTO', 7)",
        "INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME, DB) VALUES (900002, '1999', 'PROJETO', 7)",
        item(910001, 991001, -1, "04", "N", 1000),
        item(910002, 991002, -1, "04", "S", 0),
        item(910003, 991001, 7, "10", "N", 300),
        item(910004, 991004, -1, "12", "N", 50),
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DB) VALUES (991001, 100, 1, '2023-02-10', -1)",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DB) VALUES (991001, 40, 1, '2023-03-05', -1)",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DB) VALUES (991001, -20, 8, '2023-03-15', 7)",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN, DB) VALUES (NULL, 999, 1, '2023-03-15', -1)",
        empenho(91011, "991001", -1, "500", "2023-02-01"),
        empenho(91012, "991001", -1, "200", "2023-03-02"),
        empenho(91013, "991001", 7, "70", "2023-03-03"),
        empenho(91014, "991002", -1, "30", "2023-03-04"),
        empenho(91015, "991001", -1, "-50", "2023-03-20"),
        empenho(91016, "NULL", -1, "999", "2023-03-01"),
        empenho(91017, "991001", -1, "888", "2023-04-02"),
        liquidacao(910011, 91011, "120", "2023-02-15"),
        liquidacao(910012, 91011, "80", "2023-03-10"),
        liquidacao(910013, 91014, "30", "2023-03-12"),
        liquidacao(910014, 91012, "-10", "2023-03-14"),
        liquidacao(910015, 91013, "70", "2023-03-16"),
        liquidacao(910016, 99999, "555", "2023-03-16"),
        pagamento(910021, "91011", "100", "2023-02-20"),
        pagamento(910022, "91011", "60", "2023-03-22"),
        pagamento(910023, "91012", "-5", "2023-03-25"),
        pagamento(910024, "91013", "70", "2023-03-28"),
        pagamento(910025, "NULL", "777", "2023-03-28"),
        pagamento(910026, "91012", "444", "2023-04-01"),
    });
    TestConnection c(db.open("consolidado"), "consolidado");
    const auto linhas = TBalanceteDespesa::GeraQuadro(c.db(), QDate(2023, 3, 1), QDate(2023, 3, 31), {91});
    // Three lines from four items: 991001 and 991002 of database -1 share function 04, while
    // number 991001 under database 7 keeps a line of its own under function 10.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].FUNCAO, "04");
    EXPECT_EQ(linhas[1].FUNCAO, "10");
    EXPECT_EQ(linhas[2].FUNCAO, "12");

    // Per line: dotation, supplemented month/to date, taken away month/to
    // date, dotation balance, committed month/to date, commitment annulled
    // month/to date, liquidated month/to date, liquidation reversed month/to
    // date, paid month/to date, payment reversed month/to date, still to pay.
    const QList<QList<double>> esperado = {
        {1000, 40, 140, 0, 0, 1140, 230, 730, 50, 50, 80, 230, 10, 10, 60, 160, 5, 5, 525},
        {300, 0, 0, 20, 20, 280, 70, 70, 0, 0, 70, 70, 0, 0, 70, 70, 0, 0, 0},
        {50, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // Function 04 traced: 1000 + 140 = 1140; committed in the month 200 + 30 = 230, to date 500
    // more; liquidated to date 120 + 80 + 30 = 230, but only 80 in the month, as the 30 belongs to
    // the extra-budget item. Still to pay: 730 - 50 - 160 + 5 = 525.
    for (int i = 0; i < 3; ++i) {
        const LinhaBalanceteDespesa &l = linhas[i];
        // The order must match the rows of esperado position by position, as the comparison knows
        // no column names.
        const QList<double> obtido = {l.VLRORCAMENTO, l.VLRSUPLEMENTADO_MES, l.VLRSUPLEMENTADO, l.VLRSUBTRAIDO_MES,
                                      l.VLRSUBTRAIDO, l.VLRSALDODOTAC, l.VLREMPENHO_MES, l.VLREMPENHO,
                                      l.VLRANULACAOEMP_MES, l.VLRANULACAOEMP, l.VLRLIQ_MES, l.VLRLIQ,
                                      l.VLRESTORNOLIQ_MES, l.VLRESTORNOLIQ, l.VLRPAGO_MES, l.VLRPAGO,
                                      l.VLRESTORNOPAG_MES, l.VLRESTORNOPAG, l.VLREMPPAGAR};
        // Exact comparison of doubles works here because all the amounts are whole numbers, which
        // a double holds without rounding.
        EXPECT_EQ(obtido, esperado[i]) << "line " << i;
        // Zero on all three lines, so these two columns are checked apart from the table of
        // expected values.
        EXPECT_EQ(l.VLRANULACAODOTAC, 0);
        EXPECT_EQ(l.VLRACRESCIMO, 0);
    }
}

TEST_F(BalanceteDespesaTest, NoBudgetItemGivesAnEmptyTable)
{
    TestConnection c(db.open("balancete"), "balancete");
    // SetUp creates items for entity 90 only, so 91 has none in this test.
    EXPECT_TRUE(TBalanceteDespesa::GeraQuadro(c.db(), QDate(2023, 3, 1), QDate(2023, 3, 31), {91}).isEmpty());
    // An empty list of entities selects nothing; it does not mean all of them.
    EXPECT_TRUE(TBalanceteDespesa::GeraQuadro(c.db(), QDate(2023, 3, 1), QDate(2023, 3, 31), {}).isEmpty());
}

} // namespace
