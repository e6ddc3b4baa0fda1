/*
 * Tests RecordSet, an editable Qt table model over a SQL query, against a real Firebird test
 * database. Most tests run on a shared fixture: a record set reads rows through one connection,
 * collects edits as pending changes and writes them in a transaction, while a second connection
 * plays another user and reads back what was really committed. Two parameterized suites run one
 * scenario each over a table of cases, one for conflicting updates and one for conflicting
 * deletes. The last test builds its own connections and a second thread, because it needs two
 * saves that overlap in time.
 */
#include "record_set.h"

#include "app_errors.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "transaction_scope.h"

#include <gtest/gtest.h>

#include <thread>

#include <QDate>
#include <QDeadlineTimer>
#include <QThread>
#include <QSqlError>
#include <QSqlQuery>

using registrations::RecordSet;
using registrations::UpdateMode;

namespace {

// Holds the record set under test on `con`, and `other` as the second user. Checks of saved data
// go through `other`, so a value that was only pending in `con`'s transaction cannot pass as
// saved.
class RecordSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // database.
        ASSERT_TRUE(db.isValid());
        con = std::make_unique<TestConnection>(db.open(QStringLiteral("rs")), QStringLiteral("rs"));
        other = std::make_unique<TestConnection>(db.open(QStringLiteral("other")), QStringLiteral("other"));
    }
    void TearDown() override
    {
        // The record set goes before the connection it was given, so no query of it outlives that
        // connection.
        rs.reset();
        con.reset();
        other.reset();
    }

    // Managers, keyed by PK_TCMCE_GEST, with the unit's name joined in.
    void openManagers(UpdateMode mode)
    {
        // The upper bound of 100 takes in all 13 managers of the test data. Rows are ordered by
        // CODIGO, and the tests rely on row 0 being the manager with key 1.
        rs = std::make_unique<RecordSet>();
        rs->setConnection(con->db());
        rs->setSelectSql(QStringLiteral("SELECT TG.PK_TCMCE_GEST, TG.CODIGO, TG.NOME, TG.CPF, TG.DT_FIM, U.NOME AS UNIDADE "
                                        "FROM TCMCE_GEST TG LEFT JOIN TABUNIDADE U ON U.CODLO = TG.CODLO "
                                        "WHERE TG.CODIGO <= :ATE ORDER BY TG.CODIGO"));
        rs->setParam(QStringLiteral("ATE"), 100);
        rs->setBaseTable(QStringLiteral("TCMCE_GEST"));
        rs->setKeyFields({QStringLiteral("PK_TCMCE_GEST")});
        // UNIDADE comes from the joined TABUNIDADE, so an UPDATE of the base table could not write
        // it.
        rs->setReadOnlyFields({QStringLiteral("UNIDADE")});
        rs->setUpdateMode(mode);
        rs->open();
    }

    // Applies in a transaction of its own: committed and merged when clean.
    int save()
    {
        shell::TransactionScope scope(con->db());
        // applyUpdates returns the number of changes that failed. Only a count of 0 leads to the
        // commit, and the change log is merged after the commit, so after a failure every pending
        // change is still there to be retried or cancelled.
        const int errors = rs->applyUpdates(-1);
        if (errors == 0) {
            scope.commit();
            rs->mergeChangeLog();
        }
        return errors;
    }

    // Runs one statement as the other user, outside any transaction opened here. Call it after the
    // record set is opened, or the change is simply part of what was read. The ASSERT leaves only
    // this helper: the calling test goes on, with the failure recorded.
    void changeElsewhere(const QString &sql)
    {
        QSqlQuery q(other->db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    // Declared first so that it is destroyed last, after the connections and the record set that
    // depend on it.
    TestYearDb db;
    std::unique_ptr<TestConnection> con;
    std::unique_ptr<TestConnection> other;
    std::unique_ptr<RecordSet> rs;
};

TEST_F(RecordSetTest, ReadsFieldsAndNamedParameters)
{
    // Must run before the open, so that row 0 is read with a null DT_FIM.
    db.exec({QStringLiteral("UPDATE TCMCE_GEST SET DT_FIM = NULL WHERE PK_TCMCE_GEST = 1")});
    openManagers(UpdateMode::ChangedFields);
    EXPECT_EQ(rs->rowCount(), 13);
    // Field lookup ignores case. Index 2 counts from zero after PK_TCMCE_GEST and CODIGO; the
    // joined name does not clash because it is aliased to UNIDADE.
    EXPECT_EQ(rs->fieldIndex(QStringLiteral("nome")), 2);
    EXPECT_EQ(rs->headerData(2, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    EXPECT_EQ(rs->value(0, QStringLiteral("NOME")).toString(), QStringLiteral("Francisco Aurélio Bezerra Sampaio"));
    EXPECT_TRUE(rs->value(0, QStringLiteral("DT_FIM")).isNull());

    // A new parameter value takes effect at the refresh: with ATE at 3, only CODIGO 1 to 3 remain.
    rs->setParam(QStringLiteral("ATE"), 3);
    rs->refresh();
    EXPECT_EQ(rs->rowCount(), 3);
}

TEST_F(RecordSetTest, FetchesRowsAsTheViewNeedsThem)
{
    rs = std::make_unique<RecordSet>();
    rs->setConnection(con->db());
    // Generates the numbers 1 to 1000 without touching a table, so the value in a row is its
    // zero-based index plus one.
    rs->setSelectSql(QStringLiteral("WITH RECURSIVE N AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL "
                                    "SELECT I + 1 FROM N WHERE I < 1000) SELECT I FROM N"));
    rs->setReadOnly(true);
    rs->open();
    EXPECT_EQ(rs->rowCount(), RecordSet::kFetchSize);
    EXPECT_TRUE(rs->canFetchMore());
    rs->fetchMore();
    EXPECT_EQ(rs->rowCount(), 2 * RecordSet::kFetchSize);
    // Value 900 sits in row 899. Where the batches loaded so far end before it, locate has to read
    // on rather than report it as not found.
    EXPECT_EQ(rs->locate({QStringLiteral("I")}, {900}), 899);
    rs->fetchAll();
    EXPECT_EQ(rs->rowCount(), 1000);
    EXPECT_FALSE(rs->canFetchMore());
}

// Another user changed the same row meanwhile: which modes notice it.
struct ConflictCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char *name;
    UpdateMode mode;
    const char *otherChange; // what the other connection changed
    // The count save() must return; 0 means that the user's edit wins through.
    int expectedErrors;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const ConflictCase &c, std::ostream *os) { *os << c.name; }

class RecordSetConflictTest : public RecordSetTest, public ::testing::WithParamInterface<ConflictCase> {};

TEST_P(RecordSetConflictTest, UpdateModeDecidesWhetherAConflictIsAnError)
{
    const ConflictCase c = GetParam();
    // The read has to come before the other user's change, so that the record set holds outdated
    // values when it saves.
    openManagers(c.mode);
    changeElsewhere(QString::fromLatin1(c.otherChange));
    ASSERT_TRUE(rs->setCurrentRow(0));
    rs->edit();
    rs->setFieldValue(QStringLiteral("NOME"), QStringLiteral("Nome Novo"));
    rs->post();
    // Posting only records the change; nothing reaches the database until save().
    EXPECT_EQ(rs->changeCount(), 1);

    EXPECT_EQ(save(), c.expectedErrors);
    if (c.expectedErrors) {
        EXPECT_TRUE(rs->lastErrors().value(0).startsWith(QStringLiteral("Registro não encontrado ou alterado por outro usuário")));
        EXPECT_EQ(rs->changeCount(), 1) << "the user's change is kept";
    } else {
        EXPECT_EQ(rs->changeCount(), 0);
        EXPECT_EQ(other->scalar(QStringLiteral("SELECT NOME FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 1")).toString(),
                  QStringLiteral("Nome Novo"));
    }
}

// The test always edits NOME. With CPF changed elsewhere, ChangedFields compares only the old
// NOME, so the save succeeds; AllFields also compares the old CPF, finds no row and reports one
// error. NUMEXP is not in the SELECT, so there is no old value to compare even in AllFields. A
// deleted row is an error in ChangedFields too, since its key matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, RecordSetConflictTest,
    ::testing::Values(ConflictCase{"ChangedFieldsSeesSameField", UpdateMode::ChangedFields, "UPDATE TCMCE_GEST SET NOME = 'Outro' WHERE PK_TCMCE_GEST = 1", 1},
                      ConflictCase{"ChangedFieldsIgnoresOtherField", UpdateMode::ChangedFields, "UPDATE TCMCE_GEST SET CPF = '1' WHERE PK_TCMCE_GEST = 1", 0},
                      ConflictCase{"AllFieldsSeesOtherField", UpdateMode::AllFields, "UPDATE TCMCE_GEST SET CPF = '1' WHERE PK_TCMCE_GEST = 1", 1},
                      ConflictCase{"AllFieldsIgnoresUnreadColumn", UpdateMode::AllFields, "UPDATE TCMCE_GEST SET NUMEXP = 'x' WHERE PK_TCMCE_GEST = 1", 0},
                      ConflictCase{"RowDeletedAffectsNoRow", UpdateMode::ChangedFields, "DELETE FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 1", 1}),
    [](const ::testing::TestParamInfo<ConflictCase> &info) { return std::string(info.param.name); });

// A delete over another user's change: in either mode, a row changed since
// it was read in a field the screen reads and writes stays, with that change.
struct DeleteCase {
    const char *name;
    UpdateMode mode;
    const char *otherChange;
    // True when the delete must go through: no errors and no row left. False means one error and
    // the row still in the table.
    bool deleted;
};

void PrintTo(const DeleteCase &c, std::ostream *os) { *os << c.name; }

class RecordSetDeleteTest : public RecordSetTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(RecordSetDeleteTest, DeleteOfARowChangedSinceItWasReadIsAConflict)
{
    const DeleteCase c = GetParam();
    // Gives the case that fills DT_FIM an empty field to start from.
    db.exec({QStringLiteral("UPDATE TCMCE_GEST SET DT_FIM = NULL WHERE PK_TCMCE_GEST = 1")});
    openManagers(c.mode);
    changeElsewhere(QString::fromLatin1(c.otherChange));
    ASSERT_TRUE(rs->setCurrentRow(0));
    // The statements of the other user all name key 1, so the row about to be deleted must be that
    // one.
    ASSERT_EQ(rs->fieldValue(QStringLiteral("PK_TCMCE_GEST")).toInt(), 1);
    ASSERT_TRUE(rs->deleteRow());

    EXPECT_EQ(save(), c.deleted ? 0 : 1) << rs->lastErrors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 1")).toInt(),
              c.deleted ? 0 : 1);
    if (!c.deleted) {
        EXPECT_EQ(rs->lastErrors().value(0), RecordSet::conflictText() + QStringLiteral(" (tabela TCMCE_GEST)."));
        EXPECT_EQ(rs->changeCount(), 1) << "the delete is kept pending, never taken as done";
    }
}

