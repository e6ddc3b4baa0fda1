// A run assembled from the user's choices, as the window and any headless
// caller build it.
#include "app_errors.h"
#include "geracao.h"
#include "kalde.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Holds a test database and a set of choices that gives a valid January 2023 run, so a test
// changes only the choices it is about.
class GeracaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        base.path = db.databasePath();
        base.user = "QTRVORN8";
        escolhas.referencia = 1;
        escolhas.ano = "2023";
        escolhas.responsavel = 0;
        // Three states matter to the tests: BAS is on, DCD is listed but off, and the other groups
        // are absent.
        escolhas.grupos = {{"BAS", true}, {"DCD", false}};
        // The blanks around the folder are deliberate: the run must report the path without them.
        escolhas.pasta = " " + out.path() + " ";
    }
    std::unique_ptr<TKALDE> montar() { return montarGeracao(escolhas, con.db(), base); }
    /// Makes the entity query fail in the database: a text TIPO compared
    /// with a number, with one row that is no number.
    void quebrarEntidades()
    {
        // The column type changes first, as a numeric column could not take 'X'. Entity 4 belongs
        // to another party than the default one, yet the query for party 0 still fails on its row.
        db.exec({"ALTER TABLE TABEMPRESA ALTER TIPO TYPE VARCHAR(11)"});
        db.exec({"UPDATE TABEMPRESA SET TIPO = 'X' WHERE EMPRESA = 4"});
    }

    // The order of these members matters: con is opened from db, so db must be built before it and
    // destroyed after it.
    TestYearDb db;
    TestConnection con{db.open("geracao"), "geracao"};
    shell::YearDatabase base;
    EscolhasGeracao escolhas;
    QTemporaryDir out;
};

} // namespace

TEST_F(GeracaoTest, BuildsTheRunFromTheChoices)
{
    escolhas.muniCod = "057";
    auto run = montar();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->params().muniCod, "057");
    // The budget year is the year followed by "00", whatever the month.
    EXPECT_EQ(run->params().exercOrc, "202300");
    EXPECT_EQ(run->params().entidades, "1");
    EXPECT_EQ(run->params().dataIni, "01.01.2023");
    EXPECT_EQ(run->params().dataFim, "31.01.2023");
    EXPECT_TRUE(run->gerar("BAS"));
    EXPECT_FALSE(run->gerar("DCD"));
    // A group missing from the choices counts as switched off, like one set to false.
    EXPECT_FALSE(run->gerar("BAL"));
    EXPECT_EQ(run->path(), out.path());
}

// Party 0 gives entity 1, party 1 entity 2 and party 2 entities 3 and 4; -1, nothing selected,
// gives the same as 2. The months also check the last day: 28 in February 2023, 30 in April.
TEST_F(GeracaoTest, EntitiesOfEachResponsibleParty)
{
    const struct {
        int responsavel;
        int mes;
        const char *entidades;
        const char *fim;
    } cases[] = {{0, 2, "1", "28.02.2023"}, {1, 4, "2", "30.04.2023"}, {2, 12, "3, 4", "31.12.2023"}, {-1, 1, "3, 4", "31.01.2023"}};
    for (const auto &c : cases) {
        escolhas.responsavel = c.responsavel;
        escolhas.referencia = c.mes;
        auto run = montar();
        EXPECT_EQ(run->params().entidades, c.entidades) << c.responsavel;
        EXPECT_EQ(run->params().dataFim, c.fim) << c.responsavel;
    }
}

TEST_F(GeracaoTest, MunicipalityFromTheEntitiesWhenNoneIsGiven)
{
    escolhas.muniCod = "  ";
    EXPECT_EQ(montar()->params().muniCod, "187");
    EXPECT_EQ(codigoMunicipioDasEntidades(con.db(), "3, 4"), "187");
    // Entity 2 gets a code of two digits, which must come back as "057", and entity 3 gets none,
    // so a list must look past it to entity 4.
    db.exec({"UPDATE TABEMPRESA SET CODMUNTCE = 57 WHERE EMPRESA = 2", "UPDATE TABEMPRESA SET CODMUNTCE = NULL WHERE EMPRESA = 3"});
    EXPECT_EQ(codigoMunicipioDasEntidades(con.db(), "2"), "057");
    EXPECT_EQ(codigoMunicipioDasEntidades(con.db(), "3, 4"), "187"); // the first that has one
    EXPECT_EQ(codigoMunicipioDasEntidades(con.db(), "3"), "");
    EXPECT_EQ(codigoMunicipioDasEntidades(con.db(), ""), "");
    // Entity 1 has a code, but a text that is not a plain list of numbers gives an empty result.
    EXPECT_EQ(codigoMunicipioDasEntidades(con.db(), "1; DELETE"), "");
}

TEST_F(GeracaoTest, RefusesChoicesARunCannotUse)
{
    // Party 1 takes the entities of TIPO 2, so this leaves it with none for the last row.
    db.exec({"UPDATE TABEMPRESA SET TIPO = 9 WHERE TIPO = 2"});
    const struct {
        int referencia;
        int responsavel;
        const char *pasta;
        const char *mensagem;
    } cases[] = {
        {0, 0, "x", "Selecione o mês de referência (01 a 12). A referência \"00\" (orçamento) não gera arquivos nesta janela."},
        {-1, 0, "x", "Selecione o mês de referência (01 a 12). A referência \"00\" (orçamento) não gera arquivos nesta janela."},
        {1, 0, "  ", "Informe o diretório onde os arquivos serão salvos."},
        {1, 1, "x", "Nenhuma entidade foi selecionada para a geração dos arquivos."},
    };
    for (const auto &c : cases) {
        escolhas.referencia = c.referencia;
        escolhas.responsavel = c.responsavel;
        escolhas.pasta = c.pasta;
        try {
            montar();
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << c.mensagem;
        } catch (const shell::AppError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST_F(GeracaoTest, FailingEntityQueryGivesTheDatabaseMessage)
{
    quebrarEntidades();
    try {
        montar();
        FAIL() << "no error";
    } catch (const shell::SqlError &e) {
        EXPECT_TRUE(e.message().startsWith("Não foi possível ler as entidades da geração (TABEMPRESA):\n")) << e.what();
        EXPECT_TRUE(e.message().contains("conversion error from string \"X\"")) << e.what();
        // A query that fails must not look like one that found no rows, which has a message of its
        // own.
        EXPECT_FALSE(e.message().contains("Nenhuma entidade"));
    }
    EXPECT_THROW(entidadesDoResponsavel(con.db(), 0), shell::SqlError);
}
