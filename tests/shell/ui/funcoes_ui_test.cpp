/*
 * Checks the help opener, the sortable client dataset, two grid-ordering routines and column
 * auto-sizing against small in-memory models. The helpers build a model of text or typed rows, and
 * the tests then call the routine and read back the row order, index names, current cell or column
 * widths. Sorting is observed through the dataset that wraps the model, so the source rows keep
 * their order and can be shown again. The title-click tests need a shown window, while the other
 * grid tests work on views that are not shown. The help tests share one process-wide URL handler,
 * which must be removed again before the next test runs.
 */
#include "app_errors.h"
#include "funcoes_ui.h"
#include "test_helpers.h"
#include "vorn_db_grid.h"

#include <QDesktopServices>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QTest>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <ostream>

using namespace shell;

namespace {

// Stands in for the desktop's program by recording the URLs it is given. The slot is looked up by
// its name as a string, so renaming it breaks the help test at run time, not at compile time.
// Since the class has Q_OBJECT inside a .cpp file, the .moc include at the end is required.
class Abridor : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    void abrir(const QUrl &url) { abertos.append(url); }
};

// Rows of (CODIGO, NOME, VALOR) as texts.
QStandardItemModel *modelo(QObject *pai, const QList<QStringList> &linhas)
{
    // The model belongs to `pai`; with a null parent the caller must delete it. Each inner list
    // must hold at least three texts, because the loop reads columns 0 to 2 unchecked.
    auto *m = new QStandardItemModel(int(linhas.size()), 3, pai);
    m->setHorizontalHeaderLabels({"CODIGO", "NOME", "VALOR"});
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < 3; ++c)
            m->setItem(r, c, new QStandardItem(linhas[r][c]));
    return m;
}

// Reads through the given model's own indexes, so a sorted dataset yields its sorted order and a
// plain model its stored order.
QStringList coluna(QAbstractItemModel *m, int c)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}

// Flattens each definition to name, direction sign and fields, such as "idxNOMEDec-NOME", so that
// one comparison covers the whole set and its order.
QStringList nomesDosIndices(const ClientDataSet &cds)
{
    QStringList out;
    for (const ClientDataSet::IndexDef &d : cds.indexDefs())
        out << d.name + (d.descending ? "-" : "+") + d.fields;
    return out;
}

// The rows are out of order in each column, and "Ana" appears twice to exercise ties. The values
// sort differently as text (10, 200, 3000, 40) and as numbers (10, 40, 200, 3000).
const QList<QStringList> kLinhas = {
    {"3", "Carlos", "10"},
    {"1", "Ana", "200"},
    {"2", "Bruno", "3000"},
    {"4", "Ana", "40"},
};

} // namespace

// ---- Help ---------------------------------------------------------------------

TEST(AbreHelp, TopicForm)
{
    EXPECT_EQ(TopicoAjuda(2010), "::/IDH_Topic2010.htm");
}

TEST(AbreHelp, WithoutTheHelpFileSaysSo)
{
    QTemporaryDir dir;
    CapturedMessages captured;
    ABRE_HELP(TopicoAjuda(2010), dir.path());
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0],
              (UserMessage{"Arquivo de Ajuda",
                           QStringLiteral("O Arquivo de Ajuda do VORN 8.0 (VORN9.chm), \r\nNão foi Encontrado, Faça uma "
                                          "Atualização do Item \"Arquivo de Ajuda do VORN 8.0\"."),
                           MessageIcon::Warning, false}));
}

