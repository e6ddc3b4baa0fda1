/*
 * Tests the lookup window and the list from which the screens are opened. In the lookup, the
 * current cell decides the filter column, typing narrows the rows, and a title click orders them;
 * valor() then reads the chosen row by column name. In the list, opening an item either hands a
 * screen to the handler set by the test or shows a message. The suite names are aliases of one
 * fixture, so both groups share its database and captured messages.
 */
#include "rpps_fixture.h"

#include <algorithm>

#include "janela_pesquisa.h"
#include "lista_manual.h"
#include "pesquisas_rpps.h"
#include "vorn_db_grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace registrations;
using namespace registrations::rpps;

using RppsPesquisa = RppsTela;
using RppsListaManual = RppsTela;

TEST_F(RppsPesquisa, FiltersTheChosenColumnInUpperCaseAndReturnsTheRow)
{
    JanelaPesquisa p(pesquisaEntidades());
    p.show();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("TCM - CE"));
    EXPECT_EQ(p.findChild<QLabel *>(QStringLiteral("LabTitulo"))->text(), QStringLiteral("Pesquisar Entidades"));
    // The unfiltered row count, kept to check that clearing the filter brings everything back.
    const int todas = p.grade()->model()->rowCount();
    ASSERT_GE(todas, 4);

    // The name column becomes the filter column; typing in lower case matches.
    p.grade()->setCurrentIndex(p.grade()->model()->index(0, 1));
    EXPECT_EQ(p.tipoCampo(), QStringLiteral("S"));
    EXPECT_EQ(p.findChild<QLabel *>(QStringLiteral("LabCampo"))->text(), QStringLiteral("Pesquisando por NOME"));
    teclas(p.filtro(), QStringLiteral("câmara"));
    EXPECT_EQ(p.filtro()->text(), QStringLiteral("CÂMARA"));
    ASSERT_EQ(p.grade()->model()->rowCount(), 1);
    // The filter changed the rows, so the remaining one is made current again before its value is
    // read.
    p.grade()->setCurrentIndex(p.grade()->model()->index(0, 1));
    EXPECT_EQ(p.valor(QStringLiteral("EMPRESA")).toInt(), 2);

    // Enter confirms.
    QTest::keyClick(&p, Qt::Key_Return);
    // Accepting only sets the dialog's result; the object lives on, and the test keeps using its
    // filter and grid.
    EXPECT_EQ(p.result(), QDialog::Accepted);

    // Clearing the edit shows every row again.
    p.filtro()->clear();
    EXPECT_EQ(p.grade()->model()->rowCount(), todas);

    // A title click orders by that column.
    emit p.grade()->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(p.grade()->sortedColumn(), 1);
    QStringList nomes;
    for (int r = 0; r < p.grade()->model()->rowCount(); ++r)
        nomes << p.grade()->model()->index(r, 1).data().toString();
    QStringList ordenados = nomes;
    // Names hold accents, so the expected order is built with a locale-aware comparison; plain
    // character codes would place accented letters after Z.
    std::sort(ordenados.begin(), ordenados.end(), [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    EXPECT_EQ(nomes, ordenados);
    EXPECT_NE(nomes.first(), QStringLiteral("Prefeitura Municipal de São Joaquim do Açude Velho"));
}

// The column's type decides how typing filters: "I" compares numbers, and an empty type, as for a
// date, turns filtering off.
TEST_F(RppsPesquisa, NumberColumnMatchesWholeValuesAndDatesOnlyOrder)
{
    JanelaPesquisa p(pesquisaComites());
    p.show();
    ASSERT_EQ(p.grade()->model()->rowCount(), 1);
    p.grade()->setCurrentIndex(p.grade()->model()->index(0, 0));
    EXPECT_EQ(p.tipoCampo(), QStringLiteral("I"));
    // The demo committee has code 1. The first keystroke matches it, the second makes the filter
    // 11 and the row must go.
    QTest::keyClicks(p.filtro(), QStringLiteral("11"));
    EXPECT_EQ(p.grade()->model()->rowCount(), 0);
    p.filtro()->clear();
    QTest::keyClicks(p.filtro(), QStringLiteral("1"));
    EXPECT_EQ(p.grade()->model()->rowCount(), 1);
    p.filtro()->clear();

    // DATA_CRIACAO: ordering only, typing filters nothing.
    p.grade()->setCurrentIndex(p.grade()->model()->index(0, 2));
    EXPECT_TRUE(p.tipoCampo().isEmpty());
    EXPECT_EQ(p.findChild<QLabel *>(QStringLiteral("LabCampo"))->text(),
              QStringLiteral("Pesquisa não disponível para o campo: DATA_CRIACAO. Apenas ordenação por Coluna."));
    QTest::keyClicks(p.filtro(), QStringLiteral("XYZ"));
    EXPECT_EQ(p.grade()->model()->rowCount(), 1);
    // The row is still there and readable by column name, although XYZ matches nothing in it.
    EXPECT_EQ(p.valor(QStringLiteral("Codigo_Comite")).toInt(), 1);
}

// The ten items are numbered in sequence, from 965 to 965 + 9 = 974. The first eight open screens;
// the ninth answers with a message.
TEST_F(RppsListaManual, ItemsInOrderAndEachOpensItsScreen)
{
    ListaManual lista;
    QTreeWidget *t = lista.lista();
    ASSERT_EQ(t->topLevelItemCount(), 10);
    EXPECT_EQ(t->topLevelItem(0)->text(0), QStringLiteral("965 - Comitê de Investimentos"));
    EXPECT_EQ(t->topLevelItem(9)->text(0), QStringLiteral("974 - Pensionistas"));

    QStringList abertas;
    // Receives each screen in place of the usual display. The dataset must already be open and
    // hold rows by then, and the title is noted to check the order.
    lista.setMostraTela([&](JanelaCadastro &tela) {
        tela.show();
        EXPECT_TRUE(tela.cadastro()->dados()->isOpen()) << tela.objectName().toStdString();
        EXPECT_GT(tela.cadastro()->dados()->rowCount(), 0) << tela.objectName().toStdString();
        abertas << tela.windowTitle();
    });
    for (int i = 0; i < 8; ++i)
        lista.abreItem(t->topLevelItem(i));
    EXPECT_EQ(abertas, (QStringList{QStringLiteral("Comitê do RPPS"), QStringLiteral("Membros do Comitê do RPPS"),
                                    QStringLiteral("Investimentos do RPPS"), QStringLiteral("Conselho do RPPS"),
                                    QStringLiteral("Membros do Conselho do RPPS"), QStringLiteral("Legislação do RPPS"),
                                    QStringLiteral("Alocação de Recursos do RPPS"), QStringLiteral("Parcelamentos do RPPS")}));
    // A message here would mean that a screen complained while opening; its text is printed with
    // the failure.
    EXPECT_TRUE(textos().isEmpty()) << textos().join(QLatin1Char('|')).toStdString();

    lista.abreItem(t->topLevelItem(8));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Em Desenvolvimento. Aguarde nova versão!")});
    // Still eight titles: the unfinished item showed its message and opened no screen.
    EXPECT_EQ(abertas.count(), 8);

    captured.messages().clear();
    // Without an argument, abreItem() works on the current item; with none selected it must show
    // the hint and open nothing.
    t->setCurrentItem(nullptr);
    lista.abreItem();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Clique duas vezes para abrir o item escolhido!")});
}
