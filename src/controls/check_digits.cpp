/*
 * Tests CPF and CNPJ numbers by reducing the text to a digit list, checking its length, and
 * comparing computed check digits with the last two typed.
 */
#include "check_digits.h"

#include <QList>

namespace controls {

namespace {
bool punctuation(QChar c) { return c == u' ' || c == u'-' || c == u'.' || c == u'/' || c == u'_'; }
bool digit(QChar c) { return c >= u'0' && c <= u'9'; }

// Collects the digits; false on a character that is neither digit nor punctuation.
bool digitsOf(QStringView text, QList<int> &digits)
{
    for (QChar c : text) {
        if (digit(c))
            digits.append(c.unicode() - u'0');
        else if (!punctuation(c))
            return false;
    }
    return true;
}

bool allEqual(const QList<int> &d)
{
    for (int x : d)
        if (x != d.first())
            return false;
    return true;
}

// (sum of digits times weights) mod 11 mod 10.
int checkDigit(const QList<int> &d, const QList<int> &weights)
{
    int sum = 0;
    for (int i = 0; i < weights.size(); ++i)
        sum += d.at(i) * weights.at(i);
    // The second modulus turns a remainder of 10 into 0, as a check digit has one place.
    return sum % 11 % 10;
}
} // namespace

bool isValidCpf(QStringView text)
{
    QList<int> d;
    if (!digitsOf(text, d))
        return false;
    if (d.isEmpty())
        return true;
    // The length test protects the fixed indexes below. Repeated digits need their own test
    // because they satisfy the sums: eleven 1s give 45 mod 11 = 1 both times.
    if (d.size() != 11 || allEqual(d))
        return false;
    const int first = checkDigit(d, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    if (first != d.at(9))
        return false;
    // The second sum slides one digit along and takes in the first check digit. For 123456789 the
    // first sum is 285, giving 0, and the second is 240, giving 9.
    QList<int> shifted = d.mid(1, 8);
    shifted.append(first);
    return checkDigit(shifted, {1, 2, 3, 4, 5, 6, 7, 8, 9}) == d.at(10);
}

bool isValidCnpj(QStringView text)
{
    static const QList<int> multDg1{6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    static const QList<int> multDg2{5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    QList<int> d;
    if (!digitsOf(text, d))
        return false;
    if (d.isEmpty())
        return true;
    if (d.size() != 14 || allEqual(d))
        return false;
    return checkDigit(d, multDg1) == d.at(12) && checkDigit(d, multDg2) == d.at(13);
}

} // namespace controls
