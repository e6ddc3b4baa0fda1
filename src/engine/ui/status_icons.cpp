/*
 * Maps a status letter to a standard icon and to a legend through two separate chains of exact
 * comparisons. They have to be kept in step: a letter added to one alone would have an icon
 * without a legend, or the reverse.
 */
#include "status_icons.h"

#include <QApplication>
#include <QStyle>

QIcon iconeStatus(const QString &status)
{
    // Asked on each call, so icons follow a later change of application style.
    QStyle *style = QApplication::style();
    if (status == QLatin1String("I"))
        return style->standardIcon(QStyle::SP_BrowserReload);
    // The digit zero, not the letter O.
    if (status == QLatin1String("0"))
        return style->standardIcon(QStyle::SP_FileIcon);
    if (status == QLatin1String("E"))
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    if (status == QLatin1String("A"))
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    if (status == QLatin1String("S"))
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    return {};
}

QString legendaStatus(const QString &status)
{
    if (status == QLatin1String("I"))
        return QStringLiteral("Sendo Preenchido");
    if (status == QLatin1String("0"))
        return QStringLiteral("Nenhuma Informação");
    if (status == QLatin1String("E"))
        return QStringLiteral("Dados incorretos");
    if (status == QLatin1String("A"))
        return QStringLiteral("Advertência ou Não Gerado por este Módulo");
    if (status == QLatin1String("S"))
        return QStringLiteral("Com Sucesso");
    return {};
}
