#pragma once

#include <QDeadlineTimer>
#include <QString>

class QThread;

namespace shell {

/// What a run started beside the main loop produces.
enum class TipoExecucao {
    Geracao,   ///< submission files (either generator)
    Importacao, ///< rows imported into the year database
    Leitura     ///< rows read for a window (the payroll comparison)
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

/// Asks one run to stop, the one way every stop takes ("Cancelar", a window
/// or the program closing, SIGTERM, a lost connection): its thread is
/// interrupted (looked at between rows and between files), and the
/// statement it waits for on its own connection is cancelled through the
/// client, so the stop is not held up by a long query.
void pararExecucao(QThread *thread);

/// pararExecucao for every run of the program.
void pedirParadaDasExecucoes();

/// How long a stop is waited for: a run looks at the request between rows and
/// its statement is cancelled, so this is only reached when the database
/// does not answer.
constexpr int kEsperaPelasExecucoesMs = 20000;

/// Waits until every run has finished, at most until `prazo`. True when none
/// is left going.
bool aguardarExecucoes(QDeadlineTimer prazo);

/// How a run says it lost its connection: the server of `base` ("server:path";
/// a local file names itself) and the engine's `causa`. The run adds what
/// became of its work.
QString mensagemConexaoPerdida(const QString &base, const QString &causa);

/// The refusal shown when another screen is asked for during a generation.
QString mensagemGeracaoEmCurso();

/// While a generation runs, the other screens stay shut (their writers and
/// the run would work on the same tables): says so and returns true.
bool recusarDuranteGeracao();

/// Asks whether the run under way, a generation or an import, is to be
/// cancelled so its window can close ("Deseja cancelá-la?", and what
/// stopping leaves): true on "Sim". Every way of closing a window that owns
/// a generation or an import asks it; a read, which writes nothing, is
/// simply stopped.
bool confirmarCancelamento(TipoExecucao tipo);

/// Before a window or the program closes while a generation runs: asks
/// whether to cancel it; on yes the run is stopped and waited for. True when
/// no generation is left going (nothing ran, or it ended).
bool cancelarGeracaoAntesDeFechar();

} // namespace shell
