#include "firebird_client.h"

#include <QLibrary>
#include <QStringList>

#include <ibase.h>

namespace platform {
namespace {

using AttachFn = ISC_STATUS(ISC_EXPORT *)(ISC_STATUS *, short, const ISC_SCHAR *, isc_db_handle *, short, const ISC_SCHAR *);
using DetachFn = ISC_STATUS(ISC_EXPORT *)(ISC_STATUS *, isc_db_handle *);
using InterpretFn = ISC_LONG(ISC_EXPORT *)(ISC_SCHAR *, unsigned int, const ISC_STATUS **);

void appendParameter(QByteArray &dpb, char tag, const QByteArray &value)
{
    const QByteArray v = value.left(255);
    dpb.append(tag);
    dpb.append(static_cast<char>(v.size()));
    dpb.append(v);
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

} // namespace

QString firebirdClientLibrary(const QString &dllSetting)
{
    const QString dll = dllSetting.trimmed();
#ifdef Q_OS_WIN
    return dll.isEmpty() ? QStringLiteral("fbclient.dll") : dll;
#else
    if (dll.isEmpty() || dll.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        return QStringLiteral("libfbclient.so.2");
    return dll;
#endif
}

AttachResult tryAttach(const QString &library, const QString &database, const QString &user, const QString &password)
{
    AttachResult result;
    QLibrary lib(library);
    if (!lib.load()) {
        result.message = lib.errorString();
        return result;
    }
    const auto attach = reinterpret_cast<AttachFn>(lib.resolve("isc_attach_database"));
    const auto detach = reinterpret_cast<DetachFn>(lib.resolve("isc_detach_database"));
    const auto interpret = reinterpret_cast<InterpretFn>(lib.resolve("fb_interpret"));
    if (!attach || !detach) {
        result.message = QStringLiteral("%1 não é uma biblioteca cliente do Firebird").arg(library);
        return result;
    }

    QByteArray dpb(1, char(isc_dpb_version1));
    appendParameter(dpb, isc_dpb_user_name, user.toUtf8());
    if (!password.isEmpty())
        appendParameter(dpb, isc_dpb_password, password.toUtf8());
    appendParameter(dpb, isc_dpb_lc_ctype, "UTF8");
    appendParameter(dpb, isc_dpb_utf8_filename, QByteArray());

    ISC_STATUS status[20] = {};
    isc_db_handle handle = 0;
    const QByteArray name = database.toUtf8();
    attach(status, static_cast<short>(name.size()), name.constData(), &handle, static_cast<short>(dpb.size()),
           dpb.constData());
    if (status[0] == 1 && status[1] != 0) {
        result.code = status[1];
        result.message = statusText(interpret, status);
        return result;
    }
    detach(status, &handle);
    result.ok = true;
    return result;
}

} // namespace platform
