/*
 * Runs the engine's text and number helpers over tables of inputs paired with the results they
 * must give. Where a helper changes its argument in place, the test first makes a text of its own
 * and then compares the whole of it. Three helpers also have a form that reads a view and writes
 * into a separate text; the same rows go through both forms, so the two must agree. The tests
 * share no state and can run in any order.
 */
#include "funcoes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iterator>

using namespace engine;

namespace {

// Makes an owned copy of a table entry. The tables hold views of literals, which the helpers that
// write into their argument could not change.
QString s(QStringView v)
{
    return v.toString();
}

// A buffer that held a longer text before: the forms that write into one
// keep its room, not its characters.
QString usado()
{
    QString t = QStringLiteral("um texto anterior, mais longo que qualquer resultado dos casos");
    // Leaves "um " in the text. A form that appends without clearing first would give "um 12345"
    // where "12345" is expected.
    t.resize(3);
    return t;
}

} // namespace

// Keeps the decimal digits in their order and drops everything else, separators included: "€
// 1.500,00" becomes 150000, so the place of the decimal comma is lost.
TEST(Funcoes, ExtrairNumeros)
{
    struct Caso { QStringView entrada; QStringView esperado; };
    const Caso casos[] = {
        {u"", u""},
        {u"abc", u""},
        {u"sem dígitos!", u""},
        {u"12345", u"12345"},
        {u"12.345.678/0001-90", u"12345678000190"},
        {u"Ação nº 1", u"1"},
        // Superscripts and ordinals are not decimal digits.
        {u"\u00B9\u00B2\u00B34\u00BA", u"4"},
        {u"€ 1.500,00", u"150000"},
    };
    for (const Caso &c : casos) {
        QString t = s(c.entrada);
        ExtrairNumeros(t);
        EXPECT_EQ(t, c.esperado) << c.entrada.toString().toStdString();
        QString destino = usado();
        ExtrairNumeros(c.entrada, destino);
        EXPECT_EQ(destino, c.esperado) << c.entrada.toString().toStdString();
    }
}

// The last comma or full stop splits the text, and each side keeps only its digits. The integer
// part is cut from the left to inteiros + 1 digits and the decimal part from the right to
// decimais; a full stop joins them. With widths 2 and 3, "12345,67" splits into 12345 and 67,
// keeps four digits of the first and gives 2345.67. Only an empty text is filled with zeros.
TEST(Funcoes, RetornarDecimal)
{
    struct Caso { QStringView entrada; int decimais; int inteiros; QStringView esperado; };
    const Caso casos[] = {
        {u"", 2, 3, u"000.00"},
        {u"1.234,56", 2, 3, u"1234.56"},   // integer part keeps one digit more than its width
        {u"-15,5", 2, 3, u"-15.5"},
        {u"15", 2, 3, u".15"},             // no separator: all of it is decimal part
        {u"7,891", 2, 3, u"7.89"},
        {u"", 2, 10, u"0000000000.00"},
        {u"5", 2, 10, u".5"},
        {u"12,5", 2, 10, u"12.5"},         // decimal part is not padded
        {u"12.5", 2, 10, u"12.5"},
        {u"12345,67", 2, 3, u"2345.67"},
        {u"R$ 1.500,00", 2, 10, u"1500.00"},
        {u"1,2,3", 2, 3, u"12.3"},         // only the last separator counts
        {u",5", 2, 3, u".5"},
        {u"5,", 2, 3, u"5."},
        {u",", 2, 3, u"."},                // a lone separator: both parts empty
        {u".", 2, 3, u"."},
        {u"-", 2, 3, u"-."},               // a lone minus: sign and full stop only
        {u"abc", 2, 3, u"."},
        {u" ", 2, 3, u"."},                // only the empty text is padded
        {u"10-", 2, 3, u"-.10"},           // a minus anywhere makes it negative
        {u"12,345", 0, 3, u"12."},
        {u"", 0, 3, u"000.0"},             // the zero of the empty text is never cut
        {u"", 0, 0, u"0.0"},
    };
    for (const Caso &c : casos) {
        QString t = s(c.entrada);
        RetornarDecimal(t, c.decimais, c.inteiros);
        // The widths go into the message because the same text appears in several rows with
        // different widths.
        EXPECT_EQ(t, c.esperado) << c.entrada.toString().toStdString() << " " << c.decimais << " "
                                 << c.inteiros;
    }
}

