/*
 * Builds a registration window from its definition and runs it: a searchable grid, a form with one
 * editor per field, and the buttons between browsing and editing. The constructor makes the
 * widgets; the first show opens the data and binds the editors, through a widget mapper or through
 * their own data link. From then on the record set's current row fills the form, and the mode
 * signal enables or locks the controls. Leaving a checked field runs its completion, lookup and
 * rules. Confirming checks the editors first, submits them to the record set and then asks the
 * Cadastro object to save.
 */
#include "janela_cadastro.h"

#include "app_errors.h"
#include "colunas_grade.h"
#include "combo_valor.h"
#include "elementos_janela.h"
#include "db_date_edit.h"
#include "db_num_edit.h"
#include "db_time_edit.h"
#include "delegate_formulario.h"
#include "focus_return.h"
#include "edit_mascara.h"
#include "edit_valor.h"
#include "larguras_colunas.h"
#include "lista_formatada.h"
#include "exception_handler.h"
#include "funcoes_shell.h"
#include "form_back.h"
#include "funcoes_ui.h"
#include "gerencia_objeto.h"
#include "janela_pesquisa.h"
#include "message_sink.h"
#include "tratar_erro.h"
#include "vorn_db_grid.h"

#include <algorithm>

#include <QApplication>
#include <QDataWidgetMapper>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QTabWidget>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace registrations {
namespace {

// Runs a button's work; an error reaches the user instead of Qt's loop.
template <typename F>
void protegido(F &&work)
{
    // The work stops at the throw, but the code after the call still runs. saiuDoCampo depends on
    // this to reset its flag, and showEvent to set the browse mode after a failed opening.
    try {
        work();
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

// Date, number and time editors read and write their field themselves.
bool ligadoAoCampo(const QWidget *w)
{
    return qobject_cast<const TEvDBDateEdit *>(w) || qobject_cast<const TEvDBNumEdit *>(w)
        || qobject_cast<const TEvDBTimeEdit *>(w);
}

} // namespace

// The query must give the stored value in its first column and the text to show in its second: a
// row (3, "Norte") becomes the item "Norte" with the value 3. A failed query is reported and gives
// an empty list, so the window still opens.
ListaValores JanelaCadastro::itensDoBanco(const QString &sql) const
{
    ListaValores itens;
    // The false keeps Qt from opening the connection here; it is used in the state it is in.
    QSqlQuery q(QSqlDatabase::database(m_cadastro->def().conexao, false));
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        shell::Tratar_Erro(q.lastError().text());
        return itens;
    }
    while (q.next())
        itens.append({q.value(1).toString(), q.value(0)});
    return itens;
}

// The Cadastro object comes first because the pages read their definition and model from it. The
// buttons are made before the connections below, which find them by object name.
JanelaCadastro::JanelaCadastro(const CadastroDef &def, QWidget *parent)
    : TForm(parent), m_cadastro(new Cadastro(def, this))
{
    setObjectName(def.objectName);
    telemetry::setReportedClass(this, QStringLiteral("T") + def.objectName, def.relataExibicao);
    setWindowTitle(def.caption);
    auto *column = new QVBoxLayout(this);

    m_titulo = faixaTitulo(def.titulo, QStringLiteral("rzpnl1"), this);
    column->addWidget(m_titulo);

    auto *topo = new QHBoxLayout;
    if (def.permiteInserir)
        topo->addWidget(botaoJanela(QStringLiteral("btnInserir"), def.rotuloInserir, this, 0));
    topo->addWidget(botaoJanela(QStringLiteral("btnAlterar"), def.rotuloAlterar, this, 0));
    if (def.permiteExcluir)
        topo->addWidget(botaoJanela(QStringLiteral("btnExcluir"), def.rotuloExcluir, this, 0));
    topo->addStretch(1);
    column->addLayout(topo);

    criaPaginas(column);

    auto *base = new QHBoxLayout;
    if (!def.topicoAjuda.isEmpty()) {
        auto *ajuda = botaoJanela(QStringLiteral("spHelp"), QStringLiteral("?"), this, 99);
        ajuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
        ajuda->setProperty("classe", QStringLiteral("TSpeedButton"));
        connect(ajuda, &QPushButton::clicked, this, [topico = def.topicoAjuda] { shell::ABRE_HELP(topico); });
        base->addWidget(ajuda);
    }
    base->addStretch(1);
    // Tag 55: live only in edit mode; 66 with the name btnFechar: live only in browse mode.
    base->addWidget(botaoJanela(QStringLiteral("btnConfirmar"), def.rotuloConfirmar, this, 55));
    base->addWidget(botaoJanela(QStringLiteral("btnCancelar"), def.rotuloCancelar, this, 55));
    base->addWidget(botaoJanela(QStringLiteral("btnFechar"), def.rotuloFechar, this, 66));
    column->addLayout(base);

    // The insert and delete buttons exist only where the definition permits them, so they are
    // looked up with a null check. The other buttons are made in every window and connected
    // directly.
    if (QPushButton *b = botao(QStringLiteral("btnInserir")))
        connect(b, &QPushButton::clicked, this, &JanelaCadastro::inserir);
    connect(botao(QStringLiteral("btnAlterar")), &QPushButton::clicked, this, &JanelaCadastro::alterar);
    if (QPushButton *b = botao(QStringLiteral("btnExcluir")))
        connect(b, &QPushButton::clicked, this, &JanelaCadastro::excluir);
    connect(botao(QStringLiteral("btnConfirmar")), &QPushButton::clicked, this, &JanelaCadastro::confirmar);
    connect(botao(QStringLiteral("btnCancelar")), &QPushButton::clicked, this, &JanelaCadastro::cancelar);
    connect(botao(QStringLiteral("btnFechar")), &QPushButton::clicked, this, &QDialog::reject);

    // The window follows these signals rather than its own clicks: a new current row refills the
    // form, a mode change switches the controls, and an opened list updates the count.
    RecordSet *rs = m_cadastro->dados();
    connect(rs, &RecordSet::currentRowChanged, this, &JanelaCadastro::mostraLinha);
    connect(m_cadastro, &Cadastro::modoEdicao, this, &JanelaCadastro::aplicaModo);
    connect(m_cadastro, &Cadastro::listaAberta, this, [this](int) {
        // Starts at zero so that a failed count is reported and the label still gets a number.
        int total = 0;
        protegido([&] { total = m_cadastro->dados()->totalRows(); });
        GerenciaObjeto(QStringLiteral("PANEL"), QStringLiteral("ATRIBUI"), m_pnMsg,
                       QStringLiteral(".: %1 Registros encontrados.").arg(total));
        // Another search, other texts: the columns follow them.
        if (m_aberta)
            ajustaLarguras(m_grade);
    });
    // One page holds the editors and the grid: taller.
    resize(def.umaPagina ? QSize(900, 660) : QSize(760, 520));
}

JanelaCadastro::~JanelaCadastro()
{
    // Closing hides the window and its focused editor reports being left:
    // nothing is checked any more.
    for (QWidget *w : std::as_const(m_editores))
        disconnect(w, nullptr, this, nullptr);
}

// Null when the definition left the button out. The search covers the whole window, so object
// names must stay unique in it.
QPushButton *JanelaCadastro::botao(const QString &objectName) const { return findChild<QPushButton *>(objectName); }

void JanelaCadastro::criaPaginas(QVBoxLayout *column)
{
    const CadastroDef &def = m_cadastro->def();
    if (def.umaPagina) {
        // The editors above, the grid of the whole table below them.
        auto *pagina = new QWidget(this);
        pagina->setObjectName(QStringLiteral("pnPrincipal"));
        auto *layout = new QVBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(formularioRolavel(criaFormulario()));
        layout->addWidget(criaConsulta(), 1);
        column->addWidget(pagina, 1);
        // With a single page m_paginas stays null, and mostraPagina and the tab lock in aplicaModo
        // do nothing.
        m_paginaLista = m_paginaForm = 0;
        return;
    }
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("rzpgcPrincipal"));
    QWidget *consulta = criaConsulta();
    // A form taller than the screen scrolls instead of pushing the buttons off it.
    QWidget *form = formularioRolavel(criaFormulario());
    // The page numbers are taken from addTab, so the rest of the class works with either order of
    // the tabs.
    if (def.formPrimeiro) {
        m_paginaForm = m_paginas->addTab(form, def.paginaForm);
        m_paginaLista = m_paginas->addTab(consulta, def.paginaLista);
    } else {
        m_paginaLista = m_paginas->addTab(consulta, def.paginaLista);
        m_paginaForm = m_paginas->addTab(form, def.paginaForm);
    }
    // Each page under its own header.
    if (!def.tituloLista.isEmpty()) {
        const auto cabecalho = [this](int pagina) {
            const CadastroDef &d = m_cadastro->def();
            m_titulo->setText(pagina == m_paginaLista ? d.tituloLista : d.titulo);
        };
        connect(m_paginas, &QTabWidget::currentChanged, this, cabecalho);
        // The first tab became current before the connection existed, so the header is set once by
        // hand.
        cabecalho(m_paginas->currentIndex());
    }
    column->addWidget(m_paginas, 1);
}

