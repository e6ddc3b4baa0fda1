/*
 * Fixed inputs and results for the functions that format fields of text files: cleaning and
 * cutting text, padding with zeros or blanks, writing amounts and dates, and finding the last day
 * of a month. The tests share two conversion helpers and no state, so their order does not matter.
 * Tables are used where a function has many edge cases, with the input printed on failure.
 */
#include "app_errors.h"
#include "funcoes_tce.h"

#include <gtest/gtest.h>

#include <limits>

using namespace shell;

namespace {

std::string str(const QString &s)
{
    return s.toStdString();
}

// Reads up to the terminating zero, so a test text cannot contain a NUL character.
QString q(const char16_t *s)
{
    return QString::fromUtf16(s);
}

} // namespace

TEST(FuncoesTce, CampoTexto)
{
    struct Caso { const char16_t *texto; int n; const char16_t *esperado; };
    // The length n counts the characters between the quotes and is applied after cleaning: "D
    // AVILA  OBR" is 12 with both blanks. Padding takes place only if nothing but blanks is left;
    // then n blanks are written, while "abc" with n = 10 stays at three letters.
    const Caso casos[] = {
        // The apostrophe becomes a blank, the hyphen goes (two blanks stay),
        // Á folds, letters go up, º is dropped: D AVILA  OBRA N 5, cut to 12.
        {u"D'Ávila - Obra nº 5", 12, u"\"D AVILA  OBR\""},
        {u"D'Ávila - Obra nº 5", 40, u"\"D AVILA  OBRA N 5\""},
        {u"", 5, u"\"     \""},
        {u"   ", 5, u"\"     \""},
        {u"abc", 10, u"\"ABC\""},               // not padded
        {u"  abc", 4, u"\"  AB\""},             // leading blanks stay
        {u"a\"b\\c\rd", 10, u"\"A B C D\""},    // quote, backslash and CR become blanks
        {u"linha1\nlinha2\tfim", 30, u"\"LINHA1LINHA2FIM\""}, // LF and tab vanish
        {u"a,b;c:d#e*f+g=h", 20, u"\"ABCDEFGH\""},
        {u"$%&()./@_\\", 20, u"\"$%&()./@_ \""},
        {u"ção ÇÃO ñÑ ýÿÝ", 20, u"\"CAO CAO NN YYY\""},
        {u"ª°æ", 5, u"\"     \""},              // nothing but dropped characters
        {u"ŵ-x", 5, u"\"X\""},                  // ŵ is not in the code page: "?" and then dropped
        {u"abc", 0, u"\"\""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CAMPOTEXTO(q(c.texto), c.n), q(c.esperado)) << str(q(c.texto)) << " / " << c.n;
}

TEST(FuncoesTce, ZeroEsquerda)
{
    struct Caso { int n; const char16_t *texto; const char16_t *esperado; };
    // Cleaning and trimming come before the width is applied: "12-3" becomes "123" and then
    // "00123". Text that is too long loses its end, not its beginning.
    const Caso casos[] = {
        {5, u"12-3", u"00123"},     // the hyphen goes
        {3, u"12345", u"123"},      // the first characters stay
        {5, u"  12 ", u"00012"},    // trimmed
        {6, u"1/2", u"0001 2"},     // "/" becomes a blank
        {4, u"ab", u"00AB"},
        {4, u"é", u"000E"},
        {3, u"", u"000"},
        {0, u"12", u""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ZeroEsquerda(c.n, q(c.texto)), q(c.esperado)) << c.n << " " << str(q(c.texto));
}

TEST(FuncoesTce, ZeroEsquerdaCaracter)
{
    // Unlike ZeroEsquerda, the characters inside the text are kept, so the hyphen uses up one of
    // the five places and "a" stays in lower case. Only whitespace at the ends is removed.
    EXPECT_EQ(ZeroEsquerdaCaracter(5, "12-3"), "012-3");
    EXPECT_EQ(ZeroEsquerdaCaracter(5, " \t1/a\r\n"), "001/a");
    EXPECT_EQ(ZeroEsquerdaCaracter(2, "123"), "12");
}

TEST(FuncoesTce, ZeroDireita)
{
    EXPECT_EQ(ZeroDireita(6, "12"), "120000");
    EXPECT_EQ(ZeroDireita(3, "12345"), "123");
    EXPECT_EQ(ZeroDireita(4, " 1"), " 100"); // not trimmed
    EXPECT_EQ(ZeroDireita(0, "1"), "");
}

TEST(FuncoesTce, PegaNumero)
{
    EXPECT_EQ(PEGANUMERO("123.456.789-09"), "12345678909");
    EXPECT_EQ(PEGANUMERO("abc"), "");
    // The decimal comma is dropped like any other sign, so 1.500,00 comes out as the amount in
    // cents.
    EXPECT_EQ(PEGANUMERO("R$ 1.500,00"), "150000");
}

TEST(FuncoesTce, TiraAcento)
{
    EXPECT_EQ(TIRA_ACENTO(q(u"áâãàäå ÁÂÃÀÄÅ éêèë ÉÊÈË íîìï ÍÎÌÏ óôõòö ÓÔÕÒÖ úûùü ÚÛÙÜ ç Ç ñ Ñ ýÿ Ý")),
              q(u"aaaaaa AAAAAA eeee EEEE iiii IIII ooooo OOOOO uuuu UUUU c C n N yy Y"));
    EXPECT_EQ(TIRA_ACENTO(q(u"nº 1ª 30° æ Ÿ")), q(u"nº 1ª 30° æ Ÿ")); // not replaced here
    // A letter outside the code page is lost here and leaves a question mark, while "º" and "æ"
    // above pass through.
    EXPECT_EQ(TIRA_ACENTO(q(u"ŵ")), "?");
}

TEST(FuncoesTce, StrZeroNumericoBrancoDireita)
{
    EXPECT_EQ(STRZERO("1234567", 3), "1234567"); // never cut
    EXPECT_EQ(STRZERO("12", 5), "00012");
    EXPECT_EQ(STRZERO("", 2), "00");
    // Blanks count toward the width and are not trimmed, so a single zero is added in front of the
    // blank.
    EXPECT_EQ(STRZERO(" 1", 3), "0 1");
    EXPECT_EQ(NUMERICO("1.234 5", 8), "00012345");
    // Dots and blanks are removed, but the comma stays and takes up one of the four places.
    EXPECT_EQ(NUMERICO("1,5", 4), "01,5");
    EXPECT_EQ(BrancoDireita(5, "ab"), "ab   ");
    EXPECT_EQ(BrancoDireita(2, "abc"), "ab");
    EXPECT_EQ(BrancoDireita(0, "abc"), "");
}

TEST(FuncoesTce, ValorTcm)
{
    struct Caso { double valor; int casas; const char *esperado; };
    // Halves are rounded away from zero as the decimal number reads, not as it is stored: 1.005 is
    // held as slightly less, yet must give 1.01. A negative value that rounds to zero loses its
    // sign, as -0.004 shows.
    const Caso casos[] = {
        {1234.5, 2, "1234.50"},
        {-0.005, 2, "-0.01"},
        {0, 2, "0.00"},
        {0.125, 2, "0.13"},
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {-0.125, 2, "-0.13"},
        {1234567.891, 2, "1234567.89"}, // no thousands separator
        {-1234.5, 0, "-1235"},
        {0.1, 4, "0.1000"},
        {-0.004, 2, "0.00"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(str(VALOR_TCM(c.valor, c.casas)), c.esperado) << c.valor << " / " << c.casas;
}

TEST(FuncoesTce, Datas)
{
    const QDate d(2023, 3, 5);
    EXPECT_EQ(MOSTRADATA(d), "20230305");
    EXPECT_EQ(MOSTRADATA(QDateTime(d, QTime(13, 45))), "20230305");
    EXPECT_EQ(FormataAnoMes(d), "202303");
    EXPECT_EQ(FormataAnoMes(QDateTime(d, QTime(0, 0))), "202303");
    EXPECT_EQ(MOSTRA_ANO_DATA(d), "23");
    EXPECT_EQ(MOSTRA_ANO_DATA(QDateTime(d, QTime(0, 0))), "23");

    // Day zero, and a null column read as day zero.
    for (const QDateTime &zero : {DataZero(), QDateTime()}) {
        // A single "0", not eight zeros, so the result is shorter than for a real date.
        EXPECT_EQ(MOSTRADATA(zero), "0");
        EXPECT_EQ(FormataAnoMes(zero), "0");
        EXPECT_EQ(MOSTRA_ANO_DATA(zero), "0");
    }
    for (const QDate &zero : {QDate(1899, 12, 30), QDate()}) {
        EXPECT_EQ(MOSTRADATA(zero), "0");
        EXPECT_EQ(FormataAnoMes(zero), "0");
        EXPECT_EQ(MOSTRA_ANO_DATA(zero), "0");
    }
    // Noon of day zero is not zero.
    EXPECT_EQ(MOSTRADATA(QDateTime(QDate(1899, 12, 30), QTime(12, 0))), "18991230");
    EXPECT_EQ(MOSTRADATA(QDate(1900, 1, 1)), "19000101");
    EXPECT_EQ(MOSTRA_ANO_DATA(QDate(2005, 1, 1)), "05");
}

TEST(FuncoesTce, UltimoDiaDoMes)
{
    struct Caso { quint16 mes; quint16 ano; int dia; };
    // 1900 and 2000 check the century rule: a year divisible by 100 is a leap year only if 400
    // divides it too.
    const Caso casos[] = {
        {2, 2024, 29}, {12, 2023, 31}, {2, 2023, 28}, {2, 1900, 28}, {2, 2000, 29},
        {4, 2023, 30}, {1, 2023, 31}, {11, 2023, 30},
        {0, 2023, 31}, // the day before 1 January: 31 December
        {12, 9998, 31},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Retorna_ultimo_dia_mes(c.mes, c.ano), c.dia) << c.mes << "/" << c.ano;
    EXPECT_THROW(Retorna_ultimo_dia_mes(13, 2023), ConvertError);
    // The day before the next month's first day would need 1 January 10000, beyond the accepted
    // years; December 9998 in the table still works.
    EXPECT_THROW(Retorna_ultimo_dia_mes(12, 9999), ConvertError);
    EXPECT_THROW(Retorna_ultimo_dia_mes(5, 0), ConvertError);
}

TEST(FuncoesTce, LimpaDos)
{
    QString todos;
    for (int c = 1; c < 0x100; ++c)
        todos += QChar(c);
    // Each capital letter appears once although the input also held a-z, so lower-case letters are
    // dropped and not converted. Nothing above ASCII survives either.
    EXPECT_EQ(LIMPA_DOS(todos), QStringLiteral(" $%&()-./0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ\\_"));
}

TEST(FuncoesTce, TiraCaracter)
{
    struct Caso { const char16_t *texto; const char16_t *esperado; };
    // Trimming comes after the replacements: in the second row the outer quotes first become
    // blanks and then disappear, leaving "X Y". The "º" is kept here, whereas CAMPOTEXTO drops it.
    const Caso casos[] = {
        {u"  d'ávila/obra-nº 5\r ", u"D AVILA OBRANº 5"},
        {u"\"x\\y\"", u"X Y"},
        {u"\t abc \n", u"ABC"},
        {u"", u""},
        {u"ção", u"CAO"},
        {u"a,b", u"A,B"}, // no LIMPA_DOS here
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TIRACARACTER(q(c.texto)), q(c.esperado)) << str(q(c.texto));
}
