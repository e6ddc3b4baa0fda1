// The revenue-document writers (TR 401 to AX 404) over the demo month, and
// the rules of their derived fields.
#include "writers/bal_escritores.h"
#include "writers/dcr_escritores.h"
#include "writers/grupos.h"
#include "writers/formatos_legados.h"
#include "escritor_fixture.h"
#include "funcoes_shell.h"

using namespace legacy;

namespace {
// Appends the check digit that the shell routine computes, so expected documents read as number
// plus digit. Because the digit comes from the same routine the writers' results are held against,
// these tests fix where it stands and not how it is worked out. The literal 45128 in the TR 401
// test (4512 and its digit 8) is written out in full.
QString c3(const QString &s) { return s + shell::CalculaC3(s); }
} // namespace

// --- rules ------------------------------------------------------------------

TEST(DcrRegras, CreditOfAReceipt)
{
    // The two answers are decided separately. The ledger account 311101 replaces the bank with
    // 9999, while the cheque decides the type: digits that are not all zero give type 1 and the
    // number with its check digit. Otherwise the entry number is the document, with type 9 for
    // cash and 2 for a bank. The cheque is not trimmed, so the leading space in " 123" is enough
    // to make it no cheque.
    struct Caso {
        QString balco, banco, cheque, lanc;
        dcr::Credito esperado;
    } casos[] = {
        // Cash: bank 9999 and type 9, unless a cheque was handed in.
        {"311101", "000", "", "77", {"9999", "9", "77"}},
        {"311101", "000", "000123", "77", {"9999", "1", c3("000123")}},
        {"312101", "001", "4512", "77", {"001", "1", c3("4512")}},
        {"312101", "001", "12A", "77", {"001", "2", "77"}},
        {"312101", "001", "", "77", {"001", "2", "77"}},
        {"312101", "001", "0000", "77", {"001", "2", "77"}},
        {"312101", "001", " 123", "77", {"001", "2", "77"}},
        // Beyond a 32-bit number: read as text, still a cheque.
        {"312101", "001", "98765432101", "77", {"001", "1", c3("98765432101")}},
    };
    for (const Caso &c : casos) {
        // The document comes back at its natural length: c3("000123") has seven characters and
        // keeps its leading zeros. Filling to 20 shows only in the TR 401 lines further down; the
        // TX 403 lines carry it unfilled.
        const dcr::Credito r = dcr::creditoDoRecebimento(c.balco, c.banco, c.cheque, c.lanc);
        EXPECT_EQ(r.banco, c.esperado.banco) << c.cheque.toStdString();
        EXPECT_EQ(r.tipo, c.esperado.tipo) << c.cheque.toStdString();
        EXPECT_EQ(r.documento, c.esperado.documento) << c.cheque.toStdString();
    }
}

TEST(DcrRegras, PayerOfABudgetReceipt)
{
    // Punctuation is dropped and the digits left are counted: 14 give kind 1, 11 give kind 2, any
    // other count gives 7, even with a name, as for José. "246.813.573-32" leaves 24681357332,
    // eleven digits, so kind 2. An empty document is replaced by the entry's text before the
    // count, and a blank name by the general one; a given name loses its outer spaces.
    struct Caso {
        QString insmf, nome, lanc;
        dcr::Contribuinte esperado;
    } casos[] = {
        {"246.813.573-32", "Maria", "1", {"2", "24681357332", "Maria"}},
        {"28.461.375/0001-78", "Cerâmica ", "1", {"1", "28461375000178", "Cerâmica"}},
        {"123", "José", "1", {"7", "123", "José"}},
        {"", "", "400003", {"7", "LANCMENTO 400003", "DIVERSOS CONTRIBUINTES"}},
        // The kind follows the digits written: an entry number of 11 digits
        // passes for a CPF.
        {"", "  ", "12345678901", {"2", "LANCMENTO 12345678901", "DIVERSOS CONTRIBUINTES"}},
    };
    for (const Caso &c : casos) {
        const dcr::Contribuinte r = dcr::contribuinteOrcamentario(c.insmf, c.nome, c.lanc);
        // The document and the entry number together tell the rows apart, since the last two both
        // have an empty document.
        EXPECT_EQ(r.tipo, c.esperado.tipo) << c.insmf.toStdString() << c.lanc.toStdString();
        EXPECT_EQ(r.documento, c.esperado.documento);
        EXPECT_EQ(r.nome, c.esperado.nome);
    }
}

