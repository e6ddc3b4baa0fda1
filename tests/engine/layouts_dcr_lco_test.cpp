// Layouts of the groups DCR (revenue documents) and LCO (procurement and
// contracts): each record over a small fixture of its own, and a run of both
// groups over the demo month.
#include "arquivo.h"
#include "record_test_fixture.h"
#include "historico.h"
#include "kalde.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Returns the text as an SQL literal, doubling each apostrophe so that it can't end the literal
// early: D'Água becomes 'D''Água'. The inner QString(text) makes a copy because replace() changes
// the string it is called on. An empty text gives '' and not NULL, so a column that must be NULL
// goes through qn() or a spelled-out "NULL".
QString q(const QString &text) { return QLatin1Char('\'') + QString(text).replace("'", "''") + QLatin1Char('\''); }
/// A quoted text, or NULL for an empty one.
QString qn(const QString &text) { return text.isEmpty() ? QStringLiteral("NULL") : q(text); }

// The fixture's own entities, clear of the demo's (keys from 900000): a
// water and sewage service (900001, unit 01/09/01) with one manager, a
// second one (900002, unit 01/09/02) whose location changed hands and keeps
// both managers, and a third (900003, unit 01/09/03) with a coordinator only.
const QStringList kEntidades = {
    "INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODTCE, DB) VALUES ('01', '09', 'Saneamento', '09', -1)",
    "INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, DB) "
    "VALUES (900001, '01', '09', '01', 'Serviço Autônomo de Água e Esgoto', '11', '010901', -1)",
    "INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, DB) "
    "VALUES (900002, '01', '09', '02', 'Fundo de Saneamento Rural', '12', '010902', -1)",
    "INSERT INTO TABUNIDADE (PK_TABUNIDADE, PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO, DB) "
    "VALUES (900003, '01', '09', '03', 'Consórcio de Resíduos Sólidos', '13', '010903', -1)",
    "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, CODMUNTCE, TIPO_TCE, CODAUDESP, CODLO_TCE) "
    "VALUES (900001, 0, 'Serviço Autônomo de Água e Esgoto', 187, 3, 11, '010901')",
    "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, CODMUNTCE, TIPO_TCE, CODAUDESP, CODLO_TCE) "
    "VALUES (900002, 0, 'Fundo de Saneamento Rural', 187, 3, 12, '010902')",
    "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, CODMUNTCE, TIPO_TCE, CODAUDESP, CODLO_TCE) "
    "VALUES (900003, 0, 'Consórcio de Resíduos Sólidos', 187, 3, 13, '010903')",
    "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, CARGO, TIPO, CODLO, DT_INICIO, DB) "
    "VALUES (900001, 900001, '101.202.303-64', 'Otávio Sérgio Pinheiro Lima', '03', '1', '010901', DATE '2021-01-04', -1)",
    "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, CARGO, TIPO, CODLO, DT_INICIO, DT_FIM, DB) "
    "VALUES (900002, 900002, '202.303.403-50', 'Alice Nogueira Bessa', '03', '1', '010902', DATE '2021-01-04', "
    "DATE '2023-02-28', -1)",
    "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, CARGO, TIPO, CODLO, DT_INICIO, DB) "
    "VALUES (900003, 900003, '303.404.503-47', 'Bruno Teixeira Campelo', '02', '1', '010902', DATE '2023-03-01', -1)",
    "INSERT INTO TCMCE_GEST (PK_TCMCE_GEST, CODIGO, CPF, NOME, CARGO, TIPO, CODLO, DT_INICIO, DB) "
    "VALUES (900004, 900004, '404.505.603-33', 'Carla Freitas Monte', '30', '3', '010903', DATE '2021-01-04', -1)",
    // Suppliers and payers: documents kept with their masks, but for one CNPJ
    // typed without them (14 characters, taken for a CPF) and one mistyped.
    "INSERT INTO DESFOR (PK_DESFOR, CODIF, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF) VALUES (900001, 900001, "
    "'90.123.456/0001-31', 'Hidrotec Saneamento Ltda', 'Rua Frei Damião, 40 - Centro', '(88)3547-0101', '63578-000', "
    "'São Joaquim do Açude Velho', 'CE')",
    "INSERT INTO DESFOR (PK_DESFOR, CODIF, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF) VALUES (900002, 900002, "
    "'505.606.703-20', 'Benedito Araújo Sales', 'Sítio Riacho Fundo, s/n', '(88)99900-1122', '63578-000', "
    "'São Joaquim do Açude Velho', 'CE')",
    "INSERT INTO DESFOR (PK_DESFOR, CODIF, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF) VALUES (900003, 900003, "
    "'91234567000188', 'Química do Nordeste Ltda', 'Avenida Industrial, 900', '(85)3333-4444', '61939-000', "
    "'Maracanaú', 'CE')",
    "INSERT INTO DESFOR (PK_DESFOR, CODIF, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF) VALUES (900004, 900004, "
    "'92.345.678/0001', 'Bombas Sertão Ltda', 'Rua do Comércio, 12', NULL, '63900-000', 'Quixadá', 'CE')",
};

// Base of the DCR and LCO fixtures. It adds the three entities, their managers and the suppliers
// to what RecordTestFixture sets up; each derived class then adds the rows its own group reads.
// The rows in kEntidades are shared by both groups, so a change to a name, document or manager
// there shows up in expected lines of both.
class DcrLcoLayoutsTest : public RecordTestFixture {
protected:
    DcrLcoLayoutsTest() : RecordTestFixture("dcr_lco") {}
    void SetUp() override
    {
        // The base comes first because the lines below use the database and the run parameters it
        // prepares. The run is set to the service alone (900001) and to March 2023; a test that
        // wants another entity overwrites params.entidades before it calls run().
        RecordTestFixture::SetUp();
        marcoDe2023("900001");
        db.exec(kEntidades);
    }
    // Joins the texts of the last run's findings with line breaks, without one at the end, and
    // gives an empty string when there are none. Comparing the result with a literal therefore
    // checks the number and the order of the findings as well as their wording. Elsewhere it is
    // the message printed when a run that should have no findings has some.
    std::string descriptions() const
    {
        QStringList out;
        for (const Finding &f : findings)
            out << f.descricao;
        return out.join("\n").toStdString();
    }
    /// The history table of the budget revenue, which TR 401 reads.
    void orcamentoReceita(const QStringList &rows = {})
    {
        // VerificarTabela has to come before the inserts, as the table isn't there in a fresh
        // fixture. An ASSERT inside a helper leaves the helper only: after a failure here the rows
        // are not inserted, but the calling test goes on and is reported as failed.
        QString error;
        ASSERT_TRUE(VerificarTabela(con.db(), *recordTypeByClass("TORCRE201"), &error)) << error.toStdString();
        // Each row passed in is five quoted values, in the order organ, unit, revenue code, source
        // group and source, such as '09', '01', '161001120000000', '1', '501000000'. They are
        // pasted between the fixed exercise and the fixed description, so a row with more or fewer
        // values breaks the statement.
        QStringList sql;
        for (const QString &r : rows)
            sql << "INSERT INTO KALDE_ORC_RE201 (MES_REF, TIPODOC, MUNICOD, EXERCORC, CODORG, CODUNIDORC, CODRECEITORC, "
                   "CODGRUPFONT, CODESPFONT, DESCDETALRECEITORC, VALPREVISTORC) VALUES ('01', '201', '187', '202300', "
                       + r + ", 'X', '1000.00')";
        // With no rows this leaves the table there but empty, which is enough for TR 401 to run
        // without any mapping taking effect.
        db.exec(sql);
    }

};

// --- DCR ----------------------------------------------------------------------

/// A revenue entry. Dates are "dd.mm.yyyy"; an empty text is NULL.
struct Receita {
    // The entry number is also what the files show as the receipt number, and as the bank document
    // number when the entry has no cheque: entry 900002 without a cheque gives "900002" in both
    // places.
    int nlanc = 0;
    // The revenue item, written to both FK_FICHA and FICHA. It decides which records can list the
    // entry: 900001 to 900003 are budget items (TR 401 and AT 402), 9901 and 9902 are extra-budget
    // ones (TX 403 and AX 404).
    int ficha = 0;
    // Must be a CONTA of the DESCON rows in kReceitas. The default is the bank account; CAIXA-SAAE
    // is the cash account.
    QString conta = "12345-X";
    // Key of the payer in DESFOR, pasted as a number. When it is empty the line has "LANCAMENTO"
    // with the entry number in place of a document, and "DIVERSOS CONTRIBUINTES" as the name.
    QString codif = {};
    // Date the money came in, which is the receipt date of the lines. It also stands in for the
    // entry date below when that one is empty.
    QString dtrec = {};
    // Entry date. This is the date that places a receipt in a month's file, so set it apart from
    // dtrec to test an entry made in a later month than the receipt.
    QString dtlan = {};
    // The amount as SQL number text with a decimal point, pasted without quotes; it can't be left
    // empty. Its sign matters: on an ordinary item a negative amount is an annulment, while on a
    // deduction item the negative amount is the deduction itself and a positive one takes it back.
    QString varec = {};
    QString histo = {};
    QString cheque = {};
    // For an entry on a deduction item, the item the deduction is taken from. The code in the file
    // joins both: 95 and the ITR share's 17115201 give "951711520100000".
    QString fichaDeduz = {};
    // The commitment the amount was withheld from. Its expense classification tells a payroll from
    // an ordinary payment, and so the kind of contributor in the line.
    QString pkemp = {};
    // Number of the entry that this one annuls. AT 402 takes the receipt number and the second
    // date from that entry, and compares the two amounts to tell a total annulment from a partial
    // one.
    QString anula = {};
};

// Builds the insert for one entry. Empty optional fields become an unquoted NULL, and an empty
// entry date takes the receipt date.
QString insertReceita(const Receita &r)
{
    // The arguments are filled in two calls because one call of arg() takes at most nine texts:
    // the first fills %1 to %9, the second %10 to %12. The second call also scans what the first
    // one put in, so an account containing a percent sign and a digit would be taken for a
    // placeholder.
    return QStringLiteral("INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, "
                          "DTLAN, VAREC, HISTO, CHEQUE, DB) VALUES (%1, %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, -1)")
        .arg(QString::number(r.ficha), r.fichaDeduz.isEmpty() ? "NULL" : r.fichaDeduz, r.pkemp.isEmpty() ? "NULL" : r.pkemp,
             q(r.conta), r.codif.isEmpty() ? "NULL" : r.codif, QString::number(r.nlanc),
             r.anula.isEmpty() ? "NULL" : r.anula, q(r.dtrec), q(r.dtlan.isEmpty() ? r.dtrec : r.dtlan))
        .arg(r.varec, q(r.histo), qn(r.cheque));
}

