// The string-command reach of the legacy run into the window's controls.
#include "tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace legacy;

// Sends each kind of control its text commands and checks the effect on the widget itself or
// through a PEGA_ command. The result is a QVariant, left invalid when the command matched
// nothing.
TEST(GerenciaObjeto, EachKindAndAction)
{
    QWidget janela;
    auto *abas = new QTabWidget(&janela);
    auto *p0 = new QWidget, *p1 = new QWidget;
    abas->addTab(p0, "0");
    abas->addTab(p1, "1");
    auto *barra = new QProgressBar(&janela);
    auto *label = new QLabel(&janela);
    auto *edit = new QLineEdit(&janela);
    auto *combo = new QComboBox(&janela);
    auto *check = new QCheckBox(&janela);
    auto *memo = new QPlainTextEdit(&janela);
    auto *botao = new QPushButton(&janela);
    // A child of a hidden window is never visible, so without this the EXIBE check at the end
    // would pass whatever the command did.
    janela.show();

    GerenciaObjeto("PAGE", "MUDA_TAB", abas, 1);
    EXPECT_EQ(abas->currentIndex(), 1);
    // The control given here is the page, not the tab widget, yet the effect is on its tab in
    // abas.
    GerenciaObjeto("PAGE", "MOSTRA_TAB", p1, false);
    EXPECT_FALSE(abas->isTabVisible(1));

    // A new QProgressBar stands at -1, below its minimum; two INC giving 2 shows that counting
    // starts from 0.
    GerenciaObjeto("BARRA", "ATRIB_TOTAL", barra, 3);
    GerenciaObjeto("BARRA", "INC", barra);
    GerenciaObjeto("BARRA", "INC", barra);
    EXPECT_EQ(GerenciaObjeto("BARRA", "PEGA_POSICAO", barra).toInt(), 2);
    // QProgressBar ignores a value above its maximum and would stay at 2, so the 3 shows that the
    // command cuts 10 down to the total.
    GerenciaObjeto("BARRA", "ATRIB_PARCIAL", barra, 10); // kept inside the range
    EXPECT_EQ(barra->value(), 3);

    GerenciaObjeto("LABEL", "ATRIBUIR", label, "2 Erros Encontrados.");
    EXPECT_EQ(GerenciaObjeto("LABEL", "PEGA_TEXTO", label).toString(), "2 Erros Encontrados.");
    // The outer spaces go but the leading zero stays: the code is handled as text, not as a
    // number.
    GerenciaObjeto("EDIT", "ATRIBUI", edit, "  057 ");
    EXPECT_EQ(GerenciaObjeto("EDIT", "PEGA_TEXTO", edit).toString(), "057");

    GerenciaObjeto("COMBO", "ADD", combo, "TODOS");
    GerenciaObjeto("COMBO", "ADD", combo, "101 - GESTORES");
    GerenciaObjeto("COMBO", "MUDA_INDEX", combo, 1);
    EXPECT_EQ(GerenciaObjeto("COMBO", "PEGA_INDEX", combo).toInt(), 1);
    EXPECT_EQ(GerenciaObjeto("COMBO", "PEGA_TEXTO", combo).toString(), "101 - GESTORES");
    GerenciaObjeto("COMBO", "FOCO", combo);
    // Only an active window gives a child the focus, and some platforms never activate the test's
    // window.
    EXPECT_TRUE(combo->hasFocus() || !janela.isActiveWindow());

    GerenciaObjeto("CHECKBOX", "MARCAR", check, true);
    EXPECT_TRUE(GerenciaObjeto("CHECKBOX", "PEGA_CHECKED", check).toBool());

    GerenciaObjeto("MEMO", "ADD", memo, "a");
    GerenciaObjeto("MEMO", "ADD", memo, "b");
    EXPECT_EQ(memo->toPlainText(), "a\nb");
    GerenciaObjeto("MEMO", "LIMPAR", memo);
    EXPECT_TRUE(memo->toPlainText().isEmpty());

    GerenciaObjeto("BOTAO", "HABILITA", botao, false);
    EXPECT_FALSE(botao->isEnabled());
    GerenciaObjeto("BOTAO", "EXIBE", botao, false);
    EXPECT_FALSE(botao->isVisible());

    // Unknown pairs and controls of another kind do nothing.
    EXPECT_FALSE(GerenciaObjeto("LABEL", "PEGA_TEXTO", edit).isValid());
    // The kind is matched by case, so "label" is unknown and the text set earlier must survive.
    EXPECT_FALSE(GerenciaObjeto("label", "ATRIBUIR", label, "x").isValid());
    EXPECT_EQ(label->text(), "2 Erros Encontrados.");
    EXPECT_FALSE(GerenciaObjeto("LABEL", "ATRIBUIR", nullptr, "x").isValid());

    // The command names its control by key, and aplicarComando finds the widget in the map before
    // acting on it.
    TTELA tela;
    tela[ControleTela::Status] = label;
    aplicarComando(tela, {"LABEL", "ATRIBUIR", ControleTela::Status, "101 - GESTORES"});
    EXPECT_EQ(label->text(), "101 - GESTORES");
    aplicarComando(tela, {"LABEL", "ATRIBUIR", ControleTela::LblNome, "x"}); // not filled: nothing
}
