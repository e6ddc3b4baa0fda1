#pragma once

#include "test_year_db.h"

#include <QTcpServer>

/// A listener on 127.0.0.1 that takes connections and never answers: a
/// database server that keeps silent. The kernel completes the connection
/// whether or not anything accepts it.
class SilentServer {
public:
    SilentServer() { m_server.listen(QHostAddress::LocalHost); }
    bool isListening() const { return m_server.isListening(); }
    /// "127.0.0.1/<port>", as the INI's `Servidor` names a server.
    QString address() const { return QStringLiteral("127.0.0.1/%1").arg(m_server.serverPort()); }
    /// Makes the test's year database be looked for on this server, with
    /// that many seconds allowed for the attachment.
    void pointAt(TestYearDb &db, int seconds) const
    {
        db.setIni(QStringLiteral("VORN"), QStringLiteral("Servidor"), address());
        db.setIni(QStringLiteral("BancoDados"), QStringLiteral("TempoConexao"), QString::number(seconds));
    }

private:
    QTcpServer m_server;
};
