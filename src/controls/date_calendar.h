#pragma once

#include <QDate>
#include <QDialog>
#include <QPointer>

class QLabel;
class QTableWidget;
class QToolButton;

namespace controls {

/// What a date editor offers its calendar pop-up.
class DateCalendarOwner {
public:
    virtual ~DateCalendarOwner() = default;
    virtual QWidget *calendarOwnerWidget() = 0;
    /// The pop-up closes when it loses activation.
    virtual bool autoHideCalendar() const = 0;
    /// The user chose a date (double click or Enter).
    virtual void takeCalendarDate(QDate date) = 0;
};

} // namespace controls

/// The calendar pop-up of the data-aware date editor: borderless, on top,
/// 179 x 131; a header with the month ("Março/2026"), previous/next buttons
/// (Shift: a year, Ctrl: ten years) and a close button, and a 7 x 7 grid of
/// day names and 42 days. A double click or Enter gives the date to the
/// editor; Esc or the close button just close. One is created for the
/// program and reused by every editor; it belongs to the window of the
/// editor it serves, so a modal window leaves it usable.
class TFrmDBDateEdCal : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDBDateEdCal(QWidget *parent = nullptr);

    /// The program's pop-up, created on first use (and again after the
    /// window it belonged to took it along).
    static TFrmDBDateEdCal *shared();

    void setOwnerEditor(controls::DateCalendarOwner *owner);
    controls::DateCalendarOwner *ownerEditor() const;

    QDate activeDate() const { return m_active; }
    /// Makes the date active and lays out its month.
    void setActiveDate(QDate date);
    QString headerText() const;
    /// The date a grid cell holds (row 1..6, column 0..6).
    QDate cellDate(int row, int column) const;
    /// A click on a cell: its date becomes active (another month is laid out).
    void clickCell(int row, int column);
    /// One step of the previous (-1) or next (+1) button.
    void step(int direction, Qt::KeyboardModifiers modifiers);
    /// Gives the active date to the owner editor and closes.
    void choose();

    QTableWidget *grid() const { return m_grid; }

protected:
    /// Gives the chosen date to the owner (after activating its window).
    virtual void handOver(controls::DateCalendarOwner *owner, QDate date);
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutMonth();
    void paintHeader(bool active);

    QWidget *m_header;
    QLabel *m_title;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_close;
    QTableWidget *m_grid;
    QPointer<QWidget> m_ownerWidget;
    controls::DateCalendarOwner *m_owner = nullptr;
    QDate m_active;
    bool m_layingOut = false;
    QPoint m_dragOffset;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressAt;
};

/// The calendar pop-up of the plain date editor: the same window, shown
/// modally, whose choice sets the editor's date directly.
class TFrmDateEdCal : public TFrmDBDateEdCal {
    Q_OBJECT
public:
    using TFrmDBDateEdCal::TFrmDBDateEdCal;
    static TFrmDateEdCal *shared();
};
