// The legacy lists as files, and the legacy keys of the generation INI.
#include "kalde_param.h"
#include "kalde_param_legado.h"
#include "listas_locais.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace legacy;

namespace {

// Builds one sample with rows in all five lists. Its values include what a file format can easily
// damage: accented text, markup characters, quotes, a line break inside a field, an empty field
// and a sum with a long binary fraction.
ListasGeracao exemplo()
{
    ListasGeracao l;
    l.arquivos = {{1, "GE202301.BAS", "101-GESTORES", 250, "17/12/2026", "1,5 Kb", "/tmp/saída/GE202301.BAS"},
                  {3, "CB202301.BAS", "106-CONTAS", 0, "17/12/2026", "0", "/tmp/saída/CB202301.BAS"}};
    // The angle brackets, ampersand and quotes must be escaped in XML. The CR LF inside the last
    // field is harder, because an XML parser turns a literal one into a plain LF, so it only
    // survives if it is written as character references.
    l.erros = {{2, "ERRO", "101 - GESTORES", "NOME", "CONTEÚDO <curto> & \"aspas\"", "Corrija.", "abcd",
                "001,\"JOÃO\"\r\nsegunda linha"}};
    // As a double, 0.1 + 0.2 is 0.30000000000000004, which short decimal formatting would write as
    // 0.3, a different number when read back.
    l.oficio = {{"101", 1, "BAS", "GE202301.BAS", "GESTORES", 250, 1234.56, "OBS"},
                {"302", 2, "BAL", "BD202301.BAL", "BALANCETE", 10, 0.1 + 0.2, ""}};
    l.entidades = {{"AA", "PREFEITURA MUNICIPAL DE SÃO JOAQUIM", "12345"}, {"01", "CÂMARA", "12345"}};
    l.etiqueta = {{" | GEBAS101 | CBBAS106", "Município de São Joaquim", "PREFEITURA", "Janeiro/2023       Disco ORIGINAL 1/1",
                   "Janeiro/2023       Disco BACKUP 1/1", "Ass.: FULANO"}};
    return l;
}

} // namespace

TEST(ListasLocais, RoundTripOfEveryList)
{
    QTemporaryDir dir;
    const ListasGeracao l = exemplo();
    QString erro;
    ASSERT_TRUE(gravarListas(dir.path(), l, &erro)) << erro.toStdString();
    for (const char *nome : {"LISTA_ARQUIVOS.XML", "LOG_ERROS.XML", "DOC_OFICIO.XML", "DOC_ENTIDADE.XML", "DOC_ETIQUETA.XML"})
        EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(nome))) << nome;
    // Each lerLista call fills one list of this same object, so it equals the sample only after
    // all five calls.
    ListasGeracao lido;
    for (ListaLocal lista : {ListaLocal::Arquivos, ListaLocal::Erros, ListaLocal::Oficio, ListaLocal::Entidades,
                             ListaLocal::Etiqueta})
        ASSERT_TRUE(lerLista(dir.path(), lista, lido, &erro)) << erro.toStdString();
    EXPECT_EQ(lido, l);
}

TEST(ListasLocais, MissingIsEmptyForeignIsAnError)
{
    QTemporaryDir dir;
    // Starts filled, so that the empty list below proves that lerLista clears old rows when the
    // file does not exist.
    ListasGeracao l = exemplo();
    QString erro;
    EXPECT_TRUE(lerLista(dir.path(), ListaLocal::Erros, l, &erro));
    EXPECT_TRUE(l.erros.isEmpty());

    // The file has the right name, but its root element names another list. The content decides:
    // the read fails, the list comes back empty and the error text names the file.
    QFile f(QDir(dir.path()).filePath("DOC_OFICIO.XML"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<lista nome=\"LOG_ERROS\"/>");
    f.close();
    l = exemplo();
    EXPECT_FALSE(lerLista(dir.path(), ListaLocal::Oficio, l, &erro));
    EXPECT_TRUE(l.oficio.isEmpty());
    EXPECT_TRUE(erro.contains("DOC_OFICIO.XML")) << erro.toStdString();
}

TEST(ListasLocais, ShowingTheWindowKeepsOnlyTheFileList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(gravarListas(dir.path(), exemplo()));
    ASSERT_TRUE(apagarListas(dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"LISTA_ARQUIVOS.XML"});
}

TEST(ListasLocais, FolderIsPerUser)
{
    // Must come before pastaListas, since test mode makes QStandardPaths answer with locations
    // apart from the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    const QString pasta = pastaListas();
    EXPECT_TRUE(QDir(pasta).exists());
    EXPECT_TRUE(pasta.startsWith(QDir::homePath()) || pasta.startsWith(QDir::tempPath())) << pasta.toStdString();
}

TEST(KaldeParamLegado, DefaultsRoundTripAndSharedKeysKept)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("KALDEPARAM.ini");
    // The INI does not exist yet, so this reads the defaults. The values saved further down all
    // differ from them, so a default cannot pass for a stored value.
    const KaldeParamLegado vazio = KaldeParamLegado::ler(ini);
    EXPECT_TRUE(vazio.empresa.isEmpty());
    EXPECT_EQ(vazio.tipoBalancete, 0);
    EXPECT_TRUE(vazio.consolidar);

    engine::KaldeParam comum;
    comum.caminho = "/tmp/saída";
    comum.referencia = 3;
    comum.grupos["BAL"] = false;
    // The shared keys are saved first and the legacy ones then go into the same INI. Reading the
    // shared keys again at the end shows that the second save kept them.
    ASSERT_TRUE(comum.gravar(ini));
    KaldeParamLegado p;
    p.empresa = "1";
    p.nEmpresa = "1 - PREFEITURA MUNICIPAL";
    p.tipoBalancete = 2;
    p.consolidar = false;
    ASSERT_TRUE(p.gravar(ini));
    const KaldeParamLegado lido = KaldeParamLegado::ler(ini);
    EXPECT_EQ(lido.empresa, "1");
    EXPECT_EQ(lido.nEmpresa, "1 - PREFEITURA MUNICIPAL");
    EXPECT_EQ(lido.tipoBalancete, 2);
    EXPECT_FALSE(lido.consolidar);
    const engine::KaldeParam comumLido = engine::KaldeParam::ler(ini);
    EXPECT_EQ(comumLido.caminho, "/tmp/saída");
    EXPECT_EQ(comumLido.referencia, 3);
    EXPECT_FALSE(comumLido.grupos.value("BAL"));
}
