// The record file over a real database: lines, findings, keys, history, file.
#include "arquivo.h"
#include "small_tmpfs.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The column names are the ones the layouts' sources ask for. The order by ID fixes the line
// numbers that the findings quote, so rows() may insert in whatever order a test likes.
QString linhasSql(const RunParams &)
{
    return QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM TESTE_LINHAS ORDER BY ID");
}
// An empty text means that the record has no query; the run then ends as it does with no rows.
QString semSql(const RunParams &) { return QString(); }
// Names a column the table lacks, so the statement itself fails, before there is a first row.
QString sqlQuebrada(const RunParams &) { return QStringLiteral("SELECT NAO_EXISTE FROM TESTE_LINHAS"); }
// A text turned into a number row by row: the engine fails at the row
// that holds no number, after handing out the ones before it.
QString sqlFalhaNaLeitura(const RunParams &)
{
    return QStringLiteral("SELECT CAST(NOME AS INTEGER) AS ID, NOME, VALOR, DATA FROM TESTE_LINHAS ORDER BY ID");
}
// A million rows, streamed: a record that runs long.
QString milhaoSql(const RunParams &)
{
    // D counts from 0 to 99, and three copies of it give 100 x 100 x 100 rows. The ID puts them
    // together as two digits each: 12, 34 and 56 make 123456, so no number repeats.
    return QStringLiteral("WITH RECURSIVE D AS (SELECT 0 AS I FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM D WHERE I < 99) "
                          "SELECT A.I * 10000 + B.I * 100 + C.I AS ID, 'X' AS NOME, 1 AS VALOR, DATE '2023-03-01' AS DATA "
                          "FROM D A CROSS JOIN D B CROSS JOIN D C");
}