void JanelaCadastro::mostraPagina(int pagina)
{
    if (m_paginas)
        m_paginas->setCurrentIndex(pagina);
}

QWidget *JanelaCadastro::criaConsulta()
{
    const CadastroDef &def = m_cadastro->def();
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsConsulta"));
    auto *column = new QVBoxLayout(page);

    // Without a search column m_pesquisa and m_porCodigo stay null, which the methods that use
    // them check.
    if (!def.pesquisaCodigo.isEmpty() || !def.pesquisaDescricao.isEmpty()) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Compo para Pesquisa:"), page));
        m_pesquisa = new QLineEdit(page);
        m_pesquisa->setObjectName(QStringLiteral("EdPesquisar"));
        // Not a data editor: stays editable in both modes.
        m_pesquisa->setProperty("classe", QStringLiteral("TPesquisa"));
        row->addWidget(m_pesquisa, 1);
        m_porCodigo = new QRadioButton(QStringLiteral("&Código"), page);
        m_porCodigo->setObjectName(QStringLiteral("rbCodigo"));
        auto *porDescricao = new QRadioButton(QStringLiteral("&Descrição"), page);
        porDescricao->setObjectName(QStringLiteral("rbDescricao"));
        porDescricao->setChecked(true);
        m_porCodigo->setEnabled(!def.pesquisaCodigo.isEmpty());
        porDescricao->setEnabled(!def.pesquisaDescricao.isEmpty());
        // Description is the preselected choice; with no description column the code takes its
        // place. Both are set before toggled is connected, so the search width is not asked for
        // while the data is still closed. showEvent sets the first limit.
        if (def.pesquisaDescricao.isEmpty())
            m_porCodigo->setChecked(true);
        // The box takes at most the width of the column searched.
        connect(m_porCodigo, &QRadioButton::toggled, this, &JanelaCadastro::limitaPesquisa);
        row->addWidget(m_porCodigo);
        row->addWidget(porDescricao);
        auto *pesquisar = botaoJanela(QStringLiteral("btnPesquisar"), QStringLiteral("Pesquisar"), page, 0);
        connect(pesquisar, &QPushButton::clicked, this, &JanelaCadastro::pesquisar);
        // Enter reaches the search here because the key navigation is installed on the form page,
        // not on this one.
        connect(m_pesquisa, &QLineEdit::returnPressed, this, &JanelaCadastro::pesquisar);
        row->addWidget(pesquisar);
        column->addLayout(row);
    }

    m_grade = new TVORNDBGrid(page);
    m_grade->setObjectName(QStringLiteral("dbgrdPrincipal"));
    m_grade->useRegistrationColours();
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid sees the records through this proxy, so its row numbers belong to the proxy. Both
    // handlers below map an index to the source before they touch the record set.
    m_lista = new ListaFormatada(this);
    m_lista->setSourceModel(m_cadastro->dados());
    m_grade->setModel(m_lista);
    column->addWidget(m_grade, 1);

    // Grid to record: the row chosen becomes the current record, whose signal then fills the form.
    // The way back, in mostraLinha, blocks this signal so the two do not call each other in turn.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (!current.isValid())
            return;
        const int row = m_lista->mapToSource(current).row();
        protegido([&] { m_cadastro->dados()->setCurrentRow(row); });
    });
    // A double click edits the clicked row, or shows it on the form page.
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid() || m_cadastro->editando())
            return;
        // The record moves to the clicked row first, so that the edit button or the form page
        // works on that row.
        protegido([&] { m_cadastro->dados()->setCurrentRow(m_lista->mapToSource(index).row()); });
        if (m_cadastro->def().duploCliqueAltera) {
            // Going through the button keeps its rule: where it is disabled, a double click does
            // not start an edit either.
            if (QPushButton *b = botao(QStringLiteral("btnAlterar")); b && b->isEnabled())
                b->click();
            return;
        }
        mostraPagina(m_paginaForm);
    });

    m_pnMsg = new QLabel(QStringLiteral(".: 0 Registros encontrados."), page);
    m_pnMsg->setObjectName(QStringLiteral("pnMsg"));
    column->addWidget(m_pnMsg);
    if (!def.dicaLista.isEmpty()) {
        auto *dica = new QLabel(def.dicaLista, page);
        dica->setObjectName(QStringLiteral("pnDica"));
        column->addWidget(dica);
    }
    return page;
}

