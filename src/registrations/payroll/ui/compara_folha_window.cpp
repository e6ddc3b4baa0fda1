/*
 * Compares two totals held in memory: the month's liquidations, read from the database on a
 * thread, and the lines of a payroll file, read directly. pesquisar() starts the thread and
 * aoTerminarPesquisa() collects its result; processar() fills the other list. Both end in
 * mostrarResultado(), which works out the verdict again from the two lists, so the user may search
 * or process first. m_pesquisaNaoConcluida tells an empty list left by a broken read from a month
 * that has no payroll. m_leitura is set only while a read is under way and guards against a second
 * one.
 */
#include "compara_folha_window.h"

#include "app_errors.h"
#include "data_modules.h"
#include "execucoes.h"
#include "form_back.h"
#include "janela_copia_arquivo.h"
#include "leitura_liquidacoes_thread.h"
#include "meses.h"
#include "message_sink.h"
#include "parametros_tcmce.h"
#include "reconexao.h"
#include "thread_release.h"
#include "vorn_db_grid.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

shell::UserMessage atencao(const QString &texto, shell::MessageIcon icone = shell::MessageIcon::Warning)
{
    return {QStringLiteral("Atenção"), texto, icone};
}

// The parent owns the grid, but a Qt view does not own its model, so the caller must give the
// model a parent. Editing is off because the verdict comes from the lists in memory, and a changed
// cell would not reach them.
TVORNDBGrid *grade(QWidget *parent, const QString &nome, QStandardItemModel *modelo)
{
    auto *g = new TVORNDBGrid(parent);
    g->setObjectName(nome);
    g->setModel(modelo);
    // $C5DADA, $D2E6D2 and $6CB6FF are blue-green-red.
    g->setCorImpar(QColor(0xDA, 0xDA, 0xC5));
    g->setCorPar(QColor(0xD2, 0xE6, 0xD2));
    g->setCorFoco(QColor(0xFF, 0xB6, 0x6C));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// The item has no owner until appendRow() hands it to the model.
QStandardItem *celula(const QString &texto, bool numero = false)
{
    auto *item = new QStandardItem(texto);
    if (numero)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// An invalid date gives an empty text, so its cell stays blank.
QString textoData(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// Builds the window with no month chosen, both grids empty and no verdict. Nothing is read from
// the database here; that waits for pesquisar().
TfrmComparaFolha::TfrmComparaFolha(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmComparaFolha"));
    const QString titulo = QStringLiteral("Comparando Liquidações da Folha de Pagamento");
    setWindowTitle(titulo);
    auto *layout = new QVBoxLayout(this);
    auto *rotulo = new QLabel(titulo, this);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    layout->addWidget(rotulo);

    auto *referencia = new QGroupBox(QStringLiteral(" Selecione a Referência "), this);
    auto *refLayout = new QHBoxLayout(referencia);
    m_mes = new QComboBox(referencia);
    m_mes->setObjectName(QStringLiteral("cboMes"));
    m_mes->addItems(payroll::itensMeses());
    m_mes->setPlaceholderText(QStringLiteral(" <Escolha o Mês>"));
    // Filling an empty combo box selects its first item. Going back to -1 shows the placeholder
    // and makes mesEscolhido() return an empty text, so a month has to be chosen on purpose.
    m_mes->setCurrentIndex(-1);
    refLayout->addWidget(m_mes);
    // The new button is returned so that it can be connected in the same statement. The lambda
    // takes the owner and the layout separately because a nested row, such as the file row, has
    // the dialog itself as owner.
    const auto botao = [&](QWidget *pai, QBoxLayout *onde, const QString &texto, const QString &nome) {
        auto *b = new QPushButton(texto, pai);
        b->setObjectName(nome);
        onde->addWidget(b);
        return b;
    };
    m_pesquisar = botao(referencia, refLayout, QStringLiteral("Pesquisar"), QStringLiteral("btnPesquisar"));
    connect(m_pesquisar, &QPushButton::clicked, this, &TfrmComparaFolha::pesquisar);
    connect(botao(referencia, refLayout, QStringLiteral("?"), QStringLiteral("btnAjuda")), &QPushButton::clicked, this,
            &TfrmComparaFolha::ajuda);
    m_limpar = botao(referencia, refLayout, QStringLiteral("Limpar"), QStringLiteral("btnLimpar"));
    connect(m_limpar, &QPushButton::clicked, this, &TfrmComparaFolha::limpar);
    // reject() leads to done(), where a read still under way is let go.
    connect(botao(referencia, refLayout, QStringLiteral("Fechar"), QStringLiteral("btnFechar")), &QPushButton::clicked,
            this, &QDialog::reject);
    m_situacao = new QLabel(referencia);
    m_situacao->setObjectName(QStringLiteral("lblSituacaoPesquisa"));
    refLayout->addWidget(m_situacao);
    refLayout->addStretch(1);
    layout->addWidget(referencia);

    layout->addWidget(new QLabel(QStringLiteral("Lista de Liquidações Identificadas como Folha de Pagamento"), this));
    // The eleven columns must keep the number and order of the cells that mostrarLiquidacoes()
    // appends.
    m_modeloLiq = new QStandardItemModel(0, 11, this);
    m_modeloLiq->setHorizontalHeaderLabels({"CATEC", "TIPO", "ORGÃO", "ENT.", "DATA", "EMPENHO", "PARCELA", "DT LIQ.",
                                            "ANO", "MES", "VALOR"});
    m_gradeLiq = grade(this, QStringLiteral("grdLiquidacoes"), m_modeloLiq);
    layout->addWidget(m_gradeLiq, 1);
    auto *linhaTotalLiq = new QHBoxLayout;
    linhaTotalLiq->addStretch(1);
    linhaTotalLiq->addWidget(new QLabel(QStringLiteral("Total das Liquidação para Folha:"), this));
    m_totalLiq = new QLabel(this);
    m_totalLiq->setObjectName(QStringLiteral("lblTotalLiquidacoes"));
    linhaTotalLiq->addWidget(m_totalLiq);
    layout->addLayout(linhaTotalLiq);

    layout->addWidget(new QLabel(
        QStringLiteral("Selecione o Arquivo \"958\" \"FP\" \"CPF\" de Folha de Pagamento, para Comparação:"), this));
    auto *linhaArquivo = new QHBoxLayout;
    m_arquivo = new QLineEdit(this);
    m_arquivo->setObjectName(QStringLiteral("edtArquivo"));
    auto *procurar = new QPushButton(QStringLiteral("..."), this);
    procurar->setObjectName(QStringLiteral("btnArquivo"));
    // Cancelling the file dialog returns an empty name, and the path already in the field is kept.
    connect(procurar, &QPushButton::clicked, this, [this] {
        const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Salvar em ...."), m_arquivo->text(),
                                                          QStringLiteral("Arquivos da Folha (FP*.CPF fp*.cpf)"));
        if (!nome.isEmpty())
            m_arquivo->setText(nome);
    });
    linhaArquivo->addWidget(m_arquivo, 1);
    linhaArquivo->addWidget(procurar);
    connect(botao(this, linhaArquivo, QStringLiteral("Processar"), QStringLiteral("btnProcessar")), &QPushButton::clicked,
            this, &TfrmComparaFolha::processar);
    connect(botao(this, linhaArquivo, QStringLiteral("Copiar Arquivo"), QStringLiteral("btnCopiar")),
            &QPushButton::clicked, this, &TfrmComparaFolha::copiarArquivo);
    layout->addLayout(linhaArquivo);

    // The eight columns must match the cells that mostrarArquivo() appends, in the same order.
    m_modeloArq = new QStandardItemModel(0, 8, this);
    m_modeloArq->setHorizontalHeaderLabels(
        {"ARQUIVO", "MUNICIPIO", "ÓRGÃO", "UNIDADE", "REFÊRENCIA", "DATA", "TIPO", "VALOR"});
    m_gradeArq = grade(this, QStringLiteral("grdArquivo"), m_modeloArq);
    layout->addWidget(m_gradeArq, 1);
    auto *linhaTotalArq = new QHBoxLayout;
    linhaTotalArq->addStretch(1);
    linhaTotalArq->addWidget(new QLabel(QStringLiteral("Total do Arquivo da Folha:"), this));
    m_totalArq = new QLabel(this);
    m_totalArq->setObjectName(QStringLiteral("lblTotalArquivo"));
    linhaTotalArq->addWidget(m_totalArq);
    layout->addLayout(linhaTotalArq);

    m_resultado = new QLabel(this);
    m_resultado->setObjectName(QStringLiteral("pnlResultado"));
    m_resultado->setAlignment(Qt::AlignCenter);
    m_resultado->setWordWrap(true);
    // Height for two lines is held even while the panel is empty, which leaves room for a wrapped
    // verdict.
    m_resultado->setMinimumHeight(m_resultado->fontMetrics().height() * 2);
    // A label does not paint its Window colour by default; without this the colour of the verdict
    // would not show.
    m_resultado->setAutoFillBackground(true);
    QFont negrito = m_resultado->font();
    negrito.setBold(true);
    m_resultado->setFont(negrito);
    layout->addWidget(m_resultado);
    // Comes last because it needs m_resultado to exist.
    limparResultado();
}

// The text of each item must begin with the month's two digits: an item that starts with "03"
// gives "03", which pesquisar() turns into 3. With no month chosen the result is empty, and
// callers test for that.
QString TfrmComparaFolha::mesEscolhido() const
{
    return m_mes->currentIndex() >= 0 ? m_mes->currentText().left(2) : QString();
}

// The child widgets still exist while this body runs, so soltarLeitura() may touch the labels and
// buttons. After done() it finds m_leitura null and does nothing.
TfrmComparaFolha::~TfrmComparaFolha() { soltarLeitura(); }

// The old liquidations are cleared before the month is checked, so an early return does not leave
// another month's rows on screen. The lines of the file stay, ready to be compared when the new
// read ends.
void TfrmComparaFolha::pesquisar()
{
    // One read at a time: the button is off while one goes.
    if (m_leitura)
        return;
    limparResultado();
    m_liquidacoes.clear();
    m_pesquisaNaoConcluida = false;
    m_situacao->clear();
    mostrarLiquidacoes();
    const QString mes = mesEscolhido();
    if (mes.isEmpty()) {
        shell::messageSink().show(atencao(QStringLiteral("Selecione o Mês de Referência Antes de Continuar!")));
        m_mes->setFocus();
        return;
    }
    // Without the data module the search ends quietly, before anything is disabled, so there is
    // nothing to restore.
    shell::Tdm *dm = shell::dm();
    if (!dm)
        return;
    // The period joins the working year with the chosen month. The thread is given no parent, so
    // destroying the window does not destroy a thread that is still running.
    m_leitura = new payroll::LeituraLiquidacoesThread(dm->database(),
                                                      payroll::periodoFolha(shell::mexer().toInt(), mes.toInt()));
    // Connected before start(), so that even a very short read cannot end unnoticed.
    connect(m_leitura, &payroll::LeituraLiquidacoesThread::fim, this, &TfrmComparaFolha::aoTerminarPesquisa);
    shell::registrarExecucao(m_leitura, shell::TipoExecucao::Leitura);
    habilitarPesquisa(false);
    m_situacao->setText(QStringLiteral("Pesquisando as liquidações..."));
    m_leitura->start();
}

// Runs when the thread says it has ended. A queued signal can still arrive after soltarLeitura()
// has cleared the pointer, and the null test drops it.
void TfrmComparaFolha::aoTerminarPesquisa()
{
    if (!m_leitura)
        return;
    // The signal alone does not prove that run() has returned. Waiting makes the results final and
    // lets the object be deleted, since destroying a running QThread aborts the program.
    m_leitura->wait();
    using Desfecho = payroll::LeituraLiquidacoesThread::Desfecho;
    const Desfecho desfecho = m_leitura->desfecho();
    m_liquidacoes = m_leitura->liquidacoes();
    const QList<shell::UserMessage> mensagens = m_leitura->mensagens();
    const QString textoDoBanco = m_leitura->textoDoBanco();
    // The results have been copied by now. The pointer is cleared before any message is shown, so
    // a search started in the meantime finds the window free.
    m_leitura->deleteLater();
    m_leitura = nullptr;
    habilitarPesquisa(true);
    // Only a whole month is shown: a read that did not end says so, and no
    // empty list passes for a month without payroll.
    m_pesquisaNaoConcluida = desfecho != Desfecho::Lida;
    m_situacao->setText(m_pesquisaNaoConcluida ? QStringLiteral("Pesquisa não concluída: as liquidações não foram lidas.")
                                               : QString());
    mostrarLiquidacoes();
    mostrarResultado();
    // Each ending is told in its own way: a failure shows the thread's messages and a lost
    // connection goes through restabelecerConexao(). Any other unfinished read is told by the
    // status label alone.
    if (desfecho == Desfecho::Falha) {
        for (const shell::UserMessage &m : mensagens)
            shell::messageSink().show(m);
    } else if (desfecho == Desfecho::ConexaoPerdida) {
        // Said once, and the window's connections are opened again.
        shell::restabelecerConexao(QStringLiteral("A pesquisa das liquidações não foi concluída: pesquise de novo."),
                                   textoDoBanco);
    }
    // Emitted last, when the grid, the verdict and the messages are done, so a listener sees the
    // final state. A read let go by soltarLeitura() does not get here.
    emit pesquisaTerminada();
}

// QDialog brings accept(), reject(), Esc and the close button here, so one place is enough to let
// the read go before the window hides.
void TfrmComparaFolha::done(int result)
{
    soltarLeitura();
    QDialog::done(result);
}

// Gives up the read without waiting for it. The signals are cut first, so a late end cannot reach
// a window that is closing; then the thread is handed to releaseWhenFinished() and the pointer is
// forgotten. The flag is set because the list is still empty from the start of the search and must
// not count as a month without payroll.
void TfrmComparaFolha::soltarLeitura()
{
    if (!m_leitura)
        return;
    disconnect(m_leitura, nullptr, this, nullptr);
    shell::releaseWhenFinished(m_leitura);
    m_leitura = nullptr;
    m_pesquisaNaoConcluida = true;
    m_situacao->setText(QStringLiteral("Pesquisa não concluída: as liquidações não foram lidas."));
    habilitarPesquisa(true);
}

// The month is locked with the buttons so that the one on screen stays the one being read. The
// file buttons stay on: a file processed meanwhile is compared again when aoTerminarPesquisa()
// calls mostrarResultado().
void TfrmComparaFolha::habilitarPesquisa(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_mes, m_pesquisar, m_limpar})
        w->setEnabled(on);
    if (on)
        unsetCursor();
    else
        setCursor(Qt::BusyCursor);
}

