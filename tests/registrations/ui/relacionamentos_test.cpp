// The "Relacionamentos" grids: extra-budget accounts, resource-source groups
// and bank accounts mapped to the court's codes, with their effect on the
// records that read them.
#include "arquivo.h"
#include "cad_cli.h"
#include "data_modules.h"
#include "janela_codigos.h"
#include "janela_pesquisa.h"
#include "ordem_valores.h"
#include "registry.h"
#include "test_helpers.h"
#include "tela_fixture.h"
#include "test_year_db.h"
#include "vorn_db_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

// Adds the "only blanks" check box to the code-grid fixture. The lookup tests further down build
// on this class too.
class RelacionamentosTest : public TelaCodigos {
protected:
    // Brings the box to the wanted state by clicking it, and only if it differs. A click also
    // emits the clicked signal, which setChecked would not, so the window reacts as it does for a
    // user.
    void marcaVazios(bool on)
    {
        auto *box = w->findChild<QCheckBox *>(QStringLiteral("CheckVazios"));
        ASSERT_NE(box, nullptr);
        if (box->isChecked() != on)
            box->click();
    }
};

// What the shared tests need to know about one grid. The definition is again kept as a function
// and built when the test opens the window.
struct Grade {
    const char *nome;
    GradeCodigosDef (*def)();
    // The complete list of editable columns: a column missing here is expected to be read-only, so
    // a new editable column has to be added.
    QStringList editaveis;
    QString ordena; ///< a text column the list does not come sorted by
    bool alterna;   ///< each further title click turns the order
};
// Failure output names the grid through this function instead of dumping the struct's bytes.
void PrintTo(const Grade &g, std::ostream *os) { *os << g.nome; }

class RelacionamentosGradeTest : public RelacionamentosTest, public ::testing::WithParamInterface<Grade> {};

// The accounting product's own columns, keys included, cannot be typed into.
TEST_P(RelacionamentosGradeTest, OnlyTheCourtColumnsAreEditable)
{
    abre(GetParam().def());
    RecordSet *rs = w->dados();
    // Both directions are checked: a listed column that is locked fails, and so does an unlisted
    // one that accepts typing. Row 0 stands for the whole column.
    for (int c = 0; c < rs->fieldCount(); ++c) {
        const bool editavel = rs->flags(rs->index(0, c)) & Qt::ItemIsEditable;
        EXPECT_EQ(editavel, GetParam().editaveis.contains(rs->fieldName(c))) << rs->fieldName(c).toStdString();
    }
}

// A click on a column's title sorts the grid by it: the extra-budget grid
// turns the order with each further click, the others sort ascending.
TEST_P(RelacionamentosGradeTest, ATitleClickSortsByThatColumn)
{
    abre(GetParam().def());
    const QAbstractItemModel *grade = w->grade()->model();
    // At least three rows are needed. Two rows make a single pair, which is always in one order or
    // the other, so the unsorted result 0 asserted below could not occur.
    ASSERT_GT(grade->rowCount(), 2);
    const int coluna = w->dados()->fieldIndex(GetParam().ordena);
    ASSERT_GE(coluna, 0);
    // The application's own value comparison is used, so the test judges order by the same rule
    // for text, numbers and blanks.
    const shell::OrdemValores ordem;
    // -1: every row before the next (or equal), 1: after it, 0: neither.
    const auto sentido = [&] {
        // Both flags start true and each neighbouring pair can only clear them. The values a, c, b
        // give a negative and then a positive comparison, which clears both and returns 0. If all
        // values are equal both flags survive and the result is -1.
        bool crescente = true, decrescente = true;
        for (int r = 0; r + 1 < grade->rowCount(); ++r) {
            // The edit role gives the stored value; the display text may be formatted and would
            // then compare differently.
            const int c = ordem.compara(grade->index(r, coluna).data(Qt::EditRole), grade->index(r + 1, coluna).data(Qt::EditRole));
            crescente = crescente && c <= 0;
            decrescente = decrescente && c >= 0;
        }
        return crescente ? -1 : decrescente ? 1 : 0;
    };
    ASSERT_EQ(sentido(), 0) << "the list must not come sorted by this column already";
    // The header signal is emitted directly, which avoids depending on where the title is painted
    // or whether it is scrolled into view.
    emit w->grade()->horizontalHeader()->sectionClicked(coluna);
    EXPECT_EQ(sentido(), -1);
    emit w->grade()->horizontalHeader()->sectionClicked(coluna);
    // The second click separates the two behaviours: the extra-budget grid now runs downwards and
    // gives 1, while the others stay ascending and give -1.
    EXPECT_EQ(sentido(), GetParam().alterna ? 1 : -1);
    EXPECT_EQ(w->dados()->rowCount(), grade->rowCount()) << "every row is sorted, not only those read";
}

