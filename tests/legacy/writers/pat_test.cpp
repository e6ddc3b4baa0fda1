// The asset writers over the demo's assets: incorporations, assets per
// unit, revaluations and write-offs, assets per commitment note and
// depreciation entries, each with its unit's manager.
#include "escritor_fixture.h"
#include "writers/grupos.h"

using namespace legacy;

namespace {

/// n blanks between double quotes: an empty text field of width n.
QByteArray vazio(int n) { return "\"" + QByteArray(n, ' ') + "\""; }

} // namespace

class PatTest : public EscritorTodasEntidadesTest {
protected:
    void SetUp() override
    {
        EscritorTodasEntidadesTest::SetUp();
        valores.tipoEnvio = "E";
        // The run's period condition for January: every movement up to its end.
        valores.VarWHERE = " AND (M.DATA_MOV <='31.01.2023') ";
    }

    void fevereiro()
    {
        valores.mudarMes("02 - Fevereiro");
        valores.VarWHERE = " AND (M.DATA_MOV >='01.02.2023' AND M.DATA_MOV <='28.02.2023') ";
    }

    Escritor pat(const char *codigo) { return escritor(escritoresPAT(), codigo); }
};

TEST_F(PatTest, OnlyForTheSubmissionTypeE)
{
    valores.tipoEnvio = "M";
    for (const Escritor &e : escritoresPAT())
        executar(e);
    EXPECT_TRUE(listas().arquivos.isEmpty());
    EXPECT_TRUE(ler("BP202301.PAT") == "<missing>");
}

// January takes every incorporation up to its last day, the truck of 2022
// and the ambulance of 2021 too. The manager comes from the destination's
// unit, the one in office on the movement's day, the CPF by its digits: the
// truck's unit had nobody in office in November 2022 (its coordinator took
// office in January), so its manager fields are empty. A movable asset has no
// address, yet its address field still carries the joining words.
TEST_F(PatTest, BP980IncorporationsWithAddressAndManager)
{
    executar(pat("980"));
    const QStringList l = linhas("BP202301.PAT");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0].toLatin1(),
              "\"980\",\"057\",\"00000000000000001001\",202211,20221118,"
              "\"CAMINHONETE FIAT STRADA FREEDOM 1.3 PLACA PNX4J21\",2,1,202300,\"01\",\"03\","
              + vazio(11) + "," + vazio(1) + "," + vazio(1) + "," + vazio(10) + ","
              "98500.00,18000.00,98500.00,\"10\",\" BA  CD/UF / CEP \","
                  + vazio(150) + "," + vazio(6) + "," + vazio(6) + "," + vazio(20) + "," + vazio(2) + "," + vazio(30) + ","
                  + vazio(10));
    // The immovable school: street and number run together; latitude and
    // longitude lose their sign and are cut to six characters; the
    // registry's city is the registry office's.
    EXPECT_EQ(l[1].toLatin1(),
              "\"980\",\"057\",\"00000000000000001002\",202301,20230110,\"PREDIO DA ESCOLA MUNICIPAL JOSE DE ALENCAR\",1,1,"
              "202300,\"04\",\"04\",\"70812594304\",\"C\",\"A\",\"0062021\",1250000.00,0.00,1250000.00,\"25\","
              "\"AVENIDA LEONEL FEITOSA1020 BA SAO FRANCISCO CD/UF SAO JOAQUIM DO ACUDE VELHO/CE CEP \",\"SAO FRANCISCO\","
              "\"5.4127\",\"38.239\",\"M4.118\",\"  \",\"JAGUARIBE\",\"1850.75\"");
    EXPECT_TRUE(listas().erros.isEmpty());
    ASSERT_EQ(listas().arquivos.size(), 1);
    EXPECT_EQ(listas().arquivos[0].status, int(EstadoArquivo::Gravado));
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_EQ(listas().oficio[0].ordem, 1);
    EXPECT_EQ(listas().oficio[0].valor, 0.0);
}

