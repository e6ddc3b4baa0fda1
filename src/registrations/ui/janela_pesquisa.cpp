/*
 * Lookup dialog that lists the rows of a declared query and lets the user choose one. Depending on
 * the PesquisaDef it narrows them by a text filter on the loaded rows, by a row of filters turned
 * into query conditions, or by a description search, and it may also allow inserting rows. Data
 * runs from the record set m_rs through the proxy m_lista to the grid. The caller sets parameters
 * before the first show, which opens the query, and reads the chosen row with valor() afterwards.
 * accept() saves pending rows before closing and reject() drops them.
 */
#include "janela_pesquisa.h"

#include "app_errors.h"
#include "colunas_grade.h"
#include "date_edit.h"
#include "elementos_janela.h"
#include "exception_handler.h"
#include "funcoes_shell.h"
#include "gravacao.h"
#include "lista_formatada.h"
#include "reconexao.h"
#include "larguras_colunas.h"
#include "vorn_db_grid.h"

#include <algorithm>

#include <QLineEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlField>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace registrations {

JanelaPesquisa::JanelaPesquisa(const PesquisaDef &def, QWidget *parent)
    : TForm(parent), m_def(def), m_rs(new RecordSet(this))
{
    setObjectName(def.objectName);
    telemetry::setReportedClass(this, QStringLiteral("T") + def.objectName, def.relataExibicao);
    setWindowTitle(def.caption);
    // Must come before the search fields are built, since limita() reads column widths through
    // this connection. The false argument fetches it without opening it.
    m_rs->setConnection(QSqlDatabase::database(QStringLiteral("dm"), false));
    m_rs->setSelectSql(selectBase());
    m_rs->setReadOnly(true);
    for (const ColunaDef &c : def.colunas)
        m_rs->setDisplayLabel(c.field, c.title);

    auto *column = new QVBoxLayout(this);
    if (!def.cabecalho.isEmpty()) {
        column->addWidget(faixaTitulo(def.cabecalho, QStringLiteral("lbCabecalho"), this));
    }
    if (def.filtro)
        criaFiltro(column);
    if (!def.filtros.isEmpty())
        criaFiltros(column);
    if (!def.selectBusca.isEmpty()) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Descrição:"), this));
        m_busca = new QLineEdit(this);
        m_busca->setObjectName(QStringLiteral("EdPesquisa"));
        m_busca->setToolTip(QStringLiteral("Digite para fazer a pesquisa por descrição"));
        limita(m_busca, 0, def.colunaBusca);
        // The search runs on each change of the text, so the button and Enter merely repeat it.
        connect(m_busca, &QLineEdit::textChanged, this, &JanelaPesquisa::pesquisar);
        // Enter searches (never picks a row) and Down goes to the grid.
        m_busca->installEventFilter(this);
        linha->addWidget(m_busca, 1);
        auto *botao = botaoJanela(QStringLiteral("btnPesquisa"), QStringLiteral("Pesquisa"), this);
        connect(botao, &QPushButton::clicked, this, &JanelaPesquisa::pesquisar);
        linha->addWidget(botao);
        column->addLayout(linha);
    }
    if (!def.tabelaInsercao.isEmpty()) {
        // Lifts the read-only state set above; a lookup without an insertion table stays
        // read-only.
        m_rs->setReadOnly(false);
        m_rs->setBaseTable(def.tabelaInsercao);
        m_rs->setKeyFields(def.chaveInsercao);
        m_rs->setEditableFields(def.editaveisInsercao);
    }
    m_grade = new TVORNDBGrid(this);
    m_grade->setObjectName(QStringLiteral("gridpesquisa"));
    m_grade->setCorImpar(QColor(239, 239, 230));
    m_grade->setCorPar(QColor(247, 247, 239));
    m_grade->setCorFoco(QColor(247, 222, 156));
    if (def.corImpar.isValid())
        m_grade->setCorImpar(def.corImpar);
    if (def.corPar.isValid())
        m_grade->setCorPar(def.corPar);
    if (def.corFoco.isValid())
        m_grade->setCorFoco(def.corFoco);
    // Amount columns read "###,##0.00" in the Brazilian form, as in the
    // registration lists.
    m_lista = new ListaFormatada(this);
    m_lista->setSourceModel(m_rs);
    m_grade->setModel(m_lista);
    if (def.filtro) {
        // Applied after the declaration's colours, so a filtering lookup shows the defaults again:
        // 0xEF, 0xEF, 0xE6 is the same colour as 239, 239, 230.
        m_grade->setCorImpar(QColor(0xEF, 0xEF, 0xE6));
        m_grade->setCorPar(QColor(0xF7, 0xF7, 0xEF));
        m_grade->setCorFoco(QColor(0xF7, 0xDE, 0x9C));
        m_lista->setFilterCaseSensitivity(Qt::CaseInsensitive);
        // Moving to another column makes it the one being filtered. The selection model exists
        // only once the grid has its model, so this follows setModel(). When the filter leaves no
        // row the current index is invalid, and the last column stays chosen.
        connect(m_grade->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &current) {
                    if (current.isValid())
                        escolheColuna(current.column());
                });
    } else {
        m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Only the filtering lookup orders by a title click; the others
        // keep the query's order.
        disconnect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, m_grade, &TVORNDBGrid::Indexar);
    }
    // Double-click is left out even when rows may be inserted, because it chooses the row and
    // closes the lookup.
    m_grade->setEditTriggers(def.tabelaInsercao.isEmpty() ? QAbstractItemView::NoEditTriggers
                                                          : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        // A row still being typed is not a choice yet, so the double-click is refused until that
        // row is saved or dropped.
        if (m_rs->editing()) {
            shell::uniShowMessage(QStringLiteral("Existe um registro sendo inserido. Verifique!"), shell::DialogKind::Warning);
            return;
        }
        accept();
    });
    column->addWidget(m_grade, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("pnStatus"));
    m_status->hide();
    column->addWidget(m_status);

    auto *bottom = new QHBoxLayout;
    if (!def.tabelaInsercao.isEmpty()) {
        auto *inserir = botaoJanela(QStringLiteral("BitInserir"), QStringLiteral("Inserir"), this);
        inserir->setToolTip(QStringLiteral("Insere um novo registro na Tabela"));
        connect(inserir, &QPushButton::clicked, this, &JanelaPesquisa::inserir);
        bottom->addWidget(inserir);
        m_salvar = botaoJanela(QStringLiteral("BitSalvar"), QStringLiteral("Salvar"), this);
        m_salvar->setToolTip(QStringLiteral("Salva os dados do registro criado"));
        // Enabled by inserir(), and disabled again once salvar() has nothing left to write.
        m_salvar->setEnabled(false);
        connect(m_salvar, &QPushButton::clicked, this, &JanelaPesquisa::salvar);
        bottom->addWidget(m_salvar);
        m_instrucao = new QLabel(def.instrucaoInsercao, this);
        m_instrucao->setObjectName(QStringLiteral("lbInstrucao"));
        m_instrucao->hide();
        bottom->addWidget(m_instrucao);
    }
    bottom->addStretch(1);
    auto *ok = new QPushButton(def.filtro ? QStringLiteral("Confirmar") : def.rotuloOk, this);
    if (!def.dicaOk.isEmpty())
        ok->setToolTip(def.dicaOk);
    ok->setObjectName(def.filtro ? QStringLiteral("btnConfirmar") : QStringLiteral("btnOk"));
    // With filters, Enter searches.
    ok->setDefault(def.filtros.isEmpty());
    // Push buttons in a dialog can become the default by receiving the focus. Switching that off
    // leaves the default as set on the line above.
    ok->setAutoDefault(false);
    // accept() is virtual, so the click runs the version in this class, which saves pending rows
    // before closing. The reject connection below works the same way.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(ok);
    auto *voltar = def.filtro ? botaoJanela(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), this)
                              : botaoJanela(QStringLiteral("btnVoltar"), QStringLiteral("&Voltar"), this);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(voltar);
    column->addLayout(bottom);
    resize(600, 420);
}

