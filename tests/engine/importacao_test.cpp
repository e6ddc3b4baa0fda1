// Import of generated record files into the history tables.
#include "ansi_codec.h"
#include "historico.h"
#include "importacao.h"
#include "insercao_linhas.h"
#include "client_transaction.h"
#include "transaction_scope.h"
#include "trava_importacao.h"
#include "kalde.h"
#include "larguras_colunas.h"
#include "leitor_linhas.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

// Runs the import of a folder of record files and compares the history tables, the messages and
// the returned summary with what the files hold. Most tests fill the temporary folder with
// generated or handwritten files, call importar, and read the tables back through linhasDaTabela
// or contar. Files are taken in name order, which several tests rely on to see what happens before
// and after a failing file. The database, folder and message list belong to the fixture and live
// through one test, so a second import in a test meets the rows and messages of the first. The
// remaining tests exercise the line reader, the field splitter and the summary texts without a
// database.
const QStringList kArquivosBas = {"CB202301.BAS", "GE202301.BAS", "OD202301.BAS", "OR202301.BAS",
                                  "UG202301.BAS", "UO202301.BAS", "XC202301.BAS"};

// Takes its list by value, so the caller's copy keeps its order.
QStringList ordenada(QStringList l)
{
    l.sort();
    return l;
}

class ImportacaoTest : public ::testing::Test {
protected:
    // Stops the test before its body if either the database or the temporary folder could not be
    // made.
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        ASSERT_TRUE(pasta.isValid());
    }

    /// Group BAS of January 2023 generated into the folder, as a run writes it.
    void gerarBas(const QString &destino)
    {
        // Four steps in this order: parameters, choice of the group, generation from the database,
        // and writing to the folder. The tables of the import are not involved yet.
        TKALDE run("057", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023");
        run.setGerar("BAS", true);
        run.Gerar(con.db());
        run.Exportar(destino);
        // A failed ASSERT leaves just this helper, not the calling test. The list is read in name
        // order to match kArquivosBas.
        ASSERT_EQ(QDir(destino).entryList(QDir::Files, QDir::Name), kArquivosBas);
    }
    void escrever(const QString &nome, const QByteArray &bytes)
    {
        // Opening for writing empties an existing file, so tests can overwrite a generated one.
        // The QFile closes when it goes out of scope, which puts the bytes on disk before an
        // import reads them.
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void copiar(const QString &de, const QString &para) { escrever(para, readFile(pasta.filePath(de))); }

    ResumoImportacao importar(const QString &exercicio = "2023")
    {
        // A new importer for each call, but mensagens keeps growing: a test that imports twice
        // must clear the list before counting messages.
        ImportadorArquivos importador(con.db(), exercicio);
        return importador.importar(pasta.path(), [this](const shell::UserMessage &m) { mensagens.append(m); });
    }
    QStringList textos() const
    {
        QStringList out;
        for (const shell::UserMessage &m : mensagens)
            out << m.text;
        return out;
    }

    /// Rows of a table for a month, each as its layout's columns joined by
    /// ",", sorted.
    QStringList linhasDaTabela(const QString &classe, const QString &mes)
    {
        const RecordType *t = recordTypeByClass(classe);
        QStringList cols;
        // MES_REF is left out because the files do not carry it; the import takes the month from
        // the file name. Columns are named in layout order, so the result does not depend on their
        // positions in the table.
        for (const ColunaHistorico &c : colunasHistorico(*t))
            if (c.nome != "MES_REF")
                cols << c.nome;
        QSqlQuery q(con.db());
        EXPECT_TRUE(q.prepare("SELECT " + cols.join(", ") + " FROM " + t->tabelaHistorico() + " WHERE MES_REF = ?"));
        q.addBindValue(mes);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QStringList out;
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < cols.size(); ++i)
                v << q.value(i).toString();
            // A null reads as an empty string here, so this comparison cannot tell the two apart.
            out << v.join(",");
        }
        return ordenada(out);
    }
    /// Lines of a file without their double quotes, sorted.
    QStringList linhasDoArquivo(const QString &nome)
    {
        QStringList out;
        // Decodes as UTF-8, so a file with accented text in Windows ANSI would not compare equal
        // to its table rows. Dropping quotes gives the same form as linhasDaTabela.
        for (const QString &l : QString::fromUtf8(readFile(pasta.filePath(nome))).split("\r\n", Qt::SkipEmptyParts))
            out << QString(l).remove('"');
        return ordenada(out);
    }
    QStringList meses(const QString &tabela)
    {
        QSqlQuery q(con.db());
        q.exec("SELECT DISTINCT MES_REF FROM " + tabela + " ORDER BY 1");
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    int contar(const QString &tabela, const QString &mes)
    {
        return con.scalar("SELECT COUNT(*) FROM " + tabela + " WHERE MES_REF = '" + mes + "'").toInt();
    }
    QString valor(const QString &sql) { return con.scalar(sql).toString(); }

    TestYearDb db;
    // Destroyed before db because members are destroyed in reverse order of declaration.
    TestConnection con{db.open("importacao"), "importacao"};
    QTemporaryDir pasta;
    QList<shell::UserMessage> mensagens;
};

} // namespace

TEST(ImportacaoTexto, CodeTableHasEveryRecordTypeAndTheSevenWithoutOne)
{
    const QMap<QString, QString> &codigos = ImportadorArquivos::tabelaCodigos();
    EXPECT_EQ(codigos.size(), 62);
    EXPECT_EQ(codigos.value("RC"), "999");
    // Each registered record type must be found under its own code with its own number, so a new
    // registry entry needs its code in this table too.
    for (const RecordType &t : registro())
        EXPECT_EQ(codigos.value(t.codigo), t.numero) << t.codigo.toStdString();
    // These codes are known to the import although they have no registered type, so a file of
    // theirs gets its own reason instead of "unknown code".
    for (const char *c : {"PC", "PP", "CC", "MS", "OC", "DC", "PS"})
        EXPECT_TRUE(codigos.contains(c)) << c;
}

// A file's text as the import reads it, line by line; the text and the
// bytes way of reading it must agree (the import reads the bytes).
static QString decodificar(const QByteArray &bytes)
{
    QString texto;
    QString deBytes;
    // QBuffer needs a byte array it may modify, and the argument is const.
    QByteArray copia(bytes);
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    LeitorLinhas leitor(&buffer);
    QString linha;
    while (leitor.proxima(&linha)) {
        texto += linha;
        // A break is added just for lines that had one, so a text cut at its end stays
        // distinguishable from a complete one.
        if (leitor.terminada())
            texto += QLatin1Char('\n');
    }
    buffer.seek(0);
    // The second pass needs a reader of its own on the rewound buffer, since line number and
    // position belong to the reader.
    LeitorLinhas bytesLeitor(&buffer);
    QByteArray utf8;
    while (bytesLeitor.proximaUtf8(&utf8)) {
        deBytes += QString::fromUtf8(utf8);
        if (bytesLeitor.terminada())
            deBytes += QLatin1Char('\n');
    }
    EXPECT_EQ(deBytes, texto);
    return texto;
}

