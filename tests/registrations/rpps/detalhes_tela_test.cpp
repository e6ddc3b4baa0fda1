// What the pension-regime screens show around their editors: the names of
// the codes, amounts in the Brazilian form, the focus after Incluir and
// Alterar, one page with the grid, a double click that edits.
#include "rpps_fixture.h"

#include "janela_pesquisa.h"
#include "telas_rpps.h"
#include "vorn_db_grid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace registrations;
using namespace registrations::rpps;

using RppsDetalhes = RppsTela;

namespace {

// Emits the finished-edit signal by hand, without moving the focus. The field's editor must be a
// QLineEdit.
void sai(JanelaCadastro &w, const char *field) { emit qobject_cast<QLineEdit *>(w.editor(QLatin1String(field)))->editingFinished(); }

// Returns the name shown beside a code. A missing label gives a marker text and not an empty
// string, so it cannot pass for a label that is rightly empty.
QString nome(JanelaCadastro &w, const char *field)
{
    QLabel *l = w.rotulo(QLatin1String(field));
    return l ? l->text() : QStringLiteral("<sem rótulo>");
}

const QString kMaria = QStringLiteral("Maria do Socorro Alencar Feitosa");
const QString kCooperativa = QStringLiteral("Cooperativa de Crédito dos Servidores do Vale do Jaguaribe");
// The account's label is not a person's or fund's name but bank, branch and account joined in one
// text.
const QString kConta = QStringLiteral("Banco: 001 - Agencia: 1523-0 - Conta: 23115-X");

} // namespace

// Takes each code field through every way its name label can change: row shown, insert, code
// typed, code not found, lookup choice, field emptied and edit cancelled. The label must never
// keep the name of an earlier code.
TEST_F(RppsDetalhes, NameLabelsFollowTheCodeTypedLookedUpOrShown)
{
    struct Caso {
        CadastroDef (*tela)();
        const char *field;
        QString valido, nome;
    };
    // Each valid code is also the one in the first demo row of its screen, so the same name is
    // expected on opening and after typing.
    const Caso casos[] = {
        {&comite, "CPF_GESTOR", QStringLiteral("389.104.273-61"), kMaria},
        {&conselho, "CPF_GESTOR", QStringLiteral("389.104.273-61"), kMaria},
        {&investimento, "CNPJ_FUNDO", QStringLiteral("25.318.469/0001-02"), kCooperativa},
        {&investimento, "COD_CONTA", QStringLiteral("23115-X"), kConta},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.field);
        abre(c.tela());
        // The first demo row names this code: its name stands beside it.
        EXPECT_EQ(nome(*w, c.field), c.nome);
        // A new record has no code yet, so the first row's name must not stay beside it.
        clica("btnInserir");
        EXPECT_EQ(nome(*w, c.field), QString());
        digita(QLatin1String(c.field), c.valido);
        sai(*w, c.field);
        EXPECT_EQ(nome(*w, c.field), c.nome);
        // Not found: the lookup opens (and is left here), the name goes.
        digita(QLatin1String(c.field), QStringLiteral("111"));
        sai(*w, c.field);
        EXPECT_EQ(nome(*w, c.field), QString());
        // Chosen in the lookup: the chosen row's name.
        digita(QLatin1String(c.field), c.valido);
        sai(*w, c.field);
        // From here the lookup makes a choice: it finds the row of the expected name, makes it
        // current and returns true.
        w->setMostraPesquisa([&](JanelaPesquisa &p) {
            EXPECT_EQ(nome(*w, c.field), QString()); // cleared while the lookup is open
            p.show();
            // The account lookup is searched by its CONTA column with the code itself; the other
            // lookups are searched by NOME with the expected name.
            const int linha = p.dados()->locate({QString::fromLatin1(c.field) == QLatin1String("COD_CONTA")
                                                     ? QStringLiteral("CONTA")
                                                     : QStringLiteral("NOME")},
                                                {QString::fromLatin1(c.field) == QLatin1String("COD_CONTA")
                                                     ? QVariant(c.valido)
                                                     : QVariant(c.nome)});
            // A negative row means the lookup does not hold the expected record, and the choice
            // below would select nothing.
            EXPECT_GE(linha, 0);
            p.grade()->setCurrentIndex(p.grade()->model()->index(linha, 0));
            return true;
        });
        // Lookup buttons are named "bt" plus the field, such as btCPF_GESTOR.
        w->botao(QStringLiteral("bt") + QLatin1String(c.field))->click();
        EXPECT_EQ(nome(*w, c.field), c.nome);
        EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QLatin1String(c.field)))->text(), c.valido);
        // Emptied: no name.
        digita(QLatin1String(c.field), QString());
        sai(*w, c.field);
        EXPECT_EQ(nome(*w, c.field), QString());
        clica("btnCancelar");
        // A cancelled edit gives the row's own name back.
        w->setMostraPesquisa([](JanelaPesquisa &) { return false; });
        clica("btnAlterar");
        digita(QLatin1String(c.field), QStringLiteral("111"));
        sai(*w, c.field);
        EXPECT_EQ(nome(*w, c.field), QString());
        clica("btnCancelar");
        EXPECT_EQ(nome(*w, c.field), c.nome);
    }
}