TEST(AbreHelp, OpensTheFileThroughTheDesktop)
{
    QTemporaryDir dir;
    // An empty file is enough, since only its presence under this name matters here.
    QFile f(dir.filePath("VORN9.chm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    Abridor abridor;
    QDesktopServices::setUrlHandler("file", &abridor, "abrir");
    CapturedMessages captured;
    ABRE_HELP(TopicoAjuda(2010), dir.path());
    // The registration is global and points at a local object, so it must go before `abridor` is
    // destroyed. The next test also relies on no handler being set.
    QDesktopServices::unsetUrlHandler("file");

    EXPECT_TRUE(captured.messages().isEmpty());
    ASSERT_EQ(abridor.abertos.size(), 1);
    // The opened URL is the file alone; the topic passed in is not part of it.
    EXPECT_EQ(abridor.abertos[0], QUrl::fromLocalFile(dir.filePath("VORN9.chm")));
}

TEST(AbreHelp, WithoutAProgramForTheFileSaysSo)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("VORN9.chm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // The offscreen platform has no desktop services.
    CapturedMessages captured;
    ABRE_HELP(TopicoAjuda(2010), dir.path());
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].caption, "Arquivo de Ajuda");
    EXPECT_EQ(captured.messages()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(captured.messages()[0].text.contains("VORN9.chm"));
}

// ---- The client dataset ---------------------------------------------------------

TEST(ClientDataSet, IndexesByNameAndByFields)
{
    ClientDataSet cds;
    EXPECT_FALSE(cds.active());
    cds.setSourceModel(modelo(&cds, kLinhas));
    EXPECT_TRUE(cds.active());

    // The lookup ignores case, and an unknown field gives -1 rather than an exception.
    EXPECT_EQ(cds.fieldColumn("nome"), 1);
    EXPECT_EQ(cds.fieldColumn("XPTO"), -1);

    cds.addIndex("porNome", "NOME;CODIGO");
    cds.addIndex("porValor", "VALOR", true);
    cds.setIndexName("porNome");
    EXPECT_EQ(coluna(&cds, 0), (QStringList{"1", "4", "2", "3"})); // ties on NOME by CODIGO
    EXPECT_EQ(cds.currentIndexFields(), "NOME;CODIGO");
    EXPECT_EQ(cds.indexFieldNames(), "");

    cds.setIndexName("porValor"); // numbers held as text go by value, not "40" > "3000"
    EXPECT_EQ(coluna(&cds, 2), (QStringList{"3000", "200", "40", "10"}));
    EXPECT_TRUE(cds.currentIndexDescending());

    // Ordering by field names and by a named index exclude each other: setting one clears the
    // other.
    cds.setIndexFieldNames("CODIGO");
    EXPECT_EQ(cds.indexName(), "");
    EXPECT_EQ(cds.indexFieldNames(), "CODIGO");
    EXPECT_EQ(coluna(&cds, 0), (QStringList{"1", "2", "3", "4"}));

    cds.setIndexName(QString());
    EXPECT_EQ(cds.indexFieldNames(), "");
    EXPECT_EQ(coluna(&cds, 0), (QStringList{"3", "1", "2", "4"})); // the source's order

    // Selecting an index or field that does not exist throws, unlike `fieldColumn`.
    EXPECT_THROW(cds.setIndexName("naoExiste"), DatabaseError);
    EXPECT_THROW(cds.setIndexFieldNames("XPTO"), DatabaseError);
}

TEST(ClientDataSet, FieldNameRoleOverTheTitle)
{
    ClientDataSet cds;
    auto *m = modelo(&cds, kLinhas);
    m->setHeaderData(1, Qt::Horizontal, "Nome do credor", Qt::DisplayRole);
    m->setHeaderData(1, Qt::Horizontal, "NOME", ClientDataSet::kFieldNameRole);
    cds.setSourceModel(m);
    // The field-name role wins over the displayed title; column 0 has no such role, so its title
    // serves as the name.
    EXPECT_EQ(cds.fieldName(1), "NOME");
    EXPECT_EQ(cds.fieldName(0), "CODIGO");
}

// ---- SortColumn ----------------------------------------------------------------

TEST(SortColumn, AlternatesAscendingAndDescending)
{
    ClientDataSet cds;
    cds.setSourceModel(modelo(&cds, kLinhas));

    SortColumn(&cds, "CODIGO");
    EXPECT_EQ(cds.indexName(), "CODIGO_index_asc");
    EXPECT_EQ(nomesDosIndices(cds), QStringList{"CODIGO_index_asc+CODIGO"});
    EXPECT_EQ(coluna(&cds, 0), (QStringList{"1", "2", "3", "4"}));

    SortColumn(&cds, "CODIGO");
    EXPECT_EQ(cds.indexName(), "CODIGO_index_desc");
    // The ascending definition is gone: switching direction replaces the index instead of adding a
    // second one.
    EXPECT_EQ(nomesDosIndices(cds), QStringList{"CODIGO_index_desc-CODIGO"});
    EXPECT_EQ(coluna(&cds, 0), (QStringList{"4", "3", "2", "1"}));

    SortColumn(&cds, "CODIGO");
    EXPECT_EQ(cds.indexName(), "CODIGO_index_asc");
    EXPECT_EQ(coluna(&cds, 0), (QStringList{"1", "2", "3", "4"}));

    // Another field starts ascending.
    SortColumn(&cds, "NOME;CODIGO");
    EXPECT_EQ(cds.indexName(), "NOME;CODIGO_index_asc");
    EXPECT_EQ(coluna(&cds, 0), (QStringList{"1", "4", "2", "3"}));
    SortColumn(&cds, "NOME;CODIGO");
    // Descending applies to both fields, so the tied "Ana" rows turn round as well, with 4 before
    // 1.
    EXPECT_EQ(coluna(&cds, 0), (QStringList{"3", "2", "4", "1"}));
}

TEST(SortColumn, OtherModelsAreLeftAlone)
{
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(modelo(&proxy, kLinhas));
    SortColumn(&proxy, "CODIGO");
    // A sort column of -1 means the proxy was never asked to sort.
    EXPECT_EQ(proxy.sortColumn(), -1);
    EXPECT_EQ(coluna(&proxy, 0), (QStringList{"3", "1", "2", "4"}));

    // Built without a parent, hence the explicit delete below.
    QStandardItemModel *m = modelo(nullptr, kLinhas);
    SortColumn(m, "CODIGO");
    EXPECT_EQ(coluna(m, 0), (QStringList{"3", "1", "2", "4"}));
    delete m;
    SortColumn(nullptr, "CODIGO");
}

// ---- The grid's title click over a client dataset --------------------------------

namespace {

// Typed fields, as a query model gives them: a code held as text, a name
// with accents and case, a value and a date (one empty).
QStandardItemModel *modeloTipado(QObject *pai)
{
    auto *m = new QStandardItemModel(0, 4, pai);
    m->setHorizontalHeaderLabels({"CODIGO", "NOME", "VALOR", "DATA"});
    const struct {
        const char *codigo, *nome;
        double valor;
        QDate data;
    } linhas[] = {
        {"10", "Bruno", 200.5, QDate(2023, 3, 1)},
        {"9", "Álvaro", 30.0, QDate()},
        {"100", "ana", 1000.0, QDate(2022, 12, 31)},
        {"11", "Carla", 4.25, QDate(2023, 1, 15)},
    };
    for (const auto &l : linhas) {
        QList<QStandardItem *> itens;
        for (int c = 0; c < 4; ++c)
            itens << new QStandardItem;
        itens[0]->setData(QString::fromUtf8(l.codigo), Qt::EditRole);
        itens[1]->setData(QString::fromUtf8(l.nome), Qt::EditRole);
        itens[2]->setData(l.valor, Qt::EditRole);
        // An absent date becomes a null variant that still has the date type, so the column stays
        // uniformly typed.
        itens[3]->setData(l.data.isValid() ? QVariant(l.data) : QVariant(QMetaType::fromType<QDate>()), Qt::EditRole);
        m->appendRow(itens);
    }
    return m;
}

// One case for the title-click test: the column to click, the field expected to order the dataset,
// and the resulting codes.
struct TituloClicado {
    int coluna;
    const char *campo;
    QStringList codigos; // CODIGO of the rows in ascending order
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its field
// name instead of raw bytes.
void PrintTo(const TituloClicado &t, std::ostream *os) { *os << t.campo; }

class GridTitleOverClientDataSet : public ::testing::TestWithParam<TituloClicado> {
protected:
    void clicar(TVORNDBGrid &grid, int coluna)
    {
        // The click goes to the viewport, which receives the header's mouse events, at 5 pixels
        // inside the section's left edge and half its height.
        const QHeaderView *h = grid.horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(h->sectionViewportPosition(coluna) + 5, h->height() / 2));
    }
};

} // namespace

TEST_P(GridTitleOverClientDataSet, SortsAscendingByTheClickedColumn)
{
    const TituloClicado &t = GetParam();
    ClientDataSet cds;
    cds.setSourceModel(modeloTipado(&cds));
    TVORNDBGrid grid;
    grid.setModel(&cds);
    grid.resize(600, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    clicar(grid, t.coluna);
    EXPECT_EQ(coluna(&cds, 0), t.codigos);
    EXPECT_EQ(cds.indexFieldNames(), t.campo);
    // Starts with the opposite value, so the check below passes only if `sortedColumn` really
    // writes the order.
    Qt::SortOrder ordem = Qt::DescendingOrder;
    EXPECT_EQ(grid.sortedColumn(&ordem), t.coluna);
    EXPECT_EQ(ordem, Qt::AscendingOrder);

    // The dataset's descending index (as SortColumn selects it) shows the
    // arrow turned; a title click brings the ascending order back.
    cds.sort(t.coluna, Qt::DescendingOrder);
    // Plain reversal is a valid expectation because no column of the typed rows contains equal
    // values.
    QStringList invertida(t.codigos.rbegin(), t.codigos.rend());
    EXPECT_EQ(coluna(&cds, 0), invertida);
    EXPECT_EQ(cds.indexName(), QStringLiteral("idx") + t.campo + "Dec");
    EXPECT_TRUE(cds.currentIndexDescending());
    EXPECT_EQ(grid.sortedColumn(&ordem), t.coluna);
    EXPECT_EQ(ordem, Qt::DescendingOrder);

    clicar(grid, t.coluna);
    EXPECT_EQ(coluna(&cds, 0), t.codigos);
    EXPECT_EQ(grid.sortedColumn(&ordem), t.coluna);
    EXPECT_EQ(ordem, Qt::AscendingOrder);
}

// CODIGO is text but sorts as numbers: 9, 10, 11, 100. NOME puts "Álvaro" and "ana" before
// "Bruno", so neither the accent nor the lower case sends them to the end. In DATA the empty date
// of code 9 comes first.
INSTANTIATE_TEST_SUITE_P(
    Colunas, GridTitleOverClientDataSet,
    ::testing::Values(TituloClicado{0, "CODIGO", {"9", "10", "11", "100"}},
                      TituloClicado{1, "NOME", {"9", "100", "10", "11"}},
                      TituloClicado{2, "VALOR", {"11", "9", "10", "100"}},
                      TituloClicado{3, "DATA", {"9", "100", "11", "10"}}));

// ---- ORDENA_GRID ----------------------------------------------------------------

class OrdenaGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cds.setSourceModel(modelo(&cds, kLinhas));
        grid.setModel(&cds);
    }
    // The row counts in the dataset's current order, and the column is fixed at 2 so tests can see
    // whether it survives sorting.
    void vaiPara(int row) { grid.setCurrentIndex(cds.index(row, 2)); }

    ClientDataSet cds;
    QTableView grid;
};