// A bank account's opening balance reads as an amount: "184.326,51".
TEST_F(RelacionamentosTest, BankAccountBalancesShowInTheBrazilianForm)
{
    abre(relacionaContaCorrente());
    // The row is looked up by account number, so the test does not depend on the order of the
    // list.
    const int r = linha("CONTA", QStringLiteral("23115-X"));
    ASSERT_GE(r, 0);
    // The text is read from the grid's model with the default display role, because the formatting
    // is a matter of what is shown and not of the stored amount.
    EXPECT_EQ(w->naGrade(celula(r, "SALDOINICIAL")).data().toString(), QStringLiteral("184.326,51"));
}

// The sort column of each entry must exist in that grid and must not already be in order in the
// test data, otherwise the title-click test stops at its assertion. Only the first entry expects
// alternating order.
INSTANTIATE_TEST_SUITE_P(
    Grades, RelacionamentosGradeTest,
    ::testing::Values(Grade{"Extra", &relacionaExtra, {QStringLiteral("BALCO_TIPO"), QStringLiteral("BALCO_TCE")},
                            QStringLiteral("DESCRICAO"), true},
                      Grade{"FonteRecurso", &relacionaFonteRecurso, {QStringLiteral("FONGRUPOTCE")},
                            QStringLiteral("FONGRUPODESC"), false},
                      Grade{"ContaCorrente", &relacionaContaCorrente,
                            {QStringLiteral("ORGAO_TCE"), QStringLiteral("UNIDADE_TCE"), QStringLiteral("COD_RELACIONAMENTO_TCE")},
                            QStringLiteral("DESCRICAO"), false}),
    [](const ::testing::TestParamInfo<Grade> &info) { return std::string(info.param.nome); });

TEST_F(RelacionamentosTest, ExtraSavesTheCourtCodesAndReadsTheListAgain)
{
    abre(relacionaExtra());
    RecordSet *rs = w->dados();
    const int r = linha("PK_EXTRA", 2);
    ASSERT_GE(r, 0);
    // The type code and the account code are separate columns of the same row, and both go out
    // with one save.
    rs->setData(celula(r, "BALCO_TIPO"), QStringLiteral("200010000"));
    rs->setData(celula(r, "BALCO_TCE"), QStringLiteral("218820104"));
    ok();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informações Salvas Com Sucesso!"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT BALCO_TIPO FROM EXTRA WHERE PK_EXTRA = 2")).toString(), QStringLiteral("200010000"));
    // After a successful save nothing is pending any more. The record set pointer taken before the
    // save is still the one in use.
    EXPECT_EQ(rs->changeCount(), 0);
    // Pressing OK again with no edits must end in the same success message, not in silence or an
    // error.
    ok();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informações Salvas Com Sucesso!")) << "nothing pending still commits";
}

TEST_F(RelacionamentosTest, ExtraFilterListsOnlyAccountsWithoutCourtAccount)
{
    abre(relacionaExtra());
    // The total is taken before filtering and serves as the reference for both halves of the test.
    const int todas = w->dados()->totalRows();
    marcaVazios(true);
    RecordSet *rs = w->dados();
    // The list is read in portions, so the remaining rows must be fetched before the loop can
    // speak for the whole filtered list.
    rs->fetchAll();
    // Strictly fewer rows are expected, which needs at least one account in the test data that
    // already has a court account.
    ASSERT_LT(rs->rowCount(), todas);
    for (int r = 0; r < rs->rowCount(); ++r)
        EXPECT_TRUE(rs->value(r, QStringLiteral("BALCO_TCE")).toString().trimmed().isEmpty());
    marcaVazios(false);
    // Clearing the box must bring back the full list, mapped accounts included.
    EXPECT_EQ(w->dados()->totalRows(), todas);
}

