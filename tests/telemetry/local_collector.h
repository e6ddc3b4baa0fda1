#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTcpServer>

/// A collection service of the test's own on 127.0.0.1: records the request
/// line and headers of each request and answers 204, or never answers.
class LocalCollector : public QObject {
public:
    enum class Answer { NoContent, Never };

    struct Request {
        QByteArray line;
        QList<QPair<QByteArray, QByteArray>> headers;
        /// Value of the first header of that name (any letter case).
        QByteArray header(const QByteArray &name) const;
    };

    explicit LocalCollector(Answer answer = Answer::NoContent);

    /// "http://127.0.0.1:<port>"
    QString origin() const;
    const QList<Request> &requests() const { return m_requests; }
    /// Runs the event loop until `count` requests came in or `ms` passed.
    bool waitForRequests(int count, int ms = 5000);
    /// Runs the event loop for `ms`, so that anything on its way arrives.
    void settle(int ms);

private:
    void readFrom(class QTcpSocket *socket);

    Answer m_answer;
    QTcpServer m_server;
    QList<Request> m_requests;
};