// The service's accounts and revenue (accounting codes beginning with 9 are
// deductions): a bank account, a cash account, the water tariff (900001), the ITR share (900003) with its FUNDEB deduction
// (900002), an extra-budget withholding account (9901) and a deposit account
// whose ledger account begins with 3237 (9902); a payroll commitment and an
// ordinary one.
const QStringList kReceitas = {
    "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, PODERCC, ORGAOCC, UNIDADECC, DB) "
    "VALUES ('12345-X', 900001, '001', '1523-0', '12345-X', '312101', '01', '09', '01', -1)",
    "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, PODERCC, ORGAOCC, UNIDADECC, DB) "
    "VALUES ('CAIXA-SAAE', 900001, '000', NULL, NULL, '311101', '01', '09', '01', -1)",
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (900001, '1610011190001', '1.6.1.0.01.1.1')",
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (900002, '95900002', '95.1.7.1.1.52.0.1')",
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (900003, '1711520190003', '1.7.1.1.52.0.1')",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, EMPRESA, CODRE, FONRO, EXTRA, COMPFR_STN, DB) "
    "VALUES (900001, 900001, 900001, 900001, '1610011190001', '1500000000', 'N', 0, -1)",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, EMPRESA, CODRE, FONRO, EXTRA, COMPFR_STN, DB) "
    "VALUES (900002, 900002, 900002, 900001, '95900002', '1540000000', 'N', 1070, -1)",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, EMPRESA, CODRE, FONRO, EXTRA, COMPFR_STN, DB) "
    "VALUES (900003, 900003, 900003, 900001, '1711520190003', '1500000000', 'N', 0, -1)",
    "INSERT INTO EXTRA (PK_EXTRA, DB, EMPRESA, EXTRA, BALCO_TIPO, BALCO) VALUES (900001, -1, 900001, 9901, '218820104', '322102')",
    "INSERT INTO EXTRA (PK_EXTRA, DB, EMPRESA, EXTRA, BALCO_TIPO, BALCO) VALUES (900002, -1, 900001, 9902, '218920700', '323701')",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, BALCO, FK_EXTRA, FICHA_EXTRA, DB) "
    "VALUES (909901, 9901, 900001, 'S', '322102', 900001, 9901, -1)",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, BALCO, FK_EXTRA, FICHA_EXTRA, DB) "
    "VALUES (909902, 9902, 900001, 'S', '323701', 900002, 9902, -1)",
    "INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, DB, DATAE, VADEM, CATEC) "
    "VALUES (900001, 900001, 1, -1, DATE '2023-03-01', 52000, '3.1.90.11.00')",
    "INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, DB, DATAE, VADEM, CATEC) "
    "VALUES (900002, 900002, 1, -1, DATE '2023-03-01', 800, '3.3.90.39.00')",
};

// Receipts of March: by a company with a cheque, by a person, at the cash
// desk without a payer, withheld from a payroll and from an ordinary
// commitment, the ITR share and its deduction (negative).
const Receita kCheque{.nlanc = 900001, .ficha = 900001, .codif = "900001", .dtrec = "06.03.2023", .dtlan = "07.03.2023",
                      .varec = "3842.6", .histo = "Tarifa de água do mês - consumo industrial", .cheque = "4512"};
// No cheque and no entry date, so the line shows the entry number as its bank document and 8 March
// for both dates. Several tests reuse this receipt as the plain case and change a copy of it.
const Receita kPessoa{.nlanc = 900002, .ficha = 900001, .codif = "900002", .dtrec = "08.03.2023", .varec = "64.2",
                      .histo = "Tarifa de água - ligação rural"};
// On the cash account and without a payer. Changing the account alone is what turns the bank,
// agency, account and document kind of the line into those of a cash desk.
const Receita kCaixa{.nlanc = 900003, .ficha = 900001, .conta = "CAIXA-SAAE", .dtrec = "09.03.2023", .varec = "35.5",
                     .histo = "Tarifas recebidas no caixa"};
// Has the same payer as the next receipt and differs by the commitment: 900001 is classified
// 3.1.90.11.00, a payroll. The pair shows that kind 6 comes from the commitment and not from the
// payer.
const Receita kFolha{.nlanc = 900004, .ficha = 900001, .codif = "900002", .dtrec = "10.03.2023", .varec = "48",
                     .histo = "Tarifa descontada em folha", .pkemp = "900001"};
// Commitment 900002 is classified 3.3.90.39.00, so the payer keeps kind 2, that of a person.
const Receita kServico{.nlanc = 900005, .ficha = 900001, .codif = "900002", .dtrec = "10.03.2023", .varec = "12",
                       .histo = "Tarifa descontada de pagamento", .pkemp = "900002"};
// The full ITR share. The deduction below is a fifth of it: 3482.75 times 0.20 is 696.55. Change
// both amounts together to keep the pair coherent.
const Receita kItr{.nlanc = 900006, .ficha = 900003, .dtrec = "12.03.2023", .varec = "3482.75", .histo = "Cota-parte do ITR"};
// Negative because it lowers the revenue, which on a deduction item is the normal receipt: TR 401
// writes it as 696.55. The amount's sign has to be read together with the item, or this entry
// would go to AT 402.
const Receita kDeducao{.nlanc = 900007, .ficha = 900002, .dtrec = "12.03.2023", .varec = "-696.55",
                       .histo = "Dedução do ITR para o FUNDEB", .fichaDeduz = "900003"};

// Fixture of the DCR tests: the service's accounts, revenue items and two commitments on top of
// the shared entities. No receipt is inserted here, so each test chooses its own through
// receitas() and the expected files hold nothing else.
class DcrLayoutsTest : public DcrLcoLayoutsTest {
protected:
    void SetUp() override
    {
        DcrLcoLayoutsTest::SetUp();
        // These rows refer to entity 900001, which the base class has just inserted, so the order
        // of the two steps matters.
        db.exec(kReceitas);
    }
    // Inserts the entries in one batch. It can be called more than once in a test, as long as the
    // entry numbers don't repeat those already used.
    void receitas(const std::vector<Receita> &rs)
    {
        QStringList sql;
        for (const Receita &r : rs)
            sql << insertReceita(r);
        db.exec(sql);
    }
};

} // namespace

TEST_F(DcrLayoutsTest, BudgetReceiptsOfTheMonthWithTheirContributorAndCredit)
{
    // TR 401 reads this table even when no mapping is in play; without it the run ends in an
    // error, as a later test shows.
    orcamentoReceita();
    receitas({kCheque, kPessoa, kCaixa, kFolha, kServico, kItr, kDeducao});
    // How the first line gets its values: item code 1.6.1.0.01.1.1 gives the digits 16100111,
    // filled with zeros to fifteen; source 1500000000 splits into "1" and "500000000"; agency
    // 1523-0 becomes "015230" and account 12345-X "000012345X". The last field is the item's
    // COMPFR_STN in four digits, 1070 for the deduction and 0000 for the others.
    auto a = run("TDCRTR401");
    // A run reports "I" when it starts and one more status when it ends: "S" here, "E" when it
    // fails and "0" when it has no line to give. Comparing the whole list also shows that nothing
    // else was reported between the two.
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions();
    // The name is made of the first two letters of the record's code, the year and month of the
    // run, and the group as the extension.
    EXPECT_EQ(a->GetFileName(), "TR202303.DCR");
    // A cheque is written with its check digit (004512 and 8); a cash account
    // is bank 9999 and document kind 9; the payroll withholding is kind 6
    // whatever the payer; the deduction is written positive under 95 and the
    // deducted item's code.
    EXPECT_EQ(written(*a),
              "\"401\",\"187\",202300,\"09\",\"01\",\"161001110000000\",\"1\",\"500000000\",\"900001\",20230306,202303,"
              "3842.60,\"TARIFA DE AGUA DO MES  CONSUMO INDUSTRIAL\",\"1\",\"90123456000131\",\"HIDROTEC SANEAMENTO LTDA\","
              "\"0001\",\"015230\",\"000012345X\",\"0045128\",20230307,1,\"0000\"\r\n"
              "\"401\",\"187\",202300,\"09\",\"01\",\"161001110000000\",\"1\",\"500000000\",\"900002\",20230308,202303,"
              "64.20,\"TARIFA DE AGUA  LIGACAO RURAL\",\"2\",\"50560670320\",\"BENEDITO ARAUJO SALES\",\"0001\",\"015230\","
              "\"000012345X\",\"900002\",20230308,2,\"0000\"\r\n"
              "\"401\",\"187\",202300,\"09\",\"01\",\"161001110000000\",\"1\",\"500000000\",\"900003\",20230309,202303,"
              "35.50,\"TARIFAS RECEBIDAS NO CAIXA\",\"7\",\"LANCAMENTO 900003\",\"DIVERSOS CONTRIBUINTES\",\"9999\","
              "\"000000\",\"0000000000\",\"900003\",20230309,9,\"0000\"\r\n"
              "\"401\",\"187\",202300,\"09\",\"01\",\"161001110000000\",\"1\",\"500000000\",\"900004\",20230310,202303,"
              "48.00,\"TARIFA DESCONTADA EM FOLHA\",\"6\",\"50560670320\",\"BENEDITO ARAUJO SALES\",\"0001\",\"015230\","
              "\"000012345X\",\"900004\",20230310,2,\"0000\"\r\n"
              "\"401\",\"187\",202300,\"09\",\"01\",\"161001110000000\",\"1\",\"500000000\",\"900005\",20230310,202303,"
              "12.00,\"TARIFA DESCONTADA DE PAGAMENTO\",\"2\",\"50560670320\",\"BENEDITO ARAUJO SALES\",\"0001\",\"015230\","
              "\"000012345X\",\"900005\",20230310,2,\"0000\"\r\n"
              "\"401\",\"187\",202300,\"09\",\"01\",\"171152010000000\",\"1\",\"500000000\",\"900006\",20230312,202303,"
              "3482.75,\"COTAPARTE DO ITR\",\"7\",\"LANCAMENTO 900006\",\"DIVERSOS CONTRIBUINTES\",\"0001\",\"015230\","
              "\"000012345X\",\"900006\",20230312,2,\"0000\"\r\n"
              "\"401\",\"187\",202300,\"09\",\"01\",\"951711520100000\",\"1\",\"540000000\",\"900007\",20230312,202303,"
              "696.55,\"DEDUCAO DO ITR PARA O FUNDEB\",\"7\",\"LANCAMENTO 900007\",\"DIVERSOS CONTRIBUINTES\",\"0001\","
              "\"015230\",\"000012345X\",\"900007\",20230312,2,\"1070\"\r\n");
}

TEST_F(DcrLayoutsTest, BudgetReceiptsLeaveOutAnnulmentsOtherMonthsAndExtraBudgetEntries)
{
    orcamentoReceita();
    // Received and entered in February. Both dates have to be changed: an entry date in March
    // would bring the receipt into the file, as the last entry of this test shows.
    Receita fevereiro = kPessoa;
    fevereiro.nlanc = 900011;
    fevereiro.dtrec = fevereiro.dtlan = "28.02.2023";
    Receita anulacao = kPessoa; // negative on an ordinary item: AT 402
    anulacao.nlanc = 900012;
    anulacao.varec = "-64.2";
    Receita estornoDeducao = kDeducao; // positive on a deduction item: AT 402
    estornoDeducao.nlanc = 900013;
    estornoDeducao.varec = "100";
    // Item 9901 is extra-budget, so this entry belongs to TX 403 though its date and sign would
    // fit here.
    Receita extra{.nlanc = 900014, .ficha = 9901, .dtrec = "10.03.2023", .varec = "500", .histo = "IRRF"};
    Receita recebidaAntes = kPessoa; // came in in February, entered in March: in March's file
    recebidaAntes.nlanc = 900015;
    recebidaAntes.dtrec = "27.02.2023";
    recebidaAntes.dtlan = "01.03.2023";
    receitas({fevereiro, anulacao, estornoDeducao, extra, recebidaAntes});
    auto a = run("TDCRTR401");
    // One entry of the five is left. It was received on 27 February and entered on 1 March, so the
    // month is taken from the entry date; had the receipt date been used, the list would be empty.
    EXPECT_EQ(campos(*a, "NumTalaoReceit"), std::vector<std::string>({"\"900015\""}));
    // The line still shows the day the money came in, not the entry date that put it in March's
    // file.
    EXPECT_EQ(campos(*a, "DtTalaoReceit"), std::vector<std::string>({"20230227"}));

    // Another entity's receipts are not in the list.
    params.entidades = "900002";
    // The receipt is a good one for March, but it belongs to the service (900001) while the run is
    // now for the rural fund (900002). The entity is therefore the one reason for the empty
    // result.
    receitas({kPessoa});
    EXPECT_TRUE(run("TDCRTR401")->Linhas().empty());
}