// Reads the file in the window's own thread, shows its lines and total, then the verdict, and only
// then the messages. After a failed read the grid stays empty and there is no verdict.
void TfrmComparaFolha::processar()
{
    // A new file's verdict starts from nothing: no earlier rows or verdict stay.
    limparResultado();
    m_linhas.clear();
    mostrarArquivo();
    const QString nome = m_arquivo->text().trimmed();
    if (nome.isEmpty()) {
        shell::messageSink().show(atencao(QStringLiteral("Selecione o arquivo da folha (FP*.CPF) antes de processar.")));
        m_arquivo->setFocus();
        return;
    }
    QString erro;
    QString aviso;
    // The lines go to a local list first; m_linhas takes them only after a complete read, so part
    // of a file is not shown or added up.
    QList<payroll::LinhaArquivoFolha> linhas;
    if (!payroll::lerArquivoFolha(nome, &linhas, &erro, &aviso)) {
        shell::messageSink().show(atencao(erro));
        return;
    }
    m_linhas = linhas;
    mostrarArquivo();
    mostrarResultado();
    // The lines were read as the import would store them: the same word.
    if (!aviso.isEmpty())
        shell::messageSink().show(atencao(aviso));
    // The file was read, but without the month's liquidations there is
    // nothing to compare it with: an empty grid is no verdict.
    if (m_pesquisaNaoConcluida) {
        shell::messageSink().show(atencao(QStringLiteral("Arquivo Processado Com Sucesso!\r\n\r\n") + textoSemComparacao()
                                          + QStringLiteral(" Clique em \"Pesquisar\" para compará-lo.")));
        return;
    }
    // This message speaks only of the reading and appears for differing totals as well; the panel
    // holds the verdict.
    shell::messageSink().show(atencao(QStringLiteral("Arquivo Processado Com Sucesso!"), shell::MessageIcon::Information));
}

