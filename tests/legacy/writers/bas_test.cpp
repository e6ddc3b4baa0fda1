// The basic-information writers over the demo year database.
#include "escritor_fixture.h"
#include "writers/grupos.h"

using namespace legacy;

namespace {

// Returns the first line that begins with the given prefix. Splitting on \n alone leaves the \r at
// the end of the line, so expected values passed to a comparison must end in \r and not in \r\n.
QByteArray linhaDe(const QByteArray &arquivo, const QByteArray &inicio)
{
    for (const QByteArray &l : arquivo.split('\n'))
        if (l.startsWith(inicio))
            return l;
    // A failed search yields text that names the prefix, so a failing comparison shows which line
    // was sought instead of an empty value.
    return "<no line " + inicio + ">";
}

} // namespace

TEST_F(EscritorLegadoTest, GE101ManagersWhoseTermStartsInTheMonth)
{
    valores.entidades = {1, 2};
    auto run = rodar({escritor(escritoresBAS2(), "101")});
    // The whole file is compared, so this pins the row order, the \r\n after the last row and the
    // absence of further managers. All four terms start between 20230101 and 20230109, inside
    // January.
    EXPECT_EQ(ler("GE202301.BAS"),
              "\"101\",\"057\",202300,2,\"01\",\"01\",\"38910427361\",\"E\",\"L\",\"001/2023\",20230101,202301,"
              "\"MARIA DO SOCORRO ALENCAR FEITOSA\",20241231,\"02\",1\r\n"
              "\"101\",\"057\",202300,5,\"02\",\"02\",\"27495136340\",\"C\",\"A\",\"DEC.004/20\",20230102,202301,"
              "\"TEREZA CRISTINA LOPES SOBREIRA\",20230131,\"03\",1\r\n"
              "\"101\",\"057\",202300,8,\"03\",\"03\",\"83620451320\",\"C\",\"J\",\"002/2023\",20230102,202301,"
              "\"CICERO AUGUSTO BRITO ARAUJO\",20241231,\"30\",0\r\n"
              "\"101\",\"057\",202300,10,\"06\",\"01\",\"61320847382\",\"N\",\"E\",\"006/2023\",20230109,202301,"
              "\"PAULO ROBERTO CAVALCANTE MELO\",20241231,\"03\",1\r\n");
    EXPECT_TRUE(run->listas().erros.isEmpty());
    // The assertion must stop the test on an empty list, because the next line indexes element 0.
    // The count expected there, 4, equals the number of rows in the file above.
    ASSERT_EQ(run->listas().oficio.size(), 1);
    EXPECT_EQ(run->listas().oficio[0].linhas, 4);
}

// The runs share one database and one set of values, so their order matters: the month goes back
// to January before the code is changed, and the unreadable code is tried before the NULL one.
TEST_F(EscritorLegadoTest, GE101EmptyCodeStopsTheRunAndUnreadableCodeDoesNot)
{
    // March: the only term starting then is the health fund's (1 April is
    // April), so the file is empty and not mandatory.
    valores.mudarMes("03 - Março");
    {
        auto run = rodar({escritor(escritoresBAS2(), "101")});
        ASSERT_EQ(run->listas().arquivos.size(), 1);
        EXPECT_EQ(run->listas().arquivos[0].status, 3);
        EXPECT_TRUE(run->listas().erros.isEmpty());
    }
    valores.mudarMes("01 - Janeiro");
    // Free text in the court code: its line carries an empty code, an error
    // row names the value, and the next writer still runs.
    db.exec({"UPDATE TABUNIDADE SET CODTCE = 'X5' WHERE PK_TABUNIDADE = 3"});
    {
        // The second writer is there only to show whether the run goes on after GE 101; its file
        // RC202301.CTR is the evidence.
        auto run = rodar({escritor(escritoresBAS2(), "101"), escritor(escritoresCTR(), "999")});
        // The two commas after 202300 enclose the empty code; the other fields of the line stay as
        // they are with a readable code.
        EXPECT_EQ(linhaDe(ler("GE202301.BAS"), "\"101\",\"057\",202300,,\"02\",\"02\""),
                  "\"101\",\"057\",202300,,\"02\",\"02\",\"27495136340\",\"C\",\"A\",\"DEC.004/20\",20230102,202301,"
                  "\"TEREZA CRISTINA LOPES SOBREIRA\",20230131,\"03\",1\r");
        ASSERT_EQ(run->listas().erros.size(), 1);
        // The number matches the position of the field in the line: 101, 057, 202300 and then the
        // code, which is the fourth.
        EXPECT_EQ(run->listas().erros[0].seq, 4);
        EXPECT_EQ(run->listas().erros[0].id, "CÓDIGO DA UNIDADE GESTORA");
        EXPECT_EQ(run->listas().erros[0].corrigir, "VALOR DO CAMPO: \"X5\" ");
        EXPECT_EQ(run->listas().arquivos[0].status, 0);
        EXPECT_NE(ler("RC202301.CTR"), "<missing>");
    }
    // An empty code is a blocking problem: the run ends after GE 101.
    db.exec({"UPDATE TABUNIDADE SET CODTCE = NULL WHERE PK_TABUNIDADE = 3"});
    // The previous run left this file behind. Without the removal, the final check would find the
    // old copy and fail even though the second writer never ran.
    QFile::remove(QDir(out.path()).filePath("RC202301.CTR"));
    {
        auto run = rodar({escritor(escritoresBAS2(), "101"), escritor(escritoresCTR(), "999")});
        ASSERT_EQ(run->listas().erros.size(), 1);
        EXPECT_EQ(run->listas().erros[0].erro, "O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO");
        EXPECT_EQ(ler("RC202301.CTR"), "<missing>");
    }
}