TEST(ImportacaoTexto, DecodesUtf8AnsiAndByteOrderMarks)
{
    const QString texto = QStringLiteral("\"GESTÃO\",\"AÇÃO\"");
    EXPECT_EQ(decodificar(texto.toUtf8()), texto);
    EXPECT_EQ(decodificar("\xEF\xBB\xBF" + texto.toUtf8()), texto);
    // In Windows ANSI the "Ã" of GESTÃO is the single byte C3, followed by a plain "O". That is
    // not valid UTF-8, which is how the two encodings can be told apart without a mark.
    EXPECT_EQ(decodificar(platform::ansi::encode(texto)), texto);
    // FF FE announces little-endian UTF-16. The code units are copied in the machine's own byte
    // order, two bytes each, so this matches the mark on little-endian machines.
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char *>(texto.utf16()), texto.size() * 2);
    EXPECT_EQ(decodificar(utf16), texto);
    EXPECT_EQ(decodificar("\"ABC\",1"), "\"ABC\",1");
}

TEST(ImportacaoTexto, FieldsSplitAtCommasWithoutQuotes)
{
    // An empty quoted field still counts as a field, and unquoted numbers are kept as written,
    // trailing zeros included.
    EXPECT_EQ(ImportadorArquivos::campos("\"101\",\"057\",202300,\"\",12.50"),
              QStringList({"101", "057", "202300", "", "12.50"}));
    // Quotes are simply dropped. A doubled quote is not read as an escaped one, so the result is
    // AB without a quote between the letters.
    EXPECT_EQ(ImportadorArquivos::campos("\"A\"\"B\""), QStringList({"AB"}));
}

TEST_F(ImportacaoTest, MissingFolderShowsItsMessageAndDoesNothingElse)
{
    ImportadorArquivos importador(con.db(), "2023");
    const auto aviso = [this](const shell::UserMessage &m) { mensagens.append(m); };
    // An empty path would mean the current directory to QDir, so empty and blank paths have to be
    // treated as missing before the folder is looked at.
    for (const QString &p : {pasta.filePath("nao-existe"), QString(), QStringLiteral("   ")}) {
        mensagens.clear();
        const ResumoImportacao r = importador.importar(p, aviso);
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_EQ(mensagens[0], (shell::UserMessage{"Atenção", "O diretório não existe!", shell::MessageIcon::Information}));
        EXPECT_TRUE(r.importados.isEmpty() && r.ignorados.isEmpty() && r.falhas.isEmpty());
    }
    // Not even the tables are made.
    EXPECT_FALSE(con.scalar("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'KALDE_BAS_GE101'").isValid());
}

TEST_F(ImportacaoTest, FolderOfABasRunAndOddFiles)
{
    gerarBas(pasta.path());
    // The odd files below reuse this valid content, so it is their name alone that keeps them out.
    const QByteArray ge = readFile(pasta.filePath("GE202301.BAS"));
    // Files the import leaves alone.
    escrever("README.TXT", "Arquivos do SIM\r\n");
    // Each name breaks one rule: a digit too many, another year, month 13, and an unknown code.
    // The LCO file has a known code and a valid date but no history table.
    escrever("GE2023012.BAS", ge);
    escrever("GE202201.BAS", ge);
    escrever("GE202313.BAS", ge);
    escrever("ZZ202301.BAS", ge);
    escrever("PC202301.LCO", "\"531\",\"057\"\r\n");
    // Accented text: UTF-8, Windows ANSI, UTF-8 with byte-order mark.
    escrever("OR202302.BAS", QStringLiteral("\"103\",\"057\",202300,\"09\",\"01\",\"CÂMARA MUNICIPAL DE SÃO JOAQUIM\","
                                            "\"12469305000126\",\"PRAÇA DA MATRIZ\",\"63578000\",\"\",\"\",\"\"\r\n")
                                 .toUtf8());
    escrever("UO202302.BAS",
             platform::ansi::encode(QStringLiteral("\"104\",\"057\",202300,\"09\",\"01\",\"02\",\"GESTÃO DA INFORMAÇÃO\",\"D\"\r\n")));
    // The call to toUtf8 binds to the literal before the concatenation, so the three mark bytes
    // are put in front as they are and not encoded again.
    escrever("XC202302.BAS", "\xEF\xBB\xBF"
                                 + QStringLiteral("\"107\",\"057\",202300,218810101,202302,\"PENSÃO\",2640.00\r\n").toUtf8());
    const ResumoImportacao r = importar();

    // Order matters here: the files go in by name, so both OR months come before UG. The ignored
    // ones are compared sorted, which leaves their order open.
    EXPECT_EQ(r.importados, QStringList({"CB202301.BAS", "GE202301.BAS", "OD202301.BAS", "OR202301.BAS",
                                         "OR202302.BAS", "UG202301.BAS", "UO202301.BAS", "UO202302.BAS", "XC202301.BAS",
                                         "XC202302.BAS"}));
    EXPECT_EQ(ordenada(r.ignorados), ordenada({"GE2023012.BAS", "GE202201.BAS", "GE202313.BAS", "PC202301.LCO",
                                               "README.TXT", "ZZ202301.BAS"}));
    EXPECT_TRUE(r.falhas.isEmpty());
    EXPECT_FALSE(r.interrompida);
    // Each file left alone says why.
    EXPECT_EQ(r.motivos.value("README.TXT"), "não é um arquivo do SIM (extensão \"TXT\")");
    EXPECT_EQ(r.motivos.value("GE2023012.BAS"), "o nome não tem a forma do SIM (código, ano e mês: CCAAAAMM)");
    EXPECT_EQ(r.motivos.value("GE202201.BAS"), "arquivo do exercício 2022; o exercício atual é 2023");
    EXPECT_EQ(r.motivos.value("GE202313.BAS"), "mês \"13\" inválido");
    EXPECT_EQ(r.motivos.value("ZZ202301.BAS"), "código de registro \"ZZ\" desconhecido");
    EXPECT_EQ(r.motivos.value("PC202301.LCO"), "o registro PC531 do grupo LCO não tem tabela de histórico");

    // Six files are ignored but one message is shown: a valid name whose record type has no table
    // is worth telling, while the others are found in motivos.
    EXPECT_EQ(textos(), QStringList({"Arquivo PC202301.LCO não importado: o registro PC531 do grupo LCO não tem tabela "
                                     "de histórico."}));
    for (const shell::UserMessage &m : mensagens) {
        EXPECT_EQ(m.caption, "Atenção");
        EXPECT_EQ(m.icon, shell::MessageIcon::Information);
    }

    // Every generated line in its table, month 01, quotes removed, each field
    // in its own column.
    int total = 0;
    for (const QString &arquivo : kArquivosBas) {
        // Builds the class name from the file name: "GE" looks up 101, which gives TBASGE101.
        const QString classe = "TBAS" + arquivo.left(2) + ImportadorArquivos::tabelaCodigos().value(arquivo.left(2));
        const QStringList esperadas = linhasDoArquivo(arquivo);
        EXPECT_EQ(linhasDaTabela(classe, "01"), esperadas) << arquivo.toStdString();
        total += int(esperadas.size());
    }
    total += 1 + 1 + 1; // OR, UO, XC of month 02
    // Counts the lines of all the imported files, the seven generated ones and the three
    // handwritten ones with a line each.
    EXPECT_EQ(r.linhasGravadas, total);
    // Month 02 came in through OR, UO and XC files, so GE101 must hold January alone.
    EXPECT_EQ(meses("KALDE_BAS_GE101"), QStringList({"01"}));
    EXPECT_EQ(valor("SELECT FIRST 1 TIPODOC FROM KALDE_BAS_GE101"), "101");

    // Accented text as written, whatever the file's encoding.
    EXPECT_EQ(valor("SELECT NOMEORG FROM KALDE_BAS_OR103 WHERE MES_REF = '02'"),
              QStringLiteral("CÂMARA MUNICIPAL DE SÃO JOAQUIM"));
    EXPECT_EQ(valor("SELECT ENDERORG FROM KALDE_BAS_OR103 WHERE MES_REF = '02'"), QStringLiteral("PRAÇA DA MATRIZ"));
    EXPECT_EQ(valor("SELECT NOMEUNIDORC FROM KALDE_BAS_UO104 WHERE MES_REF = '02'"),
              QStringLiteral("GESTÃO DA INFORMAÇÃO"));
    EXPECT_EQ(valor("SELECT DESCCONTAEXTRA FROM KALDE_BAS_XC107 WHERE MES_REF = '02'"), QStringLiteral("PENSÃO"));
    EXPECT_EQ(valor("SELECT TIPODOC FROM KALDE_BAS_XC107 WHERE MES_REF = '02'"), "107"); // no mark left in front
}