// The full layout of these tests. The three base fields come first on the line, so Codigo is
// column 4, Nome column 6 and Data column 8. In "tam" stand the shortest and the longest length:
// "tam:1,12" takes one to twelve characters. The last text names the key fields, by which lines
// are compared with each other and with the history table.
const RecordLayout kLayout{
    LineLayout("TST", "TT", "901", BaseFields::TipoDocMuniCodExercOrc,
               {
                   {"Codigo", "tipo:n;tam:1,4", src::number("ID")},
                   {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   {"Nome", "tipo:c;tam:1,12", src::string("NOME")},
                   {"Valor", "tipo:d;tam:4,13", src::decimal("VALOR", 2)},
                   {"Data", "tipo:n;tam:8,8", src::dateTime("DATA", 8)},
               },
               "TipoDoc,MuniCod,ExercOrc,Codigo,DtRefDoc"),
    linhasSql};
// No key here: with nullptr in its place, lines are not compared at all.
const RecordLayout kSemChave{
    LineLayout("TST", "TS", "902", BaseFields::TipoDoc, {{"Nome", "tipo:c;tam:1,12", src::string("NOME")}}, nullptr),
    linhasSql};
const RecordLayout kSemSql{LineLayout("TST", "TV", "903", BaseFields::TipoDoc, {}, nullptr), semSql};
const RecordLayout kQuebrada{LineLayout("TST", "TQ", "904", BaseFields::TipoDoc, {}, nullptr), sqlQuebrada};
// A valid layout over the query that breaks off midway, to tell a failure while reading from one
// at the start, which kQuebrada gives.
const RecordLayout kFalhaNaLeitura{
    LineLayout("TST", "TF", "907", BaseFields::TipoDoc, {{"Codigo", "tipo:n;tam:1,7", src::number("ID")}}, nullptr),
    sqlFalhaNaLeitura};
const RecordLayout kLonga{
    LineLayout("TST", "TL", "906", BaseFields::TipoDoc, {{"Codigo", "tipo:n;tam:1,7", src::number("ID")}}, nullptr),
    milhaoSql};

// Builds the record type a test hands to TArquivo. The `tipos` letters decide how repeated lines
// are treated: "M" is a monthly record, the other letters used here are not.
RecordType tipo(const RecordLayout &layout, const char *tipos)
{
    // The two-letter code and the number are cut from the layout's class name, "TT" and "901" for
    // kLayout, so the record type cannot disagree with its layout. The result keeps a pointer to
    // the layout, which must therefore outlive it; the layouts here are constants or statics.
    return {"TST", layout.linha.className().mid(4, 2), layout.linha.className().mid(6, 3), QStringLiteral("Teste"), "PR",
            QLatin1String(tipos), &layout};
}

// One call of the error callback. `coluna` counts the fields of the line from 1, base fields
// included, and is 0 when the query failed and no field is concerned. `dados` is the text of the
// line, empty when the finding does not carry it.
struct Finding {
    int coluna;
    QString descricao;
    QString dados;
};

// Each test fills TESTE_LINHAS, and at times a history table, and then works in two steps: run()
// generates the lines and gathers statuses and findings, and Exportar() writes the file. Problems
// can come up in either step, so the lists are read again after an export.
class ArquivoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        // NOME takes 60 characters while the layout takes 12, which leaves room for names that are
        // too long.
        db.exec({"CREATE TABLE TESTE_LINHAS (ID INTEGER, NOME VARCHAR(60), VALOR NUMERIC(18,2), DATA DATE)"});
        params.muniCod = "057";
        params.exercOrc = "202300";
        params.entidades = "1";
        // The run covers March 2023. From it come the reference month 202303 on the lines and the
        // file name TT202303.TST.
        params.dataIni = "01.03.2023";
        params.dataFim = "31.03.2023";
    }
    // Each string is the value list of one row, written as SQL in the order ID, NOME, VALOR, DATA.
    void rows(const QStringList &values)
    {
        QStringList sql;
        for (const QString &v : values)
            sql << "INSERT INTO TESTE_LINHAS (ID, NOME, VALOR, DATA) VALUES (" + v + ")";
        db.exec(sql);
    }
    void run(TArquivo &a)
    {
        // Just the fourth argument, the status letter, is kept. Both callbacks append to the
        // fixture's lists and stay set after run() returns, so a later Exportar() reports into the
        // same lists. Nothing is cleared here: a test that runs twice clears them itself.
        a.setFuncProgress([this](const QString &, const QString &, const QString &, const QString &s) { statuses << s; });
        a.setFuncError([this](const QString &, const QString &, int c, const QString &d, const QString &l) {
            findings.push_back({c, d, l});
        });
        // Generates the lines in memory; no file is written until Exportar().
        a.Gerar(con.db());
    }
    QStringList descriptions() const
    {
        QStringList out;
        for (const Finding &f : findings)
            out << f.descricao;
        return out;
    }
    static QByteArray read(const QString &path) { return readFile(path); }

    TestYearDb db;
    // Members are built in the order of their declaration and destroyed in reverse, so the
    // database exists before this connection opens and goes away after it closes.
    TestConnection con{db.open("arquivo"), "arquivo"};
    RunParams params;
    QStringList statuses;
    std::vector<Finding> findings;
    QTemporaryDir out;
};

} // namespace

