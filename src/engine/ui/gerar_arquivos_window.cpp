/*
 * Lets the user pick month, responsible party, folder and groups, starts a generation run on its
 * own thread and shows what it reports. gerar() builds the run from the widgets, saves the
 * choices, connects the run's signals and starts it; aoProgresso and aoErro then feed the models
 * behind the two grids, and aoTerminar gives the inputs back. The finished run stays in m_run,
 * because copying SQL and saving XML read from it. m_run and m_running together decide whether
 * those commands are enabled: they need a run that has ended.
 */
#include "gerar_arquivos_window.h"


#include "app_errors.h"
#include "dados_linha_dialog.h"
#include "data_modules.h"
#include "exception_handler.h"
#include "execucoes.h"
#include "geracao.h"
#include "kalde.h"
#include "kalde_param.h"
#include "reconexao.h"
#include "legendas_grupos.h"
#include "message_sink.h"
#include "resultado_models.h"
#include "status_icons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The position is the value: the combo's index goes as referencia to the INI and to the run, so
// index 0 is the budget and index 3 is March. Reordering the items would change the meaning of
// saved choices.
const char *const kMeses[] = {"00 - Gerar Orçamento", "01 - Janeiro", "02 - Fevereiro", "03 - Março", "04 - Abril",
                              "05 - Maio", "06 - Junho", "07 - Julho", "08 - Agosto", "09 - Setembro",
                              "10 - Outubro", "11 - Novembro", "12 - Dezembro"};
// The index stands for the party in entidadesDoResponsavel, in the run and in the INI, so the
// order here must stay in step with theirs.
const char *const kResponsaveis[] = {"PR - Prefeitura", "CA - Câmara Municipal", "UG - Unidades Gestoras"};
// gravarIni stores the index as tipoEnvio; when the stored index does not fit this list, lerIni
// falls back to item 0 and not to an empty choice.
const char *const kTiposEnvio[] = {"X - Padrão", "O - Alterações Estruturais do Orçamento", "M - Mensal",
                                   "E - Motivos Especificos", "A - Reenvios Devido a Atualizações de Dados"};

// count must not exceed the length of the array: items carries no size of its own, and the loop
// would read past its end.
QComboBox *combo(QWidget *parent, const char *const *items, int count, const char *hint, const QString &tooltip)
{
    auto *box = new QComboBox(parent);
    for (int i = 0; i < count; ++i)
        box->addItem(QString::fromUtf8(items[i]));
    box->setPlaceholderText(QString::fromUtf8(hint));
    // QComboBox selects the first item added to an empty box. Going back to -1 leaves nothing
    // chosen, which is when the placeholder shows.
    box->setCurrentIndex(-1);
    box->setToolTip(tooltip);
    return box;
}

// Adding content to the layout makes the box its parent, so the box shows it and deletes it.
QGroupBox *painel(const QString &title, QWidget *content, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *l = new QHBoxLayout(box);
    l->addWidget(content);
    return box;
}

// The icon, group, file (and column) are short: the description, last,
// takes the rest of the grid's width.
void larguraDasColunas(QTableView *grid, std::initializer_list<int> larguras)
{
    // Widths go to the columns from 0 on: {28, 60, 80} sizes columns 0, 1 and 2. The grid must
    // have its model by now, since without one the header has no sections and the sizes are lost.
    int coluna = 0;
    for (int largura : larguras)
        grid->horizontalHeader()->resizeSection(coluna++, largura);
}

} // namespace

// The order matters: montar() hands the two models to the grids and connects to them, lerIni()
// writes to the widgets montar() made, and atualizarComandos() gives the actions their first
// state.
TFrmGerarArquivos::TFrmGerarArquivos(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("FrmGerarArquivos"));
    setWindowTitle(QStringLiteral("Gerar Arquivos"));
    // Closing deletes the window and the models it owns, so pointers to them must not be kept past
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    m_progresso = new ProgressoModel(this);
    m_erros = new ErrosModel(this);
    montar();
    lerIni();
    m_tabs->setCurrentIndex(0);
    atualizarComandos();
}