QWidget *JanelaCadastro::criaEditor(const CampoDef &campo, QWidget *parent)
{
    switch (campo.tipo) {
    case CampoDef::Tipo::Lista: {
        auto *combo = new ComboValor(parent);
        // A query, where there is one, wins over the fixed items. It runs once, while the window
        // is built, so rows added later do not show up in this window's list.
        combo->setItens(campo.itensSql.isEmpty() ? campo.itens : itensDoBanco(campo.itensSql));
        return combo;
    }
    case CampoDef::Tipo::Data: {
        auto *data = new TEvDBDateEdit(parent);
        data->setProperty("classe", QStringLiteral("TEvDBDateEdit"));
        return data;
    }
    case CampoDef::Tipo::Numero: {
        auto *numero = new TEvDBNumEdit(parent);
        numero->setProperty("classe", QStringLiteral("TEvDBNumEdit"));
        numero->setDecimals(campo.decimais);
        QString nome = campo.label.trimmed();
        if (nome.endsWith(QLatin1Char(':')))
            nome.chop(1);
        // The name is copied into the handler, so the message does not depend on the definition's
        // field any more.
        connect(numero, &TEvDBNumEdit::valueRefused, this, [nome](const QString &porque) {
            shell::uniShowMessage(QStringLiteral("Campo \"%1\": %2").arg(nome, porque), shell::DialogKind::Warning);
        });
        return numero;
    }
    case CampoDef::Tipo::Hora: {
        auto *hora = new TEvDBTimeEdit(parent);
        hora->setProperty("classe", QStringLiteral("TEvDBTimeEdit"));
        return hora;
    }
    case CampoDef::Tipo::Mascara: {
        auto *edit = new EditMascara(campo.mascara, parent);
        // With a null character an untouched mask reads as empty and a partial one is refused.
        // With a declared character the unfilled positions are stored as that character and a
        // partial value counts as whole.
        edit->setBrancoGravado(campo.brancoGravado);
        return edit;
    }
    case CampoDef::Tipo::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setProperty("classe", QStringLiteral("TDBMemo"));
        // Needed by the key navigation too: it turns Enter into a Tab, which would otherwise be
        // inserted in the memo as a character.
        memo->setTabChangesFocus(true);
        memo->setMaximumHeight(90);
        if (m_cadastro->def().maiusculas)
            connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
                const QString texto = memo->toPlainText();
                // Nothing is rewritten once the text is in capitals, so the cursor and the undo
                // history survive ordinary typing in capitals.
                if (texto == texto.toUpper())
                    return;
                QTextCursor cursor = memo->textCursor();
                const int pos = cursor.position();
                // setPlainText would report a change and call this handler again, and it also puts
                // the cursor at the start. The old position is put back, cut to the new length in
                // case the conversion changed it.
                const QSignalBlocker block(memo);
                memo->setPlainText(texto.toUpper());
                cursor = memo->textCursor();
                cursor.setPosition(qMin(pos, texto.size()));
                memo->setTextCursor(cursor);
            });
        return memo;
    }
    case CampoDef::Tipo::Valor:
        return new EditValor(parent);
    default: {
        auto *edit = new QLineEdit(parent);
        // The pattern also accepts an empty text, so the field can be emptied.
        if (campo.somenteDigitos)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        // textEdited reports typing but not setText, so the rewrite below does not call this
        // handler again and a value loaded from the record keeps its case.
        if (m_cadastro->def().maiusculas && campo.tipo == CampoDef::Tipo::Texto)
            connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
                if (texto == texto.toUpper())
                    return;
                const int pos = edit->cursorPosition();
                edit->setText(texto.toUpper());
                edit->setCursorPosition(pos);
            });
        edit->setProperty("classe", QStringLiteral("TDBEdit"));
        // The key is shown but not typed. As long as the edit is read-only, entradasCabem passes
        // over it, and entraEmEdicao skips it when it looks for a first field to focus.
        if (campo.tipo == CampoDef::Tipo::Chave) {
            edit->setReadOnly(true);
            edit->setProperty("Tag", 66);
        }
        return edit;
    }
    }
}