TEST_F(DcrLayoutsTest, RevenueMappingAppliesOnlyWhenTheImportedBudgetHasTheNewCode)
{
    // The tariff is mapped to a detailed code; the ITR to a code the
    // budget has for another unit only.
    db.exec({"INSERT INTO KALDE_DEPARA_CODREC VALUES ('161001110000000', '1', '500000000', '161001120000000', '1', '501000000')",
             "INSERT INTO KALDE_DEPARA_CODREC VALUES ('171152010000000', '1', '500000000', '171152020000000', '1', '500000000')"});
    // A mapping row holds the old code, group and source followed by the new ones. Both receipts
    // match the old half of a row, so what tells them apart is whether the new half is in the
    // imported budget.
    receitas({kPessoa, kItr});
    // The tariff's new code is there for unit 09/01, the unit of the receipts. The ITR's new code
    // is there for unit 09/02 only, so a lookup that ignored the unit would wrongly apply it.
    orcamentoReceita({"'09', '01', '161001120000000', '1', '501000000'", "'09', '02', '171152020000000', '1', '500000000'"});
    auto a = run("TDCRTR401");
    // The fields are compared as lists below, so the number of lines is settled first.
    ASSERT_EQ(a->Linhas().size(), 2u);
    // The tariff takes its new code and, in the next check, its new source 501000000. The ITR
    // share keeps its own code and source, and nothing is lost from the file.
    EXPECT_EQ(campos(*a, "CodReceitOrc"), std::vector<std::string>({"\"161001120000000\"", "\"171152010000000\""}));
    EXPECT_EQ(campos(*a, "CodEspecFont"), std::vector<std::string>({"\"501000000\"", "\"500000000\""}));
}

// The mapping table written as BR 301 reads it (the 8 digits of the code,
// the new code likewise) never applied to the receipts: TR 401 looked only
// for the code followed by "0000000".
TEST_F(DcrLayoutsTest, RevenueMappingWrittenWithTheShortCodeAppliesToReceipts)
{
    // Both codes are given in eight digits while the receipt's code and the imported budget have
    // fifteen. For the mapping to apply, 16100111 must match 161001110000000, and 16100112 must be
    // found in the budget as 161001120000000.
    db.exec({"INSERT INTO KALDE_DEPARA_CODREC VALUES ('16100111', '1', '500000000', '16100112', '1', '501000000')"});
    receitas({kPessoa});
    orcamentoReceita({"'09', '01', '161001120000000', '1', '501000000'"});
    auto a = run("TDCRTR401");
    EXPECT_TRUE(findings.empty()) << descriptions();
    // The whole line is compared to show that the mapping changes the code and the source and
    // leaves the payer, bank and document fields as they are without a mapping.
    EXPECT_EQ(lines(*a), std::vector<std::string>({
                             "\"401\",\"187\",202300,\"09\",\"01\",\"161001120000000\",\"1\",\"501000000\",\"900002\","
                             "20230308,202303,64.20,\"TARIFA DE AGUA  LIGACAO RURAL\",\"2\",\"50560670320\","
                             "\"BENEDITO ARAUJO SALES\",\"0001\",\"015230\",\"000012345X\",\"900002\",20230308,2,\"0000\"",
                         }));
}

// The other DCR tests of TR 401 call orcamentoReceita() first; leaving it out is the whole point
// of this one. The failure must reach the user as a finding and a final status, not as an empty
// file that looks like a month without revenue.
TEST_F(DcrLayoutsTest, BudgetReceiptsFailWithoutTheImportedBudgetTable)
{
    // A database that never imported an RE file has no KALDE_ORC_RE201.
    receitas({kPessoa});
    auto a = run("TDCRTR401");
    // The run still reports its start and then ends with "E".
    EXPECT_EQ(statuses, QStringList({"I", "E"}));
    // Exactly one finding is expected, and the ASSERT guards the access to findings[0] below.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].coluna, 0);
    EXPECT_TRUE(findings[0].descricao.startsWith("Erro - ")) << descriptions();
    // The message has to name the table, as that is what tells the user which import is lacking.
    EXPECT_TRUE(findings[0].descricao.contains("KALDE_ORC_RE201")) << descriptions();
    EXPECT_TRUE(a->Linhas().empty());
}

TEST_F(DcrLayoutsTest, BudgetReceiptAlreadySentForTheMonthIsAnError)
{
    // TR 401 is monthly: its key has the reference month, and a line sent for
    // March is reported (and kept); one sent for February is not.
    orcamentoReceita();
    receitas({kPessoa, kCaixa});
    QString error;
    // Creates the record's own history table; the rows inserted next stand for lines sent in
    // earlier runs.
    ASSERT_TRUE(VerificarTabela(con.db(), *recordTypeByClass("TDCRTR401"), &error)) << error.toStdString();
    // The two rows have the full key of one receipt each, 900002 and 900003, and differ in the
    // month they were sent in: '03' for the first and '02' for the second. Their key values must
    // be spelled as the file writes them, or neither would match.
    db.exec({"INSERT INTO KALDE_DCR_TR401 (MES_REF, TIPODOC, MUNICOD, EXERCORC, CODORG, CODUNIDORC, CODRECEITORC, CODGRUPFONT, "
             "CODESPECFONT, NUMTALAORECEIT, DTTALAORECEIT, DTREFDOC) VALUES ('03', '401', '187', '202300', '09', '01', "
             "'161001110000000', '1', '500000000', '900002', '20230308', '202303')",
             "INSERT INTO KALDE_DCR_TR401 (MES_REF, TIPODOC, MUNICOD, EXERCORC, CODORG, CODUNIDORC, CODRECEITORC, CODGRUPFONT, "
             "CODESPECFONT, NUMTALAORECEIT, DTTALAORECEIT, DTREFDOC) VALUES ('02', '401', '187', '202300', '09', '01', "
             "'161001110000000', '1', '500000000', '900003', '20230309', '202303')"});
    auto a = run("TDCRTR401");
    EXPECT_EQ(descriptions(), "Erro - Linha 1 Já Existente no banco");
    // The repeated line is reported and still stays in the file, unlike a line of AT 402, which is
    // dropped.
    EXPECT_EQ(a->Linhas().size(), 2u);
}

TEST_F(DcrLayoutsTest, AnnulmentsOfBudgetReceiptsTotalOrPartial)
{
    // The receipt of the 8th partly annulled on the 20th, the cash receipt in
    // full on the 21st, and a deduction taken back (positive on the deduction
    // item) in full.
    Receita parcial{.nlanc = 900021, .ficha = 900001, .codif = "900002", .dtrec = "20.03.2023", .varec = "-20",
                    .histo = "Estorno parcial", .anula = "900002"};
    // The amount cancels the cash receipt exactly: -35.5 against 35.5 gives "T". The partial one
    // above takes 20 from 64.20 and gives "P".
    Receita total{.nlanc = 900022, .ficha = 900001, .conta = "CAIXA-SAAE", .dtrec = "21.03.2023", .varec = "-35.5",
                  .histo = "Estorno de lançamento em duplicidade", .anula = "900003"};
    // On a deduction item the signs are turned round: the deduction was -696.55, so taking it back
    // is positive. The line shows 696.55, with the same joined code and complement 1070 as the
    // deduction has in TR 401.
    Receita deducao{.nlanc = 900023, .ficha = 900002, .dtrec = "22.03.2023", .varec = "696.55", .histo = "Estorno da dedução",
                    .fichaDeduz = "900003", .anula = "900007"};
    // The annulled receipts are inserted with their annulments because AT 402 looks them up. The
    // ITR share and the other receipts of the list must not give a line of their own: seven
    // entries, three lines.
    receitas({kPessoa, kCaixa, kItr, kDeducao, parcial, total, deducao});
    auto a = run("TDCRAT402");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions();
    // The number is the annulled receipt's; the annulling entry's date comes
    // first, the annulled receipt's entry date second.
    EXPECT_EQ(written(*a),
              "\"402\",\"187\",202300,\"09\",\"01\",\"161001110000000\",\"1\",\"500000000\",\"900002\",20230320,20230308,"
              "202303,\"P\",20.00,\"ESTORNO PARCIAL\",\"0000\"\r\n"
              "\"402\",\"187\",202300,\"09\",\"01\",\"161001110000000\",\"1\",\"500000000\",\"900003\",20230321,20230309,"
              "202303,\"T\",35.50,\"ESTORNO DE LANCAMENTO EM DUPLICIDADE\",\"0000\"\r\n"
              "\"402\",\"187\",202300,\"09\",\"01\",\"951711520100000\",\"1\",\"540000000\",\"900007\",20230322,20230312,"
              "202303,\"T\",696.55,\"ESTORNO DA DEDUCAO\",\"1070\"\r\n");
}

TEST_F(DcrLayoutsTest, AnnulmentSentInAnEarlierMonthIsLeftOutSilently)
{
    // AT 402 is not monthly, but its reference field is DtRefDocAnul, which
    // stays in the history key: a line sent with another reference month is
    // not the same line.
    Receita total{.nlanc = 900022, .ficha = 900001, .conta = "CAIXA-SAAE", .dtrec = "21.03.2023", .varec = "-35.5",
                  .histo = "Estorno", .anula = "900003"};
    // The annulled receipt has to be there too, since the line takes its number and date from it.
    receitas({kCaixa, total});
    QString error;
    ASSERT_TRUE(VerificarTabela(con.db(), *recordTypeByClass("TDCRAT402"), &error)) << error.toStdString();
    // One value for each of the sixteen fields of AT 402, in file order; the month is put in front
    // when the row is inserted. The insert names no columns, so a new or moved field in the layout
    // has to be followed here. The placeholder is the reference month, DtRefDocAnul.
    const QString linha = "'402', '187', '202300', '09', '01', '161001110000000', '1', '500000000', '900003', '20230321', "
                          "'20230309', '%1', 'T', '35.50', 'ESTORNO', '0000'";
    db.exec({"INSERT INTO KALDE_DCR_AT402 VALUES ('02', " + linha.arg("202302") + ")"});
    // The history has the same annulment under reference month 202302 while the run writes 202303.
    // The keys differ in that field, so the line is still given.
    EXPECT_EQ(run("TDCRAT402")->Linhas().size(), 1u);
    // Now the reference month agrees too and the line counts as already sent.
    db.exec({"INSERT INTO KALDE_DCR_AT402 VALUES ('03', " + linha.arg("202303") + ")"});
    auto a = run("TDCRAT402");
    // Nothing is reported when such a line is left out; the empty file and the final status below
    // are the only signs of it.
    EXPECT_TRUE(findings.empty()) << descriptions();
    EXPECT_TRUE(a->Linhas().empty());
    // A run left without lines ends with "0" and not with "S", even though it found an annulment
    // to look at.
    EXPECT_EQ(statuses.last(), "0");
}

