// Date-and-time columns against the days of the month: something entered
// during the month's last day is of that month and not of the next, and a
// value at midnight stays where it was. Over the demo's entity 1, with rows of
// the test's own (keys from 900000).
#include "escritor_fixture.h"
#include "ultimo_dia_com_hora.h"
#include "writers/dcd_escritores.h"
#include "writers/grupos.h"

using namespace legacy;

TEST_F(EscritorLegadoTest, EnteredOnTheLastDayIsOfThatMonthOnly)
{
    db.exec(kLancamentosNoUltimoDiaComHora);
    valores.tipoEnvio = "E";
    struct Caso {
        Escritor escritor;
        const char *mes, *arquivo;
        const char *marca; // what the test's own lines carry
        QStringList esperado;
    };
    const Caso casos[] = {
        {escritor(escritoresBAS2(), "106"), "02 - Fevereiro", "CB202302.BAS", "\"0237\"",
         {"\"106\",\"057\",202300,\"03\",\"01\",\"0237\",\"043210\",202302,20230228,1500.25,1,\"08\",\"CONVENIO CRECHE\""}},
        {escritor(escritoresBAS2(), "106"), "03 - Março", "CB202303.BAS", "\"0237\"",
         {"\"106\",\"057\",202300,\"03\",\"01\",\"0237\",\"043210\",202303,20230301,0.00,2,\"00\",\"" + QString(255, ' ')
          + "\""}},
        {dcd::EF_607(), "02 - Fevereiro", "EF202302.DCD", "1234.56",
         {"\"607\",\"057\",20230228,1,\"T\",\"0001\",\"015230\",\"00000000000000900001\",\"0001\",\"015230\",1234.56,"
          "\"APLICACAO DO SALDO DO MES\",2,202302"}},
        {dcd::EF_607(), "03 - Março", "EF202303.DCD", "1234.56", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.arquivo));
        valores.mudarMes(QString::fromUtf8(c.mes));
        rodar({c.escritor});
        EXPECT_EQ(linhas(c.arquivo).filter(QLatin1String(c.marca)), c.esperado);
    }
}
