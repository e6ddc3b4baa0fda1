/*
 * Drives the pension screens from button to table: a test opens a screen, inserts or edits a
 * record, confirms, and compares both the messages and the stored row. Messages pile up in the
 * captured list until it is cleared, so comparing textos() with a one-item list proves that
 * exactly one message came since the last clear. Stored values are read with scalar on a second
 * connection, so they show what was committed. A refused confirm leaves the record in editing,
 * which lets a test correct one field and confirm again.
 */
#include "rpps_fixture.h"

#include "telas_rpps.h"

#include "single_line.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using namespace registrations;
using namespace registrations::rpps;

using RppsTelas = RppsTela;

namespace {
const QString kGravado = QStringLiteral("Registro Gravado com Sucesso!");
}

TEST_F(RppsTelas, CouncilNeedsItsTypeThenSaves)
{
    abre(conselho());
    clica("btnInserir");
    digita(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    digita(QStringLiteral("COD_CONSELHO"), QStringLiteral("3"));
    digita(QStringLiteral("CPF_GESTOR"), QStringLiteral("389.104.273-61"));
    // Dates are typed as eight digits in the order day, month, year: 02012023 is 2 January 2023.
    data(QStringLiteral("DATA_CRIACAO"), QStringLiteral("02012023"));
    data(QStringLiteral("DATA_REF"), QStringLiteral("31012023"));
    digita(QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("1187"));
    clica("btnConfirmar");
    // Only the council type is still empty, so one message is expected. The other fields keep what
    // was typed, and the second confirm saves without typing them again.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Campo Tipo de Conselho Obrigatório!")});
    escolhe(QStringLiteral("TIPO_CONSELHO"), QStringLiteral("A"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_CONSELHO FROM RPPS_CONSELHO WHERE COD_CONSELHO = 3")).toString(),
              QStringLiteral("A"));
}

TEST_F(RppsTelas, CouncilMembersAreFoundByCouncilAndMember)
{
    // Both demo councils have a member 1: editing one leaves the other.
    abre(conselhoMembros());
    // Both fields are needed to pick the row: member number 1 alone would match either council.
    vaiPara({QStringLiteral("COD_CONSELHO"), QStringLiteral("COD_MEMBROS")}, {2, 1});
    clica("btnAlterar");
    // Typed in mixed case but expected in capitals below, so the text is upper-cased on its way to
    // the table.
    digita(QStringLiteral("NOME"), QStringLiteral("Maria Iracema Sampaio"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM RPPS_CONSELHO_MEMBROS WHERE COD_CONSELHO = 2")).toString(),
              QStringLiteral("MARIA IRACEMA SAMPAIO"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM RPPS_CONSELHO_MEMBROS WHERE COD_CONSELHO = 1")).toString(),
              QStringLiteral("JOSÉ WELLINGTON ARAÚJO NETO"));

    captured.messages().clear();
    clica("btnAlterar");
    // This number has the eleven digits of a CPF but the wrong check digits. Weights 10 down to 2
    // over 111222333 add up to 90, which leaves 2 when divided by 11, so the first check digit
    // would have to be 11 - 2 = 9, not 4.
    digita(QStringLiteral("CPF"), QStringLiteral("111.222.333-44"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("CPF do Membro Inválido!")});
    // The refused save left the record in editing; cancelling ends that before abre puts another
    // window in its place.
    clica("btnCancelar");

    // A council with members is not deleted.
    abre(conselho());
    vaiPara({QStringLiteral("COD_CONSELHO")}, {1});
    captured.messages().clear();
    clica("btnExcluir");
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Este Conselho possui Membros cadastrados. Exclua ou transfira os Membros antes!")});
    // Both councils are still there, so the refusal stopped the deletion and was not just a
    // warning beside it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_CONSELHO")).toInt(), 2);
}

TEST_F(RppsTelas, InvestmentNeedsTheApplicationAmountOnlyAndItsDescriptionFits)
{
    abre(investimento());
    clica("btnInserir");
    digita(QStringLiteral("COD_INVEST"), QStringLiteral("3"));
    digita(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    digita(QStringLiteral("COD_CONTA"), QStringLiteral("23115-X"));
    digita(QStringLiteral("CNPJ_FUNDO"), QStringLiteral("25.318.469/0001-02"));
    data(QStringLiteral("DATA_REF"), QStringLiteral("28022023"));
    escolhe(QStringLiteral("ALOCACAO"), QStringLiteral("203"));
    // One character over the limit of 50. The editor takes all 51, as the message below counts
    // them, so the length is checked on confirm and not while typing.
    digita(QStringLiteral("DESCR_INVEST"), QString(51, QLatin1Char('A')));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "O campo \"Descrição do Investimento\" aceita no máximo 50 caracteres; foram digitados 51.")});
    // The letters ç and õ lie beyond ASCII, so teclas inserts them while it types the rest. The
    // stored text has to come out in capitals with its accents kept.
    digita(QStringLiteral("DESCR_INVEST"), QStringLiteral("fundo de ações"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Campo Valor da Aplicação Obrigatório!")});
    // The editor lets the letter through; the number is checked on confirm, and the message quotes
    // the text as typed.
    digita(QStringLiteral("VALOR_APLIC"), QStringLiteral("12A"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "O campo \"Valor da Aplicação\" aceita apenas valores numéricos: \"12A\" não é um valor válido.")});
    // The comma is the decimal separator here: 2500,75 has to be stored as 2500.75.
    digita(QStringLiteral("VALOR_APLIC"), QStringLiteral("2500,75"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT VALOR_APLIC FROM RPPS_INVESTIMENTO WHERE COD_INVEST = 3")).toDouble(), 2500.75);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DESCR_INVEST FROM RPPS_INVESTIMENTO WHERE COD_INVEST = 3")).toString(),
              QStringLiteral("FUNDO DE AÇÕES"));
    // An amount left blank is stored as null and not as zero, and it does not hold up the save.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT SALDO_ATUAL FROM RPPS_INVESTIMENTO WHERE COD_INVEST = 3")).isNull());
}

TEST_F(RppsTelas, AllocationAcceptsPercentagesBeyondAHundred)
{
    abre(alocacaoRecursos());
    clica("btnInserir");
    digita(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    data(QStringLiteral("DATA_APROV"), QStringLiteral("15012023"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Campo Data Referencia Obrigatório!")});
    data(QStringLiteral("DATA_REF"), QStringLiteral("31012023"));
    digita(QStringLiteral("PERC_TES_NAC"), QStringLiteral("80"));
    // A decimal point is read like a comma: 45.5 stays 45.5 and does not become 455. Together with
    // the 80 above the shares reach 125.5, and the screen still has to save them.
    digita(QStringLiteral("PERC_ACOES"), QStringLiteral("45.5"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT PERC_ACOES FROM RPPS_ALOCACAO_RECURSOS "
                                           "WHERE ENTIDADE = 1 AND DATA_APROV = DATE '2023-01-15'"))
                         .toDouble(),
                     45.5);
    // One row was there before and the insert adds one; the refused first confirm must not have
    // stored another.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_ALOCACAO_RECURSOS")).toInt(), 2);
}

TEST_F(RppsTelas, LegalInstrumentNeedsItsSummary)
{
    abre(legislacao());
    clica("btnInserir");
    digita(QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("1300"));
    // Combos are set by the value they stand for, not by the caption on show.
    escolhe(QStringLiteral("FUNCAO"), QStringLiteral("3"));
    escolhe(QStringLiteral("TIPO"), QStringLiteral("P"));
    data(QStringLiteral("DATA_PUBL"), QStringLiteral("10032023"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Campo Ementa Obrigatório!")});
    // One character more than the 200 allowed. The field is no longer empty, so the complaint
    // moves from the missing summary to its length.
    digita(QStringLiteral("EMENTA"), QString(201, QLatin1Char('E')));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("O campo \"Ementa\" aceita no máximo 200 caracteres; foram digitados 201.")});
    digita(QStringLiteral("EMENTA"), QStringLiteral("extingue o comitê"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_EQ(scalar(QStringLiteral("SELECT EMENTA FROM RPPS_LEGISLACAO WHERE NUM_INSTR_LEGAL = 1300")).toString(),
              QStringLiteral("EXTINGUE O COMITÊ"));
}

TEST_F(RppsTelas, InstalmentWithBlankPeriodsIsRefusedAndIsFoundByItsWholeKey)
{
    abre(parcelamento());
    clica("btnInserir");
    digita(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    digita(QStringLiteral("NUMERO_LEI"), QStringLiteral("1203"));
    digita(QStringLiteral("NUMERO_TERMO"), QStringLiteral("00102/2023"));
    data(QStringLiteral("DATA_PUBL"), QStringLiteral("10062021"));
    data(QStringLiteral("DATA_REF"), QStringLiteral("31032023"));
    // Three blanks are not content: the required check has to treat them like an empty field.
    digita(QStringLiteral("COMPET_PARC"), QStringLiteral("   "));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Campo Competencias Parceladas Obrigatório!")});
    digita(QStringLiteral("COMPET_PARC"), QStringLiteral("01/2022 a 06/2022"));
    digita(QStringLiteral("VALOR_PARCELA"), QStringLiteral("980,10"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});

    // Same entity and law, another term: changing one leaves the other.
    captured.messages().clear();
    // Entity 1 and law 1203 fit the row just saved as well as this one, so the term number decides
    // which is edited. If locate used the first two fields alone, it could stop at the wrong
    // agreement.
    vaiPara({QStringLiteral("ENTIDADE"), QStringLiteral("NUMERO_LEI"), QStringLiteral("NUMERO_TERMO")},
            {1, QStringLiteral("1203"), QStringLiteral("00458/2021")});
    clica("btnAlterar");
    digita(QStringLiteral("VALOR_PARCELA"), QStringLiteral("3500"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT VALOR_PARCELA FROM RPPS_PARCELAMENTO WHERE NUMERO_TERMO = '00458/2021'"))
                         .toDouble(),
                     3500.0);
    // The row saved first still holds 980.10, so the update reached only the row with the matching
    // term.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT VALOR_PARCELA FROM RPPS_PARCELAMENTO WHERE NUMERO_TERMO = '00102/2023'"))
                         .toDouble(),
                     980.10);
}

// An instalment without a term number could not be saved (the screen and
// the table required it, the term being part of the key).
TEST_F(RppsTelas, InstalmentWithoutTermNumberIsSavedAndFoundByItsOwnNumber)
{
    abre(parcelamento());
    // The two agreements differ in nothing but the amount and neither has a term number, so only
    // the number the table gives them can tell them apart.
    for (const char *valor : {"1500", "2500"}) {
        // Without this the second round would find two success messages in the list and fail.
        captured.messages().clear();
        clica("btnInserir");
        digita(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
        digita(QStringLiteral("NUMERO_LEI"), QStringLiteral("1310"));
        data(QStringLiteral("DATA_PUBL"), QStringLiteral("10012023"));
        data(QStringLiteral("DATA_REF"), QStringLiteral("31012023"));
        digita(QStringLiteral("COMPET_PARC"), QStringLiteral("01/2022 A 12/2022"));
        digita(QStringLiteral("VALOR_PARCELA"), QLatin1String(valor));
        clica("btnConfirmar");
        EXPECT_EQ(textos(), QStringList{kGravado}) << valor;
    }
    // The shared tail of the counting queries below. It starts with a blank, which keeps FROM
    // apart from the select list put in front of it.
    const QString sem = QStringLiteral(" FROM RPPS_PARCELAMENTO WHERE NUMERO_LEI = '1310' AND NUMERO_TERMO IS NULL");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*)") + sem).toInt(), 2) << "two agreements under one law, no term yet";
    // COUNT(DISTINCT) skips nulls and merges equal values, so 2 proves that both rows have a
    // number, that the numbers differ and that they are above zero.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT PK_RPPS_PARCELAMENTO)") + sem + QStringLiteral(" AND PK_RPPS_PARCELAMENTO > 0"))
                  .toInt(),
              2);

    // Changing one leaves the other as it was.
    captured.messages().clear();
    // With no term number to search by, the amount picks the row: 1500 is the one saved in the
    // first round.
    vaiPara({QStringLiteral("NUMERO_LEI"), QStringLiteral("VALOR_PARCELA")}, {QStringLiteral("1310"), 1500.0});
    clica("btnAlterar");
    digita(QStringLiteral("NUMERO_TERMO"), QStringLiteral("00007/2023"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_TERMO FROM RPPS_PARCELAMENTO WHERE NUMERO_LEI = '1310' AND VALOR_PARCELA = 1500"))
                  .toString(),
              QStringLiteral("00007/2023"));
    // Giving one row its term takes it out of this count, from 2 to 1. An update that hit both
    // rows would leave 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*)") + sem).toInt(), 1);
}

// A year database made when the term number was part of the agreements' key
// keeps its agreements through the upgrade script and then takes one
// without a term number.
TEST_F(RppsTelas, UpgradedDatabaseTakesAnInstalmentWithoutTermNumber)
{
    dm.reset(); // the embedded engine lets one process at a time open the file
    // Takes away the present table with its trigger and sequence, so that the table can be built
    // again below in its older shape.
    db.exec({QStringLiteral("DROP TRIGGER RPPS_PARCELAMENTO_BI"), QStringLiteral("DROP TABLE RPPS_PARCELAMENTO"),
             QStringLiteral("DROP SEQUENCE GEN_RPPS_PARCELAMENTO")});
    // In this older shape PK_RPPS_PARCELAMENTO is the name of the three-column key constraint.
    // After the upgrade the same name is a column holding each row's own number, which the queries
    // at the end count.
    db.exec({QStringLiteral("CREATE TABLE RPPS_PARCELAMENTO (NUMERO_LEI VARCHAR(10) NOT NULL, ENTIDADE INTEGER NOT NULL, "
                            "DATA_PUBL DATE, NUMERO_TERMO VARCHAR(10) NOT NULL, DATA_TERMO DATE, COMPET_PARC VARCHAR(200), "
                            "VALOR_PARCELA DOUBLE PRECISION, NUMERO_TERMO_REVOG VARCHAR(10), DATA_REF DATE, "
                            "DATA_REVOG_PARC DATE, CONSTRAINT PK_RPPS_PARCELAMENTO PRIMARY KEY (ENTIDADE, NUMERO_LEI, NUMERO_TERMO))")});
    // This is the agreement that has to survive the upgrade; its amount, 3417.85, is compared at
    // the end.
    db.exec({QStringLiteral("INSERT INTO RPPS_PARCELAMENTO (NUMERO_LEI, ENTIDADE, NUMERO_TERMO, COMPET_PARC, VALOR_PARCELA) "
                            "VALUES ('1203', 1, '00458/2021', '01/2020 A 12/2020', 3417.85)")});
    QProcess isql;
    // Error output joins normal output, so one read into saida catches what isql writes to either
    // stream.
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // The script runs in a process of its own on the database file, so the data module has to stay
    // closed until it has ended. The character set is given as UTF8, the encoding in which saida
    // is decoded below.
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), QStringLiteral("-user"),
                                           QStringLiteral("QTRVORN8"), QStringLiteral("-i"),
                                           QStringLiteral(KALDE_DB_UPGRADE_DIR "/001_rpps_parcelamento_key.sql"),
                                           db.databasePath()});
    // Waits up to 60 seconds. A program that could not be started also gives false here, so the
    // test stops before reading any result.
    ASSERT_TRUE(isql.waitForFinished(60000));
    const QString saida = QString::fromUtf8(isql.readAll());
    ASSERT_EQ(isql.exitCode(), 0) << saida.toStdString();
    // Any text at all counts as a failed upgrade, even with exit code 0, and is printed with the
    // failure.
    ASSERT_TRUE(saida.trimmed().isEmpty()) << saida.toStdString();
    // The data module is opened again only now that isql has ended and let go of the file.
    dm = std::make_unique<shell::Tdm>();
    ASSERT_TRUE(dm->open());

    abre(parcelamento());
    clica("btnInserir");
    digita(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    digita(QStringLiteral("NUMERO_LEI"), QStringLiteral("1203"));
    data(QStringLiteral("DATA_PUBL"), QStringLiteral("10062021"));
    data(QStringLiteral("DATA_REF"), QStringLiteral("31012023"));
    digita(QStringLiteral("COMPET_PARC"), QStringLiteral("01/2021 A 06/2021"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_PARCELAMENTO WHERE NUMERO_TERMO IS NULL")).toInt(), 1);
    // Two rows and two different numbers: the script has numbered the old agreement too. Had it
    // left that number null, COUNT(DISTINCT) would give 1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT PK_RPPS_PARCELAMENTO) FROM RPPS_PARCELAMENTO")).toInt(), 2);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT VALOR_PARCELA FROM RPPS_PARCELAMENTO WHERE NUMERO_TERMO = '00458/2021'"))
                         .toDouble(),
                     3417.85)
        << "the agreement made before is kept";
}

// "Numero Lei": a law number pasted in two lines ("77", "LINHA 2")
// was saved with its break and glued by the RPP file ("77LINHA 2"). As the
// program keeps it, it arrives as one line, whole within the field's ten
// characters, and is stored so.
TEST_F(RppsTelas, ALawNumberPastedInTwoLinesIsSavedAsOneWholeLine)
{
    // Nothing reads this object later; it is held to the end of the test, and so across the paste.
    const controls::SingleLineEdits umaLinha;
    abre(parcelamento());
    clica("btnInserir");
    digita(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    QLineEdit *lei = edit(QStringLiteral("NUMERO_LEI"));
    ASSERT_NE(lei, nullptr);
    ASSERT_EQ(lei->maxLength(), 10);
    // As it stands the clipboard text has 2 + 2 + 7 = 11 characters, one more than the field
    // takes. The break has to become a single blank before the limit is applied, or the final 2
    // would be cut off.
    QGuiApplication::clipboard()->setText(QStringLiteral("77\r\nLINHA 2"));
    lei->setFocus();
    lei->selectAll();
    // A real Ctrl+V sends the text through the editor's paste handling, which setText would pass
    // by.
    QTest::keyClick(lei, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lei->text(), QStringLiteral("77 LINHA 2"));
    data(QStringLiteral("DATA_PUBL"), QStringLiteral("10012023"));
    data(QStringLiteral("DATA_REF"), QStringLiteral("31012023"));
    digita(QStringLiteral("COMPET_PARC"), QStringLiteral("01/2022 A 12/2022"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_PARCELAMENTO WHERE NUMERO_LEI = '77 LINHA 2'")).toInt(), 1);
}