// Follows one amount through its forms: 1234,5 as typed, 1.234,50 once the field is left, 1234,50
// when it is entered again, 1234.5 in the database and 1.234,50 in the grid.
TEST_F(RppsDetalhes, AmountsShowTheBrazilianFormInGridAndEditor)
{
    abre(investimento());
    // Reads the text a grid cell displays. The dataset's field index is used as the grid model's
    // column, so both must keep the same column order.
    const auto celula = [&](int row, const char *field) {
        const int column = w->cadastro()->dados()->fieldIndex(QLatin1String(field));
        return w->grade()->model()->index(row, column).data().toString();
    };
    EXPECT_EQ(celula(0, "VALOR_APLIC"), QStringLiteral("150.000,00"));
    EXPECT_EQ(celula(0, "VALOR_RESGATE"), QString()); // NULL stays empty, never 0
    EXPECT_EQ(celula(1, "SALDO_ATUAL"), QStringLiteral("15.101,20"));
    auto *aplicacao = qobject_cast<QLineEdit *>(w->editor(QStringLiteral("VALOR_APLIC")));
    EXPECT_EQ(aplicacao->text(), QStringLiteral("150.000,00"));
    EXPECT_TRUE(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("VALOR_RESGATE")))->text().isEmpty());

    clica("btnAlterar");
    digita(QStringLiteral("VALOR_APLIC"), QStringLiteral("1234,5"));
    // Moving the focus away is what formats the typed amount; the other editor only serves as a
    // place to go.
    w->editor(QStringLiteral("VALOR_RESGATE"))->setFocus();
    EXPECT_EQ(aplicacao->text(), QStringLiteral("1.234,50"));
    aplicacao->setFocus(); // retyped without the thousands separator
    EXPECT_EQ(aplicacao->text(), QStringLiteral("1234,50"));
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!")});
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT VALOR_APLIC FROM RPPS_INVESTIMENTO WHERE COD_INVEST = 1")).toDouble(), 1234.5);
    // The redemption amount was visited but left empty, so the save must write NULL back and not
    // zero.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT VALOR_RESGATE FROM RPPS_INVESTIMENTO WHERE COD_INVEST = 1")).isNull());
    EXPECT_EQ(celula(0, "VALOR_APLIC"), QStringLiteral("1.234,50"));

    // A second screen shows that the format is not special to investments.
    abre(parcelamento());
    EXPECT_EQ(celula(0, "VALOR_PARCELA"), QStringLiteral("3.417,85"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("VALOR_PARCELA")))->text(), QStringLiteral("3.417,85"));
}

// Checks which editor has the focus after Incluir and after Alterar on each screen. The two differ
// only for investments, where an insert starts at the code and an edit at the entity.
TEST_F(RppsDetalhes, FocusLandsOnEachScreensFieldAfterInsertAndEdit)
{
    struct Caso {
        CadastroDef (*tela)();
        const char *inserir;
        const char *alterar;
    };
    const Caso casos[] = {
        {&comite, "COD_COMITE", "COD_COMITE"},
        {&investimento, "COD_INVEST", "ENTIDADE"},
        {&legislacao, "NUM_INSTR_LEGAL", "NUM_INSTR_LEGAL"},
        {&parcelamento, "ENTIDADE", "ENTIDADE"},
    };
    for (const Caso &c : casos) {
        abre(c.tela());
        // Names the screen in a failure, since the same checks run for all the cases.
        SCOPED_TRACE(w->objectName().toStdString());
        clica("btnInserir");
        EXPECT_EQ(QApplication::focusWidget(), w->editor(QLatin1String(c.inserir)));
        // The insert has to end before Alterar can be tried on the existing row.
        clica("btnCancelar");
        clica("btnAlterar");
        EXPECT_EQ(QApplication::focusWidget(), w->editor(QLatin1String(c.alterar)));
        clica("btnCancelar");
    }
}

TEST_F(RppsDetalhes, FieldsAndGridShareOnePageAndADoubleClickEdits)
{
    abre(investimento());
    // No page control exists, so the grid and the editors must both be visible at once.
    EXPECT_EQ(w->paginas(), nullptr);
    EXPECT_TRUE(w->grade()->isVisible());
    EXPECT_TRUE(w->editor(QStringLiteral("ENTIDADE"))->isVisible());
    EXPECT_FALSE(emEdicao());

    const QModelIndex segunda = w->grade()->model()->index(1, 0);
    ASSERT_TRUE(segunda.isValid());
    // The signal is emitted without selecting the row first, so the screen itself must move the
    // dataset to the clicked row, 1, before it starts the edit.
    emit w->grade()->doubleClicked(segunda);
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(w->cadastro()->dados()->currentRow(), 1);
    // The same field that Alterar focuses on this screen.
    EXPECT_EQ(QApplication::focusWidget(), w->editor(QStringLiteral("ENTIDADE")));
    // The grid is locked while the row is edited, and still in view.
    EXPECT_FALSE(w->grade()->isEnabled());
    EXPECT_TRUE(w->grade()->isVisible());
    clica("btnCancelar");
    // Cancelling unlocks the grid, so the user can move to another row again.
    EXPECT_TRUE(w->grade()->isEnabled());
}