TEST_F(DcrLayoutsTest, ExtraBudgetReceiptsAndTheirAnnulments)
{
    // A cheque on an extra-budget entry gets the same treatment as on a budget one: number 88 is
    // written with six digits and its check digit, "0000884", and the document kind is 1.
    Receita retencao{.nlanc = 900031, .ficha = 9901, .codif = "900001", .dtrec = "10.03.2023", .varec = "500",
                     .histo = "IRRF retido - NFS-e 77", .cheque = "88"};
    // A payroll withholding without a payer. The kind is 6 because of the commitment, while the
    // document and the name fall back on the entry number and the general contributor.
    Receita folha{.nlanc = 900032, .ficha = 9901, .conta = "CAIXA-SAAE", .dtrec = "31.03.2023", .varec = "1200.4",
                  .histo = "IRRF da folha de março", .pkemp = "900001"};
    // Receipt and entry dates differ on purpose, to show which of them goes in which field. No
    // annulled entry is given, and AX 404 gives the line all the same.
    Receita estorno{.nlanc = 900033, .ficha = 9901, .dtrec = "15.03.2023", .dtlan = "16.03.2023", .varec = "-50",
                    .histo = "Estorno de IRRF retido a maior"};
    // Its ledger account, 323701, begins with 3237. Neither this deposit nor its return below
    // shows up, so that account is kept out of both files.
    Receita caucao{.nlanc = 900034, .ficha = 9902, .dtrec = "10.03.2023", .varec = "900", .histo = "Caução contratual"};
    Receita caucaoDevolvida{.nlanc = 900035, .ficha = 9902, .dtrec = "11.03.2023", .varec = "-900", .histo = "Caução"};
    // The last entry is on a budget item and must stay out of both records, as they list
    // extra-budget items only. Of the six entries, TX 403 gets two and AX 404 one.
    receitas({retencao, folha, estorno, caucao, caucaoDevolvida, kPessoa});

    auto tx = run("TDCRTX403");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions();
    EXPECT_EQ(tx->GetFileName(), "TX202303.DCR");
    EXPECT_EQ(written(*tx),
              "\"403\",\"187\",202300,\"09\",\"01\",\"218820104\",\"900031\",20230310,202303,500.00,"
              "\"IRRF RETIDO  NFSE 77\",\"1\",\"90123456000131\",\"HIDROTEC SANEAMENTO LTDA\",\"0001\",\"015230\","
              "\"000012345X\",\"0000884\",20230310,1\r\n"
              "\"403\",\"187\",202300,\"09\",\"01\",\"218820104\",\"900032\",20230331,202303,1200.40,"
              "\"IRRF DA FOLHA DE MARCO\",\"6\",\"LANCAMENTO 900032\",\"DIVERSOS CONTRIBUINTES\",\"9999\",\"000000\","
              "\"0000000000\",\"900032\",20230331,9\r\n");

    // The second run uses the same rows, and the statuses and findings checked after it are its
    // own. The sign splits the entries between the two records: positive ones go to TX 403,
    // negative ones to AX 404.
    auto ax = run("TDCRAX404");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions();
    // Entry date first, receipt date second; every annulment is total.
    EXPECT_EQ(written(*ax), "\"404\",\"187\",202300,\"09\",\"01\",\"218820104\",\"900033\",20230316,20230315,202303,\"T\","
                            "50.00,\"ESTORNO DE IRRF RETIDO A MAIOR\"\r\n");
}

// --- LCO ----------------------------------------------------------------------

namespace {

/// A procurement process of the fixture (PK_CADLIC = NUMLIC); dates are
/// "dd.mm.yyyy", an empty homologation date is NULL.
struct Processo {
    // One number serves as PK_CADLIC, NUMLIC and the key of the CADLICITACAO row. Commitments,
    // bidders, publications and commission links can all refer to the process by it.
    int pk = 0;
    int empresa = 900001;
    // Middle part of the process number in the files, between the year and the modality's letters:
    // "0007" gives "20230007PE".
    QString numero = {};
    // Modality key; 900001 is the one with the letters PE. The entity needs a MODLICANO row for
    // the modality and the year 2023, which kCompras gives to all three entities for this default.
    int codmod = 900001;
    // The kind of process. Its first letters decide both the process mode and the modality code in
    // LI 501.
    QString modlic = "PE01";
    // "S" makes the process mode "R" whatever the kind above says.
    QString carona = "N";
    QString discr = "Aquisição de hipoclorito de cálcio para o tratamento de água";
    // Kind of bidding as typed text, compared as it stands: a change of case alone is enough to
    // make it an unknown kind, written as 9.
    QString discr7 = "Menor Preco Unitario";
    QString valor = "18250.5";
    // Day the process was sent. It must lie within the run's month for the process to be listed,
    // and it is the DtAtuacProc of the process records.
    QString dtenv = {};
    // Homologation. A date in the run's month is one way for the process to be listed; the other
    // is a commitment made under it in that month.
    QString dthom = {};
    // Day the bidding took place. Its year must not be before the year of the run.
    QString datae = {};
    // Four digits, or hours and minutes with a colon. Anything else, such as "930", comes out as
    // an empty time.
    QString horabe = "0930";
};

// Gives two statements to run together: the process, and the CADLICITACAO row through which
// commitments reach it. Without the second, a commitment of the month could not bring its process
// into the files.
QStringList insertProcesso(const Processo &p)
{
    const QString k = QString::number(p.pk);
    // The first call of arg() fills %1 to %9 and the second %10 to %13. The description is filled
    // in the first, so a percent sign followed by a digit in it would be read as a placeholder by
    // the second.
    return {
        QStringLiteral("INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, CODMOD, ANOMOD, MODLIC, CARONA, DISCR, "
                       "DISCR7, VALOR, DTENV, DTHOM, HORABE, DATAE) VALUES (%1, %1, %2, '2023', %3, %4, 2023, %5, %6, %7, %8, "
                       "%9, %10, %11, %12, %13)")
            .arg(k, QString::number(p.empresa), q(p.numero), QString::number(p.codmod), q(p.modlic), q(p.carona),
                 q(p.discr), q(p.discr7), p.valor)
            .arg(q(p.dtenv), qn(p.dthom), qn(p.horabe), q(p.datae)),
        QStringLiteral("INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (%1, %1)").arg(k),
    };
}

/// A commitment made under a process.
QString empenhoDoProcesso(int pkemp, int processo, const QString &data)
{
    // The process number goes to FK_CADLICITACAO and not to FK_CADLIC, which works because
    // insertProcesso() gives both rows one key. The budget item and the amount of 100 are fixed;
    // what the tests vary is the date.
    return QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, FK_CADLICITACAO, FICHA, FK_DESDIS, DB, DATAE, VADEM) "
                          "VALUES (%1, %1, %2, 900001, 900001, -1, %3, 100)")
        .arg(QString::number(pkemp), QString::number(processo), q(data));
}

// Two modalities for every fixture entity; the service's permanent
// commission (7) and the rural fund's special one (8); two budget items of
// the service (same classification, two sources) and one of the rural fund.
const QStringList kCompras = {
    "INSERT INTO MODLIC (PK_MODLIC, CODMOD, SIGLAMOD) VALUES (900001, 900001, 'PE')",
    "INSERT INTO MODLIC (PK_MODLIC, CODMOD, SIGLAMOD) VALUES (900002, 900002, 'DL')",
    "INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (900011, 900001, 900001, 2023, 900001)",
    "INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (900012, 900002, 900002, 2023, 900001)",
    "INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (900021, 900001, 900001, 2023, 900002)",
    "INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (900031, 900001, 900001, 2023, 900003)",
    "INSERT INTO COMISSAO (PK_COMISSAO, CODCOMISS, DATA, PORTARIA, TIPO) VALUES (900001, 7, DATE '2023-01-05', '005/2023', 'P')",
    "INSERT INTO COMISSAO (PK_COMISSAO, CODCOMISS, DATA, PORTARIA, TIPO) VALUES (900002, 8, DATE '2023-02-01', '009/2023', 'E')",
    "INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (900001, 7, '606.707.803-16', "
    "'Heloísa Maria Dantas', 'Rua das Flores, 10 - Centro', '(88)99901-0001', 'Presidente')",
    "INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (900001, 7, '707.808.903-02', "
    "'Caio Rocha Menezes', 'Rua Nova, 22 - Centro', '(88)3547-0002', 'Membro')",
    "INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (900001, 7, '808.909.003-61', "
    "'Ivone Lopes Sales', 'Sítio Cacimbas, s/n', NULL, 'Suplente')",
    "INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO) VALUES (900002, 8, '606.707.803-16', "
    "'Heloísa Maria Dantas', 'Rua das Flores, 10 - Centro', '(88)99901-0001', 'Presidente')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, CATEC, "
    "FONRO, EXTRA, FK_TABUNIDADE, CODLO, DB) VALUES (900001, 900001, 900001, '01', '09', '01', '17', '512', '0017', '2041', "
    "'2041', '3.3.90.30.00', '1500000000', 'N', 900001, '010901', -1)",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, CATEC, "
    "FONRO, EXTRA, FK_TABUNIDADE, CODLO, DB) VALUES (900002, 900002, 900001, '01', '09', '01', '17', '512', '0017', '2041', "
    "'2041', '3.3.90.30.00', '1501000000', 'N', 900001, '010901', -1)",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, CATEC, "
    "FONRO, EXTRA, FK_TABUNIDADE, CODLO, DB) VALUES (900003, 900003, 900002, '01', '09', '02', '17', '512', '0017', '2042', "
    "'2042', '3.3.90.39.00', '1500000000', 'N', 900002, '010902', -1)",
};

// The service's pregão for water treatment chemicals, sent on 2 March and
// homologated on the 20th, with its president and a member.
const Processo kPregao{.pk = 900101, .numero = "0007", .dtenv = "02.03.2023", .dthom = "20.03.2023", .datae = "15.03.2023"};

// Links two of the three members of commission 7 to the pregão. The third, a substitute, is left
// without a link so that the tests can tell what comes from these links and what comes from the
// commission's own list of members.
QStringList comissaoDoPregao()
{
    return {"INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (900101, 900001, 'Presidente', '606.707.803-16')",
            "INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (900101, 900001, 'Membro', '707.808.903-02')"};
}

// Fixture of the LCO tests: modalities, commissions with their members, and budget items.
// Processes, bidders and contracts are left to each test. A test that needs the commission
// president in LI 501 has to insert the link after the process.
class LcoLayoutsTest : public DcrLcoLayoutsTest {
protected:
    void SetUp() override
    {
        DcrLcoLayoutsTest::SetUp();
        db.exec(kCompras);
    }
    // Inserts the processes, each with its CADLICITACAO row, in one batch. The keys must be new
    // within the test, also over several calls.
    void processos(const std::vector<Processo> &ps)
    {
        QStringList sql;
        for (const Processo &p : ps)
            sql << insertProcesso(p);
        db.exec(sql);
    }
};

} // namespace

TEST_F(LcoLayoutsTest, ProcessesSentInTheMonthAndHomologatedOrCommittedInIt)
{
    // Homologated in March but sent on 27 February, so it is left out: the sending date must be in
    // the month whatever else is true of the process.
    Processo antes{.pk = 900102, .numero = "0008", .dtenv = "27.02.2023", .dthom = "10.03.2023", .datae = "01.03.2023"};
    // Sent in March and homologated in April. Its one commitment is of 28 February, so neither of
    // the two ways into the month's file applies.
    Processo semHomologacao{.pk = 900103, .numero = "0009", .dtenv = "03.03.2023", .dthom = "05.04.2023", .datae = "30.03.2023"};
    // Also homologated in April, but the commitment of 28 March brings it in.
    Processo empenhado{.pk = 900104, .numero = "0010", .dtenv = "06.03.2023", .dthom = "03.04.2023", .datae = "30.03.2023"};
    // Sent and homologated in March, yet its bidding was on 20 December 2022, before the year of
    // the run, and that alone leaves it out.
    Processo realizadoAntes{.pk = 900105, .numero = "0011", .dtenv = "07.03.2023", .dthom = "20.03.2023", .datae = "20.12.2022"};
    // Fits in all its dates; it is left out because the run is for entity 900001.
    Processo outraEntidade{.pk = 900106, .empresa = 900003, .numero = "0012", .dtenv = "08.03.2023", .dthom = "21.03.2023",
                           .datae = "15.03.2023"};
    processos({kPregao, antes, semHomologacao, empenhado, realizadoAntes, outraEntidade});
    // The process without homologation in March had a commitment in March;
    // the one before had one in February only.
    db.exec({empenhoDoProcesso(900201, 900104, "28.03.2023"), empenhoDoProcesso(900202, 900103, "28.02.2023")});
    // Three records with different joins are run over the same processes, so a condition changed
    // for one of them alone shows up here.
    for (const char *record : {"TLCOLI501", "TLCOPE502", "TLCOLT505"}) {
        SCOPED_TRACE(record);
        // LT 505 gives a line per bidder. The table is refilled in each round with exactly one
        // bidder per process, so that a process appears once in that record as it does in the
        // other two.
        db.exec({"DELETE FROM PROLIC", "INSERT INTO PROLIC (FK_CADLIC, CODIF) SELECT PK_CADLIC, 900001 FROM CADLIC"});
        auto a = run(record);
        // Process 0007 comes in by its homologation on 20 March, 0010 by its commitment. Findings
        // are not looked at: the processes have no commission or publication, and the selection is
        // the subject here.
        EXPECT_EQ(campos(*a, "NumProc"), std::vector<std::string>({"\"20230007PE\"", "\"20230010PE\""}));
        EXPECT_EQ(campos(*a, "DtAtuacProc"), std::vector<std::string>({"20230302", "20230306"}));
    }
}

