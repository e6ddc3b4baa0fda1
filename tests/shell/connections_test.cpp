/*
 * Checks how connections to the year database are opened, tested and shared, and how transactions
 * on them begin and end. The data modules and the transaction helpers write through one
 * connection, while countRows looks at the result through another, so a count shows what was
 * really committed. Messages to the user are captured in a sink, which also lets a test prove that
 * nothing was shown. The last test covers work done on a connection opened just for it.
 */
#include "app_errors.h"
#include "conexao_propria.h"
#include "data_modules.h"
#include "message_sink.h"
#include "termination.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "transaction_scope.h"
#include "year_database.h"

#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace shell;

namespace {

class ConnectionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
    }

    // Opens a connection of its own for each count, so rows not yet committed by the test's other
    // connection are not seen.
    int countRows(const QString &where)
    {
        TestConnection check(db.open("check"), "check");
        return check.scalar("SELECT COUNT(*) FROM TCMCE_GEST WHERE " + where).toInt();
    }

    TestYearDb db;
    CapturedMessages captured;
    // Refers to a member of `captured`, so it has to be declared after it.
    RecordingMessageSink &sink = captured.sink;
};

} // namespace

TEST_F(ConnectionsTest, StatusConexaoOnGoodAndBadPaths)
{
    QString error;
    EXPECT_TRUE(StatusConexao("VORN2023.FDB", "D", &error)) << error.toStdString();
    // Only the 2023 database is expected in the folder; another year must fail and leave a reason
    // in `error`.
    EXPECT_FALSE(StatusConexao("VORN2022.FDB", "D", &error));
    EXPECT_FALSE(error.isEmpty());

    // A wrong server: nothing listens on this port.
    db.setIni("VORN", "Servidor", "127.0.0.1/1");
    EXPECT_FALSE(StatusConexao("VORN2023.FDB", "D"));
    // Going back to no server makes the same call succeed, which shows that the server setting
    // alone caused the failure.
    db.setIni("VORN", "Servidor", "");
    EXPECT_TRUE(StatusConexao("VORN2023.FDB", "D"));
}

