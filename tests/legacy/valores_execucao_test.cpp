// The run's period values and the entity list as pasted or bound.
#include "valores_execucao.h"

#include <gtest/gtest.h>

using namespace legacy;

// The year must be set before mudarMes, which derives all the period's texts from it and the
// month's two digits.
TEST(ValoresExecucao, PeriodFromMonthText)
{
    struct Case {
        QString ano, mes, varMes, ini, fim, prefixo;
    };
    // February ends on the 29th in 2024 and on the 28th in 2023. Month 00, the budget, is treated
    // as January.
    const Case cases[] = {
        {"2024", "03 - Março", "03", "'01.03.2024'", "'31.03.2024'", "202403"},
        {"2024", "02 - Fevereiro", "02", "'01.02.2024'", "'29.02.2024'", "202402"},
        {"2023", "02 - Fevereiro", "02", "'01.02.2023'", "'28.02.2023'", "202302"},
        {"2023", "00 - Gerar Orçamento", "01", "'01.01.2023'", "'31.01.2023'", "202301"},
    };
    for (const Case &c : cases) {
        ValoresExecucao v;
        v.exercicio = c.ano;
        ASSERT_TRUE(v.mudarMes(c.mes)) << c.mes.toStdString();
        EXPECT_EQ(v.VarMes, c.varMes);
        EXPECT_EQ(v.SDtIni, c.ini);
        EXPECT_EQ(v.SDtFim, c.fim);
        EXPECT_EQ(v.PREFIXO, c.prefixo);
        EXPECT_EQ(v.DataDOC, c.prefixo);
        // These two stay at January whatever the month: March 2024 gives 202401 and 20240101.
        EXPECT_EQ(v.DataREF, c.ano + "01");
        EXPECT_EQ(v.DataINC, c.ano + "0101");
        // SDtIni and SDtFim carry their own quotes for pasting into SQL, so the plain dates get
        // quotes before comparing.
        EXPECT_EQ("'" + v.dataInicial().toString("dd.MM.yyyy") + "'", c.ini);
        EXPECT_EQ("'" + v.dataFinal().toString("dd.MM.yyyy") + "'", c.fim);
    }
    ValoresExecucao v;
    v.exercicio = "2023";
    // An empty text, a month above 12 and a two-digit year are each refused.
    EXPECT_FALSE(v.mudarMes(""));
    EXPECT_FALSE(v.mudarMes("13 - ?"));
    v.exercicio = "23";
    EXPECT_FALSE(v.mudarMes("01 - Janeiro"));
    // No period fixed: no dates either.
    EXPECT_FALSE(ValoresExecucao{}.dataInicial().isValid());
    EXPECT_FALSE(ValoresExecucao{}.dataFinal().isValid());
}

TEST(ValoresExecucao, EntityListJoinedAndBound)
{
    ValoresExecucao v;
    v.entidades = {1, 2, 5};
    EXPECT_EQ(v.FILTRO_EMPRESAS(), "1,2,5");
    // One marker for each entity, in step with the values bound next.
    EXPECT_EQ(v.marcadoresEntidades(), "?, ?, ?");
    EXPECT_EQ(v.entidadesParaLigar(), (QVariantList{1, 2, 5}));
    v.entidades.clear();
    // NULL keeps an IN list valid SQL when there are no entities, and it matches no row.
    EXPECT_EQ(v.marcadoresEntidades(), "NULL");
}
