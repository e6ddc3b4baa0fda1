/*
 * Turns numbers into editor text and back, and decides what a typed key does to that text.
 * keyPress changes nothing itself: it takes a KeyState and returns a KeyOutcome for the caller to
 * apply. Pasted text goes through strToValue and then textForValue, which refuses values too long
 * to be shown exactly. Internally numbers are written with a point, which Qt's number conversions
 * use, and the caller's separator is put in at the end.
 */
#include "number_rules.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include <cmath>

namespace controls::number_rules {

namespace {
constexpr QChar kBackspace(0x08);
constexpr QChar kEnter(0x0d);
constexpr QChar kEsc(0x1b);
constexpr QChar kCtrlC(0x03);
constexpr QChar kCtrlV(0x16);
constexpr QChar kCtrlX(0x18);

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

QString groupThousands(const QString &digits, QChar thousandSeparator)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before
        // the 2 and one before the 5. The input must be bare digits, as a sign would be counted
        // too.
        if (i > 0 && (n - i) % 3 == 0)
            out += thousandSeparator;
        out += digits.at(i);
    }
    return out;
}

bool allSelected(const KeyState &s) { return s.selectionStart == 0 && s.selectionLength == s.text.size() && !s.text.isEmpty(); }
bool nothingSelected(const KeyState &s) { return s.selectionStart < 0 || s.selectionLength == 0; }

/// "1E-7", "-2,5E15": the mantissa's sign, whole digits, decimals and the exponent.
bool exponentNotation(const QString &text, QChar decimalSeparator, double *value)
{
    if (!text.contains(u'E', Qt::CaseInsensitive))
        return false;
    const QRegularExpression form(QStringLiteral("^\\s*(-?)([0-9]*)(?:%1([0-9]*))?[eE]([+-]?[0-9]+)\\s*$")
                                      .arg(QRegularExpression::escape(QString(decimalSeparator))));
    const QRegularExpressionMatch m = form.match(text);
    // The pattern lets both digit groups be empty, so "E5" matches and has to be turned away here.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    const QString c = QStringLiteral("%1%2.%3e%4").arg(m.captured(1), m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2),
                                                       m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3), m.captured(4));
    bool ok = false;
    *value = c.toDouble(&ok);
    return ok && std::isfinite(*value);
}

/// Digits a double carries exactly, written in decimal.
constexpr int kSignificantDigits = 15;
} // namespace

double strToValue(const QString &text, QChar decimalSeparator)
{
    double exponent = 0;
    if (exponentNotation(text, decimalSeparator, &exponent))
        return exponent;
    // The leading 0 makes an empty text read as 0 and ",5" as 0.5. Thousands points vanish when
    // the separator is a comma: "1.234,50" is collected as "01234.50".
    QString kept = QStringLiteral("0");
    bool separator = false;
    for (QChar c : text) {
        if (isDigit(c)) {
            kept += c;
        } else if (c == decimalSeparator && !separator) {
            kept += u'.';
            separator = true;
        }
    }
    const double value = kept.toDouble();
    return text.startsWith(u'-') ? -value : value;
}

QString formatFixed(double value, int decimals, QChar decimalSeparator)
{
    QString s = QString::number(value, 'f', decimals);
    // A small negative value can round to zero: -0.001 with 2 decimals gives "-0.00", and the sign
    // is dropped.
    if (s.startsWith(u'-') && strToValue(s, u'.') == 0)
        s.remove(0, 1);
    return s.replace(u'.', decimalSeparator);
}

QString textForValue(double value, int decimals, QChar decimalSeparator, QString *why)
{
    const int whole = kSignificantDigits - decimals;
    // Half a unit of the last decimal is taken off the limit because rounding could add a whole
    // digit. With 2 decimals there is room for 13 whole digits, and 9999999999999.995 would round
    // up to 14. The reason is written through why without a null test, so callers must pass a
    // valid pointer.
    if (!std::isfinite(value) || whole < 0 || !(std::fabs(value) < std::pow(10.0, whole) - std::pow(10.0, -decimals) / 2)) {
        *why = QStringLiteral("tem mais algarismos do que o campo guarda (até %1 antes da vírgula, com %2 decimais)")
                   .arg(std::max(whole, 0))
                   .arg(decimals);
        return {};
    }
    return formatFixed(value, decimals, decimalSeparator);
}

