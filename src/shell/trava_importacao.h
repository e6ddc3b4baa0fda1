#pragma once

#include "client_error.h"
#include "client_transaction.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

namespace shell {

/// Name of the table where imports hold their months against other desks.
inline constexpr const char *kTabelaTravas = "KALDE_IMPORTACAO";

/// Holds, while it lives, the months an import writes, against every other
/// desk of the same database: one row per kind of import and month in
/// KALDE_IMPORTACAO, inserted or updated by a transaction of its own that is
/// never committed. Another desk meets the row at once (its transaction does
/// not wait), and the row goes with the transaction, so a desk that dies
/// (its attachment gone) lets go of its months.
class TravaImportacao {
public:
    enum class Resultado {
        Obtida, ///< every month is held
        EmUso,  ///< another import holds some of them (emUso()); none is held
        Falha,  ///< the database refused (erro()); none is held
    };

    /// `origem`: the kind of import ("HISTORICO"), so that kinds do not stop each other.
    TravaImportacao(QSqlDatabase db, const QString &origem);
    ~TravaImportacao();

    TravaImportacao(const TravaImportacao &) = delete;
    TravaImportacao &operator=(const TravaImportacao &) = delete;

    /// Holds all `meses` ("01" to "12") or none. The table is created when
    /// the database lacks it (one made by an earlier version).
    Resultado travar(const QStringList &meses);
    /// Lets go of the months now.
    void soltar();

    /// The months another import holds, after EmUso.
    const QStringList &emUso() const { return m_emUso; }
    const platform::ClientError &erro() const { return m_erro; }

    /// Creates KALDE_IMPORTACAO when the database lacks it; false with
    /// erro set when it cannot.
    static bool garantirTabela(QSqlDatabase db, platform::ClientError *erro);

private:
    QSqlDatabase m_db;
    QString m_origem;
    std::unique_ptr<platform::ClientTransaction> m_transacao;
    QStringList m_emUso;
    platform::ClientError m_erro;
};

} // namespace shell