// A description under five characters is still written, with its error row.
TEST_F(PatTest, BP980ShortDescriptionIsAnError)
{
    db.exec({"UPDATE PT_CADPAT SET DISCR_PAT = 'Mesa' WHERE CODIGO_PAT = 1004"});
    executar(pat("980"));
    EXPECT_EQ(linhas("BP202301.PAT").size(), 5);
    ASSERT_EQ(listas().erros.size(), 1);
    EXPECT_EQ(listas().erros[0].seq, 6);
    EXPECT_EQ(listas().erros[0].id, "DESCRIÇÃO DO BEM");
    EXPECT_EQ(listas().erros[0].corrigir, "CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Mesa\" ");
    EXPECT_TRUE(listas().erros[0].linha.contains("\"MESA\",2,1,202300,\"02\",\"01\""));
    EXPECT_EQ(listas().arquivos[0].status, int(EstadoArquivo::ComErros));
}

// The asset type is written as stored: a double quote or a line break in it
// becomes a blank, so the line stays one line of the right fields.
TEST_F(PatTest, BP980TypeAsStoredCannotBreakTheLine)
{
    db.exec({"UPDATE PT_CADPAT SET CODIGO_TIP_PAT = '2\"' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'M' WHERE CODIGO_PAT = 1004"});
    executar(pat("980"));
    const QStringList l = linhas("BP202301.PAT");
    ASSERT_EQ(l.size(), 5);
    EXPECT_TRUE(l[3].startsWith("\"980\",\"057\",\"00000000000000001004\",202301,20230120,"
                                "\"MESA DE REUNIAO EM MDF 240 X 120 M\",2   M,1,202300,\"02\",\"01\","))
        << l[3].toStdString();
}

// Numbers written as text keep their digits: no exponent for a long area,
// blanks for an empty one.
TEST_F(PatTest, BP980LongAreaAsDigits)
{
    db.exec({"UPDATE PT_CADPAT SET AREATOT_PAT = 2000000000000 WHERE CODIGO_PAT = 1002"});
    executar(pat("980"));
    const QStringList l = linhas("BP202301.PAT");
    ASSERT_EQ(l.size(), 5);
    EXPECT_TRUE(l[1].endsWith(",\"JAGUARIBE\",\"2000000000\"")) << l[1].toStdString();
    EXPECT_TRUE(l[0].endsWith("," + vazio(10))) << l[0].toStdString();
}

TEST_F(PatTest, BO981AssetsPerUnitAndAUnitWithoutManager)
{
    db.exec({"DELETE FROM TCMCE_GEST WHERE CODLO = '010303'"});
    executar(pat("981"));
    EXPECT_EQ(ler("BO202301.PAT"),
              "\"981\",\"057\",\"00000000000000001001\",20221118,202211,202300,\"01\",\"03\"," + vazio(11) + ","
                  + vazio(1) + "," + vazio(1) + "," + vazio(10) + "\r\n"
                  "\"981\",\"057\",\"00000000000000001002\",20230110,202301,202300,\"04\",\"04\",\"70812594304\",\"C\",\"A\","
                  "\"0062021\"\r\n"
                  "\"981\",\"057\",\"00000000000000001003\",20230116,202301,202300,\"01\",\"02\",\"45782163305\",\"E\",\"L\","
                  "\"0012021\"\r\n"
                  "\"981\",\"057\",\"00000000000000001004\",20230120,202301,202300,\"02\",\"01\",\"38910427361\",\"E\",\"L\","
                  "\"0012023\"\r\n"
                  "\"981\",\"057\",\"00000000000000001005\",20210614,202106,202300,\"03\",\"05\",\"51239084390\",\"N\",\"E\","
                  "\"0072021\"\r\n");
}