TEST(DcrRegras, PayerOfAnExtraBudgetReceipt)
{
    // This differs from the budget rule in two ways that a shared helper would have to keep. A
    // named payer whose document has neither 11 nor 14 digits is kind 6, and 7 is left for a payer
    // without a name. The replacement text is spelt "LANCAMENTO ", not "LANCMENTO ".
    struct Caso {
        QString insmf, nome, lanc;
        dcr::Contribuinte esperado;
    } casos[] = {
        {"", "", "9", {"7", "LANCAMENTO 9", "DIVERSOS CONTRIBUINTES"}},
        {"", "Associação dos Feirantes", "9", {"6", "LANCAMENTO 9", "Associação dos Feirantes"}},
        {"246.813.573-32", "Maria", "9", {"2", "24681357332", "Maria"}},
        {"45.206.918/0001-20", "Frio Forte", "9", {"1", "45206918000120", "Frio Forte"}},
        {"123", "Frio Forte", "9", {"6", "123", "Frio Forte"}},
        {"123", "", "9", {"7", "123", "DIVERSOS CONTRIBUINTES"}},
        // Without a document the entry's digits never decide the kind.
        {"", "Maria", "12345678901", {"6", "LANCAMENTO 12345678901", "Maria"}},
    };
    for (const Caso &c : casos) {
        const dcr::Contribuinte r = dcr::contribuinteExtra(c.insmf, c.nome, c.lanc);
        // Document and name are both printed because "123" and the empty document each occur with
        // more than one name.
        EXPECT_EQ(r.tipo, c.esperado.tipo) << c.insmf.toStdString() << c.nome.toStdString();
        EXPECT_EQ(r.documento, c.esperado.documento);
        EXPECT_EQ(r.nome, c.esperado.nome);
    }
}

TEST(DcrRegras, SourcePartsAreQuotedAsStoredWithoutBreaks)
{
    // The source code is cut by position: the first character is the group, everything after it
    // the specification, and characters five to eight the complement. In 1540001070 those four are
    // 0, 0, 1, 0. The complement therefore repeats part of the specification instead of following
    // it.
    EXPECT_EQ(fmt::grupoFonte("1500000000"), "\"1\"");
    EXPECT_EQ(fmt::especificacaoFonte("1500000000"), "\"500000000\"");
    EXPECT_EQ(dcr::complementoFonte("1540001070"), "\"0010\"");
    // A quote, CR or LF kept in the column would end the field or the line.
    const QString fonro = QStringLiteral("1\"0\r0\n0000");
    // Each unwanted character becomes one space and is not removed, so the positions hold. The ten
    // characters here are 1, quote, 0, CR, 0, LF, 0000: the specification keeps its nine places,
    // and places five to eight (0, LF, 0, 0) come out as "0 00".
    EXPECT_EQ(fmt::grupoFonte(fonro), "\"1\"");
    EXPECT_EQ(fmt::especificacaoFonte(fonro), "\" 0 0 0000\"");
    EXPECT_EQ(dcr::complementoFonte(fonro), "\"0 00\"");
    // An empty source still yields a pair of quotes, with no filling, so the line keeps its number
    // of fields.
    EXPECT_EQ(fmt::especificacaoFonte(""), "\"\"");
}

