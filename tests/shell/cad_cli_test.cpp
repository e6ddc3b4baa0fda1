/*
 * Runs TCadCli against a real year database and checks how it reads, widens, filters and writes
 * the client record. The fixture puts known values into CADCLI and CONFIG_VORN. A test then builds
 * a TCadCli on the same connection and compares its answers with literals or with SQL run beside
 * it. Changes to the table layout or to VERSAO come before the object is built, because
 * construction is when missing columns are added. Changes made afterwards show what the object
 * keeps in memory. The last test runs without the fixture, to see the free functions when there is
 * no data module.
 */
#include "app_errors.h"
#include "cad_cli.h"
#include "data_modules.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace shell;

namespace {

class CadCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on a database
        // that was not created.
        ASSERT_TRUE(db.isValid());
        // CONFIG_VORN is emptied first so that exactly two rows remain: one for DB -1, with blanks
        // around its value, and one for DB 3. Trimming and the choice by entity can then be told
        // apart.
        db.exec({"UPDATE CADCLI SET MEXER = '2023', EST = 'CE', CGC = '07.954.563/0001-68', SEMXML = 'N', "
                 "CLNT1 = 'Prefeitura Municipal de Teste', CICLO_PPA = 2022, CONTROLE_RESERVA = 'S', "
                 "CID = 'Jaguaretama do Sul', ENDERE = 'Rua Padre Cícero, 100', PCASP = 'S', CIDADE_IBGE = '2399999', "
                 "TRAVA = NULL, TRAVADIARIO = '31/01/2023'",
                 "DELETE FROM CONFIG_VORN",
                 "INSERT INTO CONFIG_VORN (MODULO, PARAMETRO, VALOR, DB) VALUES ('TAVRIN', 'RECEITA_DETALHE', ' ME ', -1)",
                 "INSERT INTO CONFIG_VORN (MODULO, PARAMETRO, VALOR, DB) VALUES ('TAVRIN', 'OUTRO', 'x', 3)"});
    }
    QVariant scalar(const QString &sql) { return con.scalar(sql); }

    TestYearDb db;
    // Declared after `db` because its initialiser calls db.open; being destroyed in reverse order,
    // the connection goes before the database does.
    TestConnection con{db.open("cadcli"), "cadcli"};
};

} // namespace

TEST_F(CadCliTest, ReadsTheClientRecord)
{
    TCadCli c(con.db(), -1);
    EXPECT_EQ(c.Exercicio(), "2023");
    EXPECT_EQ(c.Estado(), "CE");
    EXPECT_EQ(c.CNPJ(), "07.954.563/0001-68");
    EXPECT_FALSE(c.SEMXML());
    EXPECT_EQ(c.CLNT1(), "Prefeitura Municipal de Teste");
    EXPECT_EQ(c.CICLO_PPA(), 2022);
    EXPECT_TRUE(c.CONTROLE_RESERVA());
    EXPECT_EQ(c.CIDADE(), "Jaguaretama do Sul");
    EXPECT_EQ(c.ENDERECO(), QStringLiteral("Rua Padre Cícero, 100"));
    EXPECT_TRUE(c.PCASP());
    EXPECT_EQ(c.Cidade_IBGE(), "2399999");
    EXPECT_EQ(c.GetTRAVADIARIO(), "31/01/2023");
    // The fixture does not set EMPRESA, so the expected value is taken from the table instead of a
    // literal.
    EXPECT_EQ(c.GetEmpresa(), scalar("SELECT EMPRESA FROM CADCLI").toString());
}

TEST_F(CadCliTest, WidensAnOlderClientTable)
{
    for (const char *column : {"SEMXML", "CICLO_PPA", "PCASP", "CIDADE_IBGE"})
        QSqlQuery(con.db()).exec(QStringLiteral("ALTER TABLE CADCLI DROP %1").arg(column));
    // Proves that the DROPs took effect; otherwise the checks below would pass even if the
    // constructor added nothing.
    ASSERT_EQ(con.db().record("CADCLI").indexOf("PCASP"), -1);

    TCadCli c(con.db(), -1);
    for (const char *column : {"SEMXML", "CICLO_PPA", "PCASP", "CIDADE_IBGE"})
        EXPECT_GE(con.db().record("CADCLI").indexOf(column), 0) << column;
    EXPECT_EQ(c.CLNT1(), "Prefeitura Municipal de Teste");
    // The columns just added hold no value for the existing record, which reads as false and 0 and
    // not as an error.
    EXPECT_FALSE(c.PCASP());
    EXPECT_EQ(c.CICLO_PPA(), 0);
}

TEST_F(CadCliTest, AClientTableWithoutItsBaseColumnsFails)
{
    // ENDERE is not among the columns the constructor puts back, so its absence surfaces as
    // SqlError while the object is being built.
    QSqlQuery(con.db()).exec("ALTER TABLE CADCLI DROP ENDERE");
    EXPECT_THROW(TCadCli(con.db(), -1), SqlError);
}