QString formatNumber(double value, int decimals, QChar decimalSeparator, QChar thousandSeparator)
{
    // Formatted with a point whatever the caller's separators are, so the split below finds it;
    // the sign comes off first to keep it out of the digit grouping.
    QString fixed = formatFixed(value, decimals, u'.');
    const bool negative = fixed.startsWith(u'-');
    if (negative)
        fixed.remove(0, 1);
    const int point = fixed.indexOf(u'.');
    const QString whole = point < 0 ? fixed : fixed.left(point);
    const QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    QString out = groupThousands(whole, thousandSeparator);
    if (!fraction.isEmpty())
        out += decimalSeparator + fraction;
    return negative ? u'-' + out : out;
}

QString floatToStr(double value, QChar decimalSeparator)
{
    // Zero has no logarithm, so it must leave before the exponent is taken.
    if (value == 0)
        return QStringLiteral("0");
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    QString s;
    if (exponent >= 15 || exponent < -5) {
        s = QString::number(value, 'E', 14);
        // 1.00000000000000E+015 -> 1E15
        const int e = s.indexOf(u'E');
        QString mantissa = s.left(e);
        int exp = s.mid(e + 1).toInt();
        if (mantissa.contains(u'.')) {
            while (mantissa.endsWith(u'0'))
                mantissa.chop(1);
            if (mantissa.endsWith(u'.'))
                mantissa.chop(1);
        }
        s = mantissa + u'E' + QString::number(exp);
    } else {
        // 14 minus the exponent leaves 15 significant digits: 1234.5 has exponent 3 and gets 11
        // decimals, whose trailing zeros are then trimmed.
        s = QString::number(value, 'f', std::max(0, 14 - exponent));
        // Trimming needs a point in the text; without this test 100000000000000 would shrink to 1.
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
    }
    return s.replace(u'.', decimalSeparator);
}

QString floatToStr(double value, QChar decimalSeparator, int maxLength)
{
    QString s = floatToStr(value, decimalSeparator);
    if (s.size() <= maxLength)
        return s;
    const int sep = int(s.indexOf(decimalSeparator));
    // The separator lies within the limit, so cutting costs decimals alone: "12345,678" in 6
    // characters becomes "12345," and then "12345". The cut does not round.
    if (!s.contains(u'E') && sep >= 0 && sep < maxLength) {
        s.truncate(maxLength);
        while (s.endsWith(u'0') && s.size() > sep + 1)
            s.chop(1);
        if (s.endsWith(decimalSeparator))
            s.chop(1);
        return s;
    }
    // The whole digits alone do not fit: the exponent keeps the magnitude.
    if (!s.contains(u'E'))
        s = QString::number(value, 'E', kSignificantDigits - 1).replace(u'.', decimalSeparator);
    const int e = int(s.indexOf(u'E'));
    const QString exponent = u'E' + QString::number(s.mid(e + 1).toInt());
    // The exponent is given its room first and the mantissa gets the rest: 123456789012 in 8
    // characters keeps "1,234" before "E11". At least one mantissa character stays, so a very
    // small maxLength can be exceeded.
    QString mantissa = s.left(e).left(std::max(1, maxLength - int(exponent.size())));
    if (mantissa.contains(decimalSeparator)) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(decimalSeparator))
            mantissa.chop(1);
    }
    return mantissa + exponent;
}

double strToFloat(const QString &text, QChar decimalSeparator)
{
    QString t = text;
    t.replace(decimalSeparator, u'.');
    // Puts the 0 in front of a bare point, so ".5" is read as "0.5" and "-.5" as "-0.5".
    if (t.startsWith(u'.') || t.startsWith(QLatin1String("-.")))
        t.insert(t.indexOf(u'.'), u'0');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Unlike strToValue, nothing is skipped: "1.234,5" with a comma separator ends up with two
    // points and gives 0.
    return ok ? v : 0.0;
}

bool inRange(double value, double minValue, double maxValue)
{
    // Two zeros mean no limits, so a range holding just 0 cannot be expressed; 0 and 10 are both
    // checked.
    if (minValue == 0 && maxValue == 0)
        return true;
    return minValue <= value && value <= maxValue;
}

