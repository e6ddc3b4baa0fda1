/*
 * Loads and stores the generation choices in the KALDE section of an INI file. Reading and writing
 * name the same keys, so a key renamed on one side must be renamed on the other. Both walk
 * ordemGrupos for the Check keys, so a group added to that list is read and written without
 * further changes.
 */
#include "kalde_param.h"

#include "ini_file.h"
#include "ini_paths.h"

namespace engine {
namespace {
const QString kSection = QStringLiteral("KALDE");

// Blank text or text that is not a whole number gives defaultValue, so a damaged entry never stops
// the load.
int readInt(const platform::IniFile &ini, const char *key, int defaultValue)
{
    bool ok = false;
    const int v = ini.readString(kSection, QLatin1String(key)).trimmed().toInt(&ok);
    return ok ? v : defaultValue;
}

// The platform's Boolean INI values: "0" is false, anything else true.
bool readBool(const platform::IniFile &ini, const QString &key, bool defaultValue)
{
    const QString v = ini.readString(kSection, key).trimmed();
    // A blank value counts as missing, so it takes the default too.
    if (v.isEmpty())
        return defaultValue;
    bool ok = false;
    const int n = v.toInt(&ok);
    if (ok)
        return n != 0;
    // Only text that is not a number gets here: "False" gives false and "abc" gives true, while
    // "00" was already settled as 0.
    return v.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}
} // namespace

const QStringList &KaldeParam::ordemGrupos()
{
    static const QStringList order = {"BAS", "ORC", "DCR", "BAL", "OSC", "LCO", "CRD",
                                      "DCD", "OSE", "OUT", "RPP", "CPF", "CTR", "PAT"};
    return order;
}

KaldeParam KaldeParam::ler(const QString &iniPath)
{
    const platform::IniFile ini(iniPath);
    KaldeParam p;
    p.caminho = ini.readString(kSection, QStringLiteral("CAMINHO"));
    p.referencia = readInt(ini, "REFERENCIA", -1);
    p.unidade = ini.readString(kSection, QStringLiteral("UNIDADE"));
    p.tipoEnvio = readInt(ini, "TIPOENVIO", 0);
    p.responsavelEnvio = readInt(ini, "RESPONSAVELENVIO", -1);
    for (const QString &g : ordemGrupos())
        p.grupos[g] = readBool(ini, QStringLiteral("Check") + g, true);
    return p;
}

bool KaldeParam::gravar(const QString &iniPath, QString *error) const
{
    platform::IniFile ini(iniPath);
    ini.setString(kSection, QStringLiteral("CAMINHO"), caminho);
    ini.setString(kSection, QStringLiteral("REFERENCIA"), QString::number(referencia));
    ini.setString(kSection, QStringLiteral("UNIDADE"), unidade);
    ini.setString(kSection, QStringLiteral("TIPOENVIO"), QString::number(tipoEnvio));
    ini.setString(kSection, QStringLiteral("RESPONSAVELENVIO"), QString::number(responsavelEnvio));
    // A group absent from the map is written as "1", matching what ler assumes for a missing key.
    for (const QString &g : ordemGrupos())
        ini.setString(kSection, QStringLiteral("Check") + g, grupos.value(g, true) ? QStringLiteral("1") : QStringLiteral("0"));
    return ini.save(error);
}

QString kaldeParamPath() { return shell::camIniUsuario(QStringLiteral("VORN.INI")) + QStringLiteral("KALDEPARAM.ini"); }

} // namespace engine
