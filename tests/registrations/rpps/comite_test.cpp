/*
 * Drives the committee and committee-member screens through their buttons and editors, then checks
 * the messages shown, the edit state and the rows in the database. Each test opens a screen with
 * abre(), which the fixture then reaches as w, and works on the demo data: one committee with two
 * members. Messages pile up in captured and are read through textos(), so a test clears them
 * before a step whose exact messages it compares. Database checks go straight to the tables with
 * scalar(), so they do not depend on what the form displays.
 */
#include "rpps_fixture.h"

#include "telas_rpps.h"

#include "janela_pesquisa.h"
#include "vorn_db_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>

using namespace registrations;
using namespace registrations::rpps;

using RppsComite = RppsTela;

namespace {
const QString kGravado = QStringLiteral("Registro Gravado com Sucesso!");
}

// Confirming an empty form gives exactly one message, for the first field in order, and moves the
// focus to it. The form stays in edit after each refusal, so the test goes on filling the same
// record until it saves.
TEST_F(RppsComite, NewCommitteeFollowsTheRequiredOrderThenSaves)
{
    abre(comite());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Comitê do RPPS"));
    clica("btnInserir");
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Campo Entidade Obrigatório!")});
    EXPECT_TRUE(emEdicao());
    EXPECT_TRUE(w->editor(QStringLiteral("ENTIDADE"))->hasFocus());

    digita(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    digita(QStringLiteral("COD_COMITE"), QStringLiteral("7"));
    digita(QStringLiteral("CPF_GESTOR"), QStringLiteral("512.873.064-62"));
    data(QStringLiteral("DATA_CRIACAO"), QStringLiteral("01022023"));
    data(QStringLiteral("DATA_REF"), QStringLiteral("28022023"));
    digita(QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("1187"));
    // An extinction code needs its date.
    digita(QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO"), QStringLiteral("45"));
    // The Entidade message is still captured here; without the clear, the whole-list comparison
    // below would see two messages.
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_COMITE WHERE COD_COMITE = 7")).toInt(), 0);

    // Emptying the extinction code lifts the condition, so the same record now saves with no
    // extinction date.
    digita(QStringLiteral("NUM_INSTR_LEGAL_EXTINCAO"), QString());
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CPF_GESTOR FROM RPPS_COMITE WHERE COD_COMITE = 7")).toString(),
              QStringLiteral("512.873.064-62"));
    // Dates are typed as digits, day first: 28022023 must be stored as 28 February 2023.
    EXPECT_EQ(scalar(QStringLiteral("SELECT DATA_REF FROM RPPS_COMITE WHERE COD_COMITE = 7")).toDate(), QDate(2023, 2, 28));
}

// A code above 2147483647, the largest signed 32-bit integer, must be refused with a message
// naming the number and the field, not be cut to fit. The second case shows why: 4294967297 is
// 2^32 + 1, which cut to 32 bits would become 1, a plausible entity code.
TEST_F(RppsComite, OverflowingInputIsRefusedBeforeTheSave)
{
    struct Caso {
        QString field;
        QString texto;
        QString mensagem;
    };
    const Caso casos[] = {
        {QStringLiteral("COD_COMITE"), QStringLiteral("9999999999"),
         QStringLiteral("O número 9999999999 é grande demais para o campo \"Cód. Comitê\" (no máximo 2147483647).")},
        {QStringLiteral("ENTIDADE"), QStringLiteral("4294967297"),
         QStringLiteral("O número 4294967297 é grande demais para o campo \"Entidade\" (no máximo 2147483647).")},
    };
    abre(comite());
    for (const Caso &c : casos) {
        captured.messages().clear();
        clica("btnInserir");
        // Both codes get good values first and then one is replaced, so the oversized number is
        // the only thing that differs between the cases.
        digita(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
        digita(QStringLiteral("COD_COMITE"), QStringLiteral("8"));
        digita(c.field, c.texto);
        clica("btnConfirmar");
        EXPECT_EQ(textos(), QStringList{c.mensagem}) << c.field.toStdString();
        EXPECT_TRUE(emEdicao());
        // The refused text stays in the editor as typed, for the user to correct.
        EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(c.field))->text(), c.texto);
        // Leaves the insert so that the next case can start its own on the same screen.
        clica("btnCancelar");
    }
    // Only the demo committee is left: neither refused insert wrote a row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_COMITE")).toInt(), 1);
}

