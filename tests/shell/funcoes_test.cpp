/*
 * Checks number rounding and masking, text helpers, file helpers and message dialogs of the shell
 * against literal expected results. Where a function has many input shapes, the test loops over a
 * table of rows and streams the input into the failure text, so a failing row can be told from its
 * neighbours. The file tests build what they need in a temporary folder through escreve. The
 * dialog tests put a recording object in place of the message sink and then inspect what reached
 * it. The sink is shared by the whole process, so the last test, which swaps it by hand, also puts
 * the previous one back.
 */
#include "app_errors.h"
#include "decimal_round.h"
#include "funcoes_shell.h"
#include "test_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace shell;

namespace {

// A std::string compares by content with the const char * fields of the tables and prints as
// readable text when a comparison fails.
std::string str(const QString &s)
{
    return s.toStdString();
}

// ASSERT_TRUE needs a void function and leaves only this one: after a failed open the failure is
// recorded but the calling test goes on. The QFile closes on return, so the bytes are on disk
// before the caller reads the path.
void escreve(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// ---- The decimal rounding every formatter uses ------------------------------

TEST(DecimalRound, RoundsHalvesAwayFromZeroOnTheDecimalDigits)
{
    struct Caso { double valor; int casas; const char *esperado; };
    // The rows tell rounding on the decimal digits from rounding on the binary value. 2.675 is
    // stored slightly below the half, so a binary rounding would give 2.67; the digits 2, 6, 7, 5
    // end in a 5 and give 2.68. The sign is decided after rounding, which is why -0.004 loses it
    // and -0.005 keeps it.
    const Caso casos[] = {
        {0.125, 2, "0.13"},
        {2.675, 2, "2.68"},      // 2.67499999999999982236431605997495353221893310546875 in binary
        {-0.125, 2, "-0.13"},
        {1.005, 2, "1.01"},      // 1.00499999999999989341858963598497211933135986328125
        {-0.005, 2, "-0.01"},
        {0.0049, 2, "0.00"},
        {-0.004, 2, "0.00"},     // no minus without a non-zero digit
        {-0.0, 2, "0.00"},
        {0.0, 2, "0.00"},
        {0.0, 0, "0"},
        {1234.5, 2, "1234.50"},
        {1234.5, 0, "1235"},
        {-1234.5, 0, "-1235"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},           // not to even
        {9.995, 2, "10.00"},     // the carry reaches the integer part
        {99.95, 1, "100.0"},
        {0.1 + 0.2, 2, "0.30"},  // 0.30000000000000004
        {1.45, 1, "1.5"},
        {8.325, 2, "8.33"},
        {1e-7, 2, "0.00"},
        {5e-7, 6, "0.000001"},
        {123456789.125, 2, "123456789.13"},
        {1e20, 2, "100000000000000000000.00"},
        {0.1, 20, "0.10000000000000000000"},
        {12.3456, -1, "12"},     // a negative count counts as 0
    };
    for (const Caso &c : casos)
        EXPECT_EQ(str(formataDecimal(c.valor, c.casas)), c.esperado) << c.valor << " / " << c.casas;
}

TEST(DecimalRound, NotFiniteValues)
{
    EXPECT_EQ(formataDecimal(std::numeric_limits<double>::quiet_NaN(), 2), "NAN");
    EXPECT_EQ(formataDecimal(std::numeric_limits<double>::infinity(), 2), "INF");
    EXPECT_EQ(formataDecimal(-std::numeric_limits<double>::infinity(), 2), "-INF");
    // NaN is unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(arredondaValor(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(DecimalRound, Fields)
{
    // The third decimal, 7, carries 56 up to 57. The sign is kept apart in negativo, so inteiros
    // holds bare digits, and texto joins the parts with whatever separator the caller passes.
    const DecimalFixo f = arredondaDecimal(-1234.567, 2);
    EXPECT_TRUE(f.negativo);
    EXPECT_EQ(f.inteiros, "1234");
    EXPECT_EQ(f.decimais, "57");
    EXPECT_EQ(f.texto(u','), "-1234,57");
}

// ---- Numbers ------------------------------------------------------------------

TEST(FuncoesShell, Arredonda)
{
    // The comparisons are exact, with no tolerance: the result has to be the same double that the
    // compiler makes of the decimal literal.
    EXPECT_EQ(Arredonda(0.125, 2), 0.13);
    EXPECT_EQ(Arredonda(2.675, 2), 2.68);
    EXPECT_EQ(Arredonda(1.005, 2), 1.01);
    EXPECT_EQ(Arredonda(-0.125, 2), -0.13);
    EXPECT_EQ(Arredonda(2.5, 0), 3.0);
    EXPECT_EQ(Arredonda(1234.5678, 3), 1234.568);
    EXPECT_EQ(Arredonda(-0.001, 2), 0.0);
    // -0.0 == 0.0 is true, so the line above would accept a negative zero; only the sign bit shows
    // the difference.
    EXPECT_FALSE(std::signbit(Arredonda(-0.001, 2)));
}

TEST(FuncoesShell, Formatar)
{
    struct Caso { double valor; const char *mascara; const char *esperado; };
    // The mask sets the minimum width: "###.###.##0,00" has 14 characters, so "1.234,50" gets 6
    // blanks in front. Digits are laid in from the right. With "#.##0" the value rounds to 1235
    // and becomes "1235,"; the three places after the mask's dot take "3", "5" and ",", which puts
    // the dot between 2 and 3: "12.35,".
    const Caso casos[] = {
        {1234.5, "###.###.##0,00", "      1.234,50"},
        {0, "###.###.##0,00", "          0,00"},
        {0.125, "###.###.##0,00", "          0,13"},
        {123.45, "###.###.##0,00", "        123,45"},
        {1234567.891, "###.###.##0,00", "  1.234.567,89"},
        {-1234.5, "###.###.##0,00", "     -1.234,50"},
        {-123.45, "###.###.##0,00", "       -123,45"},   // "-.123,45" has its dot dropped
        {-123456.78, "###.###.##0,00", "   -123.456,78"},
        {-123.45, "##0,00", "-123,45"},                   // longer than the mask: not padded
        {12.5, "##0,00", " 12,50"},
        {999999999.999, "###.###.##0,00", "1000.000.000,00"}, // the mask runs out before the last dot
        {12.5, "##0,0", " 12,5"},
        {1234.5, "#.##0", "12.35,"},  // no "," in the mask: the digits keep a "," at the end
        {1.5, "0", "2,"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(str(Formatar(c.valor, QString::fromLatin1(c.mascara))), c.esperado) << c.valor << " " << c.mascara;
}

TEST(FuncoesShell, CalculaC3)
{
    struct Caso { const char *texto; const char *digito; };
    // Weights start at 2 on the last digit and grow by one per digit to the left, without starting
    // over within ten digits: 1234567890 is 0*2 + 9*3 + 8*4 and so on up to 1*11, which makes 255.
    // The final mod 10 matters only for a remainder of 10, which becomes "0".
    const Caso casos[] = {
        {"123", "6"},        // 1*4 + 2*3 + 3*2 = 16; (160 mod 11) mod 10 = 6
        {"000123", "6"},     // leading zeros add nothing
        {"1-2.3", "6"},      // only the digits count
        {"", "0"},
        {"5", "1"},          // 10; 100 mod 11 = 1
        {"6", "0"},          // 12; 120 mod 11 = 10, mod 10 = 0
        {"1234567890", "9"}, // 255; 2550 mod 11 = 9
        {"9999999999", "9"}, // 585; 5850 mod 11 = 9
    };
    for (const Caso &c : casos)
        EXPECT_EQ(str(CalculaC3(QString::fromLatin1(c.texto))), c.digito) << c.texto;
    // Long texts do not overflow.
    EXPECT_EQ(CalculaC3(QString(5000, u'9')).size(), 1);
}

// ---- Texts --------------------------------------------------------------------

TEST(FuncoesShell, Empty)
{
    EXPECT_TRUE(Empty(""));
    EXPECT_TRUE(Empty(" "));
    EXPECT_TRUE(Empty(QString(300, u' ')));
    // The X is the 256th character: a test that stopped after 255 would call this text empty.
    EXPECT_FALSE(Empty(QString(255, u' ') + u'X'));
    // Only the blank U+0020 counts as empty space; tabs and line ends are content.
    EXPECT_FALSE(Empty("\t"));
    EXPECT_FALSE(Empty(" \r\n "));
    EXPECT_FALSE(Empty(QStringLiteral("\u00A0"))); // a no-break space is not a blank
}

TEST(FuncoesShell, AllTrim)
{
    // Despite the name, blanks inside the text go too, not just those at the ends.
    EXPECT_EQ(AllTrim("  a b  c "), "abc");
    EXPECT_EQ(AllTrim("\ta b\t"), "\tab\t"); // only blanks go
    EXPECT_EQ(AllTrim(""), "");
    // ç and ã exist in Windows-1252 and survive; ŵ has no byte there and comes back as "?".
    EXPECT_EQ(AllTrim(QStringLiteral("ação ŵ")), QStringLiteral("ação?")); // single-byte result
}

TEST(FuncoesShell, OnlyDigit)
{
    EXPECT_EQ(OnlyDigit("123.456.789-09"), "12345678909");
    EXPECT_EQ(OnlyDigit("abc"), "");
    EXPECT_EQ(OnlyDigit(QStringLiteral("n\u00BA 1\u00B2 2")), "12"); // º and ² are not digits
}

TEST(FuncoesShell, IsDigit)
{
    struct Caso { const char *texto; bool esperado; };
    // The test is whether the text occurs in "0123456789", so "789" passes and "21" does not. The
    // empty text occurs in every string and yet has to give false, so it needs its own case.
    const Caso casos[] = {
        {"0", true}, {"5", true}, {"9", true}, {"a", false}, {"", false},
        {"12", true},   // it occurs in "0123456789"
        {"21", false},
        {"0123456789", true}, {"789", true}, {"1 ", false}, {" ", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(IsDigit(QString::fromLatin1(c.texto)), c.esperado) << c.texto;
}

TEST(FuncoesShell, Upper)
{
    // Only a to z change. The ç, ã and é stay lower case, and Ó was upper case already, hence the
    // mixed "AçãO".
    EXPECT_EQ(Upper(QStringLiteral("ação é Ótima, abc xyz")), QStringLiteral("AçãO é ÓTIMA, ABC XYZ"));
    // The z at position 301 shows that the end of a long text is converted as well.
    const QString longo = QString(300, u'a') + u'z';
    EXPECT_EQ(Upper(longo), QString(300, u'A') + u'Z');
}

TEST(FuncoesShell, Right)
{
    QString longo;
    // Neighbouring letters differ, so a slice taken one place off fails; a run of one repeated
    // letter would hide that.
    for (int i = 0; i < 300; ++i)
        longo += QChar(u'a' + i % 26);
    EXPECT_EQ(Right(longo, 10), longo.right(10));
    EXPECT_EQ(Right("abc", 10), "abc");
    EXPECT_EQ(Right("abc", 3), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 0), "");
    EXPECT_EQ(Right("abc", -1), "");
    EXPECT_EQ(Right(longo, 255), longo.right(255));
}

TEST(FuncoesShell, StrZero)
{
    struct Caso { const char *texto; int tamanho; const char *esperado; };
    // Characters other than digits are dropped first, and the rest is then fitted to the size:
    // "AB12" becomes "12" and then "00012", while "1234567" cut to 3 keeps its right end. A size
    // of zero or less gives an empty text.
    const Caso casos[] = {
        {"AB12", 5, "00012"},
        {"1234567", 3, "567"}, // the last characters
        {"", 3, "000"},
        {"12", 2, "12"},
        {"1.2-3", 4, "0123"},
        {"12", 0, ""},
        {"12", -2, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(str(StrZero(QString::fromLatin1(c.texto), c.tamanho)), c.esperado) << c.texto << " " << c.tamanho;
}

TEST(FuncoesShell, Replic)
{
    EXPECT_EQ(Replic(3, u'*'), "***");
    EXPECT_EQ(Replic(0, u'*'), "");
    EXPECT_EQ(Replic(-2, u'*'), "");
    // U+0175 is replaced before or while it is repeated, so each copy comes out as "?". The euro
    // sign below is in Windows-1252 and stays.
    EXPECT_EQ(Replic(2, QChar(0x0175)), "??"); // not in the code page
    EXPECT_EQ(Replic(1, QChar(0x20AC)), QStringLiteral("€"));
}

TEST(FuncoesShell, IifStr)
{
    EXPECT_EQ(IifStr(true, "S", "N"), "S");
    EXPECT_EQ(IifStr(false, "S", "N"), "N");
}

TEST(FuncoesShell, ParaAnsi)
{
    // The euro sign and the curly quotes are in Windows-1252 but not in Latin-1, so a conversion
    // through Latin-1 would lose them.
    EXPECT_EQ(ParaAnsi(QStringLiteral("José € ‘x’")), QStringLiteral("José € ‘x’"));
    // The emoji takes two QChars, a surrogate pair, and still has to yield a single "?".
    EXPECT_EQ(ParaAnsi(QStringLiteral("ŵ😀z")), QStringLiteral("??z")); // one "?" per character
}

// ---- Files --------------------------------------------------------------------

TEST(FuncoesShell, QuantasLin)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Caso { QByteArray conteudo; int linhas; };
    // CR LF, a lone LF and a lone CR each end a line. A line end at the very end of the file opens
    // no further line: "a\r\nb\r\n" counts 2, the same as "a\r\nb".
    const Caso casos[] = {
        {"", 0},
        {"a", 1},
        {"a\r\n", 1},
        {"a\r\nb", 2},
        {"a\r\nb\r\n", 2},
        {"a\nb\nc\n", 3},
        {"\r\n\r\n", 2},
        {"a\rb", 2},
    };
    int n = 0;
    for (const Caso &c : casos) {
        const QString path = dir.filePath(QStringLiteral("f%1.txt").arg(n++));
        escreve(path, c.conteudo);
        EXPECT_EQ(QuantasLin(path), c.linhas) << c.conteudo.toStdString();
    }
    // A missing file throws instead of returning 0, which would look the same as an empty file.
    EXPECT_THROW(QuantasLin(dir.filePath("nao_existe.txt")), AppError);
}

TEST(FuncoesShell, ApagaArquivos)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The names probe the match: "b.TXT" goes although its case differs, ".oculto.txt" goes
    // although it is hidden, and "c.txt.bak" stays because the pattern has to reach the end of the
    // name. The folder "pasta.txt" matches by name but is no file, so it stays too.
    for (const char *nome : {"a.txt", "b.TXT", "c.txt.bak", "d.zip", "com espaco.txt", ".oculto.txt"})
        escreve(dir.filePath(QString::fromLatin1(nome)), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("pasta.txt"));

    ApagaArquivos(dir.filePath("*.txt"));

    // Without QDir::Hidden a surviving ".oculto.txt" would not be listed and the comparison would
    // pass wrongly.
    QStringList restantes = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    restantes.sort();
    EXPECT_EQ(restantes, QStringList({"c.txt.bak", "d.zip", "pasta.txt"}));

    ApagaArquivos(dir.filePath("nada*.xyz")); // nothing matches: nothing happens
    // "c.txt.bak" and "d.zip"; QDir::Files leaves the folder out of the count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// ---- Message dialogs ----------------------------------------------------------

TEST(FuncoesShell, UniShowMessageGoesToTheSink)
{
    CapturedMessages captured;
    uniShowMessage(QStringLiteral("Registro gravado."), DialogKind::Information);
    uniShowMessage(QStringLiteral("Cuidado ŵ"), DialogKind::Warning);
    uniShowMessage("Falhou", DialogKind::Error);
    uniShowMessage("Confirma?", DialogKind::Confirmation);

    // A fatal assertion, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(captured.messages().size(), 4);
    EXPECT_EQ(captured.messages()[0],
              (UserMessage{QStringLiteral("Informação"), QStringLiteral("Registro gravado."), MessageIcon::Information, true}));
    // The text goes through the same code page conversion as ParaAnsi, so ŵ reaches the sink as
    // "?".
    EXPECT_EQ(captured.messages()[1], (UserMessage{"Aviso", "Cuidado ?", MessageIcon::Warning, true}));
    EXPECT_EQ(captured.messages()[2], (UserMessage{"Erro", "Falhou", MessageIcon::Error, true}));
    EXPECT_EQ(captured.messages()[3],
              (UserMessage{QStringLiteral("Confirmação"), "Confirma?", MessageIcon::Question, true}));
    EXPECT_TRUE(captured.sink.questions.isEmpty());
}

TEST(FuncoesShell, UniPerguntaAsksTheSinkAndReturnsTheButtonPressed)
{
    CapturedMessages captured;
    captured.sink.answers = {MessageButton::No};

    // No is passed twice and ahead of Yes, to show that neither repetition nor the caller's order
    // reaches the sink.
    const MessageButton r = uniPERGUNTA("Excluir o registro?", DialogKind::Confirmation,
                                        {MessageButton::No, MessageButton::Yes, MessageButton::No}, MessageButton::No);
    EXPECT_EQ(r, MessageButton::No);
    ASSERT_EQ(captured.sink.questions.size(), 1);
    const UserQuestion &q = captured.sink.questions[0];
    EXPECT_EQ(q.message, (UserMessage{QStringLiteral("Confirmação"), "Excluir o registro?", MessageIcon::Question, true}));
    // A set: each button once, in the platform's order.
    EXPECT_EQ(q.buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
    EXPECT_EQ(q.defaultButton, MessageButton::No);
    EXPECT_TRUE(captured.messages().isEmpty());

    // No answer queued: the default button.
    EXPECT_EQ(uniPERGUNTA("Salvar?", DialogKind::Warning,
                          {MessageButton::Cancel, MessageButton::Ok, MessageButton::Close}, MessageButton::Ok),
              MessageButton::Ok);
    EXPECT_EQ(captured.sink.questions[1].buttons,
              (QList<MessageButton>{MessageButton::Ok, MessageButton::Cancel, MessageButton::Close}));
    EXPECT_EQ(captured.sink.questions[1].message.caption, "Aviso");
}

TEST(FuncoesShell, ASinkThatCannotAskShowsTheMessageAndAnswersTheDefault)
{
    // Overrides show alone, so a question falls to what MessageSink does by default: pass the
    // message to show and answer with the default button.
    struct SoMostra : MessageSink {
        void show(const UserMessage &m) override { vistas.append(m); }
        QList<UserMessage> vistas;
    } sink;
    MessageSink *anterior = setMessageSink(&sink);
    const MessageButton r =
        uniPERGUNTA("Continuar?", DialogKind::Custom, {MessageButton::Yes, MessageButton::No}, MessageButton::Yes);
    // Restored before the assertions: a failing ASSERT leaves the test at once, and the process
    // would keep a pointer to the destroyed local sink.
    setMessageSink(anterior);

    EXPECT_EQ(r, MessageButton::Yes);
    ASSERT_EQ(sink.vistas.size(), 1);
    EXPECT_EQ(sink.vistas[0].text, "Continuar?");
    // A Custom dialog has no icon, and its caption is the application's name instead of a fixed
    // word.
    EXPECT_EQ(sink.vistas[0].icon, MessageIcon::None);
    EXPECT_EQ(sink.vistas[0].caption, QCoreApplication::applicationName());
}
