#pragma once

#include <QString>

namespace legacy {

/// The keys of KALDEPARAM.ini (section KALDE) that only the legacy window
/// uses; the keys it shares with the current generation window are
/// engine::KaldeParam's.
struct KaldeParamLegado {
    QString empresa;        ///< EMPRESA: entity code edit
    QString nEmpresa;       ///< NEMPRESA: entity code and name label
    int tipoBalancete = 0;  ///< TIPOBALANCETE: balance-type item
    bool consolidar = true; ///< CheckConsolidar

    static KaldeParamLegado ler(const QString &iniPath);
    /// Writes only these keys; the others of the file stay as they are.
    bool gravar(const QString &iniPath, QString *erro = nullptr) const;
};

} // namespace legacy
