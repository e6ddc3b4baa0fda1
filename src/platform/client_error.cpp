#include "client_error.h"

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
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS *cursor = status;
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0)
        lines << QString::fromUtf8(buffer);
    error.message = lines.join(QLatin1Char('\n'));
    return error;
}

} // namespace platform
