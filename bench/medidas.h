#pragma once

#include "record_type.h"

#include <QString>

namespace bench {

/// What one measure in its own process saw.
struct Medida {
    double segundos = 0;
    qint64 linhas = 0;
    double bytesMantidosPorLinha = 0; ///< heap still held by the kept lines
    double picoPorLinha = 0;          ///< resident peak of this measure alone, per line
    double cpu = 0;                   ///< CPU seconds of the process (every thread) during the measure
};

/// CPU seconds the process has used so far, every thread counted (the
/// embedded engine works in threads of its own).
double cpuDoProcesso();

/// The run's values of the synthetic municipality for a period.
engine::RunParams parametros(const QString &dataIni, const QString &dataFim);

/// Resets the process's resident peak, so the next peak is one measure's own.
void zerarPico();
qint64 residente();   ///< resident bytes now
qint64 pico();        ///< resident peak since zerarPico()
qint64 heapEmUso();   ///< heap bytes allocated and not freed

/// The record through the engine as a run makes it: query, lines, validation.
Medida medirRegistro(const QString &database, const QString &classe, const QString &dataIni, const QString &dataFim);
/// The record's query fetched through Qt's driver, every value read.
Medida medirFetchQt(const QString &database, const QString &sql);
/// The record's query fetched through the Firebird client itself.
Medida medirFetchCliente(const QString &database, const QString &sql);
/// Files of `pasta` imported: `lote` by the program's import, otherwise by one
/// prepared INSERT per row in one transaction.
Medida medirImportacao(const QString &database, const QString &pasta, bool lote);

} // namespace bench