QWidget *JanelaCadastro::criaFormulario()
{
    const CadastroDef &def = m_cadastro->def();
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsCadastro"));
    auto *column = new QVBoxLayout(page);
    auto *colunas = new QHBoxLayout;
    QList<QFormLayout *> forms;
    // A definition with zero columns still gets one.
    for (int i = 0; i < qMax(1, def.colunasFormulario); ++i) {
        forms << new QFormLayout;
        colunas->addLayout(forms.last(), 1);
    }
    // Fields of inner pages are left out of the count, or the columns would be filled unevenly.
    const qsizetype naFrente = std::count_if(def.campos.cbegin(), def.campos.cend(),
                                             [](const CampoDef &c) { return c.pagina.isEmpty(); });
    // Rounded up: 7 fields in 2 columns give (7 + 1) / 2 = 4, so four go left and three right. The
    // lower bound of 1 keeps the divisor used below from being zero.
    const qsizetype porColuna = qMax<qsizetype>(1, (naFrente + forms.size() - 1) / forms.size());
    qsizetype n = 0;
    m_mapper = new QDataWidgetMapper(this);
    // Typed values reach the record set only when the window submits them or writes a field
    // itself, so cancelling can still drop them.
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    m_mapper->setModel(m_cadastro->dados());
    m_delegate = new DelegateFormulario(m_mapper);
    m_mapper->setItemDelegate(m_delegate);
    // Fields of an inner page go to a tab of their own under the form.
    QHash<QString, QFormLayout *> paginas;
    // A titled group is a frame in its column of the form.
    QHash<QPair<QFormLayout *, QString>, QFormLayout *> grupos;
    // Finds the layout a field belongs in and creates it on first use, so the order of the fields
    // in the definition is the order of the pages, groups and rows.
    const auto formDe = [&](const CampoDef &campo) -> QFormLayout * {
        if (campo.pagina.isEmpty()) {
            // The counter goes up for each front field, grouped or not. The column number is
            // capped at the last one.
            QFormLayout *coluna = forms.at(qMin<qsizetype>(n++ / porColuna, forms.size() - 1));
            if (campo.grupo.isEmpty())
                return coluna;
            // The key holds the column too, so a group that runs over a column break gets a frame
            // in each column. The lookup itself adds the empty entry, so the size used for the
            // name already counts it and the first frame is "gb1".
            QFormLayout *&f = grupos[{coluna, campo.grupo}];
            if (!f) {
                auto *quadro = new QGroupBox(campo.grupo, page);
                quadro->setObjectName(QStringLiteral("gb%1").arg(grupos.size()));
                f = new QFormLayout(quadro);
                coluna->addRow(quadro);
            }
            return f;
        }
        if (QFormLayout *f = paginas.value(campo.pagina))
            return f;
        // The inner tabs are made with the first field that names a page; a form without such
        // fields has none.
        if (!m_paginasInternas) {
            m_paginasInternas = new QTabWidget(page);
            m_paginasInternas->setObjectName(QStringLiteral("pgInterna"));
        }
        auto *aba = new QWidget;
        auto *f = new QFormLayout(aba);
        m_paginasInternas->addTab(aba, campo.pagina);
        paginas.insert(campo.pagina, f);
        return f;
    };
    for (const CampoDef &campo : def.campos) {
        QFormLayout *form = formDe(campo);
        QWidget *editor = criaEditor(campo, page);
        editor->setObjectName(QStringLiteral("ed") + campo.field);
        if (!campo.dica.isEmpty())
            editor->setToolTip(campo.dica);
        if (auto *data = qobject_cast<controls::DateEditBase *>(editor))
            avisaDataRecusada(data, campo.label);
        // Kept under the field name in capitals, as are the labels and side values below, so the
        // maps do not depend on how the definition writes a name.
        m_editores.insert(campo.field.toUpper(), editor);
        if (auto *edit = qobject_cast<QLineEdit *>(editor);
            edit && (!campo.verificacao.isEmpty() || !campo.aoSair.isEmpty() || !campo.completa.isEmpty()
                     || campo.tipo == CampoDef::Tipo::Mascara)) {
            // A changed text is checked as the editor reports its end; an
            // unchanged one, which it does not report, when the focus left.
            connect(edit, &QLineEdit::editingFinished, this, [this, edit, campo] {
                // Taking the pending mark away makes the check queued by eventFilter find nothing
                // to do, so one leaving is checked once. A leaving marked as ignored uses up its
                // mark here and is not checked.
                m_saidasPendentes.remove(edit);
                if (!m_saidasIgnoradas.remove(edit))
                    saiuDoCampo(campo);
            });
            // The filter watches the focus of this edit, and the map tells it which field the edit
            // stands for.
            edit->installEventFilter(this);
            m_conferidos.insert(edit, campo.field);
        }
        // A plain field takes the form row by itself; the others share it with a lookup button, a
        // name or an amount.
        if (!campo.pesquisa && !campo.rotulo && campo.valorAoLado.isEmpty()) {
            form->addRow(campo.label, editor);
            continue;
        }
        auto *row = new QHBoxLayout;
        row->addWidget(editor, 1);
        if (campo.pesquisa) {
            // Live in edit mode only, like the window's confirm buttons.
            auto *procura = botaoJanela(QStringLiteral("bt") + campo.field, QStringLiteral("..."), page, 55);
            // The field definition is copied into the handler.
            connect(procura, &QPushButton::clicked, this, [this, campo] { pesquisaDoCampo(campo); });
            row->addWidget(procura);
        }
        if (campo.rotulo) {
            auto *nome = new QLabel(page);
            nome->setObjectName(QStringLiteral("lb") + campo.field);
            m_rotulos.insert(campo.field.toUpper(), nome);
            row->addWidget(nome, 2);
        }
        if (!campo.valorAoLado.isEmpty()) {
            auto *valor = new QLabel(page);
            valor->setObjectName(QStringLiteral("vl") + campo.valorAoLado);
            valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            valor->setFrameShape(QFrame::StyledPanel);
            valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 8);
            m_valoresAoLado.insert(campo.valorAoLado.toUpper(), valor);
            row->addWidget(valor);
        }
        form->addRow(campo.label, row);
    }
    // Connected after the loop because the amount's editor may be made later than the field that
    // shows its value. The key is the amount's own field, not the one it stands beside.
    for (auto it = m_valoresAoLado.cbegin(); it != m_valoresAoLado.cend(); ++it)
        if (auto *valor = qobject_cast<EditValor *>(editor(it.key())))
            connect(valor, &QLineEdit::textChanged, this, &JanelaCadastro::mostraValoresAoLado);
    column->addLayout(colunas);
    if (m_paginasInternas)
        column->addWidget(m_paginasInternas);
    (new NavegacaoPorTeclas(page))->instala(page, def.enterAvancaNoMemo);
    if (!def.nota.isEmpty()) {
        auto *nota = new QLabel(def.nota, page);
        nota->setObjectName(QStringLiteral("lbNota"));
        nota->setWordWrap(true);
        column->addWidget(nota);
    }
    column->addStretch(1);
    return page;
}

