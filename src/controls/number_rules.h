#pragma once

#include <QChar>
#include <QString>

/// Rules of the number editor: reading and writing its text, the range
/// check and what each typed character does.
namespace controls::number_rules {

/// Value of a text: "0" followed by every digit and the first decimal
/// separator met (later separators and anything else dropped); negative when
/// the text begins with "-". A number in exponent notation as the
/// calculator shows it ("1E-7", "-2,5E15") is read as that number.
double strToValue(const QString &text, QChar decimalSeparator);

/// The editor's text for a number that reaches it other than by its keys
/// (a paste, the calculator): fixed notation rounded to `decimals`. Empty,
/// with `why`, when the value has more digits than the editor carries
/// exactly (15 significant: the whole digits and the decimals) and would
/// show others.
QString textForValue(double value, int decimals, QChar decimalSeparator, QString *why);

/// Fixed notation: "-1234,50".
QString formatFixed(double value, int decimals, QChar decimalSeparator);
/// Number notation, with thousands separators: "-1.234,50".
QString formatNumber(double value, int decimals, QChar decimalSeparator, QChar thousandSeparator);
/// The platform's general float text (15 significant digits, "E" exponent
/// from 1E15 on): "2,5", "1E15".
QString floatToStr(double value, QChar decimalSeparator);
/// floatToStr in at most `maxLength` characters: decimals go first, then
/// the mantissa's last digits; the magnitude is never cut ("-1,23456E-15").
QString floatToStr(double value, QChar decimalSeparator, int maxLength);
/// Reads a text written by floatToStr (or typed into the calculator); 0
/// when it holds no number.
double strToFloat(const QString &text, QChar decimalSeparator);

/// Passes when both limits are 0; otherwise both apply.
bool inRange(double value, double minValue, double maxValue);

/// The editor as a key finds it.
struct KeyState {
    QString text;
    int cursor = 0;
    int selectionStart = -1;  // -1: nothing selected
    int selectionLength = 0;
    int decimals = 2;
    QChar decimalSeparator = u',';
    /// Another character still fits between the text and the button.
    bool fits = true;
    /// The calculator button is enabled.
    bool buttonEnabled = true;
};

/// What a typed character (including Backspace 0x08, Esc 0x1b, Enter 0x0d
/// and Ctrl+C/V/X 0x03/0x16/0x18) does.
struct KeyOutcome {
    enum Action {
        Insert,          ///< the edit handles `key` (possibly a replaced character)
        Swallow,         ///< handled here: nothing more (see text/cursor)
        Refuse,          ///< dropped; `beep` says whether with a beep
        OpenCalculator,  ///< C or c with the button enabled
        Reset,           ///< Esc: show the stored value again and select all
    };
    Action action = Insert;
    QChar key;
    bool beep = false;
    bool startsEdit = false;
    /// The rule rewrote the text or moved the caret itself.
    bool textChanged = false;
    QString text;
    int cursor = 0;
};

KeyOutcome keyPress(const KeyState &state, QChar key);

/// What a paste puts in the editor: the clipboard's value (strToValue) as
/// textForValue writes it. Empty, with `why`, for a text without a digit
/// or a value the editor cannot show as it is.
QString pasteText(const QString &clipboard, int decimals, QChar decimalSeparator, QString *why);

} // namespace controls::number_rules
