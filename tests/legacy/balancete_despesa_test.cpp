// The budget-expense balance of March 2023 for a small fixture entity.
#include "balancete_despesa.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <gtest/gtest.h>

using namespace legacy;

namespace {

class BalanceteDespesaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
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
    const auto linhas = TBalanceteDespesa::GeraQuadro(c.db(), QDate(2023, 3, 1), QDate(2023, 3, 31), {90},
                                                      [&](const QStringList &l) { sql += l; },
                                                      [&](int, int t) { total = t; });
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(sql.value(1), "-- ############ 302 - BALANCETES DE DESPESAS ORÇAMENTÁRIAS (BD.BAL) ############");

    // The item without a function keeps its commitment (ordered first: empty before "04").
    const LinhaBalanceteDespesa &semFuncao = linhas[0];
    EXPECT_TRUE(semFuncao.FUNCAO.isEmpty());
    EXPECT_DOUBLE_EQ(semFuncao.VLRORCAMENTO, 500);
    EXPECT_DOUBLE_EQ(semFuncao.VLREMPENHO_MES, 40);
    EXPECT_DOUBLE_EQ(semFuncao.VLREMPPAGAR, 40);

    const LinhaBalanceteDespesa &l = linhas[1];
    EXPECT_EQ(l.ORGAO, "02");
    EXPECT_EQ(l.UNIDADE, 1);
    EXPECT_EQ(l.EMPRESA, 90);
    EXPECT_EQ(l.FUNCAO, "04");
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
    for (const Valor &v : valores)
        EXPECT_DOUBLE_EQ(v.obtido, v.esperado) << v.nome;
}

TEST_F(BalanceteDespesaTest, NoBudgetItemGivesAnEmptyTable)
{
    TestConnection c(db.open("balancete"), "balancete");
    EXPECT_TRUE(TBalanceteDespesa::GeraQuadro(c.db(), QDate(2023, 3, 1), QDate(2023, 3, 31), {91}).isEmpty());
    EXPECT_TRUE(TBalanceteDespesa::GeraQuadro(c.db(), QDate(2023, 3, 1), QDate(2023, 3, 31), {}).isEmpty());
}

} // namespace
