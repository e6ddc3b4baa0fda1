#include "conexao_perdida.h"

#include <QLatin1String>

namespace platform {

namespace {

// The Firebird 3 client's texts for an attachment that no longer answers
// (isc_network_error, isc_net_read_err, isc_net_write_err,
// isc_net_connect_err, isc_lost_db_connection, isc_att_shutdown,
// isc_shutdown, isc_bad_db_handle). Compared without letter case: the
// driver and the client do not agree on it.
const char *const kTextosConexaoPerdida[] = {
    "unable to complete network request",
    "error reading data from the connection",
    "error writing data to the connection",
    "failed to establish a connection",
    "connection lost to database",
    "connection shutdown",
    "invalid database handle",
    "connection is not active",
};

} // namespace

bool conexaoPerdida(const QString &textoDoBanco)
{
    for (const char *texto : kTextosConexaoPerdida) {
        if (textoDoBanco.contains(QLatin1String(texto), Qt::CaseInsensitive))
            return true;
    }
    // "database /x/y.fdb shutdown": the database was taken off line under us.
    static const QLatin1String kDatabase("database ");
    static const QLatin1String kShutdown(" shutdown");
    const qsizetype d = textoDoBanco.indexOf(kDatabase, 0, Qt::CaseInsensitive);
    return d >= 0 && textoDoBanco.indexOf(kShutdown, d, Qt::CaseInsensitive) > d;
}

bool conexaoPerdida(const QSqlError &erro)
{
    return erro.type() != QSqlError::NoError
        && (conexaoPerdida(erro.databaseText()) || conexaoPerdida(erro.driverText()));
}

} // namespace platform