TEST(DcrRegras, MonthTotalAgreesWithTheBalanceToTheCent)
{
    // Both totals are sums of doubles, so an exact comparison would reject equal amounts: 0.1 +
    // 0.2 is not 0.3 in binary. Under a cent is ignored, as with 1000.004 against 1000.00, but a
    // whole cent, 999.99 against 1000.00, must be reported.
    struct Caso {
        double br, tr;
        bool iguais;
    } casos[] = {
        {1000.00, 1000.00, true}, {1000.00, 999.99, false}, {0.3, 0.1 + 0.2, true}, {1000.00, 1000.004, true}, {0, 0, true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(dcr::totaisConferem(c.br, c.tr), c.iguais) << c.br << " " << c.tr;
    // The receipts' total is the first argument here, while the loop above passes the balance
    // first. The difference is balance less receipts: 1000.00 - 999.99 = 0.01.
    EXPECT_EQ(dcr::correcaoTotais(999.99, 1000.00),
              QString::fromUtf8("VALOR REG. 401: \"999,99\" - VALOR REG. 301: \"1.000,00\" = Diferença: \"0,01\""));
    // Receipts above the balance give a negative difference, with the sign ahead of the grouped
    // digits: 0 - 1234567.89.
    EXPECT_EQ(dcr::correcaoTotais(1234567.89, 0),
              QString::fromUtf8("VALOR REG. 401: \"1.234.567,89\" - VALOR REG. 301: \"0,00\" = Diferença: \"-1.234.567,89\""));
}

// --- TR 401 -----------------------------------------------------------------

namespace {
// The demo month's budget receipts, all of one responsible party.
constexpr double kReceitasDeJaneiro = 265027.12;
} // namespace

TEST_F(EscritorTodasEntidadesTest, BudgetReceiptsOfTheMonth)
{
    // TR 401 compares its own sum with this shared total. BR 301 is not run in this test, so the
    // total has to be put in place before the writer runs.
    frame().totais[dcr::kTotalBr301] = kReceitasDeJaneiro;
    executar(dcr::TR_401());
    const QStringList l = linhas("TR202301.DCR");
    // An assertion that stops the test, because the checks below index into the list and a shorter
    // file would be read past its end.
    ASSERT_EQ(l.size(), 19);
    // A company's cheque: its digits and check digit, zero-filled, type 1.
    EXPECT_EQ(l[5], "\"401\",\"057\",202300,\"03\",\"01\",\"11210101401000\",\"1\",\"500000000\",\"400001\",20230117,202301,3842.60,"
                    "\"TAXA DE LICENCA DE FUNCIONAMENTO 2023  ALVARA N 0187  INDUSTRIA CERAMICA\",\"1\",\"28461375000178\","
                    "\"CERAMICA BOA VISTA INDUSTRIA E COMERCIO LTDA\",\"0001\",\"15230\",\"00000000000000045128\",20230116,1,\"0000\"");
    // A person's receipt without cheque: the entry number, type 2.
    EXPECT_EQ(l[8], "\"401\",\"057\",202300,\"03\",\"01\",\"13100111401000\",\"1\",\"500000000\",\"400002\",20230110,202301,1250.00,"
                    "\"ALUGUEL DO BOX 12 DO MERCADO PUBLICO MUNICIPAL  JANEIRO DE 2023\",\"2\",\"24681357332\","
                    "\"MARIA APARECIDA LINS QUEIROZ\",\"0104\",\"0741\",\"00000000000000400002\",20230110,2,\"0000\"");
    // The day's fees without a payer; "LANCMENTO " as the older files spell it.
    EXPECT_EQ(l[6], "\"401\",\"057\",202300,\"03\",\"01\",\"11210101401000\",\"1\",\"500000000\",\"400003\",20230118,202301,186.40,"
                    "\"TAXAS DE LICENCA DE FUNCIONAMENTO RECEBIDAS NO DIA  GUIAS DIVERSAS\",\"7\",\"LANCMENTO 400003\","
                    "\"DIVERSOS CONTRIBUINTES\",\"0104\",\"0741\",\"00000000000000400003\",20230118,2,\"0000\"");
    // Entries of either sign: the deduction's receipt stays negative.
    EXPECT_EQ(l[13], "\"401\",\"057\",202300,\"03\",\"01\",\"95171152401000\",\"1\",\"500000000\",\"400005\",20230112,202301,-696.55,"
                     "\"DEDUCAO DE 20% DA COTAPARTE DO ITR PARA A FORMACAO DO FUNDEB\",\"7\",\"LANCMENTO 400005\","
                     "\"DIVERSOS CONTRIBUINTES\",\"0001\",\"15230\",\"00000000000000400005\",20230112,2,\"0000\"");
    // 22 fields: the account number is not written.
    for (const QString &linha : l)
        EXPECT_EQ(linha.split(',').size(), 22) << linha.toStdString();
    EXPECT_TRUE(listas().erros.isEmpty());
    ASSERT_EQ(listas().oficio.size(), 1);
    // The amount is summed from doubles of either sign, hence a tolerance instead of equality.
    EXPECT_NEAR(listas().oficio[0].valor, kReceitasDeJaneiro, 1e-6);
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::Gravado));
}

