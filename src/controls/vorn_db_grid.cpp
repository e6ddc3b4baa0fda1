/*
 * Draws a striped table with custom titles and row indicator, and keeps a column of "S"/"N" marks.
 * The headers and the cell delegate hold no state of their own: they ask the grid for the sorted
 * column, row colours and mark column at each paint, so setters only need to request a repaint.
 * Mouse clicks and the navigation keys all end in CellClick(), which announces the cell and then
 * changes the mark through the model. Title clicks go to Indexar(), which sorts only a
 * QSortFilterProxyModel.
 */
#include "vorn_db_grid.h"

#include "grid_images.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTimer>

#include <cmath>

using namespace controls;

namespace {

const QColor kTeal(0, 128, 128);
const QColor kGradientStart(83, 166, 167);
const QColor kGradientEnd(64, 128, 128);
const QColor kSortedTitle(192, 220, 192);

// A one-pixel 3D frame: highlight top and left, shadow bottom and right.
void frame3d(QPainter *p, const QRect &r, const QPalette &pal)
{
    p->setPen(pal.color(QPalette::Light));
    p->drawLine(r.topLeft(), r.topRight());
    p->drawLine(r.topLeft(), r.bottomLeft());
    p->setPen(pal.color(QPalette::Dark));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
}

// Chooses the title background: flat colours over a sort proxy, a gradient over other models.
bool sortsInMemory(const QAbstractItemModel *model) { return qobject_cast<const QSortFilterProxyModel *>(model); }

// Titles (gradient, the sorted one green with its arrow) and the indicator
// column (the current row's arrow).
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation o, TVORNDBGrid *grid) : QHeaderView(o, grid), m_grid(grid) {}

protected:
    void paintSection(QPainter *p, const QRect &rect, int section) const override
    {
        if (!rect.isValid())
            return;
        p->save();
        if (orientation() == Qt::Vertical)
            paintIndicator(p, rect, section);
        else
            paintTitle(p, rect, section);
        frame3d(p, rect, palette());
        p->restore();
    }

private:
    void paintIndicator(QPainter *p, const QRect &rect, int section) const
    {
        p->fillRect(rect, palette().color(QPalette::Button));
        // Vertical sections are rows, so the arrow goes in the section numbered as the current
        // row.
        if (m_grid->currentIndex().isValid() && m_grid->currentIndex().row() == section) {
            const QPoint c = rect.center();
            QPolygon arrow;
            arrow << QPoint(c.x() - 2, c.y() - 4) << QPoint(c.x() + 2, c.y()) << QPoint(c.x() - 2, c.y() + 4);
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::black);
            p->drawPolygon(arrow);
        }
    }

    void paintTitle(QPainter *p, const QRect &rect, int section) const
    {
        const QAbstractItemModel *m = model();
        Qt::SortOrder order = Qt::AscendingOrder;
        const int sorted = m_grid->sortedColumn(&order);
        const bool isSorted = sorted == section;
        if (sortsInMemory(m)) {
            p->fillRect(rect, isSorted ? kSortedTitle : kTeal);
        } else {
            QLinearGradient g(rect.topLeft(), rect.bottomLeft());
            g.setColorAt(0, kGradientStart);
            g.setColorAt(1, kGradientEnd);
            p->fillRect(rect, g);
        }
        const QString caption = m ? m->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
        const QVariant a = m ? m->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole) : QVariant();
        // Only the horizontal part of the model's alignment is kept, as the caption is always
        // centred vertically; without one it goes left.
        const Qt::Alignment align = a.isValid() ? Qt::Alignment(a.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        const QRect text = rect.adjusted(3, 0, -3, 0);
        p->setFont(font());
        p->setPen(isSorted ? QColor(Qt::black) : QColor(Qt::white));
        p->drawText(text, int(align) | Qt::AlignVCenter, caption);
        // A centred title shows its sorting by colour alone, since the arrow is placed only beside
        // left or right captions.
        if (!isSorted || (align & Qt::AlignHCenter))
            return;
        const int captionWidth = fontMetrics().horizontalAdvance(caption);
        // The arrow needs 16 pixels. A section 60 wide with a caption of 50 passes the test (50 >=
        // 44) and is widened to 76, where 50 < 60 ends it.
        if (captionWidth >= rect.width() - 16) {
            // Room for the arrow; widened once the painting is over.
            QPointer<QHeaderView> self(const_cast<GridHeader *>(this));
            const int width = sectionSize(section) + 16;
            // Resizing inside a paint would disturb the layout being drawn, so it waits for the
            // event loop. The target width is fixed now and checked again then, so several paints
            // queued before the timer fires widen the section once, not once each.
            QTimer::singleShot(0, self, [self, section, width] {
                if (self && self->sectionSize(section) < width)
                    self->resizeSection(section, width);
            });
        }
        // On the right the arrow stands before the caption: at left 0, width 100 and caption 40 it
        // starts at 41 and the caption at 57. On the left it follows the caption after a gap of 5.
        const int x = (align & Qt::AlignRight) ? rect.left() + rect.width() - captionWidth - 16 - 3
                                               : text.left() + captionWidth + 5;
        p->drawPixmap(x, rect.top() + (rect.height() - 16) / 2,
                      gridImage(order == Qt::DescendingOrder ? GridImage::SortDescending : GridImage::SortAscending));
    }

    TVORNDBGrid *m_grid;
};

} // namespace

