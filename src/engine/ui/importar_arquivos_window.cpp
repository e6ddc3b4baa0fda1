/*
 * Imports the files of a chosen folder on a separate thread and shows progress, messages and a
 * final summary. importar() checks the folder, creates the thread and starts it; aoProgresso and
 * mostrar follow it, and aoTerminar collects the result and frees the thread. A non-null
 * m_importacao means an import is under way: it blocks a second start and makes done() ask before
 * closing. When the window goes first, soltarImportacao disconnects the thread and hands it over.
 */
#include "importar_arquivos_window.h"

#include "cad_cli.h"
#include "data_modules.h"
#include "execucoes.h"
#include "importacao_thread.h"
#include "kalde_param.h"
#include "legendas_grupos.h"
#include "message_sink.h"
#include "reconexao.h"
#include "thread_release.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kEscala = 1000; ///< steps of the progress bar
}

TFrmImportarArquivos::TFrmImportarArquivos(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmImportarArquivos"));
    setWindowTitle(QStringLiteral("Importar Dados dos Arquivos"));
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(QStringLiteral("Caminho dos Arquivos"), this));
    auto *row = new QHBoxLayout;
    m_caminho = new QLineEdit(this);
    m_caminho->setObjectName(QStringLiteral("edtCaminho"));
    // Room for a whole folder path, which was cut to a few characters.
    m_caminho->setMinimumWidth(m_caminho->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
    m_procurar = new QPushButton(QStringLiteral("..."), this);
    m_procurar->setObjectName(QStringLiteral("btnProcurarCaminho"));
    m_procurar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_procurar, &QPushButton::clicked, this, [this] {
        QFileDialog dialog(this, QStringLiteral("Selecione o Diretório"), m_caminho->text());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            m_caminho->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
    });
    row->addWidget(m_caminho, 1);
    row->addWidget(m_procurar);
    layout->addLayout(row);

    m_importar = new QPushButton(QStringLiteral("Importar"), this);
    m_importar->setObjectName(QStringLiteral("btn1"));
    connect(m_importar, &QPushButton::clicked, this, &TFrmImportarArquivos::importar);
    layout->addWidget(m_importar, 0, Qt::AlignLeft);

    // The options below are shown as the product shows them; the import
    // always takes every group of the folder and replaces each month.
    auto *opcoes = new QGroupBox(QStringLiteral("Opções Gerais"), this);
    auto *opcoesLayout = new QVBoxLayout(opcoes);
    auto *apagar = new QCheckBox(QStringLiteral("Apagar dados do mês antes de importar"), opcoes);
    opcoesLayout->addWidget(apagar);
    // m_opcoes gathers the widgets that habilitarEntradas switches along with the path and the
    // buttons.
    m_opcoes << apagar;
    layout->addWidget(opcoes);

    auto *blocos = new QGroupBox(QStringLiteral("Blocos"), this);
    auto *blocosLayout = new QGridLayout(blocos);
    const QStringList grupos = engine::KaldeParam::ordemGrupos();
    for (int i = 0; i < grupos.size(); ++i) {
        auto *check = new QCheckBox(legendaGrupo(grupos[i]), blocos);
        check->setObjectName(QStringLiteral("chk") + grupos[i]);
        // Two boxes to a row, so i = 4 goes to row 2, column 0. The button below sits in row 7,
        // which leaves room for 14 groups.
        blocosLayout->addWidget(check, i / 2, i % 2);
        m_opcoes << check;
    }
    auto *marcarTodos = new QPushButton(QStringLiteral("Marcar / Desmarcar Todos"), blocos);
    blocosLayout->addWidget(marcarTodos, 7, 0, 1, 2);
    m_opcoes << marcarTodos;
    layout->addWidget(blocos);

    m_arquivo = new QLabel(this);
    m_arquivo->setObjectName(QStringLiteral("lblArquivo"));
    layout->addWidget(m_arquivo);
    m_progresso = new QProgressBar(this);
    m_progresso->setObjectName(QStringLiteral("pbImportacao"));
    m_progresso->setRange(0, kEscala);
    m_progresso->setValue(0);
    layout->addWidget(m_progresso);
    m_mensagens = new QPlainTextEdit(this);
    m_mensagens->setObjectName(QStringLiteral("memMensagens"));
    m_mensagens->setReadOnly(true);
    m_mensagens->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_mensagens, 1);
}

// Covers a window destroyed without done(). The child widgets still exist at this point, so
// soltarImportacao can enable them.
TFrmImportarArquivos::~TFrmImportarArquivos() { soltarImportacao(); }