TEST_F(ImportacaoTest, ImportingAMonthAgainReplacesIt)
{
    gerarBas(pasta.path());
    const ResumoImportacao primeira = importar();
    ASSERT_EQ(primeira.importados, kArquivosBas);
    const int ge = contar("KALDE_BAS_GE101", "01");
    // The month is later cut down to one row, which would prove nothing if it began with one.
    ASSERT_GT(ge, 1);

    const ResumoImportacao segunda = importar();
    EXPECT_EQ(segunda.importados, kArquivosBas);
    // The figure counts lines written, not rows gained: the second import replaces the month and
    // still reports the same number.
    EXPECT_EQ(segunda.linhasGravadas, primeira.linhasGravadas);
    EXPECT_EQ(contar("KALDE_BAS_GE101", "01"), ge);
    EXPECT_EQ(linhasDaTabela("TBASGE101", "01"), linhasDoArquivo("GE202301.BAS"));

    // A shorter file for the month leaves only its lines; other months stay.
    db.exec({"INSERT INTO KALDE_BAS_GE101 (MES_REF, TIPODOC) VALUES ('02', '101')"});
    QByteArray primeiraLinha = readFile(pasta.filePath("GE202301.BAS"));
    // Keeps the CRLF of the first line, because a last line without its break would make the file
    // be refused as cut.
    primeiraLinha.truncate(primeiraLinha.indexOf("\r\n") + 2);
    escrever("GE202301.BAS", primeiraLinha);
    importar();
    EXPECT_EQ(contar("KALDE_BAS_GE101", "01"), 1);
    // The row put into month 02 by hand shows that the deletion is limited to the month of the
    // file.
    EXPECT_EQ(contar("KALDE_BAS_GE101", "02"), 1);
    EXPECT_TRUE(mensagens.isEmpty());
}

TEST_F(ImportacaoTest, WidenedTableGetsEveryFieldInItsOwnColumn)
{
    gerarBas(pasta.path());
    // The tables must exist before they can be altered, and the import would otherwise create them
    // with their standard columns in the standard order.
    VerificarTabelas(con.db());
    // A column of its own at the end and the columns in another order.
    db.exec({"ALTER TABLE KALDE_BAS_GE101 ADD OBSERVACAO VARCHAR(20)", "ALTER TABLE KALDE_BAS_GE101 ALTER NOMEGEST POSITION 1",
             "ALTER TABLE KALDE_BAS_GE101 ALTER MES_REF POSITION 8"});
    const ResumoImportacao r = importar();
    EXPECT_TRUE(r.falhas.isEmpty());
    EXPECT_TRUE(mensagens.isEmpty()) << textos().join("\n").toStdString();
    // Moving NOMEGEST to the front and MES_REF to position 8 would shift values into the wrong
    // columns if the import wrote by position.
    EXPECT_EQ(linhasDaTabela("TBASGE101", "01"), linhasDoArquivo("GE202301.BAS"));
    // A column that the layout does not know gets no value and does not make the import fail.
    EXPECT_EQ(con.scalar("SELECT COUNT(*) FROM KALDE_BAS_GE101 WHERE OBSERVACAO IS NOT NULL").toInt(), 0);
    // The table keeps its own column.
    EXPECT_TRUE(con.scalar("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'KALDE_BAS_GE101' "
                           "AND RDB$FIELD_NAME = 'OBSERVACAO'")
                    .isValid());
}

TEST_F(ImportacaoTest, FailedWriteRollsBackTheFileAndGoesOn)
{
    gerarBas(pasta.path());
    importar();
    // The rows of a good import, kept to check that the failed one brings them all back.
    const QStringList antes = linhasDaTabela("TBASGE101", "01");
    ASSERT_FALSE(antes.isEmpty());

    // Second line: a name longer than its column.
    QList<QByteArray> linhas = readFile(pasta.filePath("GE202301.BAS")).split('\n');
    ASSERT_GE(linhas.size(), 3);
    linhas[1].replace("\"TEREZA CRISTINA LOPES SOBREIRA\"", "\"" + QByteArray(60, 'X') + "\"");
    // Guards against generated data that no longer hold the replaced name, in which case the file
    // would stay valid.
    ASSERT_TRUE(linhas[1].contains(QByteArray(60, 'X')));
    escrever("GE202301.BAS", linhas.join('\n'));
    for (const char *f : {"CB202301.BAS", "OD202301.BAS", "OR202301.BAS", "UG202301.BAS", "XC202301.BAS"})
        QFile::remove(pasta.filePath(QLatin1String(f)));
    // Emptied so that the rows found at the end must come from the second import.
    db.exec({"DELETE FROM KALDE_BAS_UO104"});

    const ResumoImportacao r = importar();
    EXPECT_EQ(r.falhas, QStringList({"GE202301.BAS"}));
    // UO follows GE in name order, so its success shows that a refused row costs one file and not
    // the whole run.
    EXPECT_EQ(r.importados, QStringList({"UO202301.BAS"}));
    EXPECT_FALSE(r.interrompida);
    ASSERT_EQ(mensagens.size(), 1);
    // Named file, line, field and width; the engine's own text below.
    EXPECT_TRUE(mensagens[0].text.startsWith("Arquivo GE202301.BAS não importado: linha 2: o campo NOMEGEST tem 60 "
                                             "caracteres; a coluna aceita no máximo 40.\r\n"))
        << mensagens[0].text.toStdString();
    EXPECT_TRUE(mensagens[0].text.contains("string right truncation")) << mensagens[0].text.toStdString();
    EXPECT_TRUE(mensagens[0].text.endsWith("Nenhuma linha do arquivo foi gravada; os dados do mês 01 foram mantidos."))
        << mensagens[0].text.toStdString();
    // A refused file warns, while a file without a history table is merely reported with the
    // information icon.
    EXPECT_EQ(mensagens[0].icon, shell::MessageIcon::Warning);
    // The reason in the summary is the bare cause; the database's own text appears in the message
    // box alone.
    EXPECT_EQ(r.motivos.value("GE202301.BAS"), "linha 2: o campo NOMEGEST tem 60 caracteres; a coluna aceita no máximo 40");
    // The summary the window shows in its message box says the same.
    EXPECT_TRUE(textoResumo(r).contains("    GE202301.BAS: linha 2: o campo NOMEGEST tem 60 caracteres; a coluna aceita "
                                        "no máximo 40"))
        << textoResumo(r).toStdString();
    EXPECT_EQ(mensagens[0].caption, "Atenção");
    EXPECT_EQ(linhasDaTabela("TBASGE101", "01"), antes); // the month's earlier rows stay
    EXPECT_EQ(linhasDaTabela("TBASUO104", "01"), linhasDoArquivo("UO202301.BAS"));
}

