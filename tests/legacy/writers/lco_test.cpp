// The procurement commissions: every commission's president, whatever the
// entity and the month.
#include "escritor_fixture.h"
#include "writers/grupos.h"

using namespace legacy;

// Commissions are written whatever the run's month: in a March run, commission 43, dated 10
// January 2022, still gets its line next to the two of January 2023. CL 503 is compared byte for
// byte, MC 504 by its first line and its line count.
TEST_F(EscritorLegadoTest, CL503AndMC504OneLinePerCommissionPresident)
{
    valores.mudarMes("03 - Março");
    valores.entidades = {4};
    // The whole group runs here, not one writer picked by code, so the empty error list checked at
    // the end covers all the procurement writers for entity 4.
    auto run = rodar(escritoresLCO());
    // Kind 1 for a permanent commission, 2 otherwise; the creating act twice.
    EXPECT_EQ(ler("CL202303.LCO"),
              "\"503\",\"057\",\"40927513382\",20230102,\"41\",\"003/2023\",\"1\",20231231,\"003/2023\",202303\r\n"
              "\"503\",\"057\",\"85264091315\",20230103,\"42\",\"002/2023\",\"2\",20230630,\"002/2023\",202303\r\n"
              "\"503\",\"057\",\"86420157307\",20220110,\"43\",\"011/2022\",\"1\",20231231,\"011/2022\",202303\r\n");
    // The president only, member type 1, the telephone as stored.
    const QByteArray mc = ler("MC202303.LCO");
    // The CPF stands in field 3 as the commission's manager and again in field 6 as the member;
    // with a single president the two are equal. The prefix runs to the line end, so a field added
    // to the first line breaks it.
    EXPECT_TRUE(mc.startsWith("\"504\",\"057\",\"40927513382\",20230102,\"41\",\"40927513382\","
                              "\"FABIO HENRIQUE CAVALCANTE LOBO\",\"RUA SAO FRANCISCO 120  CENTRO\",\"(88)9964277\",\"1\","
                              "20230102,20231231,202303\r\n"));
    // Three line ends for commissions 41, 42 and 43: an ordinary member written by mistake would
    // raise the count.
    EXPECT_EQ(mc.count("\r\n"), 3);
    EXPECT_TRUE(run->listas().erros.isEmpty());
}

// The whole file is compared, so this also proves that entity 1 has a single contract line in
// January; a second contract or a repeated line fails the test.
TEST_F(EscritorLegadoTest, CO511ContractsCommittedInTheMonth)
{
    valores.entidades = {1};
    auto run = rodar({escritor(escritoresLCO(), "511")});
    EXPECT_EQ(ler("CO202301.LCO"),
              "\"511\",\"057\",\"29563108361\",\"0032023\",20230116,\"O\",\"OR\",\"29563108361\",\"400001\",20230116,"
              "20230117,20240116,\"MANUTENCAO PREVENTIVA E CORRETIVA DOS APARELHOS DE ARCONDICIONADO DA SEDE DA "
              "PREFEITURA MUNICIPAL\",14800.00,0,\"O\",\"0000\",0,202301\r\n");
}

// The type follows the number of digits left once the punctuation is gone: 14 give 1, 11 give 2,
// and another length gives a blank type while the number is still written.
TEST_F(EscritorLegadoTest, CT513IdentificationTypeFromTheDocumentsLength)
{
    valores.entidades = {1, 2, 4};
    // Two suppliers are changed before the run to reach the other cases: 123.456.789-09 becomes
    // the 11 digits 12345678909, type 2, and 12345 has five digits, type blank. The third supplier
    // keeps its 14 digits and gives type 1.
    db.exec({"UPDATE DESFOR SET INSMF = '123.456.789-09' WHERE CODIF = 400007",
             "UPDATE DESFOR SET INSMF = '12345' WHERE CODIF = 400008"});
    auto run = rodar({escritor(escritoresLCO(), "513")});
    // The lines come in contract number order, 0012023 to 0032023, not in the order of the entity
    // list: entity 1's contract, 0032023, is last. The telephone is written here as digits alone.
    EXPECT_EQ(ler("CT202301.LCO"),
              "\"513\",\"057\",\"38910427361\",\"0012023\",20230120,\"2\",\"12345678909\",\"LOCAVEL VEICULOS DO CARIRI LTDA\","
              "\"AVENIDA PADRE CICERO 3150  TRIANGULO\",\"8835712040\",\"63041140\",\"JUAZEIRO DO NORTE\",\"CE\",202301\r\n"
              "\"513\",\"057\",\"70812594304\",\"0022023\",20230131,\" \",\"12345\","
              "\"EXPRESSO VALE DO JAGUARIBE TRANSPORTES LTDA\",\"RUA CORONEL ANTONIO BEZERRA 88  CENTRO\",\"8835471876\","
              "\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\",202301\r\n"
              "\"513\",\"057\",\"29563108361\",\"0032023\",20230116,\"1\",\"45206918000120\","
              "\"FRIO FORTE CLIMATIZACAO E SERVICOS LTDA\",\"RUA TENENTE AMAURI 702  CENTRO\",\"8835241180\",\"63900000\","
              "\"QUIXADA\",\"CE\",202301\r\n");
}

