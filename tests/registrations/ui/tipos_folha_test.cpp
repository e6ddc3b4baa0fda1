/*
 * Drives the payroll-type window and its category lookup through their own widgets, then compares
 * the outcome with the database. The editing tests follow one path: open the window, find a row or
 * start one, fill the masked code and two combos, confirm or delete, and read the table back. That
 * reading goes through a separate connection, so an expected list describes what was stored and
 * not what the window holds. Messages gather in a shared capture that these tests never clear, so
 * their counts add up within a test. The lookup test needs no registration window and works on the
 * search dialog directly.
 */
#include "janela_cadastro.h"
#include "janela_pesquisa.h"
#include "pesquisas_def.h"

#include "combo_valor.h"
#include "data_modules.h"
#include "record_set.h"
#include "telas_cadastro.h"
#include "test_helpers.h"
#include "tela_fixture.h"
#include "test_year_db.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

class TiposFolhaTest : public TelaCadastro {
protected:
    void abre() { TelaCadastro::abre(tiposFolha()); }
    // Sets the code in one step instead of key by key. The assertion inside ends only this helper,
    // so a missing editor is reported as a failure but the calling test runs on.
    void categoria(const QString &texto)
    {
        QLineEdit *e = edit(QStringLiteral("CATEC"));
        ASSERT_NE(e, nullptr);
        e->setText(texto);
    }
    // All three columns are needed to find a row: 3.1.90.11.00 with F may exist under 01, AN and
    // IN at once.
    void seleciona(const QString &catec, const QString &tipo, const QString &tipoFolha)
    {
        vaiPara({QStringLiteral("CATEC"), QStringLiteral("TIPO"), QStringLiteral("TIPO_FOLHA")}, {catec, tipo, tipoFolha});
    }
    // The table as stored, one "CATEC|TIPO|TIPO_FOLHA" string per row. The fixed sort order lets
    // tests compare whole lists, so an extra, lost or altered row fails the comparison.
    QStringList linhas()
    {
        TestConnection check(db.open(QStringLiteral("check")), QStringLiteral("check"));
        QStringList todas;
        QSqlQuery q(check.db());
        q.exec(QStringLiteral("SELECT CATEC, TIPO, TIPO_FOLHA FROM TCMCE_FOLHA ORDER BY CATEC, TIPO, TIPO_FOLHA"));
        while (q.next())
            todas << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|') + q.value(2).toString();
        return todas;
    }
};

TEST_F(TiposFolhaTest, AddsAltersAndDeletesPayrollTypes)
{
    abre();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Identificação dos Tipos da Folha de Pagamento"));
    EXPECT_EQ(w->botao(QStringLiteral("btnInserir"))->text(), QStringLiteral("Adicionar Item"));
    // The one row present at the start; later lists build on it, so the test stops here if it
    // differs.
    ASSERT_EQ(linhas(), QStringList{QStringLiteral("3.1.90.11.00|F|01")});

    // Each combo is required, in order, and a refused row stays in edit.
    clica("btnInserir");
    categoria(QStringLiteral("3.3.90.14.00"));
    clica("btnConfirmar");
    EXPECT_TRUE(emEdicao());
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages().last().text, QStringLiteral("Selecione um Tipo de Folha de Pagamento!"));
    escolhe(QStringLiteral("TIPO"), QStringLiteral("D"));
    clica("btnConfirmar");
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(captured.messages().last().text, QStringLiteral("Selecione o Tipo da Folha de Pagamento!"));
    escolhe(QStringLiteral("TIPO_FOLHA"), QStringLiteral("AN"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    // Still the two refusals: the successful save added no message of its own.
    EXPECT_EQ(captured.messages().size(), 2);

    // A partial code keeps its width: the unfilled positions are wildcards.
    clica("btnInserir");
    // Three of the eight digits are typed; the other five are stored as underscores, giving
    // 3.1.9_.__.__.
    categoria(QStringLiteral("3.1.9"));
    escolhe(QStringLiteral("TIPO"), QStringLiteral("F"));
    escolhe(QStringLiteral("TIPO_FOLHA"), QStringLiteral("IN"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("3.1.90.11.00|F|01"), QStringLiteral("3.1.9_.__.__|F|IN"),
                                     QStringLiteral("3.3.90.14.00|D|AN")}));

    // Shown again, the wildcards are blanks; saved untouched, they come back.
    seleciona(QStringLiteral("3.1.9_.__.__"), QStringLiteral("F"), QStringLiteral("IN"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("CATEC")))->displayText(), QStringLiteral("3.1.9_.__.__"));
    clica("btnAlterar");
    // Only this combo changes, so the save also shows whether the partial code survives a trip
    // through the editor.
    escolhe(QStringLiteral("TIPO_FOLHA"), QStringLiteral("IC"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());

    seleciona(QStringLiteral("3.3.90.14.00"), QStringLiteral("D"), QStringLiteral("AN"));
    clica("btnExcluir");
    // Checks both steps at once: IN became IC with its underscores intact, and the 3.3.90.14.00
    // row is gone.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("3.1.90.11.00|F|01"), QStringLiteral("3.1.9_.__.__|F|IC")}));
    EXPECT_EQ(w->cadastro()->dados()->rowCount(), 2);
}

