/*
 * Drives the court-code grid window with real edits and compares the outcome both on screen and in
 * the tables of a test database. A test opens the window from a grid definition, changes cells
 * through the record set or a cell editor, presses OK, then reads the saved values back with its
 * own SQL. Edits stay pending in the record set until OK, and a refused save must leave them
 * there. The shared fixture holds the window, the database and the captured messages, so the
 * window has to be opened before cells can be addressed.
 */
#include "janela_codigos.h"

#include "data_modules.h"
#include "test_helpers.h"
#include "tela_fixture.h"
#include "test_year_db.h"
#include "vorn_db_grid.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

using JanelaCodigosTest = TelaCodigos;

// One grid definition to run the parameterised test on. It holds the function rather than its
// result, so the definition is built inside the test body and not while the tests are being
// registered.
struct Tela {
    const char *nome;
    GradeCodigosDef (*def)();
};
// GoogleTest picks this up for its parameter output; without it the struct would be printed as raw
// bytes.
void PrintTo(const Tela &t, std::ostream *os) { *os << t.nome; }

class JanelaCodigosTelaTest : public JanelaCodigosTest, public ::testing::WithParamInterface<Tela> {};

TEST_P(JanelaCodigosTelaTest, OkSavesTheEditedCodesOfSeveralRows)
{
    const GradeCodigosDef def = GetParam().def();
    abre(def);
    RecordSet *rs = w->dados();
    // Rows 0 and 1 are both written below, so a shorter list has to stop the test here.
    ASSERT_GE(rs->rowCount(), 2);
    EXPECT_FALSE(rs->flags(celula(0, "NOME")) & Qt::ItemIsEditable);
    EXPECT_TRUE(rs->flags(celula(0, "CODTCE")) & Qt::ItemIsEditable);
    // The two rows get different codes, so a save that wrote one value to both rows would be
    // noticed.
    rs->setData(celula(0, "CODTCE"), QStringLiteral("71"));
    rs->setData(celula(1, "CODTCE"), QStringLiteral("72"));
    ok();
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages().first().text, QStringLiteral("Alteração Salva Com Sucesso!"));
    EXPECT_TRUE(w->isVisible()) << "the window stays open";
    for (int row = 0; row < 2; ++row) {
        // The WHERE clause is built from the definition's own key fields, which lets the same test
        // serve grids with keys of different lengths.
        QStringList where;
        for (const QString &k : def.keyFields)
            where << QStringLiteral("%1 = '%2'").arg(k, rs->value(row, k).toString());
        // Row 0 must hold 71 and row 1 must hold 72, read from the base table and not from the
        // grid.
        EXPECT_EQ(scalar(QStringLiteral("SELECT CODTCE FROM %1 WHERE %2").arg(def.baseTable, where.join(QStringLiteral(" AND "))))
                      .toString(),
                  QString::number(71 + row));
    }
}

// The generator's result becomes part of the test name, so each name must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Telas, JanelaCodigosTelaTest,
                         ::testing::Values(Tela{"Poder", &codigosPoder},
                                           Tela{"UnidadeOrcamentaria", &codigosUnidadeOrcamentaria},
                                           Tela{"UnidadeGestora", &codigosUnidadeGestora}),
                         [](const ::testing::TestParamInfo<Tela> &info) { return std::string(info.param.nome); });

TEST_F(JanelaCodigosTest, BlankCodeIsSavedAsNullAndPaintedRed)
{
    abre(codigosUnidadeGestora());
    RecordSet *rs = w->dados();
    EXPECT_EQ(JanelaCodigos::corDoCodigo(QStringLiteral("   ")), QColor(255, 128, 128));
    EXPECT_EQ(JanelaCodigos::corDoCodigo(QVariant()), QColor(255, 128, 128));
    EXPECT_EQ(JanelaCodigos::corDoCodigo(QStringLiteral("12")), QColor(192, 220, 192));
    rs->setData(celula(0, "CODTCE"), QStringLiteral("   "));
    // The blanks already turn into NULL when the cell is set, before anything is saved.
    EXPECT_TRUE(rs->value(0, QStringLiteral("CODTCE")).isNull());
    rs->setData(celula(0, "LEI_NUMERO"), 123);
    rs->setData(celula(0, "DT_LEI"), QDate(2023, 2, 1));
    ok();
    // A unit is identified by three columns together; fewer of them could match several rows.
    const QString where = QStringLiteral("PODER = '%1' AND ORGAO = '%2' AND UNIDADE = '%3'")
                              .arg(rs->value(0, QStringLiteral("PODER")).toString(), rs->value(0, QStringLiteral("ORGAO")).toString(),
                                   rs->value(0, QStringLiteral("UNIDADE")).toString());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT CODTCE FROM TABUNIDADE WHERE ") + where).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT LEI_NUMERO FROM TABUNIDADE WHERE ") + where).toInt(), 123);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DT_LEI FROM TABUNIDADE WHERE ") + where).toDate(), QDate(2023, 2, 1));
}