// Empties both lists and everything shown from them, but keeps the chosen month and the file path.
// Clearing the flag as well takes back the notice of an unfinished search.
void TfrmComparaFolha::limpar()
{
    m_liquidacoes.clear();
    m_pesquisaNaoConcluida = false;
    m_situacao->clear();
    m_linhas.clear();
    mostrarLiquidacoes();
    mostrarArquivo();
    limparResultado();
}

// The month is not checked here: with none chosen, destinoCopia() receives an empty text. An empty
// destination stops the copy and shows the reason it gave.
void TfrmComparaFolha::copiarArquivo()
{
    const QString origem = m_arquivo->text().trimmed();
    if (origem.isEmpty()) {
        shell::messageSink().show(atencao(QStringLiteral("Selecione o arquivo da folha (FP*.CPF) a copiar.")));
        m_arquivo->setFocus();
        return;
    }
    QString erro;
    const QString destino = payroll::destinoCopia(registrations::lerParametro(QStringLiteral("CAMINHO")), mesEscolhido(), origem, &erro);
    if (destino.isEmpty()) {
        shell::messageSink().show(atencao(erro));
        return;
    }
    // The copy dialog copies (or says why not) and tells its success itself.
    registrations::JanelaCopiaArquivo copia(this);
    // Both paths must be set before the dialog is shown, since the calls below show it and this
    // method does nothing after them.
    copia.setOrigem(origem);
    copia.setDestino(destino);
    // The dialog lives on the stack, so a function set by setMostraCopia() must finish with it
    // before returning.
    if (m_mostraCopia)
        m_mostraCopia(copia);
    else
        shell::FormBackShowModal(&copia);
}

