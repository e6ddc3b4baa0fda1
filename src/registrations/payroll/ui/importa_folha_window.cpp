/*
 * Collects a folder, a month and a delete option, then runs the import of the payroll files on a
 * thread and shows its progress row by row. importar() checks the input, starts the thread and
 * locks the fields; aoConcluir() marks one row for each finished file, and aoTerminar() takes the
 * summary, frees the thread and unlocks the fields. The rows follow the order of tabelasFolha(),
 * so a result's index finds its labels. m_importacao is set only while an import is held by the
 * window, and closing the window goes through done(), which may ask first.
 */
#include "importa_folha_window.h"

#include "data_modules.h"
#include "execucoes.h"
#include "importacao_folha_thread.h"
#include "meses.h"
#include "message_sink.h"
#include "parametros_tcmce.h"
#include "reconexao.h"
#include "thread_release.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

shell::UserMessage atencao(const QString &texto, shell::MessageIcon icone = shell::MessageIcon::Warning)
{
    return {QStringLiteral("Atenção"), texto, icone};
}

// Adds the platform's separator only when the folder ends in neither kind of slash: "/SIM/FOLHA"
// gains one and "/SIM/FOLHA/" stays as it is. An empty text stays empty, because a lone separator
// would mean the root folder.
QString comSeparador(QString pasta)
{
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QDir::separator();
    return pasta;
}

} // namespace

TfrmImportaFolha::TfrmImportaFolha(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmImportaFolha"));
    setWindowTitle(QStringLiteral("Importação dos Arquivos de Folha"));
    auto *layout = new QVBoxLayout(this);

    auto *titulo = new QLabel(QStringLiteral("Importação de Dados da Folha de Pagamento"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
    titulo->setFont(fonte);
    layout->addWidget(titulo);

    const QString textoPasta = QStringLiteral("Selecione o Diretório Raiz onde estão os Arquivos \".CPF\":");
    layout->addWidget(new QLabel(textoPasta, this));
    auto *linhaPasta = new QHBoxLayout;
    m_caminho = new QLineEdit(this);
    m_caminho->setObjectName(QStringLiteral("edtCaminho"));
    m_caminho->setToolTip(textoPasta + QStringLiteral("\nExemplo: ") + QDir::toNativeSeparators(QStringLiteral("/SIM/FOLHA/01/")));
    m_caminho->setMinimumWidth(m_caminho->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
    m_procurar = new QPushButton(QStringLiteral("..."), this);
    m_procurar->setObjectName(QStringLiteral("btnDiretorio"));
    // A cancelled choice gives an empty text and leaves the typed folder alone.
    connect(m_procurar, &QPushButton::clicked, this, [this] {
        const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione o Diretório"), m_caminho->text());
        if (!pasta.isEmpty() && QDir(pasta).exists())
            m_caminho->setText(comSeparador(QDir::toNativeSeparators(pasta)));
    });
    linhaPasta->addWidget(m_caminho, 1);
    linhaPasta->addWidget(m_procurar);
    layout->addLayout(linhaPasta);

    auto *linhaMes = new QHBoxLayout;
    linhaMes->addWidget(new QLabel(QStringLiteral("Informe o Mês a Lançar :"), this));
    m_mes = new QComboBox(this);
    m_mes->setObjectName(QStringLiteral("cboMes"));
    m_mes->addItems(payroll::itensMeses());
    // Undoes the automatic choice of the first item, so importar() can tell that no month was
    // picked.
    m_mes->setCurrentIndex(-1);
    linhaMes->addWidget(m_mes);
    linhaMes->addStretch(1);
    layout->addLayout(linhaMes);

    auto *grade = new QGridLayout;
    const QPixmap ok = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16);
    const QPixmap erro = style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16);
    const QList<payroll::TabelaFolha> &tabelas = payroll::tabelasFolha();
    // One row for each layout. The three label lists grow together, so index i means the same file
    // in all of them and in ResultadoArquivo::indice. Object names count from 1: row 0 has
    // "imgOk1".
    for (int i = 0; i < tabelas.size(); ++i) {
        grade->addWidget(new QLabel(tabelas[i].legenda + QStringLiteral(" ........"), this), i, 0);
        auto *marcaOk = new QLabel(this);
        marcaOk->setObjectName(QStringLiteral("imgOk%1").arg(i + 1));
        marcaOk->setPixmap(ok);
        marcaOk->hide();
        auto *marcaErro = new QLabel(this);
        marcaErro->setObjectName(QStringLiteral("imgErro%1").arg(i + 1));
        marcaErro->setPixmap(erro);
        marcaErro->hide();
        auto *registros = new QLabel(QStringLiteral("0 Registros"), this);
        registros->setObjectName(QStringLiteral("lblRegistros%1").arg(i + 1));
        grade->addWidget(marcaOk, i, 1);
        grade->addWidget(marcaErro, i, 2);
        grade->addWidget(registros, i, 3);
        m_ok << marcaOk;
        m_erro << marcaErro;
        m_registros << registros;
    }
    layout->addLayout(grade);

    m_progresso = new QProgressBar(this);
    m_progresso->setObjectName(QStringLiteral("pbProgresso"));
    // The range comes from the importer's own number of steps, so the bar is measured in the same
    // unit as the progress signal.
    m_progresso->setRange(0, payroll::ImportadorFolha::passosTotal());
    m_progresso->setValue(0);
    layout->addWidget(m_progresso);

    auto *botoes = new QHBoxLayout;
    m_excluir = new QCheckBox(QStringLiteral("Excluir dados ja Importados do Periodo Selecionado?"), this);
    m_excluir->setObjectName(QStringLiteral("chkExcluir"));
    botoes->addWidget(m_excluir, 1);
    m_importar = new QPushButton(QStringLiteral("Importar Arquivos"), this);
    m_importar->setObjectName(QStringLiteral("btnImportar"));
    connect(m_importar, &QPushButton::clicked, this, &TfrmImportaFolha::importar);
    auto *voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    voltar->setObjectName(QStringLiteral("btnVoltar"));
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addWidget(m_importar);
    botoes->addWidget(voltar);
    layout->addLayout(botoes);
}

// Covers a window destroyed without passing through done(); after done() there is nothing left to
// let go.
TfrmImportaFolha::~TfrmImportaFolha() { soltarImportacao(); }

// The stored folder is read at the first showing only. Reading it again whenever the window
// reappears would overwrite a folder the user had typed.
void TfrmImportaFolha::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_lido)
        return;
    m_lido = true;
    m_caminho->setText(registrations::lerParametro(QStringLiteral("CAMINHOFOLHA")));
}

