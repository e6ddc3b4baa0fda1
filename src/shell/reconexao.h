#pragma once

#include <QString>
#include <functional>

namespace shell {

/// What the user reads when the connection to the year database is lost
/// under an action: that it was lost and is being re-established, what was
/// left undone (empty: nothing to say) and the engine's own words below.
/// `silencio`: the seconds a server kept silent before its connection was
/// closed (0: it went away some other way).
QString mensagemReconexao(const QString &base, int segundos, const QString &naoFeito, const QString &textoDoBanco,
                          int silencio = 0);

/// A lost connection met on the main thread (the server restarted, the
/// network dropped): the user is told once, then `dm` and `dmFD` are opened
/// again, waiting for the server up to `TempoConexao` seconds. True when both
/// are back; otherwise the connection test has said why and asked the
/// program to end. A call made while one is under way returns false and
/// says nothing more.
bool restabelecerConexao(const QString &naoFeito, const QString &textoDoBanco);

/// What a save cut by a lost connection left undone, in every window.
QString registroNaoGravado();

/// restabelecerConexao after the loss has been told already (a run's own
/// message named it): the wait window shows, no second message.
bool restabelecerConexaoJaAvisada();

/// When `textoDoBanco` says the connection was lost: restabelecerConexao
/// with `naoFeito`, and true (the failure has been dealt with). Otherwise
/// false, nothing said: the caller reports the failure as its own.
bool tratarConexaoPerdida(const QString &textoDoBanco, const QString &naoFeito);

/// Runs a read that may run again: when it meets a lost connection, the
/// connection is re-established (said once) and the read runs once more.
/// False when the connection could not be restored (the user has been
/// told); any other failure passes on.
bool lerComReconexao(const std::function<void()> &leitura);

} // namespace shell
