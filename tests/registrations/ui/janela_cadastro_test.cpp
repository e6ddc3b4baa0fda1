/*
 * Drives the registration window as a user would: each test opens a screen from its declaration,
 * clicks buttons by object name, fills the editors, then checks both the window's state and the
 * rows SQL finds in the database. The window moves between browsing and editing: Inserir or
 * Alterar starts an edit, and Confirmar or Cancelar ends it unless the save is refused or the
 * question is answered No. Messages and questions land in a capture object, which also supplies
 * the answers, so no dialog waits for a user. The last test goes further and feeds a saved row to
 * the file generator.
 */
#include "arquivo.h"
#include "janela_cadastro.h"
#include "registry.h"
#include "janela_pesquisa.h"

#include "combo_valor.h"
#include "data_modules.h"
#include "telas_cadastro.h"
#include "test_helpers.h"
#include "tela_fixture.h"
#include "test_year_db.h"
#include "transaction_scope.h"
#include "vorn_db_grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

class JanelaCadastroTest : public TelaCadastroFD {
protected:
    // Reads what the editor shows, which can differ from the record set and from the stored row
    // while an edit is open.
    QString texto(const QString &field) { return edit(field)->text(); }
    // The row must be scrolled into view, since the click lands at the centre of the cell's
    // visible rectangle. That rectangle is in viewport coordinates, so the events go to the
    // viewport and not to the grid itself.
    void duploClique(int row)
    {
        TVORNDBGrid *g = w->grade();
        // Visual position 0 is turned into its model column, so the click still hits the leftmost
        // column if the columns were reordered.
        const QPoint p = g->visualRect(g->model()->index(row, g->horizontalHeader()->logicalIndex(0))).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    }
};

// The table starts with one person, code 1, so the new row must get code 2 without anyone typing
// it. The primary key is not typed either and is checked only for being positive.
TEST_F(JanelaCadastroTest, ResponsaveisInsertTakesTheNextCodeAndTheDatabaseKey)
{
    abre(responsaveis());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro de Responsáveis pela Geração e Envio - Arquivo \"RC.CTR - 999\""));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("pnMsg"))->text(), QStringLiteral(".: 1 Registros encontrados."));
    EXPECT_FALSE(emEdicao());

    clica("btnInserir");
    EXPECT_TRUE(emEdicao());
    EXPECT_FALSE(w->botao(QStringLiteral("btnInserir"))->isEnabled());
    EXPECT_FALSE(w->botao(QStringLiteral("btnFechar"))->isEnabled());
    EXPECT_EQ(w->paginas()->currentIndex(), w->paginaForm());
    digita(QStringLiteral("GESTOR_NOME"), QStringLiteral("Ana Beatriz Moura"));
    digita(QStringLiteral("GESTOR_CPF"), QStringLiteral("123.456.789-09"));
    // The combo is set by its code, not by the text it displays; the leading zero has to survive
    // to the column, which is compared as text further down.
    qobject_cast<ComboValor *>(w->editor(QStringLiteral("GESTOR_CARGO")))->setValor(QStringLiteral("03"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    EXPECT_TRUE(captured.messages().isEmpty());

    EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO FROM TCMCE_RESP WHERE GESTOR_NOME = 'Ana Beatriz Moura'")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT GESTOR_CARGO FROM TCMCE_RESP WHERE CODIGO = 2")).toString(), QStringLiteral("03"));
    EXPECT_GT(scalar(QStringLiteral("SELECT PK_TCMCE_RESP FROM TCMCE_RESP WHERE CODIGO = 2")).toLongLong(), 0);
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("pnMsg"))->text(), QStringLiteral(".: 2 Registros encontrados."));
}

// A number is used up when the insert starts, not when it is saved: with code 1 stored, the first
// insert takes 2 and is cancelled, so the second one shows 3.
TEST_F(JanelaCadastroTest, ResponsaveisCancelDropsTheRowButNotTheNumber)
{
    abre(responsaveis());
    clica("btnInserir");
    EXPECT_EQ(texto(QStringLiteral("GESTOR_NOME")), QString());
    clica("btnCancelar");
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(w->cadastro()->dados()->rowCount(), 1);
    clica("btnInserir");
    EXPECT_EQ(w->cadastro()->dados()->fieldValue(QStringLiteral("CODIGO")).toInt(), 3);
    // Esc while inserting cancels; Esc while browsing closes.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(emEdicao());
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    // Both inserts were abandoned, so the table still holds just the original person.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_RESP")).toInt(), 1);
}