void TFrmImportarArquivos::importar()
{
    // aoTerminar and soltarImportacao set the pointer back to null, which is what allows the next
    // import.
    if (m_importacao)
        return;
    const QString pasta = m_caminho->text().trimmed();
    if (!engine::ImportadorArquivos::pastaExiste(pasta)) {
        shell::messageSink().show(
            {QStringLiteral("Atenção"), QStringLiteral("O diretório não existe!"), shell::MessageIcon::Information});
        return;
    }
    shell::TdmFD *fd = shell::dmFD();
    // Without the data module there is no database to name, and the call ends without a message.
    if (!fd)
        return;

    // Clears what the previous import left, so that its summary, messages and progress do not mix
    // with the new ones.
    m_resumo = engine::ResumoImportacao();
    m_mensagens->clear();
    m_progresso->setValue(0);
    // The tables are checked before the first file is read.
    m_arquivo->setText(QStringLiteral("Verificando as tabelas de histórico"));
    habilitarEntradas(false);

    // The window is the receiver: every notice is queued to this thread and
    // applied in the order it was sent.
    m_importacao = new engine::ImportacaoThread(fd->database(), shell::CadCliExercicio(), pasta);
    connect(m_importacao, &engine::ImportacaoThread::progresso, this, &TFrmImportarArquivos::aoProgresso);
    connect(m_importacao, &engine::ImportacaoThread::aviso, this, &TFrmImportarArquivos::mostrar);
    connect(m_importacao, &engine::ImportacaoThread::fim, this, &TFrmImportarArquivos::aoTerminar);
    shell::registrarExecucao(m_importacao, shell::TipoExecucao::Importacao);
    // Started after the connections and the registration, so the first notices already have a
    // receiver.
    m_importacao->start();
}

void TFrmImportarArquivos::done(int result)
{
    // Its close button, Esc and "Voltar" alike: an import is given up only
    // when the user says so; "Não" lets it finish.
    if (m_importacao && m_importacao->isRunning() && !shell::confirmarCancelamento(shell::TipoExecucao::Importacao))
        return;
    // Also reached with no import or a finished one, where it returns at once.
    soltarImportacao();
    QDialog::done(result);
}

void TFrmImportarArquivos::habilitarEntradas(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_caminho, m_procurar, m_importar})
        w->setEnabled(on);
    for (QWidget *w : std::as_const(m_opcoes))
        w->setEnabled(on);
}

void TFrmImportarArquivos::mostrar(const shell::UserMessage &message)
{
    QString texto = message.text;
    // CRLF is replaced first; a lone pass over CR would turn it into two line breaks. The newline
    // added below leaves a blank line between messages.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_mensagens->appendPlainText(texto + QLatin1Char('\n'));
}

void TFrmImportarArquivos::aoProgresso(qint64 feito, qint64 total, const QString &arquivo)
{
    m_arquivo->setText(QStringLiteral("Importando ") + arquivo);
    // Multiplies before dividing, as the integer division would otherwise give 0 until the end:
    // 350 of 1400 makes 350000 / 1400 = 250 steps. A total of 0 fills the bar and avoids dividing
    // by zero.
    const qint64 valor = total > 0 ? feito * kEscala / total : kEscala;
    // Keeps the bar in range when feito is negative or runs past total, and makes the qint64 fit
    // the int that setValue takes.
    m_progresso->setValue(int(std::clamp<qint64>(valor, 0, kEscala)));
}

void TFrmImportarArquivos::aoTerminar()
{
    // The pointer is null once soltarImportacao has let the import go; there is then nothing to
    // finish.
    if (!m_importacao)
        return;
    // The summary is read after the thread has ended, when it no longer changes, and a QThread
    // must not be deleted while it runs. deleteLater puts the deletion off until control is back
    // in the event loop.
    m_importacao->wait();
    m_resumo = m_importacao->resumo();
    m_importacao->deleteLater();
    m_importacao = nullptr;

    // The bar is filled however the import ended; the icon and text of the summary tell whether it
    // was complete.
    m_progresso->setValue(kEscala);
    m_arquivo->clear();
    habilitarEntradas(true);

    // A single failed file, an interruption or a cancellation is enough to turn the icon into a
    // warning.
    const bool completa = m_resumo.falhas.isEmpty() && !m_resumo.interrompida && !m_resumo.cancelada;
    const shell::UserMessage resumo{QStringLiteral("Atenção"), engine::textoResumo(m_resumo),
                                    completa ? shell::MessageIcon::Information : shell::MessageIcon::Warning};
    mostrar(resumo);
    // Emitted before the message is shown, so receivers need not wait for the user to dismiss it.
    emit importacaoTerminada();
    if (m_resumo.conexaoPerdida.isEmpty()) {
        shell::messageSink().show(resumo);
        return;
    }
    // One message: the connection lost and being restored, and what became
    // of the files; the window's connections are opened again.
    if (shell::dm())
        shell::restabelecerConexao(engine::textoImportacaoCortada(m_resumo), m_resumo.conexaoPerdida);
    else
        shell::messageSink().show(resumo);
}

// Leaves the thread to end on its own. The connections go first, so that a later end notice does
// not bring aoTerminar to a thread this window has given up.
void TFrmImportarArquivos::soltarImportacao()
{
    if (!m_importacao)
        return;
    // Notices still on their way are dropped: the window is going away.
    disconnect(m_importacao, nullptr, this, nullptr);
    shell::releaseWhenFinished(m_importacao);
    // Makes a second call harmless: the destructor comes through here again after done().
    m_importacao = nullptr;
    // aoTerminar will not run for this import, so the inputs are enabled here; a closed dialog can
    // be shown again.
    habilitarEntradas(true);
}