// Several payroll types may share a category and kind: altering or deleting
// the chosen one once reached them all.
TEST_F(TiposFolhaTest, AltersAndDeletesOnlyTheChosenOfRowsSharingCategoryAndKind)
{
    // Inserted before the window opens, so its record set starts with three rows that differ only
    // in TIPO_FOLHA.
    db.exec({QStringLiteral("INSERT INTO TCMCE_FOLHA (CATEC, TIPO, TIPO_FOLHA) VALUES ('3.1.90.11.00', 'F', 'AN')"),
             QStringLiteral("INSERT INTO TCMCE_FOLHA (CATEC, TIPO, TIPO_FOLHA) VALUES ('3.1.90.11.00', 'F', 'IN')")});
    abre();
    ASSERT_EQ(w->cadastro()->dados()->rowCount(), 3);

    seleciona(QStringLiteral("3.1.90.11.00"), QStringLiteral("F"), QStringLiteral("IN"));
    clica("btnAlterar");
    escolhe(QStringLiteral("TIPO_FOLHA"), QStringLiteral("PN"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    // A statement matching only CATEC and TIPO would have touched 01 and AN too; here just IN
    // turns into PN.
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("3.1.90.11.00|F|01"), QStringLiteral("3.1.90.11.00|F|AN"),
                                     QStringLiteral("3.1.90.11.00|F|PN")}));

    seleciona(QStringLiteral("3.1.90.11.00"), QStringLiteral("F"), QStringLiteral("AN"));
    clica("btnExcluir");
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("3.1.90.11.00|F|01"), QStringLiteral("3.1.90.11.00|F|PN")}));
    EXPECT_TRUE(captured.messages().isEmpty());
}

