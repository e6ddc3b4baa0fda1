// A generation run of group BAS over the demo month of the test database.
#include "kalde.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Notice {
    QString kind;
    QString grupo = {}, codigo = {}, texto = {};
    int coluna = 0;
};

class KaldeRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.isValid()); }

    std::unique_ptr<TKALDE> start(const QString &entidades = "1, 2, 3, 4")
    {
        auto run = std::make_unique<TKALDE>("057", "202300", entidades, "01.01.2023", "31.01.2023");
        shell::YearDatabase yd;
        yd.path = db.databasePath();
        yd.user = "QTRVORN8";
        run->setDatabase(yd);
        run->setPath(out.path());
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
        notices.push_back(n);
    }
    void waitForEnd()
    {
        for (int i = 0; i < 600 && (notices.empty() || notices.back().kind != "fim"); ++i)
            QTest::qWait(50);
        ASSERT_FALSE(notices.empty());
        ASSERT_EQ(notices.back().kind, "fim");
    }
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
        ASSERT_EQ(statuses.size(), 2) << codigo.toStdString();
        EXPECT_EQ(statuses[0], "I");
    }

    QStringList findings;
    for (const Notice &n : notices)
        if (n.kind == "erro")
            findings << n.codigo + ":" + QString::number(n.coluna) + ":" + n.texto;

    const QDir expected(QStringLiteral(KALDE_TEST_DATA_DIR) + "/bas_202301");
    if (qEnvironmentVariableIsSet("KALDE_ATUALIZAR_FIXTURES")) {
        // Rewrites the fixture from this run; read the diff before committing it.
        QDir().mkpath(expected.path());
        for (const QString &file : QDir(out.path()).entryList(QDir::Files)) {
            QFile::remove(expected.filePath(file));
            QFile::copy(out.path() + "/" + file, expected.filePath(file));
        }
        QFile f(expected.filePath("../bas_202301_findings.txt"));
        f.open(QIODevice::WriteOnly);
        f.write(findings.join("\n").toUtf8() + "\n");
        GTEST_SKIP() << "fixture rewritten";
    }
    const QStringList expectedFiles = expected.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(expectedFiles.isEmpty());
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name), expectedFiles);
    for (const QString &file : expectedFiles)
        EXPECT_EQ(read(out.path() + "/" + file), read(expected.filePath(file))) << file.toStdString();

    // The findings the demo data plants.
    const QString expectedFindings = QString::fromUtf8(read(expected.filePath("../bas_202301_findings.txt"))).trimmed();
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
    run->setDatabase(yd);
    run->setGerar("BAS", true);
    run->start();
    waitForEnd();
    run->wait();
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[1].kind, "erro");
    EXPECT_TRUE(notices[1].texto.startsWith("Erro - Não foi possível abrir a base de dados"));
}