// Covers a window destroyed without a close event, for instance along with its parent.
TFrmGerarArquivos::~TFrmGerarArquivos() { pararGeracao(); }

void TFrmGerarArquivos::montar()
{
    auto *layout = new QVBoxLayout(this);
    m_titulo = new QLabel(QStringLiteral("TCE-CE [SIM - ") + shell::mexer() + QLatin1Char(']'), this);
    m_titulo->setObjectName(QStringLiteral("rzpnlTitulo"));
    m_titulo->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold; padding: 6px;"));
    layout->addWidget(m_titulo);

    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 1);

    // Tab 1: the choices and the progress grid.
    auto *parametros = new QWidget(m_tabs);
    auto *grid = new QGridLayout;
    m_mes = combo(parametros, kMeses, 13, "< Selecione o Periodo >",
                  QStringLiteral("Referência \"00\" somente irá gerar Arquivos de Orçamento.\n"
                                 "Arquivos Mensais serão gerados nos demais."));
    m_mes->setObjectName(QStringLiteral("cbbMesSIM"));
    m_responsavel = combo(parametros, kResponsaveis, 3, "< Selecione o Responsavel >",
                          QStringLiteral("PR - Gera todos os arquivos da Prefeitura de acordo com a referência escolhida.\n"
                                         "CA - Gera somente arquivos referentes a Camara.\n"
                                         "UG - Gera somente arquivos referentes as Unidades Gestoras.\n\n"
                                         "Obs.: Caso escolha a referência \"00 - Orçamento\", somente ira gerar arquivos de "
                                         "Orçamento e somente para Tipo \"PR\"."));
    m_responsavel->setObjectName(QStringLiteral("cbbComboResponsavel"));
    m_tipoEnvio = combo(parametros, kTiposEnvio, 5, "< Selecione o Tipo de Envio >",
                        QStringLiteral("Determina que quais arquivos serão gerados\n"
                                       "X - Padrão (Envia sem filtro, respeitando o Tipo de Responsábilidade)\n"
                                       "O - Envio por Alterações Estruturais do Orçamento (Para Referencia \"Mensais\" não "
                                       "deverá ser escolhido)\n"
                                       "M - Mensal (Para Referencia \"Orçamento\" não deverá ser escolhido)\n"
                                       "E - Motivos Especificos\n"
                                       "A - Reenvios Devido a Atualizações de Dados\n\n"
                                       "Obs.: Escolha Não Obrigatória."));
    m_tipoEnvio->setObjectName(QStringLiteral("cbbComboTipoEnvio"));
    m_municipio = new QLineEdit(parametros);
    m_municipio->setObjectName(QStringLiteral("edtCodMunicipio"));
    // What the user types is theirs; a code read from the entities follows
    // the responsible party until then.
    connect(m_municipio, &QLineEdit::textEdited, this, [this] { m_municipioAutomatico = false; });
    // A new party brings a new code only while the field is automatic or blank. A typed code stays
    // when the user goes from PR to CA; once it is erased, the next change of party fills the
    // field again.
    connect(m_responsavel, &QComboBox::currentIndexChanged, this, [this] {
        if (m_municipioAutomatico || m_municipio->text().trimmed().isEmpty())
            preencherMunicipio();
    });
    auto *pastaBox = new QWidget(parametros);
    auto *pastaLayout = new QHBoxLayout(pastaBox);
    pastaLayout->setContentsMargins(0, 0, 0, 0);
    m_pasta = new QLineEdit(pastaBox);
    m_pasta->setObjectName(QStringLiteral("edtCaminhoPasta"));
    m_procurarPasta = new QPushButton(QStringLiteral("..."), pastaBox);
    m_procurarPasta->setObjectName(QStringLiteral("btnProcurarPasta"));
    pastaLayout->addWidget(m_pasta, 1);
    pastaLayout->addWidget(m_procurarPasta);
    connect(m_procurarPasta, &QPushButton::clicked, this, [this] {
        QFileDialog dialog(this, QStringLiteral("Selecione o Diretório"), m_pasta->text());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Selecionar"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            m_pasta->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
    });

    grid->addWidget(painel(QStringLiteral("Selecione a Referência"), m_mes, parametros), 0, 0);
    grid->addWidget(painel(QStringLiteral("Responsabilidade pelo Envio"), m_responsavel, parametros), 0, 1);
    grid->addWidget(painel(QStringLiteral("Tipo de Envio"), m_tipoEnvio, parametros), 0, 2);
    grid->addWidget(painel(QStringLiteral("Município"), m_municipio, parametros), 1, 0);
    grid->addWidget(painel(QStringLiteral("Diretório para Salvar"), pastaBox, parametros), 1, 1, 1, 2);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);

    auto *blocos = new QGroupBox(QStringLiteral("Blocos"), parametros);
    auto *blocosLayout = new QGridLayout(blocos);
    // The group codes are the keys of m_grupos, of the saved parameters and of the run's choices,
    // so a box, its stored state and its switch in the run meet under one code.
    const QStringList order = engine::KaldeParam::ordemGrupos();
    for (int i = 0; i < order.size(); ++i) {
        auto *check = new QCheckBox(legendaGrupo(order[i]), blocos);
        check->setObjectName(QStringLiteral("chk") + order[i]);
        m_grupos.insert(order[i], check);
        // Two boxes to a row: i = 5 lands in row 2, column 1.
        blocosLayout->addWidget(check, i / 2, i % 2);
    }
    m_marcarTodos = new QPushButton(QStringLiteral("Marcar / Desmarcar Todos"), blocos);
    m_marcarTodos->setObjectName(QStringLiteral("btnMarcarTodos"));
    connect(m_marcarTodos, &QPushButton::clicked, this, &TFrmGerarArquivos::marcarDesmarcarTodos);
    // Rows 0 to 6 hold up to 14 boxes. Row 7 is the button's and the stretch in row 8 pushes
    // everything up, so a longer list of groups needs both numbers moved.
    blocosLayout->addWidget(m_marcarTodos, 7, 0, 1, 2);
    blocosLayout->setRowStretch(8, 1);

    m_gridProgresso = new QTableView(parametros);
    m_gridProgresso->setObjectName(QStringLiteral("dbgrdProgresso"));
    m_gridProgresso->setModel(m_progresso);
    m_gridProgresso->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridProgresso->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridProgresso->horizontalHeader()->setStretchLastSection(true);
    larguraDasColunas(m_gridProgresso, {28, 60, 80});
    m_gridProgresso->verticalHeader()->hide();
    // A right click offers the grid's own actions, so what atualizarComandos enables or disables
    // shows directly in the menu.
    m_gridProgresso->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_copiarSql = new QAction(QStringLiteral("&Copiar SQL do Arquivo"), m_gridProgresso);
    m_salvarXml = new QAction(QStringLiteral("&Salvar XML dos SQL's do grupo"), m_gridProgresso);
    m_gridProgresso->addAction(m_copiarSql);
    m_gridProgresso->addAction(m_salvarXml);
    connect(m_copiarSql, &QAction::triggered, this, &TFrmGerarArquivos::copiarSql);
    connect(m_salvarXml, &QAction::triggered, this, &TFrmGerarArquivos::salvarXmlGrupo);
    // The group boxes are the widest block: they share a row with the grid
    // only, below the choices, so the window fits a 1280-pixel screen beside
    // the main window's side bar.
    auto *abaixo = new QHBoxLayout;
    abaixo->addWidget(blocos);
    abaixo->addWidget(m_gridProgresso, 1);
    auto *coluna = new QVBoxLayout(parametros);
    coluna->addLayout(grid);
    coluna->addLayout(abaixo, 1);
    m_tabs->addTab(parametros, QStringLiteral("1 - Parâmetros"));

    // Tab 2: the findings.
    m_gridErros = new QTableView(m_tabs);
    m_gridErros->setObjectName(QStringLiteral("dbgrdErro"));
    m_gridErros->setModel(m_erros);
    m_gridErros->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridErros->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridErros->horizontalHeader()->setStretchLastSection(true);
    larguraDasColunas(m_gridErros, {28, 60, 80, 60});
    m_gridErros->verticalHeader()->hide();
    m_gridErros->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_verLinha = new QAction(QStringLiteral("&Visualizar Dados da Linha"), m_gridErros);
    m_gridErros->addAction(m_verLinha);
    connect(m_verLinha, &QAction::triggered, this, &TFrmGerarArquivos::visualizarDadosLinha);
    // A double click reaches the slot without passing through m_verLinha, so the action's enabled
    // state does not hold it back; the slot checks for a current row itself.
    connect(m_gridErros, &QTableView::doubleClicked, this, &TFrmGerarArquivos::visualizarDadosLinha);
    // atualizarComandos rewrites this title and icon by tab number, 1, just as aoIniciar and
    // aoTerminar set the icon of tab 0. The order of the addTab calls has to match those numbers.
    m_tabs->addTab(m_gridErros, QStringLiteral("2 - Erros: 0"));

    // Bottom: the button and the legend of the status icons.
    auto *bottom = new QHBoxLayout;
    m_gerar = new QPushButton(QStringLiteral("Gerar"), this);
    m_gerar->setObjectName(QStringLiteral("btnGerarArquivos"));
    connect(m_gerar, &QPushButton::clicked, this, &TFrmGerarArquivos::gerar);
    bottom->addWidget(m_gerar);
    // The legend takes its pictures from iconeStatus, as the tab icons do, so a changed icon
    // changes in both places.
    for (const char *status : {"I", "0", "E", "A", "S"}) {
        auto *icon = new QLabel(this);
        icon->setPixmap(iconeStatus(QLatin1String(status)).pixmap(16, 16));
        bottom->addWidget(icon);
        bottom->addWidget(new QLabel(legendaStatus(QLatin1String(status)), this));
    }
    bottom->addStretch(1);
    layout->addLayout(bottom);

    // The tab title and the enabled actions depend on the row counts, so they are refreshed
    // whenever either model gains rows or is reset.
    connect(m_erros, &QAbstractItemModel::rowsInserted, this, &TFrmGerarArquivos::atualizarComandos);
    connect(m_erros, &QAbstractItemModel::modelReset, this, &TFrmGerarArquivos::atualizarComandos);
    connect(m_progresso, &QAbstractItemModel::rowsInserted, this, &TFrmGerarArquivos::atualizarComandos);
    connect(m_progresso, &QAbstractItemModel::modelReset, this, &TFrmGerarArquivos::atualizarComandos);
}

