#include "client_error.h"

#include "client_status.h"

#include <QStringList>

#include <ibase.h>

namespace platform {

bool clientFailed(const intptr_t *status)
{
    return status[0] == 1 && status[1] != 0;
}

ClientError clientError(const intptr_t *status)
{
    ClientError error;
    error.sqlcode = int(isc_sqlcode(status));
    error.message = statusText(&fb_interpret, status);
    return error;
}

QString statusText(InterpretFn interpret, const ISC_STATUS *status)
{
    if (!interpret)
        return {};
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS *cursor = status;
    while (interpret(buffer, sizeof buffer, &cursor) > 0)
        lines << QString::fromUtf8(buffer);
    return lines.join(QLatin1Char('\n'));
}

} // namespace platform
