#include "larguras_colunas.h"

#include "app_errors.h"

#include <QSqlError>
#include <QSqlQuery>

namespace shell {

QHash<QString, int> largurasColunasTexto(const QSqlDatabase &db, const QString &tabela)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // 14 CHAR, 37 VARCHAR: blobs and numbers have no width to keep to.
    if (!q.prepare(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
                                  "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                  "WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$FIELD_TYPE IN (14, 37)")))
        throw SqlError(q.lastError());
    q.addBindValue(tabela.toUpper());
    if (!q.exec())
        throw SqlError(q.lastError());
    QHash<QString, int> larguras;
    while (q.next())
        if (!q.value(1).isNull())
            larguras.insert(q.value(0).toString().toUpper(), q.value(1).toInt());
    return larguras;
}

int limiteDeTexto(int declarado, int largura)
{
    if (declarado > 0 && largura > 0)
        return qMin(declarado, largura);
    return declarado > 0 ? declarado : qMax(largura, 0);
}

} // namespace shell
