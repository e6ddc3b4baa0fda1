// The payment-side DCD writers over the demo month.
#include "writers/dcd_escritores.h"
#include "escritor_fixture.h"
#include "funcoes_shell.h"
#include "pagamentos_do_mes_fixture.h"

#include <algorithm>

using namespace legacy;

TEST(DcdRegras, AnnulmentKindComparesCents)
{
    EXPECT_EQ(dcd::modalidadeAnulacao(-1000.00, 1000.00), "T");
    EXPECT_EQ(dcd::modalidadeAnulacao(-400.00, 1000.00), "P");
    EXPECT_EQ(dcd::modalidadeAnulacao(-(0.1 + 0.2), 0.3), "T");
}

TEST_F(EscritorTodasEntidadesTest, ChequesOfThePaymentNotes)
{
    executar(dcd::CP_605());
    const QStringList l = linhas("CP202301.DCD");
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], "\"605\",\"057\",202300,\"01\",\"01\",20230105,\"00600007\",\"001\",\"00600004\",\"0001\",\"015230\","
                    "\"00000000000000000001\",202301,20230112,1890.00,2");
    EXPECT_EQ(l[4], "\"605\",\"057\",202300,\"06\",\"01\",20230125,\"00600006\",\"001\",\"00600003\",\"0001\",\"015230\","
                    "\"00000000000000000001\",202301,20230131,37228.94,2");
    EXPECT_TRUE(listas().erros.isEmpty());
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::Gravado));
}

TEST_F(EscritorTodasEntidadesTest, MonthWithoutChequesIsAnErrorNotNoData)
{
    valores.mudarMes("02 - Fevereiro");
    executar(dcd::CP_605());
    EXPECT_EQ(linhas("CP202302.DCD"), QStringList());
    ASSERT_EQ(listas().erros.size(), 1);
    EXPECT_EQ(listas().erros[0].seq, 6);
    EXPECT_EQ(listas().erros[0].id, "TABELA 605 - CHEQUES DAS NOTAS DE PAGAMENTOS");
    EXPECT_EQ(listas().erros[0].corrigir, "TABELA VAZIA");
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::ComErros));
    EXPECT_TRUE(listas().oficio.isEmpty());
}

TEST_F(EscritorTodasEntidadesTest, AnnulmentsAndPaymentReversalsGoOutWithTheEndOfTerm)
{
    valores.tipoEnvio = "E";
    executar(dcd::AE_606());
    executar(dcd::EG_611());
    EXPECT_EQ(linhas("AE202301.DCD"),
              (QStringList{
                  "\"606\",\"057\",202300,\"01\",\"03\",20230125,\"00300001\",\"00300002\",202301,20230131,\"P\","
                  "\"ANULACAO PARCIAL DO EMPENHO DA FOLHA DE JANEIRO SERVIDOR EXONERADO EM 20/01/2023.\",1052458.80,-420.60,"
                  "1052879.40",
                  "\"606\",\"057\",202300,\"02\",\"01\",20230110,\"00600004\",\"00600005\",202301,20230126,\"T\","
                  "\"ANULACAO TOTAL DO EMPENHO N 600004 CURSO CANCELADO PELA INSTITUICAO PROMOTORA.\",135810.00,-1200.00,"
                  "137010.00",
              }));
    EXPECT_EQ(linhas("EG202301.DCD"),
              (QStringList{"\"611\",\"057\",202300,\"01\",\"01\",20230105,\"00600007\",\"002\",\"1\",20230113,202301,"
                           "\"MARIA DO SOCORRO ALENCAR FEITOSA\",\"ESTORNO DE PAGAMENTO\""}));
    EXPECT_TRUE(listas().erros.isEmpty());
}

TEST_F(EscritorTodasEntidadesTest, MonthlyFilesSkipTheEndOfTermWriters)
{
    executar(dcd::AE_606());
    EXPECT_EQ(linhas("AE202301.DCD"), QStringList{"<missing>"});
    EXPECT_TRUE(listas().arquivos.isEmpty());
}