// Once: the double click showed, and Alterar edited, another person than the one clicked.
TEST_F(JanelaCadastroTest, ResponsaveisDoubleClickAndAlterActOnTheClickedRow)
{
    // The rows go in before the window opens, so its first query already lists them. Code order is
    // Francisco 1, Zélia 2, Bruno 3, while name order puts Zélia last; a row index applied to the
    // wrong order would therefore pick Bruno.
    db.exec({QStringLiteral("INSERT INTO TCMCE_RESP (CODIGO, GESTOR_NOME, PK_TCMCE_RESP, DB) VALUES (2, 'Zélia Costa', -1, -1)"),
             QStringLiteral("INSERT INTO TCMCE_RESP (CODIGO, GESTOR_NOME, PK_TCMCE_RESP, DB) VALUES (3, 'Bruno Lima', -1, -1)")});
    abre(responsaveis());
    ASSERT_EQ(w->cadastro()->dados()->rowCount(), 3);
    // Ordered by name: Bruno, Francisco, Zélia.
    duploClique(2);
    EXPECT_EQ(w->paginas()->currentIndex(), w->paginaForm());
    EXPECT_EQ(texto(QStringLiteral("GESTOR_NOME")), QStringLiteral("Zélia Costa"));
    clica("btnAlterar");
    digita(QStringLiteral("GESTOR_NOME"), QStringLiteral("Zélia Costa Alves"));
    clica("btnConfirmar");
    EXPECT_EQ(scalar(QStringLiteral("SELECT GESTOR_NOME FROM TCMCE_RESP WHERE CODIGO = 2")).toString(),
              QStringLiteral("Zélia Costa Alves"));
    // The pattern matches the old name as well as the new one, so a count of 1 shows that the row
    // was updated and not duplicated.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_RESP WHERE GESTOR_NOME LIKE 'Zélia%'")).toInt(), 1);
}

// The description search finds text inside the name and respects case: "Aurélio" matches the
// stored person, "aurélio" does not. A quote in the text is plain data that matches nothing, a
// code that is not a number gives an empty list, and an empty text brings back the whole list.
TEST_F(JanelaCadastroTest, ResponsaveisSearchBindsTheTypedText)
{
    abre(responsaveis());
    auto *pesquisa = w->findChild<QLineEdit *>(QStringLiteral("EdPesquisar"));
    ASSERT_NE(pesquisa, nullptr);
    struct Caso {
        const char *texto;
        bool porCodigo;
        int linhas;
    } casos[] = {{"Aurélio", false, 1}, {"aurélio", false, 0}, {"' OR 1=1 --", false, 0},
                 {"1", true, 1},        {"2", true, 0},        {"um", true, 0},
                 {"", false, 1}};
    for (const Caso &c : casos) {
        pesquisa->setText(QString::fromUtf8(c.texto));
        w->findChild<QRadioButton *>(c.porCodigo ? QStringLiteral("rbCodigo") : QStringLiteral("rbDescricao"))->setChecked(true);
        clica("btnPesquisar");
        EXPECT_EQ(w->cadastro()->dados()->rowCount(), c.linhas) << c.texto;
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("pnMsg"))->text(),
                  QStringLiteral(".: %1 Registros encontrados.").arg(c.linhas));
    }
}

TEST_F(JanelaCadastroTest, RefusedSaveStaysInEditModeWithTheTypedValues)
{
    // The trigger refuses one particular name and only on update, so the failure comes from the
    // database during the save and not from the window's own checks.
    db.exec({QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Gestor recusado pelo banco'"),
             QStringLiteral("CREATE TRIGGER TCMCE_RESP_RECUSA FOR TCMCE_RESP ACTIVE BEFORE UPDATE POSITION 5 AS "
                            "BEGIN IF (NEW.GESTOR_NOME = 'Recusado') THEN EXCEPTION E_RECUSADO; END")});
    abre(responsaveis());
    clica("btnAlterar");
    digita(QStringLiteral("GESTOR_NOME"), QStringLiteral("Recusado"));
    clica("btnConfirmar");
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(texto(QStringLiteral("GESTOR_NOME")), QStringLiteral("Recusado"));
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages().first().text.contains(QStringLiteral("Gestor recusado pelo banco")));
    // The failed save must not leave its transaction open on the connection, although the window
    // itself is still in edit mode.
    EXPECT_FALSE(shell::TransactionScope::isActive(QStringLiteral("dm")));
    clica("btnCancelar");
    // Cancelling discards the refused text and shows the stored name again.
    EXPECT_EQ(texto(QStringLiteral("GESTOR_NOME")), QStringLiteral("Francisco Aurélio Bezerra Sampaio"));
}