void TFrmGerarArquivos::lerIni()
{
    const engine::KaldeParam p = engine::KaldeParam::ler(engine::kaldeParamPath());
    m_pasta->setText(p.caminho);
    // A stored index the box does not have becomes -1, no choice: 12 selects December, 13 leaves
    // the placeholder.
    m_mes->setCurrentIndex(p.referencia >= -1 && p.referencia < m_mes->count() ? p.referencia : -1);
    // Comes before the party is set: a change of m_responsavel fills a blank code field, and with
    // the saved code already in place the handler leaves it alone. The other way round, the saved
    // code would be marked as automatic.
    m_municipio->setText(p.unidade);
    m_tipoEnvio->setCurrentIndex(p.tipoEnvio >= -1 && p.tipoEnvio < m_tipoEnvio->count() ? p.tipoEnvio : 0);
    m_responsavel->setCurrentIndex(p.responsavelEnvio >= -1 && p.responsavelEnvio < m_responsavel->count()
                                       ? p.responsavelEnvio
                                       : -1);
    // A group the INI does not mention starts checked.
    for (auto it = m_grupos.cbegin(); it != m_grupos.cend(); ++it)
        it.value()->setChecked(p.grupos.value(it.key(), true));
    // A party that stays at -1 emits no change signal, so a blank code gets its own attempt here.
    if (p.unidade.trimmed().isEmpty())
        preencherMunicipio();
}

