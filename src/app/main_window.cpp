/*
 * Assembles the application's main window from constant tables, opens its database connections and
 * controls which child window is on screen. The constructor creates the actions first, because the
 * side bar and the menus find them by object name, and opens the connections last. The first
 * successful show then fills the title, status panels and year labels from the settings file and
 * the database. Triggered actions lead either to a modal window or, through abrirFilha, to the
 * single visible child of the MDI area. Closing a child or the program first passes through the
 * check for a running generation.
 */
#include "main_window.h"

#include "abre_modulo.h"
#include "acao_modal.h"
#include "app_errors.h"
#include "app_settings.h"
#include "build_info.h"
#include "data_modules.h"
#include "execucoes.h"
#include "gera_arquivo_txt_window.h"
#include "gerar_arquivos_window.h"
#include "focus_color.h"
#include "group_bar.h"
#include "importar_arquivos_window.h"
#include "janela_cadastro.h"
#include "janela_caminho_notas.h"
#include "janela_codigos.h"
#include "lista_manual.h"
#include "telas_cadastro.h"
#include "ini_file.h"
#include "ini_paths.h"
#include "message_sink.h"
#include "payroll_actions.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Actions of the main window: object name, caption, category, side-bar group
// (empty: no button) and whether the action is enabled.
struct ActionDef {
    const char *name;
    const char *caption;
    const char *category;
    const char *group;
    bool enabled;
};

// Table order is also button order within a group. A non-empty group must match an entry of
// kGroups letter for letter, since buildSideBar looks the group up by caption. The object names
// are repeated as strings in buildActions and buildMenus, so a renamed entry has to be changed
// there too.
const ActionDef kActions[] = {
    {"AcCadDadosOrgaos", "Dados dos Orgãos", "Cadastros", "Cadastros", true},
    {"AcCadGestores", "Gestores e Ordenadores", "Cadastros", "Cadastros", true},
    {"AcCadResponsavel", "Responsável pelo Envio", "Cadastros", "Cadastros", true},
    {"AcCadObras", "Obras", "Cadastros", "Cadastros", false}, // no handler: disabled
    {"AcCadDiarias", "Diárias", "Cadastros", "Cadastros", true},
    {"AcCadRPPS", "RPPS", "Cadastros", "Cadastros", true},
    {"AcRelExtra", "Extra Orçamentária", "Relacionamentos", "Relacionamentos", true},
    {"AcRelFonteRecurso", "Fonte de Recurso", "Relacionamentos", "Relacionamentos", true},
    {"AcRelConta", "Conta Bancária", "Relacionamentos", "Relacionamentos", true},
    {"AcRelUnidOrcRec", "Unid. Orç. p/ Receitas", "Relacionamentos", "Relacionamentos", true},
    {"AcRelFolha", "Folha de Pagamento", "Relacionamentos", "Relacionamentos", true},
    {"AcRelOrgaos", "Orgãos", "Relacionamentos", "Relacionamentos", true},
    {"AcRelUnidGestora", "Unidade Gestora", "Relacionamentos", "Relacionamentos", true},
    {"AcRelUnidOrc", "Unidade Orçamentária", "Relacionamentos", "Relacionamentos", true},
    {"actGerarNovo", "Gerar Arquivos", "Gerar", "Gerar Arquivos", true},
    {"AcGerar", "Gerar Arquivos", "Gerar", "", true}, // the older generator: no button, menu or shortcut
    {"AcUtilEditor", "Editor de arquivos", "Utilitários", "Utilitários", true},
};

const char *const kGroups[] = {"Cadastros", "Relacionamentos", "Gerar Arquivos", "Utilitários"};

// Menu entries: caption and object name; an empty caption is a separator.
struct MenuEntry {
    const char *caption;
    const char *name;
    // The default lets entries give just caption and name; a hidden entry is still created and can
    // be found by its name.
    bool visible = true;
};

// Separators carry names as well. The names must stay unique within the whole window, because
// action() searches its menus along with the side-bar actions.
const MenuEntry kMenuCadastros[] = {
    {"Orgãos (OR.BAS - 103)", "CadastrodeOrgoparaPrestaodeContas1"},
    {"Gestores/Ordenadores (GE.BAS  - 101)", "GestoresOrdenadores1"},
    {"Responsáveis pela Geração e Envio (RC.CTR - 999)", "ResponsaveisGeracaoEnvio1"},
    {"", "N1"},
    {"Obras Municipais/Serviços de Engenharia (OS.OSE - 901)",
     "ArquivoOSOSECadastrodeObrasMunicipaisouServiosdeEngenharia1"},
    {"Diárias (DA.OUT - 805)", "Diarias1"},
    {"", "N2"},
    {"RPPS Manual", "RPPSManual1"},
};

