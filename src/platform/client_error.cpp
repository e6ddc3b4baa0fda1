/*
 * Reads a Firebird status vector into a ClientError: SQLCODE, message text and engine codes, each
 * taken from the same vector, which is left unchanged.
 */
#include "client_error.h"

#include "client_status.h"

#include <QStringList>

#include <ibase.h>

namespace platform {

bool clientFailed(const intptr_t *status)
{
    // Success also starts with 1 (isc_arg_gds), but with 0 as its code, so both slots are tested.
    return status[0] == 1 && status[1] != 0;
}

ClientError clientError(const intptr_t *status)
{
    ClientError error;
    error.sqlcode = int(isc_sqlcode(status));
    error.message = statusText(&fb_interpret, status);
    error.codes = statusCodes(status);
    return error;
}

QString statusText(InterpretFn interpret, const ISC_STATUS *status)
{
    if (!interpret)
        return {};
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS *cursor = status;
    // Each call moves the cursor past one message and returns 0 when none is left.
    while (interpret(buffer, sizeof buffer, &cursor) > 0)
        lines << QString::fromUtf8(buffer);
    return lines.join(QLatin1Char('\n'));
}

bool ClientError::conflitoDeTrava() const
{
    return codes.contains(isc_lock_conflict) || codes.contains(isc_deadlock) || codes.contains(isc_update_conflict);
}

QList<qint64> statusCodes(const ISC_STATUS *status)
{
    // The arguments between the codes are skipped.
    QList<qint64> codes;
    for (int i = 0; i < ISC_STATUS_LENGTH && status[i] != isc_arg_end;) {
        const ISC_STATUS kind = status[i];
        if (kind == isc_arg_gds && i + 1 < ISC_STATUS_LENGTH)
            codes << status[i + 1];
        // A counted string takes three slots (kind, length, pointer), the others two: {gds, code,
        // string, pointer, end} goes 0, 2, 4 and stops with one code.
        i += kind == isc_arg_cstring ? 3 : 2;
    }
    return codes;
}

} // namespace platform