// A delete has no edited fields, so ChangedFields must compare the fields that were read, or it
// would miss the changed NOME. Setting NOME to itself rewrites the row with equal values, and
// since values are compared, the delete still goes through.
INSTANTIATE_TEST_SUITE_P(
    Modes, RecordSetDeleteTest,
    ::testing::Values(
        DeleteCase{"ChangedFieldsSeesAReadField", UpdateMode::ChangedFields, "UPDATE TCMCE_GEST SET NOME = 'Outro' WHERE PK_TCMCE_GEST = 1", false},
        DeleteCase{"ChangedFieldsSeesAnEmptyFieldFilled", UpdateMode::ChangedFields, "UPDATE TCMCE_GEST SET DT_FIM = '2024-01-31' WHERE PK_TCMCE_GEST = 1", false},
        DeleteCase{"AllFieldsSeesAReadField", UpdateMode::AllFields, "UPDATE TCMCE_GEST SET CPF = '1' WHERE PK_TCMCE_GEST = 1", false},
        DeleteCase{"UnchangedRowIsDeleted", UpdateMode::ChangedFields, "UPDATE TCMCE_GEST SET NOME = NOME WHERE PK_TCMCE_GEST = 1", true},
        DeleteCase{"UnreadColumnIsNoConflict", UpdateMode::ChangedFields, "UPDATE TCMCE_GEST SET NUMEXP = 'x' WHERE PK_TCMCE_GEST = 1", true}),
    [](const ::testing::TestParamInfo<DeleteCase> &info) { return std::string(info.param.name); });

