/*
 * Collects the user's choices, checks them, starts a generation run on its own thread and shows
 * its progress, file list and errors. The choices are loaded from the parameter file when the
 * window is first shown, and saved again when a run starts and when the window closes. gerar turns
 * the controls into plain values and hands them to the run, which answers through signals: aplicar
 * changes controls by their ControleTela code, mostrarLista fills the file table and aoTerminar
 * takes the results. While m_run is set a run is under way and a second one is refused; aoTerminar
 * copies the results into m_listas and then releases it. The error grid, labels and error report
 * work from m_listas, while the cover letter is read back from the lists saved in m_pastaListas.
 */
#include "gera_arquivo_txt_window.h"

#include "funcoes_tce.h"
#include "form_back.h"
#include "janela_pesquisa.h"
#include "reconexao.h"
#include "janela_diretorio.h"

#include "abre_modulo.h"
#include "aguarde.h"
#include "funcoes_ui.h"
#include "gauge.h"
#include "imagens_status.h"
#include "vorn_db_grid.h"
#include "app_errors.h"
#include "caminho_db.h"
#include "ini_file.h"
#include "catalogo_escritores.h"
#include "data_modules.h"
#include "exception_handler.h"
#include "geracao_legada.h"
#include "kalde_param.h"
#include "kalde_param_legado.h"
#include "listas_locais.h"
#include "message_sink.h"
#include "preparacao_geracao.h"
#include "relatorios.h"
#include "execucoes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace legacy {
namespace {

// The group boxes in the order of the window.
const char *const kGrupos[][2] = {
    {"CheckBAS", "Inf. Básicas (.BAS)"},      {"CheckORC", "Orçamento (.ORC)"},
    {"CheckBAL", "Balancetes (.BAL)"},        {"CheckDCR", "Compr. Receita (.DCR)"},
    {"CheckLCO", "Proc. Aquis. Contr. (.LCO)"}, {"CheckOSC", "Proc. Adm. Parcerias (.OSC)"},
    {"CheckDCD", "Compr. Despesa (.DCD)"},    {"CheckCRD", "Abert. Cred. Adic. (.CRD)"},
    {"CheckOUT", "Outros Tipos Docs. (.OUT)"}, {"CheckOSE", "Obras Serv. Engenh. (.OSE)"},
    {"CheckCPF", "Cad. Pessoal Folha (.CPF)"}, {"CheckRPP", "Documentação RPPS (.RPP)"},
    {"CheckPAT", "Contr. Patrimonio (.PAT)"}, {"CheckCTR", "Controle (.CTR)"},
};

// Adding items to an empty combo selects the first one, so callers that want no choice set the
// index to -1 afterwards.
QComboBox *combo(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}

// Clears just the edit flag: the cell can still be selected and double-clicked, which the file
// list relies on to open a file.
QTableWidgetItem *celula(const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// By state code.
const QStringList kLegendas = {QStringLiteral("Dados incorretos"), QStringLiteral("Com Sucesso"),
                               QStringLiteral("Sendo Preenchido"), QStringLiteral("Nenhuma Informação"),
                               QStringLiteral("Advertência ou Não Gerado por este Módulo")};

} // namespace

// The pages are built before the control table, because the table copies widget pointers that
// montarPrincipal, montarEscolha and montarErros create. The lookup dialog and the choice of
// writers are held as callables, so the methods that use them do not name the concrete function.
TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(QWidget *parent)
    : telemetry::TForm<QWidget>(parent),
      m_mostraPesquisa([](registrations::JanelaPesquisa &p) { return shell::FormBackShowModal(&p) == QDialog::Accepted; }),
      m_escritores(&escritoresDaGeracao)
{
    setObjectName(QStringLiteral("frmGeraArquivoTXT"));
    setWindowTitle(QStringLiteral("Gera Arquivo TXT"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_pastaListas = pastaListas();

    auto *layout = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("pTitulo"));
    m_gerar = new QPushButton(QStringLiteral("Gerar Arquivos"), this);
    m_gerar->setObjectName(QStringLiteral("btnGeraArq"));
    m_parar = new QPushButton(QStringLiteral("Cancelar"), this);
    m_parar->setObjectName(QStringLiteral("BitParar"));
    topo->addWidget(m_titulo, 1);
    topo->addWidget(m_gerar);
    topo->addWidget(m_parar);
    layout->addLayout(topo);

    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("PgGeral"));
    auto *principal = new QWidget;
    principal->setObjectName(QStringLiteral("TabPrincipal"));
    auto *escolha = new QWidget;
    escolha->setObjectName(QStringLiteral("TabEscolha"));
    m_tabErros = new QWidget;
    m_tabErros->setObjectName(QStringLiteral("TabErros"));
    m_tabSql = new QWidget;
    m_tabSql->setObjectName(QStringLiteral("TabSQL"));
    m_paginas->addTab(principal, QStringLiteral("Geração de Arquivos"));
    m_paginas->addTab(escolha, QStringLiteral("Escolha os Arquivos"));
    m_paginas->addTab(m_tabErros, QStringLiteral("Log de Erros"));
    m_paginas->addTab(m_tabSql, QStringLiteral("SQL do Arquivo"));
    layout->addWidget(m_paginas, 1);
    montarPrincipal(principal);
    montarEscolha(escolha);
    montarErros(m_tabErros);
    auto *sqlLayout = new QVBoxLayout(m_tabSql);
    m_sql = new QPlainTextEdit(m_tabSql);
    m_sql->setObjectName(QStringLiteral("Memo1"));
    m_sql->setReadOnly(true);
    sqlLayout->addWidget(m_sql);

    // The run reaches these controls only through its notices.
    const QList<QPair<ControleTela, QWidget *>> tela = {
        {ControleTela::PgGeral, m_paginas}, {ControleTela::TabErros, m_tabErros},
        {ControleTela::LabContaErros, m_contaErros}, {ControleTela::ProgTotal, m_total},
        {ControleTela::ProgParcial, m_parcial}, {ControleTela::Status, m_status},
        {ControleTela::EdMunicipio, m_municipio}, {ControleTela::EdEmpresa, m_empresa},
        {ControleTela::CboMesSIM, m_mes}, {ControleTela::ComboResponsavel, m_responsavel},
        {ControleTela::ComboTipoEnvio, m_tipoEnvio}, {ControleTela::CheckConsolidar, m_consolidar},
        {ControleTela::EdCaminho, m_caminho}, {ControleTela::Memo1, m_sql}, {ControleTela::BtnGeraArq, m_gerar},
        {ControleTela::BtnEtiqueta, m_etiqueta}, {ControleTela::BtnOficio, m_oficio},
        {ControleTela::BtnVisualizar, m_visualizar}, {ControleTela::BitParar, m_parar},
        {ControleTela::LblNome, m_nome}, {ControleTela::CheckTOD, m_todos}, {ControleTela::ComboXML, m_filtroArquivo},
        {ControleTela::CheckBoxXML, m_marcarDesmarcar}, {ControleTela::ComboFiltroErro, m_filtroErro},
        {ControleTela::ComboTipoBalancete, m_tipoBalancete},
    };
    // aplicar and the focus on a failed field look controls up in this map, so a control that the
    // run addresses must have its entry here.
    for (const auto &[c, w] : tela)
        m_tela[c] = w;
    const QPair<ControleTela, const char *> gates[] = {
        {ControleTela::CheckCTR, "CheckCTR"}, {ControleTela::CheckRPP, "CheckRPP"}, {ControleTela::CheckPAT, "CheckPAT"},
        {ControleTela::CheckCPF, "CheckCPF"}, {ControleTela::CheckOSE, "CheckOSE"}, {ControleTela::CheckOUT, "CheckOUT"},
        {ControleTela::CheckCRD, "CheckCRD"}, {ControleTela::CheckDCD, "CheckDCD"}, {ControleTela::CheckOSC, "CheckOSC"},
        {ControleTela::CheckLCO, "CheckLCO"}, {ControleTela::CheckDCR, "CheckDCR"}, {ControleTela::CheckBAL, "CheckBAL"},
        {ControleTela::CheckBAS, "CheckBAS"}, {ControleTela::CheckORC, "CheckORC"},
    };
    // The group boxes are found by the names montarEscolha gave them; a name that differs between
    // kGrupos and this table would leave a null pointer in the map.
    for (const auto &[c, nome] : gates)
        m_tela[c] = m_grupos.value(QLatin1String(nome));

    connect(m_gerar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::gerar);
    connect(m_parar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::parar);
    // Connected after the pages are built, so the index changes made while filling the combo do
    // not reach mesMudou.
    connect(m_mes, &QComboBox::currentIndexChanged, this, [this] { mesMudou(); });
    auto *ctrlF10 = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
    // The shortcut answers while the focus is in this window or one of its children, and does not
    // take the key from other windows.
    ctrlF10->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlF10, &QShortcut::activated, this, &TfrmGeraArquivoTXT::alternarSql);
}

