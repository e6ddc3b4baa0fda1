#include "creditos.h"

namespace legacy::crd {

QString tipoCredito(double dotacaoInicial, const QString &credito)
{
    if (credito == QLatin1String("EX"))
        return QStringLiteral("X");
    return dotacaoInicial == 0 ? QStringLiteral("E") : QStringLiteral("S");
}

FonteCredito fonteCredito(int ie)
{
    switch (ie) {
    case 3:
    case 5:
        return {QStringLiteral("S"), 0};
    case 2:
        return {QStringLiteral("E"), 1};
    case 4:
        return {QStringLiteral("O"), 2};
    case 1:
        return {QStringLiteral("A"), 3};
    default:
        // Transfers and source movements open no credit of their own: no
        // source kind and every value field at zero.
        return {};
    }
}

} // namespace legacy::crd
