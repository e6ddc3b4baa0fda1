#pragma once

#include "user_message.h"

#include <QList>
#include <QString>

/// The shell's shared text functions, message dialogs and check digit
/// (unit `funcoes`). Named funcoes_shell.h because the engine has its own
/// funcoes.h, a different unit with different rules.
///
/// Texts called single-byte hold only Windows-1252 characters: a character
/// the code page lacks comes back as "?".
///
/// The widget helpers of the same unit (Abilita, Desabilita, ABRE_HELP,
/// SortColumn, ORDENA_GRID, AutoSizeDBGrid) are in ui/funcoes_ui.h;
/// GetBuildInfo is in build_info.h. RBPrint is not here: the printed reports
/// come with the legacy generator, which prints them itself.
namespace shell {

/// The text reduced to the Windows-1252 repertoire ("?" for what it lacks).
QString ParaAnsi(const QString &text);

// ---- Message dialogs -------------------------------------------------------

/// Kind of a message dialog: decides its icon and standard caption.
enum class DialogKind { Warning, Error, Information, Confirmation, Custom };

/// Standard caption of a kind: "Aviso", "Erro", "Informação", "Confirmação";
/// a custom dialog takes the application's name.
QString DialogCaption(DialogKind kind);

/// A modal message with one "OK" button, through the message sink.
void uniShowMessage(const QString &message, DialogKind kind);

/// A modal question with those buttons (shown in the platform's fixed order
/// Yes, No, OK, Cancel, Abort, Retry, Ignore, All, No to all, Yes to all,
/// Close, whatever order they are given in) and that default button, through
/// the message sink; returns the button pressed.
MessageButton uniPERGUNTA(const QString &message, DialogKind kind, const QList<MessageButton> &buttons,
                          MessageButton defaultButton);

// ---- Numbers ---------------------------------------------------------------

/// The value rounded to that many decimals (decimal_round.h's rule).
double Arredonda(double value, int decimais);

/// Single-byte: the value laid out after a mask such as "###.###.##0,00"
/// (Brazilian format: "," decimal, "." thousands). The digits are rounded by
/// decimal_round.h's rule. A mask without "," leaves a trailing "," on the
/// digits, so its dots land one place to the left, as the product does.
QString Formatar(double value, const QString &mask);

/// Single-byte one-digit check digit: weights L+1 .. 2 over the digits of the
/// text, then ((S * 10) mod 11) mod 10.
QString CalculaC3(const QString &text);

// ---- Texts -----------------------------------------------------------------

/// True when the text is empty or only blanks (character 32).
bool Empty(const QString &text);
/// Single-byte: every blank removed, inner ones included.
QString AllTrim(const QString &text);
/// Single-byte: the characters "0" to "9" of the text, in order.
QString OnlyDigit(const QString &text);
/// True when the text occurs in "0123456789" ("12" yes, "21" no); false when empty.
bool IsDigit(const QString &text);
/// Single-byte: "a" to "z" upper-cased; accented letters unchanged.
QString Upper(const QString &text);
/// Single-byte: the last `count` characters (count 0 to 255; below 0 counts as 0).
QString Right(const QString &text, int count);
/// Single-byte: the digits of the text zero-padded on the left to `size`,
/// then its last `size` characters.
QString StrZero(const QString &text, int size);
/// Single-byte: `count` copies of the character; empty for 0 or less.
QString Replic(int count, QChar character);
/// Single-byte: the chosen text.
QString IifStr(bool condition, const QString &whenTrue, const QString &whenFalse);

// ---- Files -----------------------------------------------------------------

/// Number of lines of a text file (LF, CR LF or a lone CR ends a line; a
/// last line without an ending counts). Throws AppError when it cannot be read.
int QuantasLin(const QString &fileName);
/// Deletes every ordinary file of the path's folder whose name matches the
/// wildcard of the path (case-insensitive, as on Windows); folders are left
/// alone.
void ApagaArquivos(const QString &wildcardPath);

} // namespace shell