// Defaulted here, where GeracaoLegada is a complete type, as the owning pointer in m_run needs in
// order to destroy it.
TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT() = default;

// Lays the page out on a four-column grid with r as the running row; the last widget placed in a
// row advances it. The order of the combo items matters, because gerar, lerIni and gravarIni pass
// their indexes on as codes.
void TfrmGeraArquivoTXT::montarPrincipal(QWidget *page)
{
    auto *g = new QGridLayout(page);
    int r = 0;
    // The budget entry takes index 0, so the index of a month equals its number, and that index is
    // what the parameter file stores as the reference.
    QStringList meses = {QStringLiteral("00 - Gerar Orçamento")};
    // The Brazilian locale is fixed here, so the month texts do not follow the language of the
    // system.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (int m = 1; m <= 12; ++m) {
        QString nome = br.standaloneMonthName(m);
        nome[0] = nome[0].toUpper();
        // The number is padded to two digits: m = 1 gives "01 - Janeiro". marcarTodosPorExtensao
        // tells the budget from a month by the leading "00", so the prefix must keep this form.
        meses << QStringLiteral("%1 - %2").arg(m, 2, 10, QLatin1Char('0')).arg(nome);
    }
    m_mes = combo(page, "cboMesSIM", meses);
    // Starts with no month, which gerar passes on as an empty text so that VerificarCampos can
    // tell that none was chosen.
    m_mes->setCurrentIndex(-1);
    m_tipoEnvio = combo(page, "ComboTipoEnvio",
                        {QStringLiteral("X - Padrão"), QStringLiteral("O - Envio por Alterações Estruturais do Orçamento"),
                         QStringLiteral("M - Mensal"), QStringLiteral("E - Motivos Especificos"),
                         QStringLiteral("A - Reenvios Devido a Atualizações de Dados")});
    m_responsavel = combo(page, "ComboResponsavel",
                          {QStringLiteral("PR - Prefeitura"), QStringLiteral("CA - Câmara Municipal"),
                           QStringLiteral("UG - Unidades Gestoras")});
    // No responsible party is assumed either; unlike the submission and balance types, this combo
    // starts at -1.
    m_responsavel->setCurrentIndex(-1);
    m_tipoBalancete = combo(page, "ComboTipoBalancete",
                            {QStringLiteral("C - Balancete Consolidado"),
                             QStringLiteral("P - Balancete de Unid. Gestora geridas pela PM"),
                             QStringLiteral("G - Balancete de Outras Unid. Gestoras")});
    m_consolidar = new QCheckBox(QStringLiteral("Fazer Dados Consolidados"), page);
    m_consolidar->setObjectName(QStringLiteral("CheckConsolidar"));
    m_consolidar->setChecked(true);
    const QPair<const char *, QWidget *> linhas[] = {{"Selecione a Referência", m_mes},
                                                     {"Tipo de Envio", m_tipoEnvio},
                                                     {"Responsabilidade pelo Envio", m_responsavel},
                                                     {"Tipo de Balancete", m_tipoBalancete},
                                                     {"Consolidar Informações?", m_consolidar}};
    for (const auto &[rotulo, w] : linhas) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), page), r, 0);
        g->addWidget(w, r++, 1, 1, 3);
    }
    g->addWidget(new QLabel(QStringLiteral("Informe o Diretório onde será gravado os arquivos"), page), r, 0);
    m_caminho = new QLineEdit(page);
    m_caminho->setObjectName(QStringLiteral("edCaminho"));
    auto *abrir = new QPushButton(QStringLiteral("..."), page);
    abrir->setObjectName(QStringLiteral("btnAbrir"));
    connect(abrir, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::escolherPasta);
    g->addWidget(m_caminho, r, 1, 1, 2);
    g->addWidget(abrir, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Dados da Entidade"), page), r, 0);
    m_municipio = new QLineEdit(page);
    m_municipio->setObjectName(QStringLiteral("edMunicipio"));
    m_municipio->setPlaceholderText(QStringLiteral("Cód. Município"));
    m_empresa = new QLineEdit(page);
    m_empresa->setObjectName(QStringLiteral("edEmpresa"));
    m_empresa->setPlaceholderText(QStringLiteral("Cód. Entidade"));
    auto *entidade = new QPushButton(QStringLiteral("..."), page);
    entidade->setObjectName(QStringLiteral("btnEntidade"));
    connect(entidade, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::escolherEntidade);
    m_nome = new QLabel(page);
    m_nome->setObjectName(QStringLiteral("lblNome"));
    auto *codigos = new QHBoxLayout;
    codigos->addWidget(m_municipio);
    codigos->addWidget(m_empresa);
    codigos->addWidget(entidade);
    g->addLayout(codigos, r, 1, 1, 2);
    g->addWidget(m_nome, r++, 3);

    m_parcial = new QProgressBar(page);
    m_parcial->setObjectName(QStringLiteral("ProgParcial"));
    m_total = new QProgressBar(page);
    m_total->setObjectName(QStringLiteral("ProgTotal"));
    m_status = new QLabel(page);
    m_status->setObjectName(QStringLiteral("Status"));
    m_contaErros = new QLabel(QStringLiteral("..."), page);
    m_contaErros->setObjectName(QStringLiteral("LabContaErros"));
    g->addWidget(m_parcial, r, 0, 1, 2);
    g->addWidget(m_total, r++, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Gerando Arquivo: "), page), r, 0);
    g->addWidget(m_status, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Quant. de Erros:"), page), r, 2);
    g->addWidget(m_contaErros, r++, 3);
    // The legend: each state's image and its meaning, the warning beside
    // the success as the office reads them.
    auto *legenda = new QHBoxLayout;
    for (const int status : {0, 1, 4, 2, 3}) {
        auto *imagem = new QLabel(page);
        imagem->setObjectName(QStringLiteral("imgLegenda%1").arg(status));
        imagem->setPixmap(imagemStatus(status).pixmap(16, 16));
        legenda->addWidget(imagem);
        legenda->addWidget(new QLabel(kLegendas[status], page));
        legenda->addSpacing(12);
    }
    legenda->addStretch(1);
    g->addLayout(legenda, r++, 0, 1, 4);

    // The seven columns follow the order of the texts in mostrarLista. Column 6 holds the full
    // path that a double click opens, so moving it means changing both places.
    m_lista = new QTableWidget(0, 7, page);
    m_lista->setObjectName(QStringLiteral("GridList"));
    m_lista->setHorizontalHeaderLabels({QString(), QStringLiteral("Nome"), QStringLiteral("Descricao"),
                                        QStringLiteral("Qtde de Linhas"), QStringLiteral("Data Geração"),
                                        QStringLiteral("Tamanho Arq."), QStringLiteral("Salvo Em:")});
    m_lista->horizontalHeader()->setStretchLastSection(true);
    g->addWidget(m_lista, r++, 0, 1, 4);
    // r has already moved past the list, so r - 1 is its row; that row takes the spare height of
    // the page.
    g->setRowStretch(r - 1, 1);

    m_etiqueta = new QPushButton(QStringLiteral("Imp. Etiqueta"), page);
    m_etiqueta->setObjectName(QStringLiteral("btnEtiqueta"));
    m_oficio = new QPushButton(QStringLiteral("Imp. Oficio"), page);
    m_oficio->setObjectName(QStringLiteral("btnOficio"));
    m_zipar = new QCheckBox(QStringLiteral("Zipar Arquivos Gerados?"), page);
    m_zipar->setObjectName(QStringLiteral("CkZipar"));
    g->addWidget(m_etiqueta, r, 0);
    g->addWidget(m_oficio, r, 1);
    g->addWidget(m_zipar, r, 2);
    // A double click on any column of the row opens its file. The path is checked at that moment,
    // since the file may have been moved or deleted after the run, and a row without a path does
    // nothing.
    connect(m_lista, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        const QTableWidgetItem *salvo = m_lista->item(row, 6);
        if (salvo && QFileInfo(salvo->text()).isFile())
            abrirNoEditor(salvo->text());
    });
    connect(m_etiqueta, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::imprimirEtiqueta);
    connect(m_oficio, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::imprimirOficio);
}

// Builds two levels of choice: the group boxes, kept in m_grupos by gate name, and one box per
// catalogue entry, kept in m_caixas. alinharCaixas copies the first level onto the second.
void TfrmGeraArquivoTXT::montarEscolha(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    m_marcarDesmarcar = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."), page);
    m_marcarDesmarcar->setObjectName(QStringLiteral("CheckBoxXML"));
    m_marcarDesmarcar->setChecked(true);
    layout->addWidget(m_marcarDesmarcar);
    auto *grupos = new QGroupBox(QStringLiteral("Grupo de Documentos"), page);
    auto *g = new QGridLayout(grupos);
    int i = 0;
    for (const auto &[nome, rotulo] : kGrupos) {
        auto *box = new QCheckBox(QString::fromUtf8(rotulo), grupos);
        box->setObjectName(QLatin1String(nome));
        box->setChecked(true);
        // The key is the gate name that the catalogue entries, the parameter file and
        // gruposDaGeracao also go by.
        m_grupos[QLatin1String(nome)] = box;
        // Five boxes to a row: i = 7 lands in row 1, column 2. After the fourteen groups i is 14,
        // which puts the box for all groups in row 2, column 4.
        g->addWidget(box, i / 5, i % 5);
        ++i;
        // clicked is sent for the user's clicks and not for setChecked, so code that changes a
        // group must call alinharCaixas itself.
        connect(box, &QCheckBox::clicked, this, [this] { alinharCaixas(); });
    }
    m_todos = new QCheckBox(QStringLiteral("Marcar Todos"), grupos);
    m_todos->setObjectName(QStringLiteral("CheckTOD"));
    m_todos->setChecked(true);
    g->addWidget(m_todos, i / 5, i % 5);
    layout->addWidget(grupos);
    connect(m_marcarDesmarcar, &QCheckBox::clicked, this, [this] { alinharCaixas(); });
    // The groups are set first and the file boxes copied from them afterwards; the other way round
    // the files would take the old state of the groups.
    connect(m_todos, &QCheckBox::clicked, this, [this](bool marcado) {
        marcarTodosPorExtensao(marcado);
        alinharCaixas();
    });

    auto *arquivos = new QGroupBox(QStringLiteral("Listagem dos arquivos a serem gerados"), page);
    auto *grade = new QGridLayout(arquivos);
    int n = 0;
    for (const EntradaCatalogo &e : catalogoEscritores()) {
        const QString arquivo = QLatin1String(e.arquivo);
        // gerar cuts this caption by position to build the label text, so its layout is fixed. A
        // file "AB.CDE" with code "123" gives "AB. CDE 123 - " and the title: the file parts sit
        // at 0 and 4, and the code at 8.
        const QString legenda = arquivo.left(2) + QStringLiteral(". ") + arquivo.mid(3) + QLatin1Char(' ')
            + QLatin1String(e.codigo) + QStringLiteral(" - ") + QString::fromUtf8(e.titulo);
        auto *box = new QCheckBox(legenda, arquivos);
        // The object name is the identity of the file in the run: gerar gathers the names of the
        // ticked boxes into the set it hands over.
        box->setObjectName(nomeCaixaArquivo(arquivo, QLatin1String(e.codigo)));
        // Ties the file to its group. The box starts unticked and takes the state of this gate
        // when alinharCaixas runs on first show.
        box->setProperty("gate", QLatin1String(e.gate));
        m_caixas << box;
        grade->addWidget(box, n / 3, n % 3);
        ++n;
    }
    auto *rolagem = new QScrollArea(page);
    rolagem->setWidget(arquivos);
    rolagem->setWidgetResizable(true);
    layout->addWidget(rolagem, 1);
    layout->addWidget(new QLabel(QStringLiteral("  Mesmo marcando todos os Arquivos o sistema só irá gerar os que forem "
                                                "referentes ao Tipo escolhido."),
                                 page));
}

// Builds the error page on three layers: m_errosDados holds the rows, m_errosLista sorts them, and
// the grid shows the result. filtrarErros refills the bottom layer, so filtering reaches the grid
// without touching its set-up.
void TfrmGeraArquivoTXT::montarErros(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    auto *filtros = new QHBoxLayout;
    // The position of the item, not its text, goes to the filter as the kind of message wanted, so
    // the order of these four entries is part of the contract.
    m_filtroErro = combo(page, "ComboFiltroErro",
                         {QStringLiteral("Erros"), QStringLiteral("Advertências"), QStringLiteral("Erros e Advertências"),
                          QString()});
    // Index 2 shows errors and warnings together, so nothing is left out by kind until the user
    // narrows the list.
    m_filtroErro->setCurrentIndex(2);
    m_filtroArquivo = combo(page, "ComboXML", {QStringLiteral("TODOS")});
    m_visualizar = new QPushButton(QStringLiteral("Imprimir Erros"), page);
    m_visualizar->setObjectName(QStringLiteral("btnVisualizar"));
    // Stays hidden until aoTerminar finds a run with errors or a cancelled one.
    m_visualizar->hide();
    filtros->addWidget(new QLabel(QStringLiteral("Filtrar por: "), page));
    filtros->addWidget(m_filtroErro);
    filtros->addWidget(new QLabel(QStringLiteral("Arquivo:"), page));
    filtros->addWidget(m_filtroArquivo, 1);
    filtros->addWidget(m_visualizar);
    layout->addLayout(filtros);
    // The error list as a client dataset: its fields named as in the saved
    // list, so a title click sorts by the field under it.
    m_errosDados = new QStandardItemModel(0, 8, this);
    const QPair<const char *, const char *> colunas[] = {
        {"STATUS", "STATUS"}, {"TIPO", "TIPO"}, {"SEQ", "CAMPO"}, {"ID", "ID"}, {"ERRO", "ERRO"},
        {"CORRIGIR", "VALOR DO CAMPO ATUAL"}, {"SOLUCAO", "SOLUÇÃO A SER APLICADA"},
        {"LINHA", "LINHA (Duplo Clique para Abrir detalhes da Linha)"}};
    // The heading the user reads and the field name behind it are kept apart: the third column
    // shows "CAMPO" but sorts as SEQ. The column order must match the values that filtrarErros
    // writes.
    for (int c = 0; c < 8; ++c) {
        auto *titulo = new QStandardItem(QString::fromUtf8(colunas[c].second));
        titulo->setData(QString::fromLatin1(colunas[c].first), shell::ClientDataSet::kFieldNameRole);
        m_errosDados->setHorizontalHeaderItem(c, titulo);
    }
    m_errosLista = new shell::ClientDataSet(this);
    m_errosLista->setSourceModel(m_errosDados);
    m_erros = new TVORNDBGrid(page);
    m_erros->setObjectName(QStringLiteral("DBGrid1"));
    m_erros->setModel(m_errosLista);
    m_erros->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The grid's own reaction to a title click is taken off before ORDENA_GRID is connected; with
    // both in place one click would be handled twice.
    disconnect(m_erros->horizontalHeader(), &QHeaderView::sectionClicked, m_erros, &TVORNDBGrid::Indexar);
    connect(m_erros->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { shell::ORDENA_GRID(m_errosLista, m_erros, coluna); });
    layout->addWidget(m_erros, 1);
    m_textoErro = new QPlainTextEdit(page);
    m_textoErro->setObjectName(QStringLiteral("Memo3"));
    m_textoErro->setReadOnly(true);
    m_textoErro->setMaximumHeight(80);
    layout->addWidget(m_textoErro);
    // Connected after the initial indexes are set, so filling the two combos does not run the
    // filter on a half-built page.
    connect(m_filtroErro, &QComboBox::currentIndexChanged, this, [this] { filtrarErros(); });
    connect(m_filtroArquivo, &QComboBox::currentIndexChanged, this, [this] { filtrarErros(); });
    // Connected after setModel, because that call gives the grid a new selection model and a
    // connection to the earlier one would be lost. Long texts are cut in the cells, so the current
    // one is repeated in full below.
    connect(m_erros->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual) { m_textoErro->setPlainText(atual.data().toString()); });
    connect(m_visualizar, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::imprimirErros);
    // Column 7 is LINHA, the one whose text is a whole line of the generated file; a double click
    // elsewhere does nothing.
    connect(m_erros, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &celula) {
        if (!celula.isValid() || celula.column() != 7)
            return;
        // The whole line, wrapped, in a window of its own over the main window.
        QDialog dialogo(window());
        dialogo.setWindowTitle(QStringLiteral("Linha"));
        dialogo.resize(700, 300);
        auto *texto = new QPlainTextEdit(celula.data().toString(), &dialogo);
        texto->setReadOnly(true);
        texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        auto *l = new QVBoxLayout(&dialogo);
        l->addWidget(texto);
        dialogo.exec();
    });
}

