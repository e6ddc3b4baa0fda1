/*
 * Turns a pair of words, control kind and action, into a call on a Qt widget. Each kind has its
 * own branch, which casts the object where it needs a certain class and returns an empty value
 * when the cast fails. Reading actions return from inside their branch; the others fall through to
 * the empty value at the end. No state is kept between calls.
 */
#include "gerencia_objeto.h"

#include "funcoes_shell.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

namespace registrations {
namespace {

void foco(QObject *o)
{
    if (auto *w = qobject_cast<QWidget *>(o))
        w->setFocus(Qt::OtherFocusReason);
}

QString texto(QObject *o)
{
    return o->property("text").toString();
}

void atribui(QObject *o, const QVariant &x)
{
    // setProperty with an undeclared name would quietly add a dynamic property, so an object
    // without a "text" property is left untouched.
    if (o->metaObject()->indexOfProperty("text") >= 0)
        o->setProperty("text", x.toString());
}

QString textoMemo(QObject *o)
{
    // The two memo classes have no "text" property and are read through toPlainText; another
    // object falls back to the property.
    if (auto *p = qobject_cast<QPlainTextEdit *>(o))
        return p->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(o))
        return t->toPlainText();
    return texto(o);
}

} // namespace

QVariant GerenciaObjeto(const QString &tipo, const QString &op, QObject *objeto, const QVariant &x)
{
    if (!objeto)
        return {};
    const auto is = [](const QString &a, const char *b) { return a == QLatin1String(b); };

    if (is(tipo, "EDIT")) {
        if (is(op, "FOCO") || is(op, "DATE_FOCO"))
            foco(objeto);
        else if (is(op, "ATRIBUIR") || is(op, "ATRIBUI"))
            atribui(objeto, x);
        else if (is(op, "PEGA_TEXTO"))
            return texto(objeto).trimmed();
        else if (is(op, "DATE_PEGA_TEXTO"))
            return shell::AllTrim(shell::OnlyDigit(texto(objeto)));
    } else if (is(tipo, "BOTAO")) {
        auto *b = qobject_cast<QAbstractButton *>(objeto);
        if (!b)
            return {};
        // click() does nothing on a disabled button, so this action respects the window's current
        // mode.
        if (is(op, "CLICK"))
            b->click();
        else if (is(op, "RENOMEIA"))
            b->setText(x.toString());
        else if (is(op, "HABILITA"))
            b->setEnabled(x.toBool());
        else if (is(op, "PEGA_ENABLED"))
            return b->isEnabled();
    } else if (is(tipo, "LABEL") || is(tipo, "PANEL")) {
        if (is(op, "ATRIBUIR") || is(op, "ATRIBUI"))
            atribui(objeto, x);
    } else if (is(tipo, "COMBO")) {
        auto *c = qobject_cast<QComboBox *>(objeto);
        if (!c)
            return {};
        if (is(op, "PEGA_TEXTO"))
            return c->currentText().trimmed();
        if (is(op, "PEGA_VALUE")) {
            // No selection gives an empty text. An item without data of its own gives its visible
            // text, so a list of plain texts works as its own set of values.
            if (c->currentIndex() < 0)
                return QString();
            const QVariant v = c->currentData();
            return v.isValid() ? v.toString() : c->currentText();
        }
        if (is(op, "FOCO"))
            foco(c);
        else if (is(op, "MUDA_INDEX"))
            c->setCurrentIndex(x.toInt());
    } else if (is(tipo, "MEMO")) {
        if (is(op, "PEGA_TEXTO"))
            return textoMemo(objeto);
        if (is(op, "FOCO"))
            foco(objeto);
    } else if (is(tipo, "PG")) {
        // An index is passed on unchecked to the tab widget; another class of object is ignored.
        if (auto *pg = qobject_cast<QTabWidget *>(objeto); pg && is(op, "MUDA_PG"))
            pg->setCurrentIndex(x.toInt());
    }
    return {};
}

} // namespace registrations
