#include "execucoes.h"

#include "message_sink.h"
#include "vigia_servidor.h"
#include "year_database.h"

#include <QDir>
#include <QList>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <optional>

namespace shell {
namespace {

struct Execucao {
    QPointer<QThread> thread;
    TipoExecucao tipo;
};

QList<Execucao> &execucoes()
{
    static QList<Execucao> lista;
    return lista;
}

// Entries of destroyed threads go; the others stay, finished or not.
QList<QThread *> vivas(std::optional<TipoExecucao> tipo = std::nullopt)
{
    QList<Execucao> &lista = execucoes();
    lista.removeIf([](const Execucao &e) { return e.thread.isNull(); });
    QList<QThread *> out;
    for (const Execucao &e : lista)
        if (!tipo || e.tipo == *tipo)
            out << e.thread.data();
    return out;
}

bool algumaEmCurso(const QList<QThread *> &threads)
{
    return std::any_of(threads.cbegin(), threads.cend(), [](const QThread *t) { return t->isRunning(); });
}

} // namespace

void registrarExecucao(QThread *thread, TipoExecucao tipo)
{
    if (thread)
        execucoes().append({thread, tipo});
}

bool execucaoEmCurso(TipoExecucao tipo) { return algumaEmCurso(vivas(tipo)); }

bool execucaoEmCurso() { return algumaEmCurso(vivas()); }

void pararExecucao(QThread *thread)
{
    if (!thread)
        return;
    thread->requestInterruption();
    cancelarConsultasDe(thread);
}

void pedirParadaDasExecucoes()
{
    // The program is ending: a run on a server that keeps silent is not
    // waited for.
    for (QThread *t : vivas()) {
        t->requestInterruption();
        encerrarConsultasDe(t);
    }
}

bool aguardarExecucoes(QDeadlineTimer prazo)
{
    bool todas = true;
    for (QThread *t : vivas())
        todas = t->wait(prazo) && todas;
    return todas;
}

QString mensagemConexaoPerdida(const QString &base, const QString &causa)
{
    // "servidor/porta:caminho" names its server; a local file names itself
    // (a drive letter is no server).
    const QString servidor = servidorDaBase(base);
    const QString onde = !servidor.isEmpty() ? QStringLiteral("o servidor de banco de dados ") + servidor
                                             : QStringLiteral("a base de dados ") + QDir::toNativeSeparators(base);
    // Closed because the server kept silent: that is the cause to read.
    const int silencio = tomarSilencioDoServidor();
    return QStringLiteral("A conexão com %1 foi perdida (%2).")
        .arg(onde, silencio > 0 ? motivoServidorMudo(silencio) : causa.trimmed());
}

QString mensagemGeracaoEmCurso()
{
    return QStringLiteral("Há uma geração de arquivos em andamento. Aguarde o seu fim (ou cancele-a) antes de abrir "
                          "outra tela.");
}

bool recusarDuranteGeracao()
{
    if (!execucaoEmCurso(TipoExecucao::Geracao))
        return false;
    messageSink().show({QStringLiteral("Atenção"), mensagemGeracaoEmCurso(), MessageIcon::Information});
    return true;
}

bool confirmarCancelamento(TipoExecucao tipo)
{
    // The question says what stopping leaves.
    const QString texto =
        tipo == TipoExecucao::Geracao
            ? QStringLiteral("Há uma geração de arquivos em andamento.\r\r"
                             "Deseja cancelá-la? A janela só fecha depois que a geração parar.")
            : QStringLiteral("Há uma importação em andamento.\r\r"
                             "Deseja cancelá-la? Os arquivos já importados ficam gravados.");
    const UserQuestion pergunta{{QStringLiteral("Atenção"), texto, MessageIcon::Question},
                                {MessageButton::Yes, MessageButton::No},
                                MessageButton::No};
    return messageSink().ask(pergunta) == MessageButton::Yes;
}

bool cancelarGeracaoAntesDeFechar()
{
    if (!execucaoEmCurso(TipoExecucao::Geracao))
        return true;
    if (!confirmarCancelamento(TipoExecucao::Geracao))
        return false;
    // A stopped run leaves no file half written: the one under way is either
    // finished or dropped, and no other is begun.
    pedirParadaDasExecucoes();
    return aguardarExecucoes(QDeadlineTimer(kEsperaPelasExecucoesMs)) || !execucaoEmCurso(TipoExecucao::Geracao);
}

} // namespace shell
