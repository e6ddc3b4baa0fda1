#pragma once

#include <QList>
#include <QString>

namespace bench {

/// One legacy writer within a month's run.
struct TempoEscritor {
    QString codigo;  ///< "604"
    QString arquivo; ///< "NP.DCD"
    double segundos = 0;
    qint64 linhas = 0;
    double cpu = 0; ///< CPU seconds of the process (the embedded engine's threads too)
};

/// A whole legacy month as the window runs it: every group ticked, every
/// writer on one frame over one connection, the prefeitura's consolidated
/// data.
struct MesLegado {
    double segundos = 0;
    double cpu = 0;
    qint64 picoResidente = 0; ///< resident peak of the run, bytes
    QList<TempoEscritor> escritores;
};

/// The legacy month `mesTexto` ("02 - Fevereiro") of the synthetic
/// municipality, written into `pasta`.
MesLegado medirMesLegado(const QString &database, const QString &pasta, const QString &mesTexto);

/// Each legacy writer's query with its bound values pasted in, as isql-fb
/// can run it; writers without a query of their own are left out.
QList<QPair<TempoEscritor, QString>> consultasLegadas(const QString &database, const QString &mesTexto);

/// The new generator's whole month: wall and CPU seconds of the run, and
/// each record's share of it (`codigo` "BR301", `arquivo` "BAL").
struct MesNovo {
    double segundos = 0;
    double cpu = 0;
    QList<TempoEscritor> registros;
};

/// The new generator's whole month of every group (records, checks across
/// records and files; the history tables made beforehand).
MesNovo medirMesNovo(const QString &database, const QString &pasta, const QString &dataIni, const QString &dataFim);

} // namespace bench
