/*
 * Turns the text of a failed save into messages for the user and, when the outcome asks for it, a
 * request to end the application. A lost connection is tried first and, once handled, ends the
 * matter there. Otherwise tratarErroOutcome decides the messages, with a reader at hand for
 * looking up parameters and blocking data in the year database. A lookup opens its own connection
 * and closes it before it returns, so none of them is still open when the messages are shown.
 */
#include "tratar_erro.h"

#include "cad_cli.h"
#include "reconexao.h"
#include "error_translation.h"
#include "message_sink.h"
#include "termination.h"
#include "year_database.h"
#include "ini_file.h"
#include "ini_paths.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace shell {
namespace {

// A connection of its own, opened for one step and closed after it.
class TemporaryConnection {
public:
    TemporaryConnection()
    {
        const QString ano = platform::IniFile(iniEmUso(QStringLiteral("VORN.INI")))
                                .readString(QStringLiteral("VORN"), QStringLiteral("Ano"));
        m_db = openYearConnection(m_name, yearDatabase(ano));
    }
    ~TemporaryConnection()
    {
        // Qt complains when a connection is removed while a QSqlDatabase still refers to it, so
        // the member lets go before the close by name.
        m_db = QSqlDatabase();
        closeYearConnection(m_name);
    }
    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase db() const { return m_db; }

private:
    // Both lookups use this one name, so two of these objects must not live at the same time.
    QString m_name = QStringLiteral("tratar_erro");
    QSqlDatabase m_db;
};

class YearDatabaseReader : public TratarErroDatabase {
public:
    std::optional<DescontoParametros> descontoParametros() override
    {
        TemporaryConnection con;
        if (!con.isOpen())
            return std::nullopt;
        const auto read = [&](const char *parametro) -> std::optional<QString> {
            // Local to the call, so the query is gone before con closes the connection.
            QSqlQuery q(con.db());
            const QString sql = QStringLiteral("SELECT A.* FROM CONFIG_VORN A WHERE A.modulo = 'TAVRIN' AND A.parametro = '%1' ")
                                    .arg(QLatin1String(parametro))
                                + FiltraDB(QStringLiteral("A"), QStringLiteral("AND"));
            if (!q.exec(sql))
                return std::nullopt;
            // A missing row gives an empty string and only a failed query gives nullopt, so an
            // absent parameter still counts as read.
            return q.next() ? q.value(QStringLiteral("VALOR")).toString().trimmed() : QString();
        };
        const auto r = read("RECEITA_DETALHE");
        const auto c = read("CTA_PAG_DESCO");
        if (!r || !c)
            return std::nullopt;
        return DescontoParametros{*r, *c};
    }

    std::optional<BloqueioBanco> bloqueio() override
    {
        TemporaryConnection con;
        if (!con.isOpen())
            return std::nullopt;
        QSqlQuery q(con.db());
        if (!q.exec(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI")))
            return std::nullopt;
        // Without a row in CADCLI the struct goes back as constructed; nullopt is kept for a
        // failed connection or query.
        BloqueioBanco b;
        if (q.next()) {
            b.bloqBanco = q.value(0).toString();
            b.bloqNome = q.value(1).toString();
            b.bloqMsg = q.value(2).toString();
        }
        return b;
    }
};

} // namespace

bool Tratar_Erro(const QString &errorText)
{
    // Not a refusal of the data: the connection went away under the save.
    if (tratarConexaoPerdida(errorText, registroNaoGravado()))
        return true;
    YearDatabaseReader reader;
    const ErrorOutcome outcome = tratarErroOutcome(errorText, reader);
    for (const UserMessage &message : outcome.messages) {
        QCoreApplication::processEvents();
        messageSink().show(message);
    }
    // Asked for only after the loop, so the user has seen every message first.
    if (outcome.terminate)
        requestTermination();
    return true;
}

} // namespace shell