const MenuEntry kMenuRelacionamento[] = {
    {"Contas Extra-Orçamentárias", "ContasExtraOrcamentarias1"},
    {"", "N3", false},
    {"Vinculos de Aplicação", "VinculosdeAplicacao1", false},
    {"Fontes de Recurso", "FontesdeRecurso1"},
    {"Contas Bancárias com Unidades Orçamentárias", "ContasBancarias1"},
    {"Definir Unidade Orçamentária padrão para as  Receitas", "UnidadeOrcamentariaReceitas1"},
    {"Configuração dos Tipos de Folha de Pagamento / Diárias", "TiposdeFolha1"},
    {"", "N4"},
    {"Códigos para Unidades Orçamentárias (UO.BAS - 104)", "CodigosUnidadesOrcamentarias1"},
    {"Códigos para Orgãos (OR.BAS - 103)", "CodigosOrgaos1"},
    {"Códigos para Unidades Gestoras (UG.BAS - 108) ", "CodigosUnidadesGestoras1"},
};

const MenuEntry kMenuUtilitarios[] = {
    {"Importação dos Arquivos da Folha de Pagto (.CPF)", "ImportaoArquivosdaFolhadePagto1"},
    {"Comparar Arquivo Externo da Folha de Pagamento", "CompararArquivoExternodaFolhadePagamento1"},
    {"", "N5"},
    {"Caminho do Editor de Texto (Bloco de Notas)", "CaminhodoEditordeTextoBlocodeNotas1"},
    {"", "N6"},
    {"Tolvane  (Fornecedores)", "AcertaCadastrosDuplicadorFornecedores1"},
    {"", "N7"},
    {"Importar Arquivos", "ImportarArquivos1"},
};

// The first three are fixed widths. The last is a minimum for the panel that stretches, and
// buildStatusBar recognises that panel by its value, so 40 must not be used for another one.
const int kPanelWidths[] = {108, 360, 110, 40};

// The side bar's narrowest width; its captions may widen it.
constexpr int kLarguraLateral = 150;

} // namespace

TFrmPrincipalKALDE::TFrmPrincipalKALDE(const QStringList &arguments, QWidget *parent)
    : TForm(parent), m_arguments(arguments)
{
    setObjectName(QStringLiteral("FrmPrincipalKALDE"));
    setWindowTitle(QStringLiteral("TCE-CE 2023"));

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Needs the layout of `central` to be in place, because the banner adds itself to it, above
    // the body.
    buildBanner(central);
    auto *body = new QWidget(central);
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Must come before buildSideBar and buildMenus: both look up actions that are created here.
    buildActions();
    buildSideBar(body);
    // Created after the side bar has put itself into the row, which places the MDI area to its
    // right; the stretch of 1 gives it the remaining width.
    m_mdi = new QMdiArea(body);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    row->addWidget(m_mdi, 1);
    column->addWidget(body, 1);
    setCentralWidget(central);
    buildMenus();
    buildStatusBar();

    // The focused control is coloured money green; the side bar and the
    // menu (Tag 99) keep their own colours.
    auto *focusColor = new TEvFocusColor(this);
    focusColor->setColor(QColor(192, 220, 192));
    focusColor->setChangeFont(false);
    focusColor->setSkipTag(99);
    menuBar()->setProperty("Tag", 99);

    createDataModules();
}

TFrmPrincipalKALDE::~TFrmPrincipalKALDE() = default;

void TFrmPrincipalKALDE::createDataModules()
{
    // Both connections test the database first; after a failed test the
    // start-up stops here (the user has been told and the program ends).
    m_dm = std::make_unique<shell::Tdm>();
    if (!m_dm->open()) {
        m_startupFailed = true;
        return;
    }
    // Reached only when the first connection is open, so after an earlier failure m_dmFD stays
    // null.
    m_dmFD = std::make_unique<shell::TdmFD>();
    if (!m_dmFD->open())
        m_startupFailed = true;
}

