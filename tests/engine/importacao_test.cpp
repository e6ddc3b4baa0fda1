// Import of generated record files into the history tables.
#include "ansi_codec.h"
#include "historico.h"
#include "importacao.h"
#include "kalde.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

const QStringList kArquivosBas = {"CB202301.BAS", "GE202301.BAS", "OD202301.BAS", "OR202301.BAS",
                                  "UG202301.BAS", "UO202301.BAS", "XC202301.BAS"};

QStringList ordenada(QStringList l)
{
    l.sort();
    return l;
}

class ImportacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        ASSERT_TRUE(pasta.isValid());
    }

    /// Group BAS of January 2023 generated into the folder, as a run writes it.
    void gerarBas(const QString &destino)
    {
        TKALDE run("057", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023");
        run.setGerar("BAS", true);
        run.Gerar(con.db());
        run.Exportar(destino);
        ASSERT_EQ(QDir(destino).entryList(QDir::Files, QDir::Name), kArquivosBas);
    }
    void escrever(const QString &nome, const QByteArray &bytes)
    {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void copiar(const QString &de, const QString &para) { escrever(para, readFile(pasta.filePath(de))); }

    ResumoImportacao importar(const QString &exercicio = "2023")
    {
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
            out << v.join(",");
        }
        return ordenada(out);
    }
    /// Lines of a file without their double quotes, sorted.
    QStringList linhasDoArquivo(const QString &nome)
    {
        QStringList out;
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
    for (const RecordType &t : registro())
        EXPECT_EQ(codigos.value(t.codigo), t.numero) << t.codigo.toStdString();
    for (const char *c : {"PC", "PP", "CC", "MS", "OC", "DC", "PS"})
        EXPECT_TRUE(codigos.contains(c)) << c;
}

TEST(ImportacaoTexto, DecodesUtf8AnsiAndByteOrderMarks)
{
    const QString texto = QStringLiteral("\"GESTÃO\",\"AÇÃO\"");
    EXPECT_EQ(ImportadorArquivos::decodificar(texto.toUtf8()), texto);
    EXPECT_EQ(ImportadorArquivos::decodificar("\xEF\xBB\xBF" + texto.toUtf8()), texto);
    EXPECT_EQ(ImportadorArquivos::decodificar(platform::ansi::encode(texto)), texto);
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char *>(texto.utf16()), texto.size() * 2);
    EXPECT_EQ(ImportadorArquivos::decodificar(utf16), texto);
    EXPECT_EQ(ImportadorArquivos::decodificar("\"ABC\",1"), "\"ABC\",1");
}

TEST(ImportacaoTexto, FieldsSplitAtCommasWithoutQuotes)
{
    EXPECT_EQ(ImportadorArquivos::campos("\"101\",\"057\",202300,\"\",12.50"),
              QStringList({"101", "057", "202300", "", "12.50"}));
    EXPECT_EQ(ImportadorArquivos::campos("\"A\"\"B\""), QStringList({"AB"}));
}

