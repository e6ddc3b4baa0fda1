#pragma once

#include <QIcon>
#include <QString>

/// Icon of a record's status letter ("I", "0", "E", "A", "S"); a null icon
/// for any other.
QIcon iconeStatus(const QString &status);
/// Legend text of a status letter.
QString legendaStatus(const QString &status);