// A code editor drops the letter and keeps the digits around it, so 1A2 becomes 12. A text editor
// turns input into capitals, accented letters included.
TEST_F(RppsComite, CodesTakeDigitsOnly)
{
    abre(comiteMembros());
    clica("btnInserir");
    digita(QStringLiteral("COD_MEMBRO"), QStringLiteral("1A2"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("COD_MEMBRO")))->text(), QStringLiteral("12"));
    digita(QStringLiteral("NOME"), QStringLiteral("joão"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("NOME")))->text(), QStringLiteral("JOÃO"));
}

// The members refer to their committee by its code, so deleting the committee or changing that
// code would leave them without one. Both ways are refused with the same message.
TEST_F(RppsComite, CommitteeWithMembersCannotBeDeletedNorRenumbered)
{
    abre(comite());
    vaiPara({QStringLiteral("COD_COMITE")}, {1});
    const auto responde = shell::MessageButton::Yes;
    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    captured.sink.answers.append(responde);
    clica("btnExcluir");
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Este Comitê possui Membros cadastrados. Exclua ou transfira os Membros antes!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_COMITE WHERE COD_COMITE = 1")).toInt(), 1);

    captured.messages().clear();
    clica("btnAlterar");
    digita(QStringLiteral("COD_COMITE"), QStringLiteral("2"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Este Comitê possui Membros cadastrados. Exclua ou transfira os Membros antes!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_COMITE WHERE COD_COMITE = 1")).toInt(), 1);
    // The refused renumbering is still in edit; it is dropped before the row is deleted below.
    clica("btnCancelar");

    // Without its members the committee goes.
    {
        // A connection of its own, under its own name, removes the members behind the open screen.
        // The query is declared after the connection and so is destroyed before it.
        TestConnection c(db.open(QStringLiteral("limpa")), QStringLiteral("limpa"));
        QSqlQuery q(c.db());
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM RPPS_COMITE_MEMBROS")));
    }
    captured.messages().clear();
    captured.sink.answers.append(responde);
    vaiPara({QStringLiteral("COD_COMITE")}, {1});
    clica("btnExcluir");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_COMITE")).toInt(), 0);
}

// One record is confirmed three times: with a bad CPF, with an unknown committee, and then with
// both corrected. Each refusal must leave the two demo members as the only rows.
TEST_F(RppsComite, MemberWithAnInvalidCpfOrUnknownCommitteeIsNotSaved)
{
    abre(comiteMembros());
    clica("btnInserir");
    digita(QStringLiteral("COD_COMITE"), QStringLiteral("1"));
    digita(QStringLiteral("COD_MEMBRO"), QStringLiteral("3"));
    // The first nine digits call for the check digits 09, so 00 fails on the second one.
    digita(QStringLiteral("CPF"), QStringLiteral("123.456.789-00"));
    digita(QStringLiteral("NOME"), QStringLiteral("Raimundo Nonato Freitas"));
    data(QStringLiteral("DATA_ADMISSAO"), QStringLiteral("01032023"));
    data(QStringLiteral("DATA_REF"), QStringLiteral("31032023"));
    digita(QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("45"));
    captured.messages().clear();
    clica("btnConfirmar");
    // value(0) gives an empty string if nothing was shown, so a missing message fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(textos().value(0), QStringLiteral("CPF do Membro Inválido!"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_COMITE_MEMBROS")).toInt(), 2);
    EXPECT_TRUE(w->editor(QStringLiteral("CPF"))->hasFocus());

    // This CPF passes its check digits (73), which leaves the unknown committee 9 as the one
    // reason to refuse.
    digita(QStringLiteral("CPF"), QStringLiteral("472.918.365-73"));
    digita(QStringLiteral("COD_COMITE"), QStringLiteral("9"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Comitê não Cadastrado! Informe um Cód. Comitê existente.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_COMITE_MEMBROS")).toInt(), 2);

    digita(QStringLiteral("COD_COMITE"), QStringLiteral("1"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    // Typed in mixed case, stored in capitals.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM RPPS_COMITE_MEMBROS WHERE COD_COMITE = 1 AND COD_MEMBRO = 3")).toString(),
              QStringLiteral("RAIMUNDO NONATO FREITAS"));
}

TEST_F(RppsComite, EditingAMemberTouchesOnlyThatMember)
{
    abre(comiteMembros());
    // A member is located by committee and member code together.
    vaiPara({QStringLiteral("COD_COMITE"), QStringLiteral("COD_MEMBRO")}, {1, 2});
    clica("btnAlterar");
    digita(QStringLiteral("TELEFONE"), QStringLiteral("88999990000"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kGravado});
    EXPECT_EQ(scalar(QStringLiteral("SELECT TELEFONE FROM RPPS_COMITE_MEMBROS WHERE COD_MEMBRO = 2")).toString(),
              QStringLiteral("88999990000"));
    // Member 1 belongs to the same committee; an update that matched on the committee alone would
    // change this telephone too.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TELEFONE FROM RPPS_COMITE_MEMBROS WHERE COD_MEMBRO = 1")).toString(),
              QStringLiteral("88996142210"));
}

TEST_F(RppsComite, LeavingACodeThatIsNotFoundOpensItsLookup)
{
    abre(comite());
    QStringList abertas;
    // Stands in for the user at the lookup window: notes its title and returns false, meaning
    // nothing was chosen.
    w->setMostraPesquisa([&](JanelaPesquisa &p) {
        p.show();
        abertas << p.findChild<QLabel *>(QStringLiteral("LabTitulo"))->text();
        return false;
    });
    clica("btnInserir");
    // Emits the signal of a finished edit by hand, so the check on leaving runs without moving the
    // focus.
    const auto sai = [&](const char *field) {
        emit qobject_cast<QLineEdit *>(w->editor(QLatin1String(field)))->editingFinished();
    };
    digita(QStringLiteral("ENTIDADE"), QStringLiteral("2"));
    sai("ENTIDADE");
    EXPECT_TRUE(abertas.isEmpty());
    // Entity 2 was found and opened nothing. 99 is not found: the lookup opens and, with nothing
    // chosen, the field is emptied.
    digita(QStringLiteral("ENTIDADE"), QStringLiteral("99"));
    sai("ENTIDADE");
    EXPECT_EQ(abertas, QStringList{QStringLiteral("Pesquisar Entidades")});
    EXPECT_TRUE(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("ENTIDADE")))->text().isEmpty());

    // An empty manager document opens nothing; one not found keeps its text.
    abertas.clear();
    sai("CPF_GESTOR");
    EXPECT_TRUE(abertas.isEmpty());
    digita(QStringLiteral("CPF_GESTOR"), QStringLiteral("000.000.000-00"));
    sai("CPF_GESTOR");
    // The expected title ends with a space, and the comparison is exact.
    EXPECT_EQ(abertas, QStringList{QStringLiteral("Pesquisar Fornecedor ")});
    EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("CPF_GESTOR")))->text(), QStringLiteral("000.000.000-00"));
    EXPECT_TRUE(textos().isEmpty());
}