TEST_F(OrdenaGridTest, FirstClickMakesThePairAscending)
{
    vaiPara(3);
    ORDENA_GRID(nullptr, &grid, 1);
    // Both directions are defined at once, though only the ascending one is selected.
    EXPECT_EQ(nomesDosIndices(cds), (QStringList{"idxNOMEAsc+NOME", "idxNOMEDec-NOME"}));
    EXPECT_EQ(cds.indexName(), "idxNOMEAsc");
    EXPECT_EQ(coluna(&cds, 1), (QStringList{"Ana", "Ana", "Bruno", "Carlos"}));
    EXPECT_EQ(grid.currentIndex().row(), 0); // the first record
    EXPECT_EQ(grid.currentIndex().column(), 2);
}

TEST_F(OrdenaGridTest, ClicksOnTheSameColumnFlipTheOrder)
{
    ORDENA_GRID(nullptr, &grid, 1);
    ORDENA_GRID(nullptr, &grid, 1);
    EXPECT_EQ(cds.indexName(), "idxNOMEDec");
    EXPECT_EQ(coluna(&cds, 1), (QStringList{"Carlos", "Bruno", "Ana", "Ana"}));
    vaiPara(2);
    ORDENA_GRID(nullptr, &grid, 1);
    EXPECT_EQ(cds.indexName(), "idxNOMEAsc");
    EXPECT_EQ(grid.currentIndex().row(), 0);
    // Further clicks reuse the pair; no definitions pile up.
    EXPECT_EQ(nomesDosIndices(cds), (QStringList{"idxNOMEAsc+NOME", "idxNOMEDec-NOME"}));
}

