#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/// Text and number functions the record engine builds its field values with.
/// Texts hold Windows-1252 characters; functions that change a text take it
/// by reference and change it in place.
namespace engine {

/// Keeps only the decimal digits.
void ExtrairNumeros(QString &text);
/// The digits of `text` into `destino`, its room kept (as in the others that
/// write into a `destino`, which `text` must not show).
void ExtrairNumeros(QStringView text, QString &destino);
/// Normalises a number text to integer part, ".", decimal part.
void RetornarDecimal(QString &text, int decimais, int digitosInteiros);
/// At most n characters: unchanged; longer: its last n + 1 characters.
QString LimitaTextoEsquerda(const QString &text, int n);
/// Cut to the first n characters.
QString LimitaTextoDireita(const QString &text, int n);
/// The items with the separator between them.
void JuntarArray(QString &result, const QString &separator, const QStringList &items);
void CompletaZeros(QString &text, int width);
void CompletaZerosDireita(QString &text, int width);
/// Fills on the left up to the width; never cuts.
void CompletaChar(QString &text, int width, QChar fill);
/// Fills on the right up to the width; never cuts.
void CompletaCharDireita(QString &text, int width, QChar fill);
/// Keeps, in order, only the characters found in `allowed`.
void LimparTexto(QString &text, const QString &allowed);
void LimparTexto(QStringView text, const QString &allowed, QString &destino);
/// Digits of the text followed by their mod-11 check digit.
void CalcularCheque(QString &text);
/// Folds accents; with `removeSpecials` also deletes the special characters.
void RemoveCaracteresEspeciais(QString &text, bool removeSpecials);
void RemoveCaracteresEspeciais(QStringView text, QString &destino, bool removeSpecials);
/// Rounds to that many decimals, as the product does (half to even on the scaled value).
void Arredonda(double &value, int decimais);

} // namespace engine
