/*
 * Chooses the folder an INI file is used from: the program's own folder, or a per-user copy under
 * APPDATA when VORN.INI turns terminal services on. The user's folder name is worked out first,
 * then the switch is read, and only then is anything created or copied. Both answers end in a
 * separator, so a file name can be appended directly.
 */
#include "ini_paths.h"

#include "ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {
namespace {
QString g_programFolder;
std::function<void()> g_installer;

// Accepts either slash as the ending. An empty folder would come out as a lone separator, so
// setProgramFolder stores empty as empty, which brings back the executable's folder.
QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QDir::separator();
    return folder;
}
} // namespace

QString programFolder()
{
    if (!g_programFolder.isEmpty())
        return g_programFolder;
    return withSeparator(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

void setProgramFolder(const QString &folder) { g_programFolder = folder.isEmpty() ? QString() : withSeparator(folder); }

QString GetEnvVarValue(const QString &name) { return qEnvironmentVariable(name.toLocal8Bit().constData()); }

void verificaAppException()
{
    if (g_installer)
        g_installer();
}

void setAppExceptionInstaller(std::function<void()> installer) { g_installer = std::move(installer); }

QString camIniUsuario(const QString &fileName, bool forceCopy)
{
    // Runs on each call, so the installer must bear being called repeatedly.
    verificaAppException();
    const QString program = programFolder();

    const QString appData = GetEnvVarValue(QStringLiteral("APPDATA")).trimmed();
    QString folder;
    if (!appData.isEmpty()) {
        // Follows the slash style APPDATA itself uses, so the built path does not mix the two.
        const QString sep = appData.contains(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral("\\");
        folder = appData + sep + QStringLiteral("Brenholt") + sep;
        if (GetEnvVarValue(QStringLiteral("USERDOMAIN")).trimmed().toUpper() == QLatin1String("DCBRENHOLT")) {
            // On the maker's own domain each installation gets its own copy,
            // named after the folder that holds the program's folder.
            QString programPath = program;
            // The trailing separator leaves an empty last part, so the holding folder is third
            // from the end: "C:\Apps\My Unit\Vorn\" splits into "C:", "Apps", "My_Unit", "Vorn"
            // and "", and gives "My_Unit".
            const QStringList parts = programPath.replace(QLatin1Char(' '), QLatin1Char('_')).trimmed().split(QLatin1Char('\\'));
            if (parts.size() > 2 && !parts[parts.size() - 3].trimmed().isEmpty())
                folder += parts[parts.size() - 3] + sep;
        }
        folder += QStringLiteral("VORN_8") + sep;
    }

    const platform::IniFile programIni(program + QStringLiteral("VORN.INI"));
    const bool terminalServices =
        programIni.readString(QStringLiteral("VORN"), QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed()
        == QLatin1String("S");
    if (!terminalServices || appData.isEmpty())
        return program;

    const QString copy = folder + fileName;
    // An existing copy is left as it is, so what the user changed in it survives unless forceCopy
    // is set.
    if (!QFileInfo::exists(copy) || forceCopy) {
        if (!QDir().mkpath(folder))
            return program;
        // QFile::copy refuses to overwrite, so the old copy has to go first.
        if (forceCopy && QFileInfo::exists(copy))
            QFile::remove(copy);
        if (!QFile::copy(program + fileName, copy))
            return program;
    }
    return QFileInfo::exists(copy) ? folder : program;
}

QString iniEmUso(const QString &fileName) { return camIniUsuario(fileName) + fileName; }

} // namespace shell