void TfrmComparaFolha::ajuda()
{
    shell::messageSink().show(
        {QStringLiteral("Ajuda"),
         QStringLiteral("Clique em \"Pesquisar\" para visualizar os dados que serão gerados no\r\n"
                        "Arquivo de Liquidação (\"612\" \"LQ\" \"DCD\")\r\n\r\n"
                        "Referêntes a Folha de Pagamento Conforme Configurado no Menu:\r\n"
                        "> \"Relacionamento das Tabelas\"\r\n"
                        ">>\"Configuração dos Tipos de Folha de Pagamento para LIQUIDAÇÃO\""),
         shell::MessageIcon::Information});
}

// Rebuilds the grid from m_liquidacoes, so it must be called after every change to that list.
void TfrmComparaFolha::mostrarLiquidacoes()
{
    // Removing the rows keeps the column titles, which clear() would also drop.
    m_modeloLiq->removeRows(0, m_modeloLiq->rowCount());
    for (const payroll::LiquidacaoFolha &l : std::as_const(m_liquidacoes))
        m_modeloLiq->appendRow({celula(l.catec), celula(l.tipo), celula(l.codigoOrg, true),
                                celula(QString::number(l.empresa), true), celula(textoData(l.datae)),
                                celula(QString::number(l.nempg), true), celula(l.numsub), celula(textoData(l.dtliq)),
                                celula(QString::number(l.ano), true), celula(QString::number(l.mes), true),
                                celula(payroll::formatarCentavos(l.vadem), true)});
    m_gradeLiq->resizeColumnsToContents();
    // With no rows the total is left blank, so nothing read does not look like a total of zero.
    m_totalLiq->setText(m_liquidacoes.isEmpty() ? QString() : payroll::formatarCentavos(payroll::totalLiquidacoes(m_liquidacoes)));
}

