// CPF and CNPJ check digits, and the validators' answers while typing.
#include "check_cnpj.h"
#include "check_cpf.h"
#include "check_digits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The validity expected of a text, which may be masked, bare, blank or malformed; the CPF and CNPJ
// tables share this type.
struct NumberCase {
    const char *text;
    bool valid;
};

void PrintTo(const NumberCase &c, std::ostream *os) { *os << c.text; }

class ControlsCpfCase : public ::testing::TestWithParam<NumberCase> {};

// The free function and the validator class are asked the same question and must agree on every
// row.
TEST_P(ControlsCpfCase, IsValid)
{
    EXPECT_EQ(controls::isValidCpf(QString::fromUtf8(GetParam().text)), GetParam().valid) << GetParam().text;
    TEvCheckCPF check;
    EXPECT_EQ(check.IsValid(QString::fromUtf8(GetParam().text)), GetParam().valid);
}

// A blank mask, with spaces or underscores, counts as valid like the empty text, so an optional
// field can be left unfilled. Repeated digits are refused although 111.111.111-11 satisfies the
// arithmetic. For 529982247 the weighted sums are 295 and 347, with remainders 9 and 6 modulo 11,
// hence the digits 2 and 5; "-15" and "-24" each spoil one of them. Leading zeros count as digits.
INSTANTIATE_TEST_SUITE_P(Table, ControlsCpfCase,
                         ::testing::Values(NumberCase{"529.982.247-25", true}, NumberCase{"52998224725", true},
                                           NumberCase{"529 982 247/25", true}, NumberCase{"529.982.247-24", false},
                                           NumberCase{"529.982.247-15", false}, NumberCase{"", true},
                                           NumberCase{"   .   .   -  ", true}, NumberCase{"___.___.___-__", true},
                                           NumberCase{"111.111.111-11", false}, NumberCase{"11111111111", false},
                                           NumberCase{"5299822472", false}, NumberCase{"529982247250", false},
                                           NumberCase{"a52998224725", false}, NumberCase{"529.982.247-25 x", false},
                                           NumberCase{"529,982,247-25", false}, NumberCase{"000.000.001-91", true}));

class ControlsCnpjCase : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ControlsCnpjCase, IsValid)
{
    EXPECT_EQ(controls::isValidCnpj(QString::fromUtf8(GetParam().text)), GetParam().valid) << GetParam().text;
    TEvCheckCNPJ check;
    EXPECT_EQ(check.IsValid(QString::fromUtf8(GetParam().text)), GetParam().valid);
}

// The same rules with 14 digits: 11.222.333/0001 gives sums 102 and 120, remainders 3 and 10,
// hence 81. All zeros would satisfy the arithmetic but are refused as a repeated digit, and 13 or
// 15 digits fail on length.
INSTANTIATE_TEST_SUITE_P(Table, ControlsCnpjCase,
                         ::testing::Values(NumberCase{"11.222.333/0001-81", true}, NumberCase{"11222333000181", true},
                                           NumberCase{"11.444.777/0001-61", true}, NumberCase{"11.222.333/0001-80", false},
                                           NumberCase{"11.222.333/0001-91", false}, NumberCase{"  .   .   /    -  ", true},
                                           NumberCase{"__.___.___/____-__", true}, NumberCase{"", true},
                                           NumberCase{"00.000.000/0000-00", false}, NumberCase{"11.222.333/0001-8", false},
                                           NumberCase{"11.222.333/0001-811", false}, NumberCase{"X1.222.333/0001-81", false}));

TEST(ControlsCheckDigits, ValidFollowsTheHeldNumber)
{
    TEvCheckCPF cpf;
    // This differs from IsValid(""), which is true: the property starts out false until a number
    // is assigned.
    EXPECT_FALSE(cpf.valid());  // nothing held yet, nothing computed
    cpf.setCpf(QStringLiteral("529.982.247-25"));
    EXPECT_TRUE(cpf.valid());
    cpf.setCpf(QStringLiteral("529.982.247-26"));
    EXPECT_FALSE(cpf.valid());
    cpf.setValid(true);  // any assignment recomputes from the held number
    EXPECT_FALSE(cpf.valid());

    TEvCheckCNPJ cnpj;
    cnpj.setCnpj(QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(cnpj.valid());
    EXPECT_EQ(cnpj.cnpj(), QStringLiteral("11.222.333/0001-81"));
}

TEST(ControlsCheckDigits, ValidatorRefusesStrayCharactersWhileTyping)
{
    TEvCheckCPF cpf;
    // validate() takes the text and position by non-const reference, so both must be named
    // variables.
    int pos = 0;
    QString letter = QStringLiteral("529.98a");
    QString partial = QStringLiteral("529.982");
    QString full = QStringLiteral("529.982.247-25");
    QString wrong = QStringLiteral("529.982.247-26");
    EXPECT_EQ(cpf.validate(letter, pos), QValidator::Invalid);
    EXPECT_EQ(cpf.validate(partial, pos), QValidator::Intermediate);
    EXPECT_EQ(cpf.validate(full, pos), QValidator::Acceptable);
    // A complete number with a wrong digit is Intermediate, not Invalid: a line edit blocks
    // Invalid input, and the user must be able to go on correcting it.
    EXPECT_EQ(cpf.validate(wrong, pos), QValidator::Intermediate);
    // fixup() leaves the wrong number as typed instead of replacing its check digits.
    cpf.fixup(wrong);
    EXPECT_EQ(wrong, QStringLiteral("529.982.247-26"));
}

} // namespace
