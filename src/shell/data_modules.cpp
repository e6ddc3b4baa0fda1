#include "data_modules.h"

#include "app_errors.h"
#include "cad_cli.h"
#include "message_sink.h"
#include "termination.h"

#include <QSqlError>

namespace shell {
namespace {
QString g_mexer;
Tdm *g_dm = nullptr;
TdmFD *g_dmFD = nullptr;

const QString kNaoEncontrada = QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");

// The connection test both data modules run before connecting.
bool testYearDatabase(const QString &ano, MessageIcon icon)
{
    if (StatusConexao(QStringLiteral("VORN") + ano + QStringLiteral(".FDB"), QStringLiteral("D")))
        return true;
    messageSink().show({QStringLiteral("Erro na Base de Dados"), kNaoEncontrada, icon});
    requestTermination();
    return false;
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
    if (!con.isOpen())
        throw SqlError(con.lastError());
    m_inTransaction = false;
    if (!m_cadCli)
        m_cadCli = std::make_unique<TCadCli>(con, -1);
    return true;
}

bool Tdm::reconnect()
{
    QSqlDatabase con = conexao();
    con.close();
    m_inTransaction = false;
    if (!conexaoBeforeConnect())
        return false;
    if (!reopenYearConnection(con, m_database))
        throw SqlError(con.lastError());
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

bool TdmFD::isOpen() const { return conFD().isOpen(); }

QSqlDatabase TdmFD::conFD() const { return QSqlDatabase::database(QLatin1String(kConnectionName), false); }

bool TdmFD::FDSelect(const QString &sql)
{
    if (!m_qryAux)
        return false;
    m_qryAux->finish();
    return m_qryAux->exec(sql);
}

void _Transacao(const QString &command)
{
    Tdm *d = dm();
    if (!d)
        return;
    QSqlDatabase con = d->conexao();
    if (command == QLatin1String("BEGIN")) {
        if (!d->inTransaction()) {
            if (!con.transaction())
                throw SqlError(con.lastError());
            d->setInTransaction(true);
        }
    } else if (command == QLatin1String("COMMIT")) {
        if (d->inTransaction()) {
            d->setInTransaction(false);
            if (!con.commit())
                throw SqlError(con.lastError());
        }
    } else if (command == QLatin1String("ROLLBACK")) {
        if (d->inTransaction()) {
            d->setInTransaction(false);
            if (!con.rollback())
                throw SqlError(con.lastError());
        }
    }
}

} // namespace shell