// Checks come first and the locking of the fields last, so each early return leaves the window
// usable.
void TfrmImportaFolha::importar()
{
    if (m_importacao)
        return;
    // The blank text needs its own test, because Qt takes an empty path as the current folder,
    // which exists.
    if (m_caminho->text().trimmed().isEmpty() || !QDir(m_caminho->text()).exists()) {
        shell::messageSink().show(
            atencao(QStringLiteral("Diretório informado não existe ou não está acessível, confira antes de continuar.")));
        m_caminho->setFocus();
        return;
    }
    // A folder typed without its closing separator gets it, as the picker
    // gives it: the folder kept for the next import is written the same way.
    const QString pasta = comSeparador(m_caminho->text());
    m_caminho->setText(pasta);
    m_progresso->setValue(0);
    for (QLabel *l : std::as_const(m_registros))
        l->setText(QStringLiteral("0 Registros"));

    QString erro;
    // The folder is stored before the month is checked, so it is remembered even if the import
    // does not start. A failure to store it is only a warning, and the import goes on.
    if (!registrations::gravarParametro(QStringLiteral("CAMINHOFOLHA"), pasta, &erro))
        shell::messageSink().show(atencao(QStringLiteral("Não foi possível guardar o diretório no arquivo %1: %2")
                                              .arg(registrations::caminhoParametros(), erro)));

    if (m_mes->currentIndex() < 0) {
        shell::messageSink().show(atencao(QStringLiteral("Selecione o Mês de Referência Antes de Continuar!")));
        m_mes->setFocus();
        return;
    }
    shell::TdmFD *fd = shell::dmFD();
    if (!fd)
        return;

    habilitarEntradas(false);
    for (int i = 0; i < m_ok.size(); ++i) {
        m_ok[i]->hide();
        m_erro[i]->hide();
        m_erro[i]->setToolTip(QString());
    }
    // The year and month are kept as they were at the start, so the report of a cut import names
    // the period that was really imported, whatever is selected by then.
    m_resumo = payroll::ResumoFolha();
    m_ano = shell::mexer();
    m_mesImportado = m_mes->currentText().left(2);
    // The delete option is read once, here. Its box stays enabled during the run, but changing it
    // then affects only the next import.
    m_importacao = new payroll::ImportacaoFolhaThread(fd->database(), m_ano, m_mesImportado, m_excluir->isChecked(), pasta);
    // QProgressBar ignores a value outside its range, so the number is clamped: a step above the
    // maximum fills the bar instead of leaving it where it was.
    connect(m_importacao, &payroll::ImportacaoFolhaThread::progresso, this, [this](int feito) {
        m_progresso->setValue(std::clamp(feito, 0, m_progresso->maximum()));
    });
    connect(m_importacao, &payroll::ImportacaoFolhaThread::arquivoConcluido, this, &TfrmImportaFolha::aoConcluir);
    // Passing this as context makes the lambda run in the window's thread, where messages may be
    // shown, and lets soltarImportacao() disconnect it.
    connect(m_importacao, &payroll::ImportacaoFolhaThread::aviso, this,
            [](const shell::UserMessage &m) { shell::messageSink().show(m); });
    connect(m_importacao, &payroll::ImportacaoFolhaThread::fim, this, &TfrmImportaFolha::aoTerminar);
    // The run is registered and all its signals are connected before it starts, so the first
    // results are not missed.
    shell::registrarExecucao(m_importacao, shell::TipoExecucao::Importacao);
    m_importacao->start();
}

