/*
 * Reads and updates the CADCLI record and reads CONFIG_VORN parameters over one connection.
 * refreshConnection sets the connection's context and loads the record's fields through
 * GetParametros. The FiltraDB method supplies the condition that narrows these statements to one
 * DB, and is empty for structures older than the script number that GetEstruturaDB checks.
 * Parameters are cached until GetParametros runs again. The free functions at the end reach the
 * shared object through dm() and return a fallback when there is none.
 */
#include "cad_cli.h"

#include "app_errors.h"
#include "data_modules.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace shell {
namespace {

// Structures from this script number on keep several entities apart by DB.
constexpr int kScriptEstruturaDB = 15344;

// Throws on failure, so a caller can go straight to next() on the returned query.
QSqlQuery run(QSqlDatabase con, const QString &sql)
{
    QSqlQuery q(con);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        throw SqlError(q.lastError());
    return q;
}

// The separator character keeps pairs apart that would otherwise join alike, such as AB with C and
// A with BC.
QString configKey(const QString &modulo, const QString &parametro) { return modulo + QChar(0x1F) + parametro; }

// Column names reach SQL text only when they look like one.
void requireColumnName(const QString &column)
{
    // A column name cannot be a bound parameter, so it is checked before being joined to the
    // statement: a letter first, then at most 62 letters, digits, underscores or dollar signs.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!name.match(column).hasMatch())
        throw AppError(QStringLiteral("Nome de campo inválido: ") + column);
}

} // namespace

TCadCli::TCadCli(QSqlDatabase connection, int db) : m_connection(std::move(connection)), m_db(db)
{
    refreshConnection(db);
}

// A negative db does not open the connection and forgets the script number, so the next
// GetEstruturaDB reads VERSAO again. The context is set before GetParametros runs its queries.
void TCadCli::refreshConnection(int db)
{
    m_db = db;
    if (db < 0)
        m_nroScript = -1;
    else if (!m_connection.isOpen())
        m_connection.open();
    if (connected()) {
        setContextoDB(m_connection);
        GetParametros();
    }
}

