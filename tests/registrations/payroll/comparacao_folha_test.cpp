// The payroll comparison's liquidations from a real year database.
#include "comparacao_folha.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <gtest/gtest.h>

using namespace payroll;

namespace {

class ComparacaoFolhaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.isValid()); }
    TestYearDb db;
};

} // namespace

TEST_F(ComparacaoFolhaTest, TheDemoMonthsPayrollMatchesItsFile)
{
    TestConnection con(db.open("cmp"), "cmp");
    QList<LiquidacaoFolha> liq = lerLiquidacoesFolha(con.db(), periodoFolha(2023, 1));
    ASSERT_EQ(liq.size(), 5);
    EXPECT_EQ(totalLiquidacoes(liq), 83821217);
    std::sort(liq.begin(), liq.end(), [](const LiquidacaoFolha &a, const LiquidacaoFolha &b) { return a.nempg > b.nempg; });
    EXPECT_EQ(liq[0].catec, QStringLiteral("3.1.90.11.00"));
    EXPECT_EQ(liq[0].tipo, QStringLiteral("01"));
    EXPECT_EQ(liq[0].dtliq, QDate(2023, 1, 30));
    EXPECT_EQ(liq[0].datae, QDate(2023, 1, 25));
    EXPECT_EQ(liq[0].nempg, 600006);
    EXPECT_EQ(liq[0].ano, 2023);
    EXPECT_EQ(liq[0].mes, 1);
    EXPECT_EQ(liq[0].numsub, QStringLiteral("000"));
    EXPECT_EQ(liq[0].vadem, 4183027);

    QList<LinhaArquivoFolha> linhas;
    QString erro;
    ASSERT_TRUE(lerArquivoFolha(QStringLiteral(KALDE_TEST_DATA_DIR "/folha_202301/FP202301.CPF"), &linhas, &erro));
    EXPECT_EQ(compararTotais(liq, linhas), Veredito::Conferem);
}

TEST_F(ComparacaoFolhaTest, OnlyListedCategoriesTypesAndDatesCount)
{
    // Three liquidations of one payroll commitment: the 1st of January (left
    // out), the 2nd and the 31st; a second listing of the same category and
    // type counts every liquidation twice, as the product always has.
    db.exec({"INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, CODIF, DB, DATAE, NEMPG, TPEM, VADEM, CATEC, TCMCE_TIPOFOLHA) "
             "VALUES (990001, 990001, 17, 300002, -1, DATE '2023-01-01', 990001, 'OR', 3000.00, '3.1.90.11.00', 'AN')",
             "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
             "VALUES (990001, 990001, 1, DATE '2023-01-01', 1000.00, 'AN')",
             "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
             "VALUES (990002, 990001, 2, DATE '2023-01-02', 0.10, 'AN')",
             "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
             "VALUES (990003, 990001, 3, DATE '2023-01-31', 0.20, 'AN')",
             "INSERT INTO TCMCE_FOLHA (CATEC, TIPO, TIPO_FOLHA) VALUES ('3.1.90.11.00', 'F', 'AN')"});
    TestConnection con(db.open("cmp"), "cmp");
    QList<LiquidacaoFolha> liq = lerLiquidacoesFolha(con.db(), periodoFolha(2023, 1));
    EXPECT_EQ(totalLiquidacoes(liq), 83821217 + 10 + 20);

    db.exec({"INSERT INTO TCMCE_FOLHA (CATEC, TIPO, TIPO_FOLHA) VALUES ('3.1.90.11.00', 'D', 'AN')"});
    liq = lerLiquidacoesFolha(con.db(), periodoFolha(2023, 1));
    EXPECT_EQ(totalLiquidacoes(liq), 83821217 + 2 * (10 + 20));
}