TEST_F(EscritorLegadoTest, OR103AndUO104InTheFirstMonth)
{
    valores.tipoEnvio = "O";
    // The district is only one part of the address, yet its NULL blanks the whole field. The new
    // unit name contains both "Secretaria" and "Fundo", and the check on the UO file pins the code
    // 03 for such a name.
    db.exec({"UPDATE TABEMPRESA SET BAIRRO = NULL WHERE EMPRESA = 1",
             "UPDATE TABORGAO SET NOME = 'Secretaria do Fundo Municipal' WHERE PODER = '01' AND ORGAO = '06'"});
    auto run = rodar(escritoresBAS1());
    // A NULL district leaves the address empty: the error is listed, the
    // file still counts as written.
    EXPECT_EQ(ler("OR202301.BAS"),
              "\"103\",\"057\",202300,\"01\",\"01\",\"PREFEITURA MUNICIPAL DE SAO JOAQUIM DO ACUDE VELHO\","
              "\"07582614000178\",\"" + QByteArray(255, ' ') + "\",\"63578000\",\"08835471120\",\"08835471121\","
              "\"GABINETE@SAOJOAQUIMDOACUDEVELHO.CE.GOV.BR\"\r\n");
    const QByteArray uo = ler("UO202301.BAS");
    EXPECT_TRUE(uo.contains("\"104\",\"057\",202300,\"01\",\"06\",\"03\",\"SECRETARIA DO FUNDO MUNICIPAL\",\"D\"\r\n"))
        << uo.constData();
    // The line with AA, AA and 00 carries the name of the municipality itself and must close the
    // file, after the lines of the units.
    EXPECT_TRUE(uo.endsWith("\"104\",\"057\",202300,\"AA\",\"AA\",\"00\","
                            "\"PREFEITURA MUNICIPAL DE SAO JOAQUIM DO ACUDE VELHO\",\"D\"\r\n"));
    const ListasGeracao &l = run->listas();
    ASSERT_EQ(l.arquivos.size(), 2);
    EXPECT_EQ(l.arquivos[0].status, 1);
    // At least one error is required, not exactly one: only the first entry is examined, and
    // others may follow it.
    ASSERT_GE(l.erros.size(), 1);
    // The address is the eighth field of the 103 line, right after the fourteen-digit number.
    EXPECT_EQ(l.erros[0].seq, 8);
    EXPECT_EQ(l.erros[0].erro.toStdString(),
              "O ENDEREÇO DO ORGÃO \"1-Prefeitura Municipal de São Joaquim do Açude Velho\" PRECISA SER INFORMADO");
}

TEST_F(EscritorLegadoTest, OR103OnlyInTheFirstMonth)
{
    valores.tipoEnvio = "O";
    valores.mudarMes("02 - Fevereiro");
    auto run = rodar({escritor(escritoresBAS1(), "103")});
    ASSERT_EQ(run->listas().arquivos.size(), 1);
    EXPECT_EQ(run->listas().arquivos[0].status, 3);
    // Outside the first month no file is created at all, though the run still lists one entry for
    // it with status 3.
    EXPECT_EQ(ler("OR202302.BAS"), "<missing>");
}

TEST_F(EscritorLegadoTest, CB106TypeFromTheAccountsLedgerCode)
{
    auto run = rodar({escritor(escritoresBAS2(), "106")});
    const QByteArray cb = ler("CB202301.BAS");
    // 312102: a "3121" account carries its relation code and resource.
    EXPECT_TRUE(cb.contains("\"106\",\"057\",202300,\"03\",\"01\",\"0104\",\"000741\",202301,20230101,96210.44,1,"
                            "\"04\",\"ICMS\"\r\n"))
        << cb.constData();
    // The contrasting case: this account gets type 2 instead of 1, relation code 00, and a
    // resource field filled with 255 blanks rather than left as an empty string.
    EXPECT_TRUE(cb.contains("\"106\",\"057\",202300,\"03\",\"01\",\"0001\",\"015230\",202301,20230101,412905.33,2,"
                            "\"00\",\"" + QByteArray(255, ' ') + "\"\r\n"));
}

