// Every amount counted once in the new generator: records whose queries met
// a table keyed finer than their line (order sequences, an item number kept
// under two databases), over the consolidated fixture of
// consolidado_fixture.h in March 2023.
#include "arquivo.h"
#include "consolidado_fixture.h"
#include "record_test_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

using namespace consolidado;

class RowsCountedOnceTest : public RecordTestFixture {
protected:
    RowsCountedOnceTest() : RecordTestFixture("once") {}
    void SetUp() override
    {
        RecordTestFixture::SetUp();
        marcoDe2023("900101");
        db.exec(consolidado::linhas());
    }
    std::vector<std::string> sorted(const TArquivo &a)
    {
        std::vector<std::string> v = lines(a);
        std::sort(v.begin(), v.end());
        return v;
    }
};

struct LinhasEsperadas {
    const char *record;
    std::vector<std::string> linhas; ///< sorted
};

// Worked out from the fixture: each deduction once, on the commitment's first
// payment (instalment 1, order 9111), and none on the second; each payment,
// cheque, receipt and ledger entry once.
const LinhasEsperadas kLinhas[] = {
    {"TDCDDP609",
     {"\"609\",\"187\",202300,\"03\",\"01\",20230301,\"00900111\",\"001\",\"00009111\",218899111,202303,110.00,\"E\"",
      "\"609\",\"187\",202300,\"03\",\"01\",20230301,\"00900111\",\"001\",\"00009111\",218899112,202303,15.00,\"E\""}},
    {"TDCDPF613",
     {"\"613\",\"187\",202300,\"03\",\"01\",20230301,\"00900114\",\"001\",\"00009114\",202303,\"01\",20230330,202303,"
      "20000.00"}},
    {"TDCDCP605",
     {"\"605\",\"187\",202300,\"03\",\"01\",20230301,\"00900111\",\"001\",\"00009111\",\"0001\",\"015230\","
      "\"000023115X\",\"00000000000000000001\",202303,20230310,1200.00,2",
      "\"605\",\"187\",202300,\"03\",\"01\",20230301,\"00900111\",\"001\",\"00009111\",\"0001\",\"015230\","
      "\"000023115X\",\"00000000000000000002\",202303,20230310,800.00,2"}},
    {"TBALDX304", {"\"304\",\"187\",202300,\"03\",\"01\",218899111,202303,\"C\",0.00,0.00,350.00,550.00"}},
    {"TBALRX303", {"\"303\",\"187\",202300,\"03\",\"01\",218899111,202303,\"C\",0.00,0.00,100.00,220.00"}},
    {"TDCDXD614",
     {"\"614\",\"187\",202300,\"03\",\"01\",\"218899111\",\"0001\",\"015230\",\"000023115X\",\"1\",202303,\"1\","
      "20230310,350.00,0.00,2,\"FRIO FORTE CLIMATIZACAO E SERVICOS LTDA\",202302,350.00,0.00"}},
    {"TBALBE307",
     {"\"307\",\"187\",202300,95,\"000000619991200\",\"000000091110021\",\"1\",\"500000000\",\"1001\",202303,"
      "\"C\",0.00,0.00,400.00,\"C\",400.00"}},
};

// Rows added to the fixture for one record, and the record's lines that
// contain the given text (sorted).
struct LinhasComAcrescimos {
    const char *record;
    QStringList acrescimos;
    const char *contendo;
    std::vector<std::string> linhas;
};

