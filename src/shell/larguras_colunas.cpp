/*
 * Reads declared column widths from Firebird's system tables and settles the limit of a text box
 * from them. The two public lookups share one query and differ only in the condition on the
 * column's type.
 */
#include "larguras_colunas.h"

#include "app_errors.h"

#include <QSqlError>
#include <QSqlQuery>

namespace shell {

namespace {

/// Width of the columns of `tabela` that `condicao` (on RDB$FIELDS as F) takes.
QHash<QString, int> larguras(const QSqlDatabase &db, const QString &tabela, QLatin1StringView condicao)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The condition becomes part of the SQL text, so it must be a fixed literal as in the callers
    // here; the table name is bound as a value.
    if (!q.prepare(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
                                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                  "WHERE RF.RDB$RELATION_NAME = ? AND ")
                   + condicao))
        throw SqlError(q.lastError());
    // Firebird stores unquoted names in upper case. A table that is not found gives an empty hash,
    // not an error.
    q.addBindValue(tabela.toUpper());
    if (!q.exec())
        throw SqlError(q.lastError());
    QHash<QString, int> out;
    while (q.next())
        if (!q.value(1).isNull())
            out.insert(q.value(0).toString().toUpper(), q.value(1).toInt());
    return out;
}

} // namespace

QHash<QString, int> largurasColunasTexto(const QSqlDatabase &db, const QString &tabela)
{
    // 14 CHAR, 37 VARCHAR: blobs and numbers have no width to keep to.
    return larguras(db, tabela, QLatin1StringView("F.RDB$FIELD_TYPE IN (14, 37)"));
}

QHash<QString, int> largurasColunasWin1252(const QSqlDatabase &db, const QString &tabela)
{
    // 37 VARCHAR; 53 WIN1252.
    return larguras(db, tabela, QLatin1StringView("F.RDB$FIELD_TYPE = 37 AND F.RDB$CHARACTER_SET_ID = 53"));
}

int limiteDeTexto(int declarado, int largura)
{
    // With 40 declared and a width of 30 the limit is 30; with only one of them known, that one is
    // used.
    if (declarado > 0 && largura > 0)
        return qMin(declarado, largura);
    return declarado > 0 ? declarado : qMax(largura, 0);
}

} // namespace shell
