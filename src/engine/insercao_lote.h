#pragma once

#include "app_errors.h"
#include "client_statement.h"
#include "client_transaction.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace engine {

/// Inserts text rows into one table in blocks: an EXECUTE BLOCK of many
/// INSERTs with bound parameters costs the engine one request instead of one
/// per row, which is what makes wide rows fast (Firebird 3 has no batch API).
/// The values go to the client as the file's UTF-8 bytes, without a variant
/// or a string per value on the way.
/// Runs inside the caller's transaction; a refused block is undone by the
/// engine as one statement and its rows are retried one by one, so a failure
/// still names its own line.
class InsercaoEmLote {
public:
    /// `colunas`: the columns each row fills, in the order of its values.
    InsercaoEmLote(platform::ClientTransaction &transacao, const QString &tabela, const QStringList &colunas);

    /// Prepares the single-row INSERT and the block; false with erro() set
    /// when even the single-row INSERT is refused.
    bool preparar();
    /// Queues one row (one UTF-8 value per column, in order; a null view
    /// for NULL) read from `linha`; writes a full block. False on a refused
    /// write (see erro(), linhaDoErro()).
    bool adicionar(int linha, const QList<QByteArrayView> &valores);
    bool adicionar(int linha, const QStringList &valores);
    /// Writes the rows still queued.
    bool concluir();

    /// Rows in one block: about 400 values (1 when the engine refused every block size).
    int linhasPorBloco() const { return m_linhasPorBloco; }
    /// Rows written by whole blocks (the others went one by one).
    int linhasEmBlocos() const { return m_linhasEmBlocos; }
    const shell::SqlError &erro() const { return *m_erro; }
    /// Line of the row the engine refused; 0 when the failure was no row's.
    int linhaDoErro() const { return m_linhaDoErro; }

private:
    QString textoBloco(int linhas) const;
    bool gravarBloco();
    bool gravarUmaAUma(qsizetype de, qsizetype ate);

    void definir(platform::ClientStatement &comando, int parametro, qsizetype valor) const;
    bool falhou(const platform::ClientStatement &comando, int linha);

    QString m_tabela;
    QStringList m_colunas;
    int m_linhasPorBloco;
    platform::ClientStatement m_umaLinha;
    platform::ClientStatement m_bloco;
    bool m_comBloco = false;
    QList<int> m_linhas;       ///< line of each queued row
    QByteArray m_dados;        ///< queued values' bytes, row after row
    /// Start and size in m_dados of each queued value; size -1 for NULL.
    std::vector<std::pair<qsizetype, qsizetype>> m_valores;
    std::optional<shell::SqlError> m_erro;
    int m_linhaDoErro = 0;
    int m_linhasEmBlocos = 0;
};

} // namespace engine