void JanelaPesquisa::pesquisar()
{
    // The field exists only when the declaration has a search query.
    if (!m_busca)
        return;
    const QString texto = m_busca->text().trimmed();
    try {
        m_rs->close();
        if (texto.isEmpty()) {
            m_rs->setSelectSql(selectBase());
            // The search query binds a different parameter, so going back to the base query means
            // clearing it and restoring the caller's values.
            m_rs->clearParams();
            for (auto it = m_parametros.cbegin(); it != m_parametros.cend(); ++it)
                m_rs->setParam(it.key(), it.value());
        } else {
            m_rs->setSelectSql(m_def.selectBusca);
            // The caller's parameters are not bound here, so selectBusca can use BUSCA alone.
            m_rs->clearParams();
            // Typing " caixa " binds "%CAIXA%". The text travels as a value and does not become
            // part of the statement.
            m_rs->setParam(QStringLiteral("BUSCA"), QLatin1Char('%') + texto.toUpper() + QLatin1Char('%'));
        }
        m_rs->open();
        ajustaLarguras(m_grade);
        if (m_rs->rowCount() > 0)
            m_grade->setCurrentIndex(m_lista->index(0, m_grade->horizontalHeader()->logicalIndex(0)));
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

void JanelaPesquisa::criaFiltros(QVBoxLayout *column)
{
    auto *linha = new QHBoxLayout;
    for (const FiltroPesquisaDef &f : m_def.filtros) {
        linha->addWidget(new QLabel(f.rotulo, this));
        if (f.tipo == FiltroPesquisaDef::Tipo::Periodo) {
            auto *de = new TEvDateEdit(this);
            // selectFiltrado() finds the fields by these object names, "ed" plus the parameter and
            // "_ATE" for the end of a period, so both places must build them alike.
            de->setObjectName(QStringLiteral("ed") + f.parametro);
            avisaDataRecusada(de, f.rotulo);
            linha->addWidget(de);
            linha->addWidget(new QLabel(f.rotuloAte, this));
            auto *ate = new TEvDateEdit(this);
            ate->setObjectName(QStringLiteral("ed") + f.parametro + QStringLiteral("_ATE"));
            avisaDataRecusada(ate, f.rotulo.trimmed() + QLatin1Char(' ') + f.rotuloAte);
            linha->addWidget(ate);
        } else {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("ed") + f.parametro);
            // The input mask already bounds a prefix, so the length limit is applied to the other
            // kinds only.
            if (f.tipo == FiltroPesquisaDef::Tipo::Prefixo)
                edit->setInputMask(f.mascara);
            else
                limita(edit, f.tipo == FiltroPesquisaDef::Tipo::Numero ? 10 : f.maxLength, f.coluna);
            // Wide enough to read what is typed: a number whole, a name's
            // first words (the row of filters squeezed a name to 25 pixels).
            larguraParaCaracteres(edit, f.tipo == FiltroPesquisaDef::Tipo::Numero    ? 11
                                        : f.tipo == FiltroPesquisaDef::Tipo::Prefixo ? int(f.mascara.size())
                                                                                     : 24);
            linha->addWidget(edit, 1);
        }
    }
    auto *botao = new QPushButton(QStringLiteral("Pesquisar"), this);
    botao->setObjectName(QStringLiteral("btnPesquisar"));
    // Takes the role of default button that the confirm button gives up when filters are declared,
    // so Enter runs filtrar().
    botao->setDefault(true);
    connect(botao, &QPushButton::clicked, this, &JanelaPesquisa::filtrar);
    linha->addWidget(botao);
    column->addLayout(linha);
}

// Limits the typed length from the declared maximum and the column's width in the database. coluna
// is "TABLE.COLUMN": "contas.nome" looks up NOME in the widths of CONTAS. An empty name, or a
// column not found, counts as width 0.
void JanelaPesquisa::limita(QLineEdit *edit, int maximo, const QString &coluna)
{
    int largura = 0;
    if (!coluna.isEmpty()) {
        const QString tabela = coluna.section(QLatin1Char('.'), 0, 0).toUpper();
        // Widths are kept per table, so several fields on one table cost a single read. A failed
        // read is stored as an empty entry and is not tried again.
        if (!m_larguras.contains(tabela)) {
            try {
                m_larguras.insert(tabela, shell::largurasColunasTexto(m_rs->connection(), tabela));
            } catch (const shell::SqlError &) {
                m_larguras.insert(tabela, {}); // unknown: the declared maximum only
            }
        }
        largura = m_larguras.value(tabela).value(coluna.section(QLatin1Char('.'), 1).toUpper(), 0);
    }
    const int limite = shell::limiteDeTexto(maximo, largura);
    // A limit of zero or less leaves the field's own maximum in place.
    if (limite > 0)
        edit->setMaxLength(limite);
}

// Returns the statement and, as a side effect, binds its parameters on m_rs, so the text and the
// bindings belong together and must be used for the same open().
QString JanelaPesquisa::selectFiltrado()
{
    // Conditions are the declaration's; what the user typed only ever goes
    // in as a bound value.
    QStringList condicoes{m_def.where};
    m_rs->clearParams();
    // The caller's parameters go back in first, because clearParams() removed them and the base
    // conditions may need them.
    for (auto it = m_parametros.cbegin(); it != m_parametros.cend(); ++it)
        m_rs->setParam(it.key(), it.value());
    const auto junta = [&condicoes](const QString &condicao) { condicoes << condicao; };
    for (const FiltroPesquisaDef &f : m_def.filtros) {
        if (f.tipo == FiltroPesquisaDef::Tipo::Periodo) {
            const auto *de = findChild<TEvDateEdit *>(QStringLiteral("ed") + f.parametro);
            const auto *ate = findChild<TEvDateEdit *>(QStringLiteral("ed") + f.parametro + QStringLiteral("_ATE"));
            // A period counts only when both dates are filled; with one of them missing the filter
            // is left out.
            if (!de || !ate || de->dateValue().isNull() || ate->dateValue().isNull())
                continue;
            junta(f.condicao);
            m_rs->setParam(f.parametro, de->dateValue());
            m_rs->setParam(f.parametro + QStringLiteral("_ATE"), ate->dateValue());
            continue;
        }
        const auto *edit = findChild<QLineEdit *>(QStringLiteral("ed") + f.parametro);
        const QString texto = edit ? edit->text().trimmed() : QString();
        if (f.tipo == FiltroPesquisaDef::Tipo::Prefixo) {
            // An untouched mask still returns its literals, such as "..", so the filter counts as
            // empty unless there is a letter or a digit.
            if (std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
                continue;
            // Every position of the mask: typed, literal, or "_" where unfilled.
            QString codigo = edit->displayText();
            // displayText() keeps the unfilled positions, so the digits stay in their places. With
            // a mask of the form 9.9.99 and "11" typed, "1.1.  " becomes "1.1.__" and is bound as
            // "1.1.__%", where each "_" matches one character.
            codigo.replace(QLatin1Char(' '), QLatin1Char('_'));
            junta(f.condicao);
            m_rs->setParam(f.parametro, codigo.trimmed() + QLatin1Char('%'));
            continue;
        }
        if (texto.isEmpty())
            continue;
        if (f.tipo == FiltroPesquisaDef::Tipo::Numero) {
            bool numero = false;
            // Ten characters can still exceed an int: 9999999999 fails to convert, just as "12a"
            // does.
            const int valor = texto.toInt(&numero);
            // A number that is not one finds nothing.
            if (!numero) {
                // Added as a condition, so the whole query returns no rows; skipping the filter
                // would list all of them as if nothing had been typed.
                junta(QStringLiteral("1 = 0"));
                continue;
            }
            junta(f.condicao);
            m_rs->setParam(f.parametro, valor);
        } else {
            junta(f.condicao);
            // Matches the text anywhere in the column. Its case is kept as typed, unlike in
            // pesquisar(), so ignoring case is up to the declared condition.
            m_rs->setParam(f.parametro, QLatin1Char('%') + texto + QLatin1Char('%'));
        }
    }
    return selectComCondicoes(m_def.select, condicoes, m_def.ordem);
}

QString JanelaPesquisa::selectBase() const { return selectComCondicoes(m_def.select, {m_def.where}, m_def.ordem); }

void JanelaPesquisa::filtrar()
{
    try {
        m_rs->close();
        // selectFiltrado() also rebinds the parameters, so it has to run before open().
        m_rs->setSelectSql(selectFiltrado());
        m_rs->open();
        ajustaLarguras(m_grade);
        if (m_rs->rowCount() > 0)
            m_grade->setCurrentIndex(m_lista->index(0, m_grade->horizontalHeader()->logicalIndex(0)));
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

void JanelaPesquisa::inserir()
{
    // One row is typed at a time: a second click while a row is being edited does nothing.
    if (m_def.tabelaInsercao.isEmpty() || m_rs->editing())
        return;
    m_rs->append();
    // The declaration may prefill fields of the new row from the parameters the caller gave the
    // lookup.
    if (m_def.novosInsercao)
        for (const auto &[field, value] : m_def.novosInsercao(m_parametros))
            m_rs->setFieldValue(field, value);
    // Puts the cursor in the first editable field. The new row is known by its record-set
    // position, so it is mapped to the grid through the proxy.
    m_grade->setCurrentIndex(
        m_lista->mapFromSource(m_rs->index(m_rs->currentRow(), m_rs->fieldIndex(m_def.editaveisInsercao.value(0)))));
    m_instrucao->show();
    m_salvar->setEnabled(true);
}

// Writes the inserted rows and returns true also when there is nothing to write, which lets
// accept() close. On failure the rows stay pending and the button stays enabled for another try.
bool JanelaPesquisa::salvar()
{
    if (m_def.tabelaInsercao.isEmpty())
        return true;
    // An editor still open in the grid writes its value as it loses the focus.
    if (QWidget *w = focusWidget(); w && m_grade->isAncestorOf(w))
        w->clearFocus();
    // Failure without a message, for a lost connection that tratarConexaoPerdida() has already
    // dealt with; falhou below adds the general error box for the other cases.
    const auto naoGravou = [this] {
        m_salvar->setEnabled(true);
        return false;
    };
    const auto falhou = [naoGravou] {
        shell::uniShowMessage(QStringLiteral("Erro ao Gravar a Informação. Tente Novamente!"), shell::DialogKind::Error);
        return naoGravou();
    };
    try {
        // The row being typed must be posted first, so that it counts among the changes checked
        // and written below.
        if (m_rs->editing())
            m_rs->post();
        for (int r = 0; r < m_rs->rowCount(); ++r) {
            // Only changed rows are validated. All of them are checked before anything is written,
            // so one wrong code stops the whole save.
            if (m_rs->rowStatus(r) == RecordSet::RowStatus::Unmodified)
                continue;
            if (m_def.validaInsercao && !m_def.validaInsercao(*m_rs, r, m_parametros)) {
                shell::uniShowMessage(QStringLiteral("Indique o Código corretamente!"), shell::DialogKind::Warning);
                return falhou();
            }
        }
        if (m_rs->changeCount() == 0) {
            m_salvar->setEnabled(false);
            return true;
        }
        if (aplicarAlteracoes(*m_rs, -1) != 0) {
            // value(0) gives an empty text when the list of errors is empty, where first() would
            // need at least one entry.
            const QString motivo = m_rs->lastErrors().value(0);
            if (shell::tratarConexaoPerdida(motivo, shell::registroNaoGravado()))
                return naoGravou();
            shell::uniShowMessage(motivo, shell::DialogKind::Warning);
            return falhou();
        }
        shell::uniShowMessage(QStringLiteral("Dados Gravados com Sucesso!"), shell::DialogKind::Warning);
        m_salvar->setEnabled(false);
        return true;
    } catch (const std::exception &e) {
        // Cut by a lost connection: said once, with what the other saves say.
        if (shell::tratarConexaoPerdida(QString::fromUtf8(e.what()), shell::registroNaoGravado()))
            return naoGravou();
        shell::handleException(e);
        return falhou();
    }
}

void JanelaPesquisa::accept()
{
    // A code typed in is written before the lookup closes; a refused one
    // stays on screen so that nothing typed is lost.
    if (m_rs->editing() || m_rs->changeCount() > 0) {
        if (!salvar())
            return;
    }
    QDialog::accept();
}

void JanelaPesquisa::reject()
{
    // The row being typed is dropped first, then the rows that were posted but not written, such
    // as those left by a refused save.
    if (m_rs->editing())
        m_rs->cancel();
    if (m_rs->changeCount() > 0)
        m_rs->cancelUpdates();
    QDialog::reject();
}

QVariant JanelaPesquisa::valor(const QString &field) const
{
    // The grid's index belongs to the proxy and is mapped to the record set before the field is
    // read. Without a current row the result is an invalid QVariant, which callers can test as
    // nothing chosen.
    QModelIndex current = m_grade->currentIndex();
    if (current.isValid())
        current = m_lista->mapToSource(current);
    return current.isValid() ? m_rs->value(current.row(), field) : QVariant();
}

void JanelaPesquisa::criaFiltro(QVBoxLayout *column)
{
    auto *titulo = new QLabel(m_def.titulo, this);
    titulo->setObjectName(QStringLiteral("LabTitulo"));
    column->addWidget(titulo);
    column->addWidget(new QLabel(QStringLiteral("Digite abaixo para Filtrar... (Para pesquisar outras colunas basta clicar "
                                                "na coluna desejada e digitar)"),
                                 this));
    m_filtro = new QLineEdit(this);
    m_filtro->setObjectName(QStringLiteral("EdFiltro"));
    connect(m_filtro, &QLineEdit::textChanged, this, [this](const QString &texto) {
        // setText() sends textChanged again with the upper-case text, and that nested call does
        // the filtering; the return keeps this one from filtering too. The cursor is restored
        // because setText() moves it to the end, which would disturb typing in the middle of a
        // word.
        if (texto != texto.toUpper()) {
            const int pos = m_filtro->cursorPosition();
            m_filtro->setText(texto.toUpper());
            m_filtro->setCursorPosition(pos);
            return;
        }
        filtra(texto);
    });
    column->addWidget(m_filtro);
    m_labCampo = new QLabel(this);
    m_labCampo->setObjectName(QStringLiteral("LabCampo"));
    column->addWidget(m_labCampo);
}

void JanelaPesquisa::escolheColuna(int column)
{
    if (column < 0 || column >= m_rs->fieldCount())
        return;
    const QSqlField field = m_rs->fields().field(column);
    m_campoFiltro = field.name();
    // The field type decides how filtra() matches: listed numeric types compare the whole value,
    // strings match anywhere, and for other types the filter is switched off and the label says
    // so.
    switch (field.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::Double:
        m_tipoCampo = QStringLiteral("I");
        break;
    case QMetaType::QString:
        m_tipoCampo = QStringLiteral("S");
        break;
    default:
        m_tipoCampo.clear();
    }
    m_labCampo->setText(m_tipoCampo.isEmpty() ? QStringLiteral("Pesquisa não disponível para o campo: %1. Apenas ordenação "
                                                               "por Coluna.")
                                                    .arg(m_campoFiltro)
                                              : QStringLiteral("Pesquisando por %1").arg(m_campoFiltro));
    m_lista->setFilterKeyColumn(column);
    // Applies the text already typed to the new column, so changing columns does not require
    // typing it again.
    filtra(m_filtro->text());
}

void JanelaPesquisa::filtra(const QString &texto)
{
    if (!m_def.filtro)
        return;
    // The typed text is matched literally: it is never part of a query.
    const QString t = QRegularExpression::escape(texto);
    // An empty pattern lets all rows through. A string column matches the text anywhere, ignoring
    // case; a numeric one is anchored at both ends, so "12" finds 12 but not 120. Thanks to the
    // escaping, the dot in "1.5" matches a dot and not any character.
    if (texto.isEmpty() || m_tipoCampo.isEmpty())
        m_lista->setFilterRegularExpression(QString());
    else if (m_tipoCampo == QLatin1String("S"))
        m_lista->setFilterRegularExpression(QRegularExpression(t, QRegularExpression::CaseInsensitiveOption));
    else
        m_lista->setFilterRegularExpression(QRegularExpression(QLatin1Char('^') + t + QLatin1Char('$')));
}

void JanelaPesquisa::keyPressEvent(QKeyEvent *event)
{
    // In the filtering lookup an Enter that reaches the dialog chooses the current row, whichever
    // button happens to be the default.
    if (m_def.filtro && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void JanelaPesquisa::setStatus(const QString &texto)
{
    m_status->setText(texto);
    // The line takes up no room while there is nothing to show.
    m_status->setVisible(!texto.isEmpty());
}

bool JanelaPesquisa::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_busca && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed after the search; passed on, it would reach the dialog and press
            // the default button.
            pesquisar();
            return true;
        }
        if (key == Qt::Key_Down) {
            m_grade->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}

void JanelaPesquisa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_aberta)
        return;
    // The query is opened on the first show only. The flag is set before the read, so a failed one
    // is not repeated by a later show event.
    m_aberta = true;
    try {
        m_rs->open();
        if (m_def.filtro) {
            // Filtering works on every row, not only those read so far.
            m_rs->fetchAll();
            // Filtering starts on the first column, and escolheColuna() sets the matching rule and
            // the label that go with it.
            m_lista->setFilterKeyColumn(0);
            escolheColuna(0);
        }
        m_lista->setColunasValor(*m_rs, m_def.colunas);
        if (!m_def.filtro || !m_def.colunas.isEmpty()) // the filtering lookup shows the query's columns
            mostraColunas(m_grade, m_rs, m_def.colunas);
        ajustaLarguras(m_grade);
        // In the filtering lookup, making a cell current also fires the column handler, so the
        // column shown first becomes the one being filtered.
        if (m_grade->model()->rowCount() > 0)
            m_grade->setCurrentIndex(m_grade->model()->index(0, m_grade->horizontalHeader()->logicalIndex(0)));
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

} // namespace registrations
