// The payroll import on a real year database: the nine files of a month,
// replacing a month, and every kind of bad input leaving the tables as they were.
#include "importacao_folha.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace payroll;

namespace {

// Ends with a slash because file names are appended to it directly.
const QString kDados = QStringLiteral(KALDE_TEST_DATA_DIR "/folha_202301/");

// A valid FP line of 18 fields, with the reference month 202301 in field 9 and 30000.00 in field
// 10. It has no line break, so tests add "\r\n" themselves. Placed first in a file, it makes any
// failure belong to a later line.
const QByteArray kFp1 = "\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,30000.00,3300.00,0.00,30000.00,"
                        "3300.00,6600.00,11.00,22.00,25000.00";

// GoogleTest builds a new fixture for each test, so each one has its own folder of copied files to
// overwrite, rename or remove without touching the source data.
class ImportacaoFolhaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        // The demo holds January's payroll as imported; these tests import it themselves.
        QStringList limpar;
        // The tables follow the order of the files in the result: entry i of `arquivos` belongs to
        // SIM(951 + i), so entry 7 is FP in SIM958 and entry 8 is AF in SIM959.
        for (int t = 951; t <= 959; ++t)
            limpar << QStringLiteral("DELETE FROM SIM%1").arg(t);
        db.exec(limpar);
        ASSERT_TRUE(pasta.isValid());
        for (const QString &nome : QDir(kDados).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kDados + nome, pasta.filePath(nome)));
    }

    // QTemporaryDir gives its path without a closing separator; it is added here, and left out on
    // purpose by the test of a folder typed without one.
    QString dir() const { return pasta.path() + QLatin1Char('/'); }

    // Removing the file first makes the write create a new one, whatever permissions the copy
    // brought along. It is opened without text mode, so line breaks and encoded bytes reach the
    // disk exactly as given.
    void escrever(const QString &nome, const QByteArray &bytes)
    {
        QFile::remove(pasta.filePath(nome));
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Each call uses a new connection and a new importer, so a second run knows of the first only
    // through the tables. Notices are appended to `avisos` and stay there between calls; a test
    // that counts them after several runs has to clear the list.
    ResumoFolha importar(bool substituir = false, const QString &mes = QStringLiteral("01"))
    {
        TestConnection con(db.open("import"), "import");
        ImportadorFolha importador(con.db(), QStringLiteral("2023"), mes, substituir);
        importador.setAviso([this](const shell::UserMessage &m) { avisos << m; });
        return importador.importar(dir());
    }

    // Counts the rows of one reference month only, through a separate connection, so rows of an
    // import that was rolled back do not appear.
    int contar(const QString &tabela, const QString &ref = QStringLiteral("202301"))
    {
        TestConnection check(db.open("check"), "check");
        return check.scalar("SELECT COUNT(*) FROM " + tabela + " WHERE DTREFEDOCU = '" + ref + "'").toInt();
    }
    QVariant valor(const QString &sql)
    {
        TestConnection check(db.open("check"), "check");
        return check.scalar(sql);
    }

    TestYearDb db;
    QTemporaryDir pasta;
    QList<shell::UserMessage> avisos;
};

// value() returns a default entry when the index is past the end, so a result list that is too
// short does not cause an access out of range. Direct indexing has no such protection, which is
// why tests check the size first.
SituacaoArquivo situacao(const ResumoFolha &r, int i) { return r.arquivos.value(i).situacao; }

} // namespace