void JanelaCadastro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Opening and binding happen once; a window hidden and shown again keeps its list, row and
    // size. The flag is set before the work, so a failed opening is not tried again on the next
    // show.
    if (m_aberta)
        return;
    m_aberta = true;
    cabeNaTela(this);
    protegido([this] {
        // Must come before the loop: column numbers and widths come from the opened record set. If
        // it throws, the binding below is skipped.
        m_cadastro->abrir();
        // Editors are mapped once the record set knows its fields.
        RecordSet *rs = m_cadastro->dados();
        for (const CampoDef &campo : m_cadastro->def().campos) {
            const int column = rs->fieldIndex(campo.field);
            QWidget *w = editor(campo.field);
            if (column < 0 || !w)
                continue;
            // A date, number or time editor has a data link and is tied to its field directly. For
            // the others the link stays null and the mapper carries the value.
            controls::FieldDataLink *link = nullptr;
            if (auto *data = qobject_cast<TEvDBDateEdit *>(w))
                link = data->dataLink();
            else if (auto *numero = qobject_cast<TEvDBNumEdit *>(w))
                link = numero->dataLink();
            else if (auto *hora = qobject_cast<TEvDBTimeEdit *>(w))
                link = hora->dataLink();
            if (link) {
                link->setDataSource(rs);
                link->setDataField(campo.field);
                link->followMapper(m_mapper);
            } else {
                limitaEditor(campo, w);
                m_mapper->addMapping(w, column);
            }
            if (campo.tipo == CampoDef::Tipo::Valor)
                m_lista->setColunaValor(column);
        }
        m_lista->setColunasValor(*rs, m_cadastro->def().colunas);
        mostraColunas(m_grade, rs, m_cadastro->def().colunas);
        ajustaLarguras(m_grade);
        // The opening may have announced its row before the editors were mapped, so that row is
        // shown again now.
        mostraLinha(rs->currentRow());
        limitaPesquisa();
    });
    // Outside the guarded part, so a window whose data failed to open is still put in browse mode.
    aplicaModo(false);
    if (m_cadastro->def().abreNaLista)
        mostraPagina(m_paginaLista);
}

int JanelaCadastro::limiteDoEditor(const CampoDef &campo) const
{
    // A number's driver length is its size in bytes, not a width; a mask
    // has its own.
    RecordSet *rs = m_cadastro->dados();
    const int column = rs->fieldIndex(campo.field);
    const bool texto = column >= 0 && rs->fields().field(column).metaType().id() == QMetaType::QString;
    // Zero means no column width applies: the field is missing from the record set, is not text,
    // or has a mask.
    const int largura = texto && campo.tipo != CampoDef::Tipo::Mascara ? m_cadastro->largura(campo.field) : 0;
    return shell::limiteDeTexto(campo.maxLength, largura);
}

void JanelaCadastro::limitaEditor(const CampoDef &campo, QWidget *w)
{
    const int limite = limiteDoEditor(campo);
    if (limite <= 0)
        return;
    // A memo keeps what was typed: the save names its column's width.
    if (auto *edit = qobject_cast<QLineEdit *>(w); edit && campo.tipo != CampoDef::Tipo::Mascara)
        edit->setMaxLength(limite);
}

void JanelaCadastro::limitaPesquisa()
{
    if (!m_pesquisa)
        return;
    const int limite = m_cadastro->larguraPesquisa(m_porCodigo && m_porCodigo->isChecked());
    // 32767 is the line edit's default length. It has to be set again, or a short limit from the
    // other search column would remain after the switch.
    m_pesquisa->setMaxLength(limite > 0 ? limite : 32767);
}

bool JanelaCadastro::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || !m_conferidos.contains(edit))
        return TForm::eventFilter(watched, event);
    // Coming back starts a new visit: marks left by an earlier leaving must not decide the next
    // one.
    if (event->type() == QEvent::FocusIn) {
        m_saidasPendentes.remove(edit);
        m_saidasIgnoradas.remove(edit);
    } else if (event->type() == QEvent::FocusOut
               && (!controls::saidaDoCampo(static_cast<QFocusEvent *>(event))
                   || QApplication::focusWidget() == botao(QStringLiteral("btnCancelar")))) {
        // Another window, the focus taken back to a refused field, or the
        // way to Cancelar (which drops what was typed): the end report that
        // may follow is no leaving either.
        m_saidasIgnoradas.insert(edit);
    } else if (event->type() == QEvent::FocusOut) {
        // Checked once the editor has finished with the focus out, unless
        // its end report (a changed text) checked it first.
        m_saidasPendentes.insert(edit);
        // Queued so that it runs after the edit has handled the focus out. A changed text has by
        // then sent editingFinished, which took the mark away; an unchanged one has not, and is
        // checked here. The edit pointer serves only as a key into the sets.
        QMetaObject::invokeMethod(
            this,
            [this, edit] {
                if (!m_saidasPendentes.remove(edit))
                    return;
                if (const CampoDef *campo = campoDe(m_conferidos.value(edit)))
                    saiuDoCampo(*campo);
            },
            Qt::QueuedConnection);
    }
    // The event is only observed. The edit must still get it, or it would not report the end of
    // its editing.
    return TForm::eventFilter(watched, event);
}

void JanelaCadastro::limpaNulos()
{
    // A mapper leaves a text editor as it was when the field is an empty
    // number: it would show (and save) the previous row's value.
    RecordSet *rs = m_cadastro->dados();
    const int row = rs->currentRow();
    if (row < 0)
        return;
    for (const CampoDef &campo : m_cadastro->def().campos) {
        const int column = rs->fieldIndex(campo.field);
        // Left alone are fields missing from the record set, fields with a value, and editors that
        // fill themselves.
        if (column < 0 || !rs->index(row, column).data(Qt::EditRole).isNull() || ligadoAoCampo(editor(campo.field)))
            continue;
        // Covers the masked and the amount editors too, as both are line edits.
        if (auto *e = qobject_cast<QLineEdit *>(editor(campo.field)))
            e->clear();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(editor(campo.field)))
            memo->clear();
        else
            continue;
        m_delegate->marcaComoLido(editor(campo.field));
    }
}