// Picks the first row of the lookup and returns true. The chosen code must reach both the editor
// and the dataset field behind it, since the editor's text alone would not show that the record
// has it.
TEST_F(RppsComite, LookupChoiceFillsTheField)
{
    abre(comiteMembros());
    w->setMostraPesquisa([&](JanelaPesquisa &p) {
        p.show();
        p.grade()->setCurrentIndex(p.grade()->model()->index(0, 0));
        return true;
    });
    clica("btnInserir");
    w->botao(QStringLiteral("btCOD_COMITE"))->click();
    EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("COD_COMITE")))->text(), QStringLiteral("1"));
    EXPECT_EQ(w->cadastro()->dados()->fieldValue(QStringLiteral("COD_COMITE")).toInt(), 1);
}

// The CPF is typed first, but the signal comes from NOME: finishing another field still reports
// the bad CPF and sends the focus back to it.
TEST_F(RppsComite, LeavingAMemberFieldWithAnInvalidCpfWarns)
{
    struct Caso {
        CadastroDef (*tela)();
        // Whether the screen empties the refused CPF: the council members' screen does, the
        // committee members' screen keeps it.
        bool limpa;
    };
    for (const Caso &c : {Caso{&comiteMembros, false}, Caso{&conselhoMembros, true}}) {
        captured.messages().clear();
        abre(c.tela());
        clica("btnInserir");
        digita(QStringLiteral("CPF"), QStringLiteral("123.456.789-00"));
        digita(QStringLiteral("NOME"), QStringLiteral("X"));
        emit qobject_cast<QLineEdit *>(w->editor(QStringLiteral("NOME")))->editingFinished();
        EXPECT_EQ(textos().value(0), QStringLiteral("CPF do Membro Inválido!"));
        EXPECT_TRUE(w->editor(QStringLiteral("CPF"))->hasFocus());
        EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("CPF")))->text().isEmpty(), c.limpa);
    }
}
