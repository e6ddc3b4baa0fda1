/*
 * Supplies the building parts of the registration windows: title bar, buttons, scrolling form,
 * size helpers, messages for refused dates and key navigation. The size helpers work on a finished
 * window or edit, since they read its font, title, margins and size hint. The navigation filter
 * turns Enter and the arrows into Tab keys that it sends back to the same widget, so the usual
 * focus order decides where to go.
 */
#include "elementos_janela.h"

#include "date_edit_base.h"
#include "funcoes_shell.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace registrations {

QString nomeDoCampo(const QString &rotulo)
{
    // Trimmed before and after the colon goes, so "Nome :" gives "Nome" and not "Nome ".
    QString nome = rotulo.trimmed();
    if (nome.endsWith(QLatin1Char(':')))
        nome = nome.chopped(1).trimmed();
    return nome;
}

QString textoDataRecusada(const controls::DateEditBase *editor, const QString &campo)
{
    return QStringLiteral("A data %1 do campo \"%2\" não existe. Digite uma data válida.")
        .arg(editor->normalisedText(), nomeDoCampo(campo));
}

// The editor is also the context of the connection, so a queued message is dropped if the editor
// is destroyed first. The refused text is read when the box opens, not when the signal is sent.
void avisaDataRecusada(controls::DateEditBase *editor, const QString &campo)
{
    // Queued: the editor has taken the focus back before the box shows.
    QObject::connect(
        editor, &controls::DateEditBase::dateError, editor,
        [editor, campo] { shell::uniShowMessage(textoDataRecusada(editor, campo), shell::DialogKind::Warning); },
        Qt::QueuedConnection);
}

QLabel *faixaTitulo(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; padding: 6px; "
                                        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #004040, stop:1 #20b2aa); }"));
    return label;
}

QPushButton *botaoJanela(const QString &objectName, const QString &caption, QWidget *parent, int tag)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setProperty("Tag", tag);
    b->setAutoDefault(false);
    return b;
}

void NavegacaoPorTeclas::instala(QWidget *form, bool memos)
{
    // The search goes through all levels but runs once: an edit added to the form later gets no
    // navigation, so call this when the form is complete.
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        edit->installEventFilter(this);
    if (memos)
        for (QPlainTextEdit *memo : form->findChildren<QPlainTextEdit *>())
            memo->installEventFilter(this);
}

bool NavegacaoPorTeclas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift is not excluded, so Shift+Enter moves on just as Enter does.
    if (!w || key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    if (qobject_cast<QPlainTextEdit *>(w) && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: {
        // The made-up Tab passes through this filter too, falls to the default case and reaches
        // the widget. A memo moves on only if its tabChangesFocus is set; otherwise it would take
        // the Tab as text.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tab);
        return true;
    }
    case Qt::Key_Up: {
        QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::sendEvent(w, &backtab);
        return true;
    }
    default:
        return false;
    }
}

namespace {

// A scroll area hints the whole form, not at most a few dozen lines of it.
class AreaFormulario : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const QSize moldura(2 * frameWidth(), 2 * frameWidth());
        return widget() ? widget()->sizeHint() + moldura : QScrollArea::sizeHint();
    }
};

// What a window's frame and title bar take around it.
constexpr int kMolduraLateral = 16;
constexpr int kBarraTitulo = 40;

} // namespace

QWidget *formularioRolavel(QWidget *form)
{
    auto *area = new AreaFormulario;
    area->setObjectName(form->objectName() + QStringLiteral("Rolagem"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The area takes ownership of the form. The area itself has no parent yet, so the caller must
    // put it in a layout.
    area->setWidget(form);
    // As tall as the form where there is room; the grid below takes the rest.
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return area;
}

void larguraParaCaracteres(QLineEdit *edit, int caracteres)
{
    // The edit keeps 2 pixels each side of the text inside its frame.
    const QMargins margens = edit->textMargins();
    // The frame counts once on each side. The 4 added to the width below is the 2 pixels left and
    // right of the text.
    const int moldura = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    // Digits are as wide as the font's average letter or wider.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + margens.left()
                          + margens.right() + moldura + 4);
}

void tituloCabe(QWidget *janela)
{
    QFont negrito = janela->font();
    negrito.setBold(true);
    janela->setMinimumWidth(
        qMax(janela->minimumWidth(), QFontMetrics(negrito).horizontalAdvance(janela->windowTitle()) + kBotoesTitulo));
}

void cabeNaTela(QWidget *janela)
{
    const QScreen *tela = janela->screen();
    if (!tela)
        return;
    const QRect livre = tela->availableGeometry();
    const QSize maximo = livre.size() - QSize(kMolduraLateral, kBarraTitulo);
    // Grown to the hint first, capped second. With 1920x1040 free the cap is 1904x1000, so a
    // 760x520 window hinting 800x1200 becomes 800x1000.
    janela->resize(janela->size().expandedTo(janela->sizeHint()).boundedTo(maximo));
    QRect r = janela->geometry();
    // A window already wholly inside the free area keeps its place; otherwise it is centred there.
    if (!livre.contains(r)) {
        r.moveCenter(livre.center());
        janela->move(r.topLeft());
    }
}

} // namespace registrations