TEST_F(RelacionamentosTest, ExtraF2TakesACodeOfTheEntitysPower)
{
    abre(relacionaExtra());
    RecordSet *rs = w->dados();
    const int r = linha("PK_EXTRA", 1);
    ASSERT_GE(r, 0);
    QStringList listados;
    // Takes the place of the step that shows the lookup, so no modal dialog blocks the test.
    // Returning true means that a row was chosen, and the window then takes over the lookup's
    // current row.
    w->setMostraPesquisa([&](JanelaPesquisa &p) {
        p.show();
        p.dados()->fetchAll();
        for (int i = 0; i < p.dados()->rowCount(); ++i)
            listados << p.dados()->value(i, QStringLiteral("BALCO")).toString();
        // The second row is made current on purpose. The first is where a lookup would start
        // anyway, so choosing it could not show that the selection is respected.
        p.grade()->setCurrentIndex(p.grade()->model()->index(1, p.dados()->fieldIndex(QStringLiteral("BALCO"))));
        return true;
    });
    // F2 is pressed in the EXTRA column, yet the chosen code lands in BALCO_TIPO: the column that
    // is filled does not depend on the current cell.
    w->grade()->setCurrentIndex(w->naGrade(celula(r, "EXTRA")));
    QTest::keyClick(w->grade(), Qt::Key_F2);
    // Entity 1 is the town hall (type 1): only the codes beginning with 1.
    EXPECT_EQ(listados, QStringList({QStringLiteral("113810800"), QStringLiteral("113810900")}));
    EXPECT_EQ(rs->value(r, QStringLiteral("BALCO_TIPO")).toString(), QStringLiteral("113810900"));
    ok();
    // F2 only edits the row on screen; the table is checked after OK has saved it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT BALCO_TIPO FROM EXTRA WHERE PK_EXTRA = 1")).toString(), QStringLiteral("113810900"));
}

