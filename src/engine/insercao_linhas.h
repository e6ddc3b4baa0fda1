#pragma once

#include "app_errors.h"
#include "client_statement.h"
#include "client_transaction.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace engine {

/// Inserts text rows into one table through the Firebird client: one
/// prepared INSERT, its values handed over as the file's UTF-8 bytes, without
/// a variant or a string per value on the way. Runs inside the caller's
/// transaction; a refused row is undone by the engine as one statement and
/// names its own line.
///
/// Measured with the embedded engine (100,000 NE 601 rows): executed once a
/// row, the INSERT took 5.8 s of CPU; EXECUTE BLOCKs of 8 rows took 7.5 s,
/// since a block's typed parameters add a conversion and a copy per value.
class InsercaoLinhas {
public:
    /// `colunas`: the columns each row fills, in the order of its values.
    InsercaoLinhas(platform::ClientTransaction &transacao, const QString &tabela, const QStringList &colunas);

    /// Prepares the INSERT; false with erro() set when the engine refuses it.
    bool preparar();
    /// Writes one row (one UTF-8 value per column, in order; a null view
    /// for NULL) read from `linha`. False on a refusal (see erro(), linhaDoErro()).
    bool gravar(int linha, const QList<QByteArrayView> &valores);

    const shell::SqlError &erro() const { return *m_erro; }
    /// Line of the row the engine refused; 0 when the failure was no row's.
    int linhaDoErro() const { return m_linhaDoErro; }

private:
    QString m_tabela;
    QStringList m_colunas;
    platform::ClientStatement m_insert;
    std::optional<shell::SqlError> m_erro;
    int m_linhaDoErro = 0;
};

} // namespace engine