// Decides in a fixed order: calculator key, length guard, keys not allowed, Esc, minus, separator,
// digit. Later steps rely on the earlier ones having returned. A key that passes them all stays an
// Insert, and any text set with it is the text to insert into.
KeyOutcome keyPress(const KeyState &s, QChar key)
{
    KeyOutcome out;
    out.key = key;
    const QChar sep = s.decimalSeparator;

    if (key == u'c' || key == u'C') {
        if (s.buttonEnabled) {
            out.action = KeyOutcome::OpenCalculator;
            return out;
        }
    }
    const bool negative = s.text.startsWith(u'-');
    // Length guard: no room left for another character.
    if ((isDigit(key) || key == u'-' || key == u',' || key == u'.') && nothingSelected(s) && !s.fits
        && !(key == u'-' && negative)) {
        out.action = KeyOutcome::Refuse;
        return out;
    }
    // Either key stands for the decimal separator, so a keypad point works where the separator is
    // a comma.
    if (key == u',' || key == u'.')
        key = sep;
    out.key = key;
    const bool allowed = key == kCtrlC || key == kBackspace || key == kCtrlV || key == kCtrlX || key == kEsc || key == u','
        || key == u'-' || key == u'.' || key == sep || isDigit(key);
    // With the caret before the sign, a typed digit would land in front of the minus.
    const bool infrontOfMinus = negative && s.cursor == 0 && nothingSelected(s) && key != u'-';
    if (!allowed || infrontOfMinus || (key == sep && s.decimals == 0)) {
        out.action = KeyOutcome::Refuse;
        // Enter is not among the allowed keys, so it is refused too, but without a beep.
        out.beep = key != kEnter;
        return out;
    }
    out.startsEdit = key == kBackspace || key == kCtrlV || key == kCtrlX || isDigit(key) || key == sep;
    if (key == kEsc) {
        out.action = KeyOutcome::Reset;
        return out;
    }
    if (key == u'-') {
        // With everything selected the minus is inserted and replaces the whole text; otherwise it
        // toggles the sign.
        if (allSelected(s))
            return out;
        out.action = KeyOutcome::Swallow;
        const double value = strToValue(s.text, sep);
        // A zero keeps no sign, so the key is swallowed and the text stays as it is.
        if (value == 0)
            return out;
        out.textChanged = true;
        if (negative) {
            out.text = s.text.mid(1);
            // The caret moves with its digit when the sign goes, but not below 0.
            out.cursor = std::max(0, s.cursor - 1);
        } else {
            out.text = u'-' + s.text;
            out.cursor = s.cursor + 1;
        }
        return out;
    }
    const int sepAt = s.text.indexOf(sep);
    if (key == sep) {
        // A second separator is not inserted; the caret jumps behind the existing one.
        if (sepAt >= 0 && !allSelected(s)) {
            out.action = KeyOutcome::Swallow;
            out.textChanged = true;
            out.text = s.text;
            out.cursor = sepAt + 1;
            return out;
        }
        // Keeps as many characters behind the caret as there are decimals. With 2 decimals,
        // "12345" and the caret after the 1 become "123", and the inserted separator makes "1,23".
        if (s.text.size() - s.cursor > s.decimals && !allSelected(s)) {
            out.textChanged = true;
            out.text = s.text.left(s.cursor + s.decimals);
            out.cursor = s.cursor;
        }
        return out;
    }
    // A digit behind the separator with every decimal present takes the
    // place of the last one, or is refused at the end.
    if (isDigit(key) && sepAt >= 0 && nothingSelected(s) && s.cursor > sepAt
        && s.text.size() - sepAt - 1 >= s.decimals) {
        // In "1,23" with 2 decimals and the caret after the comma, the 3 is dropped and a typed 9
        // gives "1,92".
        if (s.cursor < s.text.size()) {
            out.textChanged = true;
            out.text = s.text.left(s.text.size() - 1);
            out.cursor = s.cursor;
        } else {
            out.action = KeyOutcome::Refuse;
            out.beep = true;
        }
    }
    return out;
}

QString pasteText(const QString &clipboard, int decimals, QChar decimalSeparator, QString *why)
{
    // strToValue reads a text without digits as 0, so without this test pasting a word would put a
    // zero in the editor.
    if (!std::any_of(clipboard.cbegin(), clipboard.cend(), [](QChar c) { return isDigit(c); })) {
        *why = QStringLiteral("não contém um número");
        return {};
    }
    return textForValue(strToValue(clipboard, decimalSeparator), decimals, decimalSeparator, why);
}

} // namespace controls::number_rules
