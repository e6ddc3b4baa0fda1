#pragma once

#include "date_edit_base.h"

/// The plain date editor: holds its own date (DateValue; a null QDate is
/// the empty date). The mask is on only while it has the focus; unfocused it
/// shows the date in the format mask, or nothing for the empty date. Enter
/// and Esc go to the window. Its calendar opens modally.
class TEvDateEdit : public controls::DateEditBase {
    Q_OBJECT
    Q_PROPERTY(QDate DateValue READ dateValue WRITE setDateValue NOTIFY change USER true)
    Q_PROPERTY(QString DateText READ dateText WRITE setDateText)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
public:
    explicit TEvDateEdit(QWidget *parent = nullptr);

    QDate dateValue() const { return m_date; }
    void setDateValue(QDate date);
    /// The date in the format mask.
    QString dateText() const;
    /// A text that normalises to a valid date sets it; anything else gives
    /// the empty date.
    void setDateText(const QString &text);

    void ShowCalendar() override;
    void takeCalendarDate(QDate date) override;

protected:
    void windowKey(QKeyEvent *event) override;
    void refreshText() override;
    void onTextChanged() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString shownText() const;

    QDate m_date;
};