// A revaluation is kind 1, a depreciation too; a write-off kind 2. The
// accumulated depreciation sums the asset's incorporation and what came on
// its registration date.
TEST_F(PatTest, RB982RevaluationsAndWriteOffsOfTheMonth)
{
    executar(pat("982"));
    EXPECT_EQ(ler("RB202301.PAT"),
              "\"982\",\"057\",\"00000000000000001001\",20230125,202301,202300,\"01\",\"03\",\"83620451320\",\"C\",\"J\","
              "\"0022023\",1,102000.00,\"REAVALIACAO CONFORME LAUDO TECNICO 03/2023\",18000.00,98500.00,\"10\"\r\n"
              "\"982\",\"057\",\"00000000000000001005\",20230131,202301,202300,\"03\",\"05\",\"51239084390\",\"N\",\"E\","
              "\"0072021\",1,2137.50,\"DEPRECIACAO MENSAL DE JANEIRO DE 2023\",30000.00,285000.00,\"10\"\r\n");

    fevereiro();
    auto run = rodar({pat("982")});
    EXPECT_EQ(ler("RB202302.PAT"),
              "\"982\",\"057\",\"00000000000000001003\",20230214,202302,202300,\"01\",\"02\",\"45782163305\",\"E\",\"L\","
              "\"0012021\",2,4350.00,\"BAIXA POR FURTO BOLETIM DE OCORRENCIA 118/2023\",400.00,4350.00,\"05\"\r\n"
              "\"982\",\"057\",\"00000000000000001005\",20230228,202302,202300,\"03\",\"05\",\"51239084390\",\"N\",\"E\","
              "\"0072021\",1,2137.50,\"DEPRECIACAO MENSAL DE FEVEREIRO DE 2023\",30000.00,285000.00,\"10\"\r\n");
    EXPECT_TRUE(run->listas().erros.isEmpty());
}

TEST_F(PatTest, RB982ShortReasonIsAnError)
{
    db.exec({"UPDATE PT_MOVBEM SET HISTORICO_MOV = ' ' WHERE CODIGO_MOV = 6"});
    executar(pat("982"));
    EXPECT_TRUE(ler("RB202301.PAT").startsWith("\"982\",\"057\",\"00000000000000001001\",20230125,202301,202300,\"01\",\"03\","
                                               "\"83620451320\",\"C\",\"J\",\"0022023\",1,102000.00," + vazio(255) + ","));
    ASSERT_EQ(listas().erros.size(), 1);
    EXPECT_EQ(listas().erros[0].seq, 15);
    EXPECT_EQ(listas().erros[0].corrigir, "CAMPO COM TAMANHO INVÁLIDO");
    EXPECT_EQ(listas().arquivos[0].status, int(EstadoArquivo::ComErros));
}

// Ordered by organ, unit and asset; an asset received without commitment
// has an empty note.
TEST_F(PatTest, BN983AssetsPerCommitmentNote)
{
    executar(pat("983"));
    EXPECT_EQ(ler("BN202301.PAT"),
              "\"983\",\"057\",\"00000000000000001003\",202300,\"01\",\"02\",20230116,\"12\",202301\r\n"
              "\"983\",\"057\",\"00000000000000001001\",202300,\"01\",\"03\",20221118,\"1140\",202211\r\n"
              "\"983\",\"057\",\"00000000000000001004\",202300,\"02\",\"01\",20230120,\"31\",202301\r\n"
              "\"983\",\"057\",\"00000000000000001005\",202300,\"03\",\"05\",20210614,\"388\",202106\r\n"
              "\"983\",\"057\",\"00000000000000001002\",202300,\"04\",\"04\",20230110," + vazio(8) + ",202301\r\n");
}

// Only the depreciations; the write-off and the plain revaluation stay out.
TEST_F(PatTest, RP984DepreciationEntries)
{
    executar(pat("984"));
    EXPECT_EQ(ler("RP202301.PAT"),
              "\"984\",\"057\",\"00000000000000001005\",20230131,1,202301,202300,\"03\",\"05\",\"51239084390\",\"N\",\"E\","
              "\"0072021\",2137.50,\"DEPRECIACAO MENSAL DE JANEIRO DE 2023\"\r\n");
}

// February holds only February's movements: no incorporation, so BP 980
// leaves no file.
TEST_F(PatTest, FebruaryTakesOnlyItsOwnMovements)
{
    fevereiro();
    auto run = rodar(escritoresPAT());
    QStringList estados;
    for (const ItemLista &a : run->listas().arquivos)
        estados << a.nome + QLatin1Char('/') + QString::number(a.status);
    EXPECT_EQ(estados, (QStringList{"BP202302.PAT/3", "BO202302.PAT/3", "RB202302.PAT/1", "BN202302.PAT/3", "RP202302.PAT/1"}));
    EXPECT_EQ(ler("RP202302.PAT"),
              "\"984\",\"057\",\"00000000000000001005\",20230228,1,202302,202300,\"03\",\"05\",\"51239084390\",\"N\",\"E\","
              "\"0072021\",2137.50,\"DEPRECIACAO MENSAL DE FEVEREIRO DE 2023\"\r\n");
}
