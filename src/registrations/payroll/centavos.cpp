/*
 * Turns amount text into whole cents and back using integers alone, so no binary fraction is
 * involved. The reader is narrower than the format check: "1.005" is well formed but has no value
 * in cents.
 */
#include "centavos.h"

#include <QRegularExpression>

namespace payroll {

bool valorDecimalValido(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return forma.match(texto).hasMatch();
}

std::optional<Centavos> lerCentavos(const QString &texto)
{
    // Fifteen integer digits at most, so the product by 100 stays below 10^17 and fits a qint64.
    static const QRegularExpression forma(QStringLiteral("^(-?)([0-9]{1,15})(?:\\.([0-9]+))?$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    // Decimals beyond the cents are accepted only as zeros: never rounded away.
    const QString todas = m.captured(3);
    for (qsizetype i = 2; i < todas.size(); ++i)
        if (todas[i] != QLatin1Char('0'))
            return std::nullopt;
    const Centavos inteiros = m.captured(2).toLongLong();
    // Padding on the right makes one decimal mean tenths: "1500.5" gives "50", hence 150000 + 50 =
    // 150050.
    const QString decimais = todas.left(2).leftJustified(2, QLatin1Char('0'));
    const Centavos valor = inteiros * 100 + decimais.toLongLong();
    return m.captured(1).isEmpty() ? valor : -valor;
}

QString formatarCentavos(Centavos valor)
{
    const bool negativo = valor < 0;
    const quint64 absoluto = negativo ? quint64(-valor) : quint64(valor);
    QString inteiros = QString::number(absoluto / 100);
    // Inserting from the right keeps the remaining positions valid: "1234567" takes a point at 4,
    // then at 1.
    for (qsizetype p = inteiros.size() - 3; p > 0; p -= 3)
        inteiros.insert(p, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiros + QLatin1Char(',')
           + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

} // namespace payroll