// Looks up the code for the party chosen at this moment, even when that is none (-1). If the
// database is closed, the answer is empty or an AppError is thrown, the field and
// m_municipioAutomatico stay as they were.
void TFrmGerarArquivos::preencherMunicipio()
{
    shell::TdmFD *fd = shell::dmFD();
    if (!fd || !fd->isOpen())
        return;
    try {
        QSqlDatabase db = fd->conFD();
        const QString codigo =
            engine::codigoMunicipioDasEntidades(db, engine::entidadesDoResponsavel(db, m_responsavel->currentIndex()));
        if (codigo.isEmpty())
            return;
        // setText emits no textEdited, so filling the field does not count as typing; the flag is
        // set by hand right after.
        m_municipio->setText(codigo);
        m_municipioAutomatico = true;
    } catch (const shell::AppError &) {
        // Only a suggestion: the run itself reports a database that cannot
        // say which entities it has.
    }
}

// gerar() calls this both when a run starts and when its preparation fails, so the choices survive
// a refused run. A combo with nothing chosen is stored as -1, which lerIni accepts back.
void TFrmGerarArquivos::gravarIni()
{
    engine::KaldeParam p;
    p.caminho = m_pasta->text();
    p.referencia = m_mes->currentIndex();
    p.unidade = m_municipio->text();
    p.tipoEnvio = m_tipoEnvio->currentIndex();
    p.responsavelEnvio = m_responsavel->currentIndex();
    for (auto it = m_grupos.cbegin(); it != m_grupos.cend(); ++it)
        p.grupos[it.key()] = it.value()->isChecked();
    QString error;
    // A failed write is only reported; gerar() carries on with the run.
    if (!p.gravar(engine::kaldeParamPath(), &error))
        avisar(error, true);
}

