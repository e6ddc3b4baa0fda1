#include "edit_mascara.h"

EditMascara::EditMascara(const QString &mask, QWidget *parent) : QLineEdit(parent)
{
    setProperty("classe", QStringLiteral("TDBEdit"));
    setInputMask(mask);
}

QString EditMascara::valor() const
{
    const QString t = text();
    for (const QChar c : t)
        if (c.isLetterOrNumber())
            return t;
    return QString();
}
