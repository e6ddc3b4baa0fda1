/*
 * Runs a calculator pop-up whose input meets in one Calculator object, m_calc. Character buttons
 * and typed keys go through feed(), which passes the character to m_calc and then copies its
 * display into the label. showFor() ties the window to an editor, places it, loads the start value
 * and shows it. ok() sends the label's text back to that editor, while reject() closes without
 * sending anything. An event filter on the editor's widget closes the window along with it, and
 * another on the label feeds the drag handlers.
 */
#include "calculator_window.h"

#include "format_settings.h"
#include "popup_position.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

using namespace controls;

TFrmDBNumEdCalc::TFrmDBNumEdCalc(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint),
      m_calc(FormatSettings::system().decimalSeparator)
{
    setWindowTitle(QStringLiteral("Calculadora"));
    setFixedSize(123, 166);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(2);

    m_display = new QLabel(QStringLiteral("0"), this);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setFrameShape(QFrame::Panel);
    m_display->setFrameShadow(QFrame::Sunken);
    m_display->setAutoFillBackground(true);
    QPalette pal = m_display->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_display->setPalette(pal);
    m_display->setFixedHeight(20);
    m_display->installEventFilter(this);
    grid->addWidget(m_display, 0, 0, 1, 4);

    const QChar sep = FormatSettings::system().decimalSeparator;
    // The character is captured by value because the returned lambda runs on later clicks, long
    // after the constructor has ended.
    auto key = [this](QChar c) { return [this, c] { feed(c); }; };
    addButton(QStringLiteral("CE"), 1, 0, [this] { m_calc.reset(); refresh(); });
    addButton(QStringLiteral("C"), 1, 1, key(u'C'));
    addButton(QStringLiteral("±"), 1, 2, key(u'T'));
    addButton(QStringLiteral("%"), 1, 3, key(u'%'));
    // Listed in keypad order, top row first: i = 4 is the "5", placed at row 2 + 4 / 3 = 3, column
    // 4 % 3 = 1.
    const char *digits = "789456123";
    for (int i = 0; i < 9; ++i)
        addButton(QString(QChar(digits[i])), 2 + i / 3, i % 3, key(QChar(digits[i])));
    addButton(QStringLiteral("÷"), 2, 3, key(u'/'));
    addButton(QStringLiteral("×"), 3, 3, key(u'*'));
    addButton(QStringLiteral("−"), 4, 3, key(u'-'));
    addButton(QStringLiteral("0"), 5, 0, key(u'0'));
    // The caption follows the system separator, but the key fed is a point whatever the caption
    // shows.
    addButton(QString(sep), 5, 1, key(u'.'));
    addButton(QStringLiteral("="), 5, 2, key(u'='));
    addButton(QStringLiteral("+"), 5, 3, key(u'+'));
    addButton(QStringLiteral("&OK"), 6, 0, [this] { ok(); }, 2);
    addButton(QStringLiteral("&Cancelar"), 6, 2, [this] { reject(); }, 2);
}

QToolButton *TFrmDBNumEdCalc::addButton(const QString &caption, int row, int column, std::function<void()> action,
                                        int columnSpan)
{
    auto *b = new QToolButton(this);
    b->setText(caption);
    // Without focus on the buttons, typed keys such as Enter and Space reach keyPressEvent()
    // instead of pressing the last button clicked.
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(b, &QToolButton::clicked, this, std::move(action));
    // The cast relies on the constructor having installed the grid layout before the first call.
    static_cast<QGridLayout *>(layout())->addWidget(b, row, column, 1, columnSpan);
    return b;
}

TFrmDBNumEdCalc *TFrmDBNumEdCalc::shared()
{
    // It goes with the window it was last given to; the next one is new.
    static QPointer<TFrmDBNumEdCalc> instance;
    return controls::sharedPopup(instance);
}

void TFrmDBNumEdCalc::setOwnerEditor(CalculatorOwner *owner)
{
    // The previous editor's filter is removed before the pointer is replaced, since afterwards it
    // could no longer be reached. A null owner therefore just detaches the window.
    if (m_ownerWidget)
        m_ownerWidget->removeEventFilter(this);
    m_owner = owner;
    // m_owner is a plain pointer, but m_ownerWidget clears itself when the widget is destroyed, so
    // code that uses m_owner tests the widget first.
    m_ownerWidget = owner ? owner->calculatorOwnerWidget() : nullptr;
    if (!m_ownerWidget)
        return;
    m_ownerWidget->installEventFilter(this);
    controls::popupOfEditorWindow(this, m_ownerWidget);
}