// The loading is done on the first show alone. A later show, such as on coming back from another
// window, must not read the file again over what the user has changed, nor delete the lists of a
// finished run.
void TfrmGeraArquivoTXT::showEvent(QShowEvent *event)
{
    telemetry::TForm<QWidget>::showEvent(event);
    if (m_mostrada)
        return;
    m_mostrada = true;
    // Pages 2 and 3 are the error log and the SQL text. aoTerminar brings up the first when there
    // is something to see, and Ctrl+F10 the second.
    m_paginas->setTabVisible(2, false);
    m_paginas->setTabVisible(3, false);
    // Labels and cover letter need the lists of a run; habilitar enables them once those exist.
    m_etiqueta->setEnabled(false);
    m_oficio->setEnabled(false);
    m_paginas->setCurrentIndex(0);
    lerIni();
    m_titulo->setText(QStringLiteral("TCE - CE  [ S I M  -  ") + shell::mexer() + QStringLiteral(" ]"));
    QString erro;
    // Lists left by an earlier session are removed, so the cover letter cannot be printed from
    // them. A failure is reported and the window still opens.
    if (!apagarListas(m_pastaListas, &erro))
        avisar(erro);
    // lerIni blocks the month's signal, so its effect on the groups is applied here, once the
    // other choices are in place. The rule for the stored month then decides the group ticks.
    if (m_mes->currentIndex() >= 0)
        mesMudou();
    // Needed even without a month: the file boxes have had no state of their own since they were
    // built.
    alinharCaixas();
}