void TFrmGerarArquivos::avisar(const QString &text, bool error)
{
    shell::messageSink().show(
        {QStringLiteral("Atenção"), text, error ? shell::MessageIcon::Error : shell::MessageIcon::Information});
}

// Works in three stages: the choices are gathered in escolhas, a run is built from them in a local
// pointer, and only then is the previous run replaced and the new one started. A failure caught on
// the way saves the choices, tells the user and enables the inputs again.
void TFrmGerarArquivos::gerar()
{
    if (m_running)
        return;
    // The inputs go off at once, so a second click cannot start a second run.
    habilitarEntradas(false);

    engine::EscolhasGeracao escolhas;
    escolhas.referencia = m_mes->currentIndex();
    escolhas.ano = shell::mexer();
    escolhas.responsavel = m_responsavel->currentIndex();
    escolhas.muniCod = m_municipio->text();
    for (auto it = m_grupos.cbegin(); it != m_grupos.cend(); ++it)
        escolhas.grupos[it.key()] = it.value()->isChecked();
    escolhas.pasta = m_pasta->text();

    // Everything is checked before anything of the previous run is let go.
    std::unique_ptr<engine::TKALDE> run;
    try {
        shell::TdmFD *fd = shell::dmFD();
        if (!fd || !fd->isOpen())
            throw shell::AppError(QStringLiteral("A base de dados do sistema não está aberta."));
        // An exception here leaves m_run and both grids untouched, so the results of the previous
        // run can still be copied or saved.
        run = engine::montarGeracao(escolhas, fd->conFD(), fd->database());
    } catch (const shell::SqlError &e) {
        // Database errors have their own branch because handleException words them for the user,
        // while the message of an AppError is shown as it stands.
        gravarIni();
        // The database's own words, through the application's translator.
        shell::handleException(e);
        habilitarEntradas(true);
        return;
    } catch (const shell::AppError &e) {
        gravarIni();
        avisar(e.message());
        habilitarEntradas(true);
        return;
    }
    // A code the run took from the entities is shown, and kept with the choices.
    if (m_municipio->text().trimmed().isEmpty() && !run->params().muniCod.isEmpty()) {
        // Marked as automatic, the code is replaced when the user picks another party; unmarked,
        // it would pass for a typed one and stay.
        m_municipio->setText(run->params().muniCod);
        m_municipioAutomatico = true;
    }
    // Comes after the field is filled, so the INI also gets a code that the run supplied.
    gravarIni();

    // The old run has to leave through abandonar first: assigning over m_run while it still held
    // one would destroy that object on the spot.
    pararGeracao();
    m_run = std::move(run);
    // Grids and counters are emptied before start(), so no notice of the new run is wiped or added
    // to old totals.
    m_progresso->limpar();
    m_erros->limpar();
    m_quantErro = m_quantAviso = 0;

    // The window is the receiver: every notice is queued to the main thread
    // and applied in the order it was sent.
    connect(m_run.get(), &engine::TKALDE::inicio, this, &TFrmGerarArquivos::aoIniciar);
    connect(m_run.get(), &engine::TKALDE::progresso, this, &TFrmGerarArquivos::aoProgresso);
    connect(m_run.get(), &engine::TKALDE::erro, this, &TFrmGerarArquivos::aoErro);
    connect(m_run.get(), &engine::TKALDE::fim, this, &TFrmGerarArquivos::aoTerminar);
    // Set before the refresh: m_run already points to the new run, and without the flag the
    // commands on results would count it as finished.
    m_running = true;
    atualizarComandos();
    shell::registrarExecucao(m_run.get(), shell::TipoExecucao::Geracao);
    // Comes last, with the signals connected and the run registered, so that not even its first
    // notice is missed.
    m_run->start();
}