TEST_F(RecordSetTest, NullsAreComparedAndWrittenAsNull)
{
    db.exec({QStringLiteral("UPDATE TCMCE_GEST SET DT_FIM = NULL WHERE PK_TCMCE_GEST = 1")});
    openManagers(UpdateMode::AllFields);
    // Row 0 has no DT_FIM: the WHERE must say IS NULL to find it.
    rs->setCurrentRow(0);
    // No edit() or post() is called here: setData alone has to bring both rows into the change
    // log. In SQL a comparison with `= NULL` is never true, so a WHERE written that way would
    // match no row and save() would return 1.
    rs->setData(rs->index(0, rs->fieldIndex(QStringLiteral("DT_FIM"))), QDate(2024, 12, 31));
    // An emptied editor clears the field.
    rs->setData(rs->index(1, rs->fieldIndex(QStringLiteral("CPF"))), QString());
    EXPECT_EQ(rs->changeCount(), 2);
    ASSERT_EQ(save(), 0) << rs->lastErrors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT DT_FIM FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 1")).toDate(), QDate(2024, 12, 31));
    EXPECT_TRUE(other->scalar(QStringLiteral("SELECT CPF FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 2")).isNull());
}

TEST_F(RecordSetTest, KeyChangeUpdatesTheRowFoundByItsOldKey)
{
    rs = std::make_unique<RecordSet>();
    rs->setConnection(con->db());
    rs->setSelectSql(QStringLiteral("SELECT CODIGO, GESTOR_NOME FROM TCMCE_RESP ORDER BY CODIGO"));
    rs->setBaseTable(QStringLiteral("TCMCE_RESP"));
    rs->setKeyFields({QStringLiteral("CODIGO")});
    rs->open();
    // Open leaves the first row current, the one with CODIGO 1. The UPDATE must search for the old
    // key 1 while setting 50; searching for 50 would find nothing.
    rs->setFieldValue(QStringLiteral("CODIGO"), 50);
    ASSERT_EQ(save(), 0) << rs->lastErrors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_RESP WHERE CODIGO = 1")).toInt(), 0);
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_RESP WHERE CODIGO = 50")).toInt(), 1);
}