// Field 5 is a counter over the whole file that does not restart with a process: 20230003PE takes
// 01 to 03, and the next process goes on from 04.
TEST_F(EscritorLegadoTest, PE502PublicationsNumberedAcrossTheFile)
{
    valores.entidades = {1, 2, 3, 4};
    // A process without publication: vehicle 9, no description, no date.
    db.exec({"DELETE FROM PUBLICLIC WHERE UPPER(NOMPUBL) LIKE 'QUADRO%'"});
    auto run = rodar({escritor(escritoresLCO(), "502")});
    // The process left without a publication, 20230001DL, still takes a number, 04, with the
    // description filled to 255 blanks and the date written as 0. Dropping it would shift the
    // numbers of the lines after it.
    EXPECT_EQ(ler("PE202301.LCO"),
              "\"502\",\"057\",20230118,\"20230003PE\",\"01\",\"2\",\"DIARIO OFICIAL DO ESTADO DO CEARA\",20230105,202301\r\n"
              "\"502\",\"057\",20230118,\"20230003PE\",\"02\",\"3\","
              "\"DIARIO OFICIAL DO MUNICIPIO DE SAO JOAQUIM DO ACUDE VELHO\",20230105,202301\r\n"
              "\"502\",\"057\",20230118,\"20230003PE\",\"03\",\"4\",\"JORNAL GAZETA DO JAGUARIBE\",20230106,202301\r\n"
              "\"502\",\"057\",20230112,\"20230001DL\",\"04\",\"9\",\"" + QByteArray(255, ' ') + "\",0,202301\r\n"
              "\"502\",\"057\",20230117,\"20230001AD\",\"05\",\"3\","
              "\"DIARIO OFICIAL DO MUNICIPIO DE SAO JOAQUIM DO ACUDE VELHO\",20230119,202301\r\n"
              "\"502\",\"057\",20230125,\"20230001TP\",\"06\",\"1\",\"DIARIO OFICIAL DA UNIAO  SECAO 3\",20230104,202301\r\n"
              "\"502\",\"057\",20230125,\"20230001TP\",\"07\",\"3\",\"JORNAL GAZETA DO JAGUARIBE\",20230104,202301\r\n");
    // The listed error does not stop the file: all seven lines above are written in the same run.
    ASSERT_EQ(run->listas().erros.size(), 1);
    EXPECT_EQ(run->listas().erros[0].seq, 7);
    // No process homologated in February.
    valores.mudarMes("02 - Fevereiro");
    auto fevereiro = rodar({escritor(escritoresLCO(), "502")});
    // This must hold before the element is read: an ASSERT ends the test here, where an EXPECT
    // would go on to index an empty list.
    ASSERT_EQ(fevereiro->listas().arquivos.size(), 1);
    // Status 3 is what a writer reports when it found no line to write; the other tests of this
    // file rely on the same value.
    EXPECT_EQ(fevereiro->listas().arquivos[0].status, 3);
}