TEST_F(CadCliTest, EntityConditionFollowsTheStructureVersion)
{
    // The condition needs both script 15344 or later and an entity other than -1: 15343 with
    // entity 3 gives nothing, and so does 15344 with -1. A blank alias drops the "A." prefix. The
    // connector is trimmed and then spaced again, so " AND " yields "  AND DB = 5 ", while an
    // empty one leaves a single leading blank.
    const struct {
        int script;
        int dbNumber;
        const char *alias;
        const char *connector;
        const char *expected;
    } cases[] = {
        {15343, 3, "A", "WHERE", ""},
        {15344, -1, "A", "WHERE", ""},
        {15344, 3, "A", "WHERE", "  WHERE A.DB = 3 "},
        {15344, 5, " ", " AND ", "  AND DB = 5 "},
        {15344, 5, "B", "", " B.DB = 5 "},
    };
    for (const auto &c : cases) {
        QSqlQuery(con.db()).exec(QStringLiteral("UPDATE VERSAO SET NROSCRIPT = %1").arg(c.script));
        // Built anew for each case, after the UPDATE, so that no case answers from the script
        // number of the one before.
        TCadCli cli(con.db(), c.dbNumber);
        EXPECT_EQ(cli.FiltraDB(c.alias, c.connector).toStdString(), c.expected) << c.script << " " << c.dbNumber;
    }
}

TEST_F(CadCliTest, ConfigurationParameters)
{
    TCadCli c(con.db(), -1);
    EXPECT_EQ(c.RETORNA_PARAMETRO("TAVRIN", "RECEITA_DETALHE"), "ME");
    // The module name is matched with its case, and a parameter that is not found gives an empty
    // text, not an exception.
    EXPECT_EQ(c.RETORNA_PARAMETRO("tavrin", "RECEITA_DETALHE"), "");
    EXPECT_EQ(c.RETORNA_PARAMETRO("TAVRIN", "NAO_HA"), "");

    // Read once and kept until the client record is read again.
    QSqlQuery(con.db()).exec("UPDATE CONFIG_VORN SET VALOR = 'N' WHERE PARAMETRO = 'RECEITA_DETALHE'");
    EXPECT_EQ(c.RETORNA_PARAMETRO("TAVRIN", "RECEITA_DETALHE"), "ME");
    c.GetParametros();
    EXPECT_EQ(c.RETORNA_PARAMETRO("TAVRIN", "RECEITA_DETALHE"), "N");
}

TEST_F(CadCliTest, ConfigurationOfOneEntityOnly)
{
    // 15400 is past the 15344 from which entities are told apart, so entity 3 sees its own row and
    // not the one stored under DB -1.
    QSqlQuery(con.db()).exec("UPDATE VERSAO SET NROSCRIPT = 15400");
    TCadCli c(con.db(), 3);
    EXPECT_EQ(c.RETORNA_PARAMETRO("TAVRIN", "OUTRO"), "x");
    EXPECT_EQ(c.RETORNA_PARAMETRO("TAVRIN", "RECEITA_DETALHE"), "");
}

TEST_F(CadCliTest, WritesColumns)
{
    TCadCli c(con.db(), -1);
    // The apostrophe would end the literal if the value were pasted into the SQL text.
    c.SetCampo("TRAVA", "D'Ávila");
    EXPECT_EQ(scalar("SELECT TRAVA FROM CADCLI").toString(), QStringLiteral("D'Ávila"));
    EXPECT_EQ(c.GetCampo("trava"), QStringLiteral("D'Ávila"));
    // An empty text is stored as NULL, not as a string of length zero.
    c.SetCampo("TRAVA", "");
    EXPECT_TRUE(scalar("SELECT TRAVA FROM CADCLI").isNull());
    // A column name cannot be bound as a parameter, so a text that is more than a name has to be
    // refused before it becomes part of the statement.
    EXPECT_THROW(c.SetCampo("TRAVA = 'x', CLNT1", "y"), AppError);
    EXPECT_THROW(c.SetCampo("CICLO_PPA", "não é número"), SqlError);
    // The refused write leaves the 2022 from the fixture in place.
    EXPECT_EQ(scalar("SELECT CICLO_PPA FROM CADCLI").toInt(), 2022);
}

TEST_F(CadCliTest, TravaCacheIsNotRefreshedByWrites)
{
    TCadCli c(con.db(), -1);
    c.SetTrava("01/2023");
    EXPECT_EQ(c.GetTRAVA(), "01/2023"); // blank cache: read now
    // The cache now holds "01/2023" and is no longer blank, so the getter does not go back to the
    // table.
    c.SetTrava("02/2023");
    EXPECT_EQ(c.GetTRAVA(), "01/2023");
}

TEST_F(CadCliTest, MissingColumn)
{
    TCadCli c(con.db(), -1);
    // Caught by hand because the wording is checked too: it carries the column name exactly as the
    // caller gave it.
    try {
        c.GetCampo("NAO_EXISTE");
        FAIL() << "no exception";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo: NAO_EXISTE não encontrado na tabela cadcli.\r\n"
                                              "Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
    }
}

TEST(CadCliFree, WithoutTheDataModule)
{
    // A precondition, not a result: the values below are the fallbacks used while no data module
    // is registered.
    ASSERT_EQ(dm(), nullptr);
    EXPECT_EQ(CadCliExercicio(), "0000");
    EXPECT_EQ(FiltraDB("A", "WHERE"), "");
}