TEST_F(LcoLayoutsTest, ProcessLineWithTheEntityManagerAndTheCommissionPresident)
{
    processos({kPregao});
    // The links give the line its commission president, creation date and commission number; they
    // have to refer to a process that is already there.
    db.exec(comissaoDoPregao());
    auto a = run("TLCOLI501");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions();
    EXPECT_EQ(a->GetFileName(), "LI202303.LCO");
    // The manager in office, Otávio, fills two pairs of document and name; between them come the
    // president's document, the commission's date and its number 7 in two digits. The amount
    // 18250.5 gets two decimals, and "0930" becomes "09:30".
    EXPECT_EQ(written(*a),
              "\"501\",\"187\",20230302,\"20230007PE\",\"N\",\"AQUISICAO DE HIPOCLORITO DE CALCIO PARA O TRATAMENTO DE AGUA\","
              "18250.50,\"10120230364\",\"OTAVIO SERGIO PINHEIRO LIMA\",\"60670780316\",20230105,\"07\",\"10120230364\","
              "\"OTAVIO SERGIO PINHEIRO LIMA\",20230320,\"09:30\",20230315,\"6\",\"1\",0.00,\"\",\"\",\"\",\"\",202303\r\n");
}

TEST_F(LcoLayoutsTest, ProcessModalityKindAndOpeningTime)
{
    // One process per case: four texts go into the database and four come back as fields of the
    // line. The expected values carry the quotation marks, because campo() gives a field as it is
    // written in the file.
    struct Case {
        const char *numero;
        const char *modlic;
        const char *carona;
        const char *discr7;
        const char *horabe;
        const char *modProc, *modLicit, *tipoLicit, *hora;
    };
    const Case cases[] = {
        {"0101", "PE01", "N", "Menor Preco Unitario", "0930", "\"N\"", "\"6\"", "\"1\"", "\"09:30\""},
        {"0102", "PE01", "S", "Menor Preco Global", "1400", "\"R\"", "\"6\"", "\"1\"", "\"14:00\""},
        {"0103", "DIS1", "N", "Melhor Tecnica", "08:15", "\"D\"", "\"9\"", "\"2\"", "\"08:15\""},
        {"0104", "INE9", "N", "Tecnica e Preco", "930", "\"I\"", "\"9\"", "\"3\"", "\"\""},
        {"0105", "CCO5", "N", "Maior Desconto", "1000", "\"N\"", "\"1\"", "\"5\"", "\"10:00\""},
        {"0106", "TOM6", "N", "Maior Desconto Global", "1000", "\"N\"", "\"2\"", "\"5\"", "\"10:00\""},
        {"0107", "CON7", "N", "Leilao", "1000", "\"N\"", "\"3\"", "\"9\"", "\"10:00\""},
        {"0108", "PP01", "N", "menor preco unitario", "1000", "\"N\"", "\"6\"", "\"9\"", "\"10:00\""},
        {"0109", "DIS1", "S", "Menor Preco Global", "1000", "\"R\"", "\"9\"", "\"1\"", "\"10:00\""},
    };
    // Raised before each use, so the first process is 900301. The link statement below picks its
    // processes by "greater than 900300" and depends on this start.
    int pk = 900300;
    for (const Case &c : cases)
        processos({{.pk = ++pk, .numero = c.numero, .modlic = c.modlic, .carona = c.carona, .discr7 = c.discr7,
                    .dtenv = "02.03.2023", .dthom = "20.03.2023", .datae = "15.03.2023", .horabe = c.horabe}});
    // A president for each process at once. Without one the line would bring findings of its own
    // and blur the one expected at the end, about the time.
    db.exec({"INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) SELECT PK_CADLIC, 900001, 'Presidente', "
             "'606.707.803-16' FROM CADLIC WHERE PK_CADLIC > 900300"});
    auto a = run("TLCOLI501");
    // The lines are matched with the cases by position below, so their number must agree before
    // the loop reads them. The order agrees because the process numbers rise with the cases.
    ASSERT_EQ(a->Linhas().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].numero);
        const TLinha &l = a->Linhas()[i];
        EXPECT_EQ(l.campo("NumProc"), QStringLiteral("\"2023%1PE\"").arg(cases[i].numero));
        EXPECT_EQ(l.campo("ModProc"), cases[i].modProc);
        EXPECT_EQ(l.campo("ModLicit"), cases[i].modLicit);
        EXPECT_EQ(l.campo("TipoLicit"), cases[i].tipoLicit);
        EXPECT_EQ(l.campo("HoraRealizLicit"), cases[i].hora);
    }
    // The time of three digits is an empty field, which the layout rejects.
    EXPECT_EQ(descriptions(), "Erro - Valor do tipo 'C' menor que o tamanho mínimo - Campo: HoraRealizLicit - Valor: ''");
}

// The rural fund's location changed hands at the end of February and keeps
// both managers: the process gave a line per manager with one key, the
// second reported as a duplicate and an arbitrary one kept.
TEST_F(LcoLayoutsTest, ProcessOfAnEntityWhoseManagerChangedHasTheManagerInOffice)
{
    processos({{.pk = 900111, .empresa = 900002, .numero = "0001", .dtenv = "02.03.2023", .dthom = "20.03.2023",
                .datae = "15.03.2023"}});
    db.exec({"INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (900111, 900002, 'Presidente', '606.707.803-16')"});
    // The run set in SetUp() is for the service; the process here belongs to the rural fund.
    params.entidades = "900002";
    auto a = run("TLCOLI501");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions();
    // Alice Bessa was in office until 28 February and Bruno Campelo from 1 March. The process was
    // sent on 2 March, so his document and name fill both manager fields, in a single line. The
    // commission is number 8, created on 1 February.
    EXPECT_EQ(lines(*a),
              std::vector<std::string>({
                  "\"501\",\"187\",20230302,\"20230001PE\",\"N\",\"AQUISICAO DE HIPOCLORITO DE CALCIO PARA O TRATAMENTO DE "
                  "AGUA\",18250.50,\"30340450347\",\"BRUNO TEIXEIRA CAMPELO\",\"60670780316\",20230201,\"08\",\"30340450347\","
                  "\"BRUNO TEIXEIRA CAMPELO\",20230320,\"09:30\",20230315,\"6\",\"1\",0.00,\"\",\"\",\"\",\"\",202303",
              }));
}

TEST_F(LcoLayoutsTest, PublicationVehicleByItsNameAndNumberedOverTheFile)
{
    Processo semPublicacao{.pk = 900104, .numero = "0010", .dtenv = "06.03.2023", .dthom = "20.03.2023", .datae = "15.03.2023"};
    Processo jornais{.pk = 900107, .numero = "0013", .dtenv = "09.03.2023", .dthom = "20.03.2023", .datae = "15.03.2023"};
    processos({kPregao, semPublicacao, jornais});
    // The type decides the vehicle code and the name goes to the file. Both come as UTF-8 literals
    // and are turned into QString explicitly, because the accents take part in the comparison
    // being tested.
    const auto publicacao = [](int numlic, const char *tipo, const char *nome, const char *data) {
        return QStringLiteral("INSERT INTO PUBLICLIC (NUMLIC, TIPOPUBL, NOMPUBL, DTPUB) VALUES (%1, %2, %3, %4)")
            .arg(QString::number(numlic), q(QString::fromUtf8(tipo)), q(QString::fromUtf8(nome)), q(data));
    };
    // The pregão's publications are inserted with the municipal gazette first, so the order of the
    // lines below can't come from the order of insertion.
    db.exec({publicacao(900101, "Diário Oficial do Município", "Diário Oficial do Município", "03.03.2023"),
             publicacao(900101, "Diário Oficial da União", "Diário Oficial da União - Seção 3", "02.03.2023"),
             publicacao(900101, "Diário Oficial do Estado", "Diário Oficial do Estado do Ceará", "02.03.2023"),
             publicacao(900107, "Jornal de Grande Circulação", "Gazeta do Jaguaribe", "09.03.2023"),
             publicacao(900107, "Jornal Regional", "Folha do Sertão Central", "09.03.2023"),
             publicacao(900107, "Quadro de Aviso", "Mural da sede do SAAE", "09.03.2023"),
             publicacao(900107, "Outros", "Sítio da autarquia na internet", "09.03.2023"),
             // The name must match as kept, case and accents included.
             publicacao(900107, "DIÁRIO OFICIAL DA UNIÃO", "DOU", "10.03.2023"),
             publicacao(900107, "Diario Oficial da Uniao", "DOU sem acento", "10.03.2023")});
    auto a = run("TLCOPE502");
    EXPECT_EQ(a->GetFileName(), "PE202303.LCO");
    // Lines come by process, then by vehicle code, then by name, and the number runs on from 01 to
    // 10 over the whole file without starting again at a new process. The municipal gazette and
    // the regional newspaper share code 3. The two misspelled types fall to 9 and are placed among
    // the others by name, before "SITIO DA AUTARQUIA".
    EXPECT_EQ(written(*a),
              "\"502\",\"187\",20230302,\"20230007PE\",\"01\",\"1\",\"DIARIO OFICIAL DA UNIAO  SECAO 3\",20230302,202303\r\n"
              "\"502\",\"187\",20230302,\"20230007PE\",\"02\",\"2\",\"DIARIO OFICIAL DO ESTADO DO CEARA\",20230302,202303\r\n"
              "\"502\",\"187\",20230302,\"20230007PE\",\"03\",\"3\",\"DIARIO OFICIAL DO MUNICIPIO\",20230303,202303\r\n"
              "\"502\",\"187\",20230306,\"20230010PE\",\"04\",\"9\",\"\",0,202303\r\n"
              "\"502\",\"187\",20230309,\"20230013PE\",\"05\",\"3\",\"FOLHA DO SERTAO CENTRAL\",20230309,202303\r\n"
              "\"502\",\"187\",20230309,\"20230013PE\",\"06\",\"4\",\"GAZETA DO JAGUARIBE\",20230309,202303\r\n"
              "\"502\",\"187\",20230309,\"20230013PE\",\"07\",\"5\",\"MURAL DA SEDE DO SAAE\",20230309,202303\r\n"
              "\"502\",\"187\",20230309,\"20230013PE\",\"08\",\"9\",\"DOU\",20230310,202303\r\n"
              "\"502\",\"187\",20230309,\"20230013PE\",\"09\",\"9\",\"DOU SEM ACENTO\",20230310,202303\r\n"
              "\"502\",\"187\",20230309,\"20230013PE\",\"10\",\"9\",\"SITIO DA AUTARQUIA NA INTERNET\",20230309,202303\r\n");
    // The process without publication still has its line, which the layout
    // rejects for the missing name and date.
    EXPECT_EQ(descriptions(), "Erro - Valor do tipo 'C' menor que o tamanho mínimo - Campo: DescVeicPubli - Valor: ''\n"
                              "Erro - Valor do tipo 'N' menor que o tamanho mínimo - Campo: DtPubliProc - Valor: '0'");
}