// Enter in the lookup's "Descrição:" closed it and handed back the list's
// first row (a chamber code chosen for the town hall went into BALCO SIM).
TEST_F(RelacionamentosTest, ExtraLookupEnterSearchesInsteadOfChoosingTheFirstRow)
{
    abre(relacionaExtra());
    // Key and focus handling depend on the active window, so the main window is activated first
    // and the lookup takes over in the callback.
    QApplication::setActiveWindow(w.get());
    RecordSet *rs = w->dados();
    const int r = linha("PK_EXTRA", 1);
    ASSERT_GE(r, 0);
    // The stored value is remembered up front, because the test ends by proving that it did not
    // change.
    const QVariant antes = scalar(QStringLiteral("SELECT BALCO_TIPO FROM EXTRA WHERE PK_EXTRA = 1"));
    QStringList achados;
    QString status;
    bool abertaAposEnter = false, gradeComFoco = false;
    w->setMostraPesquisa([&](JanelaPesquisa &p) {
        p.show();
        QApplication::setActiveWindow(&p);
        // A widget reports focus only while its window is active. Without this wait the focus
        // check after the Down key could fail for reasons unrelated to the lookup.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&p));
        auto *busca = p.findChild<QLineEdit *>(QStringLiteral("EdPesquisa"));
        busca->setFocus();
        QTest::keyClicks(busca, QStringLiteral("retido"));
        QTest::keyClick(busca, Qt::Key_Return);
        // Recorded right after Enter, since the callback hides the lookup before it returns and
        // the state could not be read later.
        abertaAposEnter = p.isVisible() && p.result() != QDialog::Accepted;
        p.dados()->fetchAll();
        // The search word picks two codes beginning with 2, although the town hall's own list
        // holds codes beginning with 1. The search therefore reaches beyond the entity's power.
        for (int i = 0; i < p.dados()->rowCount(); ++i)
            achados << p.dados()->value(i, QStringLiteral("BALCO")).toString();
        QTest::keyClick(busca, Qt::Key_Down);
        gradeComFoco = p.grade()->hasFocus();
        status = p.status()->text();
        auto *selecionar = p.findChild<QPushButton *>(QStringLiteral("btnOk"));
        EXPECT_EQ(selecionar->text(), QStringLiteral("Selecionar"));
        EXPECT_EQ(selecionar->toolTip(), QStringLiteral("Selecionar o registro e voltar a tela anterior."));
        EXPECT_EQ(p.grade()->corImpar(), QColor(218, 218, 197));
        EXPECT_EQ(p.grade()->corPar(), QColor(249, 249, 247));
        EXPECT_EQ(p.grade()->corFoco(), QColor(255, 182, 108));
        // The callback reports what really happened in the dialog instead of a fixed answer. Had
        // Enter accepted the dialog, this would be true and the grid would receive the first row
        // found.
        const bool escolheu = p.result() == QDialog::Accepted;
        p.hide();
        return escolheu;
    });
    w->grade()->setCurrentIndex(w->naGrade(celula(r, "EXTRA")));
    QTest::keyClick(w->grade(), Qt::Key_F2);
    EXPECT_TRUE(abertaAposEnter) << "Enter searches; the lookup stays open";
    EXPECT_EQ(achados, QStringList({QStringLiteral("218820104"), QStringLiteral("218820108")}));
    EXPECT_TRUE(gradeComFoco) << "Down goes to the grid";
    // The lookup's status line names the account being mapped, in the form code, dash,
    // description. It comes from the calling grid's row, not from the row current in the lookup.
    EXPECT_EQ(status, rs->value(r, QStringLiteral("BALCO")).toString() + QStringLiteral(" - ")
                          + rs->value(r, QStringLiteral("DESCRICAO")).toString());
    auto *salvar = w->findChild<QPushButton *>(QStringLiteral("btnOK"));
    EXPECT_EQ(salvar->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(salvar->toolTip(), QStringLiteral("Grava todas as configurações acima por definitivo."));
    // OK is pressed even though nothing was chosen, so a code slipped into the row by the lookup
    // would reach the table and be caught by the comparison below.
    ok();
    EXPECT_EQ(scalar(QStringLiteral("SELECT BALCO_TIPO FROM EXTRA WHERE PK_EXTRA = 1")), antes) << "nothing was chosen";
}

// XC 107 reports the court code and its description as mapped.
TEST_F(RelacionamentosTest, ExtraMappingReachesXC107)
{
    // True if at least one line of the report contains the text; an empty report gives false.
    const auto contem = [](const QStringList &linhas, const QString &texto) {
        return std::any_of(linhas.begin(), linhas.end(), [&](const QString &l) { return l.contains(texto); });
    };
    // The report is generated once before the mapping. Only because the code is absent here does
    // its presence afterwards show that the saved mapping was read.
    EXPECT_FALSE(contem(gera("TBASXC107", "1", "01.01.2023", "31.01.2023"), QStringLiteral("113810900")));
    abre(relacionaExtra());
    const int r = linha("PK_EXTRA", 1);
    ASSERT_GE(r, 0);
    w->dados()->setData(celula(r, "BALCO_TIPO"), QStringLiteral("113810900"));
    // The report has to be generated after the save, as an edit still pending on screen is not in
    // the table.
    ok();
    const QStringList linhas = gera("TBASXC107", "1", "01.01.2023", "31.01.2023");
    EXPECT_TRUE(contem(linhas, QStringLiteral("113810900"))) << linhas.join('\n').toStdString();
    // The surrounding quotes are part of the searched text, so the description must fill the whole
    // quoted field and not just appear inside a longer one.
    EXPECT_TRUE(contem(linhas, QStringLiteral("\"SALARIOMATERNIDADE A COMPENSAR\""))) << linhas.join(QLatin1Char(10)).toStdString();
}

TEST_F(RelacionamentosTest, ExtraRefusedSaveKeepsTheEdits)
{
    // The trigger refuses a single value, 999, which lets the same row be saved later with another
    // code while the trigger is still active.
    db.exec({QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Conta recusada'"),
             QStringLiteral("CREATE TRIGGER EXTRA_RECUSA FOR EXTRA ACTIVE BEFORE UPDATE POSITION 5 AS "
                            "BEGIN IF (NEW.BALCO_TCE = '999') THEN EXCEPTION E_RECUSADO; END")});
    abre(relacionaExtra());
    w->dados()->setData(celula(0, "BALCO_TCE"), QStringLiteral("999"));
    ok();
    // The message opens with the window's own wording and also carries the database's text, so the
    // user learns the reason.
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("Ocorreu um erro!")));
    EXPECT_TRUE(ultimaMensagem().contains(QStringLiteral("Conta recusada")));
    EXPECT_EQ(w->dados()->value(0, QStringLiteral("BALCO_TCE")).toString(), QStringLiteral("999"));
    // Correcting the cell and pressing OK in the same window must succeed: the failed save may not
    // leave a transaction or an edit state behind that blocks the next one.
    w->dados()->setData(celula(0, "BALCO_TCE"), QStringLiteral("218830102"));
    ok();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informações Salvas Com Sucesso!"));
}

