// The year database on a small file system of its own, filled: history
// imports stop at the first write the file does not take and leave it whole.
#include "importacao.h"
#include "small_tmpfs.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "year_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;

namespace {

const QString kDados = QStringLiteral(KALDE_TEST_DATA_DIR) + "/bas_202301";

shell::YearDatabase baseEm(const QString &caminho)
{
    shell::YearDatabase yd;
    yd.path = caminho;
    yd.user = "QTRVORN8";
    return yd;
}

ResumoImportacao importar(const QString &base, const QString &pasta, QStringList *mensagens)
{
    ResumoImportacao r;
    {
        QSqlDatabase con = shell::openYearConnection("disco_cheio", baseEm(base));
        EXPECT_TRUE(con.isOpen());
        ImportadorArquivos importador(con, "2023");
        r = importador.importar(pasta, [&](const shell::UserMessage &m) { *mensagens << m.text; });
    }
    shell::closeYearConnection("disco_cheio");
    return r;
}

/// gfix's full validation of the file: empty when it finds nothing wrong.
QString validar(const QString &base)
{
    QProcess gfix;
    gfix.start("gfix", {"-v", "-full", "-user", "QTRVORN8", base});
    if (!gfix.waitForFinished(120000))
        return "gfix did not end";
    const QString saida = QString::fromLocal8Bit(gfix.readAllStandardOutput() + gfix.readAllStandardError()).trimmed();
    return gfix.exitCode() == 0 ? saida : "exit " + QString::number(gfix.exitCode()) + ": " + saida;
}

int contar(const QString &base, const QString &sql)
{
    int n = -1;
    {
        QSqlDatabase con = shell::openYearConnection("contagem", baseEm(base));
        QSqlQuery q(con);
        if (q.exec(sql) && q.next())
            n = q.value(0).toInt();
    }
    shell::closeYearConnection("contagem");
    return n;
}

} // namespace

// The disk cannot take the history tables: the import says so before it
// writes anything, naming the folder and its free space.
TEST(DiscoCheio, DiskWithoutRoomForTheHistoryTablesIsSaidBeforeAnyWrite)
{
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    const qint64 tamanho = QFileInfo(db.databasePath()).size();
    SmallTmpfs disco(int(tamanho / 1024) + 512);
    if (!disco.mounted())
        GTEST_SKIP() << disco.why();
    const QString base = disco.path() + "/VORN2023.FDB";
    ASSERT_TRUE(QFile::copy(db.databasePath(), base));

    QStringList mensagens;
    const ResumoImportacao r = importar(base, kDados, &mensagens);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("\n").toStdString();
    EXPECT_TRUE(r.importados.isEmpty());
    EXPECT_TRUE(r.discoCheio.startsWith("O disco da base de dados está cheio: a pasta " + disco.path() + " tem "))
        << r.discoCheio.toStdString();
    EXPECT_TRUE(r.discoCheio.contains("Criar as ")) << r.discoCheio.toStdString();
    EXPECT_TRUE(textoResumo(r).startsWith("Importação interrompida.\r\nO disco da base de dados está cheio"))
        << textoResumo(r).toStdString();
    EXPECT_EQ(validar(base), QString());
    EXPECT_EQ(contar(base, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'KALDE_BAS'"), 0);
}

// The disk fills while a file's rows are written: the import stops there at
// once, says the disk is full, and the file stays valid with every month
// imported before.
TEST(DiscoCheio, DiskFilledUnderAnImportStopsItAndLeavesTheFileWhole)
{
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    QStringList mensagens;
    // January goes in while there is room; the tables exist from then on.
    ASSERT_TRUE(importar(db.databasePath(), kDados, &mensagens).falhas.isEmpty());
    const int janeiro = contar(db.databasePath(), "SELECT COUNT(*) FROM KALDE_BAS_CB106 WHERE MES_REF = '01'");
    ASSERT_GT(janeiro, 0);

    // February: the bank accounts many times over.
    QTemporaryDir fevereiro;
    const QByteArray linhas = readFile(kDados + "/CB202301.BAS");
    QFile f(fevereiro.filePath("CB202302.BAS"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 4000; ++i)
        f.write(linhas);
    f.close();

    const qint64 tamanho = QFileInfo(db.databasePath()).size();
    SmallTmpfs disco(int(tamanho / 1024) + 256);
    if (!disco.mounted())
        GTEST_SKIP() << disco.why();
    const QString base = disco.path() + "/VORN2023.FDB";
    ASSERT_TRUE(QFile::copy(db.databasePath(), base));
    disco.fill();

    mensagens.clear();
    const ResumoImportacao r = importar(base, fevereiro.path(), &mensagens);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("\n").toStdString();
    EXPECT_TRUE(r.importados.isEmpty());
    EXPECT_EQ(r.falhas, QStringList({"CB202302.BAS"}));
    EXPECT_TRUE(r.discoCheio.startsWith("O disco da base de dados está cheio: a pasta " + disco.path() + " tem "))
        << r.discoCheio.toStdString();
    EXPECT_TRUE(r.discoCheio.contains("A importação parou no arquivo CB202302.BAS: nenhuma linha dele foi gravada e os "
                                      "dados do mês 02 foram mantidos."))
        << r.discoCheio.toStdString();

    QFile::remove(disco.path() + "/enchimento");
    EXPECT_EQ(validar(base), QString());
    EXPECT_EQ(contar(base, "SELECT COUNT(*) FROM KALDE_BAS_CB106 WHERE MES_REF = '01'"), janeiro);
    EXPECT_EQ(contar(base, "SELECT COUNT(*) FROM KALDE_BAS_CB106 WHERE MES_REF = '02'"), 0);
}