TEST_F(EscritorTodasEntidadesTest, DeductionsAndPayrollPaymentNotes)
{
    executar(dcd::DP_609());
    executar(dcd::PF_613());
    EXPECT_EQ(linhas("DP202301.DCD"),
              (QStringList{
                  "\"609\",\"057\",202300,\"03\",\"01\",20230119,\"00600002\",\"001\",\"00600002\",218820108,202301,430.00,\"E\"",
                  "\"609\",\"057\",202300,\"03\",\"01\",20230119,\"00600002\",\"001\",\"00600002\",218830102,202301,946.00,\"E\"",
                  "\"609\",\"057\",202300,\"06\",\"01\",20230125,\"00600006\",\"001\",\"00600003\",218830102,202301,4601.33,\"E\"",
              }));
    const QStringList pf = linhas("PF202301.DCD");
    ASSERT_EQ(pf.size(), 5);
    EXPECT_EQ(pf[0], "\"613\",\"057\",202300,\"01\",\"01\",20230125,\"00300005\",\"001\",\"00300005\",202301,\"01\",20230131,"
                     "202301,104230.55");
    EXPECT_TRUE(listas().erros.isEmpty());
}

TEST(DcdRegras, TransferDocumentIsTheChequeOrTheEntry)
{
    struct Caso {
        QString cheque, lanc, documento, tipo;
    } casos[] = {
        {"001234", "77", "0000000000000" "001234" + shell::CalculaC3("001234"), "1"},
        {"12A4", "77", "00000000000000000077", "2"},
        {"0000", "77", "00000000000000000077", "2"},
        {"", "77", "00000000000000000077", "2"},
        // Beyond a 32-bit number: still a cheque.
        {"98765432101", "77", "00000000" "98765432101" + shell::CalculaC3("98765432101"), "1"},
    };
    for (const Caso &c : casos) {
        QString tipo;
        EXPECT_EQ(dcd::documentoBancario(c.cheque, c.lanc, &tipo), c.documento) << c.cheque.toStdString();
        EXPECT_EQ(tipo, c.tipo);
    }
}

TEST_F(EscritorTodasEntidadesTest, TransfersNumberedWithinTheirDay)
{
    valores.tipoEnvio = "E";
    executar(dcd::EF_607());
    // The last transfer, entered at 15:42 on the month's last day, is of the month.
    EXPECT_EQ(linhas("EF202301.DCD"),
              (QStringList{
                  "\"607\",\"057\",20230110,1,\"T\",\"0001\",\"015230\",\"00000000000000600001\",\"0001\",\"015230\","
                  "150000.00,\"APLICACAO FINANCEIRA DO SALDO DO FPM\",2,202301",
                  "\"607\",\"057\",20230110,2,\"T\",\"0104\",\"000741\",\"00000000000000044180\",\"0001\",\"015230\","
                  "20000.00,\"TRANSFERENCIA DE RECURSOS DO ICMS PARA A CONTA DO FPM PARA O PAGAMENTO DE FORNECEDORES\",1,202301",
                  "\"607\",\"057\",20230120,1,\"T\",\"0001\",\"015230\",\"00000000000000600003\",\"0104\",\"000741\","
                  "35000.00,\"REPASSE AO FUNDO MUNICIPAL DE SAUDE PARA AS ACOES E SERVICOS PUBLICOS DE SAUDE (ASPS)  JANEIRO/2023\",2,"
                  "202301",
                  "\"607\",\"057\",20230131,1,\"T\",\"0001\",\"015230\",\"00000000000000600004\",\"0001\",\"015230\","
                  "50000.00,\"RESGATE DE APLICACAO FINANCEIRA PARA O PAGAMENTO DA FOLHA DE JANEIRO\",2,202301",
              }));
    EXPECT_TRUE(listas().erros.isEmpty());
}

TEST_F(EscritorTodasEntidadesTest, LiquidationReversalsNameTheUnitsManager)
{
    valores.tipoEnvio = "E";
    executar(dcd::EL_610());
    EXPECT_EQ(linhas("EL202301.DCD"),
              QStringList{"\"610\",\"057\",202300,\"03\",\"05\",20230103,\"00600001\",20230124,20230126,202301,"
                          "\"JOSE WELLINGTON CANDIDO LIMA\",\"ESTORNO DE LIQUIDACAO\""});
}

