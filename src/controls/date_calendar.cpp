/*
 * Shows one month as a grid of dates and gives the chosen one to a date editor. m_active is the
 * shared state: cell moves, month steps and setActiveDate() change it, and layoutMonth() redraws
 * title and cells from it. Each day cell stores its date as item data, which clickCell() reads
 * back instead of computing it again. choose() passes m_active to the owner through the virtual
 * handOver() and closes. The event filter turns presses on the header or grid into window
 * dragging, while event() recolours the header and can close the window when activation changes.
 */
#include "date_calendar.h"

#include "calendar_rules.h"
#include "popup_position.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

using namespace controls;

namespace {

// Item data written by layoutMonth(): the first role holds the cell's date, read by cellDate(),
// and the second tells the delegate to draw the day in grey.
constexpr int kDateRole = Qt::UserRole + 1;
constexpr int kOtherMonthRole = Qt::UserRole + 2;

// Day names on button face, the selected day inverted, days of the
// neighbouring months in grey; all centred.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The order of the tests sets the precedence: the day-name row keeps its colours whatever its
    // state, and a selected day is drawn inverted even if it belongs to a neighbouring month.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QPalette &pal = option.palette;
        QColor back = pal.color(QPalette::Base);
        QColor text = pal.color(QPalette::Text);
        if (index.row() == 0) {
            back = pal.color(QPalette::Button);
            text = QColor(43, 68, 83);
        } else if (option.state & QStyle::State_Selected) {
            back = QColor(43, 68, 83);
            text = Qt::white;
        } else if (index.data(kOtherMonthRole).toBool()) {
            text = QColor(128, 128, 128);
        }
        p->fillRect(option.rect, back);
        p->setPen(text);
        p->setFont(option.font);
        p->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    }
};

} // namespace

TFrmDBDateEdCal::TFrmDBDateEdCal(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(179, 131);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    m_header = new QWidget(this);
    m_header->setAutoFillBackground(true);
    m_header->setFixedHeight(22);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(4, 1, 2, 1);
    row->setSpacing(1);
    m_title = new QLabel(m_header);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    row->addWidget(m_title, 1);
    auto tool = [this](Qt::ArrowType arrow, const QString &text) {
        auto *b = new QToolButton(m_header);
        if (arrow != Qt::NoArrow)
            b->setArrowType(arrow);
        else
            b->setText(text);
        b->setFixedSize(17, 17);
        // Keeps keyboard focus where it was when an arrow is clicked, so the keys go on working in
        // the grid.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        return b;
    };
    m_previous = tool(Qt::LeftArrow, {});
    m_next = tool(Qt::RightArrow, {});
    m_close = tool(Qt::NoArrow, QStringLiteral("×"));
    row->addWidget(m_previous);
    row->addWidget(m_next);
    row->addWidget(m_close);
    outer->addWidget(m_header);

    m_grid = new QTableWidget(7, 7, this);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    // A style's minimum section size may be larger than these narrow cells and would override the
    // sizes below. Seven columns of 25 take 175 of the 177 pixels inside the margins, and seven
    // rows of 15 take 105 of the 107 left under the header.
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->horizontalHeader()->setDefaultSectionSize(25);
    m_grid->verticalHeader()->setDefaultSectionSize(15);
    m_grid->setShowGrid(false);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegate(new CellDelegate(m_grid));
    QFont small = m_grid->font();
    // A font sized in pixels reports a point size of -1, and the lower bound of 6 covers that case
    // too.
    small.setPointSize(std::max(6, small.pointSize() - 2));
    m_grid->setFont(small);
    outer->addWidget(m_grid, 1);

    const QStringList names = calendar_rules::dayNames();
    for (int c = 0; c < 7; ++c) {
        auto *item = new QTableWidgetItem(names.value(c));
        // Enabled but not selectable, so a day name cannot become the selected day.
        item->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(0, c, item);
    }
    // The items are created once and refilled for each month. layoutMonth() uses them without a
    // null test, so they must exist before the first setActiveDate() at the end of this
    // constructor.
    for (int r = 1; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            m_grid->setItem(r, c, new QTableWidgetItem);

    connect(m_previous, &QToolButton::clicked, this, [this] { step(-1, QApplication::keyboardModifiers()); });
    connect(m_next, &QToolButton::clicked, this, [this] { step(1, QApplication::keyboardModifiers()); });
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    // The signal comes from arrow keys as well as mouse clicks, so both move the active date. The
    // flag shuts out the changes layoutMonth() makes itself, and row 0 holds no dates.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        if (!m_layingOut && r > 0)
            clickCell(r, c);
    });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int r) {
        if (r > 0)
            choose();
    });
    m_header->installEventFilter(this);
    m_title->installEventFilter(this);
    // Mouse events of an item view arrive at its viewport, so a filter on the table itself would
    // not see them.
    m_grid->viewport()->installEventFilter(this);
    paintHeader(false);
    setActiveDate(QDate::currentDate());
}

TFrmDBDateEdCal *TFrmDBDateEdCal::shared()
{
    static QPointer<TFrmDBDateEdCal> instance;
    return sharedPopup(instance);
}

TFrmDateEdCal *TFrmDateEdCal::shared()
{
    // A separate static from the base class's, so the two kinds of editor do not share a window.
    static QPointer<TFrmDateEdCal> instance;
    return sharedPopup(instance);
}