TEST_F(ImportacaoFolhaTest, TheNineFilesOfTheMonthAreImportedAsRead)
{
    const ResumoFolha r = importar();
    ASSERT_EQ(r.arquivos.size(), 9);
    EXPECT_FALSE(r.interrompida);
    // Expected rows per file, in the order of the tables SIM951 to SIM959.
    const int registros[] = {2, 1, 1, 2, 1, 1, 1, 5, 3};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(situacao(r, i), SituacaoArquivo::Importado) << i << r.arquivos[i].motivo.toStdString();
        EXPECT_EQ(r.arquivos[i].registros, registros[i]) << i;
        EXPECT_EQ(contar(QStringLiteral("SIM%1").arg(951 + i)), registros[i]);
    }
    EXPECT_TRUE(avisos.isEmpty());
    // Text kept as the payroll system wrote it: the name loses its first comma,
    // the address keeps every comma; accents survive.
    EXPECT_EQ(valor("SELECT NOMEAGENTE FROM SIM951 WHERE CDCPFAGENT = '52998224725'").toString(),
              QStringLiteral("SILVA MARIA DAS DORES"));
    EXPECT_EQ(valor("SELECT ENDEREAGEN FROM SIM951 WHERE CDCPFAGENT = '52998224725'").toString(),
              QStringLiteral("Rua Coronel Joaquim Gonçalves, 390, Centro"));
    // The amounts are sorted as text, which is why 104230.55 comes before 41830.27. They add up to
    // 838212.17, the 83821217 cents that the comparison tests expect for the same month.
    EXPECT_EQ(valor("SELECT LIST(TTPROVORCA, ';') FROM (SELECT TTPROVORCA FROM SIM958 ORDER BY TTPROVORCA)").toString(),
              QStringLiteral("104230.55;186430.75;410300.00;41830.27;95420.60"));
    EXPECT_EQ(valor("SELECT DEITEMREMU FROM SIM954 WHERE CDITEMREMU = '1002'").toString(), QStringLiteral("GRATIFICAÇÃO DE FUNÇÃO"));
    // The database gives every row its own key; DB is -1.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIM959 WHERE PK_SIM959 > 0 AND DB = -1").toInt(), 3);
    EXPECT_EQ(textoFim(r), QStringLiteral("Fim da Importação do(s) Arquivo(s)!"));
}

TEST_F(ImportacaoFolhaTest, AMonthAlreadyImportedIsKeptUnlessReplacingIsAsked)
{
    ASSERT_FALSE(importar().interrompida);
    ResumoFolha r = importar();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(situacao(r, i), SituacaoArquivo::JaImportado) << i;
    // Three rows and not six: the second run added nothing.
    EXPECT_EQ(contar("SIM959"), 3);
    EXPECT_TRUE(textoFim(r).contains(QStringLiteral("AF202301.CPF: o período 01/2023 já foi importado")))
        << textoFim(r).toStdString();

    escrever("AF202301.CPF", "\"959\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,\"52998224725\",\"1\",\"1\","
                             "\"001/2020\",1001,2600.00,\"1\",202301,160\r\n");
    r = importar(true);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(situacao(r, i), SituacaoArquivo::Importado) << i;
    // One row, not four: the old three were deleted before the new line went in. SIM958 likewise
    // stays at five instead of growing to ten, because its unchanged file replaced its own rows.
    EXPECT_EQ(contar("SIM959"), 1);
    EXPECT_EQ(contar("SIM958"), 5);
    EXPECT_EQ(valor("SELECT VLITEMREMU FROM SIM959").toString(), QStringLiteral("2600.00"));
}

TEST_F(ImportacaoFolhaTest, ReplacingWithABadFileKeepsTheMonth)
{
    ASSERT_FALSE(importar().interrompida);
    // The second line fails after the month's rows would have been deleted.
    escrever("FP202301.CPF", kFp1 + "\r\n\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,1500,00\r\n");
    const ResumoFolha r = importar(true);
    EXPECT_TRUE(r.interrompida);
    ASSERT_EQ(r.arquivos.size(), 8); // AF is not read after the failure
    // Files are committed one by one: those before FP keep their new rows although the run stops.
    EXPECT_EQ(situacao(r, 6), SituacaoArquivo::Importado);
    EXPECT_EQ(situacao(r, 7), SituacaoArquivo::Falha);
    EXPECT_EQ(r.arquivos[7].registros, 0);
    EXPECT_EQ(contar("SIM958"), 5);
    // 41830.27 comes from the first import, while the good line of the new file carries 30000.00.
    // Finding it proves that the old rows are back, not just that the count is the same.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SIM958 WHERE TTPROVORCA = '41830.27'").toInt(), 1);
    EXPECT_EQ(contar("SIM959"), 3);
}

