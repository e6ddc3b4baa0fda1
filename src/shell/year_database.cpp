/*
 * Turns the settings of VORN.INI into the address and login of a Firebird year database, tries
 * whether it can be attached, and opens, reopens and closes the Qt connections to it. A test runs
 * from the year through StatusConexao to a trial attachment, and a failure comes back as a
 * FalhaConexao with its reason, its place and sometimes the engine's text. An opened connection is
 * entered in one of two tables, by whether the main thread or a worker opened it. Both tables
 * share one mutex, and closeYearConnection takes the entry out before the handle dies.
 */
#include "year_database.h"

#include "caminho_db.h"
#include "espera_conexao.h"
#include "firebird_client.h"
#include "ini_file.h"
#include "ini_paths.h"
#include "private_file.h"
#include "termination_signal.h"
#include "vigia_servidor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QThread>
#include <memory>

namespace shell {

namespace {
const QString kVorn = QStringLiteral("VORN");
const QString kSection = QStringLiteral("BancoDados");
} // namespace

// Holds the reason and the place only; a caller that wants the engine's own text must add detalhe
// itself, as mensagemFalhaDaBase does.
QString FalhaConexao::texto() const { return motivo + QStringLiteral(": ") + caminho; }

QString mensagemFalhaDaBase(const FalhaConexao &falha)
{
    QString text = QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\r")
        + falha.texto();
    // Trimmed before the test, so a detail made of blanks or line ends does not leave a heading
    // with nothing under it.
    const QString detalhe = falha.detalhe.trimmed();
    if (!detalhe.isEmpty())
        text += QStringLiteral("\r\rMensagem do banco de dados:\r") + detalhe;
    return text;
}

QString motivoArquivoDanificado()
{
    return QStringLiteral("Arquivo danificado ou que não é uma base de dados Firebird");
}

QString motivoSemPermissaoDeLeitura(const QString &user)
{
    return QStringLiteral("O usuário %1 entra no servidor, mas está sem permissão para ler a base de dados (o "
                          "administrador do servidor Firebird deve conceder-lhe acesso às tabelas)")
        .arg(user);
}

// A missing, non-numeric, zero or negative value gives 30: " 45 " yields 45, while "45s" and "0"
// both yield 30. Callers can therefore rely on a positive number.
int tempoDeConexao()
{
    bool ok = false;
    const int seconds = platform::IniFile(iniEmUso(QStringLiteral("VORN.INI")))
                            .readString(kSection, QStringLiteral("TempoConexao"))
                            .trimmed()
                            .toInt(&ok);
    return ok && seconds > 0 ? seconds : 30;
}

// Reads the INI of the program's folder, not the one iniEmUso chooses for the other settings;
// testarBaseDoAno checks that this same file exists.
QString anoDoPrograma()
{
    return platform::IniFile(programFolder() + QStringLiteral("VORN.INI")).readString(kVorn, QStringLiteral("ano"));
}

// The environment variable wins over the password file. With neither, the password stays empty and
// the result is still true: whether that is enough is left to the attachment. False means that a
// file was named but could not be used, and the password is then empty. `falha` may be null;
// `user` and `password` may not.
bool loginDoBanco(QString *user, QString *password, FalhaConexao *falha)
{
    const QString iniPath = iniEmUso(QStringLiteral("VORN.INI"));
    const platform::IniFile ini(iniPath);
    *user = ini.readString(kSection, QStringLiteral("Usuario"), QStringLiteral("QTRVORN8"));
    if (user->isEmpty())
        *user = QStringLiteral("QTRVORN8");

    *password = qEnvironmentVariable("KALDE_DB_SENHA");
    const QString file = ini.readString(kSection, QStringLiteral("ArquivoSenha")).trimmed();
    // With the variable set, the file is not even looked at, so a missing or refused file does no
    // harm then.
    if (!password->isEmpty() || file.isEmpty())
        return true;

    // A relative name belongs to the INI that gives it, not to whatever
    // folder the program was started from.
    const QString path = QFileInfo(iniPath).absoluteDir().absoluteFilePath(file);
    // The place reported is the password file, so the user is not sent looking at the database.
    const auto refuse = [&](const QString &motivo) {
        if (falha)
            *falha = {motivo, path, {}};
        return false;
    };
    if (!QFileInfo(path).isFile())
        return refuse(QStringLiteral("Arquivo de senha (chave ArquivoSenha do VORN.INI) não encontrado"));
    // Tested before the file is opened, so a password is not taken from a file that this check
    // refuses.
    if (!platform::onlyOwnerCanAccess(path))
        return refuse(QStringLiteral("Arquivo de senha recusado: outros usuários podem lê-lo ou alterá-lo "
                                     "(deixe-o legível só pelo dono, por exemplo chmod 600)"));
    // Only the first line counts, without surrounding blanks: the line end does not become part of
    // the password, and a password cannot begin or end with a space here.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("Arquivo de senha não pode ser lido (%1)").arg(f.errorString()));
    *password = QString::fromUtf8(f.readLine()).trimmed();
    return true;
}

// The colon must stand at index 2 or later: "srv:/dados/a.fdb" gives "srv", while "C:\dados\a.fdb"
// has it at 1, a drive letter, and gives an empty string, as does a path without a colon. A server
// name of one letter therefore counts as a local path.
QString servidorDaBase(const QString &path)
{
    const qsizetype doisPontos = path.indexOf(QLatin1Char(':'));
    return doisPontos > 1 ? path.left(doisPontos) : QString();
}

YearDatabase yearDatabase(const QString &ano)
{
    YearDatabase db;
    db.path = CaminhoDB(QStringLiteral("B")) + QStringLiteral("VORN") + ano + QStringLiteral(".FDB");
    // The result is not looked at: after a refused password file the password is simply empty
    // here, and the reason is told by StatusConexao, which makes the same call.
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
    case AttachFailure::NoAnswer: break; // said with its waiting time by the caller
    case AttachFailure::Login: return QStringLiteral("Usuário ou senha recusados pela base de dados");
    case AttachFailure::InUse:
        return QStringLiteral("Base de dados em uso por outro programa (o motor embutido do Firebird "
                              "abre o arquivo para um só processo)");
    case AttachFailure::NoWriteAccess: return QStringLiteral("Arquivo da base de dados sem permissão de gravação");
    case AttachFailure::NoAccess: return QStringLiteral("Sem permissão de acesso ao arquivo da base de dados");
    case AttachFailure::LockFolder:
        return QStringLiteral("Pasta de travas do Firebird sem permissão de gravação para este usuário (ele precisa "
                              "ler, gravar e entrar nela; a variável de ambiente FIREBIRD_LOCK a escolhe)");
    case AttachFailure::Damaged: return motivoArquivoDanificado();
    case AttachFailure::Missing: return QStringLiteral("Arquivo da base de dados não encontrado");
    case AttachFailure::Library:
        return QStringLiteral("Biblioteca cliente do Firebird não carregada (%1)").arg(r.message);
    case AttachFailure::None:
    case AttachFailure::Other: break;
    }
    // Reached by the kinds without a sentence of their own. Only the first line of the engine's
    // text goes into the reason, and an empty text leaves out the parentheses.
    const QString first = r.message.section(QLatin1Char('\n'), 0, 0).trimmed();
    return first.isEmpty() ? QStringLiteral("Falha ao abrir a base de dados")
                           : QStringLiteral("Falha ao abrir a base de dados (%1)").arg(first);
}

} // namespace

