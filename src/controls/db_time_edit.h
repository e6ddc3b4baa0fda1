#pragma once

#include "button_edit.h"
#include "edit_mask.h"
#include "field_data_link.h"

#include <QTime>

/// The data-aware time editor ("hh:nn:ss", or "hh:nn" without seconds):
/// normalises what was typed ("7" is 07:00:00), refuses impossible times
/// with a beep (or timeError()) keeping the focus, and treats 24:00 as the
/// last instant of the day: it stores 23:59:59.999 and shows a stored time
/// after 23:59:59.001 as 24:00. A null field shows 00:00:00. Enter and Esc
/// are not passed on to the window; Esc shows the stored time again.
class TEvDBTimeEdit : public controls::ButtonEdit {
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ dataReadOnly WRITE setDataReadOnly)
    Q_PROPERTY(QChar BaseChar READ baseChar WRITE setBaseChar)
    Q_PROPERTY(bool ShowSeconds READ showSeconds WRITE setShowSeconds)
public:
    explicit TEvDBTimeEdit(QWidget *parent = nullptr);

    controls::FieldDataLink *dataLink() const { return m_link; }
    void setDataSource(QAbstractItemModel *model, const QString &field);
    bool dataReadOnly() const { return m_link->readOnly(); }
    void setDataReadOnly(bool on) { m_link->setReadOnly(on); }
    QChar baseChar() const { return m_baseChar; }
    /// A null character is ignored; shows the value again.
    void setBaseChar(QChar c);
    bool showSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool on);

    /// The time of the text when valid, else 00:00.
    QTime GetTimeValue() const;
    /// The text as the platform's masked edit holds it.
    QString maskedText() const;
    /// The text normalised to "hh:nn:ss".
    QString normalisedText() const;

signals:
    /// A time was refused and a handler is connected (OnTimeError).
    void timeError();
    /// The user left the editor with an accepted time (OnExit).
    void exited();

protected:
    std::optional<QString> unfocusedText() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QChar sep() const;
    void dataChange();
    bool updateData();
    void runTimeError();
    void setMaskedText(bool masked, const QString &text);

    controls::FieldDataLink *m_link;
    controls::EditMask m_mask;
    QChar m_baseChar = u'_';
    bool m_showSeconds = true;
    bool m_focused = false;
    bool m_settingText = false;
};
