// A generation run of group BAS over the demo month of the test database.
#include "historico.h"
#include "importacao.h"
#include "kalde.h"
#include "registry.h"
#include "small_tmpfs.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// One signal of a run, flattened so that signals of different shapes fit in one list in their
// order of arrival. kind is the signal's name; texto holds the status of a "progresso" or the
// description of an "erro"; coluna is filled for "erro" alone.
struct Notice {
    QString kind;
    QString grupo = {}, codigo = {}, texto = {};
    int coluna = 0;
};

// Gives each test its own database, output folder and list of notices. A test makes a run with
// start(), picks groups with setGerar(), starts the thread, lets waitForEnd() pump the events, and
// then reads notices and the folder. The run is a local of the test, so it goes before the
// receiver and the list its signals write to.
class KaldeRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.isValid()); }

    // Prepares a run for January 2023 without starting it, so a test can still change its
    // database, folder or groups.
    std::unique_ptr<TKALDE> start(const QString &entidades = "1, 2, 3, 4")
    {
        auto run = std::make_unique<TKALDE>("057", "202300", entidades, "01.01.2023", "31.01.2023");
        shell::YearDatabase yd;
        yd.path = db.databasePath();
        yd.user = "QTRVORN8";
        run->setDatabase(yd);
        run->setPath(out.path());
        // The signals are connected before the thread starts, so none is missed. With receiver as
        // context, a signal emitted on the run's thread is queued to the main one and arrives
        // while that thread's event loop turns.
        QObject::connect(run.get(), &TKALDE::inicio, &receiver, [this] { record({"inicio"}); });
        QObject::connect(run.get(), &TKALDE::progresso, &receiver,
                         [this](const QString &g, const QString &c, const QString &, const QString &s) {
                             record({"progresso", g, c, s});
                         });
        QObject::connect(run.get(), &TKALDE::erro, &receiver,
                         [this](const QString &g, const QString &c, int col, const QString &d, const QString &) {
                             record({"erro", g, c, d, col});
                         });
        QObject::connect(run.get(), &TKALDE::fim, &receiver, [this] { record({"fim"}); });
        return run;
    }
    void record(const Notice &n)
    {
        // Notices must arrive on the main thread.
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        // No lock is needed, because the list is written and read on the main thread alone.
        notices.push_back(n);
    }
    void waitForEnd()
    {
        // Waits up to 600 × 50 ms = 30 s. qWait is what delivers the queued notices; a plain sleep
        // would leave the list empty. The loop looks at the last notice, so "fim" must be the
        // final one.
        for (int i = 0; i < 600 && (notices.empty() || notices.back().kind != "fim"); ++i)
            QTest::qWait(50);
        // back() on an empty vector is undefined, so this comes first. A fatal failure here leaves
        // this helper alone; the calling test goes on.
        ASSERT_FALSE(notices.empty());
        ASSERT_EQ(notices.back().kind, "fim");
    }
    // The statuses of one record in order: "I" when it starts, then how it ended, such as {"I",
    // "0"} for a record with no lines.
    QStringList progressOf(const QString &codigo) const
    {
        QStringList out;
        for (const Notice &n : notices)
            if (n.kind == "progresso" && n.codigo == codigo)
                out << n.texto;
        return out;
    }
    static QByteArray read(const QString &path) { return readFile(path); }

    TestYearDb db;
    QTemporaryDir out;
    QObject receiver; // lives on the main thread: notices are queued to it
    std::vector<Notice> notices;
};

} // namespace