// Two desks map the same account: the second save finds the court code
// another desk saved since its list was read and refuses, keeping its own
// value on screen; a change to another column of the row is no conflict.
TEST_F(RelacionamentosTest, ExtraSaveOverAnotherDesksChangeIsRefusedNotLost)
{
    abre(relacionaExtra());
    RecordSet *rs = w->dados();
    const int r = linha("PK_EXTRA", 2);
    ASSERT_GE(r, 0);
    {
        // The second desk is a separate connection under its own name. The block closes it before
        // this desk saves, and the window still holds the values it read earlier.
        TestConnection outraMesa(db.open(QStringLiteral("outra_mesa")), QStringLiteral("outra_mesa"));
        QSqlQuery q(outraMesa.db());
        // Both columns change here, but this desk will edit only BALCO_TCE. That column is the one
        // in conflict.
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE EXTRA SET BALCO_TCE = '218810101', BALCO_TIPO = '100010000' "
                                          "WHERE PK_EXTRA = 2")));
    }
    rs->setData(celula(r, "BALCO_TCE"), QStringLiteral("218820105"));
    ok();
    EXPECT_EQ(ultimaMensagem(),
              QStringLiteral("Ocorreu um erro!\r\rRegistro não encontrado ou alterado por outro usuário (tabela EXTRA)."));
    // The table keeps the other desk's code: the refused save wrote nothing over it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT BALCO_TCE FROM EXTRA WHERE PK_EXTRA = 2")).toString(), QStringLiteral("218810101"));
    EXPECT_EQ(rs->value(r, QStringLiteral("BALCO_TCE")).toString(), QStringLiteral("218820105")) << "the user's value stays";
    EXPECT_EQ(rs->changeCount(), 1);

    // Read again, the list shows the other desk's values; a change to the
    // other column keeps both.
    w->findChild<QCheckBox *>(QStringLiteral("CheckVazios"))->click();
    // Ticking and unticking the box reads the list twice and ends with the full list. The refused
    // edit is dropped on the way, which is why the other desk's code shows afterwards.
    w->findChild<QCheckBox *>(QStringLiteral("CheckVazios"))->click();
    // The row is looked up again because a position from before the list was read need not be the
    // same now.
    const int s = linha("PK_EXTRA", 2);
    ASSERT_GE(s, 0);
    EXPECT_EQ(w->dados()->value(s, QStringLiteral("BALCO_TCE")).toString(), QStringLiteral("218810101"));
    {
        TestConnection outraMesa(db.open(QStringLiteral("outra_mesa")), QStringLiteral("outra_mesa"));
        QSqlQuery q(outraMesa.db());
        // This time the other desk touches only BALCO_TIPO, the column this desk leaves alone.
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE EXTRA SET BALCO_TIPO = '100020000' WHERE PK_EXTRA = 2")));
    }
    w->dados()->setData(celula(s, "BALCO_TCE"), QStringLiteral("218820105"));
    ok();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informações Salvas Com Sucesso!"));
    // The new code stands beside the other desk's 100020000. A save that wrote back the whole row
    // as it was read would have restored the older 100010000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT BALCO_TCE || ' ' || BALCO_TIPO FROM EXTRA WHERE PK_EXTRA = 2")).toString(),
              QStringLiteral("218820105 100020000"));
}