TEST_F(ImportacaoTest, FailedDeleteStopsTheImport)
{
    gerarBas(pasta.path());
    // A view by the table's name: it cannot be made a table nor deleted from.
    db.exec({"CREATE VIEW KALDE_BAS_GE101 (MES_REF) AS SELECT DISTINCT CAST('01' AS VARCHAR(6)) FROM RDB$DATABASE"});
    const ResumoImportacao r = importar();
    // Unlike a refused row, which costs one file, a month that cannot be cleared ends the whole
    // run. CB comes before GE and is already in; the files after GE are not imported.
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.importados, QStringList({"CB202301.BAS"}));
    EXPECT_EQ(r.falhas, QStringList({"GE202301.BAS"}));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].text.contains("read-only view KALDE_BAS_GE101")) << mensagens[0].text.toStdString();
    EXPECT_EQ(contar("KALDE_BAS_CB106", "01"), int(linhasDoArquivo("CB202301.BAS").size()));
    EXPECT_EQ(contar("KALDE_BAS_UO104", "01"), 0); // after the stop
}

TEST_F(ImportacaoTest, ImportedRowsCountAsSentForTheNextGeneration)
{
    const RecordType *ge = recordTypeByClass("TBASGE101");
    ASSERT_NE(ge, nullptr);
    // The comparison with history below is checked for a record type that is not monthly, so this
    // is a precondition of the test.
    ASSERT_FALSE(ge->mensal());
    const RunParams janeiro{"057", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023"};

    gerarBas(pasta.path());
    {
        // Before the import the history table is empty: the lines are new.
        VerificarTabelas(con.db());
        TArquivo a(*ge, janeiro);
        a.Gerar(con.db());
        // With an empty history the generation yields as many lines as the exported file, which is
        // the baseline for the empty result after the import.
        EXPECT_EQ(int(a.Linhas().size()), int(linhasDoArquivo("GE202301.BAS").size()));
    }
    importar();
    ASSERT_TRUE(mensagens.isEmpty());

    // The same managers generated again, for January: every line was sent.
    TArquivo a(*ge, janeiro);
    QStringList statuses;
    // Of the four values in each notice the last is kept, which gives the sequence checked below.
    a.setFuncProgress([&](const QString &, const QString &, const QString &, const QString &s) { statuses << s; });
    a.Gerar(con.db());
    EXPECT_TRUE(a.Linhas().empty());
    EXPECT_EQ(statuses, QStringList({"I", "0"}));
    QTemporaryDir saida;
    // Having no lines counts as success, yet no file is written, not even an empty one.
    EXPECT_TRUE(a.Exportar(saida.path()));
    EXPECT_TRUE(QDir(saida.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ImportacaoTest, NamesAreReadWithoutRegardToLetterCase)
{
    gerarBas(pasta.path());
    ASSERT_TRUE(QFile::rename(pasta.filePath("GE202301.BAS"), pasta.filePath("ge202301.bas")));
    // Leaves the renamed file alone in the folder, so that the result cannot come from another
    // one.
    for (const QString &f : QDir(pasta.path()).entryList(QDir::Files))
        if (f != "ge202301.bas")
            QFile::remove(pasta.filePath(f));
    const ResumoImportacao r = importar();
    // The summary gives the name as it stands in the folder, not turned into capitals.
    EXPECT_EQ(r.importados, QStringList({"ge202301.bas"}));
    EXPECT_EQ(linhasDaTabela("TBASGE101", "01"), linhasDoArquivo("ge202301.bas"));
}

// A file with one wrong line is refused whole: the month keeps the rows of
// the earlier import, and the message names the file and the line.
TEST_F(ImportacaoTest, BrokenFileIsRolledBackWholeAndTheMonthKept)
{
    gerarBas(pasta.path());
    // GE is the file to be broken and UO the witness that comes after it in name order.
    for (const QString &f : QDir(pasta.path()).entryList(QDir::Files))
        if (f != "GE202301.BAS" && f != "UO202301.BAS")
            QFile::remove(pasta.filePath(f));
    importar();
    ASSERT_TRUE(mensagens.isEmpty()) << textos().join("\n").toStdString();
    const QStringList antes = linhasDaTabela("TBASGE101", "01");
    const QByteArray original = readFile(pasta.filePath("GE202301.BAS"));
    const QList<QByteArray> linhas = original.split('\n');
    ASSERT_GE(linhas.size(), 4); // three lines and the empty rest after the last break

    const auto trocarLinha = [&](int i, const QByteArray &nova) {
        QList<QByteArray> l = linhas;
        l[i] = nova;
        return l.join('\n');
    };
    QByteArray segunda = linhas[1];
    // Without the CR a case can add or remove fields at the end of the line; each one then puts
    // the CR back.
    segunda.chop(1); // its CR
    struct Caso {
        const char *nome;
        QByteArray bytes;
        int linha;
        QString motivo;
    };
    // A valid line has 16 fields: one appended gives 17, and cutting at the last comma gives 15.
    // The two cut files drop nine bytes and two bytes from the end. In the second case just the
    // CRLF is missing, and a line with all its fields is still refused, since nothing proves that
    // it is complete.
    const QList<Caso> casos = {
        {"a field too many", trocarLinha(1, segunda + ",\"MAIS\"\r"), 2, "linha 2: 17 campos; o registro GE101 tem 16"},
        {"a field too few", trocarLinha(2, segunda.left(segunda.lastIndexOf(',')) + "\r"), 3,
         "linha 3: 15 campos; o registro GE101 tem 16"},
        {"another record's line", trocarLinha(1, "\"102\"" + segunda.mid(segunda.indexOf(',')) + "\r"), 2,
         "linha 2: registro \"102\" num arquivo do registro 101"},
        {"a cut last line", original.left(original.size() - 9), int(linhas.size()) - 1,
         QStringLiteral("linha %1: linha incompleta (o arquivo termina no meio da linha)").arg(linhas.size() - 1)},
        {"a last line without its break", original.left(original.size() - 2), int(linhas.size()) - 1,
         QStringLiteral("linha %1: linha incompleta (o arquivo termina no meio da linha)").arg(linhas.size() - 1)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Replaces the file of the previous round; the table needs no reset because no case may
        // write to it.
        escrever("GE202301.BAS", c.bytes);
        db.exec({"DELETE FROM KALDE_BAS_UO104"});
        mensagens.clear();

        const ResumoImportacao r = importar();
        EXPECT_EQ(r.falhas, QStringList({"GE202301.BAS"}));
        EXPECT_EQ(r.importados, QStringList({"UO202301.BAS"})); // the next file still goes in
        EXPECT_EQ(r.motivos.value("GE202301.BAS"), c.motivo);
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens[0].text.startsWith(
            QStringLiteral("Arquivo GE202301.BAS não importado: linha %1: ").arg(c.linha)))
            << mensagens[0].text.toStdString();
        EXPECT_TRUE(mensagens[0].text.endsWith(
            "Nenhuma linha do arquivo foi gravada; os dados do mês 01 foram mantidos."));
        EXPECT_EQ(mensagens[0].icon, shell::MessageIcon::Warning);
        // The same snapshot serves all the rounds, so rows lost or added by one case would show in
        // the later ones too.
        EXPECT_EQ(linhasDaTabela("TBASGE101", "01"), antes);
    }
    // The column counts are still given as before.
    escrever("GE202301.BAS", casos[0].bytes);
    mensagens.clear();
    importar();
    ASSERT_FALSE(mensagens.isEmpty());
    // The table count leaves MES_REF out: GE101 has 17 columns with it and 16 that a file has to
    // supply.
    EXPECT_TRUE(mensagens[0].text.contains("KALDE_BAS_GE101 não importada:\r\nColunas arquivo: 17\r\nColunas tabela:  16"))
        << mensagens[0].text.toStdString();
}

TEST_F(ImportacaoTest, EmptyFileChangesNothingAndSaysSo)
{
    gerarBas(pasta.path());
    for (const QString &f : QDir(pasta.path()).entryList(QDir::Files))
        if (f != "GE202301.BAS")
            QFile::remove(pasta.filePath(f));
    importar();
    const QStringList antes = linhasDaTabela("TBASGE101", "01");
    ASSERT_FALSE(antes.isEmpty());

    // Four ways of having no data: no bytes, a mark alone, blank lines, and a line of spaces.
    // Treating one of them as a valid file would clear the month and put nothing in its place.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("\r\n\r\n"), QByteArray("  \r\n")}) {
        // Shown in hex because these bytes would be invisible in the failure output.
        SCOPED_TRACE(bytes.toHex().toStdString());
        escrever("GE202301.BAS", bytes);
        mensagens.clear();
        const ResumoImportacao r = importar();
        EXPECT_TRUE(r.importados.isEmpty());
        EXPECT_TRUE(r.falhas.isEmpty());
        // Counted as ignored and not as failed, but with a message, since the user may expect the
        // month to have changed.
        EXPECT_EQ(r.ignorados, QStringList({"GE202301.BAS"}));
        EXPECT_EQ(r.motivos.value("GE202301.BAS"), "arquivo vazio; os dados do mês 01 foram mantidos");
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_EQ(mensagens[0].text, "Arquivo GE202301.BAS vazio: nada foi importado e os dados do mês 01 foram mantidos.");
        EXPECT_EQ(linhasDaTabela("TBASGE101", "01"), antes);
    }
}

// Cut while committing a file: the server may have committed it, so the
// summary does not say its month was kept.
TEST(ImportacaoTexto, AnImportCutWhileCommittingDoesNotSayTheMonthWasKept)
{
    // The summary is filled by hand and has no month set, so the "01" in the text has to come from
    // the file name OD202301.
    ResumoImportacao r;
    r.cortado = QStringLiteral("OD202301.BAS");
    r.importados = {QStringLiteral("GE202301.BAS")};
    r.naoIniciados = {QStringLiteral("UG202301.BAS")};
    EXPECT_TRUE(textoImportacaoCortada(r).startsWith(
        QStringLiteral("A importação parou no arquivo OD202301.BAS: nenhuma linha dele foi gravada e os dados do mês 01 "
                       "foram mantidos.")));
    // The flag alone changes the wording. Once a commit was under way, a lost connection leaves
    // its outcome unknown, and promising that the old rows were kept could be wrong.
    r.cortadoNaConfirmacao = true;
    const QString texto = textoImportacaoCortada(r);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("A importação parou ao confirmar o arquivo OD202301.BAS: não se sabe se "
                                                "os dados do mês 01 foram substituídos por ele.")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("mantidos"))) << texto.toStdString();
}