TEST_F(ImportacaoTest, MissingFolderShowsItsMessageAndDoesNothingElse)
{
    ImportadorArquivos importador(con.db(), "2023");
    const auto aviso = [this](const shell::UserMessage &m) { mensagens.append(m); };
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
    const QByteArray ge = readFile(pasta.filePath("GE202301.BAS"));
    // Files the import leaves alone.
    escrever("README.TXT", "Arquivos do SIM\r\n");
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
    escrever("XC202302.BAS", "\xEF\xBB\xBF"
                                 + QStringLiteral("\"107\",\"057\",202300,218810101,202302,\"PENSÃO\",2640.00\r\n").toUtf8());
    // One line with a field too many: the others still go in.
    escrever("CB202302.BAS", "\"106\",\"057\",202300,\"01\",\"01\",\"0001\",\"015230\",\"0000198743\",202302,20230101,"
                             "12403.19,1,\"1\",\"DUODECIMO\",\"MAIS\"\r\n"
                             "\"106\",\"057\",202300,\"01\",\"01\",\"0001\",\"015230\",\"0000198743\",202302,20230101,"
                             "12403.19,1,\"1\",\"DUODECIMO\"\r\n"
                             "\"106\",\"057\",202300,\"01\",\"01\",\"0001\",\"015230\",\"0000198743\",202302,20230101,"
                             "12403.19,1,\"1\",\"DUODECIMO\",\"DE NOVO\"\r\n");

    const ResumoImportacao r = importar();

    EXPECT_EQ(r.importados, QStringList({"CB202301.BAS", "CB202302.BAS", "GE202301.BAS", "OD202301.BAS", "OR202301.BAS",
                                         "OR202302.BAS", "UG202301.BAS", "UO202301.BAS", "UO202302.BAS", "XC202301.BAS",
                                         "XC202302.BAS"}));
    EXPECT_EQ(ordenada(r.ignorados), ordenada({"GE2023012.BAS", "GE202201.BAS", "GE202313.BAS", "PC202301.LCO",
                                               "README.TXT", "ZZ202301.BAS"}));
    EXPECT_TRUE(r.falhas.isEmpty());
    EXPECT_FALSE(r.interrompida);

    // Messages in file order; the mismatching lines speak once per file.
    EXPECT_EQ(textos(), QStringList({"KALDE_BAS_CB106 não importada:\r\nColunas arquivo: 15\r\nColunas tabela:  14",
                                     "Arquivo PC202301.LCO não importado: o registro PC531 do grupo LCO não tem tabela "
                                     "de histórico."}));
    for (const shell::UserMessage &m : mensagens) {
        EXPECT_EQ(m.caption, "Atenção");
        EXPECT_EQ(m.icon, shell::MessageIcon::Information);
    }

    // Every generated line in its table, month 01, quotes removed, each field
    // in its own column.
    int total = 0;
    for (const QString &arquivo : kArquivosBas) {
        const QString classe = "TBAS" + arquivo.left(2) + ImportadorArquivos::tabelaCodigos().value(arquivo.left(2));
        const QStringList esperadas = linhasDoArquivo(arquivo);
        EXPECT_EQ(linhasDaTabela(classe, "01"), esperadas) << arquivo.toStdString();
        total += int(esperadas.size());
    }
    total += 1 + 1 + 1 + 1; // CB, OR, UO, XC of month 02
    EXPECT_EQ(r.linhasGravadas, total);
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
    EXPECT_EQ(contar("KALDE_BAS_CB106", "02"), 1);
    EXPECT_EQ(valor("SELECT DESCOBJVINC FROM KALDE_BAS_CB106 WHERE MES_REF = '02'"), "DUODECIMO");
}

TEST_F(ImportacaoTest, ImportingAMonthAgainReplacesIt)
{
    gerarBas(pasta.path());
    const ResumoImportacao primeira = importar();
    ASSERT_EQ(primeira.importados, kArquivosBas);
    const int ge = contar("KALDE_BAS_GE101", "01");
    ASSERT_GT(ge, 1);

    const ResumoImportacao segunda = importar();
    EXPECT_EQ(segunda.importados, kArquivosBas);
    EXPECT_EQ(segunda.linhasGravadas, primeira.linhasGravadas);
    EXPECT_EQ(contar("KALDE_BAS_GE101", "01"), ge);
    EXPECT_EQ(linhasDaTabela("TBASGE101", "01"), linhasDoArquivo("GE202301.BAS"));

    // A shorter file for the month leaves only its lines; other months stay.
    db.exec({"INSERT INTO KALDE_BAS_GE101 (MES_REF, TIPODOC) VALUES ('02', '101')"});
    QByteArray primeiraLinha = readFile(pasta.filePath("GE202301.BAS"));
    primeiraLinha.truncate(primeiraLinha.indexOf("\r\n") + 2);
    escrever("GE202301.BAS", primeiraLinha);
    importar();
    EXPECT_EQ(contar("KALDE_BAS_GE101", "01"), 1);
    EXPECT_EQ(contar("KALDE_BAS_GE101", "02"), 1);
    EXPECT_TRUE(mensagens.isEmpty());
}

