// Errors provoked on a real database, through the driver, into the translators.
#include "app_errors.h"
#include "error_translation.h"
#include "message_sink.h"
#include "termination.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "tratar_erro.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using namespace shell;

namespace {

class DatabaseErrorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
    }
    // Runs a statement that must fail and hands back the driver's error. The check is an EXPECT
    // because a fatal ASSERT cannot be used in a function that returns a value.
    QSqlError fail(const QString &sql)
    {
        QSqlQuery q(con.db());
        EXPECT_FALSE(q.exec(sql)) << sql.toStdString();
        return q.lastError();
    }

    TestYearDb db;
    CapturedMessages captured;
    RecordingMessageSink &sink = captured.sink;
    // Comes after `db` because it is opened from it, and is therefore destroyed first.
    TestConnection con{db.open("errors"), "errors"};
};

// The one number given fills both the key and CODIGO, so inserting the same number twice breaks
// the primary key.
const QString kGest = "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, TIPO, CODLO, DB) "
                      "VALUES (%1, %1, '', 'Teste', '1', '99', -1)";

} // namespace

TEST_F(DatabaseErrorsTest, UniqueKeyViolation)
{
    ASSERT_TRUE(QSqlQuery(con.db()).exec(kGest.arg(91001)));
    const QSqlError error = fail(kGest.arg(91001));
    // -803 is Firebird's SQL code for a duplicate value in a unique key.
    EXPECT_EQ(error.nativeErrorCode(), "-803");
    const QString text = engineMessage(error);
    EXPECT_TRUE(text.contains("\"PK_TCMCE_GEST\"")) << text.toStdString();

    EXPECT_TRUE(Tratar_Erro(text));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].caption, "Erro");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Error);
    // The engine's own text follows the friendly one in upper case, so the constraint name stays
    // readable for support.
    EXPECT_EQ(sink.messages[0].text,
              QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r")
                  + upperAscii(text));
    // A duplicate key cancels the operation but lets the program go on, unlike the deadlock below.
    EXPECT_FALSE(terminationRequested());
}

TEST_F(DatabaseErrorsTest, MissingColumn)
{
    const QSqlError error = fail("SELECT NAO_EXISTE FROM CADCLI");
    EXPECT_EQ(error.nativeErrorCode(), "-206");
    // The same error is taken through both translators: translateException gives a structure error
    // that names the column, and Tratar_Erro, which receives nothing but the text, words it
    // differently.
    const SqlError exception(error);

    const ErrorOutcome outcome = translateException(exception);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_EQ(outcome.messages[0].caption, "ERRO DE ESTRUTURA");
    EXPECT_TRUE(outcome.messages[0].text.startsWith("O Campo \"NAO_EXISTE\" não foi encontrado na tabela !! \r"))
        << outcome.messages[0].text.toStdString();

    Tratar_Erro(exception.message());
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.contains("Erro Campo Não Encontrado:"));
}

TEST_F(DatabaseErrorsTest, MissingTable)
{
    const SqlError exception(fail("SELECT * FROM NAO_EXISTE"));
    const ErrorOutcome outcome = translateException(exception);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_EQ(outcome.messages[0].caption, "ERRO DE ESTRUTURA");
    EXPECT_TRUE(outcome.messages[0].text.startsWith("A Tabela \"")) << outcome.messages[0].text.toStdString();
}

TEST_F(DatabaseErrorsTest, DeadlockBetweenTwoConnections)
{
    ASSERT_TRUE(QSqlQuery(con.db()).exec(kGest.arg(91002)));
    // The transaction stays open after the UPDATE and so holds the row, which is what makes the
    // second connection wait.
    ASSERT_TRUE(con.db().transaction());
    ASSERT_TRUE(QSqlQuery(con.db()).exec("UPDATE TCMCE_GEST SET NOME = 'A' WHERE CODIGO = 91002"));

    // The second connection waits for the first, then loses to its commit.
    QSqlError second;
    // Written by the other thread and read here only after join(), so it needs no lock.
    std::thread other([&] {
        {
            // A Qt database connection may be used only in the thread that created it, so it is
            // opened inside this one.
            QSqlDatabase c2 = db.open("errors-2");
            QSqlQuery q(c2);
            if (!q.exec("UPDATE TCMCE_GEST SET NOME = 'B' WHERE CODIGO = 91002"))
                second = q.lastError();
            // The query and the connection object must be gone before removeDatabase, or Qt
            // reports the connection as still in use; the inner block sees to that.
            c2.close();
        }
        QSqlDatabase::removeDatabase("errors-2");
    });
    // Gives the other thread time to reach its wait. If its UPDATE began after the commit it would
    // simply succeed, and `second` would hold no error.
    QThread::msleep(500);
    ASSERT_TRUE(con.db().commit());
    other.join();

    const QString text = engineMessage(second);
    // Fatal, because the checks below mean nothing if the conflict did not happen.
    ASSERT_TRUE(upperAscii(text).contains("DEADLOCK")) << text.toStdString();
    Tratar_Erro(text);
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages[0].caption, QStringLiteral("Atenção"));
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(sink.messages[0].text.startsWith("Ocorreram Problemas e o sistema será finalizado!"));
    // A deadlock is treated as something the program cannot continue from: besides the warning, it
    // asks for termination.
    EXPECT_TRUE(terminationRequested());
}

TEST_F(DatabaseErrorsTest, MaintenanceLockReadsTheClientRecord)
{
    db.exec({"UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'Maria', BLOQMSG = 'Fechamento do mês'"});
    // The text is written by hand in the form of a database exception and names nobody; the user
    // and the message expected below can come only from the BLOQNOME and BLOQMSG columns just
    // filled.
    const QString text = QStringLiteral("exception 1\nOperação não permitida, banco de dados bloqueado!");
    Tratar_Erro(text);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.contains("Usuário responsável pelo bloqueio: Maria\rMensagem do usuário: Fechamento do mês"))
        << sink.messages[0].text.toStdString();
}