// The sub-commitment paid by two order numbers on one day: each order's
// line has its own amount. The reversal of the extra-budget item: once,
// with the account code of the commitment's database. The payroll
// liquidation of the item kept under two databases: once. The payroll paid
// on a row of its own: once, with its liquidation's type.
const LinhasComAcrescimos kAcrescimos[] = {
    {"TDCDNP604",
     pagamentoDeDuasOrdens(),
     "\"00900115\"",
     {"\"604\",\"187\",202300,\"03\",\"01\",20230301,\"00900115\",\"001\",\"00009121\",202303,\"900115\",20230312,"
      "600.00,0.00,\"29563108361\",\"RAIMUNDO NONATO LEITE BASTOS\"",
      "\"604\",\"187\",202300,\"03\",\"01\",20230301,\"00900115\",\"001\",\"00009122\",202303,\"900115\",20230312,"
      "400.00,0.00,\"29563108361\",\"RAIMUNDO NONATO LEITE BASTOS\""}},
    {"TDCDXE615",
     estornoExtra(),
     "",
     {"\"615\",\"187\",202300,\"03\",\"01\",\"218899111\",\"0001\",\"015230\",\"000090115X\",\"1234560\",20230320,"
      "202303,\"\",\"SERVICOS DE MANUTENCAO\""}},
    // The payroll paid on a row that names no liquidation: its liquidation
    // row gives the payroll type.
    {"TDCDPF613",
     folhaLiquidadaNumaLinhaPagaNoutra(),
     "\"00900117\"",
     {"\"613\",\"187\",202300,\"03\",\"01\",20230301,\"00900117\",\"001\",\"00009117\",202303,\"03\",20230331,202303,"
      "3000.00"}},
    // The reversal of 22 March once per cheque (check digits 1 and 7); the
    // one entered in February, though paid back in March, not at all.
    {"TDCDXE615",
     estornosExtraDeDoisCheques(),
     ",20230322,",
     {"\"615\",\"187\",202300,\"03\",\"01\",\"218899111\",\"0001\",\"015230\",\"000090118X\",\"2222221\",20230322,"
      "202303,\"\",\"SERVICOS DE MANUTENCAO\"",
      "\"615\",\"187\",202300,\"03\",\"01\",\"218899111\",\"0001\",\"015230\",\"000090118X\",\"3333337\",20230322,"
      "202303,\"\",\"SERVICOS DE MANUTENCAO\""}},
    // The payroll liquidation of 20,000.00 once (its unit has no manager).
    {"TDCDLQ612",
     {},
     "\"00900114\"",
     {"\"612\",\"187\",202300,\"03\",\"01\",20230301,\"00900114\",20230328,202303,\"\",\"\",\"000\",20000.00,202303,"
      "\"01\",20230328,20000.00"}},
};

TEST_F(RowsCountedOnceTest, EachOrderOfADayAndEachReversalOnceWithItsOwnRow)
{
    for (const LinhasComAcrescimos &c : kAcrescimos) {
        SCOPED_TRACE(c.record);
        db.exec(c.acrescimos);
        auto a = run(c.record);
        std::vector<std::string> linhas;
        for (const std::string &l : sorted(*a))
            if (l.find(c.contendo) != std::string::npos)
                linhas.push_back(l);
        EXPECT_EQ(linhas, c.linhas);
    }
}

// BA 308 over the consolidated items: one line per classification, as the
// legacy writer writes it.
TEST_F(RowsCountedOnceTest, ExpenseItemBalanceOneLinePerClassification)
{
    const std::string chave = "\"308\",\"187\",202300,95,\"629991100000000\",\"03\",\"01\",\"04\",\"122\",\"0003\","
                              "\"2\",\"004\",\"2004\",\"33903900\",\"1\",\"500000000\",\"0000\",202303,";
    for (const CasoSaldoDoItem &c : casosSaldoDoItem()) {
        SCOPED_TRACE(c.nome);
        db.exec(QStringList{"DELETE FROM CONDIA_TCE WHERE UG = 900101 AND FICHA_DES IS NOT NULL"} + c.lancamentos);
        auto a = run("TBALBA308");
        EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
        const std::vector<std::string> esperado =
            *c.saldos ? std::vector<std::string>{chave + c.saldos + ",0"} : std::vector<std::string>{};
        EXPECT_EQ(lines(*a), esperado);
    }
}

// BA 308's carried-over year over the consolidated items, as the legacy
// writer finds it: the first payable entered among the items with entries.
TEST_F(RowsCountedOnceTest, ExpenseItemBalanceTakesTheFirstPayableAmongTheLinesItems)
{
    const std::string chave = "\"308\",\"187\",202300,95,\"629991100000000\",\"03\",\"01\",\"04\",\"122\",\"0003\","
                              "\"2\",\"004\",\"2004\",\"33903900\",\"1\",\"500000000\",\"0000\",202303,";
    db.exec(restosAPagar());
    for (const CasoRestoDoItem &c : casosRestoDoItem()) {
        SCOPED_TRACE(c.nome);
        db.exec(QStringList{"DELETE FROM CONDIA_TCE WHERE UG = 900101 AND FICHA_DES IS NOT NULL"} + c.lancamentos);
        auto a = run("TBALBA308");
        EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
        EXPECT_EQ(lines(*a), std::vector<std::string>{chave + c.saldos + "," + std::to_string(c.ano)});
    }
}