void TFrmDBDateEdCal::setOwnerEditor(DateCalendarOwner *owner)
{
    m_owner = owner;
    m_ownerWidget = owner ? owner->calendarOwnerWidget() : nullptr;
}

// The widget pointer clears itself when the editor is destroyed, which makes it the test for
// whether the plain m_owner pointer may still be used.
DateCalendarOwner *TFrmDBDateEdCal::ownerEditor() const { return m_ownerWidget ? m_owner : nullptr; }

void TFrmDBDateEdCal::setActiveDate(QDate date)
{
    // An invalid date, such as that of an empty editor, falls back to today because the layout
    // needs a real month.
    m_active = date.isValid() ? date : QDate::currentDate();
    layoutMonth();
}

QString TFrmDBDateEdCal::headerText() const { return m_title->text(); }

QDate TFrmDBDateEdCal::cellDate(int row, int column) const
{
    const QTableWidgetItem *item = m_grid->item(row, column);
    return item ? item->data(kDateRole).toDate() : QDate();
}

void TFrmDBDateEdCal::clickCell(int row, int column)
{
    const QDate date = cellDate(row, column);
    if (!date.isValid())
        return;
    // Within the month on show the grid has already moved its selection, so a new layout is needed
    // just for the grey days. Choosing 1 April in March's grid lays out April and selects the 1st
    // in its new cell.
    const bool otherMonth = date.month() != m_active.month() || date.year() != m_active.year();
    m_active = date;
    if (otherMonth)
        layoutMonth();
}

void TFrmDBDateEdCal::step(int direction, Qt::KeyboardModifiers modifiers)
{
    // The sign carries the direction: the previous button with Shift gives -1 * 12, the same month
    // a year earlier.
    m_active = calendar_rules::stepMonths(m_active, direction * calendar_rules::monthsPerStep(modifiers));
    layoutMonth();
}

void TFrmDBDateEdCal::choose()
{
    const QDate date = m_active;
    if (DateCalendarOwner *owner = ownerEditor())
        handOver(owner, date);
    accept();
}

void TFrmDBDateEdCal::handOver(DateCalendarOwner *owner, QDate date)
{
    // The editor's window is activated first, so that an editor taking focus in takeCalendarDate()
    // does so in the active window.
    if (QWidget *w = owner->calendarOwnerWidget())
        w->activateWindow();
    owner->takeCalendarDate(date);
}

void TFrmDBDateEdCal::layoutMonth()
{
    // setCurrentCell() emits currentCellChanged at once. Without the flag that would call
    // clickCell() and start changing the active date in the middle of the layout.
    m_layingOut = true;
    m_title->setText(calendar_rules::header(m_active));
    for (int r = 1; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const QDate d = calendar_rules::cellDate(m_active, r, c);
            QTableWidgetItem *item = m_grid->item(r, c);
            item->setText(QString::number(d.day()));
            item->setData(kDateRole, d);
            item->setData(kOtherMonthRole, d.month() != m_active.month());
            // A match is certain to turn up: at most 6 days come before the 1st, and 6 + 31 = 37
            // fits in the 42 cells.
            if (d == m_active)
                m_grid->setCurrentCell(r, c);
        }
    }
    m_layingOut = false;
}

void TFrmDBDateEdCal::paintHeader(bool active)
{
    QPalette pal = m_header->palette();
    pal.setColor(QPalette::Window, active ? QColor(43, 68, 83) : QColor(191, 205, 219));
    pal.setColor(QPalette::WindowText, active ? QColor(Qt::white) : QColor(67, 78, 84));
    m_header->setPalette(pal);
    m_title->setPalette(pal);
}

void TFrmDBDateEdCal::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TFrmDBDateEdCal::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        paintHeader(true);
    } else if (event->type() == QEvent::WindowDeactivate) {
        paintHeader(false);
        // The owner is asked at the moment of deactivation, and the visibility test leaves a
        // window that is already closed alone.
        if (DateCalendarOwner *owner = ownerEditor(); owner && owner->autoHideCalendar() && isVisible())
            reject();
    }
    return QDialog::event(event);
}

bool TFrmDBDateEdCal::eventFilter(QObject *watched, QEvent *event)
{
    // Dragging the header or the grid with the left button moves the window;
    // on the grid only once the mouse really moved, so clicks stay clicks.
    const bool onGrid = watched == m_grid->viewport();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton) {
            m_pressed = true;
            // The header drags from the press onwards, while the grid waits for the distance test
            // in the move branch.
            m_dragging = !onGrid;
            m_pressAt = me->globalPosition().toPoint();
            m_dragOffset = m_pressAt - frameGeometry().topLeft();
        }
        // A press on the grid is passed on so that the cell under it is still selected; on the
        // header it ends here.
        return !onGrid;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (!m_pressed || !(me->buttons() & Qt::LeftButton))
            return false;
        const QPoint at = me->globalPosition().toPoint();
        // The distance is the sum of both axes: with a start distance of 10, 6 pixels across and 4
        // down begin a drag.
        if (!m_dragging && (at - m_pressAt).manhattanLength() >= QApplication::startDragDistance())
            m_dragging = true;
        if (m_dragging) {
            move(at - m_dragOffset);
            // Consuming the move keeps the grid from changing its selection while the window
            // follows the mouse.
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        // The release that ends a drag is swallowed as well, so the grid does not take it as the
        // end of a click.
        if (m_dragging) {
            m_dragging = false;
            return true;
        }
        return false;
    default:
        return QDialog::eventFilter(watched, event);
    }
}