TEST_F(RecordSetTest, InsertTakesTheKeyOfTheTriggerAndDeleteRemoves)
{
    openManagers(UpdateMode::ChangedFields);
    // The new row is sent with -1 as its key. The check for a key above 13 proves that the stored
    // key is another one, beyond those of the 13 existing managers.
    rs->setDefaultValue(QStringLiteral("PK_TCMCE_GEST"), -1);
    rs->append();
    EXPECT_EQ(rs->state(), RecordSet::State::Insert);
    rs->setFieldValue(QStringLiteral("NOME"), QStringLiteral("Novo Gestor"));
    rs->post();
    rs->setCurrentRow(2);
    // Read before the delete, since afterwards the current row is no longer this one.
    const qlonglong removed = rs->fieldValue(QStringLiteral("PK_TCMCE_GEST")).toLongLong();
    ASSERT_TRUE(rs->deleteRow());
    EXPECT_EQ(rs->changeCount(), 2);
    ASSERT_EQ(save(), 0) << rs->lastErrors().join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(other->scalar(QStringLiteral("SELECT PK_TCMCE_GEST FROM TCMCE_GEST WHERE NOME = 'Novo Gestor'")).toLongLong(), 13);
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_GEST WHERE PK_TCMCE_GEST = %1").arg(removed)).toInt(), 0);
    rs->refresh();
    // 13 rows, plus one inserted, minus one deleted. The new row is counted only if its CODIGO is
    // at most 100, although the test never sets one.
    EXPECT_EQ(rs->rowCount(), 13);
}

