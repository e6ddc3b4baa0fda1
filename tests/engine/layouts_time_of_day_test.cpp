// Date-and-time columns against the days of the month: something entered
// during the month's last day is of that month and not of the next, and a
// value at midnight stays where it was. Over the demo's entity 1, with rows of
// the test's own (keys from 900000).
#include "arquivo.h"
#include "record_test_fixture.h"
#include "ultimo_dia_com_hora.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TimeOfDayLayoutsTest : public RecordTestFixture {
protected:
    TimeOfDayLayoutsTest() : RecordTestFixture("time_of_day") {}
    void SetUp() override
    {
        RecordTestFixture::SetUp();
        params.muniCod = "187";
        params.exercOrc = "202300";
        params.entidades = "1";
        db.exec(kLancamentosNoUltimoDiaComHora);
    }
};

} // namespace

TEST_F(TimeOfDayLayoutsTest, EnteredOnTheLastDayIsOfThatMonthOnly)
{
    struct Case {
        const char *record, *dataIni, *dataFim;
        const char *marca; // what the test's own lines carry
        std::vector<std::string> esperado;
    };
    const Case cases[] = {
        {"TBASCB106", "01.02.2023", "28.02.2023", "\"0237\"",
         {"\"106\",\"187\",202300,\"03\",\"01\",\"0237\",\"043210\",\"0000900017\",202302,20230228,1500.25,1,\"8\","
          "\"CONVENIO CRECHE\""}},
        {"TBASCB106", "01.03.2023", "31.03.2023", "\"0237\"",
         {"\"106\",\"187\",202300,\"03\",\"01\",\"0237\",\"043210\",\"0000900025\",202303,20230301,0.00,2,\"\",\"\""}},
        {"TDCDEF607", "01.02.2023", "28.02.2023", "1234.56",
         {"\"607\",\"187\",20230228,1,\"T\",\"0001\",\"015230\",\"000023115X\",\"900001\",\"0001\",\"015230\","
          "\"0000450781\",1234.56,\"APLICACAO DO SALDO DO MES\",2,202302"}},
        {"TDCDEF607", "01.03.2023", "31.03.2023", "1234.56", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.record) + " " + c.dataIni);
        params.dataIni = c.dataIni;
        params.dataFim = c.dataFim;
        auto a = run(c.record);
        std::vector<std::string> deste;
        for (const QString &l : QString::fromStdString(written(*a)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (l.contains(QLatin1String(c.marca)))
                deste.push_back(l.toStdString());
        EXPECT_EQ(deste, c.esperado);
    }
}
