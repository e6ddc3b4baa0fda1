/*
 * Gives a test a private, writable copy of a year's database plus an INI file, both in a temporary
 * folder that is then set as the program's folder. The constructor copies the template, writes the
 * INI and marks the object valid last, so an earlier failure leaves it invalid. After that, setIni
 * edits that INI, while open and exec reach the copy directly by its path, without reading the
 * INI.
 */
#include "test_year_db.h"

#include "ini_paths.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

QString templateFolder() { return QStringLiteral(KALDE_TEST_TEMPLATE_DIR) + QLatin1Char('/'); }

TestYearDb::TestYearDb(const QString &year) : m_year(year)
{
    const QString source = templateFolder() + QStringLiteral("ARQ%1/VORN%1.FDB").arg(year);
    // ADD_FAILURE records the failure without throwing, so the test goes on with an object whose
    // isValid() is false.
    if (!m_dir.isValid() || !QFile::exists(source)) {
        ADD_FAILURE() << "no template database at " << source.toStdString();
        return;
    }
    QDir(m_dir.path()).mkpath(QStringLiteral("ARQ") + year);
    if (!QFile::copy(source, databasePath())) {
        ADD_FAILURE() << "could not copy the template database";
        return;
    }
    // QFile::copy carries the template's permissions over, so a read-only template would otherwise
    // give a copy that can't be written.
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    QFile ini(iniPath());
    ini.open(QIODevice::WriteOnly);
    ini.write(QStringLiteral("[VORN]\r\nano=%1\r\nAno=%1\r\nTERMINAL_SERVICES=N\r\nServidor=\r\nSO_Servidor=LINUX\r\n"
                             "Caminho_Base_Dados=%2\r\nDiretorio_Servidor=%2\r\nDLL=\r\n")
                  .arg(year, folder())
                  .toUtf8());
    ini.close();
    shell::setProgramFolder(folder());
    m_valid = true;
}

// This body runs before m_dir is destroyed, so the program's folder is reset while the directory
// still exists.
TestYearDb::~TestYearDb() { shell::setProgramFolder(QString()); }

QString TestYearDb::folder() const { return m_dir.path() + QLatin1Char('/'); }
QString TestYearDb::databasePath() const { return folder() + QStringLiteral("ARQ%1/VORN%1.FDB").arg(m_year); }
QString TestYearDb::iniPath() const { return folder() + QStringLiteral("VORN.INI"); }

void TestYearDb::setIni(const QString &section, const QString &key, const QString &value)
{
    // Plain rewrite so that the code under test is not used to set itself up.
    QFile f(iniPath());
    f.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    bool inSection = false, done = false;
    int sectionEnd = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1Char('['))) {
            inSection = lines[i].compare(QLatin1Char('[') + section + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (inSection) {
            sectionEnd = i + 1;
            // The loop doesn't stop at a match: setting "ano" in the constructor's INI rewrites
            // both its "ano" and "Ano" lines.
            if (lines[i].section(QLatin1Char('='), 0, 0).compare(key, Qt::CaseInsensitive) == 0) {
                lines[i] = key + QLatin1Char('=') + value;
                done = true;
            }
        }
    }
    if (!done) {
        if (sectionEnd < 0) {
            lines.insert(lines.size() - 1, QLatin1Char('[') + section + QLatin1Char(']'));
            sectionEnd = int(lines.size()) - 1;
        }
        lines.insert(sectionEnd, key + QLatin1Char('=') + value);
    }
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(lines.join(QStringLiteral("\r\n")).toUtf8());
}

QSqlDatabase TestYearDb::open(const QString &connectionName) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    db.setDatabaseName(databasePath());
    db.setUserName(QStringLiteral("QTRVORN8"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open())
        ADD_FAILURE() << "open: " << db.lastError().text().toStdString();
    // The handle is returned even when opening failed; the caller must drop it before removing the
    // connection.
    return db;
}

void TestYearDb::exec(const QStringList &statements) const
{
    // The inner scope destroys the handle and queries before removeDatabase, which needs the
    // connection unused. A failed statement is reported and the following ones still run.
    const QString name = QStringLiteral("fixture");
    {
        QSqlDatabase db = open(name);
        for (const QString &sql : statements) {
            QSqlQuery q(db);
            if (!q.exec(sql))
                ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