TEST_F(ConnectionsTest, StatusConexaoOnACorruptFile)
{
    QFile f(db.databasePath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // ReadWrite does not truncate, so the file keeps its size and just its first 4096 bytes are
    // overwritten. Firebird keeps the database header at the start of the file, so the file exists
    // but cannot be attached.
    f.write(QByteArray(4096, '\x5A'));
    f.close();
    EXPECT_FALSE(StatusConexao("VORN2023.FDB", "D"));
}

TEST_F(ConnectionsTest, BothDataModulesOpenTheYearDatabase)
{
    Tdm d;
    TdmFD fd;
    ASSERT_TRUE(d.open());
    ASSERT_TRUE(fd.open());
    EXPECT_TRUE(sink.messages.isEmpty());
    // dm() and dmFD() give back these very objects, which is how free functions such as mexer()
    // reach the open database.
    EXPECT_EQ(dm(), &d);
    EXPECT_EQ(dmFD(), &fd);
    EXPECT_EQ(d.database().path, db.databasePath());
    EXPECT_EQ(d.database().user, "QTRVORN8");
    EXPECT_EQ(mexer(), "2023");
    ASSERT_NE(d.cadCli(), nullptr);

    EXPECT_TRUE(fd.FDSelect("SELECT MEXER FROM CADCLI"));
    ASSERT_TRUE(fd.qryAux().next());
    EXPECT_EQ(fd.qryAux().value(0).toString(), "2023");
    // A failed SELECT is told by the return value alone, with no message to the user, and the
    // connection must still serve the next statement.
    EXPECT_FALSE(fd.FDSelect("SELECT NAO_EXISTE FROM CADCLI"));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(fd.FDSelect("SELECT COUNT(*) FROM TABEMPRESA"));
}

TEST_F(ConnectionsTest, TransacaoCommitsAndRollsBack)
{
    Tdm d;
    ASSERT_TRUE(d.open());
    // arg() replaces both %1, so key and code get the same number and a row can be found again by
    // CODIGO.
    const QString insert =
        "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, TIPO, CODLO, DB) VALUES (%1, %1, '', 'Teste', '1', '99', -1)";

    _Transacao("BEGIN");
    EXPECT_TRUE(d.inTransaction());
    _Transacao("BEGIN"); // already in one: nothing changes
    QSqlQuery(d.conexao()).exec(insert.arg(90001));
    // Transactions do not nest: after two BEGINs a single ROLLBACK ends everything and discards
    // the row.
    _Transacao("ROLLBACK");
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(countRows("CODIGO = 90001"), 0);

    _Transacao("BEGIN");
    QSqlQuery(d.conexao()).exec(insert.arg(90002));
    EXPECT_EQ(countRows("CODIGO = 90002"), 0); // not visible before the commit
    _Transacao("COMMIT");
    EXPECT_EQ(countRows("CODIGO = 90002"), 1);

    _Transacao("begin"); // commands are exact and upper case
    EXPECT_FALSE(d.inTransaction());
    _Transacao("ROLLBACK"); // nothing open: nothing happens
}

TEST_F(ConnectionsTest, TransactionScopeRollsBackUnlessCommitted)
{
    const QString insert =
        "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, TIPO, CODLO, DB) VALUES (%1, %1, '', 'Teste', '1', '99', -1)";
    TestConnection con(db.open("scope"), "scope");
    {
        TransactionScope scope(con.db());
        // The state is looked up by connection name, so code that does not hold the scope object
        // can ask too.
        EXPECT_TRUE(TransactionScope::isActive("scope"));
        QSqlQuery(con.db()).exec(insert.arg(90011));
        // Ends uncommitted, as when an exception leaves the save.
    }
    EXPECT_FALSE(TransactionScope::isActive("scope"));
    EXPECT_EQ(countRows("CODIGO = 90011"), 0);

    {
        TransactionScope scope(con.db());
        QSqlQuery(con.db()).exec(insert.arg(90012));
        // Committing closes the scope at once, which leaves its destructor nothing to roll back.
        scope.commit();
        EXPECT_FALSE(scope.isOpen());
    }
    EXPECT_EQ(countRows("CODIGO = 90012"), 1);
}

TEST_F(ConnectionsTest, SecondTransactionOnAConnectionIsRefusedInWords)
{
    TestConnection con(db.open("scope2"), "scope2");
    TransactionScope first(con.db());
    try {
        TransactionScope second(con.db());
        FAIL() << "a second transaction was opened";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains("scope2")) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith("Já existe uma transação aberta")) << e.message().toStdString();
    }
    // The refusal must not disturb the first scope, whose work is still pending.
    EXPECT_TRUE(first.isOpen());
    // The connection has to be free again before the next step begins a transaction directly on
    // the driver.
    first.rollback();
    // The driver's own refusal (a transaction begun outside any scope).
    ASSERT_TRUE(con.db().transaction());
    EXPECT_THROW(TransactionScope third(con.db()), DatabaseError);
    // No scope owns this transaction, so it is ended by hand.
    con.db().rollback();
}

// A worker's own connection: the work runs on it, and a refused connection
// runs nothing and says why, after the caller's line.
TEST_F(ConnectionsTest, OwnConnectionRunsTheWorkOrSaysWhyNot)
{
    YearDatabase good;
    good.path = db.databasePath();
    good.user = QStringLiteral("QTRVORN8");
    // Starts at -1 so that work that never ran, or a query that failed, cannot be mistaken for an
    // empty table.
    int rows = -1;
    QList<UserMessage> recusa;
    EXPECT_TRUE(comConexaoPropria(QStringLiteral("propria"), good, [&](QSqlDatabase con) {
        QSqlQuery q(con);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA"));
        rows = q.next() ? q.value(0).toInt() : -1;
    }, QStringLiteral("Nada foi feito."), &recusa));
    EXPECT_GT(rows, 0);
    EXPECT_TRUE(recusa.isEmpty());
    // The name must be free again once the work is done; the second call below uses the same one.
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("propria")));

    YearDatabase missing = good;
    missing.path = db.folder() + QStringLiteral("nao_existe.FDB");
    bool ran = false;
    EXPECT_FALSE(comConexaoPropria(QStringLiteral("propria"), missing, [&](QSqlDatabase) { ran = true; },
                                   QStringLiteral("Nada foi feito."), &recusa));
    EXPECT_FALSE(ran);
    // Fatal on purpose, because first() below may not be called on an empty list.
    ASSERT_FALSE(recusa.isEmpty());
    // The caller's line comes first and the reason follows after the line break.
    EXPECT_TRUE(recusa.first().text.startsWith(QStringLiteral("Nada foi feito.\r\n"))) << recusa.first().text.toStdString();
}
