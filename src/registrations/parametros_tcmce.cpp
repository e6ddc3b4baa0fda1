/*
 * Reads and writes single keys of one ini section, building the path and opening the file anew on
 * each call, so no value is kept between calls and a saved key is seen by the next read. The
 * editor launcher takes its program path from the same section through lerParametro.
 */
#include "parametros_tcmce.h"

#include "caminho_db.h"
#include "ini_file.h"

#include <QFileInfo>
#include <QProcess>

namespace registrations {
namespace {
const QString kSecao = QStringLiteral("TCMCE");
}

QString caminhoParametros() { return shell::CaminhoDB(QStringLiteral("D")) + QStringLiteral("TCMCEPARAM.ini"); }

QString lerParametro(const QString &key) { return platform::IniFile(caminhoParametros()).readString(kSecao, key); }

bool gravarParametro(const QString &key, const QString &value, QString *erro)
{
    platform::IniFile ini(caminhoParametros());
    return ini.writeString(kSecao, key, value, erro);
}

bool abrirNoEditor(const QString &arquivo, QString *erro)
{
    const QString programa = lerParametro(QStringLiteral("BLOCO_NOTAS")).trimmed();
    const QFileInfo info(programa);
    // The setting must hold the program's path alone: with an argument after it, as in "C:\ed.exe
    // /A", isFile finds no such file and nothing is started.
    if (programa.isEmpty() || !info.isFile()) {
        if (erro)
            *erro = QStringLiteral("Editor de texto não encontrado: \"%1\". Informe o caminho em "
                                   "\"Caminho do Editor de Texto (Bloco de Notas)\".").arg(programa);
        return false;
    }
    if (!QProcess::startDetached(info.absoluteFilePath(), {arquivo})) {
        if (erro)
            *erro = QStringLiteral("Não foi possível abrir o editor de texto \"%1\".").arg(programa);
        return false;
    }
    return true;
}

} // namespace registrations