// On false, `falha` is filled on each path, by loginDoBanco when the login is at fault; on success
// it is left untouched. A std::exception thrown inside becomes a failure placed at the INI.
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
            out = {library.error, iniPath, {}};
            return false;
        }
        QString pathCode = code;
        // Only the first "D" is replaced, so code "D" looks in the same place as the "B" that
        // yearDatabase uses.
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
        // Made only without a configured server, since a server's path names a file on another
        // machine that cannot be looked up from here.
        if (local && !QFileInfo(database).isFile()) {
            out = {QStringLiteral("Arquivo da base de dados não encontrado"), database, {}};
            return false;
        }
        platform::AttachResult r;
        if (local) {
            r = platform::tryAttach(library.path, database, user, password);
        } else {
            // A server may take the connection and never answer: the wait is
            // bounded, and the application shows it meanwhile.
            const int segundos = tempoDeConexao();
            // The lambda writes `r` by reference, so the result is read only once esperarConexao
            // has returned.
            esperarConexao(database, segundos,
                           [&] { r = platform::tryAttach(library.path, database, user, password, segundos); });
            if (r.failure == platform::AttachFailure::NoAnswer) {
                out = {QStringLiteral("O servidor de banco de dados não respondeu em %1 segundos (chave TempoConexao "
                                      "da seção [BancoDados] de %2)")
                           .arg(segundos)
                           .arg(QDir::toNativeSeparators(iniPath)),
                       database, QString()};
                return false;
            }
        }
        if (r.ok)
            return true;
        using platform::AttachFailure;
        // Names what the user has to look at: the client library, the lock folder or, for the
        // other failures, the database.
        const QString onde = r.failure == AttachFailure::Library  ? library.path
                           : r.failure == AttachFailure::LockFolder ? platform::pastaDeTravas()
                                                                     : database;
        out = {motivoDaFalha(r), onde, QString()};
        if (r.failure == AttachFailure::Login && password.isEmpty())
            // A server wants a password and none was given: say where it goes.
            out.motivo = QStringLiteral("Nenhuma senha configurada para a base de dados no servidor (defina a "
                                        "variável de ambiente KALDE_DB_SENHA ou a chave ArquivoSenha da seção "
                                        "[BancoDados] de %1)")
                             .arg(QDir::toNativeSeparators(iniPath));
        // The remaining kinds either explain themselves or, like Library, already carry the
        // engine's message inside the reason.
        if (r.failure == AttachFailure::Login || r.failure == AttachFailure::Damaged
            || r.failure == AttachFailure::LockFolder)
            out.detalhe = r.message;
        return false;
    } catch (const std::exception &e) {
        out = {QString::fromUtf8(e.what()), iniPath, {}};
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

// Goes from the general to the particular, so that the first missing thing is the one named: a
// blank year would otherwise be reported as a missing file "VORN.FDB". `falha` must not be null
// here, unlike in StatusConexao.
bool testarBaseDoAno(const QString &ano, FalhaConexao *falha)
{
    const QString programIni = programFolder() + QStringLiteral("VORN.INI");
    if (!QFileInfo(programIni).isFile()) {
        *falha = {QStringLiteral("Arquivo de configuração VORN.INI não encontrado na pasta do programa"), programIni, {}};
        return false;
    }
    if (ano.trimmed().isEmpty()) {
        *falha = {QStringLiteral("Ano do exercício não informado (chave ano da seção [VORN])"), programIni, {}};
        return false;
    }
    return StatusConexao(QStringLiteral("VORN") + ano + QStringLiteral(".FDB"), QStringLiteral("D"), falha);
}

namespace {
// Native handles of the connections opened on worker threads, by name, with
// the thread that opened each. The lock is held while a statement is
// cancelled and while an entry goes, so a handle is never used after its
// connection closed.
struct ConexaoDeExecucao {
    QVariant handle;
    // Serves only to be compared with the thread asked for; it is not dereferenced.
    QThread *thread = nullptr;
    /// Bounds the run's waits on a server that stops answering.
    std::shared_ptr<VigiaDoServidor> vigia;
};
// Guards both tables below. It is not recursive, so a function holding it must not call another
// that locks it.
QMutex g_conexoesMutex;
QHash<QString, ConexaoDeExecucao> g_conexoesDeExecucoes;
QHash<QString, ConexaoPrincipal> g_conexoesPrincipais;

// Without an application object the answer is false, and the caller is treated as the main thread.
bool foraDaThreadPrincipal()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() != app->thread();
}
} // namespace