// Takes the connection as a parameter, so one other than the member can receive the same _DB
// value. A closed one is left alone.
void TCadCli::setContextoDB(QSqlDatabase connection)
{
    if (!connection.isOpen())
        return;
    QSqlQuery q(connection);
    q.exec(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', '%1');").arg(m_db));
}

void TCadCli::GetParametros()
{
    if (!connected())
        return;
    // Dropping the cache makes the next RETORNA_PARAMETRO load the parameters again.
    m_configLoaded = false;
    m_config.clear();

    const QString select = QStringLiteral("select est, mexer, cgc, SEMXML, clnt1, CICLO_PPA, CONTROLE_RESERVA, cid, CGC, "
                                          "ENDERE, PCASP, CIDADE_IBGE from cadcli ")
                           + FiltraDB(QString(), QStringLiteral("WHERE"));
    QSqlQuery q(m_connection);
    q.setForwardOnly(true);
    if (!q.exec(select)) {
        // An older database: add the newer columns, whatever fails.
        for (const char *ddl : {"ALTER TABLE CADCLI ADD SEMXML VARCHAR(1);", "ALTER TABLE CADCLI ADD CICLO_PPA INTEGER;",
                                "ALTER TABLE CADCLI ADD PCASP VARCHAR(1);",
                                "ALTER TABLE CADCLI ADD CIDADE_IBGE VARCHAR(7);"}) {
            // Each column gets its own statement because one that already exists makes its ALTER
            // fail, and that must not stop the others.
            QSqlQuery alter(m_connection);
            alter.exec(QLatin1String(ddl));
        }
        // If the select still fails, run() throws, so a cause other than the added columns is
        // reported.
        q = run(m_connection, select);
    }
    // With no row, the fields keep their former values.
    if (!q.next())
        return;
    const auto text = [&](const char *column) { return q.value(QLatin1String(column)).toString(); };
    m_exercicio = text("MEXER");
    m_estado = text("EST");
    m_cnpj = text("CGC");
    // Only S counts as true; null or any other text is false.
    m_semXml = text("SEMXML") == QLatin1String("S");
    m_clnt1 = text("CLNT1");
    m_cicloPpa = q.value(QStringLiteral("CICLO_PPA")).toInt();
    m_controleReserva = text("CONTROLE_RESERVA") == QLatin1String("S");
    m_cidade = text("CID");
    m_endereco = text("ENDERE");
    m_pcasp = text("PCASP") == QLatin1String("S");
    m_cidadeIbge = text("CIDADE_IBGE");
}

// Reads the script number once: a value of zero or more means it is known. If VERSAO has no row it
// stays negative and the next call asks again. Script 15343 gives false, 15344 gives true.
bool TCadCli::GetEstruturaDB()
{
    if (!connected() || m_nroScript >= 0)
        return m_estruturaDB;
    m_estruturaDB = false;
    QSqlQuery q = run(m_connection, QStringLiteral("SELECT NROSCRIPT FROM VERSAO"));
    if (q.next()) {
        m_nroScript = q.value(0).toInt();
        m_estruturaDB = m_nroScript >= kScriptEstruturaDB;
    }
    return m_estruturaDB;
}

// A result of -1 tells FiltraDB to add no condition.
int TCadCli::GetDB() { return GetEstruturaDB() ? m_db : -1; }

// Returns a fragment with its own surrounding spaces, ready to append to a statement. For DB 3,
// alias A and connector WHERE it gives WHERE A.DB = 3; a negative DB gives empty text, leaving the
// statement unfiltered.
QString TCadCli::FiltraDB(const QString &alias, const QString &connector)
{
    const int db = GetDB();
    if (db < 0)
        return {};
    QString out = QStringLiteral(" ");
    if (!connector.trimmed().isEmpty())
        out += QLatin1Char(' ') + connector.trimmed() + QLatin1Char(' ');
    if (!alias.trimmed().isEmpty())
        out += alias.trimmed() + QLatin1Char('.');
    return out + QStringLiteral("DB = ") + QString::number(db) + QLatin1Char(' ');
}

QString TCadCli::RETORNA_PARAMETRO(const QString &modulo, const QString &parametro)
{
    if (!connected())
        return {};
    if (!m_configLoaded) {
        QSqlQuery q = run(m_connection, QStringLiteral("SELECT A.MODULO, A.PARAMETRO, A.VALOR FROM CONFIG_VORN A ")
                                            + FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")));
        while (q.next()) {
            const QString key = configKey(q.value(0).toString(), q.value(1).toString());
            // The first row read for a module and parameter wins; later duplicates are ignored.
            if (!m_config.contains(key))
                m_config.insert(key, q.value(2).toString().trimmed());
        }
        m_configLoaded = true;
    }
    // An unknown parameter gives an empty text, just like one stored blank.
    return m_config.value(configKey(modulo, parametro));
}

QString TCadCli::GetEmpresa()
{
    if (!connected())
        return {};
    QSqlQuery q = run(m_connection, QStringLiteral("select empresa from cadcli ") + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")));
    return q.next() ? q.value(0).toString() : QString();
}

QString TCadCli::GetEmpresaTipo()
{
    if (!connected())
        return {};
    // The connector is AND because the condition continues the join's ON clause; in an inner join
    // it filters the rows as a WHERE would.
    QSqlQuery q = run(m_connection, QStringLiteral("select a.tipo from tabempresa a inner join cadcli b on b.empresa = a.empresa ")
                                        + FiltraDB(QStringLiteral("B"), QStringLiteral("AND")));
    return q.next() ? q.value(0).toString() : QString();
}

QString TCadCli::GetCampo(const QString &column)
{
    if (!connected())
        return {};
    QSqlQuery q = run(m_connection, QStringLiteral("select * from cadcli ") + FiltraDB(QString(), QStringLiteral("WHERE")));
    // The name is looked up in the result's columns and never enters the SQL. Checking before
    // next() reports an unknown column even when no row matches.
    const int index = q.record().indexOf(column);
    if (index < 0)
        throw AppError(QStringLiteral("Campo: ") + column + QStringLiteral(" não encontrado na tabela cadcli.\r\n")
                       + QStringLiteral("Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
    return q.next() ? q.value(index).toString() : QString();
}

// Empty text is stored as NULL. The update reaches every CADCLI row when FiltraDB gives no
// condition.
void TCadCli::SetCampo(const QString &column, const QString &value)
{
    if (!connected())
        return;
    requireColumnName(column);
    QSqlQuery q(m_connection);
    const QString condition = FiltraDB(QString(), QStringLiteral("WHERE"));
    bool ok;
    if (value.isEmpty()) {
        ok = q.exec(QStringLiteral("UPDATE CADCLI SET ") + column + QStringLiteral(" = NULL ") + condition);
    } else {
        // The value travels as a bound text; the engine converts it to the
        // column's type and raises its own error when it cannot.
        ok = q.prepare(QStringLiteral("UPDATE CADCLI SET ") + column + QStringLiteral(" = CAST(? AS VARCHAR(8000)) ") + condition);
        if (ok) {
            q.addBindValue(value);
            ok = q.exec();
        }
    }
    if (!ok)
        throw SqlError(q.lastError());
}

QString TCadCli::readCached(QString *cache, const char *column)
{
    // A blank value does not count as cached, so it is queried again on each call; without a
    // connection the last value is returned.
    if (connected() && cache->trimmed().isEmpty()) {
        QSqlQuery q = run(m_connection, QStringLiteral("select %1 FROM CADCLI ").arg(QLatin1String(column))
                                            + FiltraDB(QString(), QStringLiteral("WHERE")));
        if (q.next())
            *cache = q.value(0).toString();
    }
    return *cache;
}

QString TCadCli::GetTRAVA() { return readCached(&m_trava, "TRAVA"); }
QString TCadCli::GetTRAVADIARIO() { return readCached(&m_travaDiario, "TRAVADIARIO"); }

void TCadCli::SetTrava(const QString &value)
{
    if (connected())
        SetCampo(QStringLiteral("TRAVA"), value);
}

void TCadCli::SetTravaDiario(const QString &value)
{
    if (connected())
        SetCampo(QStringLiteral("TRAVADIARIO"), value);
}

QString FiltraDB(const QString &alias, const QString &connector)
{
    // Without a data module or its record object the condition is empty, so callers can still
    // append it.
    Tdm *d = dm();
    return d && d->cadCli() ? d->cadCli()->FiltraDB(alias, connector) : QString();
}

QString CadCliExercicio()
{
    Tdm *d = dm();
    // The fallback keeps the four-character form of a year.
    return d && d->cadCli() ? d->cadCli()->Exercicio() : QStringLiteral("0000");
}

} // namespace shell
