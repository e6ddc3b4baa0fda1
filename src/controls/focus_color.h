#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QStringList>

class QWidget;

/// Recolours whichever control of the application gets the focus (its
/// background, and its font when ChangeFont is on) and restores it when the
/// focus leaves. Qualifying controls, by class: line edits and spin boxes
/// (fcEdit, which includes the program's editors), plain-text edits (fcMemo),
/// rich-text edits (fcRichEdit), combo boxes (fcComboBox), list views in list
/// mode (fcListBox), tree views (fcTreeView), list views in icon mode
/// (fcListView); any other control only when its class name is listed in
/// SpecialControls. A control whose dynamic property "Tag" (int) equals
/// SkipTag (when not 0) is left alone.
///
/// The main window installs one in its constructor:
///
///     auto *focusColor = new TEvFocusColor(this);    // owned by the window
///     focusColor->setColor(QColor(192, 220, 192));    // money green
///     focusColor->setChangeFont(false);               // the font is left alone
///     focusColor->setSkipTag(99);                     // side bar, menu, grids
///
/// and marks the controls to skip with `w->setProperty("Tag", 99)`.
class TEvFocusColor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ChangeColor READ changeColor WRITE setChangeColor)
    Q_PROPERTY(bool ChangeFont READ changeFont WRITE setChangeFont)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(ControlKinds Controls READ controls WRITE setControls)
    Q_PROPERTY(int SkipTag READ skipTag WRITE setSkipTag)
    Q_PROPERTY(QStringList SpecialControls READ specialControls WRITE setSpecialControls)
public:
    enum ControlKind {
        fcEdit = 0x01,
        fcMemo = 0x02,
        fcComboBox = 0x04,
        fcListBox = 0x08,
        fcRichEdit = 0x10,
        fcTreeView = 0x20,
        fcListView = 0x40,
    };
    Q_DECLARE_FLAGS(ControlKinds, ControlKind)
    Q_FLAG(ControlKinds)

    /// Starts following the application's focus; the font is a copy of the
    /// owner's.
    explicit TEvFocusColor(QWidget *owner);
    ~TEvFocusColor() override;

    bool changeColor() const { return m_changeColor; }
    void setChangeColor(bool on);
    bool changeFont() const { return m_changeFont; }
    void setChangeFont(bool on);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);
    QFont font() const { return m_font; }
    void setFont(const QFont &f);
    ControlKinds controls() const { return m_controls; }
    void setControls(ControlKinds kinds) { m_controls = kinds; }
    int skipTag() const { return m_skipTag; }
    void setSkipTag(int tag) { m_skipTag = tag; }
    QStringList specialControls() const { return m_special; }
    void setSpecialControls(const QStringList &classNames);

    /// The control recoloured now, if any.
    QWidget *current() const { return m_control; }
    /// Whether a control's class qualifies (before SkipTag and the signal).
    bool qualifies(const QWidget *control) const;

signals:
    /// Before recolouring; set *canChange to false to leave it alone
    /// (OnChangeControl).
    void changeControl(QWidget *control, bool *canChange);

private:
    void focusChanged(QWidget *now);
    void restore();
    void apply(QWidget *control);
    void reapply();

    bool m_changeColor = true;
    bool m_changeFont = true;
    QColor m_color;
    QFont m_font;
    ControlKinds m_controls = ControlKinds(fcEdit | fcMemo | fcComboBox | fcListBox | fcRichEdit);
    int m_skipTag = 0;
    QStringList m_special;

    QPointer<QWidget> m_control;
    QPalette m_savedPalette;
    QFont m_savedFont;
    bool m_hadPalette = false;
    bool m_hadFont = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TEvFocusColor::ControlKinds)
