// Statements through the Firebird client on the attachment of a Qt connection.
#include "ansi_codec.h"
#include "client_statement.h"
#include "client_transaction.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Gives each test an empty T_CLIENTE. Rows are written through a ClientTransaction and read back
// through the Qt connection it was made from, so a check sees what was committed.
class ClientStatementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        db.exec({"CREATE TABLE T_CLIENTE (NOME VARCHAR(10), QUANTIDADE INTEGER, DIA DATE, VALOR NUMERIC(12,2))"});
    }
    int contar() { return con.scalar("SELECT COUNT(*) FROM T_CLIENTE").toInt(); }

    TestYearDb db;
    // Declared after db because it is opened from it. Members are destroyed in reverse order, so
    // the connection also goes before the database.
    TestConnection con{db.open("cliente"), "cliente"};
};

} // namespace

TEST_F(ClientStatementTest, TextIsConvertedToEachColumnsTypeAndNullStaysNull)
{
    {
        // The block ends the statement and then the transaction before the Qt query below reads
        // the table.
        ClientTransaction t(con.db());
        ASSERT_TRUE(t.isOpen()) << t.error().message.toStdString();
        ClientStatement ins(t);
        ASSERT_TRUE(ins.prepare("INSERT INTO T_CLIENTE (NOME, QUANTIDADE, DIA, VALOR) VALUES (?, ?, ?, ?)"));
        EXPECT_EQ(ins.parameterCount(), 4);
        // Ten characters in fifteen bytes of UTF-8, for a column of ten characters. They fit only
        // if the limit counts letters.
        ins.setText(0, "AÇÃO Nº 1€");
        ins.setText(1, "42");
        ins.setText(2, "2023-02-28");
        ins.setText(3, "1234.5");
        ASSERT_TRUE(ins.execute()) << ins.error().message.toStdString();
        // The same prepared statement runs again with new values. An empty literal is a text of no
        // length, while a default QByteArrayView has no data and stands for NULL.
        ins.setText(0, "");
        ins.setText(1, QByteArrayView());
        ins.setText(2, QByteArrayView());
        ins.setText(3, QByteArrayView());
        ASSERT_TRUE(ins.execute()) << ins.error().message.toStdString();
        ASSERT_TRUE(t.commit());
    }
    QSqlQuery q(con.db());
    // NULLS LAST puts the row with 42 first and the row of nulls second, the order in which the
    // checks read them.
    ASSERT_TRUE(q.exec("SELECT NOME, OCTET_LENGTH(NOME), QUANTIDADE, DIA, VALOR FROM T_CLIENTE ORDER BY QUANTIDADE NULLS LAST"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString("AÇÃO Nº 1€"));
    EXPECT_EQ(q.value(1).toInt(), 10); // one byte a letter: stored in WIN1252
    EXPECT_EQ(q.value(2).toInt(), 42);
    EXPECT_EQ(q.value(3).toDate(), QDate(2023, 2, 28));
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 1234.5);
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.isNull(0)); // an empty text is not NULL
    EXPECT_EQ(q.value(0).toString(), QString(""));
    EXPECT_TRUE(q.isNull(2));
    EXPECT_TRUE(q.isNull(3));
    EXPECT_TRUE(q.isNull(4));
}