TEST_F(EscritorTodasEntidadesTest, BudgetReceiptsThatDifferFromTheBalanceAreAnErrorWithoutALine)
{
    // One cent is the smallest difference the comparison must catch; adding it to the balance
    // leaves the receipts themselves as they were.
    frame().totais[dcr::kTotalBr301] = kReceitasDeJaneiro + 0.01;
    executar(dcr::TR_401());
    // The mismatch does not hold the file back: all 19 lines are written, and only the status and
    // the error list tell of it.
    EXPECT_EQ(linhas("TR202301.DCR").size(), 19);
    ASSERT_EQ(listas().erros.size(), 1);
    const ItemErro &e = listas().erros[0];
    EXPECT_EQ(e.seq, 12);
    EXPECT_EQ(e.id, "VALOR DA RECEITA");
    EXPECT_EQ(e.erro, "SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 12 DO REGISTRO 301.");
    // 265027.13 in the balance less 265027.12 in the receipts is the 0,01 shown.
    EXPECT_EQ(e.corrigir, QString::fromUtf8("VALOR REG. 401: \"265.027,12\" - VALOR REG. 301: \"265.027,13\" = Diferença: \"0,01\""));
    EXPECT_EQ(e.solucao, " ---- ");
    // The error concerns the sum and not one receipt, so there is no line to quote.
    EXPECT_EQ(e.linha, "");
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::ComErros));
    ASSERT_EQ(listas().oficio.size(), 1);
    // The amount listed is the sum of the receipts written, not the balance they were compared
    // with.
    EXPECT_NEAR(listas().oficio[0].valor, kReceitasDeJaneiro, 1e-6);
}

// A year database without the revenue-level procedure: BR 301 says what the
// database lacks, and TR 401 says its total was not checked instead of
// blaming its receipts with a balance of zero.
TEST_F(EscritorTodasEntidadesTest, ReceiptsAreNotCheckedAgainstABalanceTheDatabaseCouldNotGive)
{
    db.exec({"DROP PROCEDURE RECEITA_NIVEL"});
    valores.tipoEnvio = "M";
    // The order matters: both writers share one frame, and TR 401 can only tell that the balance
    // was not read if BR 301 has already tried. No total is put in by hand here, as that would
    // hide the case.
    executar(bal::BR_301());
    executar(dcr::TR_401());
    EXPECT_EQ(linhas("TR202301.DCR").size(), 19);
    // The errors stand in the order the writers ran, so the first is BR 301's and the second TR
    // 401's.
    ASSERT_EQ(listas().erros.size(), 2);
    const ItemErro &br = listas().erros[0];
    EXPECT_EQ(br.erro, "A base de dados contábil não tem o procedimento RECEITA_NIVEL, que este arquivo lê: ele não foi "
                       "gerado. Atualize a base de dados pelo Módulo Principal (menu \"Utilitarios\", \"Atualização da "
                       "Base de Dados\") e gere o arquivo novamente.");
    const ItemErro &tr = listas().erros[1];
    EXPECT_EQ(tr.seq, 12);
    EXPECT_EQ(tr.id, "VALOR DA RECEITA");
    EXPECT_EQ(tr.erro.toStdString(), "A SOMA DESTE CAMPO NÃO FOI CONFERIDA COM O REGISTRO 301, QUE NÃO PÔDE SER LIDO NESTA GERAÇÃO.");
    EXPECT_EQ(tr.corrigir, "CONFERÊNCIA NÃO FEITA");
    EXPECT_EQ(tr.linha, "");
    // Only TR 401 lists an amount; the balance that could not be generated adds no entry, not even
    // a zero.
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_NEAR(listas().oficio[0].valor, kReceitasDeJaneiro, 1e-6);
}

