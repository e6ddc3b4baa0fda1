// The commitment-side DCD writers over the demo month, and the rules their
// fields share.
#include "writers/dcd_escritores.h"
#include "escritor_fixture.h"

using namespace legacy;

namespace {

// Gives the first line that holds the text anywhere, so callers pass a number with its quotes to
// match a whole field. When nothing matches, the result names the text sought, and the failed
// comparison shows what was missing.
QString linhaCom(const QStringList &linhas, const QString &trecho)
{
    for (const QString &l : linhas)
        if (l.contains(trecho))
            return l;
    return QStringLiteral("<none with %1>").arg(trecho);
}

} // namespace

TEST(DcdRegras, CreditorDocumentBiddingAndCommitmentKinds)
{
    // Kinds 1 and 2 keep only the digits of the document. Kinds 6 and 7 ignore it and repeat their
    // own digit eleven times, and an empty kind falls back to 2 with no document.
    struct Caso {
        QString tipoEmp, insmf, tipo, documento;
    } casos[] = {
        {"1", "13.640.258/0001-02", "1", "13640258000102"},
        {"2", "481.205.663-27", "2", "48120566327"},
        {"6", "13.640.258/0001-02", "6", "66666666666"},
        {"7", "481.205.663-27", "7", "77777777777"},
        {"", "", "2", ""},
    };
    for (const Caso &c : casos) {
        const dcd::Credor credor = dcd::documentoCredor(c.tipoEmp, c.insmf);
        EXPECT_EQ(credor.tipo, c.tipo) << c.insmf.toStdString();
        EXPECT_EQ(credor.documento, c.documento);
    }
    // An empty first argument gives F whatever the text says. Otherwise the text decides, without
    // regard to case or trailing blanks, and the letter is not simply its initial: CONVITE gives
    // D.
    EXPECT_EQ(dcd::tipoProcesso("", "LICITACAO"), "F");
    EXPECT_EQ(dcd::tipoProcesso("12", "dispensa "), "F");
    EXPECT_EQ(dcd::tipoProcesso("12", "CONVITE"), "D");
    EXPECT_EQ(dcd::tipoProcesso("12", "L0002/2022"), "L");
    EXPECT_EQ(dcd::tipoProcesso("12", "INEXIGIBILIDADE"), "I");
    EXPECT_EQ(dcd::modalidadeEmpenho("ES"), "E");
    // An unknown kind gives an empty string and not a default letter.
    EXPECT_EQ(dcd::modalidadeEmpenho("XX"), "");
}

TEST(DcdRegras, ElectronicInvoiceNumbersAreReadAsText)
{
    // Leading zeros are cut from the authorisation, so 000123 becomes 123. The verification value
    // is the two quote characters themselves, ready to stand in the row as an empty text field.
    const dcd::NotaEletronica a = dcd::notaEletronica("1", "000123", "4312");
    EXPECT_EQ(a.tipo, "1");
    EXPECT_EQ(a.autorizacao, "123");
    EXPECT_EQ(a.chave, "4312");
    EXPECT_EQ(a.verificacao, "\"\"");
    // Longer than any integer type: every digit kept.
    EXPECT_EQ(dcd::notaEletronica("1", "98765432109876543210", "").autorizacao, "98765432109876543210");
    // The number goes into the row without quotes, so it may never be empty: nothing at all, or
    // nothing but zeros, becomes a single 0.
    EXPECT_EQ(dcd::notaEletronica("1", "", "").autorizacao, "0");
    EXPECT_EQ(dcd::notaEletronica("1", "0000", "").autorizacao, "0");
    // For kind 2 the number and the key are dropped even when given, and both become 0.
    const dcd::NotaEletronica papel = dcd::notaEletronica("2", "123", "4312");
    EXPECT_EQ(QStringList({papel.tipo, papel.autorizacao, papel.chave, papel.verificacao}),
              QStringList({"2", "0", "0", "\"\""}));
}

