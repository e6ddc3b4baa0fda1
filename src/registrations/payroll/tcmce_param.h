#pragma once

#include <QString>

namespace payroll {

/// `TCMCEPARAM.ini` of the year's data folder, section TCMCE: read fresh at
/// every call, as the other INI files of the program.
QString tcmceParamPath();
QString lerTcmceParam(const QString &chave, const QString &padrao = {});
/// Writes one key; false (with `erro`) when the file cannot be written.
bool gravarTcmceParam(const QString &chave, const QString &valor, QString *erro = nullptr);

} // namespace payroll