TEST_F(EscritorTodasEntidadesTest, ReceiptsIntoCashAndByChequesBeyondAnyInteger)
{
    // The first two receipts have no payer code, so the payer falls back to the entry's text,
    // while the third takes its document and name from payer 400002. Receipt 990001 has different
    // DTREC and DTLAN on purpose: DTLAN (10 March) is written before the amount and DTREC (9
    // March) after the bank document, so swapping them would show.
    db.exec({
        // Into the treasury's cash: without a cheque, and with one.
        "INSERT INTO RECEIT (FK_FICHA, FICHA, CONTA, CODIF, NLANC, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB) VALUES "
        "(400002, 400002, '600001', NULL, 990001, DATE '2023-03-09', DATE '2023-03-10', 75.00, "
        "'Taxa de licença recebida na tesouraria', NULL, -1)",
        "INSERT INTO RECEIT (FK_FICHA, FICHA, CONTA, CODIF, NLANC, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB) VALUES "
        "(400002, 400002, '600001', NULL, 990002, DATE '2023-03-10', DATE '2023-03-10', 80.00, "
        "'Taxa de licença paga com cheque na tesouraria', '000123', -1)",
        // A cheque number longer than a 32-bit integer.
        "INSERT INTO RECEIT (FK_FICHA, FICHA, CONTA, CODIF, NLANC, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB) VALUES "
        "(400002, 400002, '23115-X', 400002, 990003, DATE '2023-03-13', DATE '2023-03-14', 3842.60, "
        "'Taxa de licença de funcionamento - filial', '98765432101', -1)",
    });
    valores.mudarMes("03 - Março");
    // The three inserted receipts are all the month has, and their sum, 3997.60, is given as the
    // balance so that the comparison adds no error of its own.
    frame().totais[dcr::kTotalBr301] = 75.00 + 80.00 + 3842.60;
    // Documents are filled to 20 characters: 13 zeros before the seven of 000123 and its digit, 8
    // before the twelve of 98765432101 and its digit. Cash has no branch, so that field is six
    // spaces. Histories lose accents and hyphens, and a hyphen between spaces leaves two spaces
    // behind.
    executar(dcr::TR_401());
    // The reference stays the exercise's first month.
    EXPECT_EQ(linhas("TR202303.DCR"),
              (QStringList{
                  "\"401\",\"057\",202300,\"03\",\"01\",\"11210101401000\",\"1\",\"500000000\",\"990001\",20230310,202301,75.00,"
                  "\"TAXA DE LICENCA RECEBIDA NA TESOURARIA\",\"7\",\"LANCMENTO 990001\",\"DIVERSOS CONTRIBUINTES\",\"9999\","
                  "\"      \",\"00000000000000990001\",20230309,9,\"0000\"",
                  "\"401\",\"057\",202300,\"03\",\"01\",\"11210101401000\",\"1\",\"500000000\",\"990002\",20230310,202301,80.00,"
                  "\"TAXA DE LICENCA PAGA COM CHEQUE NA TESOURARIA\",\"7\",\"LANCMENTO 990002\",\"DIVERSOS CONTRIBUINTES\",\"9999\","
                  "\"      \",\"" + QString(13, '0') + c3("000123") + "\",20230310,1,\"0000\"",
                  "\"401\",\"057\",202300,\"03\",\"01\",\"11210101401000\",\"1\",\"500000000\",\"990003\",20230314,202301,3842.60,"
                  "\"TAXA DE LICENCA DE FUNCIONAMENTO  FILIAL\",\"1\",\"28461375000178\","
                  "\"CERAMICA BOA VISTA INDUSTRIA E COMERCIO LTDA\",\"0001\",\"15230\",\"00000000" + c3("98765432101") + "\","
                  "20230313,1,\"0000\"",
              }));
    EXPECT_TRUE(listas().erros.isEmpty());
}