void TfrmGeraArquivoTXT::closeEvent(QCloseEvent *event)
{
    // Half a run is worse than none: on "Sim" it is stopped and waited for
    // (no file is left half written); on "Não" it goes on to its end.
    if (m_run && m_run->isRunning() && !shell::cancelarGeracaoAntesDeFechar()) {
        event->ignore();
        return;
    }
    // Reached when no run is active or the user agreed to stop it, so the choices are not saved
    // for a close that was refused.
    gravarIni();
    telemetry::TForm<QWidget>::closeEvent(event);
}

// Brings the stored choices into the controls from two readers of the same file, KaldeParam and
// KaldeParamLegado. An index outside its combo falls back to no choice for the month and the
// responsible party, and to the first item for the submission and balance types.
void TfrmGeraArquivoTXT::lerIni()
{
    const QString ini = engine::kaldeParamPath();
    const engine::KaldeParam p = engine::KaldeParam::ler(ini);
    const KaldeParamLegado l = KaldeParamLegado::ler(ini);
    m_caminho->setText(p.caminho);
    m_municipio->setText(p.unidade);
    m_empresa->setText(l.empresa);
    m_nome->setText(l.nEmpresa);
    // Without the block, setting the month would run mesMudou in the middle of the loading.
    const QSignalBlocker bloqueio(m_mes);
    m_mes->setCurrentIndex(p.referencia >= 0 && p.referencia < m_mes->count() ? p.referencia : -1);
    m_responsavel->setCurrentIndex(p.responsavelEnvio >= 0 && p.responsavelEnvio < 3 ? p.responsavelEnvio : -1);
    m_tipoBalancete->setCurrentIndex(l.tipoBalancete >= 0 && l.tipoBalancete < 3 ? l.tipoBalancete : 0);
    m_tipoEnvio->setCurrentIndex(p.tipoEnvio >= 0 && p.tipoEnvio < 5 ? p.tipoEnvio : 0);
    m_consolidar->setChecked(l.consolidar);
    // The parameter file names groups without the prefix: "CheckBAS" is stored as "BAS", and a
    // group missing from the file counts as ticked. CheckOSC is left out here and in gravarIni, so
    // its box keeps the state it has in the window.
    for (auto it = m_grupos.cbegin(); it != m_grupos.cend(); ++it)
        if (it.key() != QLatin1String("CheckOSC"))
            it.value()->setChecked(p.grupos.value(it.key().mid(5), true));
}

