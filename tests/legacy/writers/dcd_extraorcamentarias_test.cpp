// XD 614 and XE 615: the extra-budget expenses and their reversals.
#include "writers/dcd_escritores.h"
#include "escritor_fixture.h"
#include "funcoes_shell.h"

using namespace legacy;

namespace {
QString c3(const QString &s) { return s + shell::CalculaC3(s); }

/// An apportionment of a payment to the account it left from.
QString rateio(int id, int pkemp, int numsub, int ordpg, int seq, const char *conta, const char *data, const char *valor,
               const char *cheque)
{
    return QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, ORDPG, ORDPGSEQ, CONTA, DTLAN, VALOR, CHEQN) "
                          "VALUES (%1, %2, %3, %4, %5, '%6', DATE '%7', %8, %9)")
        .arg(id)
        .arg(pkemp)
        .arg(numsub)
        .arg(ordpg)
        .arg(seq)
        .arg(QLatin1String(conta), QLatin1String(data), QLatin1String(valor),
             cheque ? QStringLiteral("'%1'").arg(QLatin1String(cheque)) : QStringLiteral("NULL"));
}

/// January's agreement fee kept back on its order and day: one line, the paid
/// value and the deduction; the whole payment is principal.
QString linhaDaTaxaRetida()
{
    return "\"614\",\"057\",202300,\"05\",\"01\",218810111,\"0001\",\"015230\",\"0000335077\",\"" + c3("640131")
           + "\",202301,\"1\",20230120,8643.33,87.31,1,"
             "\"COOPERATIVA DE CREDITO DOS SERVIDORES DO VALE DO JAGUARIBE\",202301,8643.33,0.00";
}
} // namespace

TEST(DcdRegras, AccountOfAnExtraBudgetPayment)
{
    struct Caso {
        QString balco, banco, agencia, conta;
        dcd::ContaPagamento esperado;
    } casos[] = {
        {"311101", "000", "", "", {"9999", "999999", "9999999999"}},
        {"312101", "001", "1523-0", "23115-X", {"001", "15230", "23115-X"}},
        {"3111", "104", "0741", "1", {"9999", "999999", "9999999999"}},
        {"", "104", "0741", "1", {"104", "0741", "1"}},
    };
    for (const Caso &c : casos) {
        const dcd::ContaPagamento r = dcd::contaDoPagamento(c.balco, c.banco, c.agencia, c.conta);
        EXPECT_EQ(r.banco, c.esperado.banco) << c.balco.toStdString();
        EXPECT_EQ(r.agencia, c.esperado.agencia);
        EXPECT_EQ(r.conta, c.esperado.conta);
    }
}

TEST(DcdRegras, DocumentOfAnExtraBudgetPaymentAndOfItsReversal)
{
    // A cheque's number through ZeroEsquerda 6 (cut when longer) and its
    // check digit; another document as it is.
    EXPECT_EQ(dcd::documentoPagamentoExtra("850240", "1"), c3("850240"));
    EXPECT_EQ(dcd::documentoPagamentoExtra("4512", " 1 "), c3("004512"));
    EXPECT_EQ(dcd::documentoPagamentoExtra("12345678", "1"), c3("123456"));
    EXPECT_EQ(dcd::documentoPagamentoExtra("7", "2"), "7");
    // A reversal: a cheque of digits (zeros too) with its check digit, else
    // the apportionment's number; zero-filled to 20 either way.
    EXPECT_EQ(dcd::documentoEstornoExtra("850240", "600010"), "0000000000000" + c3("850240"));
    EXPECT_EQ(dcd::documentoEstornoExtra("0000", "600010"), "000000000000000" + c3("0000"));
    EXPECT_EQ(dcd::documentoEstornoExtra("12A", "600010"), "00000000000000600010");
    EXPECT_EQ(dcd::documentoEstornoExtra("", "7"), "00000000000000000007");
    EXPECT_EQ(dcd::documentoEstornoExtra("98765432101234", "7"), "00000" + c3("98765432101234"));
}

// --- XD 614 -----------------------------------------------------------------

TEST_F(EscritorTodasEntidadesTest, ExtraBudgetExpensesOfTheMonth)
{
    executar(dcd::XD_614());
    const QStringList l = linhas("XD202301.DCD");
    ASSERT_EQ(l.size(), 9);
    // Cash at the treasury (no cheque text): 9999, 999999, 9999999999, the
    // order's sequence as document, type 2.
    EXPECT_EQ(l[1], "\"614\",\"057\",202300,\"03\",\"01\",218810101,\"9999\",\"999999\",\"9999999999\",\"1\",202301,\"1\","
                    "20230119,1760.00,0.00,2,\"JOSEFA MARIA DA CONCEICAO LIMA\",202301,1760.00,0.00");
    // By cheque: its number and check digit, type 1, the account's number.
    EXPECT_EQ(l[5], "\"614\",\"057\",202300,\"03\",\"01\",218830102,\"0001\",\"015230\",\"000023115X\",\"" + c3("850231")
                        + "\",202301,\"1\",20230120,48326.15,0.00,1,\"INSTITUTO NACIONAL DO SEGURO SOCIAL  AGENCIA JAGUARIBE\","
                          "202301,48326.15,0.00");
    // The agreement's fee kept back on the same order and day: one line, the
    // paid value and the deduction. The whole payment is principal; no
    // interest or fines (the total is not reported twice).
    EXPECT_EQ(l[7], linhaDaTaxaRetida());
    for (const QString &linha : l)
        EXPECT_EQ(linha.split(',').size(), 20) << linha.toStdString();
    EXPECT_TRUE(listas().erros.isEmpty());
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_NEAR(listas().oficio[0].valor, 139401.13, 1e-6);
}