TEST_F(ArquivoTest, WritesTheRecordFile)
{
    // The first name becomes "JOAO CONCEICAO", 14 characters where 12 fit: a warning, and the name
    // is cut. The second row's null date is written as "0", one character where the layout asks
    // for 8: an error.
    rows({"1, 'João Conceição', 1234.5, '15.03.2023'", "2, 'Ana', 0, NULL"});
    const RecordType t = tipo(kLayout, "O|E");
    TArquivo a(t, params);
    run(a);
    EXPECT_EQ(statuses, QStringList({"I", "E"})); // the null date is an error of the layout
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].coluna, 6);
    EXPECT_EQ(findings[0].descricao, QStringLiteral("Aviso - Valor do tipo 'C' maior que o tamanho máximo - Campo: Nome - "
                                                    "Valor: 'JOAO CONCEICAO'"));
    // The finding carries its line field by field, one name and value per text line, base fields
    // first.
    EXPECT_TRUE(findings[0].dados.startsWith("TipoDoc = \"901\",\r\nMuniCod = \"057\",\r\n"));
    EXPECT_EQ(findings[1].descricao,
              QStringLiteral("Erro - Valor do tipo 'N' menor que o tamanho mínimo - Campo: Data - Valor: '0'"));
    EXPECT_EQ(a.QuantErros(), 1);
    EXPECT_EQ(a.QuantAdvert(), 1);
    EXPECT_EQ(a.GetFileName(), "TT202303.TST");

    ASSERT_TRUE(a.Exportar(out.path()));
    // Text fields stand in quotes and the others do not, decimals have a point and two digits, and
    // CR LF ends the last line too. A line with an error is still written, with its "0" for the
    // date.
    EXPECT_EQ(read(out.path() + "/TT202303.TST"),
              QByteArray("\"901\",\"057\",202300,1,202303,\"JOAO CONCEIC\",1234.50,20230315\r\n"
                         "\"901\",\"057\",202300,2,202303,\"ANA\",0.00,0\r\n"));
    EXPECT_DOUBLE_EQ(a.SomarColuna("Valor"), 1234.5);
    EXPECT_DOUBLE_EQ(a.SomarColuna("valor"), 0); // exact name only
    EXPECT_DOUBLE_EQ(a.SomarColuna("Codigo"), 0); // not a decimal column
}