TEST(ImportacaoTexto, EachLineDecodedOnItsOwn)
{
    const QString utf8 = QStringLiteral("\"104\",\"GESTÃO DA INFORMAÇÃO\"");
    const QString ansi = QStringLiteral("\"104\",\"AÇÃO SOCIAL\"");
    const QByteArray misto = utf8.toUtf8() + "\r\n" + platform::ansi::encode(ansi) + "\r\n" + utf8.toUtf8() + "\r\n";
    // The ANSI line sits between two UTF-8 lines, so neither the line before nor the one after may
    // decide its encoding.
    EXPECT_EQ(decodificar(misto), utf8 + "\n" + ansi + "\n" + utf8 + "\n");
    // A mark at the start does not bind the whole file to UTF-8: the second line is still read as
    // ANSI.
    EXPECT_EQ(decodificar("\xEF\xBB\xBF" + misto), utf8 + "\n" + ansi + "\n" + utf8 + "\n");
}

TEST(ImportacaoTexto, LineReaderNumbersLinesAndTellsACutEnd)
{
    // Holds a mark, a CRLF line, a line ended by a lone LF, a blank line, and a last line without
    // a break.
    QByteArray bytes("\xEF\xBB\xBF"
                     "um\r\ndois\n\r\ntr");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    LeitorLinhas leitor(&buffer);
    QStringList lidas;
    QList<bool> terminadas;
    QString linha;
    while (leitor.proxima(&linha)) {
        lidas << linha;
        terminadas << leitor.terminada();
        // Numbers start at 1 and match the lines returned so far, blank ones included; the
        // messages that name a line depend on this.
        EXPECT_EQ(leitor.numero(), lidas.size());
    }
    EXPECT_EQ(lidas, QStringList({"um", "dois", "", "tr"}));
    // The last line is returned like the others, and terminada is what tells the caller that the
    // file ended in the middle of it.
    EXPECT_EQ(terminadas, QList<bool>({true, true, true, false}));
    // The position counts raw bytes, with mark and breaks: 3 + 4 + 5 + 2 + 2 = 16.
    EXPECT_EQ(leitor.posicao(), bytes.size());
    EXPECT_TRUE(leitor.erro().isEmpty());
}