TEST_F(JanelaCodigosTest, PowersListOnlyPowersWithBudgetAllocationsOnce)
{
    abre(codigosPoder());
    // The join repeats a power for each of its allocations, hence DISTINCT: a power with three
    // allocations still counts once.
    const int esperado =
        scalar(QStringLiteral("SELECT COUNT(DISTINCT P.PODER) FROM TABPODER P JOIN DESDIS D ON D.PODER = P.PODER WHERE D.EXTRA = 'N'")).toInt();
    EXPECT_EQ(w->dados()->rowCount(), esperado);
}

TEST_F(JanelaCodigosTest, RefusedSaveKeepsTheEditsAndSaysWhy)
{
    // The database itself refuses the code XX, so the error travels the same path as a real one
    // during the save.
    db.exec({QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Código recusado'"),
             QStringLiteral("CREATE TRIGGER TABORGAO_RECUSA FOR TABORGAO ACTIVE BEFORE UPDATE POSITION 5 AS "
                            "BEGIN IF (NEW.CODTCE = 'XX') THEN EXCEPTION E_RECUSADO; END")});
    abre(codigosUnidadeOrcamentaria());
    w->dados()->setData(celula(0, "CODTCE"), QStringLiteral("XX"));
    ok();
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages().first().text.startsWith(QStringLiteral("Ocorreram Erros! Operação Cancelada!")));
    EXPECT_TRUE(captured.messages().first().text.contains(QStringLiteral("Código recusado")));
    // The refused value is still on screen and still pending, so the user can correct it and save
    // again.
    EXPECT_EQ(w->dados()->value(0, QStringLiteral("CODTCE")).toString(), QStringLiteral("XX"));
    EXPECT_EQ(w->dados()->changeCount(), 1);
}

} // namespace

namespace {

// Typed in the grid: an emptied number or date is NULL, a date is dd/mm/yyyy,
// and a cell only looked at is not changed.
TEST_F(JanelaCodigosTest, GridCellsAreTypedAsText)
{
    abre(codigosUnidadeGestora());
    RecordSet *rs = w->dados();
    TVORNDBGrid *g = w->grade();
    // Types into a cell of row 0 the way a user would. A failed ASSERT inside the lambda only
    // leaves the lambda, not the test.
    const auto digita = [&](const char *field, const QString &texto) {
        const QModelIndex i = w->naGrade(celula(0, field));
        g->setCurrentIndex(i);
        g->edit(i);
        auto *editor = g->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->setText(texto);
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid commits and closes the editor queued, and deletes it later.
        QCoreApplication::processEvents();
        // processEvents alone does not carry out deferred deletes. The old editor would survive,
        // and the next findChild could return it in place of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    digita("LEI_NUMERO", QStringLiteral("45"));
    EXPECT_EQ(rs->value(0, QStringLiteral("LEI_NUMERO")).toInt(), 45);
    digita("DT_LEI", QStringLiteral("15/03/2021"));
    EXPECT_EQ(rs->value(0, QStringLiteral("DT_LEI")).toDate(), QDate(2021, 3, 15));
    // February has no 31st day, so the cell keeps 15/03/2021 from the step before and the user is
    // told.
    digita("DT_LEI", QStringLiteral("31/02/2021"));
    EXPECT_EQ(rs->value(0, QStringLiteral("DT_LEI")).toDate(), QDate(2021, 3, 15));
    EXPECT_EQ(captured.messages().last().text, QStringLiteral("Data inválida, favor redigitá-la."));
    digita("LEI_NUMERO", QString());
    EXPECT_TRUE(rs->value(0, QStringLiteral("LEI_NUMERO")).isNull());
    // Row 1 has not been touched so far, so its status shows whether opening and confirming an
    // editor counts as a change.
    const QVariant codigo = rs->value(1, QStringLiteral("CODTCE"));
    g->setCurrentIndex(w->naGrade(celula(1, "CODTCE")));
    g->edit(w->naGrade(celula(1, "CODTCE")));
    QTest::keyClick(g->findChild<QLineEdit *>(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(rs->rowStatus(1), RecordSet::RowStatus::Unmodified);
    EXPECT_EQ(rs->value(1, QStringLiteral("CODTCE")), codigo);
}

} // namespace