TEST_F(KaldeRunTest, GroupBasOfTheDemoMonthMatchesTheFixture)
{
    auto run = start();
    run->setGerar("BAS", true);
    run->start();
    waitForEnd();
    // "fim" is emitted while the thread is still running, and destroying a QThread that runs
    // aborts the program, so the test waits for the thread itself as well.
    run->wait();

    // Start first, end last, records in registry order, each "I" then its end.
    EXPECT_EQ(notices.front().kind, "inicio");
    QStringList order;
    for (const Notice &n : notices)
        if (n.kind == "progresso" && n.texto == "I")
            order << n.codigo;
    EXPECT_EQ(order, QStringList({"GE101", "OR103", "UO104", "CB106", "XC107", "UG108", "OD109"}));
    for (const QString &codigo : order) {
        const QStringList statuses = progressOf(codigo);
        // Fatal, because the next line indexes the list.
        ASSERT_EQ(statuses.size(), 2) << codigo.toStdString();
        EXPECT_EQ(statuses[0], "I");
    }

    QStringList findings;
    for (const Notice &n : notices)
        if (n.kind == "erro")
            findings << n.codigo + ":" + QString::number(n.coluna) + ":" + n.texto;

    const QDir expected(QStringLiteral(KALDE_TEST_DATA_DIR) + "/bas_202301");
    // Setting this variable turns the test into the tool that renews its own fixture, for when the
    // output changes on purpose.
    if (qEnvironmentVariableIsSet("KALDE_ATUALIZAR_FIXTURES")) {
        // Rewrites the fixture from this run; read the diff before committing it.
        QDir().mkpath(expected.path());
        for (const QString &file : QDir(out.path()).entryList(QDir::Files)) {
            // QFile::copy does not overwrite, so the old fixture file has to go first.
            QFile::remove(expected.filePath(file));
            QFile::copy(out.path() + "/" + file, expected.filePath(file));
        }
        // The findings are kept beside the folder, not in it, because the folder's listing is
        // compared with the run's output and one more file there would count as an expected one.
        QFile f(expected.filePath("../bas_202301_findings.txt"));
        f.open(QIODevice::WriteOnly);
        f.write(findings.join("\n").toUtf8() + "\n");
        // Skipping also leaves the test here, so the run is not compared with the files just
        // copied from it.
        GTEST_SKIP() << "fixture rewritten";
    }
    const QStringList expectedFiles = expected.entryList(QDir::Files, QDir::Name);
    // A missing fixture folder lists as empty, and the loop over its files would then compare
    // nothing.
    ASSERT_FALSE(expectedFiles.isEmpty());
    // The lists of names are compared as well as the contents, so a file too many fails the test
    // as much as one that is missing.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name), expectedFiles);
    for (const QString &file : expectedFiles)
        EXPECT_EQ(read(out.path() + "/" + file), read(expected.filePath(file))) << file.toStdString();

    // The findings the demo data plants.
    const QString expectedFindings = QString::fromUtf8(read(expected.filePath("../bas_202301_findings.txt"))).trimmed();
    // The fixture ends with a line break that the joined findings lack, hence the trimmed() above.
    // Order counts: the findings must arrive as they were recorded.
    EXPECT_EQ(findings.join("\n"), expectedFindings);
}

TEST_F(KaldeRunTest, GroupBalOfTheDemoMonthWritesEveryBalance)
{
    auto run = start();
    run->setGerar("BAL", true);
    run->start();
    waitForEnd();
    run->wait();

    QStringList order;
    for (const Notice &n : notices)
        if (n.kind == "progresso" && n.texto == "I")
            order << n.codigo;
    EXPECT_EQ(order, QStringList({"BR301", "BD302", "RX303", "DX304", "BC305", "BB306", "BE307", "BA308"}));
    for (const QString &codigo : order) {
        const QStringList statuses = progressOf(codigo);
        ASSERT_EQ(statuses.size(), 2) << codigo.toStdString();
        EXPECT_NE(statuses[1], "0") << codigo.toStdString(); // every balance has lines
        // A file is named by the first two letters of the record, the year and month, and the
        // group: BR301 gives BR202301.BAL.
        const QString file = codigo.left(2) + "202301.BAL";
        EXPECT_FALSE(read(out.path() + "/" + file).isEmpty()) << file.toStdString();
    }
    // Without group DCD there is nothing to compare BD 302 with.
    for (const Notice &n : notices)
        EXPECT_FALSE(n.kind == "erro" && n.grupo.isEmpty()) << n.texto.toStdString();
}

