// The budget writers: the chamber's budget (entity 2) of the demo year, its
// categories, projects and programmes, plus a revenue budget of its own.
#include "escritor_fixture.h"
#include "writers/grupos.h"

using namespace legacy;

// Runs the budget writers for entity 2 under submission type O and checks the text of their files.
// The fixture sets up that run and adds one revenue budget row. Each test then changes the budget
// parameters or the run's values, starts the writers through rodar, reads the files with ler and
// takes the error, file and cover-letter lists from the run it got back.
class EscritorOrcamentoTest : public EscritorLegadoTest {
protected:
    void SetUp() override
    {
        // Goes first, so that the values set below are the ones the tests run with.
        EscritorLegadoTest::SetUp();
        valores.mudarMes("00 - Gerar Orçamento");
        valores.tipoEnvio = "O";
        valores.entidades = {2};
        // The RE file shows this row with its code filled up to eleven digits, 17215001 to
        // 17215001000, and TOTOR 1000 as 1000.00.
        db.exec({"INSERT INTO RECORC (CODRE, FK_RECTAB, EMPRESA, FONINDUSO, FONRO, ORGAOREC, UNIDADEREC, TOTOR) "
                 "VALUES ('17215001', 300004, 2, '1', '2501', '01', '01', 1000)"});
    }
};

TEST_F(EscritorOrcamentoTest, BudgetFilesOfTheBudgetReference)
{
    // Units whose court code is the entity's number, or free text, do not
    // touch the revenue budget's sums.
    db.exec({"INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, DB) "
             "VALUES (901, '02', '01', '02', 'Escola do Legislativo', '02', '020102', -1)",
             "INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, DB) "
             "VALUES (902, '02', '01', '03', 'Ouvidoria', 'OUV', '020103', -1)"});
    db.exec({"DELETE FROM PARAMORC"});
    auto run = rodar(escritoresORC());
    // No budget parameters: law number of zeros, no percentage, no dates.
    EXPECT_EQ(ler("DO202301.ORC"), "\"200\",\"057\",202300,\"0000000000\",19967290.00,0.00,19967290.00,0,0,0\r\n");
    EXPECT_EQ(ler("RE202301.ORC"),
              "\"201\",\"057\",202300,\"01\",\"01\",\"17215001000\",\"2\",\"501\",\"COTAPARTE DO ICMS\",1000.00\r\n");
    const QByteArray de = ler("DE202301.ORC");
    EXPECT_TRUE(de.startsWith("\"202\",\"057\",202300,\"02\",\"01\",\"31901100\",\"VENCIMENTOS E VANTAGENS FIXAS\","
                              "1284600.00\r\n"))
        << de.constData();
    // Only the first line is spelled out above, so this count is what holds the number of lines.
    EXPECT_EQ(de.count("\r\n"), 5);
    // Without an indicator the project's name describes it.
    EXPECT_EQ(ler("PA202301.ORC"),
              "\"203\",\"057\",202300,\"02\",\"01\",\"01\",\"031\",\"0001\",\"1\",\"001\",\"1001\",\"F\","
              "\"AQUISICAO DE EQUIPAMENTOS PARA A CAMARA MUNICIPAL\",\"PLENARIO E GABINETES EQUIPADOS\",45000.00\r\n"
              "\"203\",\"057\",202300,\"02\",\"01\",\"01\",\"031\",\"0001\",\"2\",\"001\",\"2001\",\"F\","
              "\"MANUTENCAO DA CAMARA MUNICIPAL\",\"MANUTENCAO DA CAMARA MUNICIPAL\",1775350.00\r\n");
    // Project 1001 has the same 45000.00 in the PA file: this one element carries its whole
    // amount.
    EXPECT_TRUE(ler("EP202301.ORC")
                    .startsWith("\"204\",\"057\",202300,\"02\",\"01\",\"01\",\"031\",\"0001\",\"1\",\"001\",\"1001\","
                                "\"44905200\",\"1\",\"500000000\",45000.00\r\n"));
    EXPECT_EQ(ler("PG202301.ORC"), "\"205\",\"057\",202300,\"0001\",\"ACAO LEGISLATIVA\"\r\n");

    const ListasGeracao &l = run->listas();
    // Must stop the test when it fails, because the next lines index the list.
    ASSERT_EQ(l.arquivos.size(), 6);
    EXPECT_EQ(l.arquivos[0].status, 0);
    EXPECT_EQ(l.arquivos[1].status, 1);
    QList<int> seqDO;
    for (const ItemErro &e : l.erros)
        if (e.tipo.startsWith("200"))
            seqDO << e.seq;
    // Counting the fields of the DO line from one, 6 is the percentage and 8 and 10 are the first
    // and last dates. The law number of zeros and the middle date add no row.
    EXPECT_EQ(seqDO, (QList<int>{6, 8, 10}));
    // The DO file has its cover-letter row in spite of its errors.
    EXPECT_EQ(l.oficio.size(), 6);
}

TEST_F(EscritorOrcamentoTest, DO200LawPercentageAndAuthorisedTotal)
{
    // The delete leaves the inserted row as the only one the writer can find.
    db.exec({"DELETE FROM PARAMORC", "INSERT INTO PARAMORC (LEI, DTLEI, PERCE, DTPUBLICACAO) "
             "VALUES ('45', DATE '2022-12-20', 10, DATE '2022-12-28')"});
    auto run = rodar({escritor(escritoresORC(), "200")});
    // The third amount is the first plus ten per cent: 19967290.00 + 1996729.00 = 21964019.00.
    // DTLEI fills two date fields, DTPUBLICACAO the last one.
    EXPECT_EQ(ler("DO202301.ORC"),
              "\"200\",\"057\",202300,\"00045/2022\",19967290.00,10.00,21964019.00,20221220,20221220,20221228\r\n");
    EXPECT_TRUE(run->listas().erros.isEmpty());
}

// Type M starts none of the six writers, type X all of them.
TEST_F(EscritorOrcamentoTest, OnlyForTheBudgetSubmission)
{
    valores.mudarMes("03 - Março");
    valores.tipoEnvio = "M";
    auto run = rodar(escritoresORC());
    EXPECT_TRUE(run->listas().arquivos.isEmpty());
    valores.tipoEnvio = "X";
    auto padrao = rodar(escritoresORC());
    EXPECT_EQ(padrao->listas().arquivos.size(), 6);
    // ler gives "<missing>" for a file that is not there. The name follows the month chosen,
    // 202303 here, while month 00 gives 202301.
    EXPECT_NE(ler("PG202303.ORC"), "<missing>");
}
