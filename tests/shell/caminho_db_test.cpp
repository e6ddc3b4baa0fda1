/*
 * Checks how caminhoDB turns a short code into a folder or database path, given the servers, base
 * folders and year held in a VornPaths. Tables of codes run through check(), once for an
 * installation with a server and once for a local one, since the same code can give different
 * results in the two. Folder creation is passed in as a callback, which lets the tests see what
 * would be created without touching the disk. The remaining tests cover failed conversions, a
 * folder that cannot be created, the defaults read from the INI and the root search.
 */
#include "app_errors.h"
#include "caminho_db.h"
#include "ini_file.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// The photo server has a name of its own, so a code that takes the wrong server shows up in the
// result. The base folders are paths as the server sees them, and the "\\srv" ones are the same
// places seen through the share.
VornPaths serverPaths()
{
    VornPaths p;
    p.ano = "2023";
    p.servidor = "srv";
    p.servidorFotos = "fotosrv";
    p.servidorTabdef = "srv";
    p.soServidor = "WINDOWS";
    p.caminhoBaseDados = "D:\\VORN_8\\Cidade\\";
    p.caminhoBaseFotos = "D:\\VORN_8\\";
    p.caminhoBaseDadosTabdef = "D:\\VORN_8";
    p.diretorioServidor = "\\\\srv\\VORN_8\\Cidade\\";
    p.diretorioServidorTabdef = p.diretorioServidor;
    p.diretorioServidorFotos = p.diretorioServidor;
    return p;
}

// Leaving the server name empty is what selects the local rules; the fields not set here stay
// empty too.
VornPaths localPaths()
{
    VornPaths p;
    p.ano = "2023";
    p.soServidor = "LINUX";
    p.caminhoBaseDados = "/dados/VORN_8/Cidade/";
    return p;
}

struct Case {
    const char *code;
    const char *expected;
    const char *created; // folder that must be created, or nullptr
};

void check(const VornPaths &paths, const Case &c)
{
    QStringList made;
    // Stands in for the real folder creation: it records the request and reports success, so
    // Windows paths can be tested on another system.
    const QString got = caminhoDB(paths, c.code, [&](const QString &f) { made << f; return true; });
    EXPECT_EQ(got.toStdString(), std::string(c.expected)) << "code " << c.code;
    // The list is compared whole, so a second or repeated creation fails as well. With nullptr, a
    // single creation is already an error.
    if (c.created)
        EXPECT_EQ(made, QStringList{c.created}) << "code " << c.code;
    else
        EXPECT_TRUE(made.isEmpty()) << "code " << c.code;
}

} // namespace