// The parentheses of the telephone stay in this file, unlike in CT 513. Field 5 is the bidder's
// document type, 1 for 14 digits and 2 for 11, not a running number.
TEST_F(EscritorLegadoTest, LT505BiddersWithTheTelephoneAsStored)
{
    valores.entidades = {1, 2, 3, 4};
    auto run = rodar({escritor(escritoresLCO(), "505")});
    const QByteArray lt = ler("LT202301.LCO");
    EXPECT_TRUE(lt.startsWith(
        "\"505\",\"057\",20230105,\"20230003PE\",\"1\",\"34175286000168\","
        "\"COMERCIAL NOVA ESPERANCA DE MATERIAIS DE ESCRITORIO LTDA\",\"AVENIDA DOM AURELIANO MATOS 1290  CENTRO\","
        "\"(88)3423661\",\"62930000\",\"LIMOEIRO DO NORTE\",\"CE\",202301\r\n"
        "\"505\",\"057\",20230105,\"20230003PE\",\"2\",\"31840276355\",\"JOSE ERIVALDO NUNES SAMPAIO\","
        "\"RUA MAJOR FACUNDO 51  CENTRO\",\"(88)9981140\",\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\",202301\r\n"))
        << lt.constData();
    // The prefix fixes the first two lines in full; the other five are only counted.
    EXPECT_EQ(lt.count("\r\n"), 7);
}

// The month's bidders are those of the processes homologated in the month
// or committed in it, each bidder once however many commitments (of either
// database) the process had; a commitment in another month brings nothing.
TEST_F(EscritorLegadoTest, LT505ProcessesCommittedOrHomologatedInTheMonthOnce)
{
    valores.mudarMes("03 - Março");
    valores.entidades = {1, 2, 3, 4};
    // Process 400002 gets two March commitments, under databases -1 and 2, and must not be doubled
    // by them. Process 400001 gets one on 28 February, the day before the month begins, and must
    // stay out. Process 400004 comes in through its homologation, moved to 15 March.
    db.exec({"INSERT INTO DESPES (PK_DESPES, PKEMP, FK_CADLICITACAO, DB, DATAE, VADEM) "
             "VALUES (990001, 990001, 400002, -1, DATE '2023-03-06', 100.00)",
             "INSERT INTO DESPES (PK_DESPES, PKEMP, FK_CADLICITACAO, DB, DATAE, VADEM) "
             "VALUES (990002, 990002, 400002, 2, DATE '2023-03-20', 200.00)",
             "INSERT INTO DESPES (PK_DESPES, PKEMP, FK_CADLICITACAO, DB, DATAE, VADEM) "
             "VALUES (990003, 990003, 400001, -1, DATE '2023-02-28', 300.00)",
             "UPDATE CADLIC SET DTHOM = DATE '2023-03-15' WHERE PK_CADLIC = 400004"});
    executar(escritor(escritoresLCO(), "505"));
    // Two processes give three lines: one bidder for 20230001DL and two for 20230001TP. Both
    // bidders of the latter carry 1 in field 5 because both have 14-digit documents.
    EXPECT_EQ(ler("LT202303.LCO").toStdString(),
              "\"505\",\"057\",20230109,\"20230001DL\",\"1\",\"45206918000120\",\"FRIO FORTE CLIMATIZACAO E SERVICOS LTDA\","
              "\"RUA TENENTE AMAURI 702  CENTRO\",\"(88)3524118\",\"63900000\",\"QUIXADA\",\"CE\",202303\r\n"
              "\"505\",\"057\",20230104,\"20230001TP\",\"1\",\"61724935000105\",\"EXPRESSO VALE DO JAGUARIBE TRANSPORTES LTDA\","
              "\"RUA CORONEL ANTONIO BEZERRA 88  CENTRO\",\"(88)3547187\",\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\",202303\r\n"
              "\"505\",\"057\",20230104,\"20230001TP\",\"1\",\"72853109000182\",\"RODOVIARIA SERTANEJA TURISMO E TRANSPORTES LTDA\","
              "\"AVENIDA CASTELO BRANCO 1544  PLANALTO\",\"(88)3446229\",\"62800000\",\"ARACATI\",\"CE\",202303\r\n");
}

