#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace engine {

/// The generation choices kept in KALDEPARAM.ini, section KALDE.
struct KaldeParam {
    QString caminho;          ///< CAMINHO: output folder
    int referencia = -1;      ///< REFERENCIA: reference item (0 budget, 1..12 months), -1 none
    QString unidade;          ///< UNIDADE: municipality code
    int tipoEnvio = 0;        ///< TIPOENVIO: submission-type item
    int responsavelEnvio = -1; ///< RESPONSAVELENVIO: responsible-party item, -1 none
    QMap<QString, bool> grupos; ///< CheckBAS ... CheckPAT, true when missing

    /// Group check boxes in the order of the window and of the file.
    static const QStringList &ordemGrupos();

    static KaldeParam ler(const QString &iniPath);
    /// Writes every key in the file's order; false with the reason on failure.
    bool gravar(const QString &iniPath, QString *error = nullptr) const;
};

/// The generation INI of the INI folder in use.
QString kaldeParamPath();

} // namespace engine
