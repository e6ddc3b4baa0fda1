// The procurement commissions: every commission's president, whatever the
// entity and the month.
#include "escritor_fixture.h"
#include "writers/grupos.h"

using namespace legacy;

TEST_F(EscritorLegadoTest, CL503AndMC504OneLinePerCommissionPresident)
{
    valores.mudarMes("03 - Março");
    valores.entidades = {4};
    auto run = rodar(escritoresLCO());
    // Kind 1 for a permanent commission, 2 otherwise; the creating act twice.
    EXPECT_EQ(ler("CL202303.LCO"),
              "\"503\",\"057\",\"40927513382\",20230102,\"41\",\"003/2023\",\"1\",20231231,\"003/2023\",202303\r\n"
              "\"503\",\"057\",\"85264091315\",20230103,\"42\",\"002/2023\",\"2\",20230630,\"002/2023\",202303\r\n"
              "\"503\",\"057\",\"86420157307\",20220110,\"43\",\"011/2022\",\"1\",20231231,\"011/2022\",202303\r\n");
    // The president only, member type 1, the telephone as stored.
    const QByteArray mc = ler("MC202303.LCO");
    EXPECT_TRUE(mc.startsWith("\"504\",\"057\",\"40927513382\",20230102,\"41\",\"40927513382\","
                              "\"FABIO HENRIQUE CAVALCANTE LOBO\",\"RUA SAO FRANCISCO 120  CENTRO\",\"(88)9964277\",\"1\","
                              "20230102,20231231,202303\r\n"));
    EXPECT_EQ(mc.count("\r\n"), 3);
    EXPECT_TRUE(run->listas().erros.isEmpty());
}
