/*
 * Checks how Abilita (edit mode) and Desabilita (browse mode) change the controls of a form, using
 * a table of expected effects. The fixture builds the form and stores, next to each control, one
 * expected effect for each mode. A test puts the controls into a known state with prepara,
 * switches the mode and compares them through confere or its own loop. The last test needs no
 * fixture and checks classesDoControle, the mapping from a widget to its class names.
 */
#include "db_date_edit.h"
#include "db_num_edit.h"
#include "funcoes_ui.h"
#include "vorn_db_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <optional>

using namespace shell;

namespace {

const QColor kBranco(255, 255, 255);
const QColor kCinzaClaro(236, 233, 216);
const QColor kCinzaPalido(239, 239, 230);
const QColor kInicial(200, 0, 0); // set before each run, so "left alone" shows

// What a mode does to a control: enabled or not, its colour, whether its
// text is cleared; nullopt: left as it was.
struct Efeito {
    std::optional<bool> ligado;
    std::optional<QColor> cor;
    // When false, the control must still hold the "x" that poeTexto wrote.
    bool limpo = false;
};

struct Controle {
    // Not owned: the widgets belong to the fixture's form through Qt parenting, so rows can be
    // copied freely.
    QWidget *w;
    Efeito edicao;
    Efeito consulta;
};

// One-letter values keep a table row on one line: {L, W, true} reads enabled, white, text cleared,
// while {X, N} reads left exactly as it was.
const std::optional<bool> L = true, D = false, X = std::nullopt;
const std::optional<QColor> W = kBranco, C = kCinzaClaro, P = kCinzaPalido, N = std::nullopt;

QString textoDe(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    // Widgets without text report the same "x" that an uncleared row expects, so the text check in
    // confere passes for them without a special case.
    return QStringLiteral("x");
}

void poeTexto(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText("x");
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText("x");
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->setPlainText("x");
    else if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
        c->setEditText("x");
    else if (c) {
        // c is still in scope from the condition above, so this branch is a combo that is not
        // editable. Its text can only come from an item, and the item is added once because
        // prepara may run again on the same widget.
        if (c->count() == 0)
            c->addItem("x");
        c->setCurrentIndex(0);
    }
}

class AbilitaTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so controls and rows start fresh. Row
    // order does not matter, since each row carries its own widget.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&form);
        auto *grupo = new QGroupBox("Dados", &form);       // a plain container: walked into
        auto *grupoLayout = new QVBoxLayout(grupo);
        auto *abas = new QTabWidget(&form);                 // pages are walked into too
        auto *pagina = new QWidget;
        abas->addTab(pagina, "Aba");
        auto *paginaLayout = new QVBoxLayout(pagina);
        auto *rolagem = new QScrollArea(&form);
        auto *conteudo = new QWidget;
        auto *conteudoLayout = new QVBoxLayout(conteudo);
        layout->addWidget(grupo);
        layout->addWidget(abas);
        layout->addWidget(rolagem);

        // Names, tags and places a control, then returns it for its table row. A null classe
        // leaves the property unset, so the Qt type has to decide; a null onde means the form's
        // own layout, and adding to a layout also gives the widget its parent.
        const auto add = [&](QWidget *w, const char *nome, int tag, const char *classe, QLayout *onde) {
            w->setObjectName(QString::fromLatin1(nome));
            w->setProperty("Tag", tag); // also 0: some controls come with a Tag of their own
            if (classe)
                w->setProperty("classe", QString::fromLatin1(classe));
            (onde ? onde : layout)->addWidget(w);
            return w;
        };
        // The first effect is for edit mode, the second for browse mode.
        const auto linha = [&](QWidget *w, Efeito e, Efeito c) { controles.push_back({w, e, c}); };