// Writes back what lerIni reads, and the two must handle the same fields. It is called both before
// a run and on closing.
void TfrmGeraArquivoTXT::gravarIni()
{
    const QString ini = engine::kaldeParamPath();
    // The file is read first and the window's values laid over it, so fields of KaldeParam that
    // this method does not set go back as they were read.
    engine::KaldeParam p = engine::KaldeParam::ler(ini);
    p.caminho = m_caminho->text();
    p.unidade = m_municipio->text();
    p.referencia = m_mes->currentIndex();
    p.responsavelEnvio = m_responsavel->currentIndex();
    p.tipoEnvio = m_tipoEnvio->currentIndex();
    for (auto it = m_grupos.cbegin(); it != m_grupos.cend(); ++it)
        if (it.key() != QLatin1String("CheckOSC"))
            p.grupos[it.key().mid(5)] = it.value()->isChecked();
    KaldeParamLegado l;
    l.empresa = m_empresa->text();
    l.nEmpresa = m_nome->text();
    l.tipoBalancete = m_tipoBalancete->currentIndex();
    l.consolidar = m_consolidar->isChecked();
    QString erro;
    // The second part is written if the first succeeded; on a failure the user is told and the
    // caller carries on.
    if (!p.gravar(ini, &erro) || !l.gravar(ini, &erro))
        avisar(erro);
}

void TfrmGeraArquivoTXT::mesMudou()
{
    marcarTodosPorExtensao(true);
    alinharCaixas();
}