TEST_F(EscritorTodasEntidadesTest, SourceStoredWithAQuoteAndBreaksStaysInItsField)
{
    // Builds the same ten characters as the rule test above, with ASCII_CHAR supplying the quote,
    // CR and LF, so this follows them from the column to the written line.
    db.exec({"UPDATE RECDIS SET FONRO = '1' || ASCII_CHAR(34) || '0' || ASCII_CHAR(13) || '0' || ASCII_CHAR(10) || '0000' "
             "WHERE FICHA = 400001"});
    frame().totais[dcr::kTotalBr301] = kReceitasDeJaneiro;
    executar(dcr::TR_401());
    const QStringList l = linhas("TR202301.DCR");
    // A line feed that reached the file would split each line of this item and raise the count
    // above 19.
    ASSERT_EQ(l.size(), 19);
    // Apart from the specification and the complement in the last field, this is the line the
    // untouched month gives at the same index.
    EXPECT_EQ(l[8], "\"401\",\"057\",202300,\"03\",\"01\",\"13100111401000\",\"1\",\" 0 0 0000\",\"400002\",20230110,202301,1250.00,"
                    "\"ALUGUEL DO BOX 12 DO MERCADO PUBLICO MUNICIPAL  JANEIRO DE 2023\",\"2\",\"24681357332\","
                    "\"MARIA APARECIDA LINS QUEIROZ\",\"0104\",\"0741\",\"00000000000000400002\",20230110,2,\"0 00\"");
}

TEST_F(EscritorTodasEntidadesTest, BudgetReceiptHistoryShorterThanFiveIsAnError)
{
    db.exec({"UPDATE RECEIT SET HISTO = 'ITR' WHERE NLANC = 400004"});
    // The amounts are unchanged, so the balance agrees and the short history is the only error
    // left to count.
    frame().totais[dcr::kTotalBr301] = kReceitasDeJaneiro;
    executar(dcr::TR_401());
    ASSERT_EQ(listas().erros.size(), 1);
    EXPECT_EQ(listas().erros[0].seq, 11);
    EXPECT_EQ(listas().erros[0].id, QString::fromUtf8("HISTORICO DA RECEITA ORÇAMENTÁRIA"));
    // The message quotes the offending value and ends with a space after the closing quote; the
    // comparison is exact, so that space counts.
    EXPECT_EQ(listas().erros[0].corrigir, QString::fromUtf8("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"ITR\" "));
    EXPECT_TRUE(listas().erros[0].linha.contains("\"400004\""));
    EXPECT_EQ(listas().arquivos.last().status, int(EstadoArquivo::ComErros));
}

// --- AT 402 -----------------------------------------------------------------

TEST_F(EscritorTodasEntidadesTest, BudgetAnnulmentsOfTheMonth)
{
    // Annulments go out with delivery type "E", not with the monthly "M"; the last test of this
    // file lists which type starts which files.
    valores.tipoEnvio = "E";
    executar(dcr::AT_402());
    // Every negative entry of a budget item, as a positive total annulment;
    // the deductions' receipts among them.
    EXPECT_EQ(linhas("AT202301.DCR"),
              (QStringList{
                  "\"402\",\"057\",202300,\"03\",\"01\",\"11125301000\",\"1\",\"500000000\",\"300003\",20230126,20230126,202301,\"T\","
                  "300.00,\"ANULACAO DE RECEITA  ITBI RECOLHIDO EM DUPLICIDADE\",\"0000\"",
                  "\"402\",\"057\",202300,\"03\",\"01\",\"11210101401000\",\"1\",\"500000000\",\"400009\",20230119,20230119,202301,\"T\","
                  "186.40,\"ESTORNO DE LANCAMENTO EM DUPLICIDADE\",\"0000\"",
                  "\"402\",\"057\",202300,\"03\",\"01\",\"13100111401000\",\"1\",\"500000000\",\"400008\",20230125,20230125,202301,\"T\","
                  "250.00,\"ESTORNO PARCIAL  DESCONTO DE PONTUALIDADE DO ALUGUEL NAO APLICADO\",\"0000\"",
                  "\"402\",\"057\",202300,\"03\",\"01\",\"95171152401000\",\"1\",\"500000000\",\"400005\",20230112,20230112,202301,\"T\","
                  "696.55,\"DEDUCAO DE 20% DA COTAPARTE DO ITR PARA A FORMACAO DO FUNDEB\",\"0000\"",
                  "\"402\",\"057\",202300,\"03\",\"01\",\"9517200001000\",\"1\",\"500000000\",\"300007\",20230110,20230110,202301,\"T\","
                  "28774.11,\"DEDUCAO PARA A FORMACAO DO FUNDEB SOBRE O ICMS\",\"0000\"",
                  "\"402\",\"057\",202300,\"03\",\"01\",\"9517200001000\",\"1\",\"500000000\",\"300009\",20230112,20230112,202301,\"T\","
                  "4292.16,\"DEDUCAO PARA A FORMACAO DO FUNDEB SOBRE O IPVA\",\"0000\"",
              }));
    EXPECT_TRUE(listas().erros.isEmpty());
    // The file is listed with an amount of zero, although its annulments add up to 34,499.22.
    // Entry 400005 is in TR 401 too, there as -696.55 and here as 696.55.
    ASSERT_EQ(listas().oficio.size(), 1);
    EXPECT_EQ(listas().oficio[0].valor, 0);
}