        // Plain edits.
        linha(add(new QLineEdit, "edt", 0, nullptr, grupoLayout), {L, W, true}, {D, C, true});
        // The Tag chooses which mode clears a plain edit: 0 clears in both, 55 only in edit mode,
        // 66 only in browse mode. Both tagged edits are locked in either mode.
        linha(add(new QLineEdit, "edt55", 55, nullptr, nullptr), {D, C, true}, {D, C, false});
        linha(add(new QLineEdit, "edt66", 66, nullptr, nullptr), {D, C, false}, {D, C, true});
        // Data-aware edits and memos: never cleared.
        linha(add(new QLineEdit, "dbedt", 0, "TDBEdit", nullptr), {L, W}, {D, C});
        // On data-aware edits 55 swaps the two modes, locked while editing and live while
        // browsing, and 66 locks the control in both.
        linha(add(new QLineEdit, "dbedt55", 55, "TDBEdit", nullptr), {D, C}, {L, W});
        linha(add(new QLineEdit, "dbedt66", 66, "TDBEdit", paginaLayout), {D, C}, {D, C});
        linha(add(new QPlainTextEdit, "dbmemo", 0, "TDBMemo", nullptr), {L, W}, {D, C});
        // A memo's second row locks it in browse mode whatever its Tag.
        linha(add(new QPlainTextEdit, "dbmemo55", 55, "TDBMemo", nullptr), {D, C}, {D, C});
        linha(add(new QPlainTextEdit, "memo", 0, nullptr, nullptr), {L, W, true}, {D, C, true});
        // Plain memos ignore the Tag: this one has 55 and expects the same effects as the untagged
        // memo above, and QTextEdit counts as a memo just like QPlainTextEdit.
        linha(add(new QTextEdit, "memo2", 55, nullptr, nullptr), {L, W, true}, {D, C, true});
        linha(add(new QLineEdit, "mask", 0, "TMaskEdit", nullptr), {L, W, true}, {D, C, true});
        // For masked edits 55 swaps the enabled state and the colour, but both modes still clear
        // the text, unlike plain edits with the same Tag.
        linha(add(new QLineEdit, "mask55", 55, "TMaskEdit", nullptr), {D, C, true}, {L, W, true});
        // N in the colour place means the base colour set by prepara must survive, even though the
        // enabled state changes.
        linha(add(new QCheckBox("Ativo"), "chk", 55, nullptr, nullptr), {L, N}, {D, N});
        linha(add(new QGroupBox("Tipo"), "radio", 0, "TRzDBRadioGroup", nullptr), {L, N}, {D, N});
        linha(add(new QGroupBox("Tipo"), "radio55", 55, "TRzDBRadioGroup", nullptr), {D, N}, {L, N});
        // Tag 66 has no effect on a lookup combo, whereas it locks the rzcmb66 combo below in both
        // modes.
        linha(add(new QComboBox, "lookup", 66, "TDBLookupComboBox", nullptr), {L, W}, {D, C});
        // Plain combos have no row in edit mode; the editable one keeps its text
        // (its own line edit is not a control of the window).
        auto *cmb = new QComboBox;
        cmb->setEditable(true);
        linha(add(cmb, "cmb", 0, nullptr, nullptr), {X, N}, {D, C});
        linha(add(new QComboBox, "cmb55", 55, nullptr, nullptr), {X, N}, {L, W});
        linha(add(new QComboBox, "cmb66", 66, nullptr, nullptr), {X, N}, {D, C});
        linha(add(new QComboBox, "rzcmb", 0, "TRzDBComboBox", nullptr), {L, W}, {D, C});
        linha(add(new QComboBox, "rzcmb55", 55, "TRzDBComboBox", nullptr), {D, C}, {L, W});
        linha(add(new QComboBox, "rzcmb66", 66, "TRzDBComboBox", nullptr), {D, C}, {D, C});
        linha(add(new TEvDBDateEdit, "evData", 55, nullptr, nullptr), {L, W}, {D, C});
        linha(add(new TEvDBNumEdit, "evNum", 0, nullptr, nullptr), {L, W, false}, {D, C, false});
        // Side buttons.
        linha(add(new QToolButton, "spd", 0, nullptr, nullptr), {D, N}, {L, N});
        // Tag 99 keeps a side button live in both modes. Its place inside the scroll area also
        // proves that the walk reaches the scrolled contents.
        linha(add(new QToolButton, "spd99", 99, nullptr, conteudoLayout), {L, N}, {L, N});
        // Bit buttons: 55 live in edit mode only; 66 locked; the close button stays live.
        linha(add(new QPushButton("Gravar"), "btnGravar", 0, nullptr, nullptr), {D, N}, {L, N});
        linha(add(new QPushButton("Pesquisar"), "btnPesquisar", 55, nullptr, nullptr), {L, N}, {D, N});
        linha(add(new QPushButton("Excluir"), "btnExcluir", 66, nullptr, paginaLayout), {D, N}, {D, N});
        // Tag 66 alone would lock it in browse mode, as with btnExcluir above; the name makes the
        // difference. In edit mode the name does not help and it stays locked.
        linha(add(new QPushButton("Fechar"), "btnFechar", 66, nullptr, nullptr), {D, N}, {L, N});
        // The odd capitals check that the name is matched regardless of case: with 55 and another
        // name it would be off in browse mode, as btnPesquisar is.
        linha(add(new QPushButton("Fechar"), "BtnFECHAR", 55, nullptr, nullptr), {L, N}, {L, N});
        linha(add(new QPushButton("+"), "rapid", 0, "TRzRapidFireButton", nullptr), {D, N}, {L, N});
        linha(add(new QPushButton("+"), "rapid55", 55, "TRzRapidFireButton", nullptr), {L, N}, {D, N});
        // Same name and Tag as the close button above, but the class is different, so the
        // exception for the name does not apply and it is locked in both modes.
        linha(add(new QPushButton("+"), "btnFechar", 66, "TRzRapidFireButton", nullptr), {D, N}, {D, N});
        // Grids.
        linha(add(new QTableView, "grid", 0, nullptr, nullptr), {D, C}, {L, W});
        // Tag 99 on a grid changes the colour to the pale grey in both modes, while the enabled
        // state still follows the mode.
        linha(add(new QTableView, "grid99", 99, nullptr, nullptr), {D, P}, {L, P});
        auto *libera = add(new QTableView, "gridLibera", 0, nullptr, nullptr);
        // This tool tip keeps the grid usable in edit mode, yet its colour stays the grey of a
        // locked grid.
        libera->setToolTip("LIBERA");
        linha(libera, {L, C}, {L, W});
        auto *quase = add(new QTableView, "gridQuase", 0, nullptr, nullptr);
        // Lower case must not count: the tool tip is compared exactly, so this grid is locked in
        // edit mode like an ordinary one.
        quase->setToolTip("libera");
        linha(quase, {D, C}, {L, W});
        linha(add(new TVORNDBGrid, "vorn", 0, nullptr, nullptr), {D, C}, {L, W});
        auto *vorn = add(new TVORNDBGrid, "vorn99", 99, nullptr, nullptr);
        vorn->setToolTip("LIBERA");
        linha(vorn, {L, P}, {L, P});
        // A plain QTableView becomes this class through the property alone and still honours the
        // tool tip. With Tag 0 it gets the usual grey and white, not the pale grey of vorn99.
        auto *vornClasse = add(new QTableView, "vornClasse", 0, "TVORNDBGrid", nullptr);
        vornClasse->setToolTip("LIBERA");
        linha(vornClasse, {L, C}, {L, W});
        // Not controls of either mode.
        auto *spin = new QSpinBox;
        spin->setValue(5);
        linha(add(spin, "spin", 0, nullptr, nullptr), {X, N}, {X, N});
        linha(add(new QLabel("Nome"), "label", 0, nullptr, nullptr), {X, N}, {X, N});
        // The property wins over the Qt type: a line edit declared as TLabel is not treated as an
        // edit and keeps its state, colour and text.
        linha(add(new QLineEdit, "outraClasse", 0, "TLabel", nullptr), {X, N}, {X, N});