// Ticks the groups that suit the chosen reference. With "00 - Gerar Orçamento" these are ORC, CPF
// and BAS; with a month, or with none chosen, they are the groups other than ORC. With marcado
// false both cases clear the whole set.
void TfrmGeraArquivoTXT::marcarTodosPorExtensao(bool marcado)
{
    const bool orcamento = m_mes->currentText().startsWith(QLatin1String("00"));
    for (auto it = m_grupos.cbegin(); it != m_grupos.cend(); ++it) {
        const QString g = it.key();
        const bool doOrcamento = g == QLatin1String("CheckORC") || g == QLatin1String("CheckCPF") || g == QLatin1String("CheckBAS");
        if (orcamento)
            it.value()->setChecked(doOrcamento && marcado);
        else
            it.value()->setChecked(g != QLatin1String("CheckORC") && marcado);
    }
}

// Copies the state of each group onto its files, so single files ticked by hand last until the
// next group click or change of month. A file whose gate has no group box keeps its state.
void TfrmGeraArquivoTXT::alinharCaixas()
{
    for (QCheckBox *box : m_caixas)
        if (QCheckBox *gate = m_grupos.value(box->property("gate").toString()))
            box->setChecked(gate->isChecked());
}

void TfrmGeraArquivoTXT::avisar(const QString &texto)
{
    shell::messageSink().show({QStringLiteral("Atenção"), texto, shell::MessageIcon::Information});
}

// Locks the choices while a run is active and frees them afterwards. The tabs themselves and the
// cancel button are left alone, so the user can still change page and stop the run. The print
// buttons also need lists with content, so m_listas must be up to date before the call with true.
void TfrmGeraArquivoTXT::habilitar(bool livre)
{
    m_gerar->setEnabled(livre);
    m_etiqueta->setEnabled(livre && !m_listas.arquivos.isEmpty());
    m_oficio->setEnabled(livre && !m_listas.oficio.isEmpty());
    m_visualizar->setEnabled(livre);
    // Page 0 holds the main choices and page 1 the file boxes; disabling the page covers the
    // controls inside it.
    m_paginas->widget(0)->setEnabled(livre);
    m_paginas->widget(1)->setEnabled(livre);
}

// Goes from the cheapest check to the most expensive: the fields, then the database, then the list
// files. Nothing on screen is cleared and no run exists until these have passed, so an early
// return leaves the results of the last run visible.
void TfrmGeraArquivoTXT::gerar()
{
    // m_run stays set until aoTerminar has taken the results, so this also refuses a start between
    // the end of the thread and that moment.
    if (m_run)
        return;
    EscolhasLegadas e;
    e.exercicio = shell::mexer();
    // The text is taken only with a valid index, so that no choice reaches the check as an empty
    // text.
    e.mesTexto = m_mes->currentIndex() >= 0 ? m_mes->currentText() : QString();
    e.responsavel = m_responsavel->currentIndex();
    e.responsavelTexto = m_responsavel->currentText();
    e.tipoEnvio = m_tipoEnvio->currentIndex();
    e.tipoEnvioTexto = m_tipoEnvio->currentText();
    e.tipoBalancete = m_tipoBalancete->currentIndex();
    e.consolidar = m_consolidar->isChecked();
    e.pasta = m_caminho->text();
    e.municipio = m_municipio->text();
    e.empresa = m_empresa->text();

    ValoresExecucao valores;
    if (const auto falha = VerificarCampos(e, valores)) {
        avisar(falha->mensagem);
        // The message alone would leave the user searching, so the focus goes to the control at
        // fault. The month and the responsible party are combos and are handled as such; other
        // controls are treated as edit fields.
        GerenciaObjeto(falha->controle == ControleTela::CboMesSIM || falha->controle == ControleTela::ComboResponsavel
                           ? QStringLiteral("COMBO")
                           : QStringLiteral("EDIT"),
                       QStringLiteral("FOCO"), m_tela[falha->controle]);
        return;
    }
    // VerificarCampos falls back to the first item without a message; the combos follow, so the
    // window shows what the run will use.
    if (m_tipoEnvio->currentIndex() < 0)
        m_tipoEnvio->setCurrentIndex(0);
    if (m_tipoBalancete->currentIndex() < 0)
        m_tipoBalancete->setCurrentIndex(0);
    // Saved after the fallbacks, so the indexes in the file are those of this run.
    gravarIni();

    FechamentoGeracao fechamento;
    QSet<QString> marcadas;
    for (QCheckBox *box : m_caixas) {
        if (!box->isChecked())
            continue;
        marcadas << box->objectName();
        const QString c = box->text();
        // The separators of the caption are skipped by position: "AB. CDE 123 - " followed by the
        // title becomes " | ABCDE123". The entries are joined in catalogue order, the order of
        // m_caixas.
        fechamento.listaEtiquetas += QStringLiteral(" | ") + c.mid(0, 2) + c.mid(4, 3) + c.mid(8, 3);
    }
    shell::TdmFD *fd = shell::dmFD();
    // Both calls query the database and may throw. A failed query goes to the common exception
    // handler, while a closed database or a wrong entity gives a plain message; in each case no
    // run has been created yet.
    try {
        if (!fd || !fd->isOpen())
            throw shell::AppError(QStringLiteral("A base de dados do sistema não está aberta."));
        lerUnidadeReceita(fd->conFD(), valores);
        if (const auto falha = montarEntidades(fd->conFD(), e, valores, fechamento.entidades)) {
            avisar(falha->mensagem);
            return;
        }
    } catch (const shell::SqlError &erro) {
        shell::handleException(erro);
        return;
    } catch (const shell::AppError &erro) {
        avisar(erro.message());
        return;
    }
    fechamento.mesTexto = e.mesTexto;
    fechamento.responsavelTexto = e.responsavelTexto;
    fechamento.zipar = m_zipar->isChecked();
    fechamento.pastaListas = m_pastaListas;

    // The lists of the last run go before this one starts: nothing printed
    // from them can mix two runs.
    QString erroListas;
    if (!gravarListas(m_pastaListas, ListasGeracao{}, &erroListas)) {
        avisar(erroListas);
        return;
    }

    // The state of the groups picks the writers, through m_escritores. The single files ticked
    // travel apart from it, in marcadas.
    QMap<QString, bool> gates;
    for (auto it = m_grupos.cbegin(); it != m_grupos.cend(); ++it)
        gates[it.key()] = it.value()->isChecked();

    m_paginas->setCurrentIndex(0);
    m_paginas->setTabVisible(2, false);
    m_contaErros->setText(QStringLiteral("..."));
    m_status->clear();
    m_sql->clear();
    m_lista->setRowCount(0);
    m_errosDados->setRowCount(0);
    {
        // Clearing and refilling the combo changes its index twice. Unblocked, each change would
        // call filtrarErros, and since m_listas still holds the last run at this point, its errors
        // would come back into the grid just emptied.
        const QSignalBlocker bloqueio(m_filtroArquivo);
        m_filtroArquivo->clear();
        m_filtroArquivo->addItem(QStringLiteral("TODOS"));
    }
    // The whole bar stands for the number of ticked files.
    m_total->setRange(0, int(marcadas.size()));
    m_total->setValue(0);
    // The range ends at 1 because Qt draws a bar running from 0 to 0 as busy.
    m_parcial->setRange(0, 1);
    m_parcial->setValue(0);
    m_listas = {};

    // The run gets its own copy of the choices as plain values and does not read the controls,
    // which belong to the window's thread.
    m_run = std::make_unique<GeracaoLegada>(fd->database(), valores, m_escritores(gates), marcadas);
    m_run->setFechamento(fechamento);
    // The signals are connected and the closing data set before start, so no notice is lost and
    // the run cannot reach its end without them.
    connect(m_run.get(), &GeracaoLegada::comando, this, &TfrmGeraArquivoTXT::aplicar);
    connect(m_run.get(), &GeracaoLegada::listaArquivos, this, &TfrmGeraArquivoTXT::mostrarLista);
    connect(m_run.get(), &GeracaoLegada::terminou, this, &TfrmGeraArquivoTXT::aoTerminar);
    habilitar(false);
    // Registered before it starts, so the shell knows of the run from its first moment.
    shell::registrarExecucao(m_run.get(), shell::TipoExecucao::Geracao);
    m_run->start();
}