// The connection is returned even when it could not be opened, so the caller has to check it. A
// name already in use is closed first, which also ends its watcher and drops its entry.
QSqlDatabase openYearConnection(const QString &connectionName, const YearDatabase &db)
{
    if (QSqlDatabase::contains(connectionName))
        closeYearConnection(connectionName);
    QSqlDatabase con = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    // Only worker connections are entered here, each with its own watcher; those of the main
    // thread are entered by reopenYearConnection.
    if (con.isValid() && reopenYearConnection(con, db) && foraDaThreadPrincipal()) {
        const QVariant handle = con.driver()->handle();
        auto vigia = std::make_shared<VigiaDoServidor>(handle, db, tempoDeConexao(), VigiaDoServidor::Modo::Execucao);
        const QMutexLocker lock(&g_conexoesMutex);
        g_conexoesDeExecucoes.insert(connectionName, {handle, QThread::currentThread(), std::move(vigia)});
    }
    return con;
}

// Meant to be called from a thread other than the one waiting. A thread may have several
// connections, and each gets the cancel; one without entries is left alone.
void cancelarConsultasDe(const QThread *thread)
{
    const QMutexLocker lock(&g_conexoesMutex);
    for (const ConexaoDeExecucao &c : std::as_const(g_conexoesDeExecucoes))
        if (c.thread == thread)
            platform::cancelOperation(c.handle);
}

