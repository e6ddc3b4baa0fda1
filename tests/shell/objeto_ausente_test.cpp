// What the year database lacks, named from the engine's own errors on a real
// database, and the optional columns it has.
#include "colunas_opcionais.h"
#include "objeto_ausente.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// GoogleTest builds a new fixture object, and with it a new TestYearDb, for each test. That lets
// one test drop DESALD.DB while another starts by expecting it.
class ObjetoAusenteTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on an unusable database.
    void SetUp() override { ASSERT_TRUE(db.isValid()); }

    /// The engine's text of a query that cannot run.
    QString falha(const QString &sql)
    {
        // The returned text is made before the locals are destroyed. The query is declared after
        // the connection and so goes first, as Qt requires.
        TestConnection con(db.open("ausente"), "ausente");
        QSqlQuery q(con.db());
        EXPECT_FALSE(q.exec(sql)) << sql.toStdString();
        return q.lastError().databaseText();
    }

    TestYearDb db;
};

TEST_F(ObjetoAusenteTest, NamesTheColumnWithItsTableTheTableAndTheProcedure)
{
    // Only DESALD loses the column. In the first row both aliases mention DB, and the answer has
    // to be the table behind DS.
    db.exec({"ALTER TABLE DESALD DROP DB"});
    const struct {
        const char *sql;
        const char *objeto;
    } casos[] = {
        {"SELECT DD.PK_DESDIS FROM DESALD DS INNER JOIN DESDIS DD ON DD.FICHA = DS.FICHA AND DD.DB = DS.DB",
         "a coluna DB da tabela DESALD"},
        {"SELECT DESALD.DB FROM DESALD", "a coluna DB da tabela DESALD"},
        {"SELECT S.VALOR FROM DESALD AS S WHERE S.DB = 1", "a coluna DB da tabela DESALD"},
        // One alias for two tables: the table cannot be told.
        {"SELECT S.DB FROM DESALD S UNION ALL SELECT S.DB FROM DESSUB S", "a coluna S.DB"},
        {"SELECT NAO_HA FROM DESALD", "a coluna NAO_HA"},
        {"SELECT V.PKEMP FROM VIEW_QUE_NAO_HA V", "a tabela VIEW_QUE_NAO_HA"},
        {"SELECT P.FICHA FROM PROCEDIMENTO_QUE_NAO_HA('01.01.2023') P", "o procedimento PROCEDIMENTO_QUE_NAO_HA"},
        // Another kind of failure names nothing.
        {"SELECT 1 FROM RDB$DATABASE WHERE", ""},
        {"UPDATE DESALD SET VALOR = 'x'", ""},
    };
    for (const auto &c : casos) {
        const QString texto = falha(QLatin1String(c.sql));
        // Both texts are passed because they complete each other: the engine's error names what it
        // could not find as the query wrote it, such as S.DB, and the query's "DESALD AS S" tells
        // which table S is.
        EXPECT_EQ(objetoAusente(texto, QLatin1String(c.sql)), QLatin1String(c.objeto)) << c.sql << "\n"
                                                                                        << texto.toStdString();
    }
}

TEST_F(ObjetoAusenteTest, TheMessageSaysWhatIsMissingAndWhatToDoOrKeepsTheEnginesText)
{
    const QString sql = QStringLiteral("SELECT DS.DB FROM DESALD DS");
    db.exec({"ALTER TABLE DESALD DROP DB"});
    EXPECT_EQ(falhaDaLeitura(falha(sql), sql),
              "A base de dados contábil não tem a coluna DB da tabela DESALD, que este arquivo lê: ele não foi gerado. "
              "Atualize a base de dados pelo Módulo Principal (menu \"Utilitarios\", \"Atualização da Base de Dados\") e "
              "gere o arquivo novamente.");
    // A conversion error names no missing object, so the engine's text has to come back unchanged,
    // with no advice to update the database.
    const QString conversao = falha(QStringLiteral("UPDATE DESALD SET VALOR = 'x'"));
    EXPECT_EQ(falhaDaLeitura(conversao, sql), conversao);
}

TEST_F(ObjetoAusenteTest, OptionalColumnsAreReadFromTheDatabase)
{
    {
        // The block closes this connection before the ALTER TABLE and frees the name "colunas" for
        // the second one.
        TestConnection con(db.open("colunas"), "colunas");
        EXPECT_TRUE(ColunasOpcionais::ler(con.db()).desaldDb());
    }
    db.exec({"ALTER TABLE DESALD DROP DB"});
    TestConnection con(db.open("colunas"), "colunas");
    EXPECT_FALSE(ColunasOpcionais::ler(con.db()).desaldDb());
    // Neither of these two looks at a database: a default object reports the column as absent, and
    // todas reports it as present.
    EXPECT_FALSE(ColunasOpcionais().desaldDb());
    EXPECT_TRUE(ColunasOpcionais::todas().desaldDb());
}

} // namespace
