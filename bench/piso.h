#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace bench {

/// One table (or view) a query reads, and the date bounds its filters put
/// on it: empty when no use of the table is bounded by a date.
struct LeituraDeTabela {
    QString tabela;
    QString condicao; ///< over the alias X ("X.DATAE <= '30.06.2023'"), or empty
};

/// The tables of `relacoes` (upper-case names) that `sql` reads after FROM or
/// JOIN, each once, with the date bounds its WHERE and ON conditions give it:
/// "alias.column" compared with a day (DATE 'yyyy-mm-dd' or 'dd.mm.yyyy'), ANDed with the
/// other conditions of the same use. A condition inside an IIF, a CASE or an
/// OR bounds nothing. A table used several times is bounded by its bounded
/// uses' conditions ORed: a use without a date looks rows up by key from
/// rows the dates bound. A table no use bounds is read whole.
QList<LeituraDeTabela> tabelasLidas(const QString &sql, const QSet<QString> &relacoes);

/// The tables of several queries, each read once with the widest bounds.
QList<LeituraDeTabela> unirLeituras(const QList<QList<LeituraDeTabela>> &leituras);

/// The statement that reads the table once within its bounds.
QString consultaDoPiso(const LeituraDeTabela &leitura);

} // namespace bench