// BR 301: a deduction budgeted under a code that has two items in its
// database (4,000.00 withheld from the revenue item 900121) is budgeted
// once, not once per item.
TEST_F(RowsCountedOnceTest, BudgetedDeductionOnceWhateverTheItemsOfItsCode)
{
    db.exec({"INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (900121, '91110021', '1.1.1.0.02.1.1')",
             "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (900123, '9591110021', '95.1.1.1.0.02.1.1')",
             "UPDATE RECDIS SET FK_RECTAB = 900121, FK_TABUNIDADE = 4, TOTOR = 10000.00 WHERE FICHA = 900121",
             "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, TOTOR, EXTRA, DB) "
             "VALUES (900123, 900123, 900123, 4, 900101, '9591110021', '1500000000', 0.00, 'N', -1)",
             "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, TOTOR, EXTRA, DB) "
             "VALUES (900124, 900124, 900123, 4, 900101, '9591110021', '1500000000', 0.00, 'N', -1)",
             "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, VALOR, DB) VALUES (900121, '9591110021', 4000.00, -1)"});
    auto a = run("TBALBR301");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    std::vector<std::string> deducao;
    for (const std::string &l : lines(*a))
        if (l.find("\"95111002") != std::string::npos)
            deducao.push_back(l);
    EXPECT_EQ(deducao, std::vector<std::string>{"\"301\",\"187\",202300,\"03\",\"01\",\"951110021100000\",\"1\","
                                                "\"500000000\",202303,\"C\",-4000.00,0.00,0.00,0.00,0.00"});
}

TEST_F(RowsCountedOnceTest, PaymentSequencesAndItemsUnderTwoDatabasesCountOnce)
{
    for (const LinhasEsperadas &c : kLinhas) {
        SCOPED_TRACE(c.record);
        auto a = run(c.record);
        EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
        EXPECT_EQ(sorted(*a), c.linhas);
    }
}

// BD 302: the item kept under two databases is two items of one
// classification (dotation 1,500.00), but each movement meets only its own:
// the supplement, the annulments of 40.00 and 20.00, the move of 30.00 out
// and in, the commitments of 2,000.00 and 20,000.00, the annulment of
// 300.00 and the payroll liquidation, once each.
TEST_F(RowsCountedOnceTest, ExpenseBalanceMeetsEachMovementsOwnItem)
{
    const std::pair<const char *, double> colunas[] = {
        {"ValFixOrc", 1500.00},      {"ValSuplemNoMes", 100.00},     {"ValAnulDotaNoMes", 60.00},
        {"ValAcrescDotaNoMes", 30.00}, {"ValSubDotaNoMes", 30.00},   {"ValEmpNoMes", 22000.00},
        {"ValAnulEmpNoMes", 300.00}, {"ValLiqNoMes", 20000.00},      {"ValLiqAteMes", 20000.00},
    };
    auto a = run("TBALBD302");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    ASSERT_EQ(a->Linhas().size(), 1u);
    for (const auto &[coluna, valor] : colunas)
        EXPECT_DOUBLE_EQ(a->SomarColuna(QLatin1String(coluna)), valor) << coluna;
}

} // namespace

// A liquidation and a payment reversal of the first entity's commitment, in
// a run of both entities, while the second keeps the same item number under
// its own database: each written once, never again under the second entity.
TEST_F(RowsCountedOnceTest, ReversalsOfAnItemNumberedAlikeInAnotherEntityOnce)
{
    db.exec(consolidado::estornosDeItemDeDuasEntidades());
    params.entidades = "900101,900102";
    const std::pair<const char *, const char *> casos[] = {{"TDCDEL610", ",20230322,"}, {"TDCDEG611", ",20230328,"}};
    for (const auto &[record, dia] : casos) {
        SCOPED_TRACE(record);
        auto a = run(record);
        std::vector<std::string> linhas;
        for (const std::string &l : sorted(*a))
            if (l.find("\"00900111\"") != std::string::npos)
                linhas.push_back(l);
        // A second line of the same key would be dropped as a duplicate and
        // reported: none is. (The first entity has no court location: its
        // empty organ, unit and manager are findings of their own.)
        EXPECT_TRUE(descriptions().filter(QStringLiteral("duplicada")).isEmpty())
            << descriptions().join("\n").toStdString();
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_NE(linhas[0].find(dia), std::string::npos) << linhas[0];
    }
}
