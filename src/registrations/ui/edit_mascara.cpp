#include "edit_mascara.h"

EditMascara::EditMascara(const QString &mask, QWidget *parent) : QLineEdit(parent)
{
    setProperty("classe", QStringLiteral("TDBEdit"));
    setInputMask(mask);
}

QString EditMascara::valor() const
{
    if (!m_branco.isNull()) {
        // The displayed text holds every position: literals, typed
        // characters and the mask's blank character for the unfilled ones.
        QString t = displayText();
        const QString vazios = QStringLiteral(" _");
        for (QChar &c : t)
            if (vazios.contains(c))
                c = m_branco;
        return t;
    }
    const QString t = text();
    for (const QChar c : t)
        if (c.isLetterOrNumber())
            return t;
    return QString();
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
