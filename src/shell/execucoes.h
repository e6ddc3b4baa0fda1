#pragma once

#include <QDeadlineTimer>

class QThread;

namespace shell {

/// What a run started beside the main loop produces.
enum class TipoExecucao {
    Geracao,   ///< submission files (either generator)
    Importacao ///< rows imported into the year database
};

/// Keeps `thread`, a run on a thread of its own with its own connection, among
/// the runs of the program until the thread object is destroyed. The program
/// may not end while one of them is going: the engine shuts down in the exit
/// handlers under any connection still in use. Main thread only.
void registrarExecucao(QThread *thread, TipoExecucao tipo);

/// Whether a run of that kind has been started and has not yet finished.
bool execucaoEmCurso(TipoExecucao tipo);
/// Whether any run has been started and has not yet finished.
bool execucaoEmCurso();

/// Asks every run to stop: its thread is interrupted, and the statement it
/// is waiting for on the database is cancelled so the stop is not held up by
/// a long query.
void pedirParadaDasExecucoes();

/// How long a stop is waited for: a run looks at the request between rows and
/// its statement is cancelled, so this is only reached when the database
/// does not answer.
constexpr int kEsperaPelasExecucoesMs = 20000;

/// Waits until every run has finished, at most until `prazo`. True when none
/// is left going.
bool aguardarExecucoes(QDeadlineTimer prazo);

/// The refusal shown when another screen is asked for during a generation.
QString mensagemGeracaoEmCurso();

/// While a generation runs, the other screens stay shut (their writers and
/// the run would work on the same tables): says so and returns true.
bool recusarDuranteGeracao();

/// Before a window or the program closes while a generation runs: asks
/// whether to cancel it; on yes the run is stopped and waited for. True when
/// no generation is left going (nothing ran, or it ended).
bool cancelarGeracaoAntesDeFechar();

} // namespace shell
