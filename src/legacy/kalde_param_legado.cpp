/*
 * Loads and saves four settings of the legacy window in one INI section: ler builds a fresh object
 * from the file, and gravar writes its fields back under the same keys.
 */
#include "kalde_param_legado.h"

#include "ini_file.h"

namespace legacy {
namespace {
const QString kSecao = QStringLiteral("KALDE");
}

KaldeParamLegado KaldeParamLegado::ler(const QString &iniPath)
{
    const platform::IniFile ini(iniPath);
    KaldeParamLegado p;
    p.empresa = ini.readString(kSecao, QStringLiteral("EMPRESA"));
    p.nEmpresa = ini.readString(kSecao, QStringLiteral("NEMPRESA"));
    bool ok = false;
    // Text that is not a whole number, such as "" or "2x", ends up as 0.
    const int tipo = ini.readString(kSecao, QStringLiteral("TIPOBALANCETE")).trimmed().toInt(&ok);
    p.tipoBalancete = ok ? tipo : 0;
    // The platform's Boolean INI values: "0" (or "false") is false.
    const QString c = ini.readString(kSecao, QStringLiteral("CheckConsolidar")).trimmed();
    // A blank value counts as ticked, like the field's default; "0", "false" and "FALSE" untick
    // it, and other text such as "1" or "no" ticks it.
    p.consolidar = c.isEmpty() || (c != QLatin1String("0") && c.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0);
    return p;
}

bool KaldeParamLegado::gravar(const QString &iniPath, QString *erro) const
{
    platform::IniFile ini(iniPath);
    ini.setString(kSecao, QStringLiteral("EMPRESA"), empresa);
    ini.setString(kSecao, QStringLiteral("NEMPRESA"), nEmpresa);
    ini.setString(kSecao, QStringLiteral("TIPOBALANCETE"), QString::number(tipoBalancete));
    ini.setString(kSecao, QStringLiteral("CheckConsolidar"), consolidar ? QStringLiteral("1") : QStringLiteral("0"));
    return ini.save(erro);
}

} // namespace legacy
