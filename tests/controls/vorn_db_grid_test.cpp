// The striped grid: marks, keyboard, sorting by a title click.
#include "controls_fixture.h"
#include "vorn_db_grid.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <gtest/gtest.h>

namespace {

/// A model that keeps pending changes until revertAll(), as a client data set.
class PendingModel : public QStandardItemModel {
    Q_OBJECT
public:
    using QStandardItemModel::QStandardItemModel;
    // Remembers the cell's value before passing the change on to the base class, so that
    // revertAll() can put it back.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        // A persistent index still points to its cell after rows are inserted or moved, which a
        // plain QModelIndex does not promise.
        const QPersistentModelIndex key(index);
        // The first change alone is remembered. A cell that goes from N to S and then to another
        // text still returns to N.
        if (!m_original.contains(key))
            m_original.insert(key, index.data(role));
        return QStandardItemModel::setData(index, value, role);
    }
public slots:
    // As a slot of a Q_OBJECT class it can be invoked by name on a plain QAbstractItemModel
    // pointer, which is the type setModel() takes.
    void revertAll()
    {
        // The hash is emptied before the values go back, and the writes below call the base class
        // by name: through the override, each restored value would be recorded as a new pending
        // change.
        const auto original = std::exchange(m_original, {});
        for (auto it = original.begin(); it != original.end(); ++it)
            QStandardItemModel::setData(it.key(), it.value(), Qt::EditRole);
    }

private:
    // Value before the first change of each changed cell; empty when nothing is pending.
    QHash<QPersistentModelIndex, QVariant> m_original;
};

// Text of a row's mark cell, "S" when marked and "N" when not, read from the model and not from
// what the grid paints.
QString mark(QAbstractItemModel *m, int row) { return m->index(row, Marca).data(Qt::EditRole).toString(); }

// A grid over the record model in check box mode, with MARCA as its mark field and marks open to
// change. Tests click cells or press keys and then read the marks in the model.
class ControlsGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = recordModel(&w);
        grid = w.add(new TVORNDBGrid);
        grid->setModel(model);
        grid->setCampoCK(QStringLiteral("MARCA"));
        grid->setCheckBox(true);
        grid->setCampoCKEditar(true);
        grid->resize(500, 200);
        ASSERT_TRUE(w.open(grid));
        // Starts each test from a known current row: the stripes test expects the current-row
        // colour on row 0, and the arrow test counts its steps from there.
        grid->setCurrentIndex(model->index(0, Nome));
    }
    void clickCell(int row, int column)
    {
        // visualRect() answers in viewport coordinates, and the viewport is the widget that
        // receives an item view's mouse events, so the click goes there and not to the grid
        // itself.
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    TestWindow w;
    QStandardItemModel *model;
    TVORNDBGrid *grid;
};

TEST_F(ControlsGrid, Defaults)
{
    TVORNDBGrid fresh;
    EXPECT_EQ(fresh.property("Tag").toInt(), 99);
    EXPECT_EQ(fresh.corImpar(), QColor(218, 218, 197));
    EXPECT_EQ(fresh.corPar(), QColor(236, 236, 217));
    EXPECT_EQ(fresh.corFoco(), QColor(210, 230, 210));
    EXPECT_EQ(fresh.corLinha(), QColor(192, 220, 192));
    EXPECT_FALSE(fresh.checkBox());
    EXPECT_FALSE(fresh.radioButton());
    EXPECT_EQ(fresh.editTriggers(), QAbstractItemView::NoEditTriggers);
    // The two modes exclude each other. Turning the check box on below has to clear the radio
    // button set here, or both would be on.
    fresh.setRadioButton(true);
    EXPECT_FALSE(fresh.checkBox());
    fresh.setCheckBox(true);
    EXPECT_FALSE(fresh.radioButton());
}

TEST_F(ControlsGrid, StripesFollowRecordNumbers)
{
    // The current row's colour goes before its stripe. Stripes go by the record number, which
    // counts from 1: row 1 is record 2, even, and takes corPar.
    EXPECT_EQ(grid->rowColour(0), grid->corLinha());  // the current row
    EXPECT_EQ(grid->rowColour(1), grid->corPar());     // record 2
    EXPECT_EQ(grid->rowColour(2), grid->corImpar());   // record 3
    grid->useRegistrationColours();
    EXPECT_EQ(grid->rowColour(1), QColor(249, 249, 247));
    EXPECT_EQ(grid->rowColour(2), QColor(218, 218, 197));
    EXPECT_EQ(grid->corFoco(), QColor(247, 222, 156));

    // As painted: record 2's name cell.
    const QImage shot = grid->grab().toImage();
    // The picture is of the whole grid, headers included, while visualRect() starts at the
    // viewport; the shift brings both to the same origin.
    const QRect r = grid->visualRect(model->index(1, Nome)).translated(grid->viewport()->pos());
    // The point lies near the cell's top right corner, to meet the background and not the letters
    // of the name.
    EXPECT_EQ(QColor(shot.pixel(r.right() - 3, r.top() + 2)), QColor(249, 249, 247));
}

