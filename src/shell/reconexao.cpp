#include "reconexao.h"

#include "app_errors.h"
#include "conexao_perdida.h"
#include "data_modules.h"
#include "espera_conexao.h"
#include "firebird_client.h"
#include "message_sink.h"
#include "vigia_servidor.h"
#include "year_database.h"

#include <QDeadlineTimer>
#include <QThread>

namespace shell {
namespace {

bool g_emAndamento = false;

// A server that is restarting refuses attachments for a while: try again
// until it takes one or the time is up.
void esperarPeloServidor(const YearDatabase &base, int segundos)
{
    const QDeadlineTimer prazo(qint64(segundos) * 1000);
    esperarConexao(base.path, segundos, [&] {
        for (;;) {
            const int resta = int(qMax<qint64>(1, (prazo.remainingTime() + 999) / 1000));
            if (platform::tryAttach(base.clientLibrary, base.path, base.user, base.password, resta).ok
                || prazo.hasExpired())
                return;
            QThread::msleep(250);
        }
    });
}

} // namespace

QString mensagemReconexao(const QString &base, int segundos, const QString &naoFeito, const QString &textoDoBanco,
                          int silencio)
{
    // A connection closed because the server kept silent says so first.
    QString texto = silencio > 0 ? QStringLiteral("O servidor de banco de dados não respondeu em %1 segundos. ").arg(silencio)
                                 : QString();
    texto += QStringLiteral("A conexão com o servidor de banco de dados foi perdida e está sendo "
                            "restabelecida (espera de até %1 segundos): %2")
                 .arg(segundos)
                 .arg(base);
    if (!naoFeito.isEmpty())
        texto += QStringLiteral("\r\r") + naoFeito;
    const QString detalhe = textoDoBanco.trimmed();
    if (!detalhe.isEmpty())
        texto += QStringLiteral("\r\rMensagem do banco de dados:\r") + detalhe;
    return texto;
}

namespace {

// `aviso` empty: the loss was told already.
bool restabelecer(const std::function<QString(const YearDatabase &, int)> &aviso)
{
    Tdm *d = dm();
    if (!d || g_emAndamento)
        return false;
    g_emAndamento = true;
    struct Fim {
        ~Fim() { g_emAndamento = false; }
    } fim;

    const YearDatabase base = d->database();
    const int segundos = tempoDeConexao();
    if (aviso)
        messageSink().show({QStringLiteral("Atenção"), aviso(base, segundos), MessageIcon::Warning});
    esperarPeloServidor(base, segundos);
    try {
        // The connection test runs again: when the server is still away it
        // says so and asks the program to end.
        if (!d->reconnect())
            return false;
        if (TdmFD *fd = dmFD())
            fd->reconnect();
    } catch (const AppError &e) {
        messageSink().show({QStringLiteral("Atenção"), e.message(), MessageIcon::Warning});
        return false;
    }
    return true;
}

} // namespace

bool restabelecerConexao(const QString &naoFeito, const QString &textoDoBanco)
{
    return restabelecer([&](const YearDatabase &base, int segundos) {
        return mensagemReconexao(base.path, segundos, naoFeito, textoDoBanco, tomarSilencioDoServidor());
    });
}

bool restabelecerConexaoJaAvisada()
{
    // Said already, silence included.
    tomarSilencioDoServidor();
    return restabelecer({});
}

QString registroNaoGravado()
{
    return QStringLiteral("O registro não foi gravado: os valores digitados continuam na tela; grave de novo.");
}

bool tratarConexaoPerdida(const QString &textoDoBanco, const QString &naoFeito)
{
    if (!platform::conexaoPerdida(textoDoBanco))
        return false;
    restabelecerConexao(naoFeito, textoDoBanco);
    return true;
}

bool lerComReconexao(const std::function<void()> &leitura)
{
    try {
        // A server that keeps silent holds it at most `TempoConexao`: the
        // main thread's watcher closes the connection.
        leitura();
        return true;
    } catch (const AppError &e) {
        if (!platform::conexaoPerdida(e.message()))
            throw;
        if (!restabelecerConexao(QString(), e.message()))
            return false;
    }
    leitura();
    return true;
}

} // namespace shell