// Saving and deleting each ask first, and No must leave things as they were: the edit stays open,
// or the row stays in the list. The new body's key is the highest existing one plus 1, already
// shown before the save.
TEST_F(JanelaCadastroTest, OrgaoAsksBeforeSavingAndDeleting)
{
    abre(cadOrgao());
    RecordSet *rs = w->cadastro()->dados();
    const int antes = rs->rowCount();
    const int maior = scalar(QStringLiteral("SELECT MAX(EMPRESA) FROM TABEMPRESA")).toInt();
    EXPECT_FALSE(w->editor(QStringLiteral("EMPRESA"))->isEnabled());

    clica("btnInserir");
    EXPECT_FALSE(w->editor(QStringLiteral("EMPRESA"))->isEnabled()) << "the key editor stays read-only";
    EXPECT_EQ(texto(QStringLiteral("EMPRESA")), QString::number(maior + 1));
    digita(QStringLiteral("NOME"), QStringLiteral("Fundo Municipal de Cultura"));
    digita(QStringLiteral("CGC"), QStringLiteral("12.345.678/0001-95"));
    qobject_cast<ComboValor *>(w->editor(QStringLiteral("TIPO_TCE")))->setValor(4);

    // One queued answer serves one question. The next click finds the queue empty and is taken as
    // Yes, which is why the same button is clicked twice here and again for the deletion.
    captured.sink.answers = {shell::MessageButton::No};
    clica("btnConfirmar");
    EXPECT_TRUE(emEdicao()) << "No keeps the row in edit";
    EXPECT_EQ(captured.sink.questions.last().message.text, QStringLiteral("Deseja realmente salvar o registro?"));

    clica("btnConfirmar"); // Yes
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(rs->rowCount(), antes + 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_TCE FROM TABEMPRESA WHERE EMPRESA = %1").arg(maior + 1)).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CGC FROM TABEMPRESA WHERE EMPRESA = %1").arg(maior + 1)).toString(),
              QStringLiteral("12.345.678/0001-95"));

    // Deletion acts on the current row, so the new body is located by its key first instead of
    // relying on where the list placed it.
    ASSERT_TRUE(rs->setCurrentRow(rs->locate({QStringLiteral("EMPRESA")}, {maior + 1})));
    captured.sink.answers = {shell::MessageButton::No};
    clica("btnExcluir");
    EXPECT_EQ(rs->rowCount(), antes + 1);
    clica("btnExcluir");
    EXPECT_EQ(captured.sink.questions.last().message.text, QStringLiteral("Deseja realmente excluir está linha?"));
    EXPECT_EQ(rs->rowCount(), antes);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = %1").arg(maior + 1)).toInt(), 0);
}

// Confirming an untouched form is refused with a message and the edit stays open, so the user can
// fill in what is missing.
TEST_F(JanelaCadastroTest, OrgaoRequiresTheName)
{
    abre(cadOrgao());
    clica("btnInserir");
    clica("btnConfirmar");
    EXPECT_TRUE(emEdicao());
    ASSERT_FALSE(captured.messages().isEmpty());
    EXPECT_TRUE(captured.messages().last().text.contains(QStringLiteral("Obrigatório")));
}

TEST_F(JanelaCadastroTest, GestorInsertGetsItsKeyFromTheDatabase)
{
    abre(cadGestor());
    const int antes = w->cadastro()->dados()->rowCount();
    clica("btnInserir");
    digita(QStringLiteral("NOME"), QStringLiteral("Paulo Henrique Sales"));
    digita(QStringLiteral("CODLO"), QStringLiteral("010201"));
    qobject_cast<ComboValor *>(w->editor(QStringLiteral("TIPO")))->setValor(QStringLiteral("1"));
    qobject_cast<ComboValor *>(w->editor(QStringLiteral("CARGO")))->setValor(QStringLiteral("03"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao()) << (captured.messages().isEmpty() ? "" : captured.messages().last().text.toStdString());
    EXPECT_EQ(w->cadastro()->dados()->rowCount(), antes + 1);
    // The key is unknown until the database assigns it, so the row is found by its name; CODIGO
    // must then hold the same number as the key.
    const qlonglong pk = scalar(QStringLiteral("SELECT PK_TCMCE_GEST FROM TCMCE_GEST WHERE NOME = 'Paulo Henrique Sales'")).toLongLong();
    EXPECT_GT(pk, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO FROM TCMCE_GEST WHERE PK_TCMCE_GEST = %1").arg(pk)).toLongLong(), pk);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO FROM TCMCE_GEST WHERE PK_TCMCE_GEST = %1").arg(pk)).toString(), QStringLiteral("1"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT CPF FROM TCMCE_GEST WHERE PK_TCMCE_GEST = %1").arg(pk)).isNull())
        << "an untouched CPF mask is no CPF";
}

} // namespace

