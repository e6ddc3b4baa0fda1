#pragma once

#include "transaction_scope.h"
#include "year_database.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

namespace shell {

class TCadCli;

/// The working exercise year: from VORN.INI when `dm` connects, then from
/// CADCLI.MEXER once the main window is shown.
QString mexer();
void setMexer(const QString &year);

/// The main connection `dm` to the year database (named "dm" among Qt's
/// connections) with the client record and the shared transaction.
class Tdm : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kConnectionName = "dm";

    explicit Tdm(QObject *parent = nullptr);
    ~Tdm() override;

    /// Tests the database and opens the connection. When the test fails the
    /// user is told that the database was not found, termination is
    /// requested and false is returned; a failed open after a good test
    /// throws SqlError.
    bool open();
    /// Closes and opens again (after a lost connection), test included.
    bool reconnect();
    bool isOpen() const;

    QSqlDatabase conexao() const;
    TCadCli *cadCli() const { return m_cadCli.get(); }
    const YearDatabase &database() const { return m_database; }

    /// The shared transaction of `_Transacao`, null when none is open.
    bool inTransaction() const { return m_shared != nullptr; }
    TransactionScope *sharedTransaction() const { return m_shared.get(); }
    void beginShared();
    void endShared(bool commit);

private:
    bool conexaoBeforeConnect();

    YearDatabase m_database;
    std::unique_ptr<TCadCli> m_cadCli;
    std::unique_ptr<TransactionScope> m_shared;
};

/// The second connection `dmFD` (named "dmFD") used by the generator and the
/// body and manager registrations, with its free query `qryAux`.
class TdmFD : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kConnectionName = "dmFD";

    explicit TdmFD(QObject *parent = nullptr);
    ~TdmFD() override;

    bool open();
    /// Opens the connection again (after a lost connection; `dm` has run
    /// the connection test); throws DatabaseError when it fails.
    void reconnect();
    bool isOpen() const;
    QSqlDatabase conFD() const;
    const YearDatabase &database() const { return m_database; }

    /// Runs a query text on qryAux; false, without a word, on any failure.
    bool FDSelect(const QString &sql);
    QSqlQuery &qryAux() { return *m_qryAux; }

private:
    YearDatabase m_database;
    std::unique_ptr<QSqlQuery> m_qryAux;
};

/// The data modules alive now; null before they are created.
Tdm *dm();
TdmFD *dmFD();

/// Commands of the shared transaction on `dm`: "BEGIN", "COMMIT", "ROLLBACK"
/// (exactly, upper case); anything else does nothing. Throws SqlError when
/// the database refuses.
void _Transacao(const QString &command);

} // namespace shell
