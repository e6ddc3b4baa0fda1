#pragma once

#include "format_settings.h"

#include <QList>
#include <QString>

namespace controls {

/// An edit mask written the way the platform's forms write them
/// ("!99.999.999/9999-99;1;_"): "0" is a required digit, "9" an optional one,
/// "L"/"l" a letter, "A"/"a" a letter or digit, "C"/"c" any character, "#" a
/// digit or sign; "!" asks for leading blanks, ">" and "<" change case, "\"
/// makes the next character literal, "/" and ":" stand for the date and time
/// separators and "_" for a literal blank. The second field says whether the
/// literals are kept in the stored text, the third is the blank character.
///
/// Qt reads "9" and "0" the other way round and strips blanks from text(), so
/// editors convert with qtInputMask() and store with storedText().
class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString &mask, const FormatSettings &settings = FormatSettings::system());

    bool isEmpty() const { return m_positions.isEmpty(); }
    QString source() const { return m_source; }
    bool saveLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }
    /// Number of character positions of the masked text.
    int length() const { return int(m_positions.size()); }

    /// The same mask for QLineEdit::setInputMask.
    QString qtInputMask() const;
    /// The text the platform stores for what a masked QLineEdit displays
    /// (its displayText()): unfilled positions become blanks, literals are
    /// kept when the mask says so.
    QString storedText(const QString &displayText) const;
    /// The stored text of an editor nobody typed into.
    QString emptyText() const;

private:
    struct Position {
        bool literal = false;
        QChar ch;        // the literal, or the platform's mask character
        QChar caseMode;  // '>', '<' or '!' (none) in force for this position
    };
    QString m_source;
    QList<Position> m_positions;
    bool m_saveLiterals = true;
    QChar m_blank = u'_';
};

} // namespace controls
