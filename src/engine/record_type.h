#pragma once

#include "colunas_opcionais.h"
#include "linha.h"

#include <QString>
#include <QStringList>

namespace engine {

/// Values of a generation run that reach the lines and the queries. Queries
/// receive only these, formatted by the program: never text a user typed.
struct RunParams {
    QString muniCod;       ///< municipality code
    QString exercOrc;      ///< year followed by "00"
    QString entidades;     ///< entity numbers separated by ", "
    QString dataIni;       ///< first day of the month, "dd.mm.yyyy"
    QString dataFim;       ///< last day of the month, "dd.mm.yyyy"
    QString tipoBalancete = QStringLiteral("C");
    /// The optional columns the year database has (read when the run starts).
    shell::ColunasOpcionais colunas;
};

/// What a record layout declares: its line class and its query.
struct RecordLayout {
    LineLayout linha;
    /// Query text for a run; empty for the record types without a query.
    QString (*sql)(const RunParams &) = nullptr;
};

/// One entry of the registry of record types, in generation order.
struct RecordType {
    QString grupo;       ///< "BAS"
    QString codigo;      ///< "GE"
    QString numero;      ///< "101"
    QString titulo;
    QString responsaveis; ///< "PR|CA"
    QString tiposEnvio;   ///< "O|E|A"
    const RecordLayout *layout; ///< field table and query

    QString className() const { return QLatin1Char('T') + grupo + codigo + numero; } ///< TBASGE101
    QString bloco() const { return codigo + numero; }                                 ///< GE101
    QString tabelaHistorico() const { return QStringLiteral("KALDE_") + grupo + QLatin1Char('_') + codigo + numero; }
    bool mensal() const { return tiposEnvio.contains(QLatin1Char('M')); }
};

} // namespace engine