TEST_F(ImportacaoFolhaTest, BadInputEndsWithAMessageNamingFileLineAndField)
{
    // `linha2` is written after the valid kFp1, and `esperado` is a part of the message it must
    // cause. In the unquoted case 2153,7 makes 19 fields out of 18, yet the message still has to
    // name field 15 with both halves joined. The last case has a letter O in place of a zero in
    // the date.
    struct Caso {
        const char *descricao;
        QByteArray linha2;
        QString esperado;
    } casos[] = {
        {"short line", "\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,1.00",
         QStringLiteral("linha 2, a linha tem 10 campos; o arquivo FP exige 18")},
        {"unterminated quote", "\"958\",\"187\",202300,\"06\",\"01\",202301,\"01,20230130,202301,1.00,0,0,0,0,0,0,0,0",
         QStringLiteral("linha 2, aspas abertas na posição")},
        {"wrong month", "\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202302,1.00,0,0,0,0,0,0,0,0",
         QStringLiteral("linha 2, campo 9 (DTREFEDOCU) \"202302\": a referência não é o período selecionado (202301)")},
        {"decimal comma", "\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,\"1500,00\",0,0,0,0,0,0,0,0",
         QStringLiteral("linha 2, campo 10 (TTPROVORCA) \"1500,00\": valor com vírgula; o separador decimal do arquivo é o ponto")},
        {"decimal comma with one digit, unquoted",
         "\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,1500.00,165.00,0.00,1500.00,165.00,2153,7,"
         "11.00,22.00,25000.00",
         QStringLiteral("linha 2, campo 15 (VAL_PATRON_RPPS) \"2153,7\": valor com vírgula; o separador decimal do arquivo é o ponto")},
        {"not a number", "\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,1.0.0,0,0,0,0,0,0,0,0",
         QStringLiteral("linha 2, campo 10 (TTPROVORCA) \"1.0.0\": não é um valor numérico")},
        {"date with letters", "\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",2023O130,202301,1.00,0,0,0,0,0,0,0,0",
         QStringLiteral("linha 2, campo 8 (DTEMISFPAG) \"2023O130\": deve conter apenas algarismos")},
    };
    for (const Caso &c : casos) {
        avisos.clear();
        escrever("FP202301.CPF", kFp1 + "\r\n" + c.linha2 + "\r\n");
        const ResumoFolha r = importar();
        // Eight entries: FP is the eighth file and the run stops there, so AF has none.
        ASSERT_EQ(r.arquivos.size(), 8) << c.descricao;
        EXPECT_EQ(situacao(r, 7), SituacaoArquivo::Falha) << c.descricao;
        EXPECT_TRUE(r.interrompida);
        ASSERT_EQ(avisos.size(), 1) << c.descricao;
        EXPECT_TRUE(avisos[0].text.startsWith(QStringLiteral("Erro ao importar arquivo. SIM958\r\nArquivo FP202301.CPF, ")))
            << avisos[0].text.toStdString();
        EXPECT_TRUE(avisos[0].text.contains(c.esperado)) << c.descricao << ": " << avisos[0].text.toStdString();
        EXPECT_TRUE(avisos[0].text.contains(QStringLiteral("os dados já existentes de 01/2023 foram mantidos")));
        // Zero rows means that the valid first line was rolled back together with the bad second
        // one.
        EXPECT_EQ(contar("SIM958"), 0) << c.descricao;
        // Clean up the tables committed before the failure for the next case.
        TestConnection con(db.open("clean"), "clean");
        // Declared after `con` so that it is destroyed first; Qt wants no query left on a
        // connection that is being removed.
        QSqlQuery q(con.db());
        for (int t = 951; t <= 959; ++t)
            ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM SIM%1").arg(t)));
    }
}

TEST_F(ImportacaoFolhaTest, AValueTheColumnCannotHoldFailsTheFileThroughTheTranslator)
{
    // CDTCMCE holds three characters: the database refuses, the file is rolled back.
    escrever("FP202301.CPF", kFp1 + "\r\n\"958\",\"0187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,1.00,0,0,0,0,0,0,0,0\r\n");
    // "0187" passes the importer's own checks, so the failure arises at the insert. The message
    // must still carry the file and line, which the database does not know.
    const ResumoFolha r = importar();
    EXPECT_EQ(situacao(r, 7), SituacaoArquivo::Falha);
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_TRUE(avisos[0].text.startsWith(
        QStringLiteral("Erro ao importar arquivo. SIM958\r\nArquivo FP202301.CPF, linha 2: erro do banco de dados.")))
        << avisos[0].text.toStdString();
    EXPECT_EQ(contar("SIM958"), 0);
}