void encerrarConsultasDe(const QThread *thread)
{
    // Comes before the lock because it takes the same mutex: called under it, the thread would
    // wait for itself.
    cancelarConsultasDe(thread);
    const QMutexLocker lock(&g_conexoesMutex);
    for (const ConexaoDeExecucao &c : std::as_const(g_conexoesDeExecucoes))
        if (c.thread == thread && c.vigia)
            c.vigia->pararLogo();
}

bool reopenYearConnection(QSqlDatabase &con, const YearDatabase &db)
{
    // The settings below take effect only at the next open, so an open connection has to be closed
    // first; on a new one this does nothing.
    con.close();
    con.setDatabaseName(db.path);
    con.setUserName(db.user);
    con.setPassword(db.password);
    // Text columns are WIN1252; the client converts them to and from UTF-8.
    con.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    const platform::TerminationSignal::AttachGuard guard;
    const bool aberta = con.open();
    // Each opening brings a new handle, and the insertion replaces the one kept under the same
    // name, so the main thread's watcher does not go on using the former one.
    if (aberta && !foraDaThreadPrincipal()) {
        const QMutexLocker lock(&g_conexoesMutex);
        g_conexoesPrincipais.insert(con.connectionName(), {con.driver()->handle(), db});
    }
    return aberta;
}

// Returns a copy in no fixed order, which can be walked without the lock; a handle in it is good
// only while its connection stays open.
QList<ConexaoPrincipal> conexoesPrincipais()
{
    const QMutexLocker lock(&g_conexoesMutex);
    return g_conexoesPrincipais.values();
}

void closeYearConnection(const QString &connectionName)
{
    {
        // The watcher ends outside the lock: it may be asking the server.
        std::shared_ptr<VigiaDoServidor> vigia;
        {
            const QMutexLocker lock(&g_conexoesMutex);
            // For a name not in the table, take gives an empty entry with a null watcher, so
            // main-thread and unknown names pass through here too. The watcher's thread is joined
            // when `vigia` leaves its scope, before the connection is closed, so it cannot abort a
            // handle that is already gone.
            vigia = g_conexoesDeExecucoes.take(connectionName).vigia;
            g_conexoesPrincipais.remove(connectionName);
        }
    }
    {
        // The false keeps Qt from opening a closed connection just to close it. The braces end
        // this copy before removeDatabase, which requires that no QSqlDatabase object still uses
        // the name.
        QSqlDatabase con = QSqlDatabase::database(connectionName, false);
        if (con.isOpen())
            con.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace shell