TEST_F(ClientStatementTest, ValueTheColumnCannotHoldIsRefusedNeverCutOrZeroed)
{
    struct Caso {
        const char *nome;
        QByteArray nome_, quantidade;
        const char *mensagem;
    };
    // Each case must fail with the engine's own message. The second is 10000 bytes long. In the
    // third, the blanks alone could be dropped, but the X behind them cannot, so the value is
    // refused as a whole.
    const QList<Caso> casos = {
        {"one letter too many", "ABCDEFGHIJK", "1", "string right truncation"},
        {"far too long, in letters of two bytes", QString(5000, QChar(0x00C7)).toUtf8(), "1", "string right truncation"},
        {"a letter past the blanks past the room", "ABCDEFGHIJ" + QByteArray(40, ' ') + "X", "1", "string right truncation"},
        {"a letter outside WIN1252", "Łódź", "1", "Cannot transliterate character"},
        {"text in a number column", "A", "doze", "conversion error from string"},
    };
    ClientTransaction t(con.db());
    ClientStatement ins(t);
    ASSERT_TRUE(ins.prepare("INSERT INTO T_CLIENTE (NOME, QUANTIDADE) VALUES (?, ?)"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ins.setText(0, c.nome_);
        ins.setText(1, c.quantidade);
        // A refused row must leave the statement and the transaction usable, since the next cases
        // and the two good rows below go through the same ones.
        EXPECT_FALSE(ins.execute());
        EXPECT_TRUE(ins.error().message.contains(c.mensagem)) << ins.error().message.toStdString();
        EXPECT_NE(ins.error().sqlcode, 0);
    }
    // Twenty bytes of UTF-8 for ten letters, which checks that the limit is not applied to the
    // bytes sent.
    ins.setText(0, "ÇÇÇÇÇÇÇÇÇÇ"); // ten letters fit, whatever their bytes
    ins.setText(1, "7");
    EXPECT_TRUE(ins.execute()) << ins.error().message.toStdString();
    // Blanks past the column's end the engine drops, however many.
    ins.setText(0, "ABCDEFGHIJ" + QByteArray(60, ' '));
    ins.setText(1, "8");
    EXPECT_TRUE(ins.execute()) << ins.error().message.toStdString();
    ASSERT_TRUE(t.commit());
    // The two good rows alone are there: none of the refused ones was stored in a shortened form.
    EXPECT_EQ(contar(), 2);
    EXPECT_EQ(con.scalar("SELECT NOME FROM T_CLIENTE WHERE QUANTIDADE = 8").toString(), QString("ABCDEFGHIJ"));
}

TEST_F(ClientStatementTest, ParameterOfNoCharacterSetTakesItsBytesAsGiven)
{
    {
        ClientTransaction t(con.db());
        ClientStatement ins(t);
        // The cast makes the parameter one of character set NONE, so the bytes are not converted
        // from UTF-8 on the way in.
        ASSERT_TRUE(ins.prepare("INSERT INTO T_CLIENTE (NOME, QUANTIDADE) VALUES (CAST(? AS VARCHAR(10) CHARACTER SET NONE), ?)"));
        ins.setText(0, "A\xC7\xC3O \x80"); // Windows-1252
        ins.setText(1, "1");
        ASSERT_TRUE(ins.execute()) << ins.error().message.toStdString();
        // Eleven bytes for a cast of ten. Without a character set the limit is in bytes, and it
        // still refuses instead of cutting.
        ins.setText(0, QByteArray(11, 'X'));
        ins.setText(1, "2");
        EXPECT_FALSE(ins.execute());
        EXPECT_TRUE(ins.error().message.contains("string right truncation")) << ins.error().message.toStdString();
        // The second parameter is not set again: it keeps the "2" from the refused attempt, and
        // the last check finds the row by it.
        ins.setText(0, QByteArrayView());
        ASSERT_TRUE(ins.execute()) << ins.error().message.toStdString();
        ASSERT_TRUE(t.commit());
    }
    EXPECT_EQ(con.scalar("SELECT NOME FROM T_CLIENTE WHERE QUANTIDADE = 1").toString(), QString("AÇÃO €"));
    EXPECT_EQ(con.scalar("SELECT OCTET_LENGTH(NOME) FROM T_CLIENTE WHERE QUANTIDADE = 1").toInt(), 6);
    EXPECT_TRUE(con.scalar("SELECT NOME FROM T_CLIENTE WHERE QUANTIDADE = 2").isNull());
}

TEST_F(ClientStatementTest, EveryLetterIsKeptInWin1252AsTheCodecEncodesIt)
{
    // The engine's own conversion of UTF-8 against ansi::encodeUtf8, letter
    // by letter: every letter of two and three bytes and a few of four.
    QList<char32_t> letras;
    // Surrogates are left out because they are not characters by themselves and have no valid
    // UTF-8 form.
    for (char32_t c = 0; c < 0x10000; ++c)
        if (c < 0xD800 || c > 0xDFFF)
            letras << c;
    letras << 0x10000 << 0x1F600 << 0x10FFFF;
    QHash<int, int> esperados;
    {
        ClientTransaction t(con.db());
        ClientStatement ins(t);
        ASSERT_TRUE(ins.prepare("INSERT INTO T_CLIENTE (NOME, QUANTIDADE) VALUES (?, ?)"));
        // The code point goes into QUANTIDADE as the key, so each stored byte can be matched with
        // its letter afterwards.
        for (const char32_t c : std::as_const(letras)) {
            const auto utf16 = QChar::fromUcs4(c); // a byte-order mark too, which fromUcs4() would drop
            const QByteArray utf8 = QStringView(utf16).toUtf8();
            QByteArray win1252;
            const bool codificada = ansi::encodeUtf8(utf8, &win1252);
            ins.setText(0, utf8);
            ins.setText(1, QByteArray::number(int(c)));
            // The engine must accept a letter exactly when the codec does. The assertion ends the
            // test at the first difference, which keeps one mistake from being reported thousands
            // of times.
            ASSERT_EQ(ins.execute(), codificada) << std::hex << int(c) << " " << ins.error().message.toStdString();
            if (codificada)
                esperados.insert(int(c), static_cast<unsigned char>(win1252.at(0)));
            else
                EXPECT_TRUE(ins.error().message.contains("transliterate")) << ins.error().message.toStdString();
        }
        ASSERT_TRUE(t.commit());
    }
    // Windows-1252 leaves five of its 256 byte values undefined, so 251 letters must have been
    // accepted.
    EXPECT_EQ(esperados.size(), 256 - 5);
    QSqlQuery q(con.db());
    ASSERT_TRUE(q.exec("SELECT QUANTIDADE, ASCII_VAL(NOME), OCTET_LENGTH(NOME) FROM T_CLIENTE"));
    QHash<int, int> gravados;
    while (q.next()) {
        EXPECT_EQ(q.value(2).toInt(), 1);
        gravados.insert(q.value(0).toInt(), q.value(1).toInt());
    }
    // Comparing the whole maps checks both the set of stored letters and the byte of each, for
    // example 0x20AC with 0x80.
    EXPECT_EQ(gravados, esperados);
}

TEST_F(ClientStatementTest, UncommittedTransactionIsRolledBackAndTheDriverIsLeftAlone)
{
    {
        // No commit() is called, so the end of the block has to roll the insert back, and the
        // count below must be 0.
        ClientTransaction t(con.db());
        ClientStatement ins(t);
        ASSERT_TRUE(ins.prepare("INSERT INTO T_CLIENTE (NOME) VALUES (?)"));
        ins.setText(0, "X");
        ASSERT_TRUE(ins.execute());
        ClientStatement sel(t);
        ASSERT_TRUE(sel.prepare("SELECT * FROM T_CLIENTE WHERE 1 = 0"));
        EXPECT_TRUE(sel.execute());
        EXPECT_TRUE(sel.execute()); // its cursor was closed
    }
    EXPECT_EQ(contar(), 0);
    // The driver still begins and ends transactions of its own.
    ASSERT_TRUE(con.db().transaction());
    EXPECT_TRUE(con.db().commit());

    ClientTransaction t(con.db());
    ClientStatement bad(t);
    EXPECT_FALSE(bad.prepare("INSERT INTO T_NAO_EXISTE (A) VALUES (?)"));
    EXPECT_TRUE(bad.error().message.contains("T_NAO_EXISTE")) << bad.error().message.toStdString();
    // A statement whose prepare failed returns false here instead of running anything.
    EXPECT_FALSE(bad.execute());
}

TEST(ClientTransactionTest, ClosedConnectionIsSaidSo)
{
    QSqlDatabase nada = QSqlDatabase::addDatabase("QIBASE", "fechada");
    {
        // The connection was added but not opened. The error names it, and commit() on a
        // transaction that did not start returns false. The block ends t before the connection is
        // removed.
        ClientTransaction t(nada);
        EXPECT_FALSE(t.isOpen());
        EXPECT_TRUE(t.error().message.contains("fechada"));
        EXPECT_FALSE(t.commit());
    }
    // The last handle is dropped first, since Qt warns when a connection is removed while still in
    // use.
    nada = QSqlDatabase();
    QSqlDatabase::removeDatabase("fechada");
}