// Stripes, current row, focused cell, the marks and the cell frames.
class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(TVORNDBGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // Paints in layers: background, the cell's own content, whatever drawColumnCell handlers add,
    // the mark, then the edge lines. A friend of the grid, it reads the focus colour and mark mode
    // directly.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const bool focused = index == m_grid->currentIndex();
        QColor back = focused ? m_grid->m_corFoco : m_grid->rowColour(index.row());
        // Without these states the style draws no selection, focus or hover look over the grid's
        // own row colours.
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        o.backgroundBrush = back;
        o.palette.setColor(QPalette::Text, focused ? QColor(Qt::black) : option.palette.color(QPalette::Text));
        // The base paint() sets up its option from the model again, so the row colour is laid here
        // rather than left to the option's brush.
        p->fillRect(option.rect, back);
        const bool markColumn = index.column() == m_grid->campoCKColumn();
        if (!markColumn)
            QStyledItemDelegate::paint(p, o, index);
        emit m_grid->drawColumnCell(p, option.rect, index);
        if (markColumn) {
            // Filled again after the signal, so in the mark column a handler's drawing is covered
            // and only the mark shows.
            p->fillRect(option.rect, back);
            // Only an exact "S" counts as marked; "N", an empty value or a lower-case "s" shows
            // unmarked.
            const bool marked = index.data(Qt::EditRole).toString() == QLatin1String("S");
            GridImage image = m_grid->m_checkBox ? (marked ? GridImage::CheckedBox : GridImage::EmptyBox)
                                                 : (marked ? GridImage::RadioOn : GridImage::RadioOff);
            // Centres a 16-pixel mark. Halves round to the even number in the default rounding
            // mode: width 21 gives 2.5 and so 2, width 23 gives 3.5 and so 4.
            const int x = option.rect.left() + int(std::nearbyint(option.rect.width() / 2.0 - 8));
            p->drawPixmap(x, option.rect.top() + 1, gridImage(image));
        }
        // Raised inner edge on the right and the bottom.
        p->save();
        p->setPen(option.palette.color(QPalette::Mid));
        p->drawLine(option.rect.topRight(), option.rect.bottomRight());
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        p->restore();
    }

private:
    TVORNDBGrid *m_grid;
};

TVORNDBGrid::TVORNDBGrid(QWidget *parent) : QTableView(parent)
{
    // The headers are replaced before anything else because the settings and the sectionClicked
    // connection below belong to the header object in place at that time.
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A header view created by hand is not clickable by default, and without this sectionClicked
    // would not reach Indexar().
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    QPalette titles = horizontalHeader()->palette();
    titles.setColor(QPalette::ButtonText, Qt::white);
    horizontalHeader()->setPalette(titles);
    verticalHeader()->setFixedWidth(12);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setItemDelegate(new GridCellDelegate(this));
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    // Qt's own sorting on title clicks stays off, which leaves the order to Indexar().
    setSortingEnabled(false);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(font().pointSize());
    setFont(f);
    setProperty("Tag", 99);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TVORNDBGrid::Indexar);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { CellClick(index.column()); });
}

void TVORNDBGrid::setCampoCK(const QString &field)
{
    m_campoCK = field;
    viewport()->update();
}