TEST_F(ImportacaoTest, WidenedTableGetsEveryFieldInItsOwnColumn)
{
    gerarBas(pasta.path());
    VerificarTabelas(con.db());
    // A column of its own at the end and the columns in another order.
    db.exec({"ALTER TABLE KALDE_BAS_GE101 ADD OBSERVACAO VARCHAR(20)", "ALTER TABLE KALDE_BAS_GE101 ALTER NOMEGEST POSITION 1",
             "ALTER TABLE KALDE_BAS_GE101 ALTER MES_REF POSITION 8"});
    const ResumoImportacao r = importar();
    EXPECT_TRUE(r.falhas.isEmpty());
    EXPECT_TRUE(mensagens.isEmpty()) << textos().join("\n").toStdString();
    EXPECT_EQ(linhasDaTabela("TBASGE101", "01"), linhasDoArquivo("GE202301.BAS"));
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
    const QStringList antes = linhasDaTabela("TBASGE101", "01");
    ASSERT_FALSE(antes.isEmpty());

    // Second line: a name longer than its column.
    QList<QByteArray> linhas = readFile(pasta.filePath("GE202301.BAS")).split('\n');
    ASSERT_GE(linhas.size(), 3);
    linhas[1].replace("\"TEREZA CRISTINA LOPES SOBREIRA\"", "\"" + QByteArray(60, 'X') + "\"");
    ASSERT_TRUE(linhas[1].contains(QByteArray(60, 'X')));
    escrever("GE202301.BAS", linhas.join('\n'));
    for (const char *f : {"CB202301.BAS", "OD202301.BAS", "OR202301.BAS", "UG202301.BAS", "XC202301.BAS"})
        QFile::remove(pasta.filePath(QLatin1String(f)));
    db.exec({"DELETE FROM KALDE_BAS_UO104"});

    const ResumoImportacao r = importar();
    EXPECT_EQ(r.falhas, QStringList({"GE202301.BAS"}));
    EXPECT_EQ(r.importados, QStringList({"UO202301.BAS"}));
    EXPECT_FALSE(r.interrompida);
    ASSERT_EQ(mensagens.size(), 1); // the database's own message
    EXPECT_TRUE(mensagens[0].text.contains("string right truncation")) << mensagens[0].text.toStdString();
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
    ASSERT_FALSE(ge->mensal());
    const RunParams janeiro{"057", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023"};

    gerarBas(pasta.path());
    {
        // Before the import the history table is empty: the lines are new.
        VerificarTabelas(con.db());
        TArquivo a(*ge, janeiro);
        a.Gerar(con.db());
        EXPECT_EQ(int(a.Linhas().size()), int(linhasDoArquivo("GE202301.BAS").size()));
    }
    importar();
    ASSERT_TRUE(mensagens.isEmpty());

    // The same managers generated again, for January: every line was sent.
    TArquivo a(*ge, janeiro);
    QStringList statuses;
    a.setFuncProgress([&](const QString &, const QString &, const QString &, const QString &s) { statuses << s; });
    a.Gerar(con.db());
    EXPECT_TRUE(a.Linhas().empty());
    EXPECT_EQ(statuses, QStringList({"I", "0"}));
    QTemporaryDir saida;
    EXPECT_TRUE(a.Exportar(saida.path()));
    EXPECT_TRUE(QDir(saida.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ImportacaoTest, NamesAreReadWithoutRegardToLetterCase)
{
    gerarBas(pasta.path());
    ASSERT_TRUE(QFile::rename(pasta.filePath("GE202301.BAS"), pasta.filePath("ge202301.bas")));
    for (const QString &f : QDir(pasta.path()).entryList(QDir::Files))
        if (f != "ge202301.bas")
            QFile::remove(pasta.filePath(f));
    const ResumoImportacao r = importar();
    EXPECT_EQ(r.importados, QStringList({"ge202301.bas"}));
    EXPECT_EQ(linhasDaTabela("TBASGE101", "01"), linhasDoArquivo("ge202301.bas"));
}