TEST_F(LcoLayoutsTest, CommissionsAndTheirMembersWithTheEntitysManagerInOffice)
{
    // The pregão of the service (one manager), a process of the rural fund
    // (whose manager changed at the end of February: the members come with
    // the one in office when the commission was created, 1 February) with
    // the special commission, and one of the waste consortium, whose only
    // manager is a coordinator (office 30).
    processos({kPregao,
               {.pk = 900111, .empresa = 900002, .numero = "0001", .dtenv = "02.03.2023", .dthom = "20.03.2023",
                .datae = "15.03.2023"},
               {.pk = 900121, .empresa = 900003, .numero = "0001", .dtenv = "02.03.2023", .dthom = "20.03.2023",
                .datae = "15.03.2023"}});
    // Run after the processes, as the links refer to them. Commission 7 is then linked to
    // processes of two entities, the service and the consortium, which is what the two records
    // must cope with.
    db.exec(comissaoDoPregao());
    db.exec({"INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (900111, 900002, 'Presidente', '606.707.803-16')",
             "INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (900121, 900001, 'Presidente', '606.707.803-16')"});
    // All three entities are in the run, so that links and managers of different entities can meet
    // in one file.
    params.entidades = "900001, 900002, 900003";

    // Four links give three lines: the president is linked to commission 7 through two processes,
    // which count as one. Type P is written as 1 and type E as 2, and the ordinance 005/2023 as
    // "0052023".
    auto cl = run("TLCOCL503");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions();
    // Each commission once per person linked to a process, whatever the
    // office: the pregão's member linked too has a line of their own.
    EXPECT_EQ(written(*cl), "\"503\",\"187\",\"60670780316\",20230105,\"07\",\"0052023\",\"1\",0,\"\",202303\r\n"
                            "\"503\",\"187\",\"60670780316\",20230201,\"08\",\"0092023\",\"2\",0,\"\",202303\r\n"
                            "\"503\",\"187\",\"70780890302\",20230105,\"07\",\"0052023\",\"1\",0,\"\",202303\r\n");

    // This record goes through the commission's member list and not the links, so Ivone Lopes
    // Sales is here without being linked to a process.
    auto mc = run("TLCOMC504");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions();
    // Commission 7 appears with the service's manager only; its link to the consortium adds no
    // line, as a coordinator doesn't count as manager. Commission 8 comes with Alice Bessa, in
    // office on 1 February, though the process is of March. President, member and substitute are
    // written as 1, 2 and 3, and a missing telephone as an empty field.
    EXPECT_EQ(written(*mc),
              "\"504\",\"187\",\"10120230364\",20230105,\"07\",\"60670780316\",\"HELOISA MARIA DANTAS\","
              "\"RUA DAS FLORES 10  CENTRO\",\"88999010001\",\"1\",20230105,0,202303\r\n"
              "\"504\",\"187\",\"10120230364\",20230105,\"07\",\"70780890302\",\"CAIO ROCHA MENEZES\",\"RUA NOVA 22  CENTRO\","
              "\"8835470002\",\"2\",20230105,0,202303\r\n"
              "\"504\",\"187\",\"10120230364\",20230105,\"07\",\"80890900361\",\"IVONE LOPES SALES\",\"SITIO CACIMBAS SN\",\"\","
              "\"3\",20230105,0,202303\r\n"
              "\"504\",\"187\",\"20230340350\",20230201,\"08\",\"60670780316\",\"HELOISA MARIA DANTAS\","
              "\"RUA DAS FLORES 10  CENTRO\",\"88999010001\",\"1\",20230201,0,202303\r\n");
}

namespace {

// The pregão's bidders and items: two items for the service's item with the
// first source, one for the item with the second.
QStringList itensDoPregao()
{
    // Four bidders, of whom three win an item each; the fourth, with the mistyped document, shows
    // up in the list of bidders alone. Each item names its winner in CODIF and its budget item in
    // FICHA, so the last two columns decide the outcome of TL 506 and DL 507.
    return {
        "INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF) VALUES (900101, 900101, 900001)",
        "INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF) VALUES (900101, 900101, 900002)",
        "INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF) VALUES (900101, 900101, 900003)",
        "INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF) VALUES (900101, 900101, 900004)",
        "INSERT INTO CADEST (PK_CADEST, DISC1, UNID1) VALUES (900001, 'Hipoclorito de cálcio 65%, balde de 45 kg', 'BD')",
        "INSERT INTO CADEST (PK_CADEST, DISC1, UNID1) VALUES (900002, 'Sulfato de alumínio ferroso, saco de 25 kg', 'SC')",
        "INSERT INTO CADEST (PK_CADEST, DISC1, UNID1) VALUES (900003, 'Kit para análise de cloro residual', 'KIT')",
        "INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, QUAN1, VAUN1, VATO1, CODIF, FICHA) "
        "VALUES (900001, 900101, 1, 900001, 120, 389.9, 46788, 900001, 900001)",
        "INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, QUAN1, VAUN1, VATO1, CODIF, FICHA) "
        "VALUES (900002, 900101, 2, 900002, 300, 58.333333, 17500, 900003, 900001)",
        "INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, QUAN1, VAUN1, VATO1, CODIF, FICHA) "
        "VALUES (900003, 900101, 3, 900003, 2.5, 480, 1200, 900002, 900002)",
    };
}

} // namespace

TEST_F(LcoLayoutsTest, BiddersItemsAndAllocationsOfTheProcess)
{
    processos({kPregao});
    db.exec(itensDoPregao());

    // The document kind is told by the length of the document as kept: a
    // CNPJ typed without its mask passes for a CPF, a mistyped one has none.
    auto lt = run("TLCOLT505");
    // A masked CNPJ has 18 characters and gives kind 1. Both '505.606.703-20' and '91234567000188'
    // have 14 and give kind 2. '92.345.678/0001' has 15 and gives an empty kind. The masks are
    // removed only for the document as written.
    EXPECT_EQ(written(*lt),
              "\"505\",\"187\",20230302,\"20230007PE\",\"\",\"923456780001\",\"BOMBAS SERTAO LTDA\",\"RUA DO COMERCIO 12\","
              "\"\",\"63900000\",\"QUIXADA\",\"CE\",202303\r\n"
              "\"505\",\"187\",20230302,\"20230007PE\",\"1\",\"90123456000131\",\"HIDROTEC SANEAMENTO LTDA\","
              "\"RUA FREI DAMIAO 40  CENTRO\",\"8835470101\",\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\",202303\r\n"
              "\"505\",\"187\",20230302,\"20230007PE\",\"2\",\"50560670320\",\"BENEDITO ARAUJO SALES\",\"SITIO RIACHO FUNDO SN\","
              "\"88999001122\",\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\",202303\r\n"
              "\"505\",\"187\",20230302,\"20230007PE\",\"2\",\"91234567000188\",\"QUIMICA DO NORDESTE LTDA\","
              "\"AVENIDA INDUSTRIAL 900\",\"8533334444\",\"61939000\",\"MARACANAU\",\"CE\",202303\r\n");
    // The empty document kind is reported, while the same supplier's missing telephone is not:
    // that field may be empty.
    EXPECT_EQ(descriptions(), "Erro - Valor do tipo 'C' menor que o tamanho mínimo - Campo: TipoDocIndentLicitForn - Valor: ''");

    // The winning proposal is quantity times unit price, the price written
    // with six decimals.
    auto tl = run("TLCOTL506");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    // Worked amounts: 120 times 389.9 is 46788.00, and 2.5 times 480 is 1200.00. For the second
    // item 300 times 58.333333 is 17499.9999, which is written as 17500.00, so the rounding to two
    // decimals comes after the product. The winner's document kind follows the same rule of length
    // as in LT 505.
    EXPECT_EQ(written(*tl),
              "\"506\",\"187\",20230302,\"20230007PE\",1,\"HIPOCLORITO DE CALCIO 65 BALDE DE 45 KG\",\"BD\",120.00,389.900000,"
              "46788.00,\"1\",\"90123456000131\",202303\r\n"
              "\"506\",\"187\",20230302,\"20230007PE\",2,\"SULFATO DE ALUMINIO FERROSO SACO DE 25 KG\",\"SC\",300.00,58.333333,"
              "17500.00,\"2\",\"91234567000188\",202303\r\n"
              "\"506\",\"187\",20230302,\"20230007PE\",3,\"KIT PARA ANALISE DE CLORO RESIDUAL\",\"KIT\",2.50,480.000000,"
              "1200.00,\"2\",\"50560670320\",202303\r\n");

    // Items summed per budget classification and source.
    auto dl = run("TLCODL507");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    // Items 1 and 2 share budget item 900001: 46788 and 17500 make 64288.00. Item 3 is on 900002,
    // with the same classification but source 1501000000, so it has a line of its own. The action
    // 2041 is written as "2" and "041", and again whole in the next field.
    EXPECT_EQ(written(*dl),
              "\"507\",\"187\",20230302,\"20230007PE\",202300,\"09\",\"01\",\"17\",\"512\",\"0017\",\"2\",\"041\",\"2041\","
              "\"33903000\",\"1\",\"500000000\",64288.00,202303\r\n"
              "\"507\",\"187\",20230302,\"20230007PE\",202300,\"09\",\"01\",\"17\",\"512\",\"0017\",\"2\",\"041\",\"2041\","
              "\"33903000\",\"1\",\"501000000\",1200.00,202303\r\n");
}

namespace {

/// A contract and its commitments (budget item, works, value, date).
struct Contrato {
    // Used for both PK_CONTRATOS and CODIGO, so commitments can be tied to the contract by either.
    // It is also written in the CO 511 line.
    int pk = 0;
    int empresa = 900001;
    // The contracted party, a key of DESFOR. It matters for CT 513, which lists the party's
    // document and address.
    int codif = 900001;
    QString numero = {};
    // The contract's type code: "O0" is written as contract type "O" and "O1" as "E".
    QString tipo = "O0";
    QString assinado = {};
    // Must fall in the run's month for the contract to be listed. The insert uses it as the start
    // of the contract's term as well.
    QString publicado = {};
    // Number of the works, pasted as a number: 7 is written as "0007", and an empty text, stored
    // as NULL, as "0000".
    QString numobra = {};
    struct Empenho {
        int pkemp;
        int ficha;
        // The works this commitment pays for, a SEQUENCIAL of CADOBRA, or empty. Commitments for
        // different works make CO 511 give the contract more than once.
        QString codobra = {};
        // Pasted without quotes, so it has to be filled in. A negative value makes the commitment
        // an annulment.
        QString valor = {};
        // The default lies before the month of the run on purpose: a contract is listed by its
        // publication date, not by the date of its commitments.
        QString data = "25.02.2023";
    };
    // May be left empty, and then the contract has no commitment at all, which keeps it out of
    // both CO 511 and CT 513.
    std::vector<Empenho> empenhos;
};

// Gives the contract's insert followed by one per commitment, in that order because the
// commitments refer to the contract. Object, value and end of term are the same for all contracts
// of the tests.
QStringList insertContrato(const Contrato &c)
{
    const QString k = QString::number(c.pk);
    QStringList sql = {
        QStringLiteral("INSERT INTO CONTRATOS (PK_CONTRATOS, CODIGO, CONTRATONUM, EMPRESA, CODIF, TIPOCO, DTASSI, DTPUBL, "
                       "VIGENI, VIGENF, OBJETO, VALCON, NUMOBRA) VALUES (%1, %1, %2, %3, %4, %5, %6, %7, %7, DATE '2023-12-31', "
                       "'Fornecimento de produtos químicos para o tratamento de água', 64288, %8)")
            .arg(k, q(c.numero), QString::number(c.empresa), QString::number(c.codif), q(c.tipo), q(c.assinado),
                 q(c.publicado), c.numobra.isEmpty() ? "NULL" : c.numobra)};
    // The contract's key goes to both FK_CONTRATOS and CONTRATO, and the budget item to both
    // FK_DESDIS and FICHA, so a query can follow either column.
    for (const Contrato::Empenho &e : c.empenhos)
        sql << QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FICHA, FK_CONTRATOS, CONTRATO, CODOBRA, DB, "
                              "DATAE, VADEM) VALUES (%1, %1, %2, %2, %3, %3, %4, -1, %5, %6)")
                   .arg(QString::number(e.pkemp), QString::number(e.ficha), k, e.codobra.isEmpty() ? "NULL" : e.codobra,
                        q(e.data), e.valor);
    return sql;
}

} // namespace