TEST_F(ImportacaoFolhaTest, MissingAndEmptyFilesAreToldAndTheRunGoesOn)
{
    ASSERT_TRUE(QFile::remove(pasta.filePath("DS202301.CPF")));
    escrever("RA202301.CPF", "");
    const ResumoFolha r = importar();
    ASSERT_EQ(r.arquivos.size(), 9);
    EXPECT_FALSE(r.interrompida);
    EXPECT_EQ(situacao(r, 1), SituacaoArquivo::NaoEncontrado);
    EXPECT_EQ(situacao(r, 2), SituacaoArquivo::Vazio);
    EXPECT_EQ(situacao(r, 8), SituacaoArquivo::Importado);
    // Missing and empty files raise no notice during the run; they are told only in the closing
    // text.
    EXPECT_TRUE(avisos.isEmpty());
    const QString fim = textoFim(r);
    EXPECT_TRUE(fim.startsWith(QStringLiteral("Fim da Importação do(s) Arquivo(s)!\r\n\r\nArquivos não importados:"))) << fim.toStdString();
    EXPECT_TRUE(fim.contains(QStringLiteral("DS202301.CPF: arquivo não encontrado")));
    EXPECT_TRUE(fim.contains(QStringLiteral("RA202301.CPF: arquivo vazio")));
}

TEST_F(ImportacaoFolhaTest, AnEmptyFileWhenReplacingKeepsTheMonth)
{
    ASSERT_FALSE(importar().interrompida);
    // A lone line break counts as empty too. The file has to be recognised as such before any
    // deletion, or replacing would leave the month without rows.
    escrever("AF202301.CPF", "\r\n");
    const ResumoFolha r = importar(true);
    EXPECT_EQ(situacao(r, 8), SituacaoArquivo::Vazio);
    EXPECT_EQ(contar("SIM959"), 3);
}

TEST_F(ImportacaoFolhaTest, NamesAreFoundWhateverTheirCaseAndEncoding)
{
    ASSERT_TRUE(QFile::rename(pasta.filePath("FP202301.CPF"), pasta.filePath("fp202301.cpf")));
    // UTF-8 with a byte-order mark, and a last line without its line break.
    escrever("IR202301.CPF", "\xEF\xBB\xBF\"954\",\"187\",1001,\"1\",\"GRATIFICAÇÃO\",\"1\",\"10/2022\",20221201,20221202,"
                             "\"15/2022\",20221201,20221202,\"1\",202301");
    // Windows-1252.
    escrever("ER202301.CPF", "\"955\",\"187\",1003,\"2\",\"EXTIN\xC7\xC3O\",\"1\",\"11/2022\",20221201,20221202,"
                             "\"16/2022\",20221201,20221202,\"1\",202301\r\n");
    const ResumoFolha r = importar();
    EXPECT_EQ(situacao(r, 7), SituacaoArquivo::Importado);
    EXPECT_EQ(contar("SIM958"), 5);
    // A byte-order mark left in place would stand before the first quote and spoil field 1, so the
    // plain "954" shows that it was removed.
    EXPECT_EQ(valor("SELECT TPDOCUMENT || '|' || DEITEMREMU FROM SIM954").toString(), QStringLiteral("954|GRATIFICAÇÃO"));
    // C7 followed by C3 is not valid UTF-8, so the file has to be read as Windows-1252, where the
    // two bytes are Ç and Ã.
    EXPECT_EQ(valor("SELECT DEITEMREMU FROM SIM955").toString(), QStringLiteral("EXTINÇÃO"));
    // The path returned has the spelling found on disk, not the one asked for.
    EXPECT_EQ(ImportadorFolha::localizar(dir(), QStringLiteral("FP202301.CPF")), pasta.filePath("fp202301.cpf"));
}