TEST_F(RecordSetTest, FailedStatementIsAnErrorAndTheRollbackKeepsTheDatabase)
{
    rs = std::make_unique<RecordSet>();
    rs->setConnection(con->db());
    rs->setSelectSql(QStringLiteral("SELECT CODIGO, GESTOR_NOME, PK_TCMCE_RESP FROM TCMCE_RESP"));
    rs->setBaseTable(QStringLiteral("TCMCE_RESP"));
    rs->setKeyFields({QStringLiteral("CODIGO")});
    rs->open();
    // This edit is not posted by hand; append() has to record it before starting the new row,
    // which is why two changes are pending later.
    rs->setFieldValue(QStringLiteral("GESTOR_NOME"), QStringLiteral("Trocado"));
    rs->append();
    rs->setFieldValue(QStringLiteral("CODIGO"), 1); // duplicate key
    rs->setFieldValue(QStringLiteral("PK_TCMCE_RESP"), -1);
    rs->post();
    EXPECT_EQ(save(), 1);
    EXPECT_TRUE(rs->lastErrors().value(0).contains(QStringLiteral("PK_TCMCE_RESP")));
    // The update of the first row may have run without error, but its transaction was not
    // committed. Both changes therefore stay pending, not just the failed insert.
    EXPECT_EQ(rs->changeCount(), 2);
    EXPECT_NE(other->scalar(QStringLiteral("SELECT GESTOR_NOME FROM TCMCE_RESP WHERE CODIGO = 1")).toString(),
              QStringLiteral("Trocado"));
    rs->cancelUpdates();
    EXPECT_EQ(rs->changeCount(), 0);
    // Cancelling also takes the appended row out, leaving the single row that was read.
    EXPECT_EQ(rs->rowCount(), 1);
}

TEST_F(RecordSetTest, StatementTouchingManyRowsIsAnError)
{
    // A key that is not unique: the update would change every manager of office 03.
    rs = std::make_unique<RecordSet>();
    rs->setConnection(con->db());
    // DISTINCT folds the managers of this office into one row, so the record set sees one record
    // where the table has several with the same CARGO.
    rs->setSelectSql(QStringLiteral("SELECT DISTINCT CARGO, DB FROM TCMCE_GEST WHERE CARGO = '03'"));
    rs->setBaseTable(QStringLiteral("TCMCE_GEST"));
    rs->setKeyFields({QStringLiteral("CARGO")});
    rs->open();
    ASSERT_EQ(rs->rowCount(), 1);
    rs->setFieldValue(QStringLiteral("DB"), -2);
    EXPECT_EQ(save(), 1);
    EXPECT_TRUE(rs->lastErrors().value(0).contains(QStringLiteral("em vez de um")));
    // The rows were already updated when the count showed too many, so only leaving the
    // transaction uncommitted undoes them.
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_GEST WHERE DB = -2")).toInt(), 0);
}

TEST_F(RecordSetTest, RequiredFieldRefusesThePostAndCancelRestores)
{
    openManagers(UpdateMode::ChangedFields);
    rs->setRequiredFields({QStringLiteral("NOME")});
    rs->edit();
    rs->setFieldValue(QStringLiteral("NOME"), QString());
    // The refused post leaves the row in edit, so the user can correct the value; cancel() then
    // brings back the name that was read.
    EXPECT_THROW(rs->post(), shell::DatabaseError);
    EXPECT_TRUE(rs->editing());
    rs->cancel();
    EXPECT_EQ(rs->fieldValue(QStringLiteral("NOME")).toString(), QStringLiteral("Francisco Aurélio Bezerra Sampaio"));
    EXPECT_EQ(rs->changeCount(), 0);
}

TEST_F(RecordSetTest, JoinedAndUndeclaredColumnsAreNotEditable)
{
    openManagers(UpdateMode::ChangedFields);
    EXPECT_FALSE(rs->flags(rs->index(0, rs->fieldIndex(QStringLiteral("UNIDADE")))) & Qt::ItemIsEditable);
    // Once this list is set, fields outside it are closed to editing: NOME is a base table column,
    // yet it is refused.
    rs->setEditableFields({QStringLiteral("CPF")});
    EXPECT_FALSE(rs->flags(rs->index(0, rs->fieldIndex(QStringLiteral("NOME")))) & Qt::ItemIsEditable);
    EXPECT_TRUE(rs->flags(rs->index(0, rs->fieldIndex(QStringLiteral("CPF")))) & Qt::ItemIsEditable);
}

} // namespace

