/*
 * Checks IniFile against exact file bytes: what it finds when reading and what is left on disk
 * after a write. The fixture puts raw bytes in a temporary folder, a test opens an IniFile on that
 * path, and the write tests read the file back raw, so a mistake shared by the class's reader and
 * writer still shows. writeString reaches the disk by itself; setString is followed by save().
 */
#include "ini_file.h"
#include "small_tmpfs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Calls within one test share a path and truncate it, so the latest bytes replace the earlier
    // ones. The QFile closes on return, which flushes the bytes before an IniFile opens them.
    QString write(const QByteArray &bytes)
    {
        const QString path = dir.path() + QStringLiteral("/VORN.INI");
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    QByteArray read(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(IniFileTest, FindsSectionsAndKeysWhateverTheirCase)
{
    // Spaces around the equals sign and at the line's end are dropped: "Servidor = srv01 " reads
    // as "srv01".
    IniFile ini(write("[Vorn]\r\nANO=2023\r\nServidor = srv01 \r\n"));
    EXPECT_EQ(ini.readString("VORN", "ano"), "2023");
    EXPECT_EQ(ini.readString("vorn", "SERVIDOR"), "srv01");
    EXPECT_EQ(ini.readString("VORN", "DLL", "fbclient.dll"), "fbclient.dll");
    EXPECT_EQ(ini.readString("outra", "ano", "x"), "x");
    EXPECT_TRUE(ini.valueExists("VORN", "Ano"));
    EXPECT_FALSE(ini.sectionExists("analytics"));
}

TEST_F(IniFileTest, ReadsValuesRaw)
{
    // Backslashes are plain text, even the one ending a line, and commas do not split a value.
    // Without a byte order mark, the single byte E3 reads as "ã".
    IniFile ini(write("[VORN]\r\nCaminho_Base_Dados=D:\\SIM\\VORN_8\\\r\nLista=a,b,c\r\nNome=S\xE3o Jo\xE3o\r\n"
                      "Vazio=\r\nCom espaco=um valor\r\n"));
    EXPECT_EQ(ini.readString("VORN", "Caminho_Base_Dados"), "D:\\SIM\\VORN_8\\");
    EXPECT_EQ(ini.readString("VORN", "Lista"), "a,b,c");
    EXPECT_EQ(ini.readString("VORN", "Nome"), QStringLiteral("São João"));
    // A key present with nothing after the equals sign beats the default.
    EXPECT_EQ(ini.readString("VORN", "Vazio", "padrão"), "");
    EXPECT_EQ(ini.readString("VORN", "Com espaco"), "um valor");
}

TEST_F(IniFileTest, AcceptsAnyLineEndAndAByteOrderMark)
{
    const struct {
        const char *name;
        // The mixed case also ends without a line end. A byte order mark left in the text would
        // hide the bracket that opens the section.
        QByteArray bytes;
    } cases[] = {
        {"LF", "[VORN]\nano=2023\nServidor=s\n"},
        {"CR", "[VORN]\rano=2023\rServidor=s\r"},
        {"mixed", "[VORN]\r\nano=2023\nServidor=s"},
        {"BOM", "\xEF\xBB\xBF[VORN]\r\nano=2023\r\nServidor=s\r\n"},
        {"blank lines and comments", "; comentário\r\n\r\n[VORN]\r\n;ano=1999\r\nano=2023\r\n\r\nServidor=s\r\n"},
    };
    for (const auto &c : cases) {
        IniFile ini(write(c.bytes));
        EXPECT_EQ(ini.readString("VORN", "ano"), "2023") << c.name;
        EXPECT_EQ(ini.readString("VORN", "Servidor"), "s") << c.name;
    }
}

TEST_F(IniFileTest, FirstOccurrenceWins)
{
    // The second section matches the first when case is ignored, and its keys are not merged in:
    // DLL falls back to "none".
    IniFile ini(write("[VORN]\r\nano=2023\r\nano=2022\r\n[vorn]\r\nDLL=x\r\n"));
    EXPECT_EQ(ini.readString("VORN", "ano"), "2023");
    EXPECT_EQ(ini.readString("VORN", "DLL", "none"), "none");
}

TEST_F(IniFileTest, WritesInPlaceKeepingTheRest)
{
    // The literal is split after E7 because the "a" that follows would be taken as another hex
    // digit.
    const QString path = write("; cabe\xE7" "alho\r\n[VORN]\r\nAno=2022\r\nServidor=\r\n\r\n[analytics]\r\ncidade=Iguatu\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString("vorn", "ANO", "2023"));
    ASSERT_TRUE(ini.writeString("VORN", "DLL", "fbclient.dll"));
    ASSERT_TRUE(ini.writeString("KALDE", "Pasta", "C:\\SIM 2023\\"));
    // Ano keeps its spelling though written as ANO, DLL lands before the blank line closing its
    // section, and the new section goes last after a blank line.
    EXPECT_EQ(read(path), QByteArray("; cabe\xE7" "alho\r\n[VORN]\r\nAno=2023\r\nServidor=\r\nDLL=fbclient.dll\r\n\r\n"
                                     "[analytics]\r\ncidade=Iguatu\r\n\r\n[KALDE]\r\nPasta=C:\\SIM 2023\\\r\n"));
    EXPECT_EQ(IniFile(path).readString("kalde", "pasta"), "C:\\SIM 2023\\");
}

TEST_F(IniFileTest, KeepsLineEndsAndEncodingOfTheFile)
{
    const QString lf = write("[VORN]\nano=2022\n");
    ASSERT_TRUE(IniFile(lf).writeString("VORN", "cidade", QStringLiteral("Crateús")));
    // The added line takes the file's LF, and "ú" becomes the single byte FA.
    EXPECT_EQ(read(lf), QByteArray("[VORN]\nano=2022\ncidade=Crate\xFAs\n"));

    const QString bom = write("\xEF\xBB\xBF[VORN]\r\nano=2022\r\n");
    ASSERT_TRUE(IniFile(bom).writeString("VORN", "cidade", QStringLiteral("Crateús")));
    // With the mark present, the same letter takes the two UTF-8 bytes C3 BA.
    EXPECT_EQ(read(bom), QByteArray("\xEF\xBB\xBF[VORN]\r\nano=2022\r\ncidade=Crate\xC3\xBAs\r\n"));
}

TEST_F(IniFileTest, CreatesAMissingFileAndRefusesTextItCannotHold)
{
    const QString path = dir.path() + QStringLiteral("/KALDEPARAM.ini");
    IniFile ini(path);
    EXPECT_FALSE(ini.fileExists());
    EXPECT_EQ(ini.readString("KALDE", "Mes", "01"), "01");
    ASSERT_TRUE(ini.writeString("KALDE", "Mes", "03"));
    EXPECT_EQ(read(path), QByteArray("[KALDE]\r\nMes=03\r\n"));

    QString error;
    // This character has no single-byte form in a file without the mark, so the write is refused
    // before the content changes.
    EXPECT_FALSE(IniFile(path).writeString("KALDE", "Nome", QStringLiteral("\u4e2d"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(path), QByteArray("[KALDE]\r\nMes=03\r\n"));
}

TEST_F(IniFileTest, ReportsAFolderThatCannotBeWritten)
{
    // The folder "sumiu" is never created, so the file cannot be either.
    IniFile ini(dir.path() + QStringLiteral("/sumiu/VORN.INI"));
    QString error;
    EXPECT_FALSE(ini.writeString("VORN", "ano", "2023", &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Não foi possível gravar")));
}

// A full disk must leave the INI as it was, not empty, and say so.
TEST_F(IniFileTest, SaveOnAFullDiskKeepsTheFileAndSaysSo)
{
    SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << "sem disco cheio para o teste: " << disk.why();
    const QString path = disk.path() + QStringLiteral("/KALDEPARAM.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[KALDE]\r\nUNIDADE=187\r\n");
    }
    disk.fill();
    IniFile ini(path);
    // The value needs far more room than the 22 bytes already stored, so the save cannot fit on
    // the filled disk.
    ini.setString(QStringLiteral("KALDE"), QStringLiteral("PASTA"), QString(4096, QLatin1Char('x')));
    QString error;
    EXPECT_FALSE(ini.save(&error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(read(path), QByteArray("[KALDE]\r\nUNIDADE=187\r\n"));
}
