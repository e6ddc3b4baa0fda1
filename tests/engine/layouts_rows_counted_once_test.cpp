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
        params.muniCod = "187";
        params.exercOrc = "202300";
        params.entidades = "900101";
        params.dataIni = "01.03.2023";
        params.dataFim = "31.03.2023";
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
    {"TBALBE307",
     {"\"307\",\"187\",202300,95,\"000000619991200\",\"000000091110021\",\"1\",\"500000000\",\"1001\",202303,"
      "\"C\",0.00,0.00,400.00,\"C\",400.00"}},
};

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
