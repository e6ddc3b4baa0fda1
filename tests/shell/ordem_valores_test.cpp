// The order in which the grids sort field values.
#include "ordem_valores.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// One comparison; nome labels the row in the test output and sinal is the expected direction.
struct Caso {
    const char *nome;
    QVariant a;
    QVariant b;
    int sinal; // -1: a first; 0: same place; 1: b first
};

// GoogleTest finds this by argument lookup and prints the row's name instead of the raw bytes of
// the struct.
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome; }

class OrdemValoresTest : public ::testing::TestWithParam<Caso> {
protected:
    // Runs once before the rows, so that "1.234,56" and the accented names are read by Brazilian
    // rules whatever the machine's locale is.
    static void SetUpTestSuite() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
};

int sinal(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

TEST_P(OrdemValoresTest, ComparesByKind)
{
    const shell::OrdemValores ordem;
    const Caso &c = GetParam();
    EXPECT_EQ(sinal(ordem.compara(c.a, c.b)), c.sinal);
    // Swapping the arguments has to turn the sign around; a sort misbehaves with an order that
    // contradicts itself.
    EXPECT_EQ(sinal(ordem.compara(c.b, c.a)), -c.sinal);
}

// Null values that still carry a type, as an empty database field does.
const QVariant kNuloData(QMetaType::fromType<QDate>());
const QVariant kNuloNumero(QMetaType::fromType<double>());

// 9007199254740993 is 2^53 + 1, which a double cannot hold: compared as doubles the two large
// integers would be equal. "1.234,56" has to be read as 1234.56 to come after 999,99, while the
// dot in "12.5" is a decimal point. Digit runs inside text compare as numbers, so "1.1.2" precedes
// "1.1.10".
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemValoresTest,
    ::testing::Values(
        Caso{"inteiros por valor", 9, 10, -1}, Caso{"decimais por valor", 2.5, 10.25, -1},
        Caso{"inteiro e decimal", 3, 2.5, 1}, Caso{"grandes inteiros", qlonglong(9007199254740993LL), qlonglong(9007199254740992LL), 1},
        Caso{"texto de inteiro por valor", QString("9"), QString("10"), -1},
        Caso{"texto com separadores brasileiros", QString("1.234,56"), QString("999,99"), 1},
        Caso{"texto com ponto decimal", QString("12.5"), QString("3"), 1},
        Caso{"datas", QDate(2023, 12, 31), QDate(2024, 1, 1), -1},
        Caso{"data e data-hora", QDate(2023, 5, 2), QDateTime(QDate(2023, 5, 1), QTime(23, 0)), 1},
        Caso{"texto de data por data", QString("02/01/2024"), QString("31/12/2023"), 1},
        Caso{"vazio antes de tudo", kNuloNumero, -5.0, -1}, Caso{"data vazia primeiro", kNuloData, QDate(1900, 1, 1), -1},
        Caso{"texto vazio primeiro", QString(""), QString("A"), -1}, Caso{"vazios juntos", kNuloData, QString(), 0},
        Caso{"acento pela língua", QString("Álvaro"), QString("Bruno"), -1},
        Caso{"acento logo após a letra", QString("Ana"), QString("Ângela"), -1},
        Caso{"caixa não separa", QString("ana"), QString("Bruno"), -1},
        Caso{"cedilha como c", QString("Maçã"), QString("Macaco"), -1},
        Caso{"números dentro do texto", QString("Item 9"), QString("Item 10"), -1},
        Caso{"códigos de conta", QString("1.1.2"), QString("1.1.10"), -1},
        Caso{"iguais", QString("Ana"), QString("Ana"), 0}));

} // namespace
