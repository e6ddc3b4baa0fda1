/*
 * Lends a piece of work a named database connection that lasts only for the call, and turns a
 * refused connection into messages for the user.
 */
#include "conexao_propria.h"

#include "app_errors.h"
#include "error_translation.h"

#include <QSqlError>

namespace shell {

bool comConexaoPropria(const QString &nome, const YearDatabase &database,
                       const std::function<void(QSqlDatabase)> &trabalho, const QString &prefixo,
                       QList<UserMessage> *recusa)
{
    bool aberta = false;
    {
        // The inner block destroys this handle before closeYearConnection runs, since Qt expects
        // no QSqlDatabase copy to remain when a connection is removed.
        QSqlDatabase db = openYearConnection(nome, database);
        aberta = db.isOpen();
        if (aberta) {
            trabalho(db);
        } else if (recusa) {
            for (UserMessage m : translateException(SqlError(db.lastError())).messages) {
                m.text = prefixo + QStringLiteral("\r\n") + m.text;
                recusa->append(m);
            }
        }
    }
    closeYearConnection(nome);
    return aberta;
}

} // namespace shell