TEST_F(ImportacaoTest, MixedEncodingFileKeepsEveryAccent)
{
    const QByteArray utf8 = QStringLiteral("\"104\",\"057\",202300,\"09\",\"01\",\"02\",\"GESTÃO DA INFORMAÇÃO\",\"D\"\r\n").toUtf8();
    const QByteArray ansi =
        platform::ansi::encode(QStringLiteral("\"104\",\"057\",202300,\"09\",\"01\",\"03\",\"AÇÃO SOCIAL E CIDADANIA\",\"D\"\r\n"));
    // The UTF-8 line appears before and after the ANSI one, to show that a change of encoding does
    // not carry over.
    escrever("UO202302.BAS", utf8 + ansi + utf8);
    const ResumoImportacao r = importar();
    EXPECT_EQ(r.importados, QStringList({"UO202302.BAS"}));
    EXPECT_EQ(r.linhasGravadas, 3);
    EXPECT_EQ(con.scalar("SELECT COUNT(*) FROM KALDE_BAS_UO104 WHERE NOMEUNIDORC = 'AÇÃO SOCIAL E CIDADANIA'").toInt(), 1);
    // The two equal lines are stored as two rows: the import does not merge duplicates.
    EXPECT_EQ(con.scalar("SELECT COUNT(*) FROM KALDE_BAS_UO104 WHERE NOMEUNIDORC = 'GESTÃO DA INFORMAÇÃO'").toInt(), 2);
}

TEST_F(ImportacaoTest, SummaryGivesFilesRowsAndReasons)
{
    gerarBas(pasta.path());
    for (const QString &f : QDir(pasta.path()).entryList(QDir::Files))
        if (f != "UO202301.BAS")
            QFile::remove(pasta.filePath(f));
    escrever("GE202301.BAS", "");
    // Two fields where OR103 needs twelve, which makes this the refused file, while the empty one
    // and the text file are ignored.
    escrever("OR202301.BAS", "\"103\",\"057\"\r\n");
    escrever("README.TXT", "x");
    const ResumoImportacao r = importar();
    const int uo = int(linhasDoArquivo("UO202301.BAS").size());
    // Checks the whole text at once, so order of the sections, indentation and the absence of a
    // final break are part of the expectation. The row count covers the imported file alone.
    EXPECT_EQ(textoResumo(r),
              QStringLiteral("Importação concluída.\r\n"
                             "Arquivos importados: 1 (%1 linhas gravadas)\r\n"
                             "Arquivos não importados: 1\r\n"
                             "    OR202301.BAS: linha 1: 2 campos; o registro OR103 tem 12\r\n"
                             "Arquivos ignorados: 2\r\n"
                             "    GE202301.BAS: arquivo vazio; os dados do mês 01 foram mantidos\r\n"
                             "    README.TXT: não é um arquivo do SIM (extensão \"TXT\")")
                  .arg(uo));
}

TEST_F(ImportacaoTest, ProgressCoversEveryByteAndAStopRollsTheFileBack)
{
    // A file long enough for several progress notices.
    QByteArray grande;
    // The number cycles through 00 to 99 in two digits, so all lines are equally long and the file
    // size is the same for both months.
    for (int i = 0; i < 2000; ++i)
        grande += QStringLiteral("\"104\",\"057\",202300,\"09\",\"01\",\"%1\",\"UNIDADE\",\"D\"\r\n").arg(i % 100, 2, 10, QLatin1Char('0')).toUtf8();
    escrever("UO202301.BAS", grande);
    escrever("UO202302.BAS", grande);
    VerificarTabelas(con.db());
    // A row of the second month that the import would replace; it is there to show that stopping
    // undoes the deletion as well.
    db.exec({"INSERT INTO KALDE_BAS_UO104 (MES_REF, TIPODOC) VALUES ('02', '104')"});

    ImportadorArquivos importador(con.db(), "2023");
    QList<qint64> feitos;
    qint64 total = 0;
    // The notices give bytes done and bytes to do for the whole folder, not for the file in hand.
    importador.setProgresso([&](qint64 feito, qint64 t, const QString &) {
        feitos << feito;
        total = t;
    });
    // Stop once the second file is being read.
    importador.setCancelar([&] { return !feitos.isEmpty() && feitos.last() > grande.size(); });
    // An empty message function is accepted when the caller does not want the messages.
    const ResumoImportacao r = importador.importar(pasta.path(), {});

    EXPECT_EQ(total, 2 * grande.size());
    // Progress may repeat a value but must not go back when the next file begins.
    EXPECT_TRUE(std::is_sorted(feitos.cbegin(), feitos.cend()));
    EXPECT_GE(feitos.size(), 4);
    EXPECT_TRUE(feitos.contains(grande.size())); // the end of the first file
    EXPECT_TRUE(r.cancelada);
    EXPECT_EQ(r.importados, QStringList({"UO202301.BAS"}));
    // The file that was being read when the stop came is listed among the failures, although
    // nothing is wrong with it.
    EXPECT_EQ(r.falhas, QStringList({"UO202302.BAS"}));
    // The first file was already committed, so cancelling does not take it back.
    EXPECT_EQ(contar("KALDE_BAS_UO104", "01"), 2000);
    EXPECT_EQ(contar("KALDE_BAS_UO104", "02"), 1); // kept
    EXPECT_TRUE(textoResumo(r).startsWith("Importação cancelada.\r\n"));
}

namespace {

/// A UO 104 file of `n` lines, every fifth in Windows ANSI and the rest in
/// UTF-8, each with a name of its own; `nome(i)` gives line i's name (1-based).
QByteArray arquivoLongo(int n, const std::function<QString(int)> &nome, QStringList *esperadas)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) {
        // The unit code repeats every hundred lines, so the name is what makes a line unique.
        const QString linha = QStringLiteral("\"104\",\"057\",202300,\"09\",\"01\",\"%1\",\"%2\",\"D\"")
                                  .arg(i % 100, 2, 10, QLatin1Char('0'))
                                  .arg(nome(i));
        bytes += i % 5 == 0 ? platform::ansi::encode(linha + "\r\n") : (linha + "\r\n").toUtf8();
        // The expected lines are appended to the list, not put in place of its contents, and
        // without quotes, as linhasDaTabela returns them. Callers that do not need them pass null.
        if (esperadas)
            *esperadas << QString(linha).remove('"');
    }
    return bytes;
}

// Accented letters on both sides of the number make a wrongly decoded line visible wherever it
// happens.
QString nomeDaLinha(int i) { return QStringLiteral("AÇÃO Nº %1 GESTÃO").arg(i); }

} // namespace

TEST_F(ImportacaoTest, LongFileGoesInByBlocksWithEveryValueAndAccentIntact)
{
    // Hundreds of lines, each read, converted and written on its own.
    QStringList esperadas;
    // With every fifth line in ANSI, 107 of the 537 lines take that path and the other 430 are
    // UTF-8.
    escrever("UO202303.BAS", arquivoLongo(537, nomeDaLinha, &esperadas));
    const ResumoImportacao r = importar();
    EXPECT_EQ(r.importados, QStringList({"UO202303.BAS"}));
    EXPECT_EQ(r.linhasGravadas, 537);
    EXPECT_TRUE(mensagens.isEmpty()) << textos().join("\n").toStdString();
    // Compares all the fields of all the rows. Both sides are sorted because rows come from the
    // table in no promised order.
    EXPECT_EQ(linhasDaTabela("TBASUO104", "03"), ordenada(esperadas));
}