void TFrmDBNumEdCalc::showFor(CalculatorOwner *owner, double value)
{
    setOwnerEditor(owner);
    if (QWidget *editor = m_ownerWidget) {
        const QScreen *screen = editor->screen() ? editor->screen() : QGuiApplication::primaryScreen();
        const QRect desk = screen->availableGeometry();
        // The position is worked out relative to the screen's available area and then shifted
        // back. With an area starting at (1920, 0), an editor at (2000, 300) is passed as (80,
        // 300), and 1920 is added to the resulting x.
        move(controls::popupPosition(editor->mapToGlobal(QPoint(0, 0)) - desk.topLeft(), editor->size(),
                                     frameGeometry().size(), desk.size(), QSize(137, 205))
             + desk.topLeft());
    }
    start(value);
    show();
    raise();
    activateWindow();
}

void TFrmDBNumEdCalc::closeWithOwner(QEvent *event)
{
    // The filter stays installed after the window closes, so the editor's events keep arriving
    // while there is nothing to close.
    if (!isVisible())
        return;
    const auto *edit = qobject_cast<const QLineEdit *>(m_ownerWidget.data());
    switch (event->type()) {
    case QEvent::Hide:
        reject();
        break;
    case QEvent::EnabledChange:
        if (!m_ownerWidget->isEnabled())
            reject();
        break;
    case QEvent::ReadOnlyChange:
        if (edit && edit->isReadOnly())
            reject();
        break;
    default:
        break;
    }
}

void TFrmDBNumEdCalc::start(double value)
{
    m_calc.start(value);
    refresh();
}

QString TFrmDBNumEdCalc::displayText() const { return m_display->text(); }

void TFrmDBNumEdCalc::refresh() { m_display->setText(m_calc.display()); }

void TFrmDBNumEdCalc::feed(QChar c)
{
    if (c == u'o' || c == u'O') {
        ok();
        return;
    }
    m_calc.key(c);
    refresh();
}

void TFrmDBNumEdCalc::ok()
{
    // In an error state, or once the editor is gone, no text is handed over, yet the window still
    // closes through accept().
    if (!m_calc.isError() && m_ownerWidget && m_owner) {
        m_ownerWidget->activateWindow();
        m_owner->takeCalculatorText(m_display->text());
    }
    accept();
}

void TFrmDBNumEdCalc::keyPressEvent(QKeyEvent *event)
{
    // A null character means the key is not for the calculator. Arrows and function keys carry no
    // text, so they end up in QDialog's own handling.
    QChar c;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: c = QChar(0x0d); break;
    case Qt::Key_Escape:
        reject();
        event->accept();
        return;
    case Qt::Key_Backspace: c = QChar(0x08); break;
    default:
        if (event->text().size() == 1)
            c = event->text().at(0);
    }
    if (c.isNull()) {
        QDialog::keyPressEvent(event);
        return;
    }
    feed(c);
    event->accept();
}

bool TFrmDBNumEdCalc::event(QEvent *event)
{
    // The visibility test keeps a window that is already hidden from being rejected again when the
    // deactivation arrives.
    if (event->type() == QEvent::WindowDeactivate && m_ownerWidget && m_owner && m_owner->autoHideCalculator()
        && isVisible())
        reject();
    return QDialog::event(event);
}

void TFrmDBNumEdCalc::mousePressEvent(QMouseEvent *event)
{
    // Keeps the grab point relative to the frame: a press at (510, 320) on a window at (500, 300)
    // stores (10, 20), so moving to (600, 400) puts the window at (590, 380).
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QDialog::mousePressEvent(event);
}

void TFrmDBNumEdCalc::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

bool TFrmDBNumEdCalc::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ownerWidget)
        closeWithOwner(event);
    if (watched == m_display) {
        if (event->type() == QEvent::MouseButtonPress)
            mousePressEvent(static_cast<QMouseEvent *>(event));
        else if (event->type() == QEvent::MouseMove)
            mouseMoveEvent(static_cast<QMouseEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}