TEST_F(ControlsGrid, ClickInTheMarkColumnTogglesIt)
{
    clickCell(1, Marca);
    EXPECT_EQ(mark(model, 1), QStringLiteral("S"));
    clickCell(1, Marca);
    EXPECT_EQ(mark(model, 1), QStringLiteral("N"));
    clickCell(1, Nome);  // not the mark column, no AutoCheck
    EXPECT_EQ(mark(model, 1), QStringLiteral("N"));
    // With AutoCheck on, a click in another column toggles the row's mark as well.
    grid->setAutoCheck(true);
    clickCell(1, Nome);
    EXPECT_EQ(mark(model, 1), QStringLiteral("S"));
}

TEST_F(ControlsGrid, MarksAreLockedWithoutCampoCKEditar)
{
    grid->setCampoCKEditar(false);
    clickCell(1, Marca);
    EXPECT_EQ(mark(model, 1), QStringLiteral("N"));
}

TEST_F(ControlsGrid, LowerCaseSIsNotMarked)
{
    // Were the lower-case letter taken as a mark, this click would remove it and leave "N"; it
    // counts as unmarked, so the click sets "S".
    clickCell(3, Marca);
    EXPECT_EQ(mark(model, 3), QStringLiteral("S"));
}

TEST_F(ControlsGrid, ArrowKeysToggleEachRowReachedWithAutoCheck)
{
    grid->setAutoCheck(true);
    // Each step toggles the row reached and not the one left. Row 0 therefore stays "N", rows 1
    // and 3 become "S", and row 2, which held the "S", loses it.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 3);
    EXPECT_EQ(mark(model, 0), QStringLiteral("N"));
    EXPECT_EQ(mark(model, 1), QStringLiteral("S"));
    EXPECT_EQ(mark(model, 2), QStringLiteral("N"));
    EXPECT_EQ(mark(model, 3), QStringLiteral("S"));
}

TEST_F(ControlsGrid, CellClickSignalComesFirst)
{
    QString seen;
    // The slot reads the mark at the moment of the signal: "3:N" is column 3, MARCA, with the
    // value from before the toggle. A grid that toggled first would give "3:S".
    QObject::connect(grid, &TVORNDBGrid::cellClick, &w, [&](int column) {
        seen = QStringLiteral("%1:%2").arg(column).arg(mark(model, 1));
    });
    clickCell(1, Marca);
    EXPECT_EQ(seen, QStringLiteral("3:N"));
}

TEST_F(ControlsGrid, EmptyModelChangesNothing)
{
    // The columns exist, so the mark field is found, but there is no row to mark. The direct call
    // must then neither fail nor add one.
    QStandardItemModel empty(0, 5);
    empty.setHorizontalHeaderLabels({"DATA", "VALOR", "HORA", "MARCA", "NOME"});
    grid->setModel(&empty);
    grid->setAutoCheck(true);
    grid->CellClick(Marca);
    EXPECT_EQ(empty.rowCount(), 0);
}

