#pragma once

#include <QString>
#include <functional>

namespace shell {

/// Folder of the program (with a trailing separator): where VORN.INI and the
/// sibling tools live. Tests point it elsewhere with setProgramFolder.
QString programFolder();
void setProgramFolder(const QString &folder);

/// Value of an environment variable of the process; empty when not set.
QString GetEnvVarValue(const QString &name);

/// Folder (with a trailing separator) of the INI file to use: the program's
/// folder, or the user's private copy under APPDATA when terminal services
/// are on. Never fails: on any trouble it answers the program's folder.
QString camIniUsuario(const QString &fileName, bool forceCopy = false);

/// Full path of an INI file in the folder camIniUsuario answers.
QString iniEmUso(const QString &fileName);

/// Installs the application-wide exception translator. The window layer
/// registers how; every camIniUsuario call makes sure it is in place.
void verificaAppException();
void setAppExceptionInstaller(std::function<void()> installer);

} // namespace shell