TEST_F(EscritorTodasEntidadesTest, CommitmentNotesOfTheMonth)
{
    executar(dcd::NE_601());
    const QStringList l = linhas("NE202301.DCD");
    // The count covers the whole month, while only two rows are compared in full. In both, the
    // three amounts must agree: 1284600.00 - 104230.55 = 1180369.45 for the payroll, and 382150.00
    // - 14800.00 = 367350.00 for the contract.
    EXPECT_EQ(l.size(), 18);
    // A payroll commitment: personnel element, document 6.
    EXPECT_EQ(linhaCom(l, "\"00300005\""),
              "\"601\",\"057\",202300,\"01\",\"01\",20230125,\"00300005\",202301,\"01\",\"031\",\"0001\",\"2\",\"001\",\"2001\","
              "\"31901100\",\"1\",\"500000000\",\"\",\"O\",\"FOLHA DE PAGAMENTO DOS VEREADORES E SERVIDORES DA CAMARA "
              "MUNICIPAL  JANEIRO/2023.\",1284600.00,104230.55,1180369.45,\"\",\"\",0,\"\",0,\"F\",\"6\",\"66666666666\","
              "\"FOLHA DE PAGAMENTO DOS SERVIDORES MUNICIPAIS\",\"RUA CORONEL JOAQUIM GONCALVES 245  CENTRO\",\"8835471120\","
              "\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\",0,\"\",\"\",\"38910427361\",0,\"\",\"\",\"0000\"");
    // A commitment with a contract of a waiver: signer, contract, process.
    EXPECT_EQ(linhaCom(l, "\"00400001\""),
              "\"601\",\"057\",202300,\"03\",\"01\",20230117,\"00400001\",202301,\"04\",\"123\",\"0003\",\"2\",\"005\",\"2005\","
              "\"33903900\",\"1\",\"500000000\",\"\",\"G\",\"VALOR QUE SE EMPENHA PARA MANUTENCAO PREVENTIVA E CORRETIVA DOS "
              "APARELHOS DE ARCONDICIONADO CONFORME CONTRATO N 003/2023 (DISPENSA N 001/2023).\",382150.00,14800.00,367350.00,"
              "\"45782163305\",\"0032023\",20230116,\"20230001DL\",20230112,\"F\",\"1\",\"45206918000120\",\"FRIO FORTE "
              "CLIMATIZACAO E SERVICOS LTDA\",\"RUA TENENTE AMAURI 702  CENTRO\",\"8835241180\",\"63900000\",\"QUIXADA\",\"CE\","
              "0,\"\",\"\",\"45782163305\",0,\"\",\"\",\"0000\"");
    EXPECT_TRUE(listas().erros.isEmpty());
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_EQ(listas().oficio[0].ordem, 1);
    EXPECT_GT(listas().oficio[0].valor, 0);
}

TEST_F(EscritorTodasEntidadesTest, CommitmentProcessStoredWithQuotesAndBreaksStaysOneField)
{
    // The first update follows commitment 400001 to its process and stores a quote, a carriage
    // return and a line feed in the number. The second empties the history of another commitment,
    // to raise errors in the same run.
    db.exec({"UPDATE CADLIC SET NUMERO = '0' || ASCII_CHAR(34) || '1' || ASCII_CHAR(13) || ASCII_CHAR(10) "
             "WHERE PK_CADLIC = (SELECT FIRST 1 CLIC.FK_CADLIC FROM DESPES DP "
             "JOIN CADLICITACAO CLIC ON CLIC.PK_CADLICITACAO = DP.FK_CADLICITACAO WHERE DP.NEMPG = 400001)",
             "UPDATE DESPES SET PRODU = '' WHERE NEMPG = 600004"});
    executar(dcd::NE_601());
    const QStringList l = linhas("NE202301.DCD");
    // Still the 18 lines of the untouched month: the stored line break has not split a row in two.
    EXPECT_EQ(l.size(), 18);
    // The quote and both break characters each become one blank, so the field keeps its length:
    // 2023, then the five characters "0 1  ", then DL.
    EXPECT_TRUE(linhaCom(l, "\"00400001\"").contains(",20230116,\"20230 1  DL\",20230112,"));
    // An empty history: the missing-history row and the minimum-length row.
    QList<int> seqs;
    for (const ItemErro &e : listas().erros)
        seqs << e.seq;
    // One empty history breaks two rules, and both rows carry the same field number.
    EXPECT_EQ(seqs, (QList<int>{17, 17}));
    EXPECT_EQ(listas().erros[0].erro, "HISTÓRICO DO EMPENHO NÃO INFORMADO.");
    // The identification shows the commitment number as stored, while the row holds it filled to
    // eight digits, hence 00600004 in the next check.
    EXPECT_TRUE(listas().erros[0].id.startsWith("EMPENHO: 600004 - ENTID.: 2"));
    EXPECT_TRUE(listas().erros[0].linha.contains("\"00600004\""));
    // Errors do not hold the file back: all its lines were written, and only the status tells.
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::ComErros));
}