TEST(ControlsGridRadio, MarkingDropsEveryPendingChange)
{
    TestWindow w;
    PendingModel model(0, 5);
    model.setHorizontalHeaderLabels({"DATA", "VALOR", "HORA", "MARCA", "NOME"});
    for (const char *name : {"Ana", "Bruno", "Carla", "Dora"}) {
        QList<QStandardItem *> items;
        for (int c = 0; c < 5; ++c)
            items << new QStandardItem;
        // The items are filled before they join the model, without passing through its setData(),
        // so the starting values are not pending changes.
        items[Marca]->setText(QStringLiteral("N"));
        items[Nome]->setText(QString::fromUtf8(name));
        model.appendRow(items);
    }
    auto *grid = w.add(new TVORNDBGrid);
    grid->setModel(&model);
    grid->setCampoCK(QStringLiteral("MARCA"));
    grid->setRadioButton(true);
    grid->setCampoCKEditar(true);
    ASSERT_TRUE(w.open(grid));

    // CellClick() receives a column alone; the row it marks is the current one, which is why the
    // current index is set before each call.
    grid->setCurrentIndex(model.index(0, Marca));
    grid->CellClick(Marca);
    EXPECT_EQ(mark(&model, 0), QStringLiteral("S"));
    model.setData(model.index(3, Nome), QStringLiteral("Dorinha"));  // another pending change

    grid->setCurrentIndex(model.index(2, Marca));
    // Marking in radio mode first reverts the model and then sets the new mark. The revert takes
    // away the "S" of row 0, and the unrelated new name in row 3 goes with it.
    grid->CellClick(Marca);
    EXPECT_EQ(mark(&model, 0), QStringLiteral("N"));
    EXPECT_EQ(mark(&model, 2), QStringLiteral("S"));
    EXPECT_EQ(model.index(3, Nome).data().toString(), QStringLiteral("Dora"));
}

TEST(ControlsGridRadio, OneMarkOnAModelWithoutPendingChanges)
{
    TestWindow w;
    auto *model = recordModel(&w);  // row 2 holds the only "S"
    auto *grid = w.add(new TVORNDBGrid);
    grid->setModel(model);
    grid->setCampoCK(QStringLiteral("MARCA"));
    // Neither mode is turned on here, and both are off by default, yet a new mark still replaces
    // the old one.
    grid->setCampoCKEditar(true);
    ASSERT_TRUE(w.open(grid));
    grid->setCurrentIndex(model->index(4, Marca));
    grid->CellClick(Marca);
    int marked = 0;
    // Counts over all rows, so that the earlier "S" of row 2 would show if it were left standing.
    for (int r = 0; r < model->rowCount(); ++r)
        marked += mark(model, r) == QLatin1String("S");
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(mark(model, 4), QStringLiteral("S"));
}

TEST(ControlsGridSort, TitleClickSortsASortingModelAscending)
{
    TestWindow w;
    auto *model = recordModel(&w);
    // The proxy does the sorting, so the order is read through it; the source model keeps its own.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(model);
    auto *grid = w.add(new TVORNDBGrid);
    grid->setModel(&proxy);
    ASSERT_TRUE(w.open(grid));
    EXPECT_EQ(grid->sortedColumn(), -1);

    const QHeaderView *h = grid->horizontalHeader();
    // The header handles its clicks in its own viewport. The point is five pixels inside the NOME
    // section, at half its height.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(h->sectionViewportPosition(Nome) + 5, h->height() / 2));
    // Set to the opposite value first, so that the ascending order found below must have been
    // written by sortedColumn().
    Qt::SortOrder order = Qt::DescendingOrder;
    EXPECT_EQ(grid->sortedColumn(&order), int(Nome));
    EXPECT_EQ(order, Qt::AscendingOrder);
    EXPECT_EQ(proxy.index(0, Nome).data().toString(), QStringLiteral("Ana"));
    EXPECT_EQ(proxy.index(4, Nome).data().toString(), QStringLiteral("Eva"));

    // A second click keeps the ascending order.
    proxy.sort(Nome, Qt::DescendingOrder);
    // The order was turned round on the proxy itself, so this click meets a column already sorted
    // descending and must sort it again, not switch it.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(h->sectionViewportPosition(Nome) + 5, h->height() / 2));
    EXPECT_EQ(proxy.index(0, Nome).data().toString(), QStringLiteral("Ana"));
    EXPECT_EQ(grid->sortedColumn(&order), int(Nome));
    EXPECT_EQ(order, Qt::AscendingOrder);

    // Another column starts ascending.
    grid->Indexar(Valor);
    EXPECT_EQ(grid->sortedColumn(&order), int(Valor));
    EXPECT_EQ(order, Qt::AscendingOrder);
}

TEST(ControlsGridSort, TitleClickOnAPlainModelChangesNothing)
{
    TestWindow w;
    auto *model = recordModel(&w);
    auto *grid = w.add(new TVORNDBGrid);
    grid->setModel(model);
    ASSERT_TRUE(w.open(grid));
    // A QStandardItemModel could sort itself, which would move the records. The grid leaves it
    // alone: "Carla" stays first and no column is reported as sorted.
    grid->Indexar(Nome);
    EXPECT_EQ(grid->sortedColumn(), -1);
    EXPECT_EQ(model->index(0, Nome).data().toString(), QStringLiteral("Carla"));
}

} // namespace

#include "vorn_db_grid_test.moc"
