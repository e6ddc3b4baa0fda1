#include "edit_mascara.h"

namespace {

bool temDigitoOuLetra(const QString &t)
{
    for (const QChar c : t)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

} // namespace

EditMascara::EditMascara(const QString &mask, QWidget *parent) : QLineEdit(parent)
{
    setProperty("classe", QStringLiteral("TDBEdit"));
    setInputMask(mask);
}

QString EditMascara::valor() const
{
    // The displayed text holds every position: literals, typed characters
    // and the mask's blank character for the unfilled ones; text() would
    // drop the unfilled ones and shorten the value.
    QString t = displayText();
    const QChar branco = m_branco.isNull() ? QLatin1Char(' ') : m_branco;
    const QString vazios = QStringLiteral(" _");
    for (QChar &c : t)
        if (vazios.contains(c))
            c = branco;
    if (m_branco.isNull() && !temDigitoOuLetra(t))
        return QString();
    return t;
}

void EditMascara::setValor(const QString &valor)
{
    if (m_branco.isNull()) {
        setText(valor);
        return;
    }
    QString t = valor;
    t.replace(m_branco, QLatin1Char(' '));
    setText(t);
}

bool EditMascara::incompleto() const
{
    return m_branco.isNull() && temDigitoOuLetra(text()) && !hasAcceptableInput();
}
