/*
 * Lists the twelve months in calendar order, each label opening with its two-digit number, so
 * index 0 holds "01" and index 11 holds "12".
 */
#include "meses.h"

namespace payroll {

QStringList itensMeses()
{
    return {QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
            QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
            QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
            QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro")};
}

} // namespace payroll
