#include "single_line.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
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
    if (event->type() == QEvent::Polish)
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            keepSingleLine(edit);
    return QObject::eventFilter(watched, event);
}

} // namespace controls