void TFrmPrincipalKALDE::buildBanner(QWidget *parent)
{
    auto *banner = new QFrame(parent);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setFixedHeight(64);
    // The selector names the object because QLabel is itself a QFrame: a plain QFrame rule would
    // also reach the labels inside the banner.
    banner->setStyleSheet(QStringLiteral("QFrame#banner { background: black; }"));
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 4, 12, 4);

    auto *product = new QLabel(QStringLiteral("VORN 8  ·  TCE-CE"), banner);
    product->setObjectName(QStringLiteral("imgProduto"));
    product->setStyleSheet(QStringLiteral("color: #20b2aa; font-size: 22px; font-weight: bold;"));
    row->addWidget(product);

    // Two labels, one over the other: the dark one shows as the white one's shadow.
    auto *years = new QWidget(banner);
    years->setFixedSize(140, 48);
    m_labAno1 = new QLabel(years);
    m_labAno1->setObjectName(QStringLiteral("LabANO1"));
    m_labAno1->setStyleSheet(QStringLiteral("color: #404040; font-size: 26px; font-weight: bold;"));
    // Offset by 3 pixels in both directions, and sized to end exactly at the edge of the 140 by 48
    // container: 3 + 137 and 3 + 45.
    m_labAno1->setGeometry(3, 3, 137, 45);
    // Created second, so it is stacked above the shadow. Both labels must be given the same text,
    // as formShow does.
    m_labAno2 = new QLabel(years);
    m_labAno2->setObjectName(QStringLiteral("LabANO2"));
    m_labAno2->setStyleSheet(QStringLiteral("color: white; font-size: 26px; font-weight: bold;"));
    m_labAno2->setGeometry(0, 0, 137, 45);
    row->addWidget(years);
    row->addStretch(1);

    auto *sair = new QPushButton(QStringLiteral("Sair"), banner);
    sair->setObjectName(QStringLiteral("SpeedButton1"));
    sair->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #333; padding: 6px 18px; }"));
    connect(sair, &QPushButton::clicked, this, &TFrmPrincipalKALDE::sair);
    row->addWidget(sair);
    // The cast relies on `parent` having a QVBoxLayout, which the constructor sets just before the
    // call.
    static_cast<QVBoxLayout *>(parent->layout())->addWidget(banner);
}

void TFrmPrincipalKALDE::buildActions()
{
    for (const ActionDef &def : kActions) {
        // The window is the parent, which is what lets action() find the object by name and what
        // frees it at the end.
        auto *act = new QAction(QString::fromUtf8(def.caption), this);
        act->setObjectName(QLatin1String(def.name));
        act->setProperty("category", QString::fromUtf8(def.category));
        act->setEnabled(def.enabled);
    }
    // The generators and the pension-regime menu are the one child window;
    // actions whose windows are not built yet are present and do nothing.
    connect(action(QStringLiteral("actGerarNovo")), &QAction::triggered, this,
            [this] { abrirFilha(new TFrmGerarArquivos); });
    // The child is constructed before abrirFilha decides whether it may open; abrirFilha takes
    // ownership and deletes it on refusal.
    connect(action(QStringLiteral("AcGerar")), &QAction::triggered, this,
            [this] { abrirFilha(new legacy::TfrmGeraArquivoTXT); });
    connect(action(QStringLiteral("AcCadRPPS")), &QAction::triggered, this,
            [this] { abrirFilha(new registrations::rpps::ListaManual); });

    // Registrations: each a declaration shown modally over the backdrop.
    const auto cadastro = [this](const char *name, registrations::CadastroDef (*def)()) {
        // ligarJanelaModal returns silently on a null action, so a misspelt name here gives an
        // entry that does nothing and no message. The declaration function itself runs at each
        // trigger, not now.
        ligarJanelaModal<registrations::JanelaCadastro>(action(QLatin1String(name)), this, def);
    };
    cadastro("AcCadDadosOrgaos", &registrations::cadOrgao);
    cadastro("AcCadGestores", &registrations::cadGestor);
    cadastro("AcCadResponsavel", &registrations::responsaveis);
    cadastro("AcCadDiarias", &registrations::cadDiarias);
    cadastro("AcRelUnidOrcRec", &registrations::unidadeReceita);
    cadastro("AcRelFolha", &registrations::tiposFolha);
    const auto codigos = [this](const char *name, registrations::GradeCodigosDef (*def)()) {
        ligarJanelaModal<registrations::JanelaCodigos>(action(QLatin1String(name)), this, def);
    };
    codigos("AcRelOrgaos", &registrations::codigosPoder);
    codigos("AcRelUnidOrc", &registrations::codigosUnidadeOrcamentaria);
    codigos("AcRelUnidGestora", &registrations::codigosUnidadeGestora);
    codigos("AcRelExtra", &registrations::relacionaExtra);
    codigos("AcRelFonteRecurso", &registrations::relacionaFonteRecurso);
    codigos("AcRelConta", &registrations::relacionaContaCorrente);

    // The editor path: a plain modal window from the side bar.
    connect(action(QStringLiteral("AcUtilEditor")), &QAction::triggered, this, [this] {
        // The check is repeated here because this action does not pass through ligarJanelaModal,
        // which makes it for the other modal windows.
        if (shell::recusarDuranteGeracao())
            return;
        // Lives on the stack: exec() blocks until the window closes, and it is destroyed on
        // return. The menu entry for the same window shows it over the backdrop instead.
        registrations::JanelaCaminhoNotas window(this);
        window.exec();
    });
}

