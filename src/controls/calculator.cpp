/*
 * Works as a pocket calculator fed one key at a time. Digits gather in a text entry; an operator
 * moves the entry into the accumulator, or first applies the pending operator to both, and then
 * waits for the next entry. A flag records that something was typed since the last operator, so
 * pressing operators in a row only replaces the pending one. The error state lives in the display
 * text alone.
 */
#include "calculator.h"

#include "number_rules.h"

#include <cmath>

namespace controls {

Calculator::Calculator(QChar decimalSeparator) : m_sep(decimalSeparator) {}

QString Calculator::text(double value) const { return number_rules::floatToStr(value, m_sep); }

double Calculator::entryValue() const { return m_entry.isEmpty() ? 0.0 : number_rules::strToFloat(m_entry, m_sep); }

bool Calculator::key(QChar c)
{
    if (c == u',' || c == u'.' || c == QChar(0x00b7))
        c = m_sep;
    // A second separator fails this test, matches no case below and is refused with false.
    if (c == QChar(0x08) || (c >= u'0' && c <= u'9') || (c == m_sep && !m_entry.contains(m_sep))) {
        entryKey(c);
        return true;
    }
    switch (c.unicode()) {
    case '+': operatorButton(Op::Add); return true;
    case '-': operatorButton(Op::Subtract); return true;
    case '*': operatorButton(Op::Multiply); return true;
    case '/': operatorButton(Op::Divide); return true;
    case '%': percent(); return true;
    case 0x0d:
    case '=': equals(); return true;
    case 0x1b: reset(); return true;
    case 'C':
    case 'c': clearEntry(); return true;
    case 'T':
    case 't': changeSign(); return true;
    default: return false;
    }
}

void Calculator::entryKey(QChar c)
{
    if (c == QChar(0x08)) {
        m_entry.chop(1);
        m_display = m_entry.isEmpty() ? QStringLiteral("0") : m_entry;
        return;
    }
    if (m_entry.size() < 14) {
        m_entry += c;
        m_entryChanged = true;
    }
    m_display = m_entry;
}

void Calculator::operatorButton(Op op)
{
    // Operators apply from left to right without precedence: in 2 + 3 * 4 =, the * first makes the
    // accumulator 5, and = then gives 20.
    if (m_entryChanged && m_pending != Op::None) {
        compute();
        showResult();
        m_entry.clear();
    } else if (m_accumulator == 0 || !m_entry.isEmpty()) {
        // Skipped when the entry is empty and the accumulator is not zero, so an operator pressed
        // after a result goes on from that result.
        m_accumulator = entryValue();
        m_entry.clear();
    }
    m_pending = op;
    m_entryChanged = false;
}

void Calculator::compute()
{
    const double v = entryValue();
    switch (m_pending) {
    case Op::Add: m_accumulator += v; break;
    case Op::Subtract: m_accumulator -= v; break;
    case Op::Multiply: m_accumulator *= v; break;
    case Op::Divide:
        if (v == 0) {
            // reset() must come before the "E", because it sets the display to "0"; showResult()
            // then leaves the error standing.
            reset();
            m_display = QStringLiteral("E");
            return;
        }
        m_accumulator /= v;
        break;
    case Op::None: break;
    }
}

void Calculator::showResult()
{
    if (isError())
        return;
    m_display = std::fabs(m_accumulator) < 1e15 ? text(m_accumulator) : QStringLiteral("E");
}

void Calculator::equals()
{
    // Without a new entry after the operator, as in 5 + =, nothing happens and the operator stays
    // pending.
    if (!m_entryChanged || m_pending == Op::None)
        return;
    compute();
    showResult();
    m_entry.clear();
    m_pending = Op::None;
}

void Calculator::changeSign()
{
    // With no entry, as after a result, the sign change applies to the accumulator.
    if (m_entry.isEmpty()) {
        if (m_accumulator != 0) {
            m_accumulator = -m_accumulator;
            m_display = text(m_accumulator);
        }
        return;
    }
    if (m_entry.startsWith(u'-'))
        m_entry.remove(0, 1);
    else
        m_entry.prepend(u'-');
    m_display = m_entry;
}

void Calculator::percent()
{
    if (m_entry.isEmpty())
        return;
    // The percentage is taken of the accumulator and becomes the new entry: 200 + 10 % turns the
    // entry into 20, and = then gives 220.
    m_entry = number_rules::floatToStr(entryValue() / 100 * m_accumulator, m_sep, 14);
    m_display = m_entry;
}

void Calculator::reset()
{
    m_accumulator = 0;
    m_entry.clear();
    m_pending = Op::None;
    m_entryChanged = false;
    m_display = QStringLiteral("0");
}

void Calculator::clearEntry()
{
    m_entry.clear();
    m_display = QStringLiteral("0");
}

// The value goes to the accumulator, not the entry: after start(50), the keys + 5 = give 55, while
// typing a digit first begins a new number.
void Calculator::start(double value)
{
    reset();
    m_accumulator = value;
    m_display = text(value);
}

} // namespace controls