TEST_F(LcoLayoutsTest, ContractsPublishedInTheMonthAndTheirContractedParties)
{
    // The supply contract, committed in February; an amendment for works,
    // committed for two works of the same unit; one published in February; one
    // whose only commitment is an annulment; and the rural fund's, whose unit
    // changed managers before it was signed.
    const std::vector<Contrato> contratos = {
        {.pk = 900001, .numero = "015/2023", .assinado = "10.03.2023", .publicado = "13.03.2023",
         .empenhos = {{900011, 900001, "", "20000"}}},
        {.pk = 900002, .numero = "016/2023", .tipo = "O1", .assinado = "15.03.2023", .publicado = "16.03.2023", .numobra = "7",
         .empenhos = {{900012, 900001, "900001", "5000", "16.03.2023"}, {900013, 900002, "900002", "3000", "17.03.2023"}}},
        {.pk = 900003, .numero = "011/2023", .assinado = "20.02.2023", .publicado = "21.02.2023",
         .empenhos = {{900014, 900001, "", "900"}}},
        {.pk = 900004, .codif = 900003, .numero = "017/2023", .assinado = "20.03.2023", .publicado = "21.03.2023",
         .empenhos = {{900015, 900001, "", "-100"}}},
        {.pk = 900005, .empresa = 900002, .codif = 900002, .numero = "002/2023", .assinado = "22.03.2023",
         .publicado = "23.03.2023", .empenhos = {{900016, 900003, "", "1500"}}},
    };
    // The second works begins later and has no completion date. If its line were the one kept for
    // the amendment, the expected dates of works would differ.
    QStringList sql = {"INSERT INTO CADOBRA (SEQUENCIAL, DB, DATAINI, DATACON) VALUES (900001, -1, DATE '2023-03-20', "
                       "DATE '2023-09-20')",
                       "INSERT INTO CADOBRA (SEQUENCIAL, DB, DATAINI, DATACON) VALUES (900002, -1, DATE '2023-04-01', NULL)"};
    for (const Contrato &c : contratos)
        sql << insertContrato(c);
    db.exec(sql);
    // The rural fund is added for its contract, whose location has had two managers.
    params.entidades = "900001, 900002";

    // The amendment repeats for its second works: reported as a duplicate and
    // left out. The rural fund's contract is signed by the manager in office
    // on the day it was signed (it had a line per manager, with no finding).
    auto co = run("TLCOCO511");
    EXPECT_EQ(descriptions(), "Erro - Linha 3 duplicada com a linha 2");
    EXPECT_EQ(co->GetFileName(), "CO202303.LCO");
    const std::string objeto = "\"FORNECIMENTO DE PRODUTOS QUIMICOS PARA O TRATAMENTO DE AGUA\",64288.00,";
    // The amendment's works fields come from works 900001: start 20230320, number "0007", end
    // 20230920. A contract without works has 0, "0000" and 0 there. Contract 002 was signed on 22
    // March and has Bruno Campelo, in office since the 1st, in both manager fields.
    EXPECT_EQ(written(*co),
              "\"511\",\"187\",\"10120230364\",\"0152023\",20230310,\"O\",\"OR\",\"10120230364\",\"900001\",20230310,20230313,"
              "20231231," + objeto + "0,\"O\",\"0000\",0,202303\r\n"
              "\"511\",\"187\",\"10120230364\",\"0162023\",20230315,\"E\",\"OR\",\"10120230364\",\"900002\",20230315,20230316,"
              "20231231," + objeto + "20230320,\"O\",\"0007\",20230920,202303\r\n"
              "\"511\",\"187\",\"30340450347\",\"0022023\",20230322,\"O\",\"OR\",\"30340450347\",\"900005\",20230322,20230323,"
              "20231231," + objeto + "0,\"O\",\"0000\",0,202303\r\n");

    // Found by the contract's code, whatever the commitments' sign.
    auto ct = run("TLCOCT513");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions();
    const std::string hidrotec = "\"1\",\"90123456000131\",\"HIDROTEC SANEAMENTO LTDA\",\"RUA FREI DAMIAO 40  CENTRO\","
                                 "\"8835470101\",\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\",202303\r\n";
    const std::string benedito = "\"2\",\"50560670320\",\"BENEDITO ARAUJO SALES\",\"SITIO RIACHO FUNDO SN\",\"88999001122\","
                                 "\"63578000\",\"SAO JOAQUIM DO ACUDE VELHO\",\"CE\",202303\r\n";
    // One line per contract, so the amendment's two commitments don't repeat it here. Contract
    // 017, which CO 511 leaves out, is listed because a commitment of -100 is enough. Its party
    // has kind 2, the CNPJ being kept without its mask.
    EXPECT_EQ(written(*ct),
              "\"513\",\"187\",\"10120230364\",\"0152023\",20230310," + hidrotec +
              "\"513\",\"187\",\"10120230364\",\"0162023\",20230315," + hidrotec +
              "\"513\",\"187\",\"10120230364\",\"0172023\",20230320,\"2\",\"91234567000188\",\"QUIMICA DO NORDESTE LTDA\","
              "\"AVENIDA INDUSTRIAL 900\",\"8533334444\",\"61939000\",\"MARACANAU\",\"CE\",202303\r\n"
              "\"513\",\"187\",\"30340450347\",\"0022023\",20230322," + benedito);
}

// A month whose processes and contracts meet no commitment of the month: the
// homologated process alone, and a contract whose only commitment is an
// annulment, listed by CT 513 and not by CO 511; a contract without any
// commitment in neither.
TEST_F(LcoLayoutsTest, MonthWhoseProcessesAndContractsMeetNoCommitmentOfTheMonth)
{
    // The second process was sent in March but homologated in April, so only a commitment in March
    // could bring it in.
    processos({kPregao, {.pk = 900103, .numero = "0009", .dtenv = "03.03.2023", .dthom = "05.04.2023", .datae = "30.03.2023"}});
    // The commitment is of 28 February, the last day before the month, and must not count. The
    // query then finds no commitment of the month at all, and the homologated process must still
    // come out.
    db.exec({empenhoDoProcesso(900202, 900103, "28.02.2023")});
    auto li = run("TLCOLI501");
    EXPECT_EQ(campos(*li, "NumProc"), std::vector<std::string>({"\"20230007PE\""}));

    QStringList sql = insertContrato({.pk = 900004, .codif = 900003, .numero = "017/2023", .assinado = "20.03.2023",
                                      .publicado = "21.03.2023", .empenhos = {{900015, 900001, "", "-100"}}});
    // No commitments are given for this one, so it differs from the contract above by that alone.
    sql << insertContrato({.pk = 900006, .numero = "018/2023", .assinado = "13.03.2023", .publicado = "14.03.2023"});
    db.exec(sql);
    auto co = run("TLCOCO511");
    // Leaving both contracts out is silent: an empty file and no finding.
    EXPECT_TRUE(findings.empty()) << descriptions();
    EXPECT_EQ(written(*co), "");
    auto ct = run("TLCOCT513");
    EXPECT_EQ(campos(*ct, "NumContrat"), std::vector<std::string>({"\"0172023\""}));
}

// --- the field tables -------------------------------------------------------

TEST(DcrLcoLayouts, EveryRecordTypeOfTheGroupsHasItsFullFieldTable)
{
    // What the layout of each record must hold. The tests over data check the values of a line;
    // this table pins the number of fields, the last one and the key, which also shape the history
    // table.
    struct Case {
        const char *className;
        int fields;
        const char *last; ///< name and attribute of the last field
        const char *key;  ///< the fields that make the key, in file order
        // Whether the record is monthly, which puts the reference month into its history key. Of
        // these records only TR 401 and TX 403 are.
        bool mensal;
    };
    const Case cases[] = {
        {"TDCRTR401", 23, "CodComplemFont tipo:c;tam:4,4",
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodReceitOrc,CodGrupFont,CodEspecFont,NumTalaoReceit,DtTalaoReceit,"
         "DtRefDoc",
         true},
        {"TDCRAT402", 16, "CodComplemFont tipo:c;tam:4,4",
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodReceitOrc,CodGrupFont,CodEspecFont,NumTalaoReceit,DtTalaoReceit,"
         "DtAnulTalaoReceit,DtRefDocAnul,ModAnulTalaoReceit,CodComplemFont",
         false},
        {"TDCRTX403", 20, "TipoDocCredi tipo:n;tam:1,1",
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,NumTalaoReceitExtra,DtTalaoReceitExtra,DtRefDoc", true},
        {"TDCRAX404", 13, "HistAnul tipo:c;tam:1,255",
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,NumTalaoReceitExtra,DtTalaoReceitExtra,"
         "DtAnulTalaoReceitExtra,DtRefDocAnul,ModAnulReceitExtra",
         false},
        {"TLCOLI501", 25, "DtRefDoc tipo:n;tam:6,6", "TipoDoc,MuniCod,DtAtuacProc,NumProc,ModProc", false},
        {"TLCOPE502", 9, "DtRefDoc tipo:n;tam:6,6", "TipoDoc,MuniCod,DtAtuacProc,NumProc,NumPubli", false},
        {"TLCOCL503", 10, "DtRefDoc tipo:n;tam:6,6",
         "TipoDoc,MuniCod,NumCpfGestComissLicit,DtCriac,NumComissLicit,NumPortCriac,TipoComissLicit,DtExtincComissLicit",
         false},
        {"TLCOMC504", 13, "DtRefDoc tipo:n;tam:6,6",
         "TipoDoc,MuniCod,NumCpfGestComissLicit,DtCriac,NumComissLicit,NumCpfMembro,NomeMembro,EnderMembro,NumTelMembro,"
         "TipoMembro,DtAdmissMembro,DtSaidaMembro,DtRefDoc",
         false},
        {"TLCOLT505", 13, "DtRefDoc tipo:n;tam:6,6",
         "TipoDoc,MuniCod,DtAtuacProc,NumProc,TipoDocIndentLicitForn,NumDocIdentLicitForn", false},
        {"TLCOTL506", 13, "DtRefDoc tipo:n;tam:6,6", "TipoDoc,MuniCod,DtAtuacProc,NumProc,NumItem", false},
        {"TLCODL507", 18, "DtRefDoc tipo:n;tam:6,6",
         "TipoDoc,MuniCod,DtAtuacProc,NumProc,ExercOrc,CodOrg,CodUnidOrc,CodFunc,CodSubFunc,CodProg,CodProjAtiv,NumProjAtiv,"
         "NumSubProjAtiv,CodElemenDesp,CodGrupFont,CodEspecFont",
         false},
        {"TLCOCO511", 19, "DtRefDoc tipo:n;tam:6,6",
         "TipoDoc,MuniCod,NumCpfGestRespUnidGest,NumContrat,DtContratFirm,TipoContrat,ModContrat", false},
        // The key list also names DtAtuacProc, which CT 513 does not have.
        {"TLCOCT513", 14, "DtRefDoc tipo:n;tam:6,6",
         "TipoDoc,MuniCod,NumCpfGestRespFirmContrat,NumContrat,DtContratFirm,TipoDocIdentForn,NumDocIdentForn", false},
    };
    // Needed just to build the queries; the test is not on a fixture and opens no database.
    RunParams p{"187", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        const RecordType *type = recordTypeByClass(QLatin1String(c.className));
        // Both pointers are used below, so a record that isn't registered or has no layout must
        // end the test here instead of crashing it.
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->layout, nullptr);
        const LineLayout &linha = type->layout->linha;
        EXPECT_EQ(linha.className(), QLatin1String(c.className) + "Linha");
        EXPECT_EQ(linha.fields().size(), c.fields);
        EXPECT_EQ(linha.exported().size(), c.fields); // every field is written
        const Field &last = linha.fields().last();
        // Comparing the name and the validation text of the last field catches a field added,
        // dropped or moved at the end of the table, and a change of its type or size.
        EXPECT_EQ(last.name + " " + last.validacao->ValText(), QLatin1String(c.last));
        QStringList key;
        // keyFields() gives positions among the exported fields, not among all fields, so each one
        // is taken through exported() to reach the field. The two happen to agree while every
        // field is exported, as checked above.
        for (int position : linha.keyFields(true))
            key << linha.fields().at(linha.exported().at(position)).name;
        EXPECT_EQ(key.join(","), QLatin1String(c.key));
        EXPECT_EQ(type->mensal(), c.mensal);
        // The query must at least be built for each record; its text is examined in the next test.
        EXPECT_FALSE(TArquivo(*type, p).GerarSQL().isEmpty());
        // DCR lines carry the exercise as their third field; LCO lines do not.
        EXPECT_EQ(linha.fields()[2].name == "ExercOrc", type->grupo == "DCR");
    }
    // The key list of CT 513 has eight names, while seven fields are resolved in the table above.
    // The name without a field stays in the list and is passed over when the key is built.
    EXPECT_EQ(recordTypeByClass("TLCOCT513")->layout->linha.chave()->Columns().size(), 8);
}