TEST_F(EscritorLegadoTest, DL507OneLinePerBudgetItemOfTheProcess)
{
    valores.entidades = {1, 2, 3, 4};
    auto run = rodar({escritor(escritoresLCO(), "507")});
    const QByteArray dl = ler("DL202301.LCO");
    EXPECT_TRUE(dl.startsWith("\"507\",\"057\",20230117,\"20230001AD\",202300,\"01\",\"01\",\"01\",\"031\",\"0001\",\"2\","
                              "\"001\",\"2001\",\"33903900\",\"1\",\"500000000\",47400.00,202301\r\n"))
        << dl.constData();
    // Kept in a variable because it is used twice: first as the expected end of the file, then as
    // the line that must vanish once its project, 2017 in field 13, is no longer registered.
    const QByteArray ultima = "\"507\",\"057\",20230125,\"20230001TP\",202300,\"04\",\"02\",\"12\",\"361\",\"0004\",\"2\","
                              "\"017\",\"2017\",\"33903900\",\"1\",\"540000000\",164900.00,202301\r\n";
    EXPECT_TRUE(dl.endsWith(ultima));
    EXPECT_EQ(dl.count("\r\n"), 5);
    // Only budget items whose project or activity is registered count.
    db.exec({"DELETE FROM TABPROJATIV WHERE PROJATIV = '2017'"});
    // The second run writes the same file name, so the file has to be read again; the bytes held
    // in dl are still those of the first run.
    rodar({escritor(escritoresLCO(), "507")});
    const QByteArray sem = ler("DL202301.LCO");
    EXPECT_FALSE(sem.contains(ultima));
    // One line fewer than before, five to four: removing project 2017 must not touch the items of
    // other projects.
    EXPECT_EQ(sem.count("\r\n"), 4);
    // With no project registered no item qualifies, so the result is checked by the file's status,
    // not by its contents.
    db.exec({"DELETE FROM TABPROJATIV"});
    auto nenhum = rodar({escritor(escritoresLCO(), "507")});
    ASSERT_EQ(nenhum->listas().arquivos.size(), 1);
    EXPECT_EQ(nenhum->listas().arquivos[0].status, 3);
}

// Quantity and total have two decimals and the unit price six: 12.00 times 850.000000 gives
// 10200.00.
TEST_F(EscritorLegadoTest, TL506ItemsWithTheUnitPriceToSixDecimals)
{
    valores.entidades = {1, 2, 3, 4};
    auto run = rodar({escritor(escritoresLCO(), "506")});
    const QByteArray tl = ler("TL202301.LCO");
    EXPECT_TRUE(tl.startsWith("\"506\",\"057\",20230109,\"20230001DL\",1,"
                              "\"MANUTENCAO PREVENTIVA MENSAL DOS APARELHOS DE ARCONDICIONADO\",\"MES\",12.00,850.000000,"
                              "10200.00,\"1\",\"45206918000120\",202301\r\n"))
        << tl.constData();
    EXPECT_EQ(tl.count("\r\n"), 8);
    // Sent in January: nothing in February.
    valores.mudarMes("02 - Fevereiro");
    auto fevereiro = rodar({escritor(escritoresLCO(), "506")});
    ASSERT_EQ(fevereiro->listas().arquivos.size(), 1);
    EXPECT_EQ(fevereiro->listas().arquivos[0].status, 3);
}

// The same run is made twice, before and after a commission numbered 1 exists, to show that its
// absence leaves the file without lines instead of with a blank president.
TEST_F(EscritorLegadoTest, LI501NeedsCommissionOneAndNamesTheEntitysManager)
{
    valores.entidades = {1, 2, 3, 4};
    {
        // The demo's commissions are 41 to 43: without commission 1, no line.
        auto run = rodar({escritor(escritoresLCO(), "501")});
        ASSERT_EQ(run->listas().arquivos.size(), 1);
        EXPECT_EQ(run->listas().arquivos[0].status, 3);
    }
    // The number is kept both in the commission and in its members, so both tables change
    // together; otherwise commission 1 would have no president to name.
    db.exec({"UPDATE MEMBROS SET CODCOMISS = 1 WHERE CODCOMISS = 41",
             "UPDATE COMISSAO SET CODCOMISS = 1 WHERE CODCOMISS = 41"});
    auto run = rodar({escritor(escritoresLCO(), "501")});
    const QByteArray li = ler("LI202301.LCO");
    // Four blank text fields, two of 510 and two of 255 characters, with their quotes and the
    // commas between them; the commas around the group are in the expected text.
    const QByteArray brancos = "\"" + QByteArray(510, ' ') + "\",\"" + QByteArray(510, ' ') + "\",\"" + QByteArray(255, ' ')
        + "\",\"" + QByteArray(255, ' ') + "\"";
    // Fields 8 and 9 and again 13 and 14 name the entity's manager, while field 10 is the
    // president of the renumbered commission.
    EXPECT_TRUE(li.startsWith(
        "\"501\",\"057\",20230105,\"20230003PE\",\"N\",\"AQUISICAO DE MATERIAL DE EXPEDIENTE PARA ATENDER AS "
        "NECESSIDADES DAS SECRETARIAS MUNICIPAIS\",13480.00,\"45782163305\",\"FRANCISCO AURELIO BEZERRA SAMPAIO\","
        "\"40927513382\",20230102,\"01\",\"45782163305\",\"FRANCISCO AURELIO BEZERRA SAMPAIO\",20230124,\"0930\",20230118,"
        "\"6\",\"1\",0.00," + brancos + ",202301\r\n"))
        << li.left(600).constData();
    // A dispensation: kind D, and a modality outside the list gives 9.
    EXPECT_TRUE(li.contains(",20230113,\"1000\",20230112,\"9\",\"1\",0.00,"));
}