TEST_F(ImportacaoTest, RowRefusedInsideABlockNamesItsOwnLine)
{
    QStringList antes;
    escrever("UO202303.BAS", arquivoLongo(3, nomeDaLinha, &antes));
    importar();
    // Makes sure that the month really holds the three starting lines, which each refused file
    // below has to leave in place.
    ASSERT_EQ(linhasDaTabela("TBASUO104", "03"), ordenada(antes));

    const QString longo(300, QLatin1Char('X')); // wider than the column
    const QString largo = QStringLiteral("o campo NOMEUNIDORC tem 300 caracteres; a coluna aceita no máximo 80");
    struct Caso {
        const char *nome;
        QByteArray bytes;
        QString motivo;
    };
    const auto comNomeLongo = [&](int linhaLonga) {
        // Captures by value because the returned function is called after comNomeLongo has ended,
        // when a reference to its parameter would dangle.
        return [=](int i) { return i == linhaLonga ? longo : nomeDaLinha(i); };
    };
    QByteArray depois = arquivoLongo(450, comNomeLongo(150), nullptr);
    depois.replace("\"AÇÃO Nº 400 GESTÃO\",\"D\"", "\"AÇÃO Nº 400 GESTÃO\"");
    const QList<Caso> casos = {
        {"in the middle of the file", arquivoLongo(450, comNomeLongo(233), nullptr), "linha 233: " + largo},
        {"on the last line", arquivoLongo(450, comNomeLongo(449), nullptr), "linha 449: " + largo},
        {"before a later line's fault", depois, "linha 150: " + largo},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        escrever("UO202303.BAS", c.bytes);
        mensagens.clear();
        // Each round imports over the same three rows. The lines before the faulty one were
        // accepted first, so the later check on the table also proves that they were undone.
        const ResumoImportacao r = importar();
        EXPECT_EQ(r.falhas, QStringList({"UO202303.BAS"}));
        EXPECT_EQ(r.motivos.value("UO202303.BAS"), c.motivo);
        ASSERT_EQ(mensagens.size(), 1);
        // The message carries the database's own text as well as the reason worked out from field
        // and width.
        EXPECT_TRUE(mensagens[0].text.contains("string right truncation")) << mensagens[0].text.toStdString();
        EXPECT_EQ(linhasDaTabela("TBASUO104", "03"), ordenada(antes)); // the month as it was
    }
}

TEST_F(ImportacaoTest, WideRecordsAtFullSizeGoInWhole)
{
    // Every field at its full size and in letters of two UTF-8 bytes: the
    // largest rows a file can hold go in with nothing cut.
    const RecordType *ne601 = recordTypeByClass("TDCDNE601");
    const RecordType *uo104 = recordTypeByClass("TBASUO104");
    for (const RecordType *t : {ne601, uo104}) {
        SCOPED_TRACE(t->className().toStdString());
        ASSERT_TRUE(VerificarTabela(con.db(), *t));
        QStringList colunas;
        QList<QByteArray> cheia;
        for (const ColunaHistorico &c : colunasHistorico(*t)) {
            colunas << c.nome;
            // Ç is one character and two bytes in UTF-8, so a column of 40 characters gets 80
            // bytes. Widths are counted in characters, and a limit taken in bytes would refuse or
            // cut these values. MES_REF is filled in the same way.
            cheia << QString(c.tamanho, QChar(0x00C7)).toUtf8();
        }
        // These are views into cheia and own nothing, so that list has to stay alive and unchanged
        // while rows are written.
        const QList<QByteArrayView> valores(cheia.cbegin(), cheia.cend());
        const int linhas = 250;
        // Half as UTF-8, half in the table's own code page.
        for (const auto &larguras1252 : {QHash<QString, int>(), shell::largurasColunasWin1252(con.db(), t->tabelaHistorico())}) {
            // Each round writes and commits in a transaction of its own: 125 rows with an empty
            // width table, then 125 with the widths read from the database, which makes the 250
            // counted below.
            platform::ClientTransaction transacao(con.db());
            ASSERT_TRUE(transacao.isOpen()) << transacao.error().message.toStdString();
            InsercaoLinhas insercao(transacao, t->tabelaHistorico(), colunas);
            // The statement has to be prepared before the first row. The widths passed here decide
            // in which of the two encodings the values are sent.
            ASSERT_TRUE(insercao.preparar(larguras1252));
            for (int i = 1; i <= linhas / 2; ++i)
                ASSERT_TRUE(insercao.gravar(i, valores)) << insercao.erro().message().toStdString();
            // The query further down runs outside this transaction and would not see the rows
            // without the commit.
            ASSERT_TRUE(transacao.commit());
        }
        QSqlQuery q(con.db());
        ASSERT_TRUE(q.exec("SELECT " + colunas.join(", ") + " FROM " + t->tabelaHistorico()));
        int lidas = 0;
        while (q.next()) {
            ++lidas;
            // Both encodings must read back as the same text, so the loop need not know which
            // round wrote a row.
            for (int c = 0; c < colunas.size(); ++c)
                ASSERT_EQ(q.value(c).toString(), QString::fromUtf8(cheia[c])) << colunas[c].toStdString();
        }
        EXPECT_EQ(lidas, linhas);
    }
}

TEST_F(ImportacaoTest, ValuesAreStoredAsTheFileHoldsThemInTheDatabasesCodePage)
{
    // Line 2 in Windows ANSI, line 1 in UTF-8; an empty field, a number
    // without quotes, letters of two and three UTF-8 bytes.
    QByteArray bytes = QString("\"104\",\"057\",202300,\"09\",\"01\",\"\",\"AÇÃO € “SAÚDE”\",\"D\"\r\n").toUtf8();
    bytes += platform::ansi::encode("\"104\",\"057\",202300,\"09\",\"02\",\"02\",\"GESTÃO\",\"\"\r\n");
    escrever("UO202303.BAS", bytes);
    const ResumoImportacao r = importar();
    ASSERT_EQ(r.importados, QStringList({"UO202303.BAS"})) << textos().join("\n").toStdString();
    QSqlQuery q(con.db());
    // The sixth column holds the code that differs between the two lines, "01" and "02". The star
    // returns the columns in table order, with MES_REF in front.
    ASSERT_TRUE(q.exec("SELECT * FROM KALDE_BAS_UO104 WHERE MES_REF = '03' ORDER BY 6"));
    QStringList linhas;
    while (q.next()) {
        QStringList v;
        // Keeps null and empty text apart, because an empty field in the file has to be stored as
        // an empty string.
        for (int c = 0; c < q.record().count(); ++c)
            v << (q.isNull(c) ? "NULL" : "'" + q.value(c).toString() + "'");
        linhas << v.join(",");
    }
    EXPECT_EQ(linhas, QStringList({"'03','104','057','202300','09','01','','AÇÃO € “SAÚDE”','D'",
                                   "'03','104','057','202300','09','02','02','GESTÃO',''"}));
    // One byte a letter: the engine stored them in WIN1252.
    EXPECT_EQ(con.scalar("SELECT MAX(OCTET_LENGTH(" + colunasHistorico(*recordTypeByClass("TBASUO104")).at(7).nome
                         + ")) FROM KALDE_BAS_UO104 WHERE MES_REF = '03'").toInt(), 14);
}