// Guards the shared pieces of the queries by comparing their text. A change of layout or spacing
// in the SQL fails this test even when the result is the same, so the fragments here have to
// follow any edit to those pieces.
TEST(DcrLcoLayouts, QueriesPasteOnlyTheRunValues)
{
    // The process selection, the manager and the unit joins are shared: the
    // seven process records carry the same selection, and a different run
    // changes the month, the year and the entities only.
    RunParams jan{"187", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023"};
    // Differs from the first run in month, year and entities, and in nothing else, so what the two
    // queries don't share can be traced to one of these three.
    RunParams nov{"187", "202300", "2", "01.11.2024", "30.11.2024"};
    // Two conditions are joined by OR, homologation or commitment in the month, and their brackets
    // keep the entity, sending date and year conditions in force for both. EMPENHO_NO_MES is the
    // mark of a commitment in the month.
    const QString selecao = "WHERE E.EMPRESA IN (1, 2, 3, 4)\n"
                            "  AND (CL.DTHOM BETWEEN DATE '2023-01-01' AND DATE '2023-01-31' OR PM.EMPENHO_NO_MES = 1)\n"
                            "  AND CL.DTENV BETWEEN DATE '2023-01-01' AND DATE '2023-01-31'\n"
                            "  AND EXTRACT(YEAR FROM CL.DATAE) >= 2023";
    for (const char *name : {"TLCOLI501", "TLCOPE502", "TLCOCL503", "TLCOMC504", "TLCOLT505", "TLCOTL506", "TLCODL507"}) {
        SCOPED_TRACE(name);
        const RecordType *type = recordTypeByClass(QLatin1String(name));
        const QString sql = TArquivo(*type, jan).GerarSQL();
        EXPECT_TRUE(sql.contains(selecao)) << sql.toStdString();
        // One occurrence means the processes are read once and not again in a subquery.
        EXPECT_EQ(sql.count("FROM CADLIC CL"), 1);
        // The month's commitments are found once, not per process, and only
        // when a process was sent in the month.
        EXPECT_EQ(sql.count("DESPES DP"), 1);
        EXPECT_TRUE(sql.contains("LEFT JOIN DESPES DP ON DP.DATAE BETWEEN DATE '2023-01-01' AND DATE '2023-01-31'\n"))
            << sql.toStdString();
        // The November values are turned back into January's: both dates, the year of the bidding
        // and the entity list. If the result equals January's query, no other part of the text
        // depends on the run. A value pasted in some new place would remain and make the two
        // differ.
        QString outro = TArquivo(*type, nov).GerarSQL();
        outro.replace("2024-11-01", "2023-01-01").replace("2024-11-30", "2023-01-31").replace(">= 2024", ">= 2023");
        outro.replace("IN (2)", "IN (1, 2, 3, 4)");
        EXPECT_EQ(outro, sql);
    }
    // The four records that show a manager must find the manager through the location code. Only
    // the start of the join is compared, as the other side of it is not the same in all four.
    for (const char *name : {"TLCOLI501", "TLCOMC504", "TLCOCO511", "TLCOCT513"})
        EXPECT_TRUE(TArquivo(*recordTypeByClass(QLatin1String(name)), jan).GerarSQL().contains(
            "TCMCE_GEST TG ON TG.CODLO = "))
            << name;
}

// --- the demo month -----------------------------------------------------------

namespace {

// Runs both groups as the program does, over the demo data and with real files, where the fixtures
// above run one record at a time over rows of their own. It shares no data with them.
class DcrLcoRunTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps the test body from running, so a demo database that can't
    // be set up gives one clear message.
    void SetUp() override { ASSERT_TRUE(db.isValid()); }

    TestYearDb db;
    QTemporaryDir out;
    // Context object for the lambdas connected to the run. It lives in the test's thread, so
    // signals sent from another thread are queued and handled here, and the lambdas can fill local
    // variables without a lock.
    QObject receiver;
};

} // namespace

TEST_F(DcrLcoRunTest, GroupsDcrAndLcoOfTheDemoMonthGiveLinesForEveryRecord)
{
    {
        // An RE file was imported at some time: TR 401 needs its table.
        TestConnection con(db.open("historico"), "historico");
        QString error;
        // This happens inside its own block so that the connection is gone before the run opens
        // the database for itself.
        ASSERT_TRUE(VerificarTabela(con.db(), *recordTypeByClass("TORCRE201"), &error)) << error.toStdString();
    }
    // Four entities and January 2023, so the files are named 202301.
    TKALDE run("187", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023");
    // "Gerar Arquivos" with groups DCR and LCO chosen.
    shell::YearDatabase yd;
    // The run is given the path of the database and not an open connection.
    yd.path = db.databasePath();
    yd.user = "QTRVORN8";
    run.setDatabase(yd);
    run.setPath(out.path());
    // Only the two groups named here are chosen; the count of records further down checks that
    // nothing else was run.
    run.setGerar("DCR", true);
    run.setGerar("LCO", true);
    // Collects the statuses by record code, in the order they arrive, so that each record's start
    // and end can be checked afterwards.
    QMap<QString, QStringList> progress;
    QStringList findings;
    bool ended = false;
    QObject::connect(&run, &TKALDE::progresso, &receiver,
                     [&](const QString &, const QString &c, const QString &, const QString &s) { progress[c] << s; });
    QObject::connect(&run, &TKALDE::erro, &receiver, [&](const QString &, const QString &c, int, const QString &d, const QString &) {
        findings << c + ": " + d;
    });
    // The end is noted through a signal and not by waiting for the thread, because the progress
    // signals have to be handled in this thread meanwhile.
    QObject::connect(&run, &TKALDE::fim, &receiver, [&] { ended = true; });
    run.start();
    // Waits at most 600 times 50 ms, about 30 seconds, and stops as soon as the end is signalled.
    // qWait() processes events while it waits; a plain sleep would leave the queued signals
    // unhandled and the loop would run to its limit.
    for (int i = 0; i < 600 && !ended; ++i)
        QTest::qWait(50);
    ASSERT_TRUE(ended);
    // The end signal comes from inside the run, so the thread itself is waited for before its
    // files are read.
    run.wait();

    const QStringList codigos = {"TR401", "AT402", "TX403", "AX404", "LI501", "PE502", "CL503",
                                 "MC504", "LT505", "TL506", "DL507", "CO511", "CT513"};
    // Together with the loop below this makes the match exact: each code in the list has reported,
    // and no other record has.
    EXPECT_EQ(QStringList(progress.keys()).size(), codigos.size());
    for (const QString &codigo : codigos) {
        SCOPED_TRACE(codigo.toStdString());
        // One status at the start and one at the end. The ASSERT also protects the use of last()
        // on an empty list.
        ASSERT_EQ(progress[codigo].size(), 2);
        // "0" would mean the demo month has no row for the record, and the test would then say
        // nothing about it.
        EXPECT_NE(progress[codigo].last(), "0");
        // The name follows from the code: two letters, the month and the group, told by the first
        // digit. TR401 gives TR202301.DCR and LI501 gives LI202301.LCO.
        const QString file = codigo.left(2) + "202301." + (codigo.at(2) == '4' ? "DCR" : "LCO");
        const QByteArray text = readFile(out.path() + "/" + file);
        EXPECT_FALSE(text.isEmpty()) << file.toStdString();
        // The first line must open with the record's own number and the municipality, for example
        // "401","187", which also catches content written to another record's file.
        EXPECT_TRUE(text.startsWith("\"" + codigo.right(3).toLatin1() + "\",\"187\"")) << file.toStdString();
    }
    // A few lines of the demo's own rows; publications are numbered over the
    // whole file, so their number is left out. The vehicles are told by
    // accented names.
    const auto contem = [&](const char *file, const QByteArray &line) {
        const QByteArray text = readFile(out.path() + "/" + file);
        // The failure message prints the whole file, as the line looked for is often there with
        // one field changed.
        EXPECT_TRUE(text.contains(line)) << file << " lacks " << line.toStdString() << "\n" << text.toStdString();
    };
    // The samples start at the vehicle code and run to the end of the line. The codes 1, 3 and 5
    // of this and the next two lines can only come from accented names that were matched
    // correctly.
    contem("PE202301.LCO", "\"1\",\"DIARIO OFICIAL DA UNIAO  SECAO 3\",20230104,202301\r\n");
    contem("PE202301.LCO", "\"3\",\"DIARIO OFICIAL DO MUNICIPIO DE SAO JOAQUIM DO ACUDE VELHO\",20230105,202301\r\n");
    contem("PE202301.LCO", "\"5\",\"QUADRO DE AVISOS DA PREFEITURA MUNICIPAL\",20230113,202301\r\n");
    // A process that joined another body's price registration: its mode is "R" through the carona
    // mark, while the modality near the end is still 6.
    contem("LI202301.LCO", "\"501\",\"187\",20230110,\"20230001AD\",\"R\",\"ADESAO A ATA DE REGISTRO DE PRECOS PARA LOCACAO DE "
                           "VEICULO DE PASSEIO SEM MOTORISTA PARA A CAMARA MUNICIPAL\",47400.00,\"38910427361\",\"MARIA DO SOCORRO "
                           "ALENCAR FEITOSA\",\"85264091315\",20230103,\"42\",\"38910427361\",\"MARIA DO SOCORRO ALENCAR FEITOSA\","
                           "20230119,\"14:00\",20230117,\"6\",\"1\",0.00,\"\",\"\",\"\",\"\",202301\r\n");
    // Covers the split of the action into "2" and "007" and the sum per budget item on the demo's
    // own data.
    contem("DL202301.LCO", "\"507\",\"187\",20230105,\"20230003PE\",202300,\"03\",\"03\",\"04\",\"122\",\"0003\",\"2\",\"007\","
                           "\"2007\",\"33903000\",\"1\",\"500000000\",12146.00,202301\r\n");
    contem("CT202301.LCO", "\"513\",\"187\",\"29563108361\",\"0032023\",20230116,\"1\",\"45206918000120\",\"FRIO FORTE "
                           "CLIMATIZACAO E SERVICOS LTDA\",\"RUA TENENTE AMAURI 702  CENTRO\",\"8835241180\",\"63900000\","
                           "\"QUIXADA\",\"CE\",202301\r\n");
    // The licence fee paid by cheque: the cheque with its check digit.
    contem("TR202301.DCR", "\"112101010000000\",\"1\",\"500000000\",\"400001\",20230116,202301,3842.60,\"TAXA DE LICENCA DE "
                           "FUNCIONAMENTO 2023  ALVARA N 0187  INDUSTRIA CERAMICA\",\"1\",\"28461375000178\",\"CERAMICA BOA VISTA "
                           "INDUSTRIA E COMERCIO LTDA\",\"0001\",\"015230\",\"000023115X\",\"0045128\",20230117,1,\"0000\"\r\n");
    // The annulment entry of 25 January comes before the receipt's date of 10 January. The sample
    // stops after the amount, so the wording of the history is not part of the check.
    contem("AT202301.DCR", "\"131001110000000\",\"1\",\"500000000\",\"400002\",20230125,20230110,202301,\"P\",250.00,");
    contem("AX202301.DCR", "\"404\",\"187\",202300,\"03\",\"01\",\"218820104\",\"400013\",20230131,20230131,202301,\"T\",120.00,");
}