TEST_F(RelacionamentosTest, ResourceSourceSavesFiltersAndKeepsSavedRowsOnScreen)
{
    // Every code is cleared first, so the number of blank rows is known exactly whatever the test
    // data holds.
    db.exec({QStringLiteral("UPDATE FONGRUPO SET FONGRUPOTCE = NULL")});
    abre(relacionaFonteRecurso());
    const int todas = w->dados()->totalRows();
    // One group gets its code behind the open window's back. The filter gives one row less only if
    // it queries the database again; the rows already loaded would still count as blank.
    db.exec({QStringLiteral("UPDATE FONGRUPO SET FONGRUPOTCE = '100' WHERE FONGRUPO = (SELECT MIN(FONGRUPO) FROM FONGRUPO)")});
    marcaVazios(true);
    RecordSet *rs = w->dados();
    ASSERT_EQ(rs->totalRows(), todas - 1);
    // With its new code the row no longer fits the filter, which makes it the row to watch after
    // the save.
    rs->setData(celula(0, "FONGRUPOTCE"), QStringLiteral("101"));
    ok();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Alteração Salva Com Sucesso!"));
    // The group is read after the save. Had the list been read again, the filter would have
    // dropped the saved row, and row 0 would name a group whose stored code is not 101.
    const QString grupo = rs->value(0, QStringLiteral("FONGRUPO")).toString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT FONGRUPOTCE FROM FONGRUPO WHERE FONGRUPO = '%1'").arg(grupo)).toString(), QStringLiteral("101"));
    EXPECT_EQ(rs->value(0, QStringLiteral("FONGRUPO")).toString(), grupo) << "a save does not read the list again";
    // Row 1 is still without a code and so still gets the red of a blank one.
    EXPECT_EQ(JanelaCodigos::corDoCodigo(rs->value(1, QStringLiteral("FONGRUPOTCE"))), QColor(255, 128, 128));
}

TEST_F(RelacionamentosTest, ResourceSourceRefusedSaveRollsBack)
{
    db.exec({QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Fonte recusada'"),
             QStringLiteral("CREATE TRIGGER FONGRUPO_RECUSA FOR FONGRUPO ACTIVE BEFORE UPDATE POSITION 5 AS "
                            "BEGIN IF (NEW.FONGRUPOTCE = 'XXX') THEN EXCEPTION E_RECUSADO; END")});
    abre(relacionaFonteRecurso());
    ASSERT_GE(w->dados()->rowCount(), 2);
    // The first row is acceptable and only the second is refused. This shows whether a failure
    // also undoes what was valid in the same save.
    w->dados()->setData(celula(0, "FONGRUPOTCE"), QStringLiteral("111"));
    w->dados()->setData(celula(1, "FONGRUPOTCE"), QStringLiteral("XXX"));
    ok();
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("Alteração cancelada, ocorreram erros!")));
    const QString grupo = w->dados()->value(0, QStringLiteral("FONGRUPO")).toString();
    // COALESCE turns a code that is still NULL into an empty text, so the comparison with 111 is
    // made between two plain strings.
    EXPECT_NE(scalar(QStringLiteral("SELECT COALESCE(FONGRUPOTCE, '') FROM FONGRUPO WHERE FONGRUPO = '%1'").arg(grupo)).toString(),
              QStringLiteral("111"))
        << "the whole save is rolled back";
    // Both edits remain pending, the valid one too, since neither reached the table.
    EXPECT_EQ(w->dados()->changeCount(), 2);
}