void TFrmGerarArquivos::pararGeracao()
{
    // A run still going is asked to stop and left to end on its own: the
    // window never waits for it, and its notices on their way are dropped.
    engine::TKALDE::abandonar(std::move(m_run));
    // An abandoned run brings no aoTerminar to this window, so the flag is cleared here.
    m_running = false;
}

// Grids and menu actions are left out: the grids stay browsable during a run, and the actions
// belong to atualizarComandos.
void TFrmGerarArquivos::habilitarEntradas(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_mes, m_responsavel, m_tipoEnvio, m_municipio, m_pasta,
                                                        m_procurarPasta, m_marcarTodos, m_gerar})
        w->setEnabled(on);
    for (QCheckBox *check : std::as_const(m_grupos))
        check->setEnabled(on);
}

void TFrmGerarArquivos::atualizarComandos()
{
    // Commands on the results need the run that made them, and only once it ended.
    const bool resultados = m_run && !m_running;
    m_copiarSql->setEnabled(resultados && m_progresso->rowCount() > 0);
    m_salvarXml->setEnabled(resultados && m_progresso->rowCount() > 0);
    // Needs no finished run: a finding carries its own line data in the model, so it can be opened
    // while the run is still going.
    m_verLinha->setEnabled(m_erros->rowCount() > 0);

    const int n = m_erros->rowCount();
    m_tabs->setTabText(1, QStringLiteral("2 - Erros: ") + QString::number(n));
    // No findings give "S". Three findings counted in m_quantAviso give "A", and a single one in
    // m_quantErro turns the tab to "E", however many of the others there are.
    m_tabs->setTabIcon(1, iconeStatus(n == 0 ? QStringLiteral("S") : m_quantErro > 0 ? QStringLiteral("E") : QStringLiteral("A")));
}

void TFrmGerarArquivos::aoIniciar()
{
    habilitarEntradas(false);
    m_quantErro = m_quantAviso = 0;
    // Tab 0 keeps this icon until aoTerminar puts the outcome in its place.
    m_tabs->setTabIcon(0, iconeStatus(QStringLiteral("I")));
}

void TFrmGerarArquivos::aoProgresso(const QString &grupo, const QString &codigo, const QString &descricao,
                                    const QString &status)
{
    // Being a queued call, this runs on the window's thread, so the run's thread does not touch
    // the model the grid is reading.
    m_progresso->atualizar(grupo, codigo, descricao, status);
}

void TFrmGerarArquivos::aoErro(const QString &grupo, const QString &codigo, int coluna, const QString &descricao,
                               const QString &dados)
{
    // The notice carries no status: the model works it out and returns it. "A" counts as a warning
    // and any other answer as an error.
    if (m_erros->adicionar(grupo, codigo, coluna, descricao, dados) == QLatin1String("A"))
        ++m_quantAviso;
    else
        ++m_quantErro;
    // Needed besides the rowsInserted connection, whose refresh comes while the row is being
    // added, before the counter moves. For a first finding with status "E" that refresh still sees
    // m_quantErro at 0 and picks "A"; this one corrects it to "E".
    atualizarComandos();
}

