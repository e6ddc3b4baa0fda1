#include "data_modules.h"

#include "app_errors.h"
#include "cad_cli.h"
#include "firebird_client.h"
#include "message_sink.h"
#include "termination.h"

#include <QSqlError>
#include <optional>

namespace shell {
namespace {
QString g_mexer;
Tdm *g_dm = nullptr;
TdmFD *g_dmFD = nullptr;

void recusarBase(const FalhaConexao &falha, MessageIcon icon)
{
    messageSink().show({QStringLiteral("Erro na Base de Dados"), mensagemFalhaDaBase(falha), icon});
    requestTermination();
}

// The connection test both data modules run before connecting. The reason
// and the path go on a line under the product's message: without them the
// user cannot tell a missing file from a locked or refused one.
bool testYearDatabase(const QString &ano, MessageIcon icon)
{
    FalhaConexao falha;
    if (testarBaseDoAno(ano, &falha))
        return true;
    recusarBase(falha, icon);
    return false;
}

// SQLCODE -551: the engine refused a privilege the user was never granted.
bool semPermissao(const QSqlError &error)
{
    return error.nativeErrorCode() == QLatin1String("-551")
        || error.databaseText().contains(QLatin1String("no permission for"), Qt::CaseInsensitive);
}

// What the trial attachment cannot see: damaged data pages (it reads the
// header only) fail at the first read, and so does a server user that may
// log in but was given no rights on the database. Start-up reads the client
// record first, and says which of the two it met.
std::optional<FalhaConexao> leituraRecusada(QSqlDatabase con, const YearDatabase &database)
{
    QSqlError error = con.lastError();
    if (con.isOpen()) {
        QSqlQuery probe(con);
        probe.setForwardOnly(true);
        if (probe.exec(QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI")))
            return std::nullopt;
        error = probe.lastError();
    }
    const QString engine = error.databaseText();
    if (platform::isDamageText(engine))
        return FalhaConexao{motivoArquivoDanificado(), database.path, engine};
    if (con.isOpen() && semPermissao(error))
        return FalhaConexao{motivoSemPermissaoDeLeitura(database.user), database.path, engine};
    return std::nullopt;
}
} // namespace

QString mexer() { return g_mexer; }
void setMexer(const QString &year) { g_mexer = year; }

Tdm *dm() { return g_dm; }
TdmFD *dmFD() { return g_dmFD; }

Tdm::Tdm(QObject *parent) : QObject(parent) { g_dm = this; }

Tdm::~Tdm()
{
    m_cadCli.reset();
    m_shared.reset();
    closeYearConnection(QLatin1String(kConnectionName));
    if (g_dm == this)
        g_dm = nullptr;
}

bool Tdm::conexaoBeforeConnect()
{
    const QString ano = anoDoPrograma();
    setMexer(ano);
    if (!testYearDatabase(ano, MessageIcon::Error))
        return false;
    m_database = yearDatabase(ano);
    return true;
}

bool Tdm::open()
{
    if (!conexaoBeforeConnect())
        return false;
    QSqlDatabase con = openYearConnection(QLatin1String(kConnectionName), m_database);
    if (const std::optional<FalhaConexao> recusada = leituraRecusada(con, m_database)) {
        closeYearConnection(QLatin1String(kConnectionName));
        recusarBase(*recusada, MessageIcon::Error);
        return false;
    }
    if (!con.isOpen())
        throw SqlError(con.lastError());
    m_shared.reset();
    if (!m_cadCli)
        m_cadCli = std::make_unique<TCadCli>(con, -1);
    return true;
}

bool Tdm::reconnect()
{
    QSqlDatabase con = conexao();
    if (m_shared)
        m_shared->rollback();
    m_shared.reset();
    con.close();
    if (!conexaoBeforeConnect())
        return false;
    if (!reopenYearConnection(con, m_database))
        throw SqlError(con.lastError());
    // The entity's context belongs to the attachment.
    if (m_cadCli)
        m_cadCli->setContextoDB(con);
    return true;
}

bool Tdm::isOpen() const { return conexao().isOpen(); }

QSqlDatabase Tdm::conexao() const { return QSqlDatabase::database(QLatin1String(kConnectionName), false); }

TdmFD::TdmFD(QObject *parent) : QObject(parent) { g_dmFD = this; }

TdmFD::~TdmFD()
{
    m_qryAux.reset();
    closeYearConnection(QLatin1String(kConnectionName));
    if (g_dmFD == this)
        g_dmFD = nullptr;
}

bool TdmFD::open()
{
    const QString ano = anoDoPrograma();
    if (!testYearDatabase(ano, MessageIcon::None))
        return false;
    m_database = yearDatabase(ano);
    QSqlDatabase con = openYearConnection(QLatin1String(kConnectionName), m_database);
    if (!con.isOpen())
        throw DatabaseError(engineMessage(con.lastError()));
    m_qryAux = std::make_unique<QSqlQuery>(con);
    return true;
}

void TdmFD::reconnect()
{
    m_qryAux.reset();
    QSqlDatabase con = conFD();
    if (!reopenYearConnection(con, m_database))
        throw DatabaseError(engineMessage(con.lastError()));
    m_qryAux = std::make_unique<QSqlQuery>(con);
}

bool TdmFD::isOpen() const { return conFD().isOpen(); }

QSqlDatabase TdmFD::conFD() const { return QSqlDatabase::database(QLatin1String(kConnectionName), false); }

bool TdmFD::FDSelect(const QString &sql)
{
    if (!m_qryAux)
        return false;
    m_qryAux->finish();
    return m_qryAux->exec(sql);
}

void Tdm::beginShared()
{
    if (!m_shared)
        m_shared = std::make_unique<TransactionScope>(conexao());
}

void Tdm::endShared(bool commit)
{
    if (!m_shared)
        return;
    // The scope is released before a failed commit is reported, so the next
    // save starts clean instead of committing half-done work.
    std::unique_ptr<TransactionScope> scope = std::move(m_shared);
    if (commit)
        scope->commit();
    else
        scope->rollback();
}

void _Transacao(const QString &command)
{
    Tdm *d = dm();
    if (!d)
        return;
    if (command == QLatin1String("BEGIN"))
        d->beginShared();
    else if (command == QLatin1String("COMMIT"))
        d->endShared(true);
    else if (command == QLatin1String("ROLLBACK"))
        d->endShared(false);
}

} // namespace shell
