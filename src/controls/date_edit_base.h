#pragma once

#include "button_edit.h"
#include "date_calendar.h"
#include "edit_mask.h"

#include <QDate>

namespace controls {

/// What the two date editors share: the masked "dd/mm/yyyy" text, its
/// normalising, completing and checking on leaving, the keys (a full stop
/// types the separator, C opens the calendar, Enter and Esc go to the
/// window) and the calendar button. The empty date is a null QDate.
class DateEditBase : public ButtonEdit, public DateCalendarOwner {
    Q_OBJECT
    Q_PROPERTY(bool AssumeDefault READ assumeDefault WRITE setAssumeDefault)
    Q_PROPERTY(bool AutoHideCalendar READ autoHideCalendar WRITE setAutoHideCalendar)
    Q_PROPERTY(QChar BaseChar READ baseChar WRITE setBaseChar)
    Q_PROPERTY(bool Century READ century WRITE setCentury)
    Q_PROPERTY(int OverCentury READ overCentury WRITE setOverCentury)
public:
    DateEditBase(RingButton *button, const QString &defaultGlyph, QWidget *parent);

    bool assumeDefault() const { return m_assumeDefault; }
    void setAssumeDefault(bool on) { m_assumeDefault = on; }
    bool autoHideCalendar() const override { return m_autoHideCalendar; }
    void setAutoHideCalendar(bool on) { m_autoHideCalendar = on; }
    QChar baseChar() const { return m_baseChar; }
    /// A null character is ignored.
    void setBaseChar(QChar c);
    bool century() const { return m_century; }
    void setCentury(bool on);
    int overCentury() const { return m_overCentury; }
    /// 0..99; other values are ignored.
    void setOverCentury(int pivot);

    /// The date in the text, or the empty date.
    QDate GetDateValue() const;
    /// GetDateValue is the empty date.
    bool GetDateEmpty() const { return !GetDateValue().isValid(); }
    virtual void ShowCalendar() = 0;

    /// The edit mask in the platform's form ("!99/99/9999;1;_").
    QString editMask() const;
    /// The format mask ("dd/mm/yyyy").
    QString formatMask() const;
    /// The text as the platform's masked edit holds it (blanks as blanks).
    QString maskedText() const;
    /// The text normalised to "dd/mm/yyyy".
    QString normalisedText() const;
    /// The text holds a date that leaving would refuse (one that does not exist).
    bool refusedDate() const;

    /// "Today" for the completion rules; a null date restores the clock.
    static void setTodayOverride(QDate today);
    static QDate today();

    QWidget *calendarOwnerWidget() override { return this; }

signals:
    /// A date was refused and a handler is connected (OnDateError).
    void dateError();
    /// The text changed, except while the editor sets its mask (OnChange).
    void change();
    /// The user left the editor with an accepted date (OnExit).
    void exited();

protected:
    QChar sep() const;
    /// Applies or removes the input mask and sets the text, without
    /// counting as a change.
    void setMaskedText(bool masked, const QString &text);
    bool settingText() const { return m_settingText; }
    /// OnDateError when connected, else a beep; selects all, takes the focus.
    void runDateError();
    /// The completed or checked text on leaving; nullopt refuses the exit.
    std::optional<QString> exitText();
    /// A normalised, non-empty date is taken: valid, or completed from
    /// today with AssumeDefault when nothing typed has to change.
    bool acceptable(const QString &normalised) const;
    /// Called with the text a key starts to change (data link edit).
    virtual void beginEdit() {}
    /// Enter or Esc typed.
    virtual void windowKey(QKeyEvent *event) = 0;
    /// The mask, separator or century changed: show the value again.
    virtual void refreshText() = 0;
    virtual void onTextChanged() {}
    void keyPressEvent(QKeyEvent *event) override;
    void defaultAction() override { ShowCalendar(); }
    /// Makes a pop-up a window of the editor's window (popupOfEditorWindow)
    /// and places it below or above the editor.
    void placePopup(QWidget *popup, QSize needed);

private:
    bool m_assumeDefault = true;
    bool m_autoHideCalendar = true;
    QChar m_baseChar = u'_';
    bool m_century = true;
    int m_overCentury = 0;
    bool m_settingText = false;
    EditMask m_mask;
};

} // namespace controls