// "…/baseAP202301.CPF: arquivo não encontrado" for every file: the folder
// typed without its closing separator was glued to the names.
TEST_F(ImportacaoFolhaTest, AFolderTypedWithoutItsSeparatorStillHoldsTheFiles)
{
    ASSERT_TRUE(QFile::rename(pasta.filePath("FP202301.CPF"), pasta.filePath("fp202301.cpf")));
    EXPECT_EQ(ImportadorFolha::localizar(pasta.path(), QStringLiteral("FP202301.CPF")), pasta.filePath("fp202301.cpf"));
    TestConnection con(db.open("import"), "import");
    ImportadorFolha importador(con.db(), QStringLiteral("2023"), QStringLiteral("01"), false);
    // Passes the bare folder path, without the separator that dir() would add.
    const ResumoFolha r = importador.importar(pasta.path());
    ASSERT_EQ(r.arquivos.size(), 9);
    for (const ResultadoArquivo &a : r.arquivos)
        EXPECT_EQ(a.situacao, SituacaoArquivo::Importado) << a.arquivo.toStdString() << ": " << a.motivo.toStdString();
    EXPECT_EQ(contar("SIM958"), 5);
    ASSERT_TRUE(QFile::remove(pasta.filePath("DS202301.CPF")));
    // The same importer runs a second time over a month already imported; only the entry of the
    // removed DS file matters here.
    const ResumoFolha semDs = importador.importar(pasta.path());
    EXPECT_EQ(semDs.arquivos[1].arquivo, pasta.filePath("DS202301.CPF")) << "the missing file is named inside its folder";
}

TEST_F(ImportacaoFolhaTest, ItemsInTheCourtsLayoutSkipTheExercise)
{
    // The first line goes straight from the municipality to item 1001 and has 14 fields; the
    // second has the exercise 202300 in between and has 15. With both in one file, the layout has
    // to be recognised line by line.
    escrever("IR202301.CPF", "\"954\",\"187\",1001,\"1\",\"VENCIMENTO BASE\",\"1\",\"10/2022\",20221201,20221202,\"15/2022\","
                             "20221201,20221202,\"1\",202301\r\n"
                             "\"954\",\"187\",202300,1002,\"2\",\"GRATIFICACAO\",\"1\",\"10/2022\",20221201,20221202,\"15/2022\","
                             "20221201,20221202,\"1\",202301\r\n");
    escrever("ER202301.CPF", "\"955\",\"187\",202300,1003,\"2\",\"ADICIONAL\",\"1\",\"11/2022\",20221201,20221202,\"16/2022\","
                             "20221201,20221202,\"1\",202301\r\n");
    const ResumoFolha r = importar();
    EXPECT_EQ(situacao(r, 3), SituacaoArquivo::Importado) << r.arquivos[3].motivo.toStdString();
    EXPECT_EQ(situacao(r, 4), SituacaoArquivo::Importado) << r.arquivos[4].motivo.toStdString();
    // Without the skip, the second row would show 202300 as its item code instead of 1002.
    EXPECT_EQ(valor("SELECT LIST(CDITEMREMU || ':' || DEITEMREMU, ';') FROM (SELECT * FROM SIM954 ORDER BY CDITEMREMU)").toString(),
              QStringLiteral("1001:VENCIMENTO BASE;1002:GRATIFICACAO"));
    // The reference month is the last field, so reading it correctly shows that the fields after
    // the exercise have not moved by one place.
    EXPECT_EQ(valor("SELECT CDITEMREMU || ':' || DTREFEDOCU FROM SIM955").toString(), QStringLiteral("1003:202301"));
}

TEST_F(ImportacaoFolhaTest, ImportingAnotherMonthLeavesJanuaryAlone)
{
    ASSERT_FALSE(importar().interrompida);
    // No February files in the folder: every pair is missing.
    const ResumoFolha r = importar(true, QStringLiteral("02"));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(situacao(r, i), SituacaoArquivo::NaoEncontrado);
    // contar() looks at 202301 by default: a replacing run for February neither removed January's
    // two rows nor added to them.
    EXPECT_EQ(contar("SIM951"), 2);
}