TEST(CaminhoDB, WithAServer)
{
    // "A" goes back and "S" goes forward from 2023, by one year unless a number is given: DA is
    // 2022, DA3 is 2020 and DS2 is 2025. In B2A the number stands in the middle and gives 2021.
    // Case does not matter for "td", and an unknown code gives an empty text. BKAB and TPB return
    // the path as the server sees it but create the folder through the share, the way this machine
    // reaches it.
    const Case cases[] = {
        {"D", R"(\\srv\VORN_8\Cidade\ARQ2023\)", nullptr},
        {"DF", R"(\\srv\VORN_8\Cidade\FOTOS\)", nullptr},
        {"B", R"(srv:D:\VORN_8\Cidade\ARQ2023\)", nullptr},
        {"BF", R"(fotosrv:D:\VORN_8\FOTOS\VORNFOTOS.FDB)", nullptr},
        {"DA", R"(\\srv\VORN_8\Cidade\ARQ2022\)", nullptr},
        {"DA3", R"(\\srv\VORN_8\Cidade\ARQ2020\)", nullptr},
        {"DS", R"(\\srv\VORN_8\Cidade\ARQ2024\)", nullptr},
        {"DS2", R"(\\srv\VORN_8\Cidade\ARQ2025\)", nullptr},
        {"BA", R"(srv:D:\VORN_8\Cidade\ARQ2022\)", nullptr},
        {"BA2", R"(srv:D:\VORN_8\Cidade\ARQ2021\)", nullptr},
        {"BS", R"(srv:D:\VORN_8\Cidade\ARQ2024\)", nullptr},
        {"B2A", R"(srv:D:\VORN_8\Cidade\ARQ2021\)", nullptr},
        {"B5A", R"(srv:D:\VORN_8\Cidade\ARQ2018\)", nullptr},
        {"TD", R"(\\srv\VORN_8\TABDEF\)", R"(\\srv\VORN_8\TABDEF\)"},
        {"td", R"(\\srv\VORN_8\TABDEF\)", R"(\\srv\VORN_8\TABDEF\)"},
        {"TB", R"(srv:D:\VORN_8\TABDEF\)", nullptr},
        {"BK", R"(D:\VORN_8\Cidade\ARQ2023\)", nullptr},
        {"BKF", R"(D:\VORN_8\FOTOS\VORNFOTOS.FDB)", nullptr},
        {"BKA", R"(D:\VORN_8\Cidade\ARQ2022\)", nullptr},
        {"BKT", R"(D:\VORN_8\Cidade\ARQ2023\TEMP\)", nullptr},
        {"BKAD", R"(\\srv\VORN_8\Cidade\ARQ2023\BCK\)", R"(\\srv\VORN_8\Cidade\ARQ2023\BCK\)"},
        {"BKAB", R"(D:\VORN_8\Cidade\ARQ2023\BCK\)", R"(\\srv\VORN_8\Cidade\ARQ2023\BCK\)"},
        {"AP", R"(\\srv\VORN_8\Cidade\)", nullptr},
        {"TPD", R"(\\srv\VORN_8\Cidade\ARQ2023\TEMP\)", R"(\\srv\VORN_8\Cidade\ARQ2023\TEMP\)"},
        {"TPB", R"(D:\VORN_8\Cidade\ARQ2023\TEMP\)", R"(\\srv\VORN_8\Cidade\ARQ2023\TEMP\)"},
        {"DE", R"(\\srv\VORN_8\Cidade\ARQ2023\EXPORTA\)", R"(\\srv\VORN_8\Cidade\ARQ2023\EXPORTA\)"},
        {"DI", R"(\\srv\VORN_8\Cidade\ARQ2023\IMPORTA\)", R"(\\srv\VORN_8\Cidade\ARQ2023\IMPORTA\)"},
        {"RTM", R"(\\srv\VORN_8\Cidade\RTM\)", R"(\\srv\VORN_8\Cidade\RTM\)"},
        {"EXE", R"(\\srv\VORN_8\)", nullptr},
        {"XYZ", "", nullptr},
    };
    for (const Case &c : cases)
        check(serverPaths(), c);
}

TEST(CaminhoDB, LinuxServerUsesSlashOnTheServerSide)
{
    VornPaths p = serverPaths();
    p.soServidor = "LINUX";
    p.caminhoBaseDados = "/dados/VORN_8/";
    check(p, {"B", "srv:/dados/VORN_8/ARQ2023/", nullptr});
    // This path already names the database file, so it is used whole, trailing blank included. In
    // the table above the photo path is a folder, and FOTOS\VORNFOTOS.FDB is added to it.
    p.caminhoBaseFotos = "/dados/fotos/VORNFOTOS.fdb ";
    check(p, {"BF", "fotosrv:/dados/fotos/VORNFOTOS.fdb ", nullptr});
}

