// The demo month (January 2023) run whole, every group, on a fresh database:
// a new user's first run must show no error other than the ones the demo
// data keeps on purpose (listed in db/README.md).
#include "geracao.h"
#include "kalde.h"
#include "ini_file.h"
#include "kalde_param.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Finding {
    QString codigo;
    QString texto;
};

/// Runs every group of January for a responsible party (0 PR, 1 CA, 2 UG),
/// assembled as the window assembles it, and returns the findings.
std::vector<Finding> runJanuary(const TestYearDb &db, int responsavel, const QString &folder)
{
    shell::YearDatabase yd;
    yd.path = db.databasePath();
    yd.user = "QTRVORN8";
    EscolhasGeracao escolhas;
    escolhas.referencia = 1;
    escolhas.ano = "2023";
    escolhas.responsavel = responsavel;
    for (const QString &g : KaldeParam::ordemGrupos())
        escolhas.grupos[g] = true;
    escolhas.pasta = folder;
    TestConnection con(db.open("demo_month"), "demo_month");
    std::unique_ptr<TKALDE> montada = montarGeracao(escolhas, con.db(), yd);
    TKALDE &run = *montada;

    std::vector<Finding> findings;
    bool ended = false;
    QObject receiver;
    QObject::connect(&run, &TKALDE::erro, &receiver,
                     [&](const QString &, const QString &codigo, int, const QString &texto, const QString &) {
                         findings.push_back({codigo, texto});
                     });
    QObject::connect(&run, &TKALDE::fim, &receiver, [&] { ended = true; });
    run.start();
    for (int i = 0; i < 2400 && !ended; ++i)
        QTest::qWait(50);
    run.wait();
    EXPECT_TRUE(ended) << "the run did not end";
    return findings;
}

} // namespace

TEST(DemoMonth, JanuaryOfEveryPartyHasNoErrorFinding)
{
    const struct {
        const char *party;
        int responsavel;
    } parties[] = {
        {"PR - Prefeitura", 0},
        {"CA - Câmara Municipal", 1},
        {"UG - Unidades Gestoras", 2},
    };
    for (const auto &p : parties) {
        TestYearDb db;
        ASSERT_TRUE(db.isValid());
        QTemporaryDir out;
        const std::vector<Finding> findings = runJanuary(db, p.responsavel, out.path());
        QStringList errors;
        for (const Finding &f : findings) {
            // No error is kept on purpose in the demo (db/README.md);
            // warnings (a text cut to its maximum) are.
            if (f.texto.startsWith(QLatin1String("Aviso - ")))
                continue;
            errors << f.codigo + ": " + f.texto;
        }
        EXPECT_TRUE(errors.isEmpty()) << p.party << ":\n" << errors.join("\n").toStdString();
        // A run that reached nothing would be clean too.
        EXPECT_GE(QDir(out.path()).entryList(QDir::Files).size(), 10) << p.party;
        // The revenue receipts of a first month, on a database where nothing
        // was ever imported.
        if (p.responsavel == 0) {
            EXPECT_TRUE(QFile::exists(out.path() + "/TR202301.DCR")) << p.party;
        }
    }
}

// The demo set-up (db/create_year_db.sh) as ./run.sh calls it.
TEST(DemoSetup, WritesOneYearKeyAndTheMunicipalityCode)
{
    QTemporaryDir base, iniFolder;
    QProcess setup;
    setup.setProcessChannelMode(QProcess::MergedChannels);
    setup.start(QStringLiteral(KALDE_CREATE_DB), {base.path(), "2023", iniFolder.path()});
    ASSERT_TRUE(setup.waitForFinished(120000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAll().toStdString();

    const QString vorn = QString::fromUtf8(readFile(iniFolder.filePath("VORN.INI")));
    int yearKeys = 0;
    for (const QString &line : vorn.split("\r\n"))
        if (line.section('=', 0, 0).trimmed().compare("ano", Qt::CaseInsensitive) == 0)
            ++yearKeys;
    EXPECT_EQ(yearKeys, 1) << vorn.toStdString();

    const QString paramPath = iniFolder.filePath("KALDEPARAM.ini");
    const platform::IniFile param(paramPath);
    QStringList expectedKeys = {"CAMINHO", "REFERENCIA", "UNIDADE", "TIPOENVIO", "RESPONSAVELENVIO"};
    for (const QString &g : KaldeParam::ordemGrupos())
        expectedKeys << "Check" + g;
    EXPECT_EQ(param.keys("KALDE"), expectedKeys);
    const KaldeParam p = KaldeParam::ler(paramPath);
    EXPECT_EQ(p.unidade, "187"); // TABEMPRESA.CODMUNTCE of the demo entities
    EXPECT_EQ(p.referencia, -1);
    EXPECT_EQ(p.responsavelEnvio, -1);
    EXPECT_EQ(p.caminho, "");
}

TEST(DemoSetup, KeepsTheUsersGenerationChoices)
{
    QTemporaryDir base, iniFolder;
    const QByteArray mine = "[KALDE]\r\nCAMINHO=/minha/pasta\r\nUNIDADE=999\r\n";
    {
        QFile f(iniFolder.filePath("KALDEPARAM.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(mine);
    }
    QProcess setup;
    setup.setProcessChannelMode(QProcess::MergedChannels);
    setup.start(QStringLiteral(KALDE_CREATE_DB), {base.path(), "2023", iniFolder.path()});
    ASSERT_TRUE(setup.waitForFinished(120000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAll().toStdString();
    EXPECT_EQ(readFile(iniFolder.filePath("KALDEPARAM.ini")), mine);
    EXPECT_TRUE(QFile::exists(iniFolder.filePath("VORN.INI")));
}
