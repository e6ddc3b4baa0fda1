// The control record: every responsible-persons row, as stored.
#include "escritor_fixture.h"
#include "writers/grupos.h"

using namespace legacy;

TEST_F(EscritorLegadoTest, RC999PositionAsStoredRegistrationCleaned)
{
    // There is no WHERE, so every row gets these values. The registration loses its hyphen, has
    // its slash turned into a blank and is filled with a zero on the left up to 11 characters:
    // RJ-012345/O gives 0RJ012345 O.
    db.exec({"UPDATE TCMCE_RESP SET GESTOR_CARGO = '1', CONT_CRC = 'RJ-012345/O', INF_EMPRESA = 'ABC'"});
    auto run = rodar(escritoresCTR());
    EXPECT_EQ(ler("RC202301.CTR"),
              "\"999\",\"45782163305\",\"FRANCISCO AURELIO BEZERRA SAMPAIO\",\"1\",\"84609271303\",\"0RJ012345 O\","
              "\"MARCIA HELENA CAVALCANTE ROLIM\",\"23614857000105\",\"ROLIM & CAVALCANTE CONTABILIDADE PUBLICA LTDA\","
              "\"19035784340\",\"JOSE VALDIR ARAUJO NOBRE\",\"30759284000165\",\"ABC\"\r\n");
    const ListasGeracao &l = run->listas();
    ASSERT_EQ(l.erros.size(), 1);
    // The number is the position of the field in the row: ABC is the thirteenth. The row is
    // written all the same, and the error shows only in the list and in the status.
    EXPECT_EQ(l.erros[0].seq, 13);
    EXPECT_EQ(l.erros[0].id.toStdString(),
              "NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS "); // cut to 60
    ASSERT_EQ(l.arquivos.size(), 1);
    EXPECT_EQ(l.arquivos[0].status, 0);
    ASSERT_EQ(l.oficio.size(), 1);
}

TEST_F(EscritorLegadoTest, RC999OnlyForMonthlySubmissions)
{
    struct Case {
        QString envio;
        bool iniciado;
    };
    for (const Case &c : {Case{"M", true}, Case{"X", true}, Case{"E", false}, Case{"A", false}}) {
        valores.tipoEnvio = c.envio;
        auto run = rodar(escritoresCTR());
        // A writer that is not started leaves no entry, so the size alone tells the two cases
        // apart.
        EXPECT_EQ(run->listas().arquivos.size(), c.iniciado ? 1 : 0) << c.envio.toStdString();
    }
}

TEST_F(EscritorLegadoTest, RC999EmptyTableWritesNoFile)
{
    db.exec({"DELETE FROM TCMCE_RESP"});
    auto run = rodar(escritoresCTR());
    ASSERT_EQ(run->listas().arquivos.size(), 1);
    // The writer did start, so it is listed, but with no row to write it creates no file.
    EXPECT_EQ(run->listas().arquivos[0].status, 3);
    EXPECT_EQ(ler("RC202301.CTR"), "<missing>");
}
