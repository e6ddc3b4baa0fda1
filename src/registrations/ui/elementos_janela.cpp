#include "elementos_janela.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace registrations {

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

void NavegacaoPorTeclas::instala(QWidget *form)
{
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        edit->installEventFilter(this);
}

bool NavegacaoPorTeclas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!w || key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: {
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

} // namespace registrations