TEST_F(EscritorTodasEntidadesTest, LiquidationReversalOfAUnitWithoutManager)
{
    db.exec({"DELETE FROM TCMCE_GEST"});
    valores.tipoEnvio = "E";
    executar(dcd::EL_610());
    EXPECT_EQ(linhas("EL202301.DCD"),
              QStringList{"\"610\",\"057\",202300,\"03\",\"05\",20230103,\"00600001\",20230124,20230126,202301,"
                          "\"                                        \",\"ESTORNO DE LIQUIDACAO\""});
    EXPECT_TRUE(listas().erros.isEmpty());
}

TEST_F(EscritorTodasEntidadesTest, PaymentNotesNameTheUnitsManager)
{
    executar(dcd::NP_604());
    const QStringList l = linhas("NP202301.DCD");
    ASSERT_EQ(l.size(), 15);
    EXPECT_EQ(l[0], "\"604\",\"057\",202300,\"01\",\"01\",20230119,\"00000006\",\"001\",\"00000005\",202301,\"80501\","
                    "20230120,1575.00,0.00,\"38910427361\",\"MARIA DO SOCORRO ALENCAR FEITOSA\"");
    EXPECT_EQ(l[4], "\"604\",\"057\",202300,\"03\",\"01\",20230112,\"00000087\",\"001\",\"00000054\",202301,\"80502\","
                    "20230113,450.00,0.00,\"29563108361\",\"RAIMUNDO NONATO LEITE BASTOS\"");
    EXPECT_TRUE(listas().erros.isEmpty());
}

// A unit whose manager changed: each reversal names the manager in office on
// its own day, once.
TEST_F(EscritorTodasEntidadesTest, PaymentReversalNamesTheManagerOfItsDayOnce)
{
    // The câmara's location had another manager until the end of 2022.
    db.exec({"INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, INGRESSO, VINCULO, NOMEACAO, NUMEXP, DT_INICIO, DT_FIM, "
             "NOME, CARGO, TIPO, CODLO, DB) VALUES (900001, 900001, '111.222.333-96', 'E', 'L', '001/2021', '001/2021', "
             "DATE '2021-01-01', DATE '2022-12-31', 'Pedro Anterior da Silva', '02', '1', '020101', -1)"});
    valores.tipoEnvio = "E";
    executar(dcd::EG_611());
    EXPECT_EQ(linhas("EG202301.DCD"),
              (QStringList{"\"611\",\"057\",202300,\"01\",\"01\",20230105,\"00600007\",\"002\",\"1\",20230113,202301,"
                           "\"MARIA DO SOCORRO ALENCAR FEITOSA\",\"ESTORNO DE PAGAMENTO\""}));
}

TEST_F(EscritorTodasEntidadesTest, LiquidationReversalNamesTheManagerOfItsDay)
{
    // The health fund's location changes hands on 1 April: the reversal,
    // moved to 10 April, names the new manager.
    db.exec({"UPDATE VIEWLIQ_BASE SET DATAE = DATE '2023-04-10' WHERE PK_VIEWLIQ = 600003"});
    valores.tipoEnvio = "E";
    valores.mudarMes("04 - Abril");
    executar(dcd::EL_610());
    EXPECT_EQ(linhas("EL202304.DCD"),
              QStringList{"\"610\",\"057\",202300,\"03\",\"05\",20230103,\"00600001\",20230124,20230410,202304,"
                          "\"ANA CLAUDIA MORAIS TAVARES\",\"ESTORNO DE LIQUIDACAO\""});
}