void TFrmPrincipalKALDE::buildSideBar(QWidget *parent)
{
    auto *side = new QFrame(parent);
    side->setObjectName(QStringLiteral("sideBar"));
    side->setStyleSheet(QStringLiteral("QFrame#sideBar { background: #008080; }"));
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 4);

    m_groupBar = new GroupBar(side);
    m_groupBar->setObjectName(QStringLiteral("RzGroupBar1"));
    for (const char *group : kGroups)
        m_groupBar->addGroup(QString::fromUtf8(group));
    for (const ActionDef &def : kActions) {
        // An empty group means the action gets no button, as with AcGerar.
        if (!*def.group)
            continue;
        QToolButton *button = m_groupBar->addButton(m_groupBar->groupIndex(QString::fromUtf8(def.group)),
                                                    action(QLatin1String(def.name)));
        // Gives names such as btAcCadGestores, distinct from the action's own name.
        button->setObjectName(QStringLiteral("bt") + QLatin1String(def.name));
        // Matches the tag that the focus colouring is told to skip.
        button->setProperty("Tag", 99);
        // Has to follow addButton, since attaching the action copies its enabled state to the
        // button. A later change to the action would copy that state again and undo this.
        if (def.name == QLatin1String("AcRelFonteRecurso"))
            button->setEnabled(false); // disabled in the window's definition, not its action
    }
    // The stretch goes to the group bar, so the help button below it stays at the bottom.
    column->addWidget(m_groupBar, 1);
    // As wide as the longest caption ("Gestores e Ordenadores") asks, never
    // cut: the group bar's hint counts every button, open or not.
    side->setMinimumWidth(kLarguraLateral);
    // Keeps the bar at its size hint, so extra window width goes to the MDI area.
    side->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto *help = new QPushButton(QStringLiteral("Manual Sim 2023"), side);
    help->setObjectName(QStringLiteral("BitHelp"));
    help->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    help->setProperty("Tag", 99);
    connect(help, &QPushButton::clicked, this, &TFrmPrincipalKALDE::abrirManual);
    column->addWidget(help);
    parent->layout()->addWidget(side);
}

void TFrmPrincipalKALDE::buildMenus()
{
    // The table is taken by reference to its array type, so the loop knows its length and tables
    // of different sizes can share this lambda.
    const auto addMenu = [this](const QString &title, const auto &entries) {
        QMenu *menu = menuBar()->addMenu(title);
        for (const MenuEntry &e : entries) {
            // Either way the menu becomes the parent of the item, which is why the lookups below
            // can search a single menu with findChild.
            QAction *item = *e.caption ? menu->addAction(QString::fromUtf8(e.caption)) : menu->addSeparator();
            item->setObjectName(QLatin1String(e.name));
            item->setVisible(e.visible);
        }
        return menu;
    };
    QMenu *cadastros = addMenu(QStringLiteral("   Cadastros"), kMenuCadastros);
    // This entry uses cadOrgaoSim, while the side bar's AcCadDadosOrgaos uses cadOrgao: the two
    // open different declarations.
    ligarJanelaModal<registrations::JanelaCadastro>(
        cadastros->findChild<QAction *>(QStringLiteral("CadastrodeOrgoparaPrestaodeContas1")), this,
        &registrations::cadOrgaoSim);
    // The works window opens from the menu only: its side-bar action has no handler.
    ligarJanelaModal<registrations::JanelaCadastro>(
        cadastros->findChild<QAction *>(QStringLiteral("ArquivoOSOSECadastrodeObrasMunicipaisouServiosdeEngenharia1")), this,
        &registrations::cadObras);
    // The payroll item below triggers the side-bar action and does not open a window itself, so
    // disabling AcRelFolha disables both routes.
    QMenu *relacionamento = addMenu(QStringLiteral("Relacionamento"), kMenuRelacionamento);
    // The menu item and the side bar open the same payroll-type window.
    connect(relacionamento->findChild<QAction *>(QStringLiteral("TiposdeFolha1")), &QAction::triggered,
            action(QStringLiteral("AcRelFolha")), &QAction::trigger);
    QMenu *util = addMenu(QStringLiteral("   Utilitários"), kMenuUtilitarios);
    connect(util->findChild<QAction *>(QStringLiteral("AcertaCadastrosDuplicadorFornecedores1")), &QAction::triggered,
            this, &TFrmPrincipalKALDE::abrirTolvane);
    // No declaration is passed, so the window is constructed from its owner alone.
    ligarJanelaModal<registrations::JanelaCaminhoNotas>(
        util->findChild<QAction *>(QStringLiteral("CaminhodoEditordeTextoBlocodeNotas1")), this);
    ligarJanelaModal<TFrmImportarArquivos>(util->findChild<QAction *>(QStringLiteral("ImportarArquivos1")), this);
    ligarAcoesFolha(this, util);
}