TEST_F(OrdenaGridTest, AnotherColumnMakesItsOwnPair)
{
    ORDENA_GRID(nullptr, &grid, 1);
    ORDENA_GRID(nullptr, &grid, 1);
    ORDENA_GRID(nullptr, &grid, 0);
    // The NOME pair is dropped, and the new column starts ascending even though the old one was
    // descending.
    EXPECT_EQ(nomesDosIndices(cds), (QStringList{"idxCODIGOAsc+CODIGO", "idxCODIGODec-CODIGO"}));
    EXPECT_EQ(cds.indexName(), "idxCODIGOAsc");
    EXPECT_EQ(coluna(&cds, 0), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(OrdenaGridTest, SortedByFieldNamesOfTheSameColumnGoesDescending)
{
    // Ordering by field names counts as already ascending on that column, so the first click goes
    // straight to descending.
    cds.setIndexFieldNames("NOME");
    ORDENA_GRID(nullptr, &grid, 1);
    EXPECT_EQ(nomesDosIndices(cds), (QStringList{"idxNOMEAsc+NOME", "idxNOMEDec-NOME"}));
    EXPECT_EQ(cds.indexName(), "idxNOMEDec");
    EXPECT_EQ(coluna(&cds, 1), (QStringList{"Carlos", "Bruno", "Ana", "Ana"}));
}

TEST_F(OrdenaGridTest, SortedByFieldNamesOfAnotherColumnGoesAscending)
{
    cds.setIndexFieldNames("CODIGO");
    ORDENA_GRID(nullptr, &grid, 1);
    EXPECT_EQ(cds.indexName(), "idxNOMEAsc");
    EXPECT_EQ(cds.indexFieldNames(), "");
}

TEST_F(OrdenaGridTest, DefinitionsWithoutACurrentIndexMakeThePair)
{
    cds.addIndex("outro", "VALOR");
    ORDENA_GRID(nullptr, &grid, 1);
    // An unrelated definition is removed when the pair is made.
    EXPECT_EQ(nomesDosIndices(cds), (QStringList{"idxNOMEAsc+NOME", "idxNOMEDec-NOME"}));
    EXPECT_EQ(cds.indexName(), "idxNOMEAsc");
}

TEST_F(OrdenaGridTest, OnlyAnOpenClientDatasetShownByTheGrid)
{
    // The first argument is not the one sorted.
    ClientDataSet outro;
    outro.setSourceModel(modelo(&outro, kLinhas));
    ORDENA_GRID(&outro, &grid, 1);
    EXPECT_TRUE(outro.indexDefs().isEmpty());
    EXPECT_EQ(cds.indexName(), "idxNOMEAsc");

    QTableView semCds;
    QStandardItemModel *m = modelo(&semCds, kLinhas);
    semCds.setModel(m);
    ORDENA_GRID(nullptr, &semCds, 1);
    EXPECT_EQ(coluna(m, 0), (QStringList{"3", "1", "2", "4"}));

    // Without a source model the dataset is not active, so no index is created for it.
    ClientDataSet fechado;
    QTableView gridFechado;
    gridFechado.setModel(&fechado);
    ORDENA_GRID(nullptr, &gridFechado, 0);
    EXPECT_TRUE(fechado.indexDefs().isEmpty());
    ORDENA_GRID(nullptr, nullptr, 0);
}

// ---- AutoSizeDBGrid -------------------------------------------------------------

TEST(AutoSizeDBGrid, WidthsFromTheLongestTextOrTheTitle)
{
    // A column gets 8 pixels per character of its longest text, or 10 per character of its title
    // when the title is longer. For example, "Bartolomeu Silva" gives 16 * 8 = 128, while "333"
    // under "CODIGO" gives 6 * 10 = 60.
    QTableView grid;
    auto *m = modelo(&grid, {{"1", "Bartolomeu Silva", "12345"}, {"22", "Ana", "1"}, {"333", "Bia", "12"}});
    grid.setModel(m);

    AutoSizeDBGrid(&grid, m);
    EXPECT_EQ(grid.columnWidth(0), 6 * 10);  // 3 < "CODIGO"
    EXPECT_EQ(grid.columnWidth(1), 16 * 8);
    EXPECT_EQ(grid.columnWidth(2), 5 * 8);   // as long as "VALOR": the data's length

    // From the current record to the end; then back to the first.
    grid.setCurrentIndex(m->index(1, 1));
    // Measuring now starts at row 1, so the 16-character name in row 0 no longer counts and
    // VALOR's longest text is "12".
    AutoSizeDBGrid(&grid, m);
    EXPECT_EQ(grid.columnWidth(1), 4 * 10); // "Ana", "Bia" < "NOME"
    EXPECT_EQ(grid.columnWidth(2), 5 * 10);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST(AutoSizeDBGrid, OnlyTheFirst201FieldsAreMeasured)
{
    // Columns 0 to 200 are measured at 16 characters. The last two count as having no text, so
    // their three-letter titles decide and give 30.
    QTableView grid;
    QStandardItemModel m(1, 203);
    for (int c = 0; c < 203; ++c) {
        m.setHorizontalHeaderItem(c, new QStandardItem("XYZ"));
        m.setItem(0, c, new QStandardItem("abcdefghijklmnop"));
    }
    grid.setModel(&m);
    AutoSizeDBGrid(&grid, &m);
    EXPECT_EQ(grid.columnWidth(0), 16 * 8);
    EXPECT_EQ(grid.columnWidth(200), 16 * 8);
    EXPECT_EQ(grid.columnWidth(201), 3 * 10); // not measured: shorter than its title
    EXPECT_EQ(grid.columnWidth(202), 3 * 10);
}

#include "funcoes_ui_test.moc"