// Paid 600.00 + 400.00 of a 2,000.00 commitment by one order in two
// sequences: one line that pays 1,000.00 and leaves 1,000.00 to pay.
TEST_F(EscritorTodasEntidadesTest, PaymentNoteOfAnOrderPaidInTwoSequencesCountsEachPaymentOnce)
{
    diariaPagaEmDuasSequencias();
    executar(dcd::NP_604());
    EXPECT_EQ(linhas("NP202305.DCD"),
              QStringList{"\"604\",\"057\",202300,\"01\",\"01\",20230503,\"00000777\",\"001\",\"00000077\",202305,\"90701\","
                          "20230512,1000.00,1000.00,\"38910427361\",\"MARIA DO SOCORRO ALENCAR FEITOSA\""});
    EXPECT_TRUE(listas().erros.isEmpty());
}

// The March notes of pagamentos_do_mes_fixture.h, worked out by hand: one
// line per payment day of an instalment and order number; instalment 5, paid
// by two orders on one day, has each order's own part. Still to pay at the
// end of March: 5,000.00 less the annulment of 15 March (400.00) less every
// payment up to that day by the commitment's key (1,000.00 - 300.00 + 500.00
// + 1,000.00 + 1,000.00 - 200.00 - 50.00 - 25.00 = 2,925.00): 1,675.00. The
// manager is the one in office on the payment's day.
TEST_F(EscritorTodasEntidadesTest, PaymentNotesOfAMonthOfSharedOrdersAndReversalsWorkedByHand)
{
    db.exec(pagamentosDoMes::linhasDoFixture());
    valores.mudarMes("03 - Março");
    executar(dcd::NP_604());
    const QString inicio = "\"604\",\"057\",202300,\"05\",\"01\",20230201,\"00900211\",";
    const QString jose = "1675.00,\"51239084390\",\"JOSE WELLINGTON CANDIDO LIMA\"";
    const QString ana = "1675.00,\"62401735330\",\"ANA CLAUDIA MORAIS TAVARES\"";
    // The file is ordered by unit, commitment and instalment only: the two
    // orders of instalment 5 may come either way.
    QStringList l = linhas("NP202303.DCD");
    std::sort(l.begin(), l.end());
    EXPECT_EQ(l, (QStringList{
                     inicio + "\"003\",\"00009213\",202303,\"900211\",20230310,500.00," + jose,
                     inicio + "\"004\",\"00009213\",202303,\"900211\",20230310,1000.00," + jose,
                     inicio + "\"005\",\"00009215\",202303,\"900211\",20230320,700.00," + ana,
                     inicio + "\"005\",\"00009216\",202303,\"900211\",20230320,300.00," + ana,
                 }));
    EXPECT_TRUE(listas().erros.isEmpty());
}

// The March reversals of pagamentos_do_mes_fixture.h, worked out by hand,
// with order 9215 paid in a second sequence and the reversal of instalment 6
// also named by order 9218: one line per reversed order sequence (9215's
// sequences 1 and 2 for instalment 6, 9216's for instalment 7), a reversal met
// by two orders written once, none for the reversal whose order is missing,
// and the entity's manager on the reversal's day.
TEST_F(EscritorTodasEntidadesTest, PaymentReversalsOfAMonthOfSharedOrdersWorkedByHand)
{
    db.exec(pagamentosDoMes::linhasDoFixture());
    db.exec({"INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, ORDPGSEQ, DATAE, DTPAG, VALOR) "
             "VALUES (900225, 9215, 2, '20.03.2023', '20.03.2023', 0)",
             "INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (900218, 900216, 900211, 6, 9218)"});
    valores.tipoEnvio = "E";
    valores.mudarMes("03 - Março");
    executar(dcd::EG_611());
    const QString inicio = "\"611\",\"057\",202300,\"05\",\"01\",20230201,\"00900211\",";
    const QString fim = ",202303,\"ANA CLAUDIA MORAIS TAVARES\",\"ESTORNO DE PAGAMENTO\"";
    EXPECT_EQ(linhas("EG202303.DCD"), (QStringList{
                                          inicio + "\"006\",\"1\",20230325" + fim,
                                          inicio + "\"006\",\"2\",20230325" + fim,
                                          inicio + "\"007\",\"1\",20230326" + fim,
                                      }));
    EXPECT_TRUE(listas().erros.isEmpty());
}
