#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

/// A throw-away copy of the template year database (made by the build with
/// db/create_year_db.sh, never written by a test run) in a folder of its own, which also serves as the
/// program's folder with a VORN.INI pointing at the copy.
class TestYearDb {
public:
    explicit TestYearDb(const QString &year = QStringLiteral("2023"));
    ~TestYearDb();
    TestYearDb(const TestYearDb &) = delete;
    TestYearDb &operator=(const TestYearDb &) = delete;

    bool isValid() const { return m_valid; }
    QString folder() const;        ///< with a trailing "/"
    QString databasePath() const;
    QString iniPath() const;
    void setIni(const QString &section, const QString &key, const QString &value);

    /// A connection of the test's own (name given), for fixtures and checks.
    QSqlDatabase open(const QString &connectionName) const;
    /// Runs statements on a connection of its own and commits; fails the test on error.
    void exec(const QStringList &statements) const;

private:
    QTemporaryDir m_dir;
    QString m_year;
    bool m_valid = false;
};

/// Folder of the template database made by the build.
QString templateFolder();
