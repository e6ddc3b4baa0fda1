// Field values through a history import, each to its stored column: what the
// file holds is what the table keeps, letter for letter.
#include "historico.h"
#include "importacao.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

/// One CB 106 field given a value, the others as in every line.
struct Valor {
    const char *caso;
    QString coluna;
    QString valor;
    std::optional<QString> guardado = {}; ///< what the table keeps, when not the value
};

class ImportacaoValoresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        ASSERT_TRUE(pasta.isValid());
        for (const ColunaHistorico &c : colunasHistorico(*recordTypeByClass("TBASCB106")))
            if (c.nome != "MES_REF")
                colunas << c.nome;
    }

    /// A CB 106 line whose account number is `conta` and whose `coluna` holds `valor`.
    QStringList campos(int conta, const QString &coluna, const QString &valor) const
    {
        QStringList v = {"106", "057", "202300", "09", "01", "0001", "000001", QString::number(conta).rightJustified(10, '0'),
                         "202301", "20230115", "1500.00", "1", "", "CONTA DO FUNDO"};
        v[colunas.indexOf(coluna)] = valor;
        return v;
    }
    void importar(const QList<Valor> &valores)
    {
        QByteArray bytes;
        for (int i = 0; i < valores.size(); ++i)
            bytes += ("\"" + campos(i + 1, valores[i].coluna, valores[i].valor).join("\",\"") + "\"\r\n").toUtf8();
        QFile f(pasta.filePath("CB202301.BAS"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        ImportadorArquivos importador(con.db(), "2023");
        QStringList mensagens;
        const ResumoImportacao r =
            importador.importar(pasta.path(), [&](const shell::UserMessage &m) { mensagens << m.text; });
        ASSERT_EQ(r.importados, QStringList({"CB202301.BAS"})) << mensagens.join("\n").toStdString();
        ASSERT_EQ(r.linhasGravadas, valores.size());
    }
    /// Every stored column of the row of account `conta`, as text, and the
    /// bytes each takes in the table.
    QStringList linha(int conta, QList<int> *bytes)
    {
        QStringList tamanhos;
        for (const QString &c : colunas)
            tamanhos << "OCTET_LENGTH(" + c + ")";
        QSqlQuery q(con.db());
        EXPECT_TRUE(q.prepare("SELECT " + colunas.join(", ") + ", " + tamanhos.join(", ")
                              + " FROM KALDE_BAS_CB106 WHERE MES_REF = '01' AND NUMCONTA = ?"));
        q.addBindValue(QString::number(conta).rightJustified(10, '0'));
        EXPECT_TRUE(q.exec());
        QStringList out;
        if (!q.next())
            return out;
        for (int c = 0; c < colunas.size(); ++c) {
            out << (q.isNull(c) ? QStringLiteral("NULL") : q.value(c).toString());
            *bytes << q.value(colunas.size() + c).toInt();
        }
        return out;
    }

    TestYearDb db;
    TestConnection con{db.open("valores"), "valores"};
    QTemporaryDir pasta;
    QStringList colunas;
};

} // namespace

TEST_F(ImportacaoValoresTest, EveryValueIsStoredAsTheFileHoldsIt)
{
    const QList<Valor> valores = {
        {"accented text", "DESCOBJVINC", QStringLiteral("AÇÃO € “SAÚDE” – nº 1 ŒœŠšŽžŸ ¼½¾ ÿ")},
        {"an empty field", "FUNCGOV", ""},
        {"another, the last", "DESCOBJVINC", ""},
        {"the longest value its column takes", "DESCOBJVINC", QString(255, QChar(0x00C7))},
        {"the longest in one-byte letters", "DESCOBJVINC", QString(254, 'X') + "!"},
        {"a decimal amount", "SALDOABERT", "1234567890.12"},
        {"a negative amount", "SALDOABERT", "-0.01"},
        {"blanks around and inside", "DESCOBJVINC", "  dois  espaços  "},
        {"a control character", "DESCOBJVINC", QStringLiteral("tab\there")},
        {"a full short column", "NUMBANCO", QStringLiteral("ÁÉÍÓ")},
        // Taken through the engine's own conversion, between rows that are not.
        {"blanks past its column's end, which the engine drops", "FUNCGOV", "1    ", "1 "},
        {"after it", "DESCOBJVINC", QStringLiteral("José")},
    };
    importar(valores);
    for (int i = 0; i < valores.size(); ++i) {
        SCOPED_TRACE(valores[i].caso);
        QList<int> bytes;
        const QStringList esperada = campos(i + 1, valores[i].coluna, valores[i].guardado.value_or(valores[i].valor));
        EXPECT_EQ(linha(i + 1, &bytes), esperada);
        // One byte a letter: kept in the database's WIN1252.
        for (int c = 0; c < esperada.size(); ++c)
            EXPECT_EQ(bytes.value(c), esperada[c].size()) << colunas[c].toStdString();
    }
}

TEST_F(ImportacaoValoresTest, ColumnOfAnotherCharacterSetGetsItsLettersAsWell)
{
    // A table made by hand with a column in UTF-8, which takes letters
    // WIN1252 has not.
    QString tabela = ExportarSQLTabela(*recordTypeByClass("TBASCB106"));
    tabela.replace("DescObjVinc VARCHAR(255)", "DescObjVinc VARCHAR(255) CHARACTER SET UTF8").chop(1);
    ASSERT_TRUE(tabela.contains("CHARACTER SET UTF8"));
    db.exec({tabela});
    const QList<Valor> valores = {
        {"letters outside WIN1252", "DESCOBJVINC", QStringLiteral("Łódź – 中文")},
        {"accents in a WIN1252 column", "NUMBANCO", QStringLiteral("ÇÃ")},
    };
    importar(valores);
    for (int i = 0; i < valores.size(); ++i) {
        SCOPED_TRACE(valores[i].caso);
        QList<int> bytes;
        EXPECT_EQ(linha(i + 1, &bytes), campos(i + 1, valores[i].coluna, valores[i].valor));
    }
}