namespace {

TEST_F(JanelaCadastroTest, EnterAndArrowsMoveBetweenTheFormsEdits)
{
    abre(responsaveis());
    w->activateWindow();
    // Keyboard focus is reported only for widgets of the active window, so every focus check below
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    clica("btnInserir");
    QWidget *cpf = w->editor(QStringLiteral("GESTOR_CPF"));
    QWidget *nome = w->editor(QStringLiteral("GESTOR_NOME"));
    cpf->setFocus();
    ASSERT_TRUE(cpf->hasFocus());
    QTest::keyClick(cpf, Qt::Key_Return);
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_TRUE(emEdicao()) << "Enter does not reach the window's buttons";
    QTest::keyClick(nome, Qt::Key_Up);
    EXPECT_TRUE(cpf->hasFocus());
    QTest::keyClick(cpf, Qt::Key_Down);
    EXPECT_TRUE(nome->hasFocus());
}

} // namespace

namespace {

TEST_F(JanelaCadastroTest, GestorTakesTheManagingUnitFromTheLookup)
{
    abre(cadGestor());
    auto *procura = w->findChild<QPushButton *>(QStringLiteral("btCODLO"));
    ASSERT_NE(procura, nullptr);
    EXPECT_FALSE(procura->isEnabled()) << "browse mode";
    QString escolhido, nome;
    // Stands in for showing the lookup to a user: it selects the second row, notes its values and
    // returns true to accept the choice. It captures locals by reference, which works because it
    // runs inside the click below.
    w->setMostraPesquisa([&](JanelaPesquisa &p) {
        p.show();
        RecordSet *rs = p.dados();
        p.grade()->setCurrentIndex(p.grade()->model()->index(1, rs->fieldIndex(QStringLiteral("NOME"))));
        escolhido = p.valor(QStringLiteral("CODLO")).toString();
        nome = p.valor(QStringLiteral("NOME")).toString();
        return true;
    });
    clica("btnAlterar");
    // Typed before the lookup opens, to prove that filling in the unit's code and name does not
    // reload the other editors from the stored row.
    digita(QStringLiteral("NOME"), QStringLiteral("Nome Trocado"));
    ASSERT_TRUE(procura->isEnabled());
    procura->click();
    ASSERT_FALSE(escolhido.isEmpty());
    EXPECT_EQ(texto(QStringLiteral("CODLO")), escolhido);
    EXPECT_EQ(texto(QStringLiteral("UNIDADE")), nome);
    EXPECT_EQ(texto(QStringLiteral("NOME")), QStringLiteral("Nome Trocado")) << "what was typed stays";
    // Read before the save, so the queries below do not depend on which row is current afterwards.
    const qlonglong pk = w->cadastro()->dados()->fieldValue(QStringLiteral("PK_TCMCE_GEST")).toLongLong();
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODLO FROM TCMCE_GEST WHERE PK_TCMCE_GEST = %1").arg(pk)).toString(), escolhido);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME FROM TCMCE_GEST WHERE PK_TCMCE_GEST = %1").arg(pk)).toString(),
              QStringLiteral("Nome Trocado"));
}

} // namespace

// What the user keeps here is what the next month's files carry: a person
// altered in the window is the one RC 999 writes.
TEST_F(JanelaCadastroTest, ResponsavelAlteredReachesTheNextGeneration)
{
    abre(responsaveis());
    duploClique(0);
    clica("btnAlterar");
    digita(QStringLiteral("GESTOR_NOME"), QStringLiteral("Helena Prado Vasconcelos"));
    clica("btnConfirmar");
    ASSERT_FALSE(emEdicao());
    ASSERT_TRUE(captured.messages().isEmpty());

    // The generator is found by its registered class name; the pointer is dereferenced below,
    // hence the assertion.
    const engine::RecordType *type = engine::recordTypeByClass(QStringLiteral("TCTRRC999"));
    ASSERT_NE(type, nullptr);
    engine::RunParams params;
    params.muniCod = QStringLiteral("187");
    params.exercOrc = QStringLiteral("202300");
    params.entidades = QStringLiteral("1");
    params.dataIni = QStringLiteral("01.02.2023");
    params.dataFim = QStringLiteral("28.02.2023");
    engine::TArquivo rc(*type, params);
    // A separate connection sees only committed data, so the generated line proves that the
    // window's save was really committed.
    TestConnection run(db.open(QStringLiteral("rc999")), QStringLiteral("rc999"));
    rc.Gerar(run.db());
    ASSERT_EQ(rc.Linhas().size(), 1u);
    // The name was typed in mixed case, but the generated line carries it in capitals and between
    // quotes.
    EXPECT_TRUE(rc.Linhas()[0].texto().contains("\"HELENA PRADO VASCONCELOS\"")) << rc.Linhas()[0].texto().toStdString();
}
