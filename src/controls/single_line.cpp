#include "single_line.h"

#include "edit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

namespace controls {

namespace {

const QRegularExpression &quebra()
{
    static const QRegularExpression re(
        QStringLiteral("[ \\t]*(?:\\r\\n|[\\r\\n\\v\\f\\x{85}\\x{2028}\\x{2029}])[ \\t]*"));
    return re;
}

const char *const kMarca = "kaldeUmaLinha";

// A line edit of no kind of its own that can be typed into; null otherwise.
QLineEdit *editSimples(QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    return edit && edit->metaObject() == &QLineEdit::staticMetaObject && !edit->isReadOnly() ? edit : nullptr;
}

// Puts the clipboard's lines into `edit` as one line; false, with nothing
// done, when the clipboard holds one line (the edit's own paste takes it).
bool colarEmUmaLinha(QLineEdit *edit)
{
    const QString colado = QGuiApplication::clipboard()->text();
    const QString umaLinha = singleLine(colado);
    if (umaLinha == colado)
        return false;
    edit->insert(umaLinha);
    return true;
}

} // namespace

QString singleLine(const QString &text)
{
    if (!text.contains(quebra()))
        return text;
    QStringList linhas = text.split(quebra());
    linhas.removeIf([](const QString &l) { return l.trimmed().isEmpty(); });
    return linhas.join(QLatin1Char(' '));
}

void keepSingleLine(QLineEdit *edit)
{
    if (!edit || edit->property(kMarca).toBool())
        return;
    edit->setProperty(kMarca, true);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
        const QString texto = edit->text();
        const QString umaLinha = singleLine(texto);
        if (umaLinha == texto)
            return;
        const int cursor = int(singleLine(texto.left(edit->cursorPosition())).size());
        // Put in as an edit (undo, modified, the validator); the setter is the
        // last resort of a validator that would not take it.
        edit->selectAll();
        edit->insert(umaLinha);
        if (edit->text() != umaLinha)
            edit->setText(umaLinha);
        edit->setCursorPosition(qMin(cursor, int(umaLinha.size())));
    });
}

SingleLineEdits::SingleLineEdits(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool SingleLineEdits::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the program passes here: the kind is looked at first.
    // A plain edit takes pasted lines as one line, by keys or by its menu,
    // so its length limit and its validator judge that line: "77\r\nLINHA 2"
    // fits ten characters, a CPF copied from a spreadsheet cell comes with
    // its break into a digits-only field. An edit of its own kind (a number
    // editor) pastes its own way; what it takes is made one line after.
    switch (event->type()) {
    case QEvent::Polish:
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            keepSingleLine(edit);
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
            if (QLineEdit *edit = editSimples(watched))
                return colarEmUmaLinha(edit);
        break;
    case QEvent::ContextMenu:
        if (QLineEdit *edit = editSimples(watched); edit && edit->contextMenuPolicy() == Qt::DefaultContextMenu) {
            // The edit's own menu, its "Colar" pasting as the keys do.
            QMenu *menu = edit->createStandardContextMenu();
            if (QAction *colar = pasteActionOf(menu)) {
                colar->disconnect();
                connect(colar, &QAction::triggered, edit, [edit] {
                    if (!colarEmUmaLinha(edit))
                        edit->paste();
                });
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace controls