void TFrmPrincipalKALDE::buildStatusBar()
{
    for (int width : kPanelWidths) {
        auto *panel = new QLabel(statusBar());
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(width);
        panel->setFrameShape(QFrame::StyledPanel);
        m_panels << panel;
        statusBar()->addWidget(panel, width == kPanelWidths[3] ? 1 : 0);
    }
    // The fourth panel is left out: it keeps only its minimum and grows with the window.
    for (int i = 0; i < 3; ++i)
        m_panels[i]->setFixedWidth(kPanelWidths[i]);
}

QAction *TFrmPrincipalKALDE::action(const QString &objectName) const
{
    // Searches all descendants and gives null when the name is unknown.
    return findChild<QAction *>(objectName);
}

// value() yields null for an index out of range, so such a panel reads as an empty string.
QString TFrmPrincipalKALDE::statusPanel(int index) const { return m_panels.value(index) ? m_panels[index]->text() : QString(); }

QString TFrmPrincipalKALDE::yearLabel() const { return m_labAno2->text(); }

void TFrmPrincipalKALDE::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A later show, for example after the window was hidden, does not repeat the set-up. After a
    // failed start formShow must not run, because it queries the main connection.
    if (!m_shownOnce && !m_startupFailed) {
        // Set before the call, so an exception thrown by formShow does not make the next show try
        // again.
        m_shownOnce = true;
        formShow();
    }
}

