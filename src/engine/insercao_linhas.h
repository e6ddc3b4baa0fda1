#pragma once

#include "app_errors.h"
#include "client_statement.h"
#include "client_transaction.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace engine {

/// Inserts text rows into one table through the Firebird client: one
/// prepared INSERT, its values handed over as the file's bytes, without a
/// variant or a string per value on the way. Runs inside the caller's
/// transaction; a refused row is undone by the engine as one statement and
/// names its own line.
///
/// A row whose values all fit their WIN1252 columns goes in that code page,
/// through parameters cast to no character set: the engine then copies its
/// values instead of converting each from UTF-8, which took a third of its
/// instructions and a fifth of the CPU time of an NE 601 import. Any other
/// row goes as UTF-8, so the engine itself refuses what does not fit, in its
/// words, or drops the blanks past a column's end as it always did.
///
/// Measured with the embedded engine (100,000 NE 601 rows): executed once a
/// row, the INSERT took 5.8 s of CPU; EXECUTE BLOCKs of 8 rows took 7.5 s,
/// since a block's typed parameters add a conversion and a copy per value.
class InsercaoLinhas {
public:
    /// `colunas`: the columns each row fills, in the order of its values.
    InsercaoLinhas(platform::ClientTransaction &transacao, const QString &tabela, const QStringList &colunas);

    /// Prepares the INSERT; false with erro() set when the engine refuses it.
    /// `larguras1252`: the width of each column of the table kept in WIN1252
    /// (shell::largurasColunasWin1252); empty sends every value as UTF-8.
    bool preparar(const QHash<QString, int> &larguras1252);
    /// Writes one row (one UTF-8 value per column, in order; a null view
    /// for NULL) read from `linha`. False on a refusal (see erro(), linhaDoErro()).
    bool gravar(int linha, const QList<QByteArrayView> &valores);

    const shell::SqlError &erro() const { return *m_erro; }
    /// Line of the row the engine refused; 0 when the failure was no row's.
    int linhaDoErro() const { return m_linhaDoErro; }

private:
    /// The INSERT's text; `em1252`: the WIN1252 columns' parameters cast to
    /// no character set.
    QString textoInsert(bool em1252) const;
    /// Sets the row's values on m_em1252; false when one cannot go so (a
    /// letter outside the code page, wider than its column).
    bool valoresEm1252(const QList<QByteArrayView> &valores);
    bool prepararInsert(platform::ClientStatement &insert, bool em1252);
    bool falhou(const platform::ClientStatement &insert, int linha);

    QString m_tabela;
    QStringList m_colunas;
    QList<int> m_larguras1252; ///< per column: its width in WIN1252; 0 when not kept so
    platform::ClientStatement m_insert;
    platform::ClientStatement m_em1252;
    bool m_com1252 = false; ///< m_em1252 is prepared
    QByteArray m_convertido;
    std::optional<shell::SqlError> m_erro;
    int m_linhaDoErro = 0;
};

} // namespace engine
