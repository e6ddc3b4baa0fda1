#include "valor_folha.h"

#include <QRegularExpression>

namespace legacy {

std::optional<double> lerValorFolha(const QString &texto)
{
    // Turning every comma into a point would make "1.500,00" the unreadable
    // "1.500.00": a comma decides the form, and only then are points groups.
    static const QRegularExpression ponto(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    static const QRegularExpression virgula(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    QString t = texto.trimmed();
    if (t.contains(QLatin1Char(','))) {
        if (!virgula.match(t).hasMatch())
            return std::nullopt;
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (!ponto.match(t).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok); // QString::toDouble reads the C form whatever the locale
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace legacy