void TFrmPrincipalKALDE::formShow()
{
    const QFileInfo exe(shell::programFolder() + shell::nomeDoExecutavel());
    // If the executable is not found under that name, the title set by the constructor remains.
    if (exe.exists())
        setWindowTitle(QStringLiteral("VORN 8.0 - MODULO TCE-CE - Atualizado dia ")
                       + QLocale().toString(exe.lastModified(), QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                       + QStringLiteral("   Versão : ") + shell::GetBuildInfo());
    m_panels[2]->setText(QStringLiteral("Versão : ") + shell::GetBuildInfo());
    // Entry 2 of the arguments; value() gives an empty name when fewer were passed.
    m_panels[3]->setText(QStringLiteral("Usuário: ") + m_arguments.value(2));
    if (screen() && screen()->geometry().width() == 800)
        showMaximized();

    shell::camIniUsuario(QStringLiteral("VORN.INI"));
    m_panels[0]->setText(platform::IniFile(shell::programFolder() + QStringLiteral("VORN.INI"))
                             .readString(QStringLiteral("VORN"), QStringLiteral("ano")));

    QSqlQuery qr(m_dm->conexao());
    qr.setForwardOnly(true);
    // The exception leaves through showEvent and is caught in KaldeApplication::notify, which
    // shows the message. The year labels are then not filled in.
    if (!qr.exec(QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI")))
        throw shell::SqlError(qr.lastError());
    // Only the first row counts. With an empty table the panel stays blank and the year text uses
    // whatever shell::mexer() already holds.
    if (qr.next()) {
        shell::setMexer(qr.value(0).toString());
        m_panels[1]->setText(qr.value(1).toString());
    }
    const QString year = QStringLiteral("- ") + shell::mexer() + QLatin1Char(' ');
    m_labAno1->setText(year);
    m_labAno2->setText(year);

    // Closing a group leaves the others as they are, so each one is closed by its own call.
    for (int i = 0; i < m_groupBar->groupCount(); ++i)
        m_groupBar->setOpen(i, false);
}

// Takes ownership of `window` in every case: it is either handed to the MDI area or deleted. The
// result is null when the window was refused, so callers must not use their pointer afterwards.
QMdiSubWindow *TFrmPrincipalKALDE::abrirFilha(QWidget *window)
{
    if (shell::recusarDuranteGeracao()) {
        delete window;
        return nullptr;
    }
    // A window that refuses to close (a run going on) keeps its place.
    if (QMdiSubWindow *active = m_mdi->activeSubWindow(); active && active->isVisible() && !active->close()) {
        delete window;
        return nullptr;
    }
    // Painting is held back so that the new child does not appear at its normal size before it is
    // maximized.
    setUpdatesEnabled(false);
    QMdiSubWindow *sub = m_mdi->addSubWindow(window);
    sub->showMaximized();
    setUpdatesEnabled(true);
    return sub;
}

void TFrmPrincipalKALDE::abrirTolvane()
{
    if (shell::recusarDuranteGeracao())
        return;
    const QString file = QStringLiteral("Tolvane.exe");
    const QString path = shell::programFolder() + file;
    // Checked ahead of the launch so that a missing file leads to the download hint, while a
    // failed launch gets the other message below.
    if (!QFileInfo::exists(path)) {
        // May be empty, which selects the text naming the settings file; otherwise the archive
        // name is appended to it.
        const QString endereco = shell::enderecoDownload();
        // Without an address "/Tolvane.zip" would send the user nowhere: say
        // where the address is kept instead.
        const QString ondeBaixar =
            endereco.isEmpty()
                ? QStringLiteral("Nenhum endereço de download está configurado: informe-o na chave EnderecoDownload "
                                 "da seção [KALDE] de \"%1\"!")
                      .arg(QDir::toNativeSeparators(shell::iniEmUso(QStringLiteral("VORN.INI"))))
                : QStringLiteral("Faça um Donwload do Arquivo em: \"%1\"!").arg(endereco + QStringLiteral("/Tolvane.zip"));
        shell::messageSink().show({QStringLiteral("Atenção"),
                                   QStringLiteral("O arquivo Necessário para Execução do Programa não foi Localizado\" !\r\r"
                                                  "Arquivo: \"%1\"\r")
                                           .arg(file)
                                       + ondeBaixar,
                                   shell::MessageIcon::Information});
        return;
    }
    if (!shell::AbreModulo(path))
        shell::messageSink().show({QStringLiteral("Atenção"),
                                   QStringLiteral("Houve Algum Problema Com o \"Tolvane\" !\r\r") + QString(15, QLatin1Char(' '))
                                       + QStringLiteral("Favor Verificar !!!") + QString(15, QLatin1Char(' ')),
                                   shell::MessageIcon::Information});
}

void TFrmPrincipalKALDE::abrirManual()
{
    QString address = shell::enderecoManualSim();
    // A quotation mark is percent-encoded before the check, so a"b becomes a%22b, and the check,
    // the message and the browser get the same text.
    address.replace(QLatin1Char('"'), QStringLiteral("%22"));
    // Only a web address goes to the desktop's handler.
    if (!shell::enderecoWebValido(address)) {
        shell::messageSink().show({QStringLiteral("Atenção"),
                                   QStringLiteral("O endereço do manual não é um endereço http ou https válido: ") + address,
                                   shell::MessageIcon::Information});
        return;
    }
    QDesktopServices::openUrl(QUrl(address));
}

void TFrmPrincipalKALDE::sair()
{
    // The button works in two steps: with a child visible it tries to close only that child and
    // returns, whether or not the child agreed. The program closes on a press with no child
    // visible.
    if (QMdiSubWindow *active = m_mdi->activeSubWindow(); active && active->isVisible()) {
        // A run's window goes only once its run has stopped, and only when
        // it agrees to close.
        if (shell::cancelarGeracaoAntesDeFechar() && active->close())
            active->deleteLater();
        return;
    }
    // Goes through closeEvent, so the generation check also applies on this route.
    close();
}

void TFrmPrincipalKALDE::closeEvent(QCloseEvent *event)
{
    // Covers every way of closing the window, including the title bar. Ignoring the event keeps
    // the window open when the generation is not cancelled, and the base class is then not called.
    if (!shell::cancelarGeracaoAntesDeFechar()) {
        event->ignore();
        return;
    }
    TForm::closeEvent(event);
}
