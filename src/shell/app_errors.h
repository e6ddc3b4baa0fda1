#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

class QSqlError;

namespace shell {

/// Base of the application's exceptions: a Portuguese or database text.
class AppError : public std::exception {
public:
    explicit AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

/// A failure of a data set or of the year-database connection used by the
/// browse/edit windows (field not found, key violation, required value ...).
class DatabaseError : public AppError {
public:
    using AppError::AppError;
};

/// A failure reported by the Firebird client with its status code (335544xxx).
class InterBaseError : public AppError {
public:
    InterBaseError(QString message, qint64 code) : AppError(std::move(message)), m_code(code) {}
    qint64 code() const { return m_code; }

private:
    qint64 m_code;
};

/// A text that is not a valid date or number.
class ConvertError : public AppError {
public:
    using AppError::AppError;
};

/// A statement that failed on the main connection; carries the engine's
/// message with its lines joined by LF and the SQLCODE the driver reports.
class SqlError : public AppError {
public:
    SqlError(QString message, QString nativeCode) : AppError(std::move(message)), m_nativeCode(std::move(nativeCode)) {}
    explicit SqlError(const QSqlError &error);
    const QString &nativeCode() const { return m_nativeCode; }

private:
    QString m_nativeCode;
};

/// The engine's message of a driver error, one line per engine message.
/// Qt's Firebird driver joins the engine's lines with " - "; the translators
/// expect them on lines of their own, as the Firebird client gives them.
QString engineMessage(const QSqlError &error);

} // namespace shell