TEST(CaminhoDB, WithoutAServer)
{
    // With no server there is one view of the disk, so B, D and BK coincide and no "srv:" prefix
    // appears. B3A is still understood as 2020, but DS and B5A are not year codes here. The
    // table-definitions folder hangs from the root, /dados/VORN_8, without "Cidade", and is not
    // created.
    const Case cases[] = {
        {"B", "/dados/VORN_8/Cidade/ARQ2023/", nullptr},
        {"D", "/dados/VORN_8/Cidade/ARQ2023/", nullptr},
        {"BK", "/dados/VORN_8/Cidade/ARQ2023/", nullptr},
        {"BA", "/dados/VORN_8/Cidade/ARQ2022/", nullptr},
        {"DA4", "/dados/VORN_8/Cidade/ARQ2019/", nullptr},
        {"B3A", "/dados/VORN_8/Cidade/ARQ2020/", nullptr},
        {"AP", "/dados/VORN_8/Cidade/", nullptr},
        {"BKAD", "/dados/VORN_8/Cidade/ARQ2023/BCK/", "/dados/VORN_8/Cidade/ARQ2023/BCK/"},
        {"TPB", "/dados/VORN_8/Cidade/ARQ2023/TEMP/", "/dados/VORN_8/Cidade/ARQ2023/TEMP/"},
        {"DE", "/dados/VORN_8/Cidade/ARQ2023/EXPORTA/", "/dados/VORN_8/Cidade/ARQ2023/EXPORTA/"},
        {"DI", "/dados/VORN_8/Cidade/ARQ2023/IMPORTA/", "/dados/VORN_8/Cidade/ARQ2023/IMPORTA/"},
        {"RTM", "/dados/VORN_8/Cidade/RTM/", "/dados/VORN_8/Cidade/RTM/"},
        {"EXE", "/dados/VORN_8/", nullptr},
        // Everything else falls back to the table-definitions folder.
        {"DS", "/dados/VORN_8/TABDEF/", nullptr},
        {"B5A", "/dados/VORN_8/TABDEF/", nullptr},
        {"TD", "/dados/VORN_8/TABDEF/", nullptr},
        {"qualquer", "/dados/VORN_8/TABDEF/", nullptr},
    };
    for (const Case &c : cases)
        check(localPaths(), c);
}

TEST(CaminhoDB, ConversionErrors)
{
    // What follows "DA" must be a number of years, and "X" is not one.
    EXPECT_THROW(caminhoDB(serverPaths(), "DAX"), ConvertError);
    VornPaths p = localPaths();
    // The year is plain text until it has to be counted with: B just pastes it into the folder
    // name, while BA must subtract one from it and fails.
    p.ano = "dois mil";
    EXPECT_EQ(caminhoDB(p, "B"), "/dados/VORN_8/Cidade/ARQdois mil/");
    EXPECT_THROW(caminhoDB(p, "BA"), ConvertError);
}

TEST(CaminhoDB, ReportsAFolderItCannotCreate)
{
    try {
        // A callback that returns false stands for a failed creation; the error names the folder
        // so the user can see which one.
        caminhoDB(localPaths(), "DE", [](const QString &) { return false; });
        FAIL() << "no exception";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não é possível criar o diretório: /dados/VORN_8/Cidade/ARQ2023/EXPORTA/"));
    }
}

TEST(CaminhoDB, DefaultsFromTheIni)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/VORN.INI";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("[VORN]\r\nAno=2023\r\nServidor=srv\r\nCaminho_Base_Dados=D:\\Dados\\VORN_8\\Cidade\\\r\n"
            "Diretorio_Servidor=\\\\srv\\VORN_8\\Cidade\\\r\nDiretorio_Servidor_TABDEF=   \r\n");
    // Closing writes out the buffered text before IniFile opens the same path.
    f.close();
    const VornPaths p = VornPaths::fromIni(platform::IniFile(path));
    // Nothing in the INI names the server's system, so WINDOWS is the default. The
    // table-definitions server follows Servidor, and its base folder is the data folder cut after
    // VORN_8. The blank Diretorio_Servidor_TABDEF counts as absent and takes the value of
    // Diretorio_Servidor.
    EXPECT_EQ(p.soServidor, "WINDOWS");
    EXPECT_EQ(p.servidorTabdef, "srv");
    EXPECT_EQ(p.caminhoBaseDadosTabdef, "D:\\Dados\\VORN_8");
    EXPECT_EQ(p.diretorioServidorTabdef, "\\\\srv\\VORN_8\\Cidade\\");
    EXPECT_EQ(p.diretorioServidorFotos, "\\\\srv\\VORN_8\\Cidade\\");
    EXPECT_EQ(caminhoDB(p, "TB", [](const QString &) { return true; }), "srv:D:\\Dados\\VORN_8\\TABDEF\\");
}

TEST(CaminhoDB, RootOfAPath)
{
    // The folder is found whatever its case but is returned in upper case, and what follows it is
    // dropped. A path without it comes back unchanged, final slash included.
    EXPECT_EQ(raizVorn("\\\\srv\\vorn_8\\x\\"), "\\\\srv\\VORN_8");
    EXPECT_EQ(raizVorn("/dados/outra/"), "/dados/outra/");
}