TEST_F(RelacionamentosTest, BankAccountTakesTheUnitFromF2AndReachesCB106)
{
    abre(relacionaContaCorrente());
    RecordSet *rs = w->dados();
    const int r = linha("CONTA", QStringLiteral("23115-X"));
    ASSERT_GE(r, 0);
    QString orgao, unidade;
    // The callback moves to no row; it notes the department and unit of the row the lookup opens
    // on and accepts that one.
    w->setMostraPesquisa([&](JanelaPesquisa &p) {
        p.show();
        orgao = p.valor(QStringLiteral("ORGAO")).toString();
        unidade = p.valor(QStringLiteral("UNIDADE")).toString();
        return true;
    });
    w->grade()->setCurrentIndex(w->naGrade(celula(r, "CONTA")));
    QTest::keyClick(w->grade(), Qt::Key_F2);
    // An empty department would let the next two comparisons succeed even if F2 had filled in
    // nothing.
    ASSERT_FALSE(orgao.isEmpty());
    EXPECT_EQ(rs->value(r, QStringLiteral("ORGAO_TCE")).toString(), orgao);
    EXPECT_EQ(rs->value(r, QStringLiteral("UNIDADE_TCE")).toString(), unidade);
    rs->setData(celula(r, "COD_RELACIONAMENTO_TCE"), 47);
    ok();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Alteração Salva Com Sucesso!"));
    // The three columns are joined in SQL, where a single NULL makes the whole text NULL. One
    // comparison thus proves that all three were stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ORGAO_TCE || '/' || UNIDADE_TCE || '/' || COD_RELACIONAMENTO_TCE FROM DESCON "
                                    "WHERE CONTA = '23115-X'"))
                  .toString(),
              orgao + '/' + unidade + QStringLiteral("/47"));
    const QStringList linhas = gera("TBASCB106", "1", "01.01.2023", "31.01.2023");
    // The report line is found by its text and not by its position, so other accounts may come
    // before it.
    const auto l = std::find_if(linhas.begin(), linhas.end(), [](const QString &t) { return t.contains(QStringLiteral("FPM")); });
    ASSERT_NE(l, linhas.end()) << linhas.join('\n').toStdString();
    EXPECT_TRUE(l->contains(QStringLiteral("47"))) << l->toStdString();
}

} // namespace

namespace {

// The court-code lookup of the extra-budget grid: its search and the codes
// typed into it.
class PesquisaBalcoTest : public RelacionamentosTest {
protected:
    // Opens a fresh lookup and discards the previous one. TIPO is set before the window is shown,
    // so the list that is open afterwards is already limited to that power. A failed assertion
    // here returns to the calling test without ending it.
    void abrePesquisa(const QString &tipo)
    {
        p = std::make_unique<JanelaPesquisa>(pesquisaBalcoSim());
        p->setParametro(QStringLiteral("TIPO"), tipo);
        p->show();
        ASSERT_TRUE(p->dados()->isOpen());
    }
    // Returns the codes in list order, after fetching the rows not yet read, so that tests can
    // compare both content and order.
    QStringList codigos()
    {
        p->dados()->fetchAll();
        QStringList out;
        for (int i = 0; i < p->dados()->rowCount(); ++i)
            out << p->dados()->value(i, QStringLiteral("BALCO")).toString();
        return out;
    }
    // Starts a new row with the insert button and fills the current row. Nothing is saved here;
    // the caller decides when to call salvar.
    void digitaNovo(const QString &codigo)
    {
        p->findChild<QPushButton *>(QStringLiteral("BitInserir"))->click();
        RecordSet *rs = p->dados();
        rs->setFieldValue(QStringLiteral("BALCO"), codigo);
        rs->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Conta nova ") + codigo);
    }
    // The lookup is destroyed before the base class tears down. Left to the destructor it would
    // outlive TearDown, and with it whatever the fixture releases there.
    void TearDown() override
    {
        p.reset();
        RelacionamentosTest::TearDown();
    }
    // Empty until abrePesquisa has run, so that call must come first in a test.
    std::unique_ptr<JanelaPesquisa> p;
};

TEST_F(PesquisaBalcoTest, SearchReplacesThePowerFilterAndBlankRestoresIt)
{
    abrePesquisa(QStringLiteral("1"));
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("113810800"), QStringLiteral("113810900")}));
    // Setting the text is enough to search; no Enter is needed. This word matches the same two
    // codes as the power filter, so the next search is the one that tells them apart.
    p->findChild<QLineEdit *>(QStringLiteral("EdPesquisa"))->setText(QStringLiteral("compensar"));
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("113810800"), QStringLiteral("113810900")}));
    p->findChild<QLineEdit *>(QStringLiteral("EdPesquisa"))->setText(QStringLiteral("retido"));
    EXPECT_EQ(codigos(), QStringList({QStringLiteral("218820104"), QStringLiteral("218820108")})) << "both powers";
    // Blanks alone count as no search, and the list goes back to the two codes of power 1.
    p->findChild<QLineEdit *>(QStringLiteral("EdPesquisa"))->setText(QStringLiteral("  "));
    EXPECT_EQ(codigos().size(), 2);
}

