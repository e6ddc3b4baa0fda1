/*
 * Finds out which optional columns a year database really has, so that callers can ask before
 * naming one in a query. ler looks each entry of kOpcionais up in Firebird's system tables and
 * keeps those found; tem then answers from that set without touching the database.
 */
#include "colunas_opcionais.h"

#include "app_errors.h"

#include <QSqlError>
#include <QSqlQuery>

namespace shell {
namespace {

/// Every optional column, as "TABLE.COLUMN" (db/README says what the
/// program does without each).
const char *const kOpcionais[] = {"DESALD.DB"};

// Must build the same form as the entries of kOpcionais, in capitals with a dot, or tem would miss
// columns that are present.
QString chave(const QString &tabela, const QString &coluna) { return tabela.toUpper() + QLatin1Char('.') + coluna.toUpper(); }

} // namespace

ColunasOpcionais ColunasOpcionais::ler(const QSqlDatabase &db)
{
    ColunasOpcionais out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS RF "
                                  "WHERE RF.RDB$RELATION_NAME = ? AND RF.RDB$FIELD_NAME = ?")))
        throw SqlError(q.lastError());
    for (const char *c : kOpcionais) {
        const QString procurada = QLatin1String(c);
        // "DESALD.DB" splits into table "DESALD" and column "DB".
        const qsizetype ponto = procurada.indexOf(QLatin1Char('.'));
        q.addBindValue(procurada.left(ponto));
        q.addBindValue(procurada.mid(ponto + 1));
        if (!q.exec())
            throw SqlError(q.lastError());
        // No row means the column is absent, but only if the fetch itself did not fail.
        if (q.next())
            out.m_presentes.insert(procurada);
        else if (q.lastError().isValid())
            throw SqlError(q.lastError());
        // Releases the cursor so the prepared statement can run again for the next column.
        q.finish();
    }
    return out;
}

ColunasOpcionais ColunasOpcionais::todas()
{
    ColunasOpcionais out;
    for (const char *c : kOpcionais)
        out.m_presentes.insert(QLatin1String(c));
    return out;
}

bool ColunasOpcionais::tem(const QString &tabela, const QString &coluna) const
{
    return m_presentes.contains(chave(tabela, coluna));
}

} // namespace shell
