#pragma once

#include <QSqlDatabase>
#include <QList>
#include <QString>
#include <QVariant>

class QThread;

namespace shell {

/// Where and as whom the year database is opened.
///
/// The user name is key `Usuario` of section `BancoDados` of the VORN.INI in
/// use (default QTRVORN8). The password is never kept in an INI file: it is
/// the environment variable KALDE_DB_SENHA, or else the first line of the
/// file named by key `ArquivoSenha` of that section (relative to the INI's
/// folder), which only its owner may read. Embedded databases need none.
struct YearDatabase {
    QString path;          ///< "path" (embedded) or "server:path"
    QString user;
    QString password;
    QString clientLibrary; ///< the Firebird client of the connection test
};

/// Why the year database cannot be used: a reason the user can act on and
/// the file or address it concerns.
struct FalhaConexao {
    QString motivo;
    QString caminho;
    /// The engine's own words, shown below the reason when they add to it.
    QString detalhe;
    /// "motivo: caminho", the line shown under the start-up message.
    QString texto() const;
};

/// The start-up message for a year database that cannot be used: the
/// product's sentence, then the reason and the path, then the engine's text.
QString mensagemFalhaDaBase(const FalhaConexao &falha);

/// The reason given for a damaged database file.
QString motivoArquivoDanificado();

/// The reason given when the server lets `user` in but grants no reading
/// of the database's tables.
QString motivoSemPermissaoDeLeitura(const QString &user);

/// How long a trial attachment waits for a database server that does not
/// answer: key `TempoConexao` (seconds) of section `BancoDados` of the
/// VORN.INI in use; 30 when missing or not a positive number.
int tempoDeConexao();

/// Exercise year of key `ano` in the VORN.INI of the program's folder.
QString anoDoPrograma();

/// Login to the databases, from the settings described above. False, with
/// the reason, when the password file is refused (readable by others,
/// missing or unreadable); the user name is set all the same.
bool loginDoBanco(QString *user, QString *password, FalhaConexao *falha = nullptr);

/// The server part of a database path: "192.168.0.10/3050" of
/// "192.168.0.10/3050:/dados/VORN2023.FDB"; empty for a local file (a drive
/// letter is no server).
QString servidorDaBase(const QString &path);

/// The year database of `ano`: CaminhoDB("B") + "VORN" + ano + ".FDB".
YearDatabase yearDatabase(const QString &ano);

/// The connection test: the database of `fileName` in the folder of path
/// code `code` (its first "D" read as "B") can be attached and detached.
/// On failure `falha` tells why (missing file, damaged file, no write
/// permission, in use by another program, login refused, server out of
/// reach, refused settings).
bool StatusConexao(const QString &fileName, const QString &code, FalhaConexao *falha);
bool StatusConexao(const QString &fileName, const QString &code, QString *error = nullptr);

/// The test the data modules run before connecting: VORN.INI of the
/// program's folder, its year `ano`, then StatusConexao of that year's file.
bool testarBaseDoAno(const QString &ano, FalhaConexao *falha);

/// Adds (or replaces) a Qt connection of that name to the year database and
/// opens it. The returned handle is invalid when the driver is missing;
/// isOpen() tells whether it opened, lastError() why not.
QSqlDatabase openYearConnection(const QString &connectionName, const YearDatabase &db);

/// Closes an existing connection and opens it again on `db`; copies of the
/// handle (held by the client record, queries) see the reopened connection.
bool reopenYearConnection(QSqlDatabase &connection, const YearDatabase &db);

/// Closes and removes a Qt connection opened by openYearConnection.
void closeYearConnection(const QString &connectionName);

/// Cancels, through the client, the statement running on every connection
/// that `thread` opened through openYearConnection (a run's own), so a run
/// asked to stop does not first finish a long query. Between two statements
/// the engine fails the attachment's next call instead.
void cancelarConsultasDe(const QThread *thread);
/// A connection of the main thread (the data modules'), as a watcher on
/// another thread may close it: its driver handle and its database.
struct ConexaoPrincipal {
    QVariant handle;
    YearDatabase base;
};
/// The open connections of the main thread.
QList<ConexaoPrincipal> conexoesPrincipais();

/// cancelarConsultasDe, and where the connections reach a server, they are
/// closed on the client side unless their thread ends within a moment: the
/// program is ending and need not wait for a server that keeps silent.
void encerrarConsultasDe(const QThread *thread);

} // namespace shell