void TfrmImportaFolha::aoConcluir(const payroll::ResultadoArquivo &r)
{
    // An index without a row is ignored, as it would reach outside the label lists.
    if (r.indice < 0 || r.indice >= m_ok.size())
        return;
    // The mark and count come only from a committed file.
    if (r.situacao == payroll::SituacaoArquivo::Importado) {
        // A file can be imported and still carry a warning; the tooltip of the mark holds it, and
        // an empty text shows no tooltip.
        m_ok[r.indice]->setToolTip(r.aviso);
        m_ok[r.indice]->show();
        m_registros[r.indice]->setText(QStringLiteral("%1 Registros").arg(r.registros));
    } else {
        // The count is left at the zero set by importar(), and the reason goes to the tooltip of
        // the cross.
        m_erro[r.indice]->setToolTip(r.motivo);
        m_erro[r.indice]->show();
    }
}

// Ends the run on the window's side. The null test drops a signal that was already queued when
// soltarImportacao() let the thread go.
void TfrmImportaFolha::aoTerminar()
{
    if (!m_importacao)
        return;
    // run() must have returned before the summary is read and the thread deleted.
    m_importacao->wait();
    m_resumo = m_importacao->resumo();
    m_importacao->deleteLater();
    m_importacao = nullptr;
    habilitarEntradas(true);
    // A lost connection has its own report, so this branch returns before the normal closing
    // message. The fields are already unlocked, and importacaoTerminada() is emitted on both
    // paths.
    if (!m_resumo.conexaoPerdida.isEmpty()) {
        aoPerderConexao();
        emit importacaoTerminada();
        return;
    }
    // A failed file has had its own message; the run ends there.
    if (!m_resumo.interrompida && !m_resumo.cancelada)
        shell::messageSink().show(atencao(payroll::textoFim(m_resumo), shell::MessageIcon::Information));
    emit importacaoTerminada();
}

// Needs m_resumo already filled, as aoTerminar() does before calling it.
void TfrmImportaFolha::aoPerderConexao()
{
    // The rows of a file not reached were not counted: they say so.
    for (int i = 0; i < m_registros.size(); ++i) {
        // A row counts as read if the summary has any result for it, good or bad. With results for
        // indices 0 to 3, the rows from index 4 on say "Não lido" in place of a misleading zero.
        const bool lido = std::any_of(m_resumo.arquivos.cbegin(), m_resumo.arquivos.cend(),
                                      [i](const payroll::ResultadoArquivo &r) { return r.indice == i; });
        if (!lido)
            m_registros[i]->setText(QStringLiteral("Não lido"));
    }
    // One message: the connection lost and being restored, and which tables
    // were replaced and which kept their rows; the connections open again.
    const QString feito = payroll::textoImportacaoCortada(m_resumo, m_ano, m_mesImportado);
    // Without the data module the connections are not reopened here, but the user is still told
    // what was and was not imported.
    if (shell::dm())
        shell::restabelecerConexao(feito, m_resumo.conexaoPerdida);
    else
        shell::messageSink().show(atencao(feito));
}

// A thread that has already finished closes without a question, even if its last signal is still
// waiting. Should the import end while the question is open, soltarImportacao() finds a null
// pointer and does nothing.
void TfrmImportaFolha::done(int result)
{
    // Its close button, Esc and "Voltar" alike: an import is given up only
    // when the user says so; "Não" lets it finish.
    if (m_importacao && m_importacao->isRunning() && !shell::confirmarCancelamento(shell::TipoExecucao::Importacao))
        return;
    soltarImportacao();
    QDialog::done(result);
}

// "Voltar" is left out on purpose of the lock, since it is the way to give up a running import.
void TfrmImportaFolha::habilitarEntradas(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_caminho, m_procurar, m_mes, m_importar})
        w->setEnabled(on);
}

// Lets the import go without waiting. Disconnecting first also cuts the lambdas tied to this
// window, so no progress, mark or message arrives after it closes; the thread is then left to
// releaseWhenFinished().
void TfrmImportaFolha::soltarImportacao()
{
    if (!m_importacao)
        return;
    disconnect(m_importacao, nullptr, this, nullptr);
    shell::releaseWhenFinished(m_importacao);
    m_importacao = nullptr;
    habilitarEntradas(true);
}