// Each filter of the query has a row it must leave out: an extra-budget
// liquidation of a payroll category and a reversal (a negative instalment)
// beside its liquidation. Either one counted changes the total.
TEST_F(ComparacaoFolhaTest, ExtraBudgetLiquidationsAndReversalsAreLeftOut)
{
    db.exec({"INSERT INTO TCMCE_FOLHA (CATEC, TIPO, TIPO_FOLHA) VALUES ('3.1.90.11.00', 'F', 'AN')",
             // Item 9011 is an extra-budget item (DESDIS.EXTRA = 'S').
             "INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, CODIF, DB, DATAE, NEMPG, TPEM, VADEM, CATEC, TCMCE_TIPOFOLHA) "
             "VALUES (990101, 990101, 9011, 300002, -1, DATE '2023-01-10', 990101, 'OR', 500.00, '3.1.90.11.00', 'AN')",
             "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
             "VALUES (990101, 990101, 1, DATE '2023-01-15', 500.00, 'AN')",
             // A budgetary liquidation of 0.30 and its reversal the same day.
             "INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, CODIF, DB, DATAE, NEMPG, TPEM, VADEM, CATEC, TCMCE_TIPOFOLHA) "
             "VALUES (990102, 990102, 17, 300002, -1, DATE '2023-01-10', 990102, 'OR', 0.30, '3.1.90.11.00', 'AN')",
             "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
             "VALUES (990102, 990102, 1, DATE '2023-01-20', 0.30, 'AN')",
             "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
             "VALUES (990103, 990102, 2, DATE '2023-01-20', -0.30, 'AN')"});
    TestConnection con(db.open("cmp"), "cmp");
    const QList<LiquidacaoFolha> liq = lerLiquidacoesFolha(con.db(), periodoFolha(2023, 1));
    EXPECT_EQ(totalLiquidacoes(liq), 83821217 + 30);
    EXPECT_EQ(std::count_if(liq.cbegin(), liq.cend(), [](const LiquidacaoFolha &l) { return l.nempg == 990101; }), 0);
}

// A consolidated year keeps item 17 under a second database too (another
// entity's copy, as budgetary as the first): each liquidation still counts
// once, under its commitment's own item.
TEST_F(ComparacaoFolhaTest, ItemNumberedAlikeUnderAnotherDatabaseCountsEachLiquidationOnce)
{
    db.exec({"INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, "
             "PROJATIV, CATEC, FONRO, FONGRUPO, FONCODIGO, COMPFR_STN, DOTAC, CREDITO, EXTRA, FK_TABUNIDADE, FK_EXTRA, "
             "FICHA_EXTRA, BALCO, BALCO_TCE, CODLO, EMAED, DB) "
             "SELECT 990017, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, CATEC, "
             "FONRO, FONGRUPO, FONCODIGO, COMPFR_STN, DOTAC, CREDITO, EXTRA, FK_TABUNIDADE, FK_EXTRA, FICHA_EXTRA, BALCO, "
             "BALCO_TCE, CODLO, EMAED, 7 FROM DESDIS WHERE FICHA = 17 AND DB = -1",
             "INSERT INTO TCMCE_FOLHA (CATEC, TIPO, TIPO_FOLHA) VALUES ('3.1.90.11.00', 'F', 'AN')",
             "INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, CODIF, DB, DATAE, NEMPG, TPEM, VADEM, CATEC, TCMCE_TIPOFOLHA) "
             "VALUES (990201, 990201, 17, 300002, -1, DATE '2023-01-10', 990201, 'OR', 0.40, '3.1.90.11.00', 'AN')",
             "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
             "VALUES (990201, 990201, 1, DATE '2023-01-20', 0.40, 'AN')"});
    TestConnection con(db.open("cmp"), "cmp");
    const QList<LiquidacaoFolha> liq = lerLiquidacoesFolha(con.db(), periodoFolha(2023, 1));
    // Item 17 pays part of the demo month as well: none of it counts twice.
    EXPECT_EQ(totalLiquidacoes(liq), 83821217 + 40);
    EXPECT_EQ(std::count_if(liq.cbegin(), liq.cend(), [](const LiquidacaoFolha &l) { return l.nempg == 990201; }), 1);
}
