#include "year_database.h"

#include "caminho_db.h"
#include "firebird_client.h"
#include "ini_file.h"
#include "ini_paths.h"

#include <QFile>

namespace shell {

namespace {
const QString kVorn = QStringLiteral("VORN");
const QString kSection = QStringLiteral("BancoDados");
} // namespace

QString anoDoPrograma()
{
    return platform::IniFile(programFolder() + QStringLiteral("VORN.INI")).readString(kVorn, QStringLiteral("ano"));
}

void loginDoBanco(QString *user, QString *password)
{
    const platform::IniFile ini(iniEmUso(QStringLiteral("VORN.INI")));
    *user = ini.readString(kSection, QStringLiteral("Usuario"), QStringLiteral("QTRVORN8"));
    if (user->isEmpty())
        *user = QStringLiteral("QTRVORN8");

    *password = qEnvironmentVariable("KALDE_DB_SENHA");
    const QString file = ini.readString(kSection, QStringLiteral("ArquivoSenha"));
    if (password->isEmpty() && !file.isEmpty()) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            *password = QString::fromUtf8(f.readLine()).trimmed();
    }
}

YearDatabase yearDatabase(const QString &ano)
{
    YearDatabase db;
    db.path = CaminhoDB(QStringLiteral("B")) + QStringLiteral("VORN") + ano + QStringLiteral(".FDB");
    loginDoBanco(&db.user, &db.password);
    db.clientLibrary = platform::firebirdClientLibrary(
        platform::IniFile(iniEmUso(QStringLiteral("VORN.INI"))).readString(kVorn, QStringLiteral("DLL")));
    return db;
}

bool StatusConexao(const QString &fileName, const QString &code, QString *error)
{
    try {
        const QString dll =
            platform::IniFile(iniEmUso(QStringLiteral("VORN.INI")))
                .readString(kVorn, QStringLiteral("DLL"));
        QString pathCode = code;
        const qsizetype d = pathCode.indexOf(QLatin1Char('D'));
        if (d >= 0)
            pathCode[d] = QLatin1Char('B');
        const QString database = CaminhoDB(pathCode) + fileName;
        QString user, password;
        loginDoBanco(&user, &password);
        const platform::AttachResult r =
            platform::tryAttach(platform::firebirdClientLibrary(dll), database, user, password);
        if (error)
            *error = r.message;
        return r.ok;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

QSqlDatabase openYearConnection(const QString &connectionName, const YearDatabase &db)
{
    if (QSqlDatabase::contains(connectionName))
        closeYearConnection(connectionName);
    QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    if (con.isValid())
        reopenYearConnection(con, db);
    return con;
}

bool reopenYearConnection(QSqlDatabase &con, const YearDatabase &db)
{
    con.close();
    con.setDatabaseName(db.path);
    con.setUserName(db.user);
    con.setPassword(db.password);
    // Text columns are WIN1252; the client converts them to and from UTF-8.
    con.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    return con.open();
}

void closeYearConnection(const QString &connectionName)
{
    {
        QSqlDatabase con = QSqlDatabase::database(connectionName, false);
        if (con.isOpen())
            con.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace shell