        // The contents join the form's widget tree only here, so this must come before a mode is
        // applied, or the controls inside would not be found from the form.
        rolagem->setWidget(conteudo);

        // A window of its own parented to the form is not one of its controls.
        auto *dialogo = new QDialog(&form);
        // It has no object name, so a failure message for this row starts directly with the mode.
        auto *editDoDialogo = new QLineEdit(dialogo);
        linha(editDoDialogo, {X, N}, {X, N});
    }

    // Gives the controls the same known start, so both a change and a missing change can be seen.
    // Enabled states are set one by one, not through the form, because each control's own state is
    // under test.
    void prepara(bool ligado)
    {
        for (Controle &c : controles) {
            c.w->setEnabled(ligado);
            QPalette p = c.w->palette();
            // Without a colour group, setColor covers active, inactive and disabled alike, so the
            // colour reads the same whether or not the control is enabled.
            p.setColor(QPalette::Base, kInicial);
            c.w->setPalette(p);
            poeTexto(c.w);
        }
    }

    // ligadoAntes must be the value last given to prepara, since it is the expected state wherever
    // a row says nothing. For example, {X, N} checked from disabled expects disabled, kInicial and
    // "x".
    void confere(bool edicao, bool ligadoAntes)
    {
        for (const Controle &c : controles) {
            const Efeito &e = edicao ? c.edicao : c.consulta;
            const std::string nome = c.w->objectName().toStdString() + (edicao ? " (edit" : " (browse")
                                     + (ligadoAntes ? ", from enabled)" : ", from disabled)");
            // isEnabled() is also false below a disabled parent, so rows such as edt in the group
            // box and spd99 in the scroll area would fail too if a container were switched off.
            EXPECT_EQ(c.w->isEnabled(), e.ligado.value_or(ligadoAntes)) << nome;
            EXPECT_EQ(c.w->palette().color(QPalette::Base), e.cor.value_or(kInicial)) << nome;
            EXPECT_EQ(textoDe(c.w), e.limpo ? QString() : QStringLiteral("x")) << nome;
        }
    }

    QWidget form;
    std::vector<Controle> controles;
};

} // namespace

TEST_F(AbilitaTest, EditModeByClassAndTag)
{
    // Both starting states are needed: from enabled alone, a control that was never touched would
    // look the same as one that was switched on.
    for (bool antes : {true, false}) {
        prepara(antes);
        Abilita(&form);
        confere(true, antes);
    }
}