TEST_F(EscritorTodasEntidadesTest, InvoicesElectronicAndNot)
{
    executar(dcd::NF_602());
    const QStringList l = linhas("NF202301.DCD");
    // The whole file is compared, so the order counts too: unit 03 before unit 05. The first
    // invoice is not electronic and ends in 2,0,0, while the second carries its number and key
    // without quotes.
    EXPECT_EQ(l, (QStringList{
                     "\"602\",\"057\",202300,\"03\",\"01\",20230119,\"00600002\",20230125,\"S\",\"000000317\",202301,\"\",\"\","
                     "\"\",\"000000317\",20230125,\"                \",\"CE\",20230125,8600.00,0.00,8600.00,5.00,8600.00,2,0,0,"
                     "\"\",\"15273846000172\"",
                     "\"602\",\"057\",202300,\"05\",\"01\",20230103,\"00600001\",20230116,\"M\",\"000004518\",202301,\"\",\"\","
                     "\"\",\"000004518\",20230116,\"                \",\"CE\",20230116,4821.50,0.00,4821.50,0.00,4821.50,1,"
                     "223230018427361,23230113640258000102550010000045181000452183,\"\",\"13640258000102\"",
                 }));
    EXPECT_TRUE(listas().erros.isEmpty());
    ASSERT_EQ(listas().oficio.size(), 1);
    // The sum of both invoices: 8600.00 + 4821.50.
    EXPECT_DOUBLE_EQ(listas().oficio[0].valor, 13421.50);
}

TEST_F(EscritorTodasEntidadesTest, InvoiceErrorRowsShowTheirOwnLine)
{
    // A wrong kind and a short key on an invoice with leading zeros and a
    // long authorisation number.
    db.exec({"INSERT INTO NOTA (PKEMP, NUMSUB, CONTROLE, NOTA, DTLAN, VALOR, VLR_DESCONTO, ISS_DESTACADO, MODELO_NF, "
             "NFE_AUTORIZACAO, CHAVE_NOTA) VALUES (600002, 1, 'Z', '000000999', DATE '2023-01-26', 10, 0, 0, "
             "'NF-E (ICMS)', '00098765432109876543', '2323011364025800010255001000004518100045218')"});
    executar(dcd::NF_602());
    const QStringList l = linhas("NF202301.DCD");
    // The new invoice belongs to the same commitment as the first demo one and falls between the
    // two, so a neighbour's line in an error row would be noticed.
    ASSERT_EQ(l.size(), 3);
    // The invoice number keeps its leading zeros as quoted text, while the authorisation loses its
    // three. The wrong kind and the short key are written unchanged.
    EXPECT_EQ(l[1], "\"602\",\"057\",202300,\"03\",\"01\",20230119,\"00600002\",20230125,\"Z\",\"000000999\",202301,\"\",\"\","
                    "\"\",\"000000999\",20230125,\"                \",\"CE\",20230126,10.00,0.00,10.00,0.00,10.00,1,"
                    "98765432109876543,2323011364025800010255001000004518100045218,\"\",\"15273846000172\"");
    ASSERT_EQ(listas().erros.size(), 2);
    // Both error rows give the field's position in the line, 9 for the kind and 27 for the key,
    // and the rejected value as the one to correct.
    EXPECT_EQ(listas().erros[0].seq, 9);
    EXPECT_EQ(listas().erros[0].erro, "O TIPO DA NF ESTA INCORRETA.");
    EXPECT_EQ(listas().erros[0].corrigir, "Z");
    EXPECT_EQ(listas().erros[0].linha, l[1]);
    // The key has 43 digits, one fewer than the key of the demo month's electronic invoice.
    EXPECT_EQ(listas().erros[1].seq, 27);
    EXPECT_EQ(listas().erros[1].corrigir, "2323011364025800010255001000004518100045218");
    EXPECT_EQ(listas().erros[1].linha, l[1]);
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::ComErros));
}