TEST_F(EscritorLegadoTest, XC107SumsEachAccountOnce)
{
    // The INSS account has two expense distributions in the demo.
    db.exec({"DELETE FROM KALDE_BALCO_SIM WHERE BALCO = '218810101'"});
    auto run = rodar({escritor(escritoresBAS2(), "107")});
    const QByteArray xc = ler("XC202301.BAS");
    // Adding the balance once for each of the two distributions would give 96652.30; the expected
    // 48326.15 is the balance counted once.
    EXPECT_TRUE(xc.contains("\"107\",\"057\",202300,218830102,202301,"
                            "\"CONTRIBUICAO AO REGIME GERAL DE PREVIDENCIA SOCIAL  INSS\",48326.15\r\n"))
        << xc.constData();
    // Without its mapping row the account still gets a line with its amount, 2640.00, and only the
    // name is replaced by 60 blanks. It must also be the first line of the file.
    EXPECT_TRUE(xc.startsWith("\"107\",\"057\",202300,218810101,202301,\"" + QByteArray(60, ' ') + "\",2640.00\r\n"));
    ASSERT_EQ(run->listas().erros.size(), 1);
    // The identifier ends at the hyphen, with no name after the account number.
    EXPECT_EQ(run->listas().erros[0].id, "BALCO_SIM: 218810101-");
}

TEST_F(EscritorLegadoTest, UG108ChamberCodeAndNoCoverLetterOutsideTheFirstMonth)
{
    valores.responsavel = "CA";
    valores.entidades = {2};
    {
        auto run = rodar({escritor(escritoresBAS2(), "108")});
        // With the responsible set to CA the code field is 99. The comparison covers the whole
        // file, so unit 2 alone must give exactly one line.
        EXPECT_EQ(ler("UG202301.BAS"), "\"108\",\"057\",202300,99,\"01\",\"01\",20230101,202301,"
                                       "\"CAMARA MUNICIPAL DE SAO JOAQUIM DO ACUDE VELHO\",20230101,\"000/0000\"\r\n");
    }
    valores.mudarMes("02 - Fevereiro");
    auto run = rodar({escritor(escritoresBAS2(), "108")});
    ASSERT_EQ(run->listas().arquivos.size(), 1);
    EXPECT_EQ(run->listas().arquivos[0].status, 3);
    // The file entry remains in the list with status 3, but nothing is added to the cover letter.
    EXPECT_TRUE(run->listas().oficio.isEmpty());
}

TEST_F(EscritorLegadoTest, OD109AuthorisersWithoutDateCondition)
{
    valores.entidades = {3};
    auto run = rodar({escritor(escritoresBAS2(), "109")});
    // Neither term starts in January: one begins on 20230401, after the month, and the other began
    // on 20210101. Both are still written, the later start first.
    EXPECT_EQ(ler("OD202301.BAS"),
              "\"109\",\"057\",202300,3,\"05\",\"01\",20230401,\"62401735330\",\"N\",\"E\",\"031/2023\",20230401,"
              "202301,\"ANA CLAUDIA MORAIS TAVARES\",20241231,\"03\"\r\n"
              "\"109\",\"057\",202300,3,\"05\",\"01\",20210101,\"51239084390\",\"N\",\"E\",\"007/2021\",20210101,"
              "202301,\"JOSE WELLINGTON CANDIDO LIMA\",20230331,\"03\"\r\n");
    // Met in the unit's own database, as GE 101 meets the managers: an
    // authoriser registered under another database at the unit's location
    // code is not the unit's.
    db.exec({"INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NUMEXP, NOME, CARGO, TIPO, CODLO, "
             "DT_INICIO, DT_FIM, DB) VALUES (900005, 900005, '909.808.703-15', 'N', 'E', '077/2023', "
             "'DANIEL QUEIROZ ARAGAO', '02', '1', '010501', DATE '2023-01-02', DATE '2024-12-31', 7)"});
    rodar({escritor(escritoresBAS2(), "109")});
    // Each line ends in \r\n, so a count of 2 means the added authoriser was left out. Its dates
    // cannot be the reason, since the term covers most of January and this writer applies no date
    // condition; only the database number sets it apart.
    EXPECT_EQ(ler("OD202301.BAS").count("\r\n"), 2);
    // Mandatory in the first month: without any authoriser it is an error.
    db.exec({"UPDATE TCMCE_GEST SET TIPO = '2' WHERE CODLO = '010501'"});
    // The update changed the type of every row at this location code, including the one added
    // above, so the writer finds nobody to list.
    auto vazio = rodar({escritor(escritoresBAS2(), "109")});
    ASSERT_EQ(vazio->listas().erros.size(), 1);
    EXPECT_EQ(vazio->listas().erros[0].id, "ARQUIVO OBRIGATÓRIO");
}
