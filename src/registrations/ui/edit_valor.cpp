/*
 * Edits a money amount as text and gives it out as a double, as NULL when blank, or as the raw
 * text when it is no amount. The displayed text is the only state: a parser reads it on demand,
 * and one of two formats with two decimals writes it, grouped without the focus and ungrouped with
 * it. A calculator result comes back through the same ungrouped format.
 */
#include "edit_valor.h"

#include "beep.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

#include <optional>

namespace {

QLocale brasil()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

QString semAgrupar(double valor)
{
    QLocale l = brasil();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(valor, 'f', 2);
}

} // namespace

EditValor::EditValor(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setProperty("classe", QStringLiteral("TDBEdit"));
}

QString EditValor::formatar(double valor) { return brasil().toString(valor, 'f', 2); }

// The Brazilian form is tried first, so "1.234" is 1234. "1234.5" fails there because the point is
// no valid thousands separator, and is read again in the C locale as 1234.5. A text with a comma
// gets no second try, since the C locale would take "1,234" as 1234.
std::optional<double> EditValor::ler(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    double v = brasil().toDouble(t, &ok);
    // "1234.5": typed with a point, as the number pad gives it.
    if (!ok && !t.contains(QLatin1Char(',')))
        v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QVariant EditValor::valor() const
{
    if (text().trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::Double));
    if (const auto v = ler(text()))
        return *v;
    return text();
}

void EditValor::setValor(const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid() || valor.toString().trimmed().isEmpty()) {
        clear();
        return;
    }
    bool ok = false;
    const double v = valor.toDouble(&ok);
    if (!ok) {
        setText(valor.toString());
        return;
    }
    setText(hasFocus() ? semAgrupar(v) : formatar(v));
}

QString EditValor::textoConferido() const
{
    // 17 significant digits carry a double through text without loss.
    if (const auto v = ler(text()))
        return QString::number(*v, 'g', 17);
    return text();
}

void EditValor::keyPressEvent(QKeyEvent *event)
{
    // The calculator key never writes a letter into an amount.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && (event->text() == QLatin1String("c") || event->text() == QLatin1String("C"))) {
        event->accept();
        if (isReadOnly() || !isEnabled())
            controls::beep();
        else
            TFrmDBNumEdCalc::shared()->showFor(this, ler(text()).value_or(0.0));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditValor::takeCalculatorText(const QString &text)
{
    setFocus(Qt::OtherFocusReason);
    if (isReadOnly())
        return;
    // The display may show "1E-7" and uses the system's separator: read as a number.
    bool ok = false;
    const double v = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok)
        return;
    // Inserting over the whole selection replaces the text as an edit that undo can take back;
    // setText would drop the undo history.
    selectAll();
    insert(semAgrupar(v));
    selectAll();
}

void EditValor::mostrar(bool comSeparador)
{
    // A text that is no amount stays as typed. An equal text is not set again, which would reset
    // the cursor and the undo history.
    if (const auto v = ler(text())) {
        const QString t = comSeparador ? formatar(*v) : semAgrupar(*v);
        if (t != text())
            setText(t);
    }
}

void EditValor::focusInEvent(QFocusEvent *event)
{
    // Reformatted before the base class runs, so its select-all on Tab covers the new text.
    mostrar(false);
    QLineEdit::focusInEvent(event);
}

void EditValor::focusOutEvent(QFocusEvent *event)
{
    // The base class reports the end of editing first; the thousands separators come back after
    // that.
    QLineEdit::focusOutEvent(event);
    mostrar(true);
}