TEST_F(AbilitaTest, BrowseModeByClassAndTag)
{
    for (bool antes : {true, false}) {
        prepara(antes);
        Desabilita(&form);
        confere(false, antes);
    }
}

TEST_F(AbilitaTest, SwitchingBackAndForth)
{
    // Each mode sets what it sets whatever the other one left.
    prepara(true);
    // The state is prepared only once, so from the second step on each mode starts from what the
    // other left behind. The text is not compared because clearing lasts: edt55 is emptied in edit
    // mode and would still be empty in browse mode, where its row says not cleared.
    for (int volta = 0; volta < 2; ++volta) {
        for (bool edicao : {true, false}) {
            edicao ? Abilita(&form) : Desabilita(&form);
            for (const Controle &c : controles) {
                const Efeito &e = edicao ? c.edicao : c.consulta;
                const std::string nome = c.w->objectName().toStdString();
                // An unset value cannot be checked here, as it depends on the previous mode: cmb
                // is X in edit mode but stays disabled there after a browse pass.
                if (e.ligado) {
                    EXPECT_EQ(c.w->isEnabled(), *e.ligado) << nome;
                }
                if (e.cor) {
                    EXPECT_EQ(c.w->palette().color(QPalette::Base), *e.cor) << nome;
                }
            }
        }
    }
}

TEST_F(AbilitaTest, TheCloseButtonStaysLiveInBrowseMode)
{
    prepara(true);
    Desabilita(&form);
    for (const Controle &c : controles) {
        if (!qobject_cast<QPushButton *>(c.w) || c.w->property("Tag").toInt() != 66)
            continue;
        // Three push buttons carry Tag 66. Only btnFechar without a class property may be live;
        // the rapid-fire button of the same name is told apart by that property.
        const bool fechar = c.w->objectName() == QLatin1String("btnFechar")
                            && c.w->property("classe").toString().isEmpty();
        EXPECT_EQ(c.w->isEnabled(), fechar) << c.w->objectName().toStdString();
    }
}

TEST(ClassesDoControle, FromTheClassPropertyOrTheQtType)
{
    QWidget form;
    const auto comClasse = [&](QWidget *w, const char *classe) {
        // The form takes ownership, so the widgets made inline are deleted with it at the end of
        // the test.
        w->setParent(&form);
        w->setProperty("classe", QString::fromLatin1(classe));
        return w;
    };
    EXPECT_EQ(classesDoControle(new QLineEdit(&form)), QStringList{"TEdit"});
    EXPECT_EQ(classesDoControle(new QPlainTextEdit(&form)), QStringList{"TMemo"});
    EXPECT_EQ(classesDoControle(new QTextEdit(&form)), QStringList{"TMemo"});
    EXPECT_EQ(classesDoControle(new QCheckBox(&form)), QStringList{"TCheckBox"});
    EXPECT_EQ(classesDoControle(new QComboBox(&form)), QStringList{"TComboBox"});
    EXPECT_EQ(classesDoControle(new QToolButton(&form)), QStringList{"TSpeedButton"});
    EXPECT_EQ(classesDoControle(new QPushButton(&form)), QStringList{"TRzBitBtn"});
    EXPECT_EQ(classesDoControle(new QTableView(&form)), QStringList{"TDBGrid"});
    // A derived grid reports its own class first and then the general one, so rules for either can
    // apply to it.
    EXPECT_EQ(classesDoControle(new TVORNDBGrid(&form)), (QStringList{"TVORNDBGrid", "TDBGrid"}));
    EXPECT_EQ(classesDoControle(new TEvDBDateEdit(&form)), QStringList{"TEvDBDateEdit"});
    EXPECT_EQ(classesDoControle(new TEvDBNumEdit(&form)), QStringList{"TEvDBNumEdit"});
    EXPECT_EQ(classesDoControle(new QLabel(&form)), QStringList{});
    EXPECT_EQ(classesDoControle(new QSpinBox(&form)), QStringList{});
    // The property replaces the class derived from the Qt type: TEdit does not appear beside
    // TDBEdit.
    EXPECT_EQ(classesDoControle(comClasse(new QLineEdit, "TDBEdit")), QStringList{"TDBEdit"});
    EXPECT_EQ(classesDoControle(comClasse(new QPushButton, "TRzRapidFireButton")), QStringList{"TRzRapidFireButton"});
    EXPECT_EQ(classesDoControle(comClasse(new QTableView, "TVORNDBGrid")), (QStringList{"TVORNDBGrid", "TDBGrid"}));
    EXPECT_EQ(classesDoControle(nullptr), QStringList{});
}

