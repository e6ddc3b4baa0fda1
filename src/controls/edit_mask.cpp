/*
 * Parses an edit mask into a list of positions, each a literal or a placeholder with its case
 * mode. From that list it produces a Qt input mask and turns displayed text back into stored text.
 * Parsing happens once, in the constructor, so the separators are fixed from then on.
 */
#include "edit_mask.h"

namespace controls {

namespace {
bool isMaskCharacter(QChar c)
{
    switch (c.unicode()) {
    case 'L': case 'l': case 'A': case 'a': case 'C': case 'c': case '0': case '9': case '#':
        return true;
    default:
        return false;
    }
}

// The digit codes cross over: "0" is a required digit here but an optional one in Qt, where "9" is
// required. Copied unchanged, they would swap their meaning.
QChar qtMaskCharacter(QChar c)
{
    switch (c.unicode()) {
    case 'L': return u'A';
    case 'l': return u'a';
    case 'A': return u'N';
    case 'a': return u'n';
    case 'C': return u'X';
    case 'c': return u'x';
    case '0': return u'9';
    case '9': return u'0';
    default: return u'#';
    }
}

// Characters Qt's input masks read as commands; as literals they need "\".
bool qtSpecial(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}").contains(c);
}
} // namespace

EditMask::EditMask(const QString &mask, const FormatSettings &settings) : m_source(mask)
{
    QString body = mask;
    // The two trailing fields, when present: ";<save literals>;<blank>".
    const int last = mask.lastIndexOf(u';');
    // In "00:00;1;_" the last semicolon is at 7 and the previous one at 5, so literals are saved,
    // the blank is "_" and the body is "00:00". An escaped semicolon does not start the fields.
    if (last > 0 && mask.length() - last <= 2) {
        const int previous = mask.lastIndexOf(u';', last - 1);
        if (previous >= 0 && last - previous == 2 && (previous == 0 || mask.at(previous - 1) != u'\\')) {
            m_saveLiterals = mask.at(previous + 1) != u'0';
            if (last + 1 < mask.length())
                m_blank = mask.at(last + 1);
            body = mask.left(previous);
        }
    }

    QChar caseMode = u'!';
    for (int i = 0; i < body.length(); ++i) {
        const QChar c = body.at(i);
        if (c == u'!')
            continue;
        if (c == u'<' && i + 1 < body.length() && body.at(i + 1) == u'>') {
            caseMode = u'!';
            ++i;
            continue;
        }
        if (c == u'>' || c == u'<') {
            caseMode = c;
            continue;
        }
        Position p;
        p.caseMode = caseMode;
        if (c == u'\\' && i + 1 < body.length()) {
            p.literal = true;
            p.ch = body.at(++i);
        } else if (isMaskCharacter(c)) {
            p.ch = c;
        } else {
            p.literal = true;
            // Unescaped "/" and ":" become the configured separators, while after a backslash they
            // stay as written.
            p.ch = c == u'/' ? settings.dateSeparator : c == u':' ? settings.timeSeparator : c == u'_' ? QChar(u' ') : c;
        }
        m_positions.append(p);
    }
}

QString EditMask::qtInputMask() const
{
    if (m_positions.isEmpty())
        return {};
    QString out;
    QChar caseMode = u'!';
    for (const Position &p : m_positions) {
        // Case marks are written only where the mode changes: ">LL<L" gives ">AA<A" before the
        // blank suffix.
        if (p.caseMode != caseMode) {
            out += p.caseMode;
            caseMode = p.caseMode;
        }
        if (p.literal) {
            if (qtSpecial(p.ch))
                out += u'\\';
            out += p.ch;
        } else {
            out += qtMaskCharacter(p.ch);
        }
    }
    return out + u';' + m_blank;
}

// Walks the mask, not the text, so missing characters count as blanks. For "00:00" with "_" as
// blank, "7_:__" becomes 7, a space, the colon and two spaces; without saved literals the colon is
// left out.
QString EditMask::storedText(const QString &displayText) const
{
    QString out;
    for (int i = 0; i < m_positions.size(); ++i) {
        const Position &p = m_positions.at(i);
        const QChar shown = i < displayText.length() ? displayText.at(i) : m_blank;
        if (p.literal) {
            if (m_saveLiterals)
                out += p.ch;
        } else {
            out += shown == m_blank ? QChar(u' ') : shown;
        }
    }
    return out;
}

QString EditMask::emptyText() const { return storedText(QString()); }

} // namespace controls