// Does for m_linhas what mostrarLiquidacoes() does for the liquidations, including the blank total
// when the list is empty.
void TfrmComparaFolha::mostrarArquivo()
{
    m_modeloArq->removeRows(0, m_modeloArq->rowCount());
    for (const payroll::LinhaArquivoFolha &l : std::as_const(m_linhas))
        m_modeloArq->appendRow({celula(l.arq), celula(l.mun), celula(l.orgao), celula(l.unid), celula(l.ref),
                                celula(textoData(l.data)), celula(l.tipo), celula(payroll::formatarCentavos(l.valor), true)});
    m_gradeArq->resizeColumnsToContents();
    m_totalArq->setText(m_linhas.isEmpty() ? QString() : payroll::formatarCentavos(payroll::totalArquivo(m_linhas)));
}

// Works the verdict out from the current lists instead of trusting an earlier one, which is why it
// can be called after either list changes.
void TfrmComparaFolha::mostrarResultado()
{
    m_veredito = payroll::compararTotais(m_liquidacoes, m_linhas);
    if (m_veredito == payroll::Veredito::Nenhum) {
        // The panel is cleared first because limparResultado() also erases the text; the
        // explanation has to be set after it.
        limparResultado();
        if (m_pesquisaNaoConcluida && !m_linhas.isEmpty())
            m_resultado->setText(textoSemComparacao());
        return;
    }
    QPalette p = m_resultado->palette();
    // $FF0000 and $0000FF are blue and red (blue-green-red order).
    p.setColor(QPalette::Window, m_veredito == payroll::Veredito::Conferem ? QColor(0, 0, 255) : QColor(255, 0, 0));
    p.setColor(QPalette::WindowText, Qt::white);
    m_resultado->setPalette(p);
    m_resultado->setText(payroll::textoVeredito(m_veredito));
}

// One text for both the panel and the message of processar(), so the two cannot disagree.
QString TfrmComparaFolha::textoSemComparacao()
{
    return QStringLiteral("A comparação não foi feita: as liquidações do mês não foram lidas (pesquisa não concluída).");
}

// Resets the stored verdict together with the panel, so veredito() does not report a result that
// is no longer shown.
void TfrmComparaFolha::limparResultado()
{
    m_veredito = payroll::Veredito::Nenhum;
    QPalette p = m_resultado->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Button));
    m_resultado->setPalette(p);
    m_resultado->setText(QString());
}