TEST_F(EscritorTodasEntidadesTest, ExtraBudgetDeductionTakesItsPaymentFromAnyMonthAndAPaymentWithoutChequeTextStays)
{
    db.exec({
        // The alimony's order paid by cheque in February, the bank's fee kept
        // back on it in March.
        rateio(990021, 600010, 2, 990020, 1, "23115-X", "2023-02-10", "500.00", "850999"),
        rateio(990022, 600010, 2, 990020, 2, "23115-X", "2023-03-02", "12.50", "desconto"),
        // Paid at the treasury with no cheque text at all.
        rateio(990023, 600009, 2, 990021, 3, "600001", "2023-03-03", "40.00", nullptr),
    });
    valores.mudarMes("03 - Março");
    executar(dcd::XD_614());
    EXPECT_EQ(linhas("XD202303.DCD"),
              (QStringList{
                  "\"614\",\"057\",202300,\"03\",\"01\",218810101,\"0001\",\"015230\",\"000023115X\",\"" + c3("850999")
                      + "\",202303,\"1\",20230302,0.00,12.50,1,\"LUZIA HELENA ARAUJO PINHEIRO\",202301,0.00,0.00",
                  "\"614\",\"057\",202300,\"03\",\"01\",218810101,\"9999\",\"999999\",\"9999999999\",\"3\",202303,\"3\","
                  "20230303,40.00,0.00,2,\"JOSEFA MARIA DA CONCEICAO LIMA\",202301,40.00,0.00",
              }));
    EXPECT_TRUE(listas().erros.isEmpty());
}

// Extra-budget items and accounts numbered alike under a second database: a
// payment is still paid once, by its own database's item.
TEST_F(EscritorTodasEntidadesTest, ExtraBudgetItemNumberedAlikeUnderAnotherDatabasePaysOnce)
{
    db.exec({"INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, "
             "PROJATIV, CATEC, FONRO, FONGRUPO, COMPFR_STN, DOTAC, EXTRA, FK_TABUNIDADE, CODLO, DB) SELECT PK_DESDIS + "
             "800000, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, CATEC, FONRO, "
             "FONGRUPO, COMPFR_STN, DOTAC, EXTRA, FK_TABUNIDADE, CODLO, 7 FROM DESDIS WHERE EXTRA = 'S'",
             "INSERT INTO EXTRA (PK_EXTRA, DB, EMPRESA, EXTRA, BALCO_TIPO, BALCO_TCE, DESCRICAO, BALCO, SALDO_INICIAL, "
             "PODER_EX, ORGAO_EX, UNIDADE_EX) SELECT PK_EXTRA, 7, EMPRESA, EXTRA, BALCO_TIPO, BALCO_TCE, DESCRICAO, BALCO, "
             "SALDO_INICIAL, PODER_EX, ORGAO_EX, UNIDADE_EX FROM EXTRA WHERE DB = -1"});
    executar(dcd::XD_614());
    const QStringList l = linhas("XD202301.DCD");
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(l[7], linhaDaTaxaRetida());
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_NEAR(listas().oficio[0].valor, 139401.13, 1e-6);
}

// A deduction takes the lowest of its order's payments, whatever their
// months; one whose key has an empty part, or whose order has no payment,
// has no document of its own and stays a line of its own.
TEST_F(EscritorTodasEntidadesTest, ExtraBudgetDeductionWithoutAFirstPaymentKeepsItsLine)
{
    db.exec({
        rateio(990041, 600010, 2, 990040, 1, "23115-X", "2023-01-05", "300.00", "850301"),
        rateio(990042, 600010, 2, 990040, 2, "23115-X", "2023-02-05", "200.00", "850302"),
        rateio(990043, 600010, 2, 990040, 3, "23115-X", "2023-03-07", "7.00", "DESCONTO"),
        "INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, ORDPG, ORDPGSEQ, CONTA, DTLAN, VALOR, CHEQN) "
        "VALUES (990051, 600010, NULL, 990040, 4, '23115-X', DATE '2023-03-08', 3.00, 'DESCONTO')",
        rateio(990061, 600010, 3, 990060, 1, "23115-X", "2023-03-09", "4.00", "desconto"),
    });
    valores.mudarMes("03 - Março");
    executar(dcd::XD_614());
    const QString conta = "\"614\",\"057\",202300,\"03\",\"01\",218810101,\"0001\",\"015230\",\"000023115X\",";
    const QString credor = "\"LUZIA HELENA ARAUJO PINHEIRO\",202301,0.00,0.00";
    // No document and no cash number: both text fields blank to their width.
    const QString semDocumento = "\"" + QString(20, ' ') + "\",202303,\"" + QString(8, ' ') + "\",";
    EXPECT_EQ(linhas("XD202303.DCD").join('\n').toStdString(),
              QStringList({
                  conta + "\"" + c3("850301") + "\",202303,\"1\",20230307,0.00,7.00,1," + credor,
                  conta + semDocumento + "20230308,0.00,3.00,2," + credor,
                  conta + semDocumento + "20230309,0.00,4.00,2," + credor,
              })
                  .join('\n')
                  .toStdString());
}