// Cuts from the left and keeps the last n + 1 characters, one more than the number passed: with n
// = 3, "12345" becomes "2345". The same sum explains the edges: n = 0 keeps one character and n =
// -1 keeps none. RetornarDecimal shows the same extra digit in its integer part.
TEST(Funcoes, LimitaTextoEsquerda)
{
    struct Caso { QStringView entrada; int n; QStringView esperado; };
    const Caso casos[] = {
        {u"12345", 3, u"2345"},
        {u"123", 3, u"123"},
        {u"12", 3, u"12"},
        {u"", 0, u""},
        {u"12", 0, u"2"},
        {u"abc", -1, u""},
        {u"ação", 2, u"ção"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(LimitaTextoEsquerda(s(c.entrada), c.n), c.esperado) << c.entrada.toString().toStdString() << " " << c.n;
}

// Keeps the first n characters, exactly n, unlike LimitaTextoEsquerda. Zero and negative widths
// both give an empty text.
TEST(Funcoes, LimitaTextoDireita)
{
    struct Caso { QStringView entrada; int n; QStringView esperado; };
    const Caso casos[] = {
        {u"12345", 3, u"123"},
        {u"123", 3, u"123"},
        {u"12", 3, u"12"},
        {u"", 0, u""},
        {u"abc", 0, u""},
        {u"abc", -1, u""},
        {u"ação", 2, u"aç"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(LimitaTextoDireita(s(c.entrada), c.n), c.esperado) << c.entrada.toString().toStdString() << " " << c.n;
}

// The separator goes between neighbouring items even when one is empty, so "a", "", "b" with ", "
// gives "a, , b" and the number of fields is kept.
TEST(Funcoes, JuntarArray)
{
    struct Caso { QStringList itens; QStringView separador; QStringView esperado; };
    const Caso casos[] = {
        {{"a", "b", "c"}, u",", u"a,b,c"},
        {{}, u",", u""},
        {{"x"}, u",", u"x"},
        {{"a", "", "b"}, u", ", u"a, , b"},
        {{"1", "2"}, u"", u"12"},
    };
    for (const Caso &c : casos) {
        // The result starts with other text to prove that it is replaced, not extended. The empty
        // list needs this most: there the helper has nothing to write but must still clear it.
        QString r = QStringLiteral("lixo anterior");
        JuntarArray(r, s(c.separador), c.itens);
        // The message joins the items with a bar of its own, so that it stays readable for the row
        // whose separator is empty.
        EXPECT_EQ(r, c.esperado) << c.itens.join(u'|').toStdString();
    }
}

// Zeros go in front until the width is reached: "7" with width 3 gets two. The width is a minimum,
// so a longer text is never cut, and zero or negative widths change nothing.
TEST(Funcoes, CompletaZeros)
{
    struct Caso { QStringView entrada; int largura; QStringView esperado; };
    const Caso casos[] = {
        {u"7", 3, u"007"},
        {u"12345", 3, u"12345"},
        {u"123", 3, u"123"},
        {u"", 2, u"00"},
        {u"7", 0, u"7"},
        {u"7", -1, u"7"},
    };
    for (const Caso &c : casos) {
        QString t = s(c.entrada);
        CompletaZeros(t, c.largura);
        EXPECT_EQ(t, c.esperado) << c.entrada.toString().toStdString() << " " << c.largura;
    }
}

// The same rules as CompletaZeros with the zeros at the end, so "7" becomes "700": the numeric
// value changes, which matters if the text is read as a number.
TEST(Funcoes, CompletaZerosDireita)
{
    struct Caso { QStringView entrada; int largura; QStringView esperado; };
    const Caso casos[] = {
        {u"7", 3, u"700"},
        {u"12345", 3, u"12345"},
        {u"123", 3, u"123"},
        {u"", 2, u"00"},
        {u"7", -1, u"7"},
    };
    for (const Caso &c : casos) {
        QString t = s(c.entrada);
        CompletaZerosDireita(t, c.largura);
        EXPECT_EQ(t, c.esperado) << c.entrada.toString().toStdString() << " " << c.largura;
    }
}

// Width and fill count in characters, not in UTF-8 bytes: "ã" counts as one, so width 3 adds two
// fills in front.
TEST(Funcoes, CompletaChar)
{
    struct Caso { QStringView entrada; int largura; QChar fill; QStringView esperado; };
    const Caso casos[] = {
        {u"ab", 5, u' ', u"   ab"},
        {u"ab", 2, u' ', u"ab"},
        {u"abcdef", 2, u' ', u"abcdef"},
        {u"", 3, u'*', u"***"},
        {u"ã", 3, u'ç', u"ççã"},
    };
    for (const Caso &c : casos) {
        QString t = s(c.entrada);
        CompletaChar(t, c.largura, c.fill);
        EXPECT_EQ(t, c.esperado) << c.entrada.toString().toStdString() << " " << c.largura;
    }
}

TEST(Funcoes, CompletaCharLeavesACopyOfTheTextAlone)
{
    const QString original = QStringLiteral("ab");
    // QString copies share one buffer until one of them is written to. A helper that wrote through
    // the shared buffer without detaching it would change original as well, which the last check
    // would show.
    QString esquerda = original;
    CompletaChar(esquerda, 4, u'0');
    QString direita = original;
    CompletaCharDireita(direita, 4, u'0');
    EXPECT_EQ(esquerda, QStringLiteral("00ab"));
    EXPECT_EQ(direita, QStringLiteral("ab00"));
    EXPECT_EQ(original, QStringLiteral("ab"));
}

TEST(Funcoes, CompletaCharDireita)
{
    struct Caso { QStringView entrada; int largura; QChar fill; QStringView esperado; };
    const Caso casos[] = {
        {u"ab", 5, u' ', u"ab   "},
        {u"ab", 2, u' ', u"ab"},
        {u"abcdef", 2, u' ', u"abcdef"},
        {u"", 3, u'*', u"***"},
        {u"ã", 3, u'ç', u"ãçç"},
    };
    for (const Caso &c : casos) {
        QString t = s(c.entrada);
        CompletaCharDireita(t, c.largura, c.fill);
        EXPECT_EQ(t, c.esperado) << c.entrada.toString().toStdString() << " " << c.largura;
    }
}

// Keeps the characters found in the permitted set, with the order and repeats of the text. Case
// counts: "X-12.3x" keeps the capital X and loses the small one. An empty set removes everything.
TEST(Funcoes, LimparTexto)
{
    struct Caso { QStringView entrada; QStringView permitidos; QStringView esperado; };
    const Caso casos[] = {
        {u"12a3", u"0123456789", u"123"},
        {u"X-12.3x", u"0123456789X", u"X123"},
        {u"LANCAMENTO 12/3-b", u"LANCMETO0123456789 ", u"LANCAMENTO 123"},
        {u"", u"0123456789", u""},
        {u"abc", u"", u""},
        {u"aabbcc", u"ca", u"aacc"},          // the text's order, not the set's
        {u"ação€1", u"0123456789", u"1"},
    };
    for (const Caso &c : casos) {
        QString t = s(c.entrada);
        LimparTexto(t, s(c.permitidos));
        EXPECT_EQ(t, c.esperado) << c.entrada.toString().toStdString();
        QString destino = usado();
        LimparTexto(c.entrada, s(c.permitidos), destino);
        EXPECT_EQ(destino, c.esperado) << c.entrada.toString().toStdString();
    }
}

// Drops what is not a digit and appends a check digit. Weights start at 2 on the rightmost digit
// and grow by one without wrapping; the sum times 10, modulo 11, is the digit, and 10 becomes 0.
// "987654321" shows that the weights run on: the leading 9 takes weight 10, the sum is 330, and
// 3300 mod 11 is 0, while going back to 2 after 9 would give 6.
TEST(Funcoes, CalcularCheque)
{
    // Owned strings here, not views, because the long rows are built at run time and a view of
    // such a temporary would dangle. For 100000 ones the weighted sum is 5000150000, above the
    // 4294967295 an unsigned 32-bit number can hold.
    struct Caso { QString entrada; QString esperado; };
    const Caso casos[] = {
        {"123", "1236"},                   // 1*4 + 2*3 + 3*2 = 16; 160 mod 11 = 6
        {"", "0"},
        {"12a3", "1236"},
        {"abc", "0"},
        {"0", "00"},
        {"1", "19"},
        {"9", "94"},
        {"6", "60"},                       // 120 mod 11 = 10, which becomes 0
        {"10", "108"},
        {"0001", "00019"},
        {"12345678", "123456789"},
        {"987654321", "9876543210"},
        {"357.90-", "357901"},
        // Weighted sums past 32 bits.
        {QString(100000, u'1'), QString(100000, u'1') + u'1'},
        {QString(100000, u'9'), QString(100000, u'9') + u'9'},
    };
    for (const Caso &c : casos) {
        QString t = c.entrada;
        CalcularCheque(t);
        // Only the first 20 characters go into the message, as two of the rows are 100000
        // characters long.
        EXPECT_EQ(t, c.esperado) << c.entrada.left(20).toStdString();
    }
}

// Folding accents to plain letters happens with either flag; deleting special characters happens
// only when remover is true. Characters in neither group, such as "ë" and "€", pass unchanged.
TEST(Funcoes, RemoveCaracteresEspeciais)
{
    struct Caso { QStringView entrada; bool remover; QStringView esperado; };
    const Caso casos[] = {
        {u"Ação, Ñ-1", true, u"Acao N1"},
        {u"Ação, Ñ-1", false, u"Acao, N-1"},
        {u"ÚÙÜ", false, u"uuu"},                 // upper-case U's fold to lower case
        {u"úùü", false, u"uuu"},
        {u"", true, u""},
        {u"São João", true, u"Sao Joao"},        // spaces stay
        {u"linha1\r\nlinha2", true, u"linha1linha2"},
        {u"a,b\"c.d/e\\f", true, u"abcdef"},
        {u"a,b\"c.d/e\\f", false, u"a,b\"c.d/e\\f"},
        {u"æÆøØß", false, u"æÆøØß"},
        {u"æÆøØß", true, u""},
        {u"ëïûÿËÏÛ", true, u"ëïûÿËÏÛ"},          // not in the folding table
        {u"Rua Dr. Zé, nº 10 (fundos)", true, u"Rua Dr Ze n 10 fundos"},
        {u"€ 1,5", true, u"€ 15"},
    };
    for (const Caso &c : casos) {
        QString t = s(c.entrada);
        RemoveCaracteresEspeciais(t, c.remover);
        EXPECT_EQ(t, c.esperado) << c.entrada.toString().toStdString() << " " << c.remover;
        QString destino = usado();
        RemoveCaracteresEspeciais(c.entrada, destino, c.remover);
        EXPECT_EQ(destino, c.esperado) << c.entrada.toString().toStdString() << " " << c.remover;
    }
}

TEST(Funcoes, RemoveCaracteresEspeciaisDobraCadaAcento)
{
    struct Caso { char16_t de; char16_t para; };
    const Caso casos[] = {
        {u'á', u'a'}, {u'à', u'a'}, {u'ã', u'a'}, {u'â', u'a'}, {u'ä', u'a'},
        {u'Á', u'A'}, {u'À', u'A'}, {u'Ã', u'A'}, {u'Â', u'A'}, {u'Ä', u'A'},
        {u'é', u'e'}, {u'è', u'e'}, {u'ê', u'e'}, {u'É', u'E'}, {u'È', u'E'}, {u'Ê', u'E'},
        {u'í', u'i'}, {u'ì', u'i'}, {u'Í', u'I'}, {u'Ì', u'I'},
        {u'ó', u'o'}, {u'ò', u'o'}, {u'ö', u'o'}, {u'õ', u'o'}, {u'ô', u'o'},
        {u'Ó', u'O'}, {u'Ò', u'O'}, {u'Ö', u'O'}, {u'Õ', u'O'}, {u'Ô', u'O'},
        {u'ú', u'u'}, {u'ù', u'u'}, {u'ü', u'u'}, {u'Ú', u'u'}, {u'Ù', u'u'}, {u'Ü', u'u'},
        {u'ç', u'c'}, {u'Ç', u'C'}, {u'ñ', u'n'}, {u'Ñ', u'N'},
    };
    static_assert(std::size(casos) == 40);
    for (const Caso &c : casos) {
        for (const bool remover : {false, true}) {
            // The letter is doubled, so replacing only its first occurrence would show, and the x
            // and y around it must survive.
            QString t = QStringLiteral("x") + QChar(c.de) + QChar(c.de) + u'y';
            RemoveCaracteresEspeciais(t, remover);
            EXPECT_EQ(t, QStringLiteral("x") + QChar(c.para) + QChar(c.para) + u'y') << int(c.de);
        }
    }
}

TEST(Funcoes, RemoveCaracteresEspeciaisApagaCadaEspecial)
{
    // Windows-1252 codes, decoded to the characters they stand for.
    const char16_t casos[] = {
        0x3C, 0x3E, 0x21, 0x40, 0x23, 0x24, 0x25, 0xA8, 0x26, 0x2A, 0x28, 0x29, 0x5F, 0x2B,
        0x3D, 0x7B, 0x7D, 0x5B, 0x5D, 0x3F, 0x3B, 0x2D, 0x2C, 0x7C, 0x2A, 0x22, 0x7E, 0x5E,
        0xB4, 0x60, 0xA8, 0xE6, 0xC6, 0xF8, 0xA3, 0xD8, 0x0192, 0xAA, 0xBA, 0xBF, 0xAE, 0xBD,
        0xBC, 0xDF, 0xB5, 0xFE, 0xFD, 0xDD, 0x0D, 0x0A, 0x2E, 0x2F, 0x5C,
    };
    // Counts entries, not distinct characters: 0x2A and 0xA8 each appear twice.
    static_assert(std::size(casos) == 53);
    QString todos;
    for (const char16_t c : casos) {
        QString t = QStringLiteral("a") + QChar(c) + QChar(c) + u'b';
        RemoveCaracteresEspeciais(t, true);
        EXPECT_EQ(t, QStringLiteral("ab")) << int(c);

        // With the flag off the character must stay as it is, which also shows that none of these
        // characters is folded to a letter.
        QString mantido = QStringLiteral("a") + QChar(c) + u'b';
        RemoveCaracteresEspeciais(mantido, false);
        EXPECT_EQ(mantido, QStringLiteral("a") + QChar(c) + u'b') << int(c);
        todos += QChar(c);
    }
    // All the characters side by side must vanish in one call; a loop that skipped the neighbour
    // of a deleted character would leave some behind.
    RemoveCaracteresEspeciais(todos, true);
    EXPECT_EQ(todos, QString());
}

// Scales by a power of ten, rounds to the nearest whole number with halves going to the even one,
// and scales back. What decides is the stored product, not the decimal written: 1.005 * 100 comes
// out just below 100.5 and gives 1.0. The comparison is exact, so the result must be the very
// double that the literal stands for.
TEST(Funcoes, Arredonda)
{
    struct Caso { double valor; int decimais; double esperado; };
    const Caso casos[] = {
        {1234.5, 2, 1234.5},
        {1.234, 2, 1.23},
        {1.236, 2, 1.24},
        {-1.236, 2, -1.24},
        {0.125, 2, 0.12},     // exactly 12.5 once scaled: the half goes to the even 12
        {0.375, 2, 0.38},     // 37.5 goes to 38
        {-0.125, 2, -0.12},
        {0.015, 2, 0.02},     // scaled product is exactly 1.5
        {0.025, 2, 0.02},     // scaled product is exactly 2.5
        {0.135, 2, 0.14},
        {0.145, 2, 0.14},     // 0.145 is stored a little below the half
        {1.005, 2, 1.0},
        {2.675, 2, 2.68},     // the product rounds up to exactly 267.5, then to even 268
        {0.285, 2, 0.28},
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {-2.5, 0, -2.0},
        {0.05, 1, 0.0},
        {1.23456, 4, 1.2346},
        {0.0, 2, 0.0},
    };
    for (const Caso &c : casos) {
        double v = c.valor;
        Arredonda(v, c.decimais);
        EXPECT_EQ(v, c.esperado) << c.valor << " " << c.decimais;
    }
}

TEST(Funcoes, ArredondaIgualaSomasComRuido)
{
    struct Caso { double soma; double conferida; };
    double dezVezes = 0.0;
    for (int i = 0; i < 10; ++i)
        dezVezes += 0.1;
    const Caso casos[] = {
        {0.1 + 0.2, 0.3},
        {dezVezes, 1.0},
        {1.1 + 2.2, 3.3},
        {100.0 - 99.99, 0.01},
        {0.7 + 0.1, 0.8},
        {150.15 * 3, 450.45},
        {12.34 + 56.78 + 0.01, 69.13},
    };
    for (const Caso &c : casos) {
        // Makes sure the row really carries binary noise, as 0.1 + 0.2 does. Without a difference
        // here, equality after rounding would prove nothing.
        EXPECT_NE(c.soma, c.conferida);
        double a = c.soma;
        double b = c.conferida;
        Arredonda(a, 2);
        Arredonda(b, 2);
        EXPECT_EQ(a, b) << c.conferida;
    }
}

TEST(Funcoes, ArredondaNaoDeixaZeroNegativo)
{
    const double casos[] = {-0.001, -0.004, -0.0, -0.005};
    for (const double valor : casos) {
        double v = valor;
        Arredonda(v, 2);
        EXPECT_EQ(v, 0.0) << valor;
        // The equality above cannot see the sign, because -0.0 == 0.0. For -0.001 the scaled -0.1
        // rounds to negative zero, which would print as "-0.00".
        EXPECT_FALSE(std::signbit(v)) << valor;
    }
}