namespace {

// A cursor broken under the grid is reported, not taken for the last row.
TEST_F(RecordSetTest, BrokenCursorIsAnErrorNotTheEnd)
{
    // Must exist before the fetch that fails, because the error arrives as a message and not as an
    // exception.
    CapturedMessages captured;
    rs = std::make_unique<RecordSet>();
    rs->setConnection(con->db());
    // The divisor is zero only at I = 600, so the rows before it read normally and the error comes
    // in the middle of fetching.
    rs->setSelectSql(QStringLiteral("WITH RECURSIVE N AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL "
                                    "SELECT I + 1 FROM N WHERE I < 1000) SELECT 1 / (600 - I) AS X FROM N"));
    rs->setReadOnly(true);
    rs->open();
    EXPECT_EQ(rs->rowCount(), RecordSet::kFetchSize);
    rs->fetchMore();
    rs->fetchMore(); // row 600 divides by zero
    EXPECT_LT(rs->rowCount(), 600);
    // One message and no more, even if the cursor broke in the first of the two calls.
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages().first().text.contains(QStringLiteral("divide"), Qt::CaseInsensitive)
                || captured.messages().first().text.contains(QStringLiteral("zero"), Qt::CaseInsensitive))
        << captured.messages().first().text.toStdString();
    // Otherwise a view would go on asking a dead cursor for more rows.
    EXPECT_FALSE(rs->canFetchMore());
}

// Two desks save the same row at the same moment: the engine holds the
// second save until the first ends, then refuses it with "deadlock - update
// conflicts with concurrent update". That is the other desk's change, said
// as such, not a deadlock (which would end the program).
TEST(RecordSetConcurrency, SaveHeldByAnotherDesksSaveIsAConflict)
{
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    TestConnection mesaA(db.open(QStringLiteral("mesa_a")), QStringLiteral("mesa_a"));
    // Left open on purpose: the uncommitted update keeps the row locked until the commit further
    // down.
    ASSERT_TRUE(mesaA.db().transaction());
    QSqlQuery qa(mesaA.db());
    ASSERT_TRUE(qa.exec(QStringLiteral("UPDATE TCMCE_GEST SET NOME = 'Mesa A' WHERE PK_TCMCE_GEST = 1")));

    // Starts at a value that no expected result has. The thread writes both variables and the test
    // reads them only after join(), so they need no lock.
    int erros = -1;
    QStringList textos;
    std::thread mesaB([&] {
        {
            // Opened inside the thread, because Qt allows a database connection to be used only
            // from the thread that created it.
            TestConnection b(db.open(QStringLiteral("mesa_b")), QStringLiteral("mesa_b"));
            RecordSet rs;
            rs.setConnection(b.db());
            rs.setSelectSql(QStringLiteral("SELECT PK_TCMCE_GEST, NOME FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 1"));
            rs.setBaseTable(QStringLiteral("TCMCE_GEST"));
            rs.setKeyFields({QStringLiteral("PK_TCMCE_GEST")});
            // Desk A has not committed yet, so desk B reads the old name and holds an outdated
            // value.
            rs.open();
            rs.setFieldValue(QStringLiteral("NOME"), QStringLiteral("Mesa B"));
            shell::TransactionScope scope(b.db());
            erros = rs.applyUpdates(-1);
            textos = rs.lastErrors();
            scope.rollback();
            rs.close();
        }
    });
    // Desk B's update waits on desk A's lock: then desk A commits.
    bool esperando = false;
    {
        TestConnection monitor(db.open(QStringLiteral("monitor")), QStringLiteral("monitor"));
        // Looks every 20 ms, for at most 20 seconds, for an UPDATE of this table that is still
        // executing. The monitor's own statement begins with SELECT, so it never counts itself.
        for (QDeadlineTimer prazo(20000); !esperando && !prazo.hasExpired(); QThread::msleep(20))
            esperando = monitor.scalar(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 "
                                                      "AND MON$SQL_TEXT LIKE 'UPDATE TCMCE_GEST%'"))
                            .toInt()
                > 0;
    }
    EXPECT_TRUE(esperando);
    // The commit has to come before the join: desk B is waiting for this lock, and joining first
    // would leave each side waiting for the other.
    ASSERT_TRUE(mesaA.db().commit());
    mesaB.join();
    EXPECT_EQ(erros, 1);
    EXPECT_EQ(textos.value(0), RecordSet::conflictText() + QStringLiteral(" (tabela TCMCE_GEST)."));
    EXPECT_EQ(mesaA.scalar(QStringLiteral("SELECT NOME FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 1")).toString(),
              QStringLiteral("Mesa A"));
}

} // namespace