// --- TX 403 -----------------------------------------------------------------

TEST_F(EscritorTodasEntidadesTest, ExtraBudgetReceiptsOfTheMonth)
{
    executar(dcr::TX_403());
    const QStringList l = linhas("TX202301.DCR");
    ASSERT_EQ(l.size(), 6);
    // The court code through the state's list; the document not zero-filled.
    EXPECT_EQ(l[1], "\"403\",\"057\",202300,\"03\",\"01\",000070000,\"400012\",20230131,202301,4310.27,"
                    "\"RETENCAO DE IRRF SOBRE A FOLHA DE JANEIRO DE 2023\",\"7\",\"LANCAMENTO 400012\",\"DIVERSOS CONTRIBUINTES\","
                    "\"0001\",\"015230\",\"400012\",20230131,2");
    // Unlike TR 401, the branch is filled to six digits ("015230") and the document is left at its
    // own length.
    EXPECT_EQ(l[2], "\"403\",\"057\",202300,\"03\",\"01\",000060000,\"400011\",20230131,202301,42.50,"
                    "\"ISS RETIDO NA FONTE  NFSE N 452  MANUTENCAO DE ARCONDICIONADO\",\"1\",\"45206918000120\","
                    "\"FRIO FORTE CLIMATIZACAO E SERVICOS LTDA\",\"0001\",\"015230\",\"400011\",20230131,2");
    // Splitting at commas is a fair count only while no text field holds one, so this also fails
    // if a comma from a history or a name reaches the line.
    for (const QString &linha : l)
        EXPECT_EQ(linha.split(',').size(), 19) << linha.toStdString();
    EXPECT_TRUE(listas().erros.isEmpty());
}

TEST_F(EscritorTodasEntidadesTest, ExtraBudgetReceiptOfANamedPayerWithoutDocument)
{
    // One payer has a NULL document and the other an empty string; both must count as having none.
    // The receipts differ in the cheque as well: 8801 gives type 1 with its check digit, NULL
    // gives type 2 with the entry number.
    db.exec({
        "INSERT INTO DESFOR (PK_DESFOR, CODIF, CODTIP, INSMF, NOME) VALUES (990001, 990001, '01', NULL, "
        "'Associação dos Feirantes')",
        "INSERT INTO DESFOR (PK_DESFOR, CODIF, CODTIP, INSMF, NOME) VALUES (990002, 990002, '02', '', 'Ana')",
        "INSERT INTO RECEIT (FK_FICHA, FICHA, CONTA, CODIF, NLANC, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB) VALUES "
        "(9003, 9003, '23115-X', 990001, 990011, DATE '2023-03-15', DATE '2023-03-15', 31.20, "
        "'ISS retido - serviço de limpeza do mercado', '8801', -1)",
        "INSERT INTO RECEIT (FK_FICHA, FICHA, CONTA, CODIF, NLANC, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB) VALUES "
        "(9003, 9003, '23115-X', 990002, 990012, DATE '2023-03-16', DATE '2023-03-16', 12.00, "
        "'ISS retido - aula de violão', NULL, -1)",
    });
    valores.mudarMes("03 - Março");
    executar(dcr::TX_403());
    // The reference here is the month generated, 202303, whereas TR 401 for the same month keeps
    // 202301.
    EXPECT_EQ(linhas("TX202303.DCR"),
              (QStringList{
                  "\"403\",\"057\",202300,\"03\",\"01\",000060000,\"990011\",20230315,202303,31.20,"
                  "\"ISS RETIDO  SERVICO DE LIMPEZA DO MERCADO\",\"6\",\"LANCAMENTO 990011\",\"ASSOCIACAO DOS FEIRANTES\","
                  "\"0001\",\"015230\",\"" + c3("8801") + "\",20230315,1",
                  "\"403\",\"057\",202300,\"03\",\"01\",000060000,\"990012\",20230316,202303,12.00,"
                  "\"ISS RETIDO  AULA DE VIOLAO\",\"6\",\"LANCAMENTO 990012\",\"ANA\",\"0001\",\"015230\",\"990012\",20230316,2",
              }));
    // A payer's name shorter than five characters is an error on its line.
    ASSERT_EQ(listas().erros.size(), 1);
    EXPECT_EQ(listas().erros[0].seq, 14);
    EXPECT_EQ(listas().erros[0].id, QString::fromUtf8("NOME OU RAZÃO SOCIAL DO CONTRIBUINTE"));
    // The value is quoted as stored, "Ana", while the line in the file has it in capitals. The
    // line is written in spite of the error.
    EXPECT_EQ(listas().erros[0].corrigir, QString::fromUtf8("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Ana\" "));
    EXPECT_TRUE(listas().erros[0].linha.contains("\"990012\""));
}

