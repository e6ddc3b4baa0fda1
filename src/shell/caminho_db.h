#pragma once

#include <QString>
#include <functional>

namespace platform { class IniFile; }

namespace shell {

/// Keys of section VORN of the INI in use that locate the databases and
/// data folders, with their defaults filled in.
struct VornPaths {
    QString ano;                     ///< `Ano`
    QString servidor;                ///< `Servidor`
    QString servidorFotos;           ///< `ServidorFOTOS`
    QString servidorTabdef;          ///< `ServidorTABDEF` (`Servidor` when empty)
    QString soServidor;              ///< `SO_Servidor` ("WINDOWS" when missing)
    QString caminhoBaseDados;        ///< `Caminho_Base_Dados`
    QString caminhoBaseFotos;        ///< `Caminho_Base_Fotos`
    QString caminhoBaseDadosTabdef;  ///< `Caminho_Base_Dados_TABDEF` (root of `Caminho_Base_Dados` when empty)
    QString diretorioServidor;       ///< `Diretorio_Servidor`
    QString diretorioServidorTabdef; ///< `Diretorio_Servidor_TABDEF` (`Diretorio_Servidor` when blank)
    QString diretorioServidorFotos;  ///< `Diretorio_Servidor_FOTOS` (`Diretorio_Servidor` when blank)

    static VornPaths fromIni(const platform::IniFile &ini);
};

/// The part of a path up to and including the first "VORN_8" (any case);
/// the whole path when it has none.
QString raizVorn(const QString &path);

/// Creates a folder with its missing parents; false when it cannot.
using FolderMaker = std::function<bool(const QString &folder)>;
bool makeFolder(const QString &folder);

/// Folder or database path for a path code ("B", "D", "DA2", "TD" ...), from
/// the given keys. Throws AppError "Não é possível criar o diretório: " when
/// a folder the code needs cannot be created, ConvertError when the year or
/// the code's number is not an integer.
QString caminhoDB(const VornPaths &paths, const QString &code, const FolderMaker &makeFolder = shell::makeFolder);

/// CaminhoDB over the VORN.INI in use.
QString CaminhoDB(const QString &code);

/// Integer value of a text as the product converts it; throws ConvertError.
int toIntegerOrThrow(const QString &text);

} // namespace shell