// Searches the header captions at each call, so a changed model or caption needs no refresh. Case
// is ignored and the first match wins.
int TVORNDBGrid::campoCKColumn() const
{
    if (m_campoCK.isEmpty() || !model())
        return -1;
    for (int c = 0; c < model()->columnCount(); ++c)
        if (model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().compare(m_campoCK, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void TVORNDBGrid::setCheckBox(bool on)
{
    m_checkBox = on;
    m_radioButton = !on;
    viewport()->update();
}

void TVORNDBGrid::setRadioButton(bool on)
{
    m_radioButton = on;
    m_checkBox = !on;
    viewport()->update();
}

void TVORNDBGrid::setCorImpar(const QColor &c) { m_corImpar = c; viewport()->update(); }
void TVORNDBGrid::setCorPar(const QColor &c) { m_corPar = c; viewport()->update(); }
void TVORNDBGrid::setCorFoco(const QColor &c) { m_corFoco = c; viewport()->update(); }
void TVORNDBGrid::setCorLinha(const QColor &c) { m_corLinha = c; viewport()->update(); }

void TVORNDBGrid::useRegistrationColours()
{
    setCorImpar(QColor(218, 218, 197));
    setCorPar(QColor(249, 249, 247));
    setCorFoco(QColor(247, 222, 156));
}

QColor TVORNDBGrid::rowColour(int row) const
{
    // The current row's colour comes before the stripes; the focused cell's colour is chosen in
    // the delegate, over this one.
    if (currentIndex().isValid() && currentIndex().row() == row)
        return m_corLinha;
    // Record numbers count from 1: the first row is odd.
    return row % 2 == 0 ? m_corImpar : m_corPar;
}

int TVORNDBGrid::sortedColumn(Qt::SortOrder *order) const
{
    const auto *proxy = qobject_cast<const QSortFilterProxyModel *>(model());
    // A proxy reports -1 until it is sorted. The caller's order is then left untouched, so it must
    // be initialised beforehand.
    if (!proxy || proxy->sortColumn() < 0)
        return -1;
    if (order)
        *order = proxy->sortOrder();
    return proxy->sortColumn();
}

void TVORNDBGrid::Indexar(int column)
{
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(model());
    if (!proxy || column < 0)
        return;
    // Always ascending; a window that wants the order to turn installs its
    // own title handler (SortColumn).
    proxy->sort(column, Qt::AscendingOrder);
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

void TVORNDBGrid::CellClick(int column)
{
    // Emitted before any check, so listeners hear of clicks even with no mark column or with
    // editing off. The mark column and model are looked up afterwards and reflect what a handler
    // changed.
    emit cellClick(column);
    const int ck = campoCKColumn();
    QAbstractItemModel *m = model();
    if (ck < 0 || !m_campoCKEditar || !m || m->rowCount() == 0 || !currentIndex().isValid())
        return;
    // Without AutoCheck only the mark column changes a mark; with it, a click anywhere in the row
    // does.
    if (!m_autoCheck && column != ck)
        return;
    const QModelIndex mark = m->index(currentIndex().row(), ck);
    // Check boxes toggle one row independently, any value other than "S" becoming "S". Radio mode
    // instead clears the other marks and sets this one, so a repeated click leaves it on.
    if (m_checkBox) {
        const bool marked = mark.data(Qt::EditRole).toString() == QLatin1String("S");
        m->setData(mark, marked ? QStringLiteral("N") : QStringLiteral("S"), Qt::EditRole);
    } else {
        cancelPendingUpdates(mark);
    }
    viewport()->update();
}

// Leaves the given row as the radio choice, by one of two ways: undoing the pending edits of an
// underlying model, or rewriting the marks through the grid's model.
void TVORNDBGrid::cancelPendingUpdates(const QModelIndex &keep)
{
    // Find the model holding the pending changes (one with revertAll(), as a
    // SQL table model), remembering the marked row through any proxies.
    QAbstractItemModel *m = model();
    QPersistentModelIndex target(keep);
    QModelIndex source = keep;
    while (true) {
        // Looked up by name, so any model with such a slot or invokable method qualifies, without
        // depending on the SQL classes.
        if (m->metaObject()->indexOfMethod("revertAll()") >= 0) {
            // revertAll() drops every pending change of that model, not just marks, and may move
            // or remove rows. The persistent index follows the row, and nothing is marked if it is
            // gone.
            QPersistentModelIndex row(source);
            QMetaObject::invokeMethod(m, "revertAll");
            if (row.isValid())
                m->setData(row, QStringLiteral("S"), Qt::EditRole);
            return;
        }
        auto *proxy = qobject_cast<QAbstractProxyModel *>(m);
        if (!proxy || !proxy->sourceModel())
            break;
        // The index is mapped at each step down so that it always belongs to the model in m; a
        // sorted proxy's row 0 may be row 7 below.
        source = proxy->mapToSource(source);
        m = proxy->sourceModel();
    }
    // A model without pending changes: the other marks go by hand.
    QAbstractItemModel *grid = model();
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QModelIndex i = grid->index(r, keep.column());
        // Only rows holding "S" are written, sparing the model needless changes. The target is
        // persistent because a write can make a sorting proxy move rows.
        if (r != target.row() && i.data(Qt::EditRole).toString() == QLatin1String("S"))
            grid->setData(i, QStringLiteral("N"), Qt::EditRole);
    }
    grid->setData(target, QStringLiteral("S"), Qt::EditRole);
}

void TVORNDBGrid::keyPressEvent(QKeyEvent *event)
{
    // The base class moves the current cell first, so CellClick() acts on the row arrived at. With
    // AutoCheck and check boxes, each such key therefore toggles that row's mark.
    QTableView::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        CellClick(currentIndex().column());
        break;
    default:
        break;
    }
}

bool TVORNDBGrid::event(QEvent *event)
{
    // Tab moves between cells before keyPressEvent would see it.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // keyPressEvent() leaves Tab out of its switch, so the CellClick() here is the only one
        // for the key.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && tabKeyNavigation()) {
            const bool handled = QTableView::event(event);
            CellClick(currentIndex().column());
            return handled;
        }
    }
    return QTableView::event(event);
}