// Adding an item that already exists showed the database's primary-key
// error: the item is written again instead, once.
TEST_F(TiposFolhaTest, AddingAnExistingItemRewritesItInsteadOfTheKeyError)
{
    abre();
    clica("btnInserir");
    categoria(QStringLiteral("3.1.90.11.00"));
    escolhe(QStringLiteral("TIPO"), QStringLiteral("F"));
    escolhe(QStringLiteral("TIPO_FOLHA"), QStringLiteral("01"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    EXPECT_TRUE(captured.messages().isEmpty()) << ultimaMensagem().toStdString();
    EXPECT_EQ(linhas(), QStringList{QStringLiteral("3.1.90.11.00|F|01")});
    // The window must agree with the table: the row begun by the insert may not linger beside the
    // one it matched.
    EXPECT_EQ(w->cadastro()->dados()->rowCount(), 1);
    EXPECT_EQ(valor(QStringLiteral("CATEC")).toString(), QStringLiteral("3.1.90.11.00")) << "the item is the one shown";
}

// The page's instruction tells the window's own flow: "Adicionar Item"
// starts an item, "Ok" stores it.
TEST_F(TiposFolhaTest, InstructionTellsHowAnItemIsAdded)
{
    abre();
    ASSERT_NE(w->paginas(), nullptr);
    // The instruction is the caption of the form page's own tab, so it is read from the tab and
    // not from a label.
    EXPECT_EQ(w->paginas()->tabText(w->paginaForm()),
              QStringLiteral(" Clique em \"Adicionar Item\", Relacione os Campos e Clique em \"Ok\": "));
    EXPECT_EQ(w->botao(QStringLiteral("btnInserir"))->text(), QStringLiteral("Adicionar Item"));
    EXPECT_EQ(w->botao(QStringLiteral("btnConfirmar"))->text(), QStringLiteral("&Ok"));
}

} // namespace

namespace {

// The category lookup: the beginning of a code in the masked box, a piece
// of the name in the other; each narrows the list, both together too.
TEST_F(TiposFolhaTest, TheCategoryLookupFiltersByCodePrefixAndName)
{
    JanelaPesquisa p(pesquisaCategoria());
    p.show();
    auto *codigo = p.findChild<QLineEdit *>(QStringLiteral("edCATEC"));
    auto *nome = p.findChild<QLineEdit *>(QStringLiteral("edNOME"));
    ASSERT_NE(codigo, nullptr);
    ASSERT_NE(nome, nullptr);
    // Runs one search from a fresh state: both boxes are replaced on each call, so no filter
    // carries over from the previous one.
    const auto lista = [&](const QString &c, const QString &n) {
        codigo->clear();
        // Typed keys go in at the cursor, so it must stand at the first position for the digits to
        // fill the code from its beginning.
        codigo->setCursorPosition(0);
        QTest::keyClicks(codigo, c);
        nome->setText(n);
        p.findChild<QPushButton *>(QStringLiteral("btnPesquisar"))->click();
        // Fetches the remaining rows before counting, so the list covers the whole result.
        p.dados()->fetchAll();
        QStringList catec;
        for (int r = 0; r < p.dados()->rowCount(); ++r)
            catec << p.dados()->value(r, QStringLiteral("CATEC")).toString();
        return catec;
    };
    EXPECT_EQ(lista(QString(), QString()).size(), 10) << "nothing typed: every category";
    // The digits 3190 fill the mask as 3.1.90, which begins exactly these two codes.
    EXPECT_EQ(lista(QStringLiteral("3190"), QString()),
              (QStringList{QStringLiteral("3.1.90.11.00"), QStringLiteral("3.1.90.13.00")}));
    // A code is its beginning, never a piece found anywhere: "90" starts none.
    EXPECT_TRUE(lista(QStringLiteral("90"), QString()).isEmpty());
    EXPECT_EQ(lista(QString(), QStringLiteral("material")),
              (QStringList{QStringLiteral("3.3.90.30.00"), QStringLiteral("3.3.90.32.00"), QStringLiteral("4.4.90.52.00")}));
    // The name matches in either case. Of the three "material" rows, the prefix 3.3 drops
    // 4.4.90.52.00.
    EXPECT_EQ(lista(QStringLiteral("33"), QStringLiteral("MATERIAL")),
              (QStringList{QStringLiteral("3.3.90.30.00"), QStringLiteral("3.3.90.32.00")}));
    // Both filters must hold: 3.1 has categories and "material" has three, but no row satisfies
    // the two together.
    EXPECT_TRUE(lista(QStringLiteral("31"), QStringLiteral("material")).isEmpty());
    // A paste longer than any name is cut to the column's width, not refused by the database.
    EXPECT_EQ(lista(QString(), QString(5000, QLatin1Char('a'))).size(), 0);
    // Covers every search above: an empty result is not announced by a message either.
    EXPECT_TRUE(captured.messages().isEmpty()) << captured.messages().value(0).text.toStdString();
}

} // namespace
