// Records not sent yet: started, they leave no file and no cover-letter row.
#include "writers/grupos.h"
#include "escritor_fixture.h"

using namespace legacy;

TEST_F(EscritorTodasEntidadesTest, PlaceholdersEndAsNoInformation)
{
    valores.tipoEnvio = "E";
    QList<Escritor> todos = escritoresOSC() + QList<Escritor>{escritor(escritoresOSE(), "903")};
    for (const Escritor &e : escritoresRPP())
        if (e.codigo == "973" || e.codigo == "974")
            todos << e;
    QStringList nomes;
    for (const Escritor &e : todos) {
        executar(e);
        nomes << e.arquivo;
    }
    EXPECT_EQ(nomes, (QStringList{"PC.OSC", "PP.OSC", "CC.OSC", "MS.OSC", "OC.OSC", "DS.OSC", "PS.OSC", "SO.OSE", "BS.RPP",
                                  "PN.RPP"}));
    // SO 903 goes out with the monthly files only.
    ASSERT_EQ(listas().arquivos.size(), 9);
    for (const ItemLista &a : listas().arquivos) {
        EXPECT_EQ(a.status, int(EstadoArquivo::SemInformacao)) << a.nome.toStdString();
        EXPECT_FALSE(QFile::exists(a.salvoEm));
    }
    EXPECT_TRUE(listas().oficio.isEmpty());
    EXPECT_TRUE(listas().erros.isEmpty());
}