TEST_F(ImportacaoTest, LetterOutsideTheCodePageRefusesTheFileAtItsLine)
{
    QStringList antes;
    escrever("UO202303.BAS", arquivoLongo(3, nomeDaLinha, &antes));
    importar();
    escrever("UO202303.BAS", arquivoLongo(40, [](int i) { return i == 27 ? QStringLiteral("ŁÓDŹ") : nomeDaLinha(i); }, nullptr));
    mensagens.clear();
    const ResumoImportacao r = importar();
    EXPECT_EQ(r.falhas, QStringList({"UO202303.BAS"}));
    // The name is short enough for its column, so the reason gives the line but cannot blame a
    // field's width.
    EXPECT_EQ(r.motivos.value("UO202303.BAS"), "erro do banco de dados na linha 27");
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].text.startsWith("Arquivo UO202303.BAS não importado: erro do banco de dados na linha 27.\r\n"
                                             "Nenhuma linha do arquivo foi gravada; os dados do mês 03 foram mantidos."))
        << mensagens[0].text.toStdString();
    EXPECT_TRUE(mensagens[0].text.contains("transliterate")) << mensagens[0].text.toStdString();
    // The 26 lines before the refused one, and the deletion of the month, must both be undone.
    EXPECT_EQ(linhasDaTabela("TBASUO104", "03"), ordenada(antes)); // rolled back whole
}

TEST_F(ImportacaoTest, TransactionAlreadyOpenOnTheConnectionStopsBeforeAnyWrite)
{
    escrever("UO202303.BAS", arquivoLongo(3, nomeDaLinha, nullptr));
    ImportadorArquivos importador(con.db(), "2023");
    // The tables are made before the transaction is opened, so that the import finds them ready
    // and the open transaction is what stops it.
    VerificarTabelas(con.db());
    // Opened on the connection that the import uses. The import must not write inside a
    // transaction that somebody else will commit or roll back.
    shell::TransactionScope aberta(con.db());
    const ResumoImportacao r = importador.importar(pasta.path(), [this](const shell::UserMessage &m) { mensagens.append(m); });
    // Rolled back before the checks, so the count below does not run inside the transaction left
    // open here.
    aberta.rollback();
    // The cause lies in the connection and would hit each following file too, so the run ends
    // instead of moving on.
    EXPECT_TRUE(r.interrompida);
    EXPECT_EQ(r.falhas, QStringList({"UO202303.BAS"}));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].text.contains("Já existe uma transação aberta")) << mensagens[0].text.toStdString();
    EXPECT_EQ(contar("KALDE_BAS_UO104", "03"), 0);
}

// Another desk is importing January (its import holds the month): this
// import is refused as a whole with one message saying so, and writes
// nothing, not even into the months it would have replaced.
TEST_F(ImportacaoTest, MonthAnotherDeskIsImportingIsRefusedAndNothingWritten)
{
    gerarBas(pasta.path());
    ASSERT_TRUE(importar().falhas.isEmpty());
    const int antes = contar("KALDE_BAS_CB106", "01");
    ASSERT_GT(antes, 0);
    // An emptied table shows writing, while the untouched CB table shows deleting: together they
    // prove that the refused import did neither.
    db.exec({"DELETE FROM KALDE_BAS_GE101"});
    mensagens.clear();

    // The other desk needs a connection of its own, because a month is held by an open transaction
    // on the connection that asked for it.
    TestConnection outra{db.open("outra_mesa"), "outra_mesa"};
    shell::TravaImportacao outraMesa(outra.db(), "HISTORICO");
    ASSERT_EQ(outraMesa.travar({"01"}), shell::TravaImportacao::Resultado::Obtida);

    const ResumoImportacao r = importar();
    EXPECT_EQ(r.mesesEmUso, QStringList({"01"}));
    EXPECT_TRUE(r.importados.isEmpty());
    // The refusal is handed back in the summary alone; the caller shows its text, so no message
    // goes through the callback.
    EXPECT_TRUE(mensagens.isEmpty()) << textos().join("\n").toStdString();
    EXPECT_EQ(textoResumo(r),
              QString("Importação recusada: outra mesa está importando o mês 01 nas tabelas de histórico desta base "
                      "de dados. Nada foi importado; importe de novo quando ela terminar."));
    EXPECT_EQ(contar("KALDE_BAS_CB106", "01"), antes);
    EXPECT_EQ(contar("KALDE_BAS_GE101", "01"), 0);

    // Its import over, the month is free again.
    outraMesa.soltar();
    const ResumoImportacao depois = importar();
    EXPECT_TRUE(depois.mesesEmUso.isEmpty());
    EXPECT_EQ(depois.importados.size(), kArquivosBas.size());
    EXPECT_EQ(contar("KALDE_BAS_CB106", "01"), antes);
}

// A database made before the table of held months existed gets it on the
// first import; other months and other kinds of import are not held back.
TEST_F(ImportacaoTest, TableOfHeldMonthsIsCreatedWhenMissingAndHoldsOnlyItsMonths)
{
    // Dropped before the other connections are opened, so the first call to travar below is the
    // one that has to create it.
    db.exec({"DROP TABLE KALDE_IMPORTACAO"});
    TestConnection outra{db.open("outra_mesa"), "outra_mesa"};
    shell::TravaImportacao fevereiro(outra.db(), "HISTORICO");
    ASSERT_EQ(fevereiro.travar({"02"}), shell::TravaImportacao::Resultado::Obtida) << fevereiro.erro().message.toStdString();
    // A second hold on the same connection under another origin: the month is the same as the one
    // asked for below, but the kind of import differs.
    shell::TravaImportacao folha(outra.db(), "FOLHA");
    ASSERT_EQ(folha.travar({"01"}), shell::TravaImportacao::Resultado::Obtida) << folha.erro().message.toStdString();

    shell::TravaImportacao aqui(con.db(), "HISTORICO");
    // Asking for three months when one is held refuses the whole request, and emUso names just the
    // month in the way: 02 belongs to the other desk, while 01 is held for FOLHA and does not
    // count.
    EXPECT_EQ(aqui.travar({"01", "02", "03"}), shell::TravaImportacao::Resultado::EmUso);
    EXPECT_EQ(aqui.emUso(), QStringList({"02"}));
    // After a refusal the same object can ask again, here without the month in use.
    EXPECT_EQ(aqui.travar({"01", "03"}), shell::TravaImportacao::Resultado::Obtida);
    // Held by nobody in the end: the rows were never committed.
    aqui.soltar();
    fevereiro.soltar();
    folha.soltar();
    // A hold is a row that is written and not committed, so letting go leaves the table empty and
    // there is nothing to clean up afterwards.
    EXPECT_EQ(con.scalar("SELECT COUNT(*) FROM KALDE_IMPORTACAO").toInt(), 0);
}