TEST_F(EscritorTodasEntidadesTest, InvoiceItems)
{
    executar(dcd::IF_603());
    // Item numbers start again with each invoice. Quantities have two decimals and unit prices
    // six: 500.00 x 5.590000 = 2795.00 and 350.00 x 5.790000 = 2026.50, which add up to that
    // invoice's 4821.50.
    EXPECT_EQ(linhas("IF202301.DCD"),
              (QStringList{
                  "\"603\",\"057\",202300,\"03\",\"01\",20230119,\"00600002\",20230125,\"S\",\"000000317\",\"0001\","
                  "\"MANUTENCAO CORRETIVA DA REDE DE ILUMINACAO PUBLICA COM SUBSTITUICAO DE REATORES E LAMPADAS\",\"SV\","
                  "1.00,8600.000000,8600.00,\"00000000\"",
                  "\"603\",\"057\",202300,\"05\",\"01\",20230103,\"00600001\",20230116,\"M\",\"000004518\",\"0001\","
                  "\"GASOLINA COMUM\",\"L\",500.00,5.590000,2795.00,\"02710125\"",
                  "\"603\",\"057\",202300,\"05\",\"01\",20230103,\"00600001\",20230116,\"M\",\"000004518\",\"0002\","
                  "\"OLEO DIESEL S10\",\"L\",350.00,5.790000,2026.50,\"02710192\"",
              }));
    ASSERT_EQ(listas().oficio.size(), 1);
    // The file gets its entry, but with no amount, although its items have values.
    EXPECT_DOUBLE_EQ(listas().oficio[0].valor, 0);
}

TEST_F(EscritorTodasEntidadesTest, LiquidationsAndTheirPayrollTotals)
{
    // The payroll kind is read from the commitment and is written as stored, so AN has to turn up
    // both in the row and in the key of its total.
    db.exec({"UPDATE DESPES SET TCMCE_TIPOFOLHA = 'AN' WHERE NEMPG = 300005"});
    executar(dcd::LQ_612());
    const QStringList l = linhas("LQ202301.DCD");
    EXPECT_EQ(linhaCom(l, "\"00300005\""),
              "\"612\",\"057\",202300,\"01\",\"01\",20230125,\"00300005\",20230130,202301,\"38910427361\","
              "\"MARIA DO SOCORRO ALENCAR FEITOSA\",\"001\",104230.55,202301,\"AN\",20230130,104230.55");
    // Not a payroll: no amount and no payroll data. The unit changes hands
    // in April: January's liquidation names January's manager, once.
    EXPECT_EQ(linhaCom(l, "20230116,202301,\"51239084390\""),
              "\"612\",\"057\",202300,\"05\",\"01\",20230103,\"00600001\",20230116,202301,\"51239084390\","
              "\"JOSE WELLINGTON CANDIDO LIMA\",\"000\",0.00,0,\"  \",0,0.00");
    EXPECT_FALSE(l.join('\n').contains("62401735330")) << "the April manager is not in office in January";
    // Payroll amounts are summed in the frame under a key for each kind, and also under the plain
    // key. The plain total must exceed the AN one, as other payrolls were settled in the month.
    EXPECT_DOUBLE_EQ(frame().totais.value("ValorCampo17Arq612_AN"), 104230.55);
    EXPECT_DOUBLE_EQ(frame().totais.value("ValorCampo17Arq612_PN"), 0);
    EXPECT_GT(frame().totais.value("ValorCampo17Arq612"), 104230.55);
    // The single file gives two entries, numbered from 2.
    ASSERT_EQ(listas().oficio.size(), 2);
    EXPECT_EQ(listas().oficio[0].ordem, 2);
    EXPECT_EQ(listas().oficio[0].obs, "Total");
    EXPECT_EQ(listas().oficio[1].ordem, 3);
    EXPECT_EQ(listas().oficio[1].obs, "Folha");
    EXPECT_TRUE(listas().erros.isEmpty());
}

