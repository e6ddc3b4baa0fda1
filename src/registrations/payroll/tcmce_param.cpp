/*
 * Reads and writes single keys of one INI section; both functions build the path through
 * tcmceParamPath() and use the same section name, so a written value is looked up where it was
 * stored.
 */
#include "tcmce_param.h"

#include "caminho_db.h"
#include "ini_file.h"

namespace payroll {

namespace {
const QString kSecao = QStringLiteral("TCMCE");
}

QString tcmceParamPath()
{
    return shell::CaminhoDB(QStringLiteral("D")) + QStringLiteral("TCMCEPARAM.ini");
}

QString lerTcmceParam(const QString &chave, const QString &padrao)
{
    return platform::IniFile(tcmceParamPath()).readString(kSecao, chave, padrao);
}

bool gravarTcmceParam(const QString &chave, const QString &valor, QString *erro)
{
    platform::IniFile ini(tcmceParamPath());
    return ini.writeString(kSecao, chave, valor, erro);
}

} // namespace payroll