TEST_F(EscritorTodasEntidadesTest, ExtraBudgetExpenseOfAnAccountWithoutCourtCodeOrWithACommaInItsCheque)
{
    db.exec({
        "UPDATE EXTRA SET BALCO_TIPO = NULL WHERE EXTRA = 9006",
        rateio(990031, 600008, 2, 990030, 1, "33507-7", "2023-03-06", "25.00", "64,02"),
    });
    valores.mudarMes("03 - Março");
    executar(dcd::XD_614());
    ASSERT_EQ(linhas("XD202303.DCD").size(), 1);
    ASSERT_EQ(listas().erros.size(), 1);
    EXPECT_EQ(listas().erros[0].seq, 10);
    EXPECT_EQ(listas().erros[0].id, "BALCO: 218810111");
    EXPECT_EQ(listas().erros[0].erro, ".");

    valores.mudarMes("01 - Janeiro");
    TDM_GerarArquivos dm(conexao, valores);
    dm.setVerificaSeFaz([](const QString &, const QString &) { return true; });
    dm.executar(dcd::XD_614());
    QStringList semCodigo;
    for (const ItemErro &e : dm.listas().erros)
        semCodigo << QString::number(e.seq) + " " + e.id + " " + e.erro + " " + e.corrigir;
    // The alimony's three lines name the missing parameter.
    EXPECT_EQ(semCodigo, QStringList(3, QString::fromUtf8("6 BALCO:  A CONTA NÃO FOI PARAMETRIZADA. CAMPO VAZIO")));
    EXPECT_EQ(dm.listas().erros[0].solucao, QString::fromUtf8("PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA"));
    EXPECT_TRUE(dm.listas().erros[0].linha.contains(",000000000,"));
    EXPECT_EQ(dm.listas().arquivos.last().status, int(EstadoArquivo::ComErros));
}

// --- XE 615 -----------------------------------------------------------------

TEST_F(EscritorTodasEntidadesTest, ExtraBudgetReversalsNameTheUnitsManager)
{
    valores.tipoEnvio = "E";
    executar(dcd::XE_615());
    // The entity's number and the item's organ; the item's own court code.
    EXPECT_EQ(linhas("XE202301.DCD"),
              QStringList{"\"615\",\"057\",202300,\"01\",\"03\",218810101,\"0001\",\"015230\",\"0000000000000" + c3("850240")
                          + "\",20230127,202301,\"RAIMUNDO NONATO LEITE BASTOS\","
                            "\"ESTORNO DO PAGAMENTO DA PENSAO ALIMENTICIA DE DEZEMBRO/2022 CHEQUE N 850240 DEVOLVIDO POR "
                            "DIVERGENCIA NOS DADOS BANCARIOS DA BENEFICIARIA.\""});
    EXPECT_TRUE(listas().erros.isEmpty());
}

TEST_F(EscritorTodasEntidadesTest, ExtraBudgetReversalCodeStoredWithABreakStaysOneLine)
{
    db.exec({"UPDATE DESDIS SET BALCO_TCE = '2188' || ASCII_CHAR(10) || '10101' WHERE FICHA = 9006", "DELETE FROM TCMCE_GEST"});
    valores.tipoEnvio = "E";
    executar(dcd::XE_615());
    const QStringList l = linhas("XE202301.DCD");
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(l[0].startsWith("\"615\",\"057\",202300,\"01\",\"03\",2188 1010,\"0001\",")) << l[0].toStdString();
    // Without a manager the name is blank, and too short.
    EXPECT_TRUE(l[0].contains(",\"" + QString(40, ' ') + "\",")) << l[0].toStdString();
    ASSERT_EQ(listas().erros.size(), 1);
    EXPECT_EQ(listas().erros[0].seq, 13);
    EXPECT_EQ(listas().erros[0].id, "NOME DO RESPONSAVEL PELO ESTORNO");
    EXPECT_EQ(listas().erros[0].corrigir, QString::fromUtf8("CAMPO COM TAMANHO INVÁLIDO"));
}