void TFrmGerarArquivos::aoTerminar()
{
    // Cleared first, because the refresh below enables the commands on results only with this flag
    // off.
    m_running = false;
    if (m_run)
        m_run->wait();
    // Cut by the server: the window's own connection went with it. Back
    // now, so that the next "Gerar" generates (the run said the loss).
    if (m_run && !m_run->conexaoPerdida().isEmpty())
        shell::restabelecerConexaoJaAvisada();
    habilitarEntradas(true);
    // The worst finding decides: a single error gives "E", otherwise a single warning gives "A",
    // and none of either gives "S".
    m_tabs->setTabIcon(0, iconeStatus(m_quantErro > 0 ? QStringLiteral("E") : m_quantAviso > 0 ? QStringLiteral("A") : QStringLiteral("S")));
    atualizarComandos();
    // Emitted last, so that receivers find the inputs, icons and commands already in their final
    // state.
    emit geracaoTerminada();
}

// One box off is enough to turn them all on; they are all turned off only when every one is on.
// With 13 of 14 checked, the first click checks the last box and the second clears all 14.
void TFrmGerarArquivos::marcarDesmarcarTodos()
{
    bool algumDesmarcado = false;
    for (QCheckBox *check : std::as_const(m_grupos))
        algumDesmarcado = algumDesmarcado || !check->isChecked();
    // A second pass, because the new state is known only after all the boxes have been looked at.
    for (QCheckBox *check : std::as_const(m_grupos))
        check->setChecked(algumDesmarcado);
}

void TFrmGerarArquivos::copiarSql()
{
    const QModelIndex current = m_gridProgresso->currentIndex();
    // Repeats the conditions of the menu action, since the slot is public and can be called
    // without it.
    if (!m_run || m_running || !current.isValid())
        return;
    const ProgressoModel::Row &row = m_progresso->row(current.row());
    // The grid row supplies just the two keys, group and file; the SQL itself comes from the
    // finished run.
    QGuiApplication::clipboard()->setText(m_run->GetBlocoSQL(row.grupo, row.arquivo));
}

void TFrmGerarArquivos::salvarXmlGrupo()
{
    const QModelIndex current = m_gridProgresso->currentIndex();
    if (!m_run || m_running || !current.isValid())
        return;
    QFileDialog dialog(this, QStringLiteral("Selecione o Diretório para Salvar"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Selecionar"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    // Only the group of the current row is passed, so any file of a group leads to the same
    // export. error is shown only when the call returns false.
    if (!m_run->SaveXMLGrupo(m_progresso->row(current.row()).grupo, dialog.selectedFiles().first(), &error))
        avisar(error, true);
}

void TFrmGerarArquivos::visualizarDadosLinha()
{
    const QModelIndex current = m_gridErros->currentIndex();
    if (!current.isValid())
        return;
    const ErrosModel::Row &row = m_erros->row(current.row());
    // The row's strings are read while the dialog is being built, before exec() starts its event
    // loop. Findings that arrive with the dialog open therefore do not disturb what it shows.
    TFrmDadosLinha::MostrarDados(row.dadosLinha, row.status, row.coluna, this);
}

void TFrmGerarArquivos::closeEvent(QCloseEvent *event)
{
    // Its ×, Alt+F4 and the main window all come here: a run is only given
    // up when the user says so (a run already stopped and waited for asks
    // nothing).
    if (m_run && m_run->isRunning() && !shell::confirmarCancelamento(shell::TipoExecucao::Geracao)) {
        // An ignored close keeps the window open and the run going.
        event->ignore();
        return;
    }
    // Lets go of the run before the close is accepted, since WA_DeleteOnClose then deletes the
    // window.
    pararGeracao();
    QWidget::closeEvent(event);
}