// The unit's manager leaves on 20 January and the next takes office on the
// 21st: each liquidation (16, 24 and 31 January) names the one in office on
// its day, up to the last day of the month; the file is ordered by name.
TEST_F(EscritorTodasEntidadesTest, LiquidationsNameTheManagerInOfficeOnTheirDay)
{
    // The two terms meet without a gap or an overlap, so each day of January has exactly one
    // manager. The added liquidation of the 31st tests the month's last day, and its kind 00 makes
    // it no payroll.
    db.exec({"UPDATE TCMCE_GEST SET DT_FIM = DATE '2023-01-20' WHERE PK_TCMCE_GEST = 4",
             "UPDATE TCMCE_GEST SET DT_INICIO = DATE '2023-01-21' WHERE PK_TCMCE_GEST = 5",
             "INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
             "SELECT 990001, PKEMP, 9, DATE '2023-01-31', 10.00, '00' FROM DESPES WHERE NEMPG = 600001"});
    executar(dcd::LQ_612());
    // Keeps only the rows of the unit whose manager changes; filter() leaves them in file order,
    // which the comparison below relies on.
    const QStringList l = linhas("LQ202301.DCD").filter("\"00600001\"");
    const QString empenho = "\"612\",\"057\",202300,\"05\",\"01\",20230103,\"00600001\",";
    // The tail of a row that is no payroll. The 10.00 of the added liquidation therefore appears
    // nowhere in its row.
    const QString valores = ",\"000\",0.00,0,\"  \",0,0.00";
    EXPECT_EQ(l.join("\n").toStdString(),
              (QStringList{empenho + "20230124,202301,\"62401735330\",\"ANA CLAUDIA MORAIS TAVARES\"" + valores,
                           empenho + "20230131,202301,\"62401735330\",\"ANA CLAUDIA MORAIS TAVARES\"" + valores,
                           empenho + "20230116,202301,\"51239084390\",\"JOSE WELLINGTON CANDIDO LIMA\"" + valores})
                  .join("\n")
                  .toStdString());
}

TEST_F(EscritorTodasEntidadesTest, LiquidationOfAUnitWithoutManager)
{
    // 020101 is the unit of the payroll commitment 300005, which the next check looks for.
    db.exec({"DELETE FROM TCMCE_GEST WHERE CODLO = '020101'"});
    executar(dcd::LQ_612());
    // The row is not dropped: the manager's document and name are filled with blanks, and the
    // payroll fields after them stay as they would be.
    EXPECT_EQ(linhaCom(linhas("LQ202301.DCD"), "\"00300005\""),
              "\"612\",\"057\",202300,\"01\",\"01\",20230125,\"00300005\",20230130,202301,\"           \","
              "\"                                        \",\"001\",104230.55,202301,\"01\",20230130,104230.55");
    ASSERT_FALSE(listas().erros.isEmpty());
    // Field 10 is the manager's document. Only the first error is checked, as the same unit may
    // give more; its value is reported as VAZIO, and the message names the unit to correct.
    EXPECT_EQ(listas().erros[0].seq, 10);
    EXPECT_EQ(listas().erros[0].id, "VAZIO");
    EXPECT_EQ(listas().erros[0].erro.toStdString(), "GESTOR NÃO CADASTRADO PARA A UNIDADE 020101");
}

// A source code stored with a double quote (as a user's data may hold one)
// keeps the line's fields: written as stored, the quote becomes a blank.
TEST_F(EscritorTodasEntidadesTest, SourceCodeWithAQuoteKeepsItsLineWhole)
{
    // The code keeps its ten characters, with the quote in second place. The row splits it after
    // the first one, so the quote opens the second field, where it would end the text too early if
    // written as it is.
    db.exec({"UPDATE DESDIS SET FONRO = '1\"00000000' WHERE PK_DESDIS = (SELECT FK_DESDIS FROM DESPES WHERE PKEMP = 400001)"});
    executar(dcd::NE_601());
    // Only the source differs from this commitment's row in the untouched month: "1" and "
    // 00000000", the blank keeping the second part nine characters long.
    EXPECT_EQ(linhaCom(linhas("NE202301.DCD"), "\"00400001\""),
              "\"601\",\"057\",202300,\"03\",\"01\",20230117,\"00400001\",202301,\"04\",\"123\",\"0003\",\"2\",\"005\",\"2005\","
              "\"33903900\",\"1\",\" 00000000\",\"\",\"G\",\"VALOR QUE SE EMPENHA PARA MANUTENCAO PREVENTIVA E CORRETIVA DOS "
              "APARELHOS DE ARCONDICIONADO CONFORME CONTRATO N 003/2023 (DISPENSA N 001/2023).\",382150.00,14800.00,367350.00,"
              "\"45782163305\",\"0032023\",20230116,\"20230001DL\",20230112,\"F\",\"1\",\"45206918000120\",\"FRIO FORTE "
              "CLIMATIZACAO E SERVICOS LTDA\",\"RUA TENENTE AMAURI 702  CENTRO\",\"8835241180\",\"63900000\",\"QUIXADA\",\"CE\","
              "0,\"\",\"\",\"45782163305\",0,\"\",\"\",\"0000\"");
}
