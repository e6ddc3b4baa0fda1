/*
 * Supplies web addresses from the INI settings and tells whether an address is usable on the web.
 * Hosts lose their trailing slashes, so a path that begins with a slash can be appended without
 * doubling it.
 */
#include "app_settings.h"

#include "ini_file.h"
#include "ini_paths.h"

#include <QUrl>

namespace shell {
namespace {
QString setting(const char *key, const QString &defaultValue)
{
    const QString value = platform::IniFile(iniEmUso(QStringLiteral("VORN.INI")))
                              .readString(QStringLiteral("KALDE"), QLatin1String(key), defaultValue);
    // A key that is present but empty counts as missing.
    return value.isEmpty() ? defaultValue : value;
}

QString withoutTrailingSlash(QString host)
{
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}
} // namespace

QString enderecoTCE() { return withoutTrailingSlash(setting("EnderecoTCE", QStringLiteral("https://www.tce.ce.gov.br"))); }

// With no default the result may be empty, which enderecoWebValido rejects.
QString enderecoDownload() { return withoutTrailingSlash(setting("EnderecoDownload", QString())); }

QString enderecoManualSim()
{
    return enderecoTCE() + QStringLiteral("/wp-content/uploads/2023/02/Manual-SIM-2023-atualizado-fev2023-V2.pdf");
}

bool enderecoWebValido(const QString &address)
{
    // Strict parsing refuses malformed text instead of repairing it; a bare host name fails for
    // lack of a scheme.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace shell