TEST_F(ImportacaoFolhaTest, ARefusedRowAmongManyIsNamedByItsLine)
{
    // Enough lines for rows to travel in bundles: the refused one is still named.
    QByteArray linhas;
    for (int i = 1; i <= 450; ++i)
        linhas += (i == 300 ? QByteArray(kFp1).replace("\"187\"", "\"0187\"") : kFp1) + "\r\n";
    escrever("FP202301.CPF", linhas);
    ResumoFolha r = importar();
    EXPECT_EQ(situacao(r, 7), SituacaoArquivo::Falha);
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_TRUE(avisos[0].text.contains(QStringLiteral("Arquivo FP202301.CPF, linha 300: erro do banco de dados.")))
        << avisos[0].text.toStdString();
    EXPECT_EQ(contar("SIM958"), 0);

    linhas.replace("\"0187\"", "\"187\"");
    escrever("FP202301.CPF", linhas);
    avisos.clear();
    // The files before FP were committed by the failed run, so replacing is asked for to import
    // them again.
    r = importar(true);
    EXPECT_EQ(situacao(r, 7), SituacaoArquivo::Importado);
    EXPECT_EQ(r.arquivos[7].registros, 450);
    EXPECT_EQ(contar("SIM958"), 450);
    // Counting distinct keys shows that rows sent in one bundle do not share a key.
    EXPECT_EQ(valor("SELECT COUNT(DISTINCT PK_SIM958) FROM SIM958 WHERE PK_SIM958 > 0").toInt(), 450);
}

// The demo's files were of municipality 057 in a database of 187: imported
// with replacing ticked they took the month's place. A file of another
// municipality refuses the folder, naming the file and both codes, and
// nothing is deleted or written; a line of another one among the client's
// refuses its file.
TEST_F(ImportacaoFolhaTest, FilesOfAnotherMunicipalityAreRefusedAndNothingIsDeleted)
{
    ASSERT_FALSE(importar().interrompida);
    const int registros[] = {2, 1, 1, 2, 1, 1, 1, 5, 3};
    // Takes its argument by value, so the original bytes stay intact for putting the file back.
    // The commas in the pattern limit the change to a whole quoted field.
    const auto outroMunicipio = [](QByteArray linhas) { return linhas.replace(",\"187\",", ",\"057\","); };
    const auto conteudo = [this](const QString &nome) {
        QFile f(pasta.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The second case shows that the folder is checked before the import starts: FP is the eighth
    // file, yet no file gets a result. In the third case the file begins with the right
    // municipality and only its last line differs, so the run starts and fails at FP.
    const struct {
        const char *caso;
        const char *arquivo;
        std::function<QByteArray(const QByteArray &)> troca;
        bool pastaRecusada;
    } casos[] = {
        {"first file", "AP202301.CPF", outroMunicipio, true},
        {"a later file", "FP202301.CPF", outroMunicipio, true},
        {"a later line", "FP202301.CPF",
         [&](const QByteArray &l) { return l + outroMunicipio(kFp1) + "\r\n"; }, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString nome = QLatin1String(c.arquivo);
        const QByteArray original = conteudo(nome);
        escrever(nome, c.troca(original));
        avisos.clear();
        const ResumoFolha r = importar(true);
        EXPECT_TRUE(r.interrompida);
        ASSERT_FALSE(avisos.isEmpty());
        EXPECT_TRUE(avisos[0].text.contains(nome)) << avisos[0].text.toStdString();
        EXPECT_TRUE(avisos[0].text.contains(QStringLiteral("município 057"))) << avisos[0].text.toStdString();
        EXPECT_TRUE(avisos[0].text.contains(QStringLiteral("município 187"))) << avisos[0].text.toStdString();
        if (c.pastaRecusada)
            EXPECT_TRUE(r.arquivos.isEmpty());
        else
            EXPECT_EQ(situacao(r, 7), SituacaoArquivo::Falha);
        // The counts hold in the third case as well: the files before FP are replaced by the same
        // content, FP is rolled back and AF is not reached.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(contar(QStringLiteral("SIM%1").arg(951 + i)), registros[i]) << i;
        EXPECT_EQ(valor("SELECT COUNT(*) FROM SIM958 WHERE CDTCMCE <> '187'").toInt(), 0);
        // Puts the file back so that the next case has a single wrong file.
        escrever(nome, original);
    }
}
