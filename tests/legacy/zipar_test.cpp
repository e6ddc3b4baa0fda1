// The run's zip archive: its name rule, its members, and that other tools open it.
#include "zipar.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace legacy;

// The name joins municipality, year, month, a letter for the responsible, and two characters each
// for orgao and unidade. So "057", "2023", "01", UG, "3" and "1" give 057202301I0301.
TEST(Zipar, NameRule)
{
    struct Case {
        QString responsavel, orgao, unidade, nome;
    };
    const Case cases[] = {
        {"PR - Prefeitura", "", "", "057202301PAAAA"},
        {"  UG - Unidades Gestoras", "3", "1", "057202301I0301"},
        {"CA - Câmara Municipal", "12", "7", "057202301C1207"},
        {"", "", "", "057202301OAAAA"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nomeArquivoZip("057", "2023", "01", c.responsavel, c.orgao, c.unidade), c.nome);
}

TEST(Zipar, DeflatedMembersUnderTheirBareNamesThatUnzipAccepts)
{
    QTemporaryDir dir;
    QDir d(dir.path());
    const QByteArray ge = QByteArray("001,\"JO\xC3O\",10.50\r\n").repeated(200);
    // Very short on purpose of the check below: even a member this small must be stored as
    // deflated.
    const QByteArray cb = "002,\"X\"\r\n";
    for (const auto &[nome, dados] : {std::pair{"GE202301.BAS", ge}, std::pair{"CB202301.BAS", cb}}) {
        QFile f(d.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
    }
    // A file that is no archive already has the final name. It must be replaced, not opened and
    // added to.
    QFile antigo(d.filePath("057202301PAAAA.zip"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("lixo");
    antigo.close();

    QString erro;
    // SUMIU.BAS does not exist. It is passed over without an error, and the other two keep their
    // order.
    ASSERT_TRUE(Zipar(dir.path(), "057202301PAAAA.zip",
                      {d.filePath("GE202301.BAS"), d.filePath("SUMIU.BAS"), d.filePath("CB202301.BAS")}, &erro))
        << erro.toStdString();

    int codigo = 0;
    // ZIP_CHECKCONS makes libzip compare the archive's headers with each other and refuse one that
    // disagrees.
    zip_t *zip = zip_open(QFile::encodeName(d.filePath("057202301PAAAA.zip")).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
    ASSERT_NE(zip, nullptr) << codigo;
    ASSERT_EQ(zip_get_num_entries(zip, 0), 2);
    const QByteArray esperado[] = {ge, cb};
    const char *nomes[] = {"GE202301.BAS", "CB202301.BAS"};
    for (int i = 0; i < 2; ++i) {
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(zip, i, 0, &st), 0);
        EXPECT_STREQ(st.name, nomes[i]);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
        // st.size is the size before compression, so the buffer takes the whole member in one
        // read.
        QByteArray dados(qsizetype(st.size), '\0');
        zip_file_t *f = zip_fopen_index(zip, i, 0);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(zip_fread(f, dados.data(), st.size), zip_int64_t(st.size));
        zip_fclose(f);
        EXPECT_EQ(dados, esperado[i]);
    }
    zip_close(zip);

    const QString unzip = QStandardPaths::findExecutable("unzip");
    ASSERT_FALSE(unzip.isEmpty()) << "unzip is installed by scripts/install_deps.sh";
    QProcess p;
    // With -t, unzip unpacks each member in memory and checks its CRC without writing files.
    p.start(unzip, {"-t", d.filePath("057202301PAAAA.zip")});
    ASSERT_TRUE(p.waitForFinished(10000));
    // The message is built only when the check fails, so on success the output is still unread for
    // the next line.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().contains("No errors detected"));
}

// Finding none of the named files is a success, but an archive left by an earlier run must go, or
// it would pass for this run's.
TEST(Zipar, NothingToPackWritesNoArchive)
{
    QTemporaryDir dir;
    QFile antigo(QDir(dir.path()).filePath("x.zip"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.close();
    EXPECT_TRUE(Zipar(dir.path(), "x.zip", {QDir(dir.path()).filePath("SUMIU.BAS")}));
    EXPECT_FALSE(QFile::exists(antigo.fileName()));
}

// The folder does not exist, so the call returns false and the error text names the archive.
TEST(Zipar, UnwritableFolderIsSaid)
{
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath("A.BAS"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QString erro;
    EXPECT_FALSE(Zipar(dir.path() + "/nao/existe", "x.zip", {f.fileName()}, &erro));
    EXPECT_TRUE(erro.contains("x.zip")) << erro.toStdString();
}
