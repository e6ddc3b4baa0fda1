#pragma once

#include <QSqlDatabase>
#include <QString>

namespace bench {

/// Turns a demo year database into a large municipality: the commitments
/// with their liquidations and payments copied until about
/// 100,000 x `escala` commitments, and the ledger entries until about
/// 100,000 x `escala` entries. Every copy gets keys of its own (the key
/// relations between the tables kept) and its dates moved by 0 to 10 months,
/// so the rows spread over the year. Bank accounts, procurement, payroll and
/// budget stay as the demo has them. Returns an empty text, or what failed.
QString ampliarMunicipio(QSqlDatabase db, double escala);

} // namespace bench
