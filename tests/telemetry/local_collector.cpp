/*
 * A small HTTP listener for tests that shares the caller's thread. Incoming bytes are gathered per
 * connection until the header block is complete, then the request is recorded and, depending on
 * the mode, answered or left hanging. All of this happens in signal handlers, so callers must run
 * the event loop through waitForRequests or settle before they look at the requests.
 */
#include "local_collector.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QCoreApplication>
#include <QTcpSocket>

QByteArray LocalCollector::Request::header(const QByteArray &name) const
{
    for (const auto &item : headers) {
        if (item.first.compare(name, Qt::CaseInsensitive) == 0)
            return item.second;
    }
    return {};
}

LocalCollector::LocalCollector(Answer answer) : m_answer(answer)
{
    // No port is given, so the system picks a free one and origin() reports it.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        }
    });
}

QString LocalCollector::origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

void LocalCollector::readFrom(QTcpSocket *socket)
{
    // A request can arrive in pieces. What came so far is kept as a property of the socket, so
    // connections do not mix, and parsing waits for the blank line that ends the headers.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    socket->setProperty("buffer", QByteArray());
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    Request request;
    request.line = lines.value(0).trimmed();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Splitting at \n leaves a \r at the end of the line, which trimmed() removes.
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    m_requests.append(request);
    if (m_answer == Answer::NoContent) {
        socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    }
}

bool LocalCollector::waitForRequests(int count, int ms)
{
    QDeadlineTimer deadline(ms);
    while (m_requests.size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_requests.size() >= count;
}

void LocalCollector::settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