void JanelaCadastro::mostraLinha(int row)
{
    if (!m_mapper)
        return;
    // The order matters: the mapper fills the editors, the empty fields are then cleared, and the
    // amounts beside other fields are read last from what the editors hold.
    m_mapper->setCurrentIndex(row);
    limpaNulos();
    mostraValoresAoLado();
    // The mapper ignores an index of -1 and leaves the last row's texts in place, so with no
    // current row the editors and names are cleared by hand.
    if (row < 0) {
        for (QLabel *nome : std::as_const(m_rotulos))
            nome->clear();
        for (QWidget *w : std::as_const(m_editores))
            if (ligadoAoCampo(w))
                continue;
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                e->clear();
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                memo->clear();
        return;
    }
    protegido([this] { atualizaRotulos(); });
    const QModelIndex proxy = m_lista->mapFromSource(m_cadastro->dados()->index(row, 0));
    // Record to grid, when the row was changed elsewhere. The blocked signal keeps the handler in
    // criaConsulta from setting the same record again.
    if (proxy.isValid() && m_grade->currentIndex().row() != proxy.row()) {
        const QSignalBlocker block(m_grade->selectionModel());
        m_grade->selectionModel()->setCurrentIndex(proxy, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void JanelaCadastro::mostraValoresAoLado()
{
    RecordSet *rs = m_cadastro->dados();
    for (auto it = m_valoresAoLado.cbegin(); it != m_valoresAoLado.cend(); ++it) {
        // What the amount's editor holds, typed or shown; else the record's.
        QVariant v;
        if (auto *valor = qobject_cast<EditValor *>(editor(it.key())))
            v = valor->valor();
        else if (rs->currentRow() >= 0)
            v = rs->fieldValue(it.key());
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Blank for NULL and for a text that is no amount. "1234,5" in the editor shows as
        // "1.234,50" here, even before it is saved.
        it.value()->setText(v.isNull() || !ok ? QString() : EditValor::formatar(d));
    }
}

void JanelaCadastro::aplicaModo(bool editando)
{
    // The general switch runs first; the lines after it adjust single controls and would be undone
    // if they came earlier.
    if (editando)
        shell::Abilita(this);
    else
        shell::Desabilita(this);
    // The list is locked while a row is edited (on one page the mode
    // switch has locked the grid already).
    if (m_paginas)
        m_paginas->setTabEnabled(m_paginaLista, !editando);
    if (editando)
        mostraPagina(m_paginaForm);
    // The search edit stays enabled in both modes.
    if (m_pesquisa)
        m_pesquisa->setEnabled(true);
    // Setting the index fills the mapped editors again from the record set, so typed values must
    // be submitted before this method is called, or they are lost.
    if (m_cadastro->dados()->currentRow() >= 0)
        m_mapper->setCurrentIndex(m_cadastro->dados()->currentRow());
}

void JanelaCadastro::entraEmEdicao(bool inserindo)
{
    m_mapper->setCurrentIndex(m_cadastro->dados()->currentRow());
    // Drops what the editors may still hold and loads the row as the record set has it now.
    m_mapper->revert();
    limpaNulos();
    aplicaModo(true);
    const QString &foco = inserindo ? m_cadastro->def().focoInserir : m_cadastro->def().focoAlterar;
    // Follows the mode switch because a disabled widget cannot take the focus. Without a usable
    // field named in the definition, the first enabled field that is not the key gets it.
    if (QWidget *w = foco.isEmpty() ? nullptr : editor(foco); w && w->isEnabled()) {
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (const CampoDef &campo : m_cadastro->def().campos) {
        QWidget *w = editor(campo.field);
        if (w && w->isEnabled() && campo.tipo != CampoDef::Tipo::Chave) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void JanelaCadastro::pesquisaDoCampo(const CampoDef &campo)
{
    // The lookup writes straight into the record, so it is refused outside an edit.
    if (!m_cadastro->editando())
        return;
    JanelaPesquisa pesquisa(campo.pesquisa(), this);
    if (QLabel *nome = rotulo(campo.field))
        nome->clear();
    // A handler, when set, takes the place of the modal window and its answer counts as the
    // choice.
    const bool escolheu = m_mostraPesquisa ? m_mostraPesquisa(pesquisa) : shell::FormBackShowModal(&pesquisa) == QDialog::Accepted;
    // Closing without a choice normally changes no field. With limpaSemEscolha it goes on, and the
    // fields the lookup would have filled become NULL.
    if (!escolheu && !campo.limpaSemEscolha)
        return;
    protegido([&] {
        // What the user typed elsewhere on the form goes in first.
        m_mapper->submit();
        RecordSet *rs = m_cadastro->dados();
        // Without a choice each value asked for is NULL, so the same copy loop fills the fields or
        // empties them.
        const auto valor = [&](const QString &field) { return escolheu ? pesquisa.valor(field) : QVariant(); };
        for (const auto &[origem, destino] : campo.copiaDaPesquisa)
            rs->setFieldValue(destino, valor(origem));
        // Called without a choice as well, because its result names the fields to empty; the
        // values it worked out are then replaced by NULL.
        if (campo.calculaDaPesquisa)
            for (const auto &[destino, v] : campo.calculaDaPesquisa(valor))
                rs->setFieldValue(destino, escolheu ? v : QVariant());
        if (escolheu)
            mostraRotulo(campo, valor);
    });
    if (QWidget *w = editor(campo.field); w && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

// Compares without regard to case. The pointer leads into the definition held by m_cadastro, and
// is null for an unknown field, which callers must check.
const CampoDef *JanelaCadastro::campoDe(const QString &field) const
{
    for (const CampoDef &campo : m_cadastro->def().campos)
        if (campo.field.compare(field, Qt::CaseInsensitive) == 0)
            return &campo;
    return nullptr;
}

// Returns false when nothing was written: the field has no line edit, its mask is incomplete, or
// the column cannot hold the text. The record then keeps its earlier value.
bool JanelaCadastro::escreveCampo(const CampoDef &campo)
{
    auto *edit = qobject_cast<QLineEdit *>(editor(campo.field));
    if (!edit)
        return false;
    // A masked value keeps every position; an incomplete one never goes in.
    auto *mascara = qobject_cast<EditMascara *>(edit);
    if (mascara && mascara->incompleto())
        return false;
    // A masked edit is read through valor() because text() drops the unfilled positions and would
    // shorten the code.
    const QString texto = mascara ? mascara->valor() : edit->text();
    // Only a text its column can hold goes in; confirm names the others.
    if (!m_cadastro->conferirEntrada(campo, texto).isEmpty())
        return false;
    // An empty text is stored as NULL, not as an empty string.
    m_cadastro->dados()->setFieldValue(campo.field, texto.isEmpty() ? QVariant() : QVariant(texto));
    return true;
}

// Works in stages, and a stage may end the check: an incomplete mask is refused, a completion
// query fills other fields, a verification query shows the name or opens the lookup, and last the
// rules run up to the first refusal.
void JanelaCadastro::saiuDoCampo(const CampoDef &campo)
{
    // Hiding (a close) also takes the focus away: that is no leaving.
    if (isHidden() || !m_cadastro->editando() || m_conferindo)
        return;
    // A lookup or a message box takes the focus: no second check meanwhile.
    m_conferindo = true;
    protegido([&] {
        if (mascaraIncompleta(campo)) {
            recusaMascara(campo);
            return;
        }
        auto *edit = qobject_cast<QLineEdit *>(editor(campo.field));
        // A field with a completion query stops here once it holds a text; its verification and
        // rules are not run. Left empty, it goes on to them.
        if (!campo.completa.isEmpty() && edit && !edit->text().trimmed().isEmpty()) {
            completaCampo(campo);
            return;
        }
        const bool verifica = !campo.verificacao.isEmpty() && edit;
        // An empty code is not searched for and opens no lookup, but still goes on to the rules.
        if (verifica && edit->text().trimmed().isEmpty())
            mostraRotulo(campo, {}); // no code, no name beside it
        else if (verifica && escreveCampo(campo)) {
            // Writes the other editors taking part in the check to the record first, so a code
            // made of several fields is judged as it is typed now.
            const QVariantList valores = valoresDaVerificacao(campo, true);
            // One empty part makes the code incomplete: there is no search and no lookup, just a
            // blank name until the other parts are filled.
            const bool completo = std::none_of(valores.cbegin(), valores.cend(), [](const QVariant &v) {
                return v.isNull() || v.toString().trimmed().isEmpty();
            });
            const std::optional<QSqlRecord> achado =
                completo ? m_cadastro->procura(campo.verificacao, valores) : std::nullopt;
            // The name beside the code: the row found, else none.
            if (achado)
                mostraRotulo(campo, [&achado](const QString &f) { return achado->value(f); });
            else
                mostraRotulo(campo, {});
            if (completo && !achado) {
                // Emptied in the record and in the editor, so an unknown code does not stay behind
                // if the lookup is closed without a choice.
                if (campo.limpaSeAusente) {
                    m_cadastro->dados()->setFieldValue(campo.field, QVariant());
                    edit->clear();
                }
                // Fields that share one lookup name the field that owns the button. The click is
                // handled while m_conferindo is set, so the focus moving to the lookup starts no
                // second check.
                const QString dono = campo.pesquisaDe.isEmpty() ? campo.field : campo.pesquisaDe;
                if (QPushButton *procura = findChild<QPushButton *>(QStringLiteral("bt") + dono); procura && procura->isEnabled())
                    procura->click();
                return;
            }
        }
        // The rules judge what the editor holds now, emptied or not.
        if (!campo.aoSair.isEmpty())
            escreveCampo(campo);
        // Rules run in order and stop at the first refusal. A rule may judge a field other than
        // the one left, so that field's editor is written to the record before the rule reads it.
        for (const RegraDef &regra : campo.aoSair) {
            if (const CampoDef *alvo = campoDe(regra.field))
                escreveCampo(*alvo);
            if (!regra.recusa || !regra.recusa(*m_cadastro->dados()))
                continue;
            if (regra.legenda.isEmpty())
                shell::uniShowMessage(regra.mensagem, shell::DialogKind::Warning);
            else
                shell::messageSink().show({regra.legenda, regra.mensagem, shell::MessageIcon::Warning});
            // The message box has closed by now; giving the focus back earlier would lose it to
            // the box.
            QWidget *w = editor(regra.field);
            auto *e = qobject_cast<QLineEdit *>(w);
            if (regra.limpa) {
                m_cadastro->dados()->setFieldValue(regra.field, QVariant());
                if (e)
                    e->clear();
            }
            // The refused value selected, so the next one typed replaces it.
            if (e)
                e->selectAll();
            controls::devolverFoco(w);
            return;
        }
    });
    // Reached after an error too, and after each return above, since those leave the inner
    // function only. Were the flag to stay set, no field would be checked again.
    m_conferindo = false;
}

bool JanelaCadastro::valoresInteiros()
{
    // What an editor holds but would not hand over whole: said, never saved
    // without it (a date editor writes its field only when it is left).
    for (const CampoDef &campo : m_cadastro->def().campos) {
        if (mascaraIncompleta(campo)) {
            recusaMascara(campo);
            return false;
        }
        auto *data = qobject_cast<controls::DateEditBase *>(editor(campo.field));
        // A read-only editor cannot be corrected by the user, so it does not hold up the save.
        if (data && !data->isReadOnly() && data->refusedDate()) {
            shell::uniShowMessage(textoDataRecusada(data, campo.label), shell::DialogKind::Warning);
            data->selectAll();
            controls::devolverFoco(data);
            return false;
        }
    }
    return true;
}

// False for a field without a masked editor, so callers can ask it of each field.
bool JanelaCadastro::mascaraIncompleta(const CampoDef &campo) const
{
    const auto *mascara = qobject_cast<const EditMascara *>(editor(campo.field));
    return mascara && !mascara->isReadOnly() && mascara->incompleto();
}

void JanelaCadastro::recusaMascara(const CampoDef &campo)
{
    shell::uniShowMessage(QStringLiteral("O campo \"%1\" está incompleto: digite todos os dígitos ou deixe-o em branco.")
                              .arg(nomeDoCampo(campo.label)),
                          shell::DialogKind::Warning);
    auto *edit = qobject_cast<QLineEdit *>(editor(campo.field));
    // Kept as typed and selected, so the user completes or replaces it.
    if (edit)
        edit->selectAll();
    controls::devolverFoco(edit);
}

// The query must take one placeholder, the trimmed text of this edit. Errors are thrown and reach
// the user through the guard in saiuDoCampo, the caller.
void JanelaCadastro::completaCampo(const CampoDef &campo)
{
    auto *edit = qobject_cast<QLineEdit *>(editor(campo.field));
    QSqlQuery q(QSqlDatabase::database(m_cadastro->def().conexao, false));
    q.setForwardOnly(true);
    if (!q.prepare(campo.completa))
        throw shell::SqlError(q.lastError());
    q.addBindValue(edit->text().trimmed());
    if (!q.exec())
        throw shell::SqlError(q.lastError());
    // No match is no error: the other fields stay as they are. With several rows the first is
    // used.
    if (!q.next())
        return;
    // Submitted before the copy, so the query's values replace what was typed in their fields. The
    // other way round, the submit would write the old texts over them.
    m_mapper->submit();
    for (const auto &[origem, destino] : campo.copiaDaCompletacao)
        m_cadastro->dados()->setFieldValue(destino, q.value(origem));
}

// With doEditor the other editors are written to the record before it is read. Without it the
// record is only read, which is how browsing through rows shows the names without changing them.
QVariantList JanelaCadastro::valoresDaVerificacao(const CampoDef &campo, bool doEditor)
{
    // Every value the check needs, as typed; an empty one is the rules' concern.
    QVariantList valores;
    // A definition that lists no fields is checked by the field itself. The values keep the listed
    // order, which must match the query's placeholders.
    for (const QString &f : campo.verificacaoCampos.isEmpty() ? QStringList{campo.field} : campo.verificacaoCampos) {
        if (const CampoDef *outro = campoDe(f); doEditor && outro && outro != &campo)
            escreveCampo(*outro);
        valores << m_cadastro->dados()->fieldValue(f);
    }
    return valores;
}

void JanelaCadastro::mostraRotulo(const CampoDef &campo, const std::function<QVariant(const QString &)> &valor)
{
    QLabel *nome = rotulo(campo.field);
    if (!nome)
        return;
    // An empty function passed as valor means no row was found and blanks the label.
    nome->setText(valor && campo.rotulo ? campo.rotulo(valor) : QString());
}

// Runs one query for each field that has a name label and a complete code, at each row change, so
// a slow verification query is felt while moving through the list.
void JanelaCadastro::atualizaRotulos()
{
    RecordSet *rs = m_cadastro->dados();
    for (const CampoDef &campo : m_cadastro->def().campos) {
        if (!rotulo(campo.field))
            continue;
        // With no current row a single NULL stands in for the values; it makes the code
        // incomplete, so the label is blanked without a query.
        const QVariantList valores = rs->currentRow() >= 0 ? valoresDaVerificacao(campo, false) : QVariantList{QVariant()};
        const bool completo = std::none_of(valores.cbegin(), valores.cend(), [](const QVariant &v) {
            return v.isNull() || v.toString().trimmed().isEmpty();
        });
        std::optional<QSqlRecord> achado;
        if (completo && !campo.verificacao.isEmpty())
            achado = m_cadastro->procura(campo.verificacao, valores);
        if (achado)
            mostraRotulo(campo, [&achado](const QString &f) { return achado->value(f); });
        else
            mostraRotulo(campo, {});
    }
}

// Stops at the first text its column cannot hold, names it and puts the focus there, so the user
// corrects one field at a time.
bool JanelaCadastro::entradasCabem()
{
    if (!m_cadastro->def().conferirEntradas)
        return true;
    for (const CampoDef &campo : m_cadastro->def().campos) {
        QWidget *w = editor(campo.field);
        QString texto;
        // These editors write their own field and hold no free text to check.
        if (ligadoAoCampo(w))
            continue;
        // Must come before the plain line edit, which would match as well. The amount is checked
        // in its neutral form, "1.234,50" as "1234.5", while the editor keeps what it shows.
        if (auto *valor = qobject_cast<EditValor *>(w); valor && !valor->isReadOnly()) {
            const QString erro = m_cadastro->conferirEntrada(campo, valor->textoConferido());
            if (!erro.isEmpty()) {
                shell::uniShowMessage(erro, shell::DialogKind::Warning);
                w->setFocus(Qt::OtherFocusReason);
                return false;
            }
            continue;
        }
        if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly())
            texto = e->text();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            texto = memo->toPlainText();
        else
            continue;
        // A decimal comma is how amounts are typed here.
        const int column = m_cadastro->dados()->fieldIndex(campo.field);
        if (column >= 0 && m_cadastro->dados()->fields().field(column).metaType().id() == QMetaType::Double
            && texto.contains(QLatin1Char(',')) && !texto.contains(QLatin1Char('.'))) {
            // "12,5" becomes "12.5" in the editor too, because the mapper submits the editor's
            // text later. A text with both signs, such as "1.234,5", is not changed and goes to
            // the check as typed.
            texto.replace(QLatin1Char(','), QLatin1Char('.'));
            if (auto *e = qobject_cast<QLineEdit *>(w))
                e->setText(texto);
        }
        const QString erro = m_cadastro->conferirEntrada(campo, texto);
        if (!erro.isEmpty()) {
            shell::uniShowMessage(erro, shell::DialogKind::Warning);
            w->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void JanelaCadastro::inserir()
{
    protegido([this] {
        // When the insert does not take place the form is left as it is. On success the new row is
        // already current, and the form is loaded from it.
        if (m_cadastro->inserir())
            entraEmEdicao(true);
    });
}

void JanelaCadastro::alterar()
{
    protegido([this] {
        if (m_cadastro->alterar())
            entraEmEdicao(false);
    });
}

void JanelaCadastro::excluir()
{
    // Nothing is refreshed here: a change of current row comes back through currentRowChanged.
    protegido([this] { m_cadastro->excluir(); });
}

void JanelaCadastro::confirmar()
{
    // Incomplete masks and refused dates come before the question, so the user is not asked to
    // confirm values that cannot be saved.
    if (!m_cadastro->editando() || !valoresInteiros())
        return;
    if (m_cadastro->def().perguntaAoSalvar
        && shell::uniPERGUNTA(QStringLiteral("Deseja realmente salvar o registro?"), shell::DialogKind::Confirmation,
                              {shell::MessageButton::Yes, shell::MessageButton::No}, shell::MessageButton::Yes)
               != shell::MessageButton::Yes)
        return;
    if (!entradasCabem())
        return;
    protegido([this] {
        // Typed values go into the record set here; confirmar saves what is there. An error in
        // either step skips both branches below, and the window stays in its mode.
        m_mapper->submit();
        if (m_cadastro->confirmar()) {
            aplicaModo(false);
            mostraPagina(m_paginaLista);
        } else {
            // The row stays in edit with what the user typed; the field
            // refused gets the focus back (the one left is not checked).
            aplicaModo(true);
            controls::devolverFoco(editor(m_cadastro->campoRecusado()));
        }
    });
}

void JanelaCadastro::cancelar()
{
    protegido([this] {
        // The record is restored first, so that the revert loads the old values and not the ones
        // just dropped.
        m_cadastro->cancelar();
        m_mapper->revert();
        aplicaModo(false);
        // The names go back to the codes the row kept.
        atualizaRotulos();
        mostraPagina(m_paginaLista);
    });
}

void JanelaCadastro::pesquisar()
{
    if (!m_pesquisa)
        return;
    protegido([this] {
        // A search that ran, or one that failed with a text typed, ends here and keeps the text
        // for another try.
        if (m_cadastro->pesquisar(m_pesquisa->text(), m_porCodigo && m_porCodigo->isChecked())
            || !m_pesquisa->text().trimmed().isEmpty())
            return;
        // Nothing to search by: the edit is emptied and waits for a text.
        m_pesquisa->clear();
        m_pesquisa->setFocus(Qt::OtherFocusReason);
    });
}

void JanelaCadastro::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape gives up the edit first and closes the window only from browse mode. QDialog
        // alone would close it at once, in the middle of an edit.
        if (m_cadastro->editando())
            cancelar();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace registrations
