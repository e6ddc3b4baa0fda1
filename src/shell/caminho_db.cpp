/*
 * Turns short path codes such as "B" or "DA2" into a folder or database path, using the keys of
 * the VORN section. CaminhoDB loads those keys into a VornPaths and hands it to caminhoDB, which
 * puts the code in capitals and picks withServer or local by whether `Servidor` is filled. Paths
 * are joined by plain concatenation, so the base paths must already end in their separator except
 * where withEnd adds it. Some codes also create their folder through the FolderMaker, so asking
 * for a path can write to the disk.
 */
#include "caminho_db.h"

#include "app_errors.h"
#include "ini_file.h"
#include "ini_paths.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

VornPaths VornPaths::fromIni(const platform::IniFile &ini)
{
    const QString s = QStringLiteral("VORN");
    VornPaths p;
    p.ano = ini.readString(s, QStringLiteral("Ano"));
    p.servidor = ini.readString(s, QStringLiteral("Servidor"));
    p.servidorFotos = ini.readString(s, QStringLiteral("ServidorFOTOS"));
    p.servidorTabdef = ini.readString(s, QStringLiteral("ServidorTABDEF"));
    p.soServidor = ini.readString(s, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    p.caminhoBaseDados = ini.readString(s, QStringLiteral("Caminho_Base_Dados"));
    p.caminhoBaseFotos = ini.readString(s, QStringLiteral("Caminho_Base_Fotos"));
    p.caminhoBaseDadosTabdef = ini.readString(s, QStringLiteral("Caminho_Base_Dados_TABDEF"));
    p.diretorioServidor = ini.readString(s, QStringLiteral("Diretorio_Servidor"));
    p.diretorioServidorTabdef = ini.readString(s, QStringLiteral("Diretorio_Servidor_TABDEF"));
    p.diretorioServidorFotos = ini.readString(s, QStringLiteral("Diretorio_Servidor_FOTOS"));

    // Blank text counts as missing for these two folders; the two fallbacks after them replace
    // only empty text.
    if (p.diretorioServidorTabdef.trimmed().isEmpty())
        p.diretorioServidorTabdef = p.diretorioServidor;
    if (p.diretorioServidorFotos.trimmed().isEmpty())
        p.diretorioServidorFotos = p.diretorioServidor;
    // Needs caminhoBaseDados to be read already: "C:\VORN_8\DADOS\" there gives "C:\VORN_8" here,
    // and withServer adds the separator for "TB".
    if (p.caminhoBaseDadosTabdef.isEmpty())
        p.caminhoBaseDadosTabdef = raizVorn(p.caminhoBaseDados);
    if (p.servidorTabdef.isEmpty())
        p.servidorTabdef = p.servidor;
    return p;
}

QString raizVorn(const QString &path)
{
    // The matched part is rewritten in capitals, so "C:\vorn_8\DADOS" gives "C:\VORN_8". The cut
    // drops the final separator, which is why callers that append to the result go through
    // withEnd.
    const qsizetype at = path.indexOf(QLatin1String("VORN_8"), 0, Qt::CaseInsensitive);
    return at < 0 ? path : path.left(at) + QStringLiteral("VORN_8");
}

bool makeFolder(const QString &folder) { return QFileInfo(folder).isDir() || QDir().mkpath(folder); }

// Spaces around the number are accepted but empty text throws; the error quotes the text as
// received, untrimmed.
int toIntegerOrThrow(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

namespace {

QString withEnd(const QString &path, const QString &sep) { return path.endsWith(sep) ? path : path + sep; }

// A prefix code ("DA", "BS" ...) with its optional number; nullopt when the
// code does not start with the prefix.
std::optional<int> prefixNumber(const QString &code, const char *prefix)
{
    if (!code.startsWith(QLatin1String(prefix)))
        return std::nullopt;
    // The prefixes passed in have two letters, so "DA" gives 1 and "DA3" gives 3. Anything else
    // after the prefix, as in "DAX", throws instead of falling through to the later codes.
    const QString rest = code.mid(2);
    return rest.isEmpty() ? 1 : toIntegerOrThrow(rest);
}

// Only the start of the code is compared, so text after the A is ignored. "B3A" gives 3, while
// "B1A" gives nullopt because the count starts at 2.
std::optional<int> yearsBackCode(const QString &code, int last)
{
    for (int n = 2; n <= last; ++n)
        if (code.startsWith(QStringLiteral("B%1A").arg(n)))
            return n;
    return std::nullopt;
}

// Hands back the folder it was given, so a branch can create and return it in one expression; a
// failure never yields a path.
QString created(const QString &folder, const FolderMaker &make)
{
    if (!make(folder))
        throw AppError(QStringLiteral("Não é possível criar o diretório: ") + folder);
    return folder;
}

// A path with extension FDB, in any case, is the database itself. Otherwise it is taken as a
// folder: "C:\DADOS\" gives "C:\DADOS\FOTOS\VORNFOTOS.FDB".
QString fotosDatabase(const QString &pf, const QString &sep)
{
    if (QFileInfo(pf).suffix().trimmed().toUpper() == QLatin1String("FDB"))
        return pf;
    return pf + QStringLiteral("FOTOS") + sep + QStringLiteral("VORNFOTOS.FDB");
}

// With servidor "SRV", base "C:\VORN_8\" and year 2023, "B" gives "SRV:C:\VORN_8\ARQ2023\" while
// "BK" gives the same path without "SRV:". Folders under diretorioServidor use backslashes
// whatever soServidor says.
QString withServer(const VornPaths &p, const QString &code, const FolderMaker &make)
{
    const QString sep = p.soServidor == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    const QString bs = QStringLiteral("\\");
    const QString &S = p.servidor, &P = p.caminhoBaseDados, &D = p.diretorioServidor, &A = p.ano;
    const QString arq = QStringLiteral("ARQ");
    // The year is converted only when this is called, so a non-numeric `Ano` fails the codes that
    // shift the year and leaves "D" or "B" working.
    const auto year = [&](int delta) { return QString::number(toIntegerOrThrow(A) + delta); };

    if (code == QLatin1String("D"))
        return D + arq + A + bs;
    if (code == QLatin1String("DF"))
        return p.diretorioServidorFotos + QStringLiteral("FOTOS") + bs;
    if (code == QLatin1String("B"))
        return S + QLatin1Char(':') + P + arq + A + sep;
    if (code == QLatin1String("BF"))
        return p.servidorFotos + QLatin1Char(':') + fotosDatabase(p.caminhoBaseFotos, sep);
    // For year 2023, "DA2" leads to ARQ2021 and "DS" to ARQ2024.
    if (auto n = prefixNumber(code, "DA"))
        return D + arq + year(-*n) + bs;
    if (auto n = prefixNumber(code, "DS"))
        return D + arq + year(+*n) + bs;
    if (auto n = prefixNumber(code, "BA"))
        return S + QLatin1Char(':') + P + arq + year(-*n) + sep;
    if (auto n = prefixNumber(code, "BS"))
        return S + QLatin1Char(':') + P + arq + year(+*n) + sep;
    if (auto n = yearsBackCode(code, 5))
        return S + QLatin1Char(':') + P + arq + year(-*n) + sep;
    if (code == QLatin1String("TD"))
        return created(withEnd(raizVorn(p.diretorioServidorTabdef), bs) + QStringLiteral("TABDEF") + bs, make);
    if (code == QLatin1String("TB"))
        return p.servidorTabdef + QLatin1Char(':') + withEnd(p.caminhoBaseDadosTabdef, sep) + QStringLiteral("TABDEF") + sep;
    if (code == QLatin1String("BK"))
        return P + arq + A + sep;
    if (code == QLatin1String("BKF"))
        return fotosDatabase(p.caminhoBaseFotos, sep);
    if (code == QLatin1String("BKA"))
        return P + arq + year(-1) + sep;
    if (code == QLatin1String("BKT"))
        return P + arq + A + sep + QStringLiteral("TEMP") + sep;
    if (code == QLatin1String("BKAD"))
        return created(D + arq + A + bs + QStringLiteral("BCK") + bs, make);
    if (code == QLatin1String("BKAB")) {
        // The folder is created through diretorioServidor but the returned path starts from
        // caminhoBaseDados, so both keys must lead to the same place; "TPB" works the same way.
        created(D + arq + A + bs + QStringLiteral("BCK") + bs, make);
        return P + arq + A + bs + QStringLiteral("BCK") + bs;
    }
    if (code == QLatin1String("AP"))
        return D;
    if (code == QLatin1String("TPD"))
        return created(D + arq + A + bs + QStringLiteral("TEMP") + bs, make);
    if (code == QLatin1String("TPB")) {
        created(D + arq + A + bs + QStringLiteral("TEMP") + bs, make);
        return P + arq + A + bs + QStringLiteral("TEMP") + bs;
    }
    if (code == QLatin1String("DE"))
        return created(D + arq + A + bs + QStringLiteral("EXPORTA") + bs, make);
    if (code == QLatin1String("DI"))
        return created(D + arq + A + bs + QStringLiteral("IMPORTA") + bs, make);
    if (code == QLatin1String("RTM"))
        return created(D + QStringLiteral("RTM") + bs, make);
    if (code == QLatin1String("EXE"))
        return withEnd(raizVorn(D), bs);
    // An unknown code gives empty text and no error, unlike in local.
    return {};
}

// Builds the paths when `Servidor` is empty: all of them start from caminhoBaseDados, without a
// server prefix, and the separate server, photo and TABDEF keys are not consulted.
QString local(const VornPaths &p, const QString &code, const FolderMaker &make)
{
    const QString sep = p.soServidor == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    const QString &P = p.caminhoBaseDados, &A = p.ano;
    const QString yearFolder = P + QStringLiteral("ARQ") + A + sep;
    const auto year = [&](int delta) { return QString::number(toIntegerOrThrow(A) + delta); };

    // Without a server the database path and the folder path are one and the same.
    if (code == QLatin1String("B") || code == QLatin1String("D") || code == QLatin1String("BK"))
        return yearFolder;
    if (auto n = prefixNumber(code, "BA"))
        return P + QStringLiteral("ARQ") + year(-*n) + sep;
    if (auto n = prefixNumber(code, "DA"))
        return P + QStringLiteral("ARQ") + year(-*n) + sep;
    if (auto n = yearsBackCode(code, 4))
        return P + QStringLiteral("ARQ") + year(-*n) + sep;
    if (code == QLatin1String("AP"))
        return P;
    if (code == QLatin1String("BKAD") || code == QLatin1String("BKAB"))
        return created(yearFolder + QStringLiteral("BCK") + sep, make);
    if (code == QLatin1String("TPD") || code == QLatin1String("TPB"))
        return created(yearFolder + QStringLiteral("TEMP") + sep, make);
    if (code == QLatin1String("DE"))
        return created(yearFolder + QStringLiteral("EXPORTA") + sep, make);
    if (code == QLatin1String("DI"))
        return created(yearFolder + QStringLiteral("IMPORTA") + sep, make);
    if (code == QLatin1String("RTM"))
        return created(P + QStringLiteral("RTM") + sep, make);
    if (code == QLatin1String("EXE"))
        return withEnd(raizVorn(P), sep);
    // Any code not matched above ends here, "TD" and "TB" included, and the folder is not created.
    return withEnd(raizVorn(P), sep) + QStringLiteral("TABDEF") + sep;
}

} // namespace

QString caminhoDB(const VornPaths &paths, const QString &code, const FolderMaker &make)
{
    // The helpers compare against capitals, so this is what lets "da2" work like "DA2".
    const QString upper = code.toUpper();
    return paths.servidor.isEmpty() ? local(paths, upper, make) : withServer(paths, upper, make);
}

QString CaminhoDB(const QString &code)
{
    return caminhoDB(VornPaths::fromIni(platform::IniFile(iniEmUso(QStringLiteral("VORN.INI")))), code);
}

} // namespace shell