TEST_F(KaldeRunTest, GroupsWithoutRecordTypesStillStartAndEnd)
{
    auto run = start();
    run->setGerar("OSC", true);
    run->start();
    waitForEnd();
    run->wait();
    // Just "inicio" and "fim": a group with no record types reports neither progress nor an error.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].kind, "inicio");
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(KaldeRunTest, RecordTypesWithoutQueryEndWithNoLines)
{
    auto run = start();
    run->setGerar("CPF", true);
    run->start();
    waitForEnd();
    run->wait();
    // Having no query is not an error: the record starts, ends with "0" and leaves no file, not
    // even an empty one.
    EXPECT_EQ(progressOf("AP951"), QStringList({"I", "0"}));
    EXPECT_EQ(progressOf("AF959"), QStringList({"I", "0"}));
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(KaldeRunTest, MissingDatabaseIsReported)
{
    auto run = start();
    shell::YearDatabase yd;
    yd.path = db.folder() + "nao-existe.FDB";
    yd.user = "QTRVORN8";
    // Replaces the valid database set by start(). The run opens the database itself, so the
    // failure shows up as a notice and not here.
    run->setDatabase(yd);
    run->setGerar("BAS", true);
    run->start();
    waitForEnd();
    run->wait();
    // "inicio", the error and "fim": no record is tried without a database, yet the run still ends
    // in the usual way, which waitForEnd() depends on.
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[1].kind, "erro");
    EXPECT_TRUE(notices[1].texto.startsWith("Erro - Não foi possível abrir a base de dados"));
}

TEST_F(KaldeRunTest, FirstRunOnAFreshDatabaseWritesTheReceipts)
{
    // Nothing was ever imported: the run makes the history tables it reads,
    // so the receipts (which read the imported budget) get their file.
    {
        // An invalid result means that no row was found. The block closes this connection before
        // the run begins.
        TestConnection check(db.open("antes"), "antes");
        EXPECT_FALSE(check.scalar("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'KALDE_ORC_RE201'").isValid());
    }
    auto run = start();
    run->setGerar("DCR", true);
    run->start();
    waitForEnd();
    run->wait();

    for (const Notice &n : notices)
        EXPECT_FALSE(n.kind == "erro" && n.codigo == "TR401") << n.texto.toStdString();
    ASSERT_EQ(progressOf("TR401").size(), 2);
    EXPECT_NE(progressOf("TR401")[1], "0");
    // A failed record could also pass the test for "0", so "E" is ruled out separately.
    EXPECT_NE(progressOf("TR401")[1], "E");
    const QByteArray tr = read(out.path() + "/TR202301.DCR");
    EXPECT_FALSE(tr.isEmpty());
    EXPECT_TRUE(tr.startsWith("\"401\",\"057\","));

    // A connection opened after the run sees the tables only if the run committed them.
    TestConnection check(db.open("depois"), "depois");
    for (const char *table : {"KALDE_ORC_RE201", "KALDE_DCR_TR401", "KALDE_DCR_AT402", "KALDE_DCR_TX403", "KALDE_DCR_AX404"})
        EXPECT_TRUE(check.scalar(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'").arg(table)).isValid())
            << table;
    // Only what the run reads.
    EXPECT_FALSE(check.scalar("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'KALDE_BAS_GE101'").isValid());
}

TEST_F(KaldeRunTest, TablesReadByARunAreItsOwnAndThoseItsQueriesName)
{
    RunParams params;
    params.muniCod = "057";
    params.exercOrc = "202300";
    params.entidades = "1";
    params.dataIni = "01.01.2023";
    params.dataFim = "31.01.2023";
    QStringList names;
    // RE 201 comes along although its group was not asked for, because a query of DCR names its
    // table. Following the queries this way is what lets a first run on a fresh database work.
    for (const RecordType *t : tabelasLidasNaGeracao(params, {"DCR"}))
        names << t->tabelaHistorico();
    EXPECT_EQ(names, QStringList({"KALDE_ORC_RE201", "KALDE_DCR_TR401", "KALDE_DCR_AT402", "KALDE_DCR_TX403",
                                  "KALDE_DCR_AX404"}));
    EXPECT_EQ(tabelasLidasNaGeracao(params, {"OSC"}).size(), 0);
    // CPF has no queries, yet its nine record types still bring their own tables, while OSC has no
    // types and so brings none.
    EXPECT_EQ(tabelasLidasNaGeracao(params, {"CPF"}).size(), 9);
}

TEST_F(KaldeRunTest, FileOfAnEarlierRunInTheFolderIsNamed)
{
    // RE 201 has no query, so never a file: one written by an earlier
    // program stays in the folder, where it would be sent as current.
    QFile old(out.path() + "/RE202301.ORC");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo\r\n");
    old.close();
    auto run = start();
    run->setGerar("ORC", true);
    run->start();
    waitForEnd();
    run->wait();
    QStringList findings;
    for (const Notice &n : notices)
        if (n.kind == "erro")
            findings << n.grupo + ":" + n.codigo + ":" + n.texto;
    // A warning and not an error, and the one finding of the run. The old file must come through
    // untouched.
    EXPECT_EQ(findings, QStringList({QString::fromUtf8("ORC:RE201:Aviso - RE202301.ORC não foi gravado nesta geração: "
                                                       "arquivo de geração anterior mantido na pasta")}));
    EXPECT_EQ(read(out.path() + "/RE202301.ORC"), QByteArray("antigo\r\n"));
}

TEST_F(KaldeRunTest, StopRequestedBeforeTheEndWritesNoFile)
{
    auto run = start();
    for (const QString &g : grupos())
        run->setGerar(g, true);
    // Asked to stop as soon as the first record starts.
    QObject::connect(run.get(), &TKALDE::progresso, &receiver, [r = run.get()] { r->requestInterruption(); });
    run->start();
    waitForEnd();
    run->wait();
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
    // RC999 is the last type in the registry. Fewer than two statuses means it never reached its
    // end, so the stop came before the run was complete.
    EXPECT_LT(progressOf("RC999").size(), 2);
}

TEST_F(KaldeRunTest, AnAbandonedRunEndsAndGoesOnItsOwn)
{
    auto run = start();
    for (const QString &g : grupos())
        run->setGerar(g, true);
    // abandonar takes over the unique_ptr, so the test no longer owns the run. The QPointer turns
    // null once the object is deleted and is the one way left to see that happen.
    QPointer<TKALDE> watched = run.get();
    run->start();
    QElapsedTimer clock;
    clock.start();
    TKALDE::abandonar(std::move(run));
    EXPECT_LT(clock.elapsed(), 200); // the caller never waits for it
    // The event loop is kept turning while waiting, for up to 30 s, as deletion on this thread may
    // depend on it.
    for (int i = 0; i < 600 && watched; ++i)
        QTest::qWait(50);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
    // Its notices went nowhere after it was let go.
    EXPECT_TRUE(notices.empty() || notices.back().kind != "fim");
}

TEST_F(KaldeRunTest, HistoryTableThatCannotBeMadeIsSaid)
{
    // A view holds the name of the table the run needs.
    db.exec({"CREATE VIEW KALDE_ORC_RE201 (MES_REF) AS SELECT CAST('01' AS VARCHAR(6)) FROM RDB$DATABASE"});
    // Tables and views share one set of names in Firebird, so the view above makes the creation of
    // the history table fail.
    auto run = start();
    run->setGerar("ORC", true);
    run->start();
    waitForEnd();
    run->wait();
    QStringList findings;
    for (const Notice &n : notices)
        if (n.kind == "erro")
            findings << n.grupo + ":" + n.codigo + ":" + n.texto;
    ASSERT_EQ(findings.size(), 1) << findings.join("\n").toStdString();
    // Only the start is compared, since what follows the colon is the reason for the failure. The
    // run carries on to "fim" after this warning.
    EXPECT_TRUE(findings[0].startsWith(QString::fromUtf8("ORC:RE201:Aviso - Não foi possível criar ou ajustar a tabela "
                                                         "KALDE_ORC_RE201: ")))
        << findings[0].toStdString();
    EXPECT_EQ(notices.back().kind, "fim");
}

// Another desk saves while a run goes: a manager's name changed and a month
// of managing units imported as sent, both committed once the first record
// has started. The run reads the database as it stood when it began, so its
// files are the fixture's, byte for byte.
TEST_F(KaldeRunTest, ChangeCommittedByAnotherDeskMidRunStaysOutOfTheRunsFiles)
{
    const QDir expected(QStringLiteral(KALDE_TEST_DATA_DIR) + "/bas_202301");
    QTemporaryDir enviados;
    // The month sent by the other desk is the fixture's own UG file, so the import is sure to have
    // a well-formed file to read.
    ASSERT_TRUE(QFile::copy(expected.filePath("UG202301.BAS"), enviados.filePath("UG202301.BAS")));

    auto run = start();
    run->setGerar("BAS", true);
    bool mudou = false;
    // Direct: the other desk's commit ends before the first record's query.
    QObject::connect(
        run.get(), &TKALDE::progresso, run.get(),
        [&](const QString &, const QString &codigo, const QString &, const QString &status) {
            // The signal comes for each record, at its start and at its end; this lets the change
            // happen once, when GE101 starts.
            if (codigo != "GE101" || status != "I")
                return;
            const QString nome = QStringLiteral("outra_mesa");
            {
                // This slot runs on the run's thread, and a Qt SQL connection may be used only on
                // the thread that made it, so it is opened here and closed with the block.
                TestConnection outra(db.open(nome), nome);
                QSqlQuery q(outra.db());
                // Asking for affected rows matters: an update that matched nothing would succeed
                // too, and the files would then match the fixture without proving anything.
                mudou = q.exec("UPDATE TCMCE_GEST SET NOME = 'NOME SALVO POR OUTRA MESA'") && q.numRowsAffected() > 0;
                ImportadorArquivos importador(outra.db(), "2023");
                const ResumoImportacao r = importador.importar(enviados.path(), [](const shell::UserMessage &) {});
                mudou = mudou && r.importados.size() == 1;
            }
        },
        Qt::DirectConnection);
    run->start();
    waitForEnd();
    run->wait();
    // mudou was written on the run's thread; reading it is sound because wait() has returned.
    ASSERT_TRUE(mudou) << "the other desk's changes were not committed";

    for (const QString &file : expected.entryList(QDir::Files))
        EXPECT_EQ(read(out.path() + "/" + file), read(expected.filePath(file))) << file.toStdString();
    TestConnection check(db.open("check"), "check");
    // Read through a new connection, this shows the new name really is in the database, so the
    // unchanged files come from the run's view of it and not from a lost update.
    EXPECT_GT(check.scalar("SELECT COUNT(*) FROM TCMCE_GEST WHERE NOME = 'NOME SALVO POR OUTRA MESA'").toInt(), 0);
}

// A folder that refuses the files: no record's row is left saying success.
TEST_F(KaldeRunTest, ReadOnlyFolderLeavesNoRowSayingSuccess)
{
    SmallTmpfs disk(256);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    // The folder has to be made while the disk still takes writes.
    ASSERT_TRUE(QDir(disk.path()).mkdir("SIM"));
    ASSERT_TRUE(disk.somenteLeitura()) << "the file system could not be made read-only";

    // Two ways to be refused: SIM exists but takes no files, and SIM/JANEIRO does not exist and
    // cannot be made.
    for (const QString &pasta : {disk.path() + "/SIM", disk.path() + "/SIM/JANEIRO"}) {
        SCOPED_TRACE(pasta.toStdString());
        // The "fim" of the previous pass would make waitForEnd() return at once, before the new
        // run had done anything.
        notices.clear();
        auto run = start();
        run->setGerar("BAS", true);
        run->setPath(pasta);
        run->start();
        waitForEnd();
        run->wait();
        bool erroDeGravacao = false;
        for (const Notice &n : notices)
            erroDeGravacao = erroDeGravacao || (n.kind == "erro" && n.texto.startsWith("Erro - Não foi possível"));
        EXPECT_TRUE(erroDeGravacao);
        for (const QString &codigo : {"GE101", "OR103", "UO104", "CB106", "XC107", "UG108", "OD109"}) {
            const QStringList statuses = progressOf(codigo);
            ASSERT_FALSE(statuses.isEmpty()) << codigo.toStdString();
            // The last status is what a row is left showing, so "S" must not stand there when the
            // file was not written, whatever came before it.
            EXPECT_NE(statuses.last(), "S") << codigo.toStdString();
        }
    }
}