TEST_F(ArquivoTest, WarningsOnlyGiveStatusA)
{
    // A name of 19 characters is too long, which is a warning; with no error beside it the status
    // is "A" and not "E".
    rows({"1, 'Nome muito comprido', 10, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "O");
    TArquivo a(t, params);
    run(a);
    EXPECT_EQ(statuses, QStringList({"I", "A"}));
}

TEST_F(ArquivoTest, AccentedTextIsFoldedAndWrittenAsUtf8)
{
    rows({"1, 'Ação', 1, '01.03.2023'"});
    const RecordType t = tipo(kSemChave, "O");
    TArquivo a(t, params);
    run(a);
    // A name the code page lacks becomes "?", then a special character.
    ASSERT_TRUE(a.Exportar(out.path()));
    EXPECT_EQ(read(out.path() + "/TS202303.TST"), QByteArray("\"902\",\"ACAO\"\r\n"));
}

TEST_F(ArquivoTest, DuplicateKeysInAMonthlyRecord)
{
    rows({"1, 'A', 1, '01.03.2023'", "1, 'A', 1, '01.03.2023'", "2, 'B', 1, '01.03.2023'", "2, 'B', 1, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "M");
    TArquivo a(t, params);
    run(a);
    // A monthly record is checked twice, first within its own lines and then against the rows
    // already stored. Each repeated line is reported by both, although no history table was
    // created, and the findings come grouped by check and not by line.
    EXPECT_EQ(descriptions(), QStringList({"Erro - Linha 2 duplicada com a linha 1", "Erro - Linha 4 duplicada com a linha 3",
                                           "Erro - Linha 2 Já Existente no banco", "Erro - Linha 4 Já Existente no banco"}));
    // The finding about a pair of lines comes without the line's text; the one about the stored
    // rows carries it.
    EXPECT_TRUE(findings[0].dados.isEmpty());
    EXPECT_FALSE(findings[2].dados.isEmpty());
    EXPECT_EQ(statuses.last(), "E");
    // Repeated lines of a monthly record are reported but kept.
    EXPECT_EQ(a.Linhas().size(), 4u);
}

TEST_F(ArquivoTest, DuplicateKeysInARecordThatIsNotMonthly)
{
    rows({"1, 'A', 1, '01.03.2023'", "1, 'A', 1, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "O|E");
    TArquivo a(t, params);
    run(a);
    EXPECT_EQ(descriptions(), QStringList({"Erro - Linha 2 duplicada com a linha 1"}));
    // Here the repeated line is reported once and then dropped, unlike in a monthly record.
    EXPECT_EQ(a.Linhas().size(), 1u);
}

TEST_F(ArquivoTest, HistoryOfAMonthlyRecordCountsForItsOwnMonthOnly)
{
    db.exec({"CREATE TABLE KALDE_TST_TT901 (MES_REF VARCHAR(6), TIPODOC VARCHAR(3), MUNICOD VARCHAR(3), EXERCORC VARCHAR(6), "
             "CODIGO VARCHAR(4), DTREFDOC VARCHAR(6), NOME VARCHAR(12), VALOR VARCHAR(13), DATA VARCHAR(8))",
             "INSERT INTO KALDE_TST_TT901 VALUES ('03', '901', '057', '202300', '1', '202303', 'A', '1.00', '20230301')",
             "INSERT INTO KALDE_TST_TT901 VALUES ('02', '901', '057', '202300', '2', '202303', 'B', '1.00', '20230301')"});
    rows({"1, 'A', 1, '01.03.2023'", "2, 'B', 1, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "M");
    TArquivo a(t, params);
    run(a);
    EXPECT_EQ(descriptions(), QStringList({"Erro - Linha 1 Já Existente no banco"}));
    EXPECT_EQ(a.Linhas().size(), 2u);
}

TEST_F(ArquivoTest, MonthlyRecordWithoutRefDocInItsKeyComparesWithItsMonth)
{
    // Like the responsible-party record: no reference month in the key.
    static const RecordLayout semMes{
        LineLayout("TST", "TM", "905", BaseFields::TipoDoc, {{"Codigo", "tipo:n;tam:1,4", src::number("ID")}},
                   "TipoDoc,Codigo"),
        linhasSql};
    // The stored row has the same key as the new line, "905" and "1", and belongs to February. If
    // keys alone were compared, the March line would be reported as already there.
    db.exec({"CREATE TABLE KALDE_TST_TM905 (MES_REF VARCHAR(6), TIPODOC VARCHAR(3), CODIGO VARCHAR(4))",
             "INSERT INTO KALDE_TST_TM905 VALUES ('02', '905', '1')"});
    rows({"1, 'A', 1, '01.03.2023'"});
    const RecordType t = tipo(semMes, "M");
    TArquivo a(t, params);
    run(a);
    EXPECT_TRUE(findings.empty());
    EXPECT_EQ(statuses.last(), "S");
}

TEST_F(ArquivoTest, RowsSentBeforeAreLeftOutOfARecordThatIsNotMonthly)
{
    db.exec({"CREATE TABLE KALDE_TST_TT901 (MES_REF VARCHAR(6), TIPODOC VARCHAR(5), MUNICOD VARCHAR(3), EXERCORC VARCHAR(6), "
             "CODIGO VARCHAR(4), DTREFDOC VARCHAR(6), NOME VARCHAR(12), VALOR VARCHAR(13), DATA VARCHAR(8))",
             "INSERT INTO KALDE_TST_TT901 VALUES ('01', ' 901 ', '057', '202300', '1', '202301', 'a', '1.00', '20230101')"});
    rows({"1, 'A', 1, '01.03.2023'", "2, 'B', 1, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "O|E|A");
    TArquivo a(t, params);
    run(a);
    // A line sent before is left out silently; it is no finding.
    EXPECT_TRUE(findings.empty());
    ASSERT_EQ(a.Linhas().size(), 1u);
    EXPECT_EQ(a.Linhas()[0].campo("Codigo"), "2");

    // Every line sent before: no file, status "0".
    db.exec({"INSERT INTO KALDE_TST_TT901 VALUES ('02', '901', '057', '202300', '2', '202302', 'B', '1.00', '20230101')"});
    // The statuses of the first run are still in the list and would come before the two expected
    // here.
    statuses.clear();
    TArquivo b(t, params);
    run(b);
    EXPECT_EQ(statuses, QStringList({"I", "0"}));
    // Having nothing to write is not a failure, so the export succeeds and leaves no file.
    EXPECT_TRUE(b.Exportar(out.path()));
    EXPECT_FALSE(QFile::exists(out.path() + "/TT202303.TST"));
}

// History rows imported under another municipality code (or with the base
// fields written otherwise) were not recognised: their keys took the record
// number, municipality and exercise from the table instead of the run's.
TEST_F(ArquivoTest, HistoryKeysTakeTheBaseFieldsFromTheRun)
{
    db.exec({"CREATE TABLE KALDE_TST_TT901 (MES_REF VARCHAR(6), TIPODOC VARCHAR(3), MUNICOD VARCHAR(3), EXERCORC VARCHAR(6), "
             "CODIGO VARCHAR(4), DTREFDOC VARCHAR(6), NOME VARCHAR(12), VALOR VARCHAR(13), DATA VARCHAR(8))",
             "INSERT INTO KALDE_TST_TT901 VALUES ('03', '901', '999', '202300', '1', '202303', 'A', '1.00', '20230301')",
             "INSERT INTO KALDE_TST_TT901 VALUES ('03', '', NULL, '202200', '2', '202303', 'B', '1.00', '20230301')"});
    rows({"1, 'A', 1, '01.03.2023'", "2, 'B', 1, '01.03.2023'", "3, 'C', 1, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "M");
    TArquivo a(t, params);
    run(a);
    EXPECT_EQ(descriptions(),
              QStringList({"Erro - Linha 1 Já Existente no banco", "Erro - Linha 2 Já Existente no banco"}));
}

// A NULL number became "0" and passed the field check as a number.
TEST_F(ArquivoTest, NullNumberIsAnEmptyField)
{
    // The same column goes through five kinds of source, once null and once zero, to show where
    // each keeps the two apart.
    static const RecordLayout nulos{
        LineLayout("TST", "TN", "906", BaseFields::TipoDoc,
                   {
                       {"Numero", "tipo:c;tam:1,8", src::number("ID")},
                       {"NumeroLargo", "tipo:c;tam:4,4", src::number("ID", 4)},
                       {"NumeroDireita", "tipo:c;tam:0,4", src::numberDireita("ID")},
                       {"Texto", "tipo:c;tam:0,8", src::string("ID")},
                       {"Valor", "tipo:d;tam:4,13", src::decimal("ID", 2)},
                   },
                   nullptr),
        linhasSql};
    rows({"NULL, 'A', 1, '01.03.2023'", "0, 'B', 1, '01.03.2023'"});
    const RecordType t = tipo(nulos, "M");
    TArquivo a(t, params);
    run(a);
    ASSERT_EQ(a.Linhas().size(), 2u);
    // For a null, the plain number, the right-aligned number and the text come out empty. The
    // number of fixed width still gives "0000" and the decimal 0.00, just as they do for zero on
    // the next line.
    EXPECT_EQ(a.Linhas()[0].texto(), "\"906\",\"\",\"0000\",\"\",\"\",0.00");
    EXPECT_EQ(a.Linhas()[1].texto(), "\"906\",\"0\",\"0000\",\"0\",\"0\",0.00");
    ASSERT_EQ(findings.size(), 1u);
    // Column 2 is the first field after TipoDoc. It asks for at least one character and so reports
    // the null, while the other two empty fields have a minimum of 0 and pass.
    EXPECT_EQ(findings[0].coluna, 2);
    EXPECT_EQ(findings[0].descricao, "Erro - Valor do tipo 'C' menor que o tamanho mínimo - Campo: Numero - Valor: ''");
}

TEST_F(ArquivoTest, HistoryTableThatCannotBeReadIsAFinding)
{
    // A table without a column of the layout (the layout gained a field):
    // the rows already sent cannot be compared, and that is said.
    db.exec({"CREATE TABLE KALDE_TST_TT901 (MES_REF VARCHAR(6), TIPODOC VARCHAR(3))",
             "INSERT INTO KALDE_TST_TT901 VALUES ('03', '901')"});
    rows({"1, 'A', 1, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "O");
    TArquivo a(t, params);
    run(a);
    EXPECT_EQ(descriptions(), QStringList({"Erro - Não foi possível comparar com as linhas já enviadas (KALDE_TST_TT901): "
                                           "Campo não encontrado: MUNICOD"}));
    EXPECT_EQ(statuses.last(), "E");
    // The line is kept although it could not be compared; the error status tells that the check
    // was not made.
    EXPECT_EQ(a.Linhas().size(), 1u);
}

TEST_F(ArquivoTest, MissingHistoryTableIsSilent)
{
    // Nothing sent yet: no table, no finding.
    rows({"1, 'A', 1, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "M");
    TArquivo a(t, params);
    run(a);
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(statuses.last(), "S");
}

TEST_F(ArquivoTest, RecordWithoutKeyKeepsEveryLine)
{
    // Two equal rows. Without a key there is nothing to call a duplicate, so both lines stay and
    // the status is "S".
    rows({"1, 'A', 1, '01.03.2023'", "1, 'A', 1, '01.03.2023'"});
    const RecordType t = tipo(kSemChave, "O");
    TArquivo a(t, params);
    run(a);
    EXPECT_TRUE(findings.empty());
    EXPECT_EQ(a.Linhas().size(), 2u);
    EXPECT_EQ(statuses.last(), "S");
}

TEST_F(ArquivoTest, RecordWithoutQuery)
{
    const RecordType t = tipo(kSemSql, "O");
    TArquivo a(t, params);
    run(a);
    // "0" is the status of a record without lines, whether it has no query, as here, or a query
    // that finds nothing.
    EXPECT_EQ(statuses, QStringList({"I", "0"}));
    EXPECT_TRUE(findings.empty());
}

TEST_F(ArquivoTest, EmptyResult)
{
    const RecordType t = tipo(kLayout, "O");
    TArquivo a(t, params);
    run(a);
    EXPECT_EQ(statuses, QStringList({"I", "0"}));
    ASSERT_TRUE(a.Exportar(out.path()));
    // The folder stays empty; a record without lines does not leave a file of zero bytes.
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ArquivoTest, FailedQueryIsAnErrorNotNoData)
{
    const RecordType t = tipo(kQuebrada, "O");
    TArquivo a(t, params);
    run(a);
    // The status must be "E": with "0", a broken query would look like a month without data.
    EXPECT_EQ(statuses, QStringList({"I", "E"}));
    ASSERT_EQ(findings.size(), 1u);
    // Column 0, since the failure belongs to no field. The engine's message is passed on and names
    // the missing column.
    EXPECT_EQ(findings[0].coluna, 0);
    EXPECT_TRUE(findings[0].descricao.startsWith("Erro - ")) << findings[0].descricao.toStdString();
    EXPECT_TRUE(findings[0].descricao.contains("NAO_EXISTE")) << findings[0].descricao.toStdString();
    EXPECT_EQ(a.QuantErros(), 1);
}

TEST_F(ArquivoTest, RowRefusedWhileFetchingIsAnErrorNotAShortFile)
{
    // The names are what the query turns into numbers: '1' and '2' pass, and 'X' fails at the
    // third row.
    rows({"1, '1', 1, '01.03.2023'", "2, '2', 1, '01.03.2023'", "3, 'X', 1, '01.03.2023'"});
    const RecordType t = tipo(kFalhaNaLeitura, "O");
    TArquivo a(t, params);
    run(a);
    EXPECT_EQ(statuses, QStringList({"I", "E"}));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_TRUE(findings[0].descricao.startsWith("Erro - ")) << findings[0].descricao.toStdString();
    EXPECT_TRUE(findings[0].descricao.contains("conversion error")) << findings[0].descricao.toStdString();
    // The lines read before the failure are thrown away. Kept, they would make a file that looks
    // complete but lacks the rest of the rows.
    EXPECT_TRUE(a.Linhas().empty());
    // The failure was already reported by the run, so the export returns true and merely writes
    // nothing.
    EXPECT_TRUE(a.Exportar(out.path()));
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ArquivoTest, FileThatCannotBeWrittenIsAnError)
{
    rows({"1, 'A', 1, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "O");
    TArquivo a(t, params);
    run(a);
    // The folder does not exist and the export does not create it. The finding and the "E" come
    // from this call, through the callbacks that run() set.
    EXPECT_FALSE(a.Exportar(out.path() + "/nao/existe"));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_TRUE(findings[0].descricao.startsWith("Erro - Não foi possível gravar o arquivo "));
    EXPECT_EQ(statuses.last(), "E");
}

TEST_F(ArquivoTest, ExistingFileIsReplaced)
{
    rows({"1, 'A', 1, '01.03.2023'"});
    QFile old(out.path() + "/TT202303.TST");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the new content, so that remains of the old file would show if it were written
    // over without being cut.
    old.write(QByteArray(500, 'x'));
    old.close();
    const RecordType t = tipo(kLayout, "O");
    TArquivo a(t, params);
    run(a);
    ASSERT_TRUE(a.Exportar(out.path()));
    EXPECT_EQ(read(out.path() + "/TT202303.TST"), QByteArray("\"901\",\"057\",202300,1,202303,\"A\",1.00,20230301\r\n"));
}

TEST_F(ArquivoTest, FileOfAnEarlierRunIsNamedWhenNoneIsWritten)
{
    // No rows this time: the month's file of an earlier run stays, and the
    // user is told it is there (whatever the letter case of its name).
    for (const char *earlier : {"TT202303.TST", "tt202303.tst"}) {
        // A new folder for each pass, so that the file of the first pass is not there to be found
        // in the second.
        QTemporaryDir dir;
        QFile old(dir.filePath(earlier));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("antigo\r\n");
        old.close();
        // The fixture's lists go on across the passes and would still hold the findings of the one
        // before.
        findings.clear();
        statuses.clear();
        const RecordType t = tipo(kLayout, "O");
        TArquivo a(t, params);
        run(a);
        EXPECT_EQ(statuses, QStringList({"I", "0"}));
        EXPECT_TRUE(a.Exportar(dir.path()));
        // The two answers differ on purpose: Exportar() returns true because nothing failed, and
        // gravou() is false because no file was written.
        EXPECT_FALSE(a.gravou());
        // The notice gives the name as it stands in the folder, in lower case on the second pass.
        EXPECT_EQ(descriptions(), QStringList({QString::fromUtf8("Aviso - %1 não foi gravado nesta geração: arquivo de "
                                                                 "geração anterior mantido na pasta")
                                                   .arg(earlier)}));
        EXPECT_EQ(a.QuantAdvert(), 1);
        EXPECT_EQ(read(dir.filePath(earlier)), QByteArray("antigo\r\n"));
    }
    // An empty folder: nothing to say.
    findings.clear();
    const RecordType t = tipo(kLayout, "O");
    TArquivo a(t, params);
    run(a);
    EXPECT_TRUE(a.Exportar(out.path()));
    EXPECT_TRUE(findings.empty());
}

TEST_F(ArquivoTest, FullDiskWritesNoFileAndSaysSo)
{
    // A small file system of its own, so that the disk can be filled without touching the real
    // one. Where it cannot be mounted, the test is skipped with the reason.
    SmallTmpfs disk;
    if (!disk.mounted())
        GTEST_SKIP() << "sem disco cheio para o teste: " << disk.why();
    QFile old(disk.path() + "/TT202303.TST");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo\r\n");
    old.close();
    // Filled after the earlier file is in place, since that file needs room as well.
    disk.fill();

    rows({"1, 'A', 1, '01.03.2023'", "2, 'B', 1, '01.03.2023'"});
    const RecordType t = tipo(kLayout, "O");
    TArquivo a(t, params);
    run(a);
    // The run itself went well; the "E" expected below can therefore come only from the export.
    ASSERT_EQ(statuses.last(), "S");
    EXPECT_FALSE(a.Exportar(disk.path()));
    EXPECT_FALSE(a.gravou());
    EXPECT_EQ(statuses.last(), "E");
    // Two findings: the write that failed, and the notice that the month's file in the folder is
    // from an earlier run.
    ASSERT_EQ(findings.size(), 2u) << descriptions().join("\n").toStdString();
    EXPECT_TRUE(findings[0].descricao.startsWith("Erro - Não foi possível gravar o arquivo ")) << findings[0].descricao.toStdString();
    EXPECT_EQ(findings[1].descricao, QString::fromUtf8("Aviso - TT202303.TST não foi gravado nesta geração: arquivo de "
                                                       "geração anterior mantido na pasta"));
    // The earlier file is untouched and no temporary file is left behind.
    EXPECT_EQ(read(disk.path() + "/TT202303.TST"), QByteArray("antigo\r\n"));
    // Hidden files are listed too, to catch a temporary file with a leading dot. "enchimento" is
    // the file that takes up the space.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"TT202303.TST", "enchimento"}));

    // Nothing earlier: nothing under the final name at all.
    QFile::remove(disk.path() + "/TT202303.TST");
    // Removing the earlier file gave back its space, so the disk is filled again, under a second
    // name.
    disk.fill("enchimento2");
    findings.clear();
    // The same object exports again without a new run, as its lines are still in memory. With no
    // earlier file there is one finding, the failed write.
    EXPECT_FALSE(a.Exportar(disk.path()));
    EXPECT_FALSE(QFile::exists(disk.path() + "/TT202303.TST"));
    EXPECT_EQ(findings.size(), 1u);
}

TEST_F(ArquivoTest, StopRequestInsideALongRecord)
{
    const RecordType t = tipo(kLonga, "O");
    TArquivo a(t, params);
    int asked = 0;
    a.setPedidoParada([&] { return ++asked > 3; }); // stop at the fourth look
    run(a);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(statuses, QStringList({"I", "E"}));
    EXPECT_EQ(descriptions(), QStringList({QString::fromUtf8("Erro - Geração interrompida na linha %1: nenhum arquivo deste "
                                                             "registro foi gravado.")
                                               .arg(3 * kLinhasEntreParadas)}));
    EXPECT_TRUE(a.interrompido());
    // The lines made before the stop are dropped, so the export that follows has nothing to write.
    EXPECT_TRUE(a.Linhas().empty());
    EXPECT_TRUE(a.Exportar(out.path()));
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ArquivoTest, StopRequestWhileWritingLeavesNoHalfFile)
{
    QStringList values;
    // Enough lines for the export to look for a stop request on its way, as the run does.
    for (int i = 1; i <= 3 * kLinhasEntreParadas; ++i)
        values << QStringLiteral("%1, 'N%1', 1, '01.03.2023'").arg(i);
    rows(values);
    QFile old(out.path() + "/TT202303.TST");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo\r\n");
    old.close();

    const RecordType t = tipo(kLayout, "O");
    TArquivo a(t, params);
    bool parar = false;
    // The callback reads `parar` by reference: it answers no during the run, which must finish all
    // its lines, and yes once the flag is set just before the export.
    a.setPedidoParada([&] { return parar; });
    run(a);
    ASSERT_EQ(a.Linhas().size(), size_t(3 * kLinhasEntreParadas));
    parar = true;
    EXPECT_FALSE(a.Exportar(out.path()));
    // The earlier file keeps its content, so the new one cannot have been written straight into
    // it.
    EXPECT_EQ(read(out.path() + "/TT202303.TST"), QByteArray("antigo\r\n"));
    // Hidden files are included, so a temporary file left by the interrupted export would show up
    // here.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"TT202303.TST"}));
}