// Carries out one notice of the run on the controls. Notices other than those of the wait window
// go through the control table; AGUARDE is handled here because that window is created and
// destroyed on demand and has no fixed entry.
void TfrmGeraArquivoTXT::aplicar(const ComandoTela &c)
{
    if (c.tipo != QLatin1String("AGUARDE")) {
        aplicarComando(m_tela, c);
        return;
    }
    // The wait window of the expense balance: shown beside this window, not
    // modal; the build runs on the run's thread, so this window keeps
    // painting and Cancel stays live.
    if (c.acao == QLatin1String("MOSTRA")) {
        // A wait window still open is closed first, so there is one at most.
        fecharAguarde();
        m_aguarde = new Tfrmaguarde(this);
        m_aguarde->pST()->setText(c.valor.toString());
        m_aguarde->show();
    } else if (c.acao == QLatin1String("PROGRESSO") && m_aguarde) {
        // The value is a pair, progress then maximum: 30 and 120 set the gauge to 30 of 120. A
        // maximum of 1 hides the gauge and leaves just the text. A missing element counts as 0.
        const QVariantList v = c.valor.toList();
        TEvGauge *gauge = m_aguarde->PROGRESS();
        gauge->setMaxValue(v.value(1).toInt());
        gauge->setProgress(v.value(0).toInt());
        gauge->setVisible(gauge->maxValue() != 1);
    } else if (c.acao == QLatin1String("FECHA")) {
        fecharAguarde();
    }
}

// May be called with no window open, which both the start of a new wait and the end of a run do.
void TfrmGeraArquivoTXT::fecharAguarde()
{
    if (m_aguarde) {
        m_aguarde->hide();
        delete m_aguarde.data();
    }
}

// m_run is not released here: the stopped run still reports its end, and aoTerminar cleans up as
// for a complete one.
void TfrmGeraArquivoTXT::parar()
{
    shell::pararExecucao(m_run.get());
}

// Replaces the whole table with the given items. It serves the notices during the run as well as
// the final list in aoTerminar, so the last call decides what stays.
void TfrmGeraArquivoTXT::mostrarLista(const QList<ItemLista> &itens)
{
    m_lista->setRowCount(int(itens.size()));
    for (int r = 0; r < itens.size(); ++r) {
        const ItemLista &i = itens[r];
        const QStringList textos = {QString(), i.nome, i.descricao, QString::number(i.linhas), i.data, i.tamanho, i.salvoEm};
        for (int c = 0; c < textos.size(); ++c)
            m_lista->setItem(r, c, celula(textos[c]));
        // The first column is the state's image; its meaning in the tip.
        m_lista->item(r, 0)->setIcon(imagemStatus(i.status));
        // value gives an empty tip for a state code without a legend, where indexing would go out
        // of bounds.
        m_lista->item(r, 0)->setToolTip(kLegendas.value(i.status));
    }
}

// The single way out of a run, whether complete, cancelled or cut off. The order matters: wait for
// the thread, copy its results, release it, and only then free the controls.
void TfrmGeraArquivoTXT::aoTerminar()
{
    if (!m_run)
        return;
    // The notice is sent by the run itself, so its thread may still be finishing; it must have
    // ended before its results are read and the object is destroyed.
    m_run->wait();
    m_listas = m_run->listas();
    const FimGeracao fim = m_run->resultado();
    const QString mensagem = m_run->mensagemFinal();
    const int erros = m_run->erros();
    // The values above are copies because the object is gone from here on. Releasing it is also
    // what lets gerar start again.
    m_run.reset();
    fecharAguarde(); // a run that ended some other way leaves none behind
    mostrarLista(m_listas.arquivos);
    m_status->clear();
    // Comes after m_listas is filled, since the print buttons are enabled by its content.
    habilitar(true);
    // A cancelled run opens the log even with no errors; a run that ends otherwise without errors
    // leaves the log hidden and the user on the current page.
    if (erros > 0 || fim == FimGeracao::Cancelada) {
        m_paginas->setTabVisible(2, true);
        m_visualizar->show();
        m_paginas->setCurrentIndex(2);
    } else {
        m_visualizar->hide();
    }
    // Called directly, because the new errors do not change the index of either combo and so send
    // no signal.
    filtrarErros();
    avisar(mensagem);
    // Cut by the server: the window's own connection went with it. Back
    // now, so that the next "Gerar" generates (the message said the loss).
    if (fim == FimGeracao::ConexaoPerdida)
        shell::restabelecerConexaoJaAvisada();
    emit geracaoTerminada();
}