TEST_F(PesquisaBalcoTest, NewCodeMustBeginWithThePowersDigit)
{
    // Each power is tried with a code that begins with its digit and one that does not. For type
    // 2, the code 200000101 is saved, while 100000101 is refused and leaves no row in the table.
    const struct {
        const char *tipo;
        const char *codigo;
        bool aceito;
    } casos[] = {{"2", "200000101", true}, {"2", "100000101", false}, {"1", "100000102", true}, {"1", "200000102", false}};
    for (const auto &c : casos) {
        // Messages pile up across the loop, and the refused case counts exactly two, so earlier
        // ones must go first.
        captured.messages().clear();
        abrePesquisa(QLatin1String(c.tipo));
        digitaNovo(QLatin1String(c.codigo));
        EXPECT_EQ(p->salvar(), c.aceito) << c.codigo;
        // The table is asked as well as the return value, because a refusal must not leave a row
        // behind.
        const int gravados =
            scalar(QStringLiteral("SELECT COUNT(*) FROM KALDE_BALCO_SIM WHERE BALCO = '%1'").arg(QLatin1String(c.codigo))).toInt();
        EXPECT_EQ(gravados, c.aceito ? 1 : 0) << c.codigo;
        if (c.aceito) {
            // The entity's database number, as the client record gives it.
            EXPECT_EQ(scalar(QStringLiteral("SELECT DB FROM KALDE_BALCO_SIM WHERE BALCO = '%1'").arg(QLatin1String(c.codigo)))
                          .toInt(),
                      dm->cadCli()->GetDB());
            EXPECT_EQ(ultimaMensagem(), QStringLiteral("Dados Gravados com Sucesso!"));
            // CAMARA follows from the power the lookup was opened for: S for type 2 and N for type
            // 1. The user does not type it.
            EXPECT_EQ(scalar(QStringLiteral("SELECT CAMARA FROM KALDE_BALCO_SIM WHERE BALCO = '%1'").arg(QLatin1String(c.codigo)))
                          .toString(),
                      QLatin1String(c.tipo) == QLatin1String("2") ? QStringLiteral("S") : QStringLiteral("N"));
        } else {
            // A refusal gives two messages in this order: the reason first, then the general
            // failure to save.
            ASSERT_EQ(captured.messages().size(), 2);
            EXPECT_EQ(captured.messages().at(0).text, QStringLiteral("Indique o Código corretamente!"));
            EXPECT_EQ(captured.messages().at(1).text, QStringLiteral("Erro ao Gravar a Informação. Tente Novamente!"));
            // The save button stays enabled, so the user can correct the code and try again
            // without retyping the row.
            EXPECT_TRUE(p->findChild<QPushButton *>(QStringLiteral("BitSalvar"))->isEnabled());
            EXPECT_EQ(p->dados()->changeCount(), 1) << "the typed row stays on screen";
        }
    }
}

} // namespace