// --- AX 404 -----------------------------------------------------------------

TEST_F(EscritorTodasEntidadesTest, ExtraBudgetAnnulmentsReadTheItemsCourtCode)
{
    // AX 404 belongs to the same "E" delivery as AT 402.
    valores.tipoEnvio = "E";
    executar(dcr::AX_404());
    // The code is the revenue item's own (RECDIS.BALCO_TCE), through the
    // state's list; the reference is the exercise's first month.
    EXPECT_EQ(linhas("AX202301.DCR"),
              QStringList{"\"404\",\"057\",202300,\"03\",\"01\",000070000,\"400013\",20230131,20230131,202301,\"T\",120.00,"
                          "\"ESTORNO DE RETENCAO DE IRRF A MAIOR  SERVIDOR MATRICULA 000418\""});
    EXPECT_TRUE(listas().erros.isEmpty());
}

// --- who writes what ----------------------------------------------------------

TEST_F(EscritorTodasEntidadesTest, ReceiptsMonthlyAnnulmentsAtTheEndOfTermBudgetOnesNotForTheChamber)
{
    frame(); // opens the test's connection
    // Each row gives the responsible party, the delivery type and the files expected to start, in
    // the group's order: TR, AT, TX, AX. For "PR", types "M" and "A" start the receipts, "E" the
    // annulments and "O" nothing. Type "X" starts both sorts, but "CA" still goes without the two
    // budget files.
    struct Caso {
        const char *responsavel, *envio;
        QStringList iniciados;
    } casos[] = {
        {"PR", "M", {"TR202301.DCR", "TX202301.DCR"}},
        {"PR", "A", {"TR202301.DCR", "TX202301.DCR"}},
        {"PR", "E", {"AT202301.DCR", "AX202301.DCR"}},
        {"PR", "O", {}},
        {"UG", "X", {"TR202301.DCR", "AT202301.DCR", "TX202301.DCR", "AX202301.DCR"}},
        {"CA", "X", {"TX202301.DCR", "AX202301.DCR"}},
    };
    for (const Caso &c : casos) {
        // A new folder, a copy of the values and a new generator for each row keep one row's files
        // and lists out of the next. The folder is declared first, so it is removed only after the
        // generator is gone.
        QTemporaryDir pasta;
        ValoresExecucao v = valores;
        v.responsavel = c.responsavel;
        v.tipoEnvio = c.envio;
        v.pasta = pasta.path();
        TDM_GerarArquivos dm(conexao, v);
        // The answer is the same in every row, so differences in what starts come from the
        // responsible party and the delivery type alone.
        dm.setVerificaSeFaz([](const QString &, const QString &) { return true; });
        // The whole group is run in every row; leaving a writer out is up to the generator, and
        // one left out does not appear in the list of files.
        for (const Escritor &e : escritoresDCR())
            dm.executar(e);
        QStringList iniciados;
        for (const ItemLista &a : dm.listas().arquivos)
            iniciados << a.nome;
        // Only the names and their order are compared, since no balance is put in for TR 401 and
        // the statuses are not the subject here.
        EXPECT_EQ(iniciados, c.iniciados) << c.responsavel << " " << c.envio;
    }
}