// Rebuilds the error rows from m_listas by the two filters. The list in memory stays whole, so
// widening a filter brings rows back without another run. The free function is named with its
// namespace because this method hides it.
void TfrmGeraArquivoTXT::filtrarErros()
{
    const QList<ItemErro> linhas = legacy::filtrarErros(m_listas.erros, m_filtroErro->currentIndex(), m_filtroArquivo->currentText());
    m_errosDados->setRowCount(0);
    for (const ItemErro &e : linhas) {
        QList<QStandardItem *> linha;
        for (const QVariant &v : {QVariant(e.status), QVariant(e.tipo), QVariant(e.seq), QVariant(e.id), QVariant(e.erro),
                                  QVariant(e.corrigir), QVariant(e.solucao), QVariant(e.linha)}) {
            auto *item = new QStandardItem;
            // The value is stored as it is, not turned into text, so a number still sorts as a
            // number: 9 before 10.
            item->setData(v, Qt::EditRole);
            item->setEditable(false);
            linha << item;
        }
        // An error shows the image of wrong data, a warning the warning's.
        linha[0]->setIcon(imagemStatus(e.status == QLatin1String("ERRO") ? 0 : 4));
        m_errosDados->appendRow(linha);
    }
    shell::AutoSizeDBGrid(m_erros, m_errosLista);
}

void TfrmGeraArquivoTXT::visualizar(const QString &html, const QString &titulo)
{
    QString erro;
    if (!visualizarImpressao(html, titulo, this, &erro))
        avisar(erro);
}

// Works from the saved files and not from m_listas. Both lists are read into the same object, and
// a failure on the first skips the second, so the message is that of the list that failed.
void TfrmGeraArquivoTXT::imprimirOficio()
{
    QString erro;
    ListasGeracao salvas;
    if (!lerLista(m_pastaListas, ListaLocal::Oficio, salvas, &erro) || !lerLista(m_pastaListas, ListaLocal::Entidades, salvas, &erro)) {
        avisar(erro);
        return;
    }
    try {
        const DadosCliente cliente = lerCliente(shell::dmFD()->conFD());
        visualizar(htmlOficio(salvas, cliente, QDate::currentDate()), QStringLiteral("Ofício"));
    } catch (const shell::AppError &e) {
        avisar(e.message());
    }
}

void TfrmGeraArquivoTXT::imprimirEtiqueta()
{
    // An empty result means there is nothing to put on a label, and the user gets a message in
    // place of a blank preview.
    const QString html = htmlEtiqueta(m_listas);
    if (html.isEmpty()) {
        avisar(semEtiquetaMensagem());
        return;
    }
    visualizar(html, QStringLiteral("Etiquetas"));
}

void TfrmGeraArquivoTXT::imprimirErros()
{
    try {
        const DadosCliente cliente = lerCliente(shell::dmFD()->conFD());
        // Uses the same filters as the grid, so the report holds the rows on screen and not the
        // full list.
        const QList<ItemErro> linhas =
            legacy::filtrarErros(m_listas.erros, m_filtroErro->currentIndex(), m_filtroArquivo->currentText());
        visualizar(htmlErros(linhas, cliente, shell::mexer()), QStringLiteral("Relatório de Erros"));
    } catch (const shell::AppError &e) {
        avisar(e.message());
    }
}

// Opens a generated file in the editor set in TCMCEPARAM.ini. With no editor set the user is told
// where to choose one; with a path that is not a file nothing is started.
void TfrmGeraArquivoTXT::abrirNoEditor(const QString &arquivo)
{
    QString editor;
    try {
        editor = platform::IniFile(QDir(shell::CaminhoDB(QStringLiteral("D"))).filePath(QStringLiteral("TCMCEPARAM.ini")))
                     .readString(QStringLiteral("TCMCE"), QStringLiteral("BLOCO_NOTAS"))
                     .trimmed();
    } catch (const shell::AppError &e) {
        avisar(e.message());
        return;
    }
    if (editor.isEmpty()) {
        avisar(QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para Defini-lo entre no menu "
                              "\"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\"."));
        return;
    }
    // The path goes as one argument: no shell reads it.
    if (QFileInfo(editor).isFile())
        shell::AbreModulo(editor, {arquivo});
}

// Shows or hides the SQL page. The page is made visible before it is selected, and hiding it goes
// back to the main page.
void TfrmGeraArquivoTXT::alternarSql()
{
    const bool mostrar = !m_paginas->isTabVisible(3);
    m_paginas->setTabVisible(3, mostrar);
    m_paginas->setCurrentIndex(mostrar ? 3 : 0);
}

void TfrmGeraArquivoTXT::escolherPasta()
{
    registrations::JanelaDiretorio picker(this);
    // The picker opens at the folder already typed, if there is one.
    if (!m_caminho->text().trimmed().isEmpty())
        picker.selecionaPasta(m_caminho->text().trimmed());
    shell::FormBackShowModal(&picker);
    const QString pasta = picker.diretorioSelecionado();
    // The field changes when the picker reports a folder that exists; otherwise the typed path
    // stays. On Windows "C:/dados" is written as "C:\dados".
    if (!pasta.isEmpty() && QDir(pasta).exists())
        m_caminho->setText(QDir::toNativeSeparators(pasta));
}

// Fills both codes and the name from one row of the lookup, so the three agree. Leaving the lookup
// without accepting changes none of them.
void TfrmGeraArquivoTXT::escolherEntidade()
{
    registrations::JanelaPesquisa lookup(registrations::pesquisaEmpresa(), this);
    if (!m_mostraPesquisa(lookup))
        return;
    const QString empresa = lookup.valor(QStringLiteral("EMPRESA")).toString();
    m_municipio->setText(shell::ZeroEsquerda(3, lookup.valor(QStringLiteral("CODMUNTCE")).toString()));
    m_empresa->setText(empresa);
    // Code and name are joined into the text, "12 - " followed by the name for entity 12, which
    // gravarIni stores and lerIni shows again without a query.
    m_nome->setText(empresa + QStringLiteral(" - ") + lookup.valor(QStringLiteral("NOME")).toString());
    m_municipio->setFocus();
}

} // namespace legacy
