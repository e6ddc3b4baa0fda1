/*
 * Checks which folder camIniUsuario chooses for an INI file: the program folder, or a private copy
 * under APPDATA when TERMINAL_SERVICES is on. The fixture builds both places inside a temporary
 * folder and steers the choice through the program folder setting, the environment and the
 * VORN.INI it writes. These settings belong to the whole process, so SetUp saves the environment
 * and TearDown puts it back. The last test covers the plain environment reader.
 */
#include "ini_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

class CamIniUsuarioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = dir.path() + "/programa/";
        QDir().mkpath(program);
        appData = dir.path() + "/AppData/Roaming";
        savedAppData = qgetenv("APPDATA");
        savedDomain = qgetenv("USERDOMAIN");
        // A domain set on the machine running the tests could otherwise add the installation's
        // name to the expected path.
        qunsetenv("USERDOMAIN");
        setProgramFolder(program);
    }
    void TearDown() override
    {
        setProgramFolder(QString());
        // A null array means the variable was not set at all, which differs from set but empty;
        // each case is restored as it was.
        savedAppData.isNull() ? qunsetenv("APPDATA") : qputenv("APPDATA", savedAppData);
        savedDomain.isNull() ? qunsetenv("USERDOMAIN") : qputenv("USERDOMAIN", savedDomain);
    }
    void writeIni(const QString &folder, const QByteArray &terminalServices, const QByteArray &extra = {})
    {
        // The name is appended directly, so `folder` must already end with a separator.
        QFile f(folder + "VORN.INI");
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("[VORN]\r\nano=2023\r\nTERMINAL_SERVICES=" + terminalServices + "\r\n" + extra);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    QTemporaryDir dir;
    QString program, appData;
    QByteArray savedAppData, savedDomain;
};

} // namespace

TEST_F(CamIniUsuarioTest, ProgramFolderWhenTerminalServicesAreOff)
{
    qputenv("APPDATA", appData.toUtf8());
    // The switch is exactly an upper-case "S": neither "s" nor "SIM" turns it on.
    for (const QByteArray &ts : {QByteArray("N"), QByteArray("s"), QByteArray("SIM")}) {
        writeIni(program, ts);
        EXPECT_EQ(camIniUsuario("VORN.INI"), program) << ts.constData();
    }
    // Asking for the path must leave no trace under APPDATA while the switch is off.
    EXPECT_FALSE(QDir(appData + "/Brenholt").exists());
}

TEST_F(CamIniUsuarioTest, PrivateCopyUnderAppData)
{
    qputenv("APPDATA", appData.toUtf8());
    // Blanks around the "S" are ignored, so this still counts as on.
    writeIni(program, " S ", "Servidor=srv\r\n");
    const QString expected = appData + "/Brenholt/VORN_8/";
    EXPECT_EQ(camIniUsuario("VORN.INI"), expected);
    EXPECT_EQ(read(expected + "VORN.INI"), read(program + "VORN.INI"));

    // The copy, once made, is the user's own: it is not refreshed...
    QFile::remove(expected + "VORN.INI");
    // Different content in the user's copy makes it visible whether a later call overwrote it.
    writeIni(expected, "S", "Servidor=meu\r\n");
    EXPECT_EQ(camIniUsuario("VORN.INI"), expected);
    EXPECT_TRUE(read(expected + "VORN.INI").contains("Servidor=meu"));
    // ... unless a copy is forced.
    EXPECT_EQ(camIniUsuario("VORN.INI", true), expected);
    EXPECT_TRUE(read(expected + "VORN.INI").contains("Servidor=srv"));
    EXPECT_EQ(iniEmUso("VORN.INI"), expected + "VORN.INI");
}

TEST_F(CamIniUsuarioTest, ProgramFolderWithoutAppData)
{
    qunsetenv("APPDATA");
    writeIni(program, "S");
    EXPECT_EQ(camIniUsuario("VORN.INI"), program);
    // An APPDATA of blanks counts as not set; otherwise the copy would go to a path that begins
    // with spaces.
    qputenv("APPDATA", "   ");
    EXPECT_EQ(camIniUsuario("VORN.INI"), program);
}

TEST_F(CamIniUsuarioTest, ProgramFolderWhenTheFileCannotBeCopied)
{
    qputenv("APPDATA", appData.toUtf8());
    writeIni(program, "S");
    // KALDEPARAM.ini was never written to the program folder, so there is nothing to copy. The
    // answer falls back to that folder instead of naming a private one that lacks the file.
    EXPECT_EQ(camIniUsuario("KALDEPARAM.ini"), program);
    EXPECT_FALSE(QFile::exists(appData + "/Brenholt/VORN_8/KALDEPARAM.ini"));
}

TEST_F(CamIniUsuarioTest, MakersDomainKeepsOneCopyPerInstallation)
{
    // A Windows program folder, as one file-name component on this system.
    const QString windowsProgram = dir.path() + "/C:\\Sistemas\\Cidade X\\VORN\\";
    setProgramFolder(windowsProgram);
    writeIni(windowsProgram, "S");
    qputenv("APPDATA", appData.toUtf8());
    // The domain is recognised despite the blanks around it. The folder above the program's own,
    // "Cidade X", then joins the path as "Cidade_X", which keeps two installations from sharing
    // one copy.
    qputenv("USERDOMAIN", " dcbrenholt ");
    EXPECT_EQ(camIniUsuario("VORN.INI"), appData + "/Brenholt/Cidade_X/VORN_8/");
}

TEST_F(CamIniUsuarioTest, MissingIniMeansOff)
{
    // No VORN.INI is written here, so the switch cannot be read and counts as off.
    qputenv("APPDATA", appData.toUtf8());
    EXPECT_EQ(camIniUsuario("VORN.INI"), program);
}

TEST_F(CamIniUsuarioTest, InstallsTheExceptionTranslatorEveryCall)
{
    int installs = 0;
    setAppExceptionInstaller([&] { ++installs; });
    camIniUsuario("VORN.INI");
    camIniUsuario("KALDEPARAM.ini");
    // The installer refers to the local `installs`, so it has to be removed before that variable
    // goes out of scope.
    setAppExceptionInstaller(nullptr);
    EXPECT_EQ(installs, 2);
}

TEST(GetEnvVarValue, ReadsTheProcessEnvironment)
{
    qputenv("KALDE_TESTE_VAR", "valor");
    EXPECT_EQ(GetEnvVarValue("KALDE_TESTE_VAR"), "valor");
    qunsetenv("KALDE_TESTE_VAR");
    EXPECT_EQ(GetEnvVarValue("KALDE_TESTE_VAR"), "");
}
