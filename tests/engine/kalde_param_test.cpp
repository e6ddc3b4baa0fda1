// KALDEPARAM.ini: the generation window's choices, read from a prepared file
// and written back key by key in the file's order.
#include "kalde_param.h"
#include "test_helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;

namespace {
const QString kPrepared = QStringLiteral(KALDE_TEST_DATA_DIR "/kaldeparam/KALDEPARAM.ini");
}

TEST(KaldeParam, ReadsThePreparedFile)
{
    // Section and keys found without letter case, blanks around values
    // dropped, the path kept as written (Windows-1252, back-slashes).
    const KaldeParam p = KaldeParam::ler(kPrepared);
    EXPECT_EQ(p.caminho, QString::fromUtf8("D:\\SIM\\2023\\Março\\"));
    EXPECT_EQ(p.referencia, 3);
    EXPECT_EQ(p.unidade, "057");
    EXPECT_EQ(p.tipoEnvio, 2);
    EXPECT_EQ(p.responsavelEnvio, 1);
    const QMap<QString, bool> expected = {
        {"BAS", true}, {"ORC", false}, {"DCR", true}, {"BAL", false}, {"OSC", false}, {"LCO", true},
        {"CRD", true}, {"DCD", true},  {"OSE", true}, {"OUT", false}, {"RPP", true}, {"CPF", true},
        {"CTR", true}, {"PAT", false},
    };
    EXPECT_EQ(p.grupos, expected);
}

TEST(KaldeParam, MissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    const KaldeParam p = KaldeParam::ler(dir.filePath("KALDEPARAM.ini"));
    EXPECT_EQ(p.caminho, "");
    EXPECT_EQ(p.referencia, -1);
    EXPECT_EQ(p.unidade, "");
    EXPECT_EQ(p.tipoEnvio, 0);
    EXPECT_EQ(p.responsavelEnvio, -1);
    ASSERT_EQ(p.grupos.size(), 14);
    for (bool on : p.grupos)
        EXPECT_TRUE(on);
}

TEST(KaldeParam, WritesSectionAndKeysInTheirOrder)
{
    QTemporaryDir dir;
    KaldeParam p = KaldeParam::ler(kPrepared);
    p.unidade = "187";
    const QString fresh = dir.filePath("KALDEPARAM.ini");
    QString error;
    ASSERT_TRUE(p.gravar(fresh, &error)) << error.toStdString();
    EXPECT_EQ(readFile(fresh), QByteArray("[KALDE]\r\n"
                                          "CAMINHO=D:\\SIM\\2023\\Mar\xe7o\\\r\n"
                                          "REFERENCIA=3\r\n"
                                          "UNIDADE=187\r\n"
                                          "TIPOENVIO=2\r\n"
                                          "RESPONSAVELENVIO=1\r\n"
                                          "CheckBAS=1\r\nCheckORC=0\r\nCheckDCR=1\r\nCheckBAL=0\r\nCheckOSC=0\r\n"
                                          "CheckLCO=1\r\nCheckCRD=1\r\nCheckDCD=1\r\nCheckOSE=1\r\nCheckOUT=0\r\n"
                                          "CheckRPP=1\r\nCheckCPF=1\r\nCheckCTR=1\r\nCheckPAT=0\r\n"));

    // Over the prepared file: each key changes in its own line, the comment
    // and the other section stay, and the missing keys are added.
    const QString copy = dir.filePath("copia.ini");
    ASSERT_TRUE(QFile::copy(kPrepared, copy));
    ASSERT_TRUE(p.gravar(copy, &error)) << error.toStdString();
    const QByteArray written = readFile(copy);
    EXPECT_TRUE(written.startsWith("; Escolhas da janela de gera\xe7\xe3o\r\n[VORN]\r\nano=2022\r\n\r\n[kalde]\r\n"));
    EXPECT_TRUE(written.contains("\r\nUNIDADE=187\r\n"));
    EXPECT_LT(written.indexOf("CheckPAT="), written.indexOf("CheckOSE="));
    const KaldeParam again = KaldeParam::ler(copy);
    EXPECT_EQ(again.unidade, "187");
    EXPECT_EQ(again.grupos, p.grupos);
    EXPECT_EQ(again.caminho, p.caminho);
}
