/*
 * Builds the text and code of an SqlError from a driver error, preferring the database's own text.
 */
#include "app_errors.h"

#include <QSqlError>

namespace shell {

QString engineMessage(const QSqlError &error)
{
    QString text = error.databaseText();
    // The driver's text serves for errors that carry no database text.
    if (text.isEmpty())
        text = error.driverText();
    return text.replace(QLatin1String(" - "), QLatin1String("\n"));
}

SqlError::SqlError(const QSqlError &error)
    : AppError(engineMessage(error)), m_nativeCode(error.nativeErrorCode())
{
}

} // namespace shell
