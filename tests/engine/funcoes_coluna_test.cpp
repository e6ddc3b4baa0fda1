// The column functions written into a field's room give, for every value of
// a table, what the in-place text functions give one after the other, as
// the column functions were first written; the room may hold any earlier
// value.
#include "arquivo.h"
#include "funcoes.h"
#include "funcoes_coluna.h"
#include "registry.h"
#include "row_reader.h"

#include <QSqlField>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace engine;

namespace {

const QStringList &textos()
{
    // Covers null and empty text, blanks, accents, symbols, line breaks, control characters, a
    // surrogate pair, digits of other scripts and a 601-character string. Being static, the list
    // is built once and the returned reference stays valid for every test.
    static const QStringList t = {
        QString(), QStringLiteral(""), QStringLiteral(" "), QStringLiteral("abc"), QStringLiteral("12345"),
        QStringLiteral("  12 34  "), QStringLiteral("Ação nº 1, São João/CE."), QStringLiteral("ÚÙÜ úùü ÇçÑñ"),
        QStringLiteral("12.345.678/0001-90"), QStringLiteral("(88)3547-0012"), QStringLiteral("1234-5"),
        QStringLiteral("B12-X"), QStringLiteral("x1y2z3w4v5"), QStringLiteral("€ 1.500,00 ™"),
        QStringLiteral("æÆøØß°§¹"), QStringLiteral("ëïûÿËÏÛ"), QStringLiteral("linha1\r\nlinha2\ttab"),
        QStringLiteral("a,b\"c.d/e\\f<g>h"), QString(QChar(0x81)) + QChar(0x80) + QChar(0x9F) + u'9',
        QStringLiteral("emoji \U0001F600 fim"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("01"),
        QStringLiteral(" 1 "), QStringLiteral("１２３"), QStringLiteral("٣٤"), QString(600, u'x') + u'7',
    };
    return t;
}

// A room that held a longer value before.
QString usado()
{
    // The result is "valor", shrunk from a longer text, so a column function that appended to its
    // room instead of replacing it would leave those five letters in front and fail the
    // comparison.
    QString v = QStringLiteral("valor de uma linha anterior, mais longo que os casos curtos");
    v.resize(5);
    return v;
}

// Takes its text by value, so an in-place function can run on a constant table entry and leave the
// table as it was for the next round.
QString comoAntes(QString v, void (*passo)(QString &))
{
    passo(v);
    return v;
}

} // namespace

TEST(FuncoesColuna, TextsAsTheTextFunctionsGiveThem)
{
    for (const QString &t : textos()) {
        // Width 0 asks for no padding, which is why the expected side skips its padding step for
        // it.
        for (const int largura : {0, 1, 4, 10, 30}) {
            for (const QChar fill : {QChar(u' '), QChar(u'0')}) {
                // The expected text is cleaned first and padded afterwards: padding first would
                // count characters that the cleaning then drops, and the result would come out
                // short.
                QString esperado = t;
                RemoveCaracteresEspeciais(esperado, true);
                if (largura > 0)
                    CompletaChar(esperado, largura, fill);
                QString v = usado();
                coluna::texto(t, largura, fill, v);
                EXPECT_EQ(v, esperado) << t.toStdString() << " " << largura;

                // Space is among the permitted characters here, so blanks inside and around a text
                // have to survive this filter.
                const QString permitidos = QStringLiteral("0123456789X ");
                esperado = t;
                LimparTexto(esperado, permitidos);
                if (largura > 0)
                    CompletaChar(esperado, largura, fill);
                v = usado();
                coluna::textoLimpo(t, permitidos, largura, fill, v);
                EXPECT_EQ(v, esperado) << t.toStdString() << " " << largura;
            }
        }
    }
}

TEST(FuncoesColuna, NumbersAsTheTextFunctionsGiveThem)
{
    for (const QString &t : textos()) {
        for (const int largura : {0, 1, 4, 11}) {
            // The digits are taken out once and copied before any padding, so the left-filled and
            // right-filled results start from the same number.
            QString esquerda = comoAntes(t, ExtrairNumeros);
            QString direita = esquerda;
            if (largura > 0) {
                CompletaZeros(esquerda, largura);
                CompletaZerosDireita(direita, largura);
            }
            QString v = usado();
            coluna::numero(t, largura, v);
            EXPECT_EQ(v, esquerda) << t.toStdString() << " " << largura;
            v = usado();
            coluna::numeroDireita(t, largura, v);
            EXPECT_EQ(v, direita) << t.toStdString() << " " << largura;
        }
        const QString digitos = comoAntes(t, ExtrairNumeros);
        QString v = usado();
        coluna::horas(t, v);
        // Four digits are the least that make a time: "  12 34  " gives "12:34", while "1234-5"
        // also gives "12:34" because the fifth digit is ignored. With three or fewer the expected
        // result is empty.
        EXPECT_EQ(v, digitos.size() > 3 ? digitos.left(2) + u':' + digitos.mid(2, 2) : QString()) << t.toStdString();
    }
    EXPECT_EQ([] { QString v = usado(); coluna::horas(u"14:30:59", v); return v; }(), QStringLiteral("14:30"));
}

TEST(FuncoesColuna, ChequesAsTheTextFunctionsGiveThem)
{
    for (const QString &numero : textos()) {
        for (const QString &tipo : textos()) {
            for (const int largura : {0, 8}) {
                QString esperado = comoAntes(numero, ExtrairNumeros);
                // The type counts by its digits alone and must be exactly "1": " 1 " qualifies,
                // "01" does not.
                if (comoAntes(tipo, ExtrairNumeros) == QLatin1String("1")) {
                    // The number is filled to six digits before CalcularCheque runs on it, and the
                    // field's width is applied only after that. Swapping these steps would hand
                    // the calculation a different input.
                    CompletaZeros(esperado, 6);
                    CalcularCheque(esperado);
                }
                if (largura > 0)
                    CompletaZeros(esperado, largura);
                QString v = usado();
                coluna::cheque(numero, tipo, largura, v);
                EXPECT_EQ(v, esperado) << numero.toStdString() << " / " << tipo.toStdString();
            }
        }
    }
}

TEST(FuncoesColuna, DecimalsAsQtWritesThem)
{
    const QVariant valores[] = {
        QVariant(), QVariant(QMetaType::fromType<double>()), QVariant(1234.5), QVariant(-0.004), QVariant(0.125),
        QVariant(2.675), QVariant(1e20), QVariant(-7), QVariant(qlonglong(123456789012)), QVariant(QStringLiteral("12.5")),
        QVariant(QStringLiteral("1,5")), QVariant(QStringLiteral("abc")), QVariant(QString()),
        QVariant(std::numeric_limits<double>::infinity()),
    };
    for (const QVariant &valor : valores) {
        for (const int decimais : {-1, 0, 2, 3}) {
            // ok starts true because a typed null skips the conversion: it counts as 0.0 and is
            // written with its decimals, unlike invalid or unreadable values, which give a bare
            // "0".
            bool ok = true;
            const double d = valor.isNull() ? 0.0 : valor.toDouble(&ok);
            const QString esperado = !valor.isValid() || !ok ? QStringLiteral("0")
                                                              : QString::number(d, 'f', decimais > 0 ? decimais : 0);
            QString v = usado();
            coluna::decimal(valor, decimais, v);
            EXPECT_EQ(v, esperado) << valor.toString().toStdString() << " " << decimais;
        }
    }
    const auto duasCasas = [](const QVariant &valor) {
        QString v = usado();
        coluna::decimal(valor, 2, v);
        return v;
    };
    // These literals pin the results without the formula above: no value gives "0", but a null
    // double gives "0.00".
    EXPECT_EQ(duasCasas(QVariant()), QStringLiteral("0"));
    EXPECT_EQ(duasCasas(QVariant(QMetaType::fromType<double>())), QStringLiteral("0.00"));
    EXPECT_EQ(duasCasas(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(duasCasas(QStringLiteral("abc")), QStringLiteral("0"));
}

TEST(FuncoesColuna, DecimalsOfManyValuesAsQtWritesThem)
{
    // Amounts in cents, sums of them, values half-way between two results,
    // small negatives that round to zero, and doubles of any bits in range.
    std::mt19937_64 sorteio(20230101);
    // 0.125 is exact in binary and so a true tie at two decimals; 1.005 is not, and its stored
    // value decides the rounding.
    std::vector<double> valores = {0.0, -0.0, 0.125, -0.125, 2.5, -2.5, 0.0625, 1e15, -1e15, 999999999999999.9,
                                   0.005, 0.015, 1.005, -0.0049, -0.005, 5e-324, -5e-324, 1e-300, 1e20, -3e200,
                                   std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 20000; ++i) {
        // The draw is made signed before the subtraction, which would wrap in unsigned arithmetic.
        // A draw of 0 gives -1000000000000 cents, or -10000000000.00.
        const qint64 centavos = qint64(sorteio() % 2000000000000ULL) - 1000000000000LL;
        valores.push_back(double(centavos) / 100);
        valores.push_back(double(centavos) / 100 + double(qint64(sorteio() % 100000)) / 100);
        // Eighths end in .125, .375 and so on, which are exact ties at two decimals; the
        // sixteenths below add ties at three, such as 0.0625.
        valores.push_back(double(qint64(sorteio() % 100000000)) / 8 * (sorteio() % 2 ? 1 : -1));
        valores.push_back(double(qint64(sorteio() % 100000)) / 16);
        valores.push_back(-double(sorteio() % 1000) / 1e6);
        const quint64 bits = sorteio();
        double qualquer;
        // Copying the bytes reinterprets the random bits as a double without breaking the aliasing
        // rules.
        std::memcpy(&qualquer, &bits, sizeof qualquer);
        // NaN fails this comparison and infinity exceeds the limit, so neither enters here; the
        // fixed list above holds one of each.
        if (std::fabs(qualquer) < 1e16) // the larger ones Qt writes itself, a few hundred digits each
            valores.push_back(qualquer);
        // Up to 53 random bits are scaled by 2^-60 to 2^19, giving full-precision values from tiny
        // fractions to large numbers.
        valores.push_back(std::ldexp(double(sorteio() % (1ULL << 53)), int(sorteio() % 80) - 60));
    }
    // One room serves the whole loop, so each result must fully replace the one before it, whether
    // longer or shorter.
    QString v = usado();
    for (const double d : valores) {
        for (const int decimais : {-1, 0, 1, 2, 3, 4}) {
            coluna::decimal(d, decimais, v);
            ASSERT_EQ(v, QString::number(d, 'f', decimais > 0 ? decimais : 0)) << d << " " << decimais;
        }
    }
}

TEST(FuncoesColuna, TheRecordsColumnFunctionsReadARowAsBefore)
{
    const TArquivo arquivo(*recordTypeByClass(QStringLiteral("TBASCB106")), RunParams{});
    QSqlRecord record;
    record.append(QSqlField(QStringLiteral("T"), QMetaType(QMetaType::QString)));
    record.append(QSqlField(QStringLiteral("N"), QMetaType(QMetaType::Int)));
    // The reader is made before the values are set, and the checks below expect it to see them,
    // including the later change to null.
    RowReader row(record);
    record.setValue(0, QStringLiteral(" Conta nº 12-X "));
    record.setValue(1, -42);
    // Dropping "º" and "-" leaves 13 characters, outer blanks included, so seven fill characters
    // go in front to reach 20.
    EXPECT_EQ(arquivo.SQLString(row, QStringLiteral("T"), 20, u'*'), QStringLiteral("******* Conta n 12X "));
    EXPECT_EQ(arquivo.SQLStringLimpo(row, QStringLiteral("T"), QStringLiteral("0123456789X"), 10, u'0'),
              QStringLiteral("000000012X"));
    EXPECT_EQ(arquivo.SQLNumber(row, QStringLiteral("T"), 4), QStringLiteral("0012"));
    // Only digits are kept, so -42 loses its sign here, while SQLDouble below keeps it.
    EXPECT_EQ(arquivo.SQLNumber(row, QStringLiteral("N"), 4), QStringLiteral("0042"));
    EXPECT_EQ(arquivo.SQLNumberDireita(row, QStringLiteral("N"), 4), QStringLiteral("4200"));
    EXPECT_EQ(arquivo.SQLDouble(row, QStringLiteral("N"), 2), QStringLiteral("-42.00"));
    // A column the record lacks gives a bare "0", as an invalid value does.
    EXPECT_EQ(arquivo.SQLDouble(row, QStringLiteral("NAO_EXISTE"), 2), QStringLiteral("0"));
    // N holds 42, not 1, so the digits of T come back without six-digit filling or CalcularCheque.
    EXPECT_EQ(arquivo.SQLCheque(row, QStringLiteral("T"), QStringLiteral("N"), 0), QStringLiteral("12"));
    // A NULL number is no number, not 0.
    record.setNull(1);
    EXPECT_EQ(arquivo.SQLNumber(row, QStringLiteral("N"), 0), QString());
    EXPECT_EQ(arquivo.SQLDouble(row, QStringLiteral("N"), 2), QStringLiteral("0.00"));
}