// The entity's manager of LI 501 is the frame's look-up (the first manager
// registered for the unit in office on the homologation day), the same every
// writer names; a second manager of the unit in office too, with a lower
// registration code, does not take the place.
TEST_F(EscritorLegadoTest, LI501ManagerIsTheFramesLookUp)
{
    // The inserted manager has key 900 and registration code 0. Ordering by code would put this
    // manager first; ordering by key keeps the one registered earlier, which is what the test
    // tells apart.
    db.exec({"UPDATE MEMBROS SET CODCOMISS = 1 WHERE CODCOMISS = 41",
             "UPDATE COMISSAO SET CODCOMISS = 1 WHERE CODCOMISS = 41",
             "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM, "
             "NOME, CARGO, TIPO, CODLO, DB) VALUES (900, 0, '111.444.777-35', 'E', 'L', '009/2023', '009/2023', "
             "DATE '2023-01-01', NULL, 'Gestor Substituto', '02', '1', '010201', -1)"});
    executar(escritor(escritoresLCO(), "501"));
    // The look-up is asked directly as well, so that the file and the frame are checked against
    // the same manager. It returns the name as stored, with case and accent, while the file has it
    // in capitals without accents.
    const legacy::GestorLegado gestor = frame().PegaGestor("010201", QDate(2023, 1, 24));
    EXPECT_EQ(gestor.NOME.toStdString(), "Francisco Aurélio Bezerra Sampaio");
    const QByteArray li = ler("LI202301.LCO");
    EXPECT_TRUE(li.contains(",\"45782163305\",\"FRANCISCO AURELIO BEZERRA SAMPAIO\",")) << li.left(400).constData();
    // The CPF is searched for without punctuation, as the file writes it, and in the whole file,
    // so the second manager may not appear in another field or process either.
    EXPECT_FALSE(li.contains("11144477735"));
}

// A commission with two presidents: each process once, signed by the first
// president in the commission's order.
TEST_F(EscritorLegadoTest, LI501CommissionWithTwoPresidentsWritesEachProcessOnce)
{
    valores.entidades = {1, 2, 3, 4};
    db.exec({"UPDATE MEMBROS SET CODCOMISS = 1 WHERE CODCOMISS = 41",
             "UPDATE COMISSAO SET CODCOMISS = 1 WHERE CODCOMISS = 41",
             "UPDATE MEMBROS SET CARGO = 'Presidente' WHERE CPF = '527.184.903-14'"});
    executar(escritor(escritoresLCO(), "501"));
    const QStringList l = linhas("LI202301.LCO");
    QStringList processos;
    for (const QString &linha : l) {
        // Sections count from zero, so 3 is the process number and 9 the president's CPF.
        // Splitting at plain commas works as long as no quoted text before them, such as the
        // description in field 6, contains one.
        processos << linha.section(',', 3, 3);
        EXPECT_EQ(linha.section(',', 9, 9), "\"40927513382\"") << linha.left(200).toStdString();
    }
    processos.removeDuplicates();
    // If the two presidents doubled the lines, the distinct process numbers would be half as many
    // as the lines.
    EXPECT_EQ(processos.size(), l.size()) << l.join('\n').left(2000).toStdString();
    // An empty file would pass the loop and the size comparison, so it is ruled out here, before
    // the first line is read.
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l[0].startsWith(
        "\"501\",\"057\",20230105,\"20230003PE\",\"N\",\"AQUISICAO DE MATERIAL DE EXPEDIENTE PARA ATENDER AS "
        "NECESSIDADES DAS SECRETARIAS MUNICIPAIS\",13480.00,\"45782163305\",\"FRANCISCO AURELIO BEZERRA SAMPAIO\","
        "\"40927513382\",20230102,\"01\","));
}
