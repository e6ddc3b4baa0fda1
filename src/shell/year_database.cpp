#include "year_database.h"

#include "caminho_db.h"
#include "firebird_client.h"
#include "ini_file.h"
#include "ini_paths.h"
#include "private_file.h"
#include "termination_signal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {
const QString kVorn = QStringLiteral("VORN");
const QString kSection = QStringLiteral("BancoDados");
} // namespace

QString FalhaConexao::texto() const { return motivo + QStringLiteral(": ") + caminho; }

QString anoDoPrograma()
{
    return platform::IniFile(programFolder() + QStringLiteral("VORN.INI")).readString(kVorn, QStringLiteral("ano"));
}

bool loginDoBanco(QString *user, QString *password, FalhaConexao *falha)
{
    const QString iniPath = iniEmUso(QStringLiteral("VORN.INI"));
    const platform::IniFile ini(iniPath);
    *user = ini.readString(kSection, QStringLiteral("Usuario"), QStringLiteral("QTRVORN8"));
    if (user->isEmpty())
        *user = QStringLiteral("QTRVORN8");

    *password = qEnvironmentVariable("KALDE_DB_SENHA");
    const QString file = ini.readString(kSection, QStringLiteral("ArquivoSenha")).trimmed();
    if (!password->isEmpty() || file.isEmpty())
        return true;

    // A relative name belongs to the INI that gives it, not to whatever
    // folder the program was started from.
    const QString path = QFileInfo(iniPath).absoluteDir().absoluteFilePath(file);
    const auto refuse = [&](const QString &motivo) {
        if (falha)
            *falha = {motivo, path};
        return false;
    };
    if (!QFileInfo(path).isFile())
        return refuse(QStringLiteral("Arquivo de senha (chave ArquivoSenha do VORN.INI) não encontrado"));
    if (!platform::onlyOwnerCanAccess(path))
        return refuse(QStringLiteral("Arquivo de senha recusado: outros usuários podem lê-lo ou alterá-lo "
                                     "(deixe-o legível só pelo dono, por exemplo chmod 600)"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("Arquivo de senha não pode ser lido (%1)").arg(f.errorString()));
    *password = QString::fromUtf8(f.readLine()).trimmed();
    return true;
}

YearDatabase yearDatabase(const QString &ano)
{
    YearDatabase db;
    db.path = CaminhoDB(QStringLiteral("B")) + QStringLiteral("VORN") + ano + QStringLiteral(".FDB");
    loginDoBanco(&db.user, &db.password);
    db.clientLibrary = platform::firebirdClientLibrary(
                           platform::IniFile(iniEmUso(QStringLiteral("VORN.INI"))).readString(kVorn, QStringLiteral("DLL")),
                           programFolder())
                           .path;
    return db;
}

namespace {

// The reason of a failed trial attachment, in words the user can act on.
QString motivoDaFalha(const platform::AttachResult &r)
{
    using platform::AttachFailure;
    switch (r.failure) {
    case AttachFailure::Unreachable: return QStringLiteral("Servidor de banco de dados inacessível");
    case AttachFailure::Login: return QStringLiteral("Usuário ou senha recusados pela base de dados");
    case AttachFailure::InUse:
        return QStringLiteral("Base de dados em uso por outro programa (o motor embutido do Firebird "
                              "abre o arquivo para um só processo)");
    case AttachFailure::NoWriteAccess: return QStringLiteral("Arquivo da base de dados sem permissão de gravação");
    case AttachFailure::NoAccess: return QStringLiteral("Sem permissão de acesso ao arquivo da base de dados");
    case AttachFailure::Damaged: return QStringLiteral("Arquivo danificado ou que não é uma base de dados Firebird");
    case AttachFailure::Missing: return QStringLiteral("Arquivo da base de dados não encontrado");
    case AttachFailure::Library:
        return QStringLiteral("Biblioteca cliente do Firebird não carregada (%1)").arg(r.message);
    case AttachFailure::None:
    case AttachFailure::Other: break;
    }
    const QString first = r.message.section(QLatin1Char('\n'), 0, 0).trimmed();
    return first.isEmpty() ? QStringLiteral("Falha ao abrir a base de dados")
                           : QStringLiteral("Falha ao abrir a base de dados (%1)").arg(first);
}

} // namespace

bool StatusConexao(const QString &fileName, const QString &code, FalhaConexao *falha)
{
    FalhaConexao ignored;
    FalhaConexao &out = falha ? *falha : ignored;
    const QString iniPath = iniEmUso(QStringLiteral("VORN.INI"));
    try {
        const platform::IniFile ini(iniPath);
        const platform::ClientLibrary library =
            platform::firebirdClientLibrary(ini.readString(kVorn, QStringLiteral("DLL")), programFolder());
        if (library.path.isEmpty()) {
            out = {library.error, iniPath};
            return false;
        }
        QString pathCode = code;
        const qsizetype d = pathCode.indexOf(QLatin1Char('D'));
        if (d >= 0)
            pathCode[d] = QLatin1Char('B');
        const QString database = CaminhoDB(pathCode) + fileName;
        QString user, password;
        if (!loginDoBanco(&user, &password, &out))
            return false;
        // A local file is checked first: the engine's text for a missing
        // file would not name the cause as plainly.
        const bool local = ini.readString(kVorn, QStringLiteral("Servidor")).trimmed().isEmpty();
        if (local && !QFileInfo(database).isFile()) {
            out = {QStringLiteral("Arquivo da base de dados não encontrado"), database};
            return false;
        }
        const platform::AttachResult r = platform::tryAttach(library.path, database, user, password);
        if (r.ok)
            return true;
        out = {motivoDaFalha(r), r.failure == platform::AttachFailure::Library ? library.path : database};
        return false;
    } catch (const std::exception &e) {
        out = {QString::fromUtf8(e.what()), iniPath};
        return false;
    }
}

bool StatusConexao(const QString &fileName, const QString &code, QString *error)
{
    FalhaConexao falha;
    const bool ok = StatusConexao(fileName, code, &falha);
    if (!ok && error)
        *error = falha.texto();
    return ok;
}

bool testarBaseDoAno(const QString &ano, FalhaConexao *falha)
{
    const QString programIni = programFolder() + QStringLiteral("VORN.INI");
    if (!QFileInfo(programIni).isFile()) {
        *falha = {QStringLiteral("Arquivo de configuração VORN.INI não encontrado na pasta do programa"), programIni};
        return false;
    }
    if (ano.trimmed().isEmpty()) {
        *falha = {QStringLiteral("Ano do exercício não informado (chave ano da seção [VORN])"), programIni};
        return false;
    }
    return StatusConexao(QStringLiteral("VORN") + ano + QStringLiteral(".FDB"), QStringLiteral("D"), falha);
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
    const platform::TerminationSignal::AttachGuard guard;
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
