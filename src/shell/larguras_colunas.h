#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace shell {

/// Declared width in characters of every text column of `tabela` (field name
/// in upper case -> width). The driver gives a column's size in bytes of the
/// connection's character set, four times the width under UTF-8: what a user
/// may type, or a file may hold, is the declared width. Throws SqlError.
QHash<QString, int> largurasColunasTexto(const QSqlDatabase &db, const QString &tabela);

/// Declared width in characters of every VARCHAR column of `tabela` kept in
/// WIN1252 (field name in upper case -> width): the columns whose values may
/// go to the engine as bytes of that code page. Throws SqlError.
QHash<QString, int> largurasColunasWin1252(const QSqlDatabase &db, const QString &tabela);

/// Characters a text box takes: the declared maximum when given, never more
/// than the column's width; 0 (no limit) when neither is known.
int limiteDeTexto(int declarado, int largura);

} // namespace shell
