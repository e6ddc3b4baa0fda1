#pragma once

#include "message_sink.h"
#include "termination.h"

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

/// Records the shell's messages for the life of a test and forgets any
/// termination request before and after it.
class CapturedMessages {
public:
    CapturedMessages() : m_previous(shell::setMessageSink(&sink)) { shell::resetTerminationRequest(); }
    ~CapturedMessages()
    {
        shell::setMessageSink(m_previous);
        shell::resetTerminationRequest();
    }
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    QList<shell::UserMessage> &messages() { return sink.messages; }
    shell::RecordingMessageSink sink;

private:
    shell::MessageSink *m_previous;
};

/// A named Qt connection a test holds open, closed and removed when it goes.
class TestConnection {
public:
    TestConnection(QSqlDatabase db, QString name) : m_db(std::move(db)), m_name(std::move(name)) {}
    ~TestConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    TestConnection(const TestConnection &) = delete;
    TestConnection &operator=(const TestConnection &) = delete;

    QSqlDatabase &db() { return m_db; }
    operator QSqlDatabase &() { return m_db; }
    /// First column of the first row of a query; invalid when there is none.
    QVariant scalar(const QString &sql)
    {
        QSqlQuery q(m_db);
        q.exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }

private:
    QSqlDatabase m_db;
    QString m_name;
};

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
