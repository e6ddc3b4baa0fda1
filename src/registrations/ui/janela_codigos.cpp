/*
 * Shows and edits court codes in a grid whose query, columns, lookup and texts come from a
 * GradeCodigosDef. Rows flow from the record set m_rs through the sorting proxy m_lista to
 * m_grade, so a grid row must be mapped to a source row before the record set is touched. The
 * constructor wires everything, the first show opens the query, and abreSql() repeats it after a
 * click on the check box or a save that asks for it. Typed values and those copied from the F2
 * lookup wait in m_rs until confirmar() hands them to gravarCodigos().
 */
#include "janela_codigos.h"

#include "colunas_grade.h"
#include "delegate_texto.h"
#include "elementos_janela.h"
#include "exception_handler.h"
#include "funcoes_ui.h"
#include "gravacao.h"
#include "janela_pesquisa.h"
#include "lista_formatada.h"
#include "message_sink.h"
#include "reconexao.h"
#include "form_back.h"
#include "vorn_db_grid.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace registrations {

JanelaCodigos::JanelaCodigos(const GradeCodigosDef &def, QWidget *parent)
    : TForm(parent), m_def(def), m_rs(new RecordSet(this))
{
    setObjectName(def.objectName);
    telemetry::setReportedClass(this, QStringLiteral("T") + def.objectName, def.relataExibicao);
    setWindowTitle(def.caption);
    // The false argument fetches the connection without opening it, so building the window does
    // not connect by itself.
    m_rs->setConnection(QSqlDatabase::database(QStringLiteral("dm"), false));
    // The check box does not exist yet at this point, so comando() sees a null m_vazios and builds
    // the unfiltered query.
    m_rs->setSelectSql(comando());
    m_rs->setBaseTable(def.baseTable);
    m_rs->setKeyFields(def.keyFields);
    m_rs->setUpdateMode(def.updateMode);
    m_rs->setEditableFields(def.editaveis);
    // Joined and named columns are shown, never written.
    QStringList leitura;
    for (const ColunaDef &c : def.colunas)
        if (!def.editaveis.contains(c.field) && !def.keyFields.contains(c.field))
            leitura << c.field;
    // These three names are added without looking at the declared columns, so they are listed even
    // when the declaration does not mention them.
    leitura << QStringLiteral("PODERTCE") << QStringLiteral("ORGAOTCE") << QStringLiteral("NOME");
    m_rs->setReadOnlyFields(leitura);
    for (const ColunaDef &c : def.colunas)
        m_rs->setDisplayLabel(c.field, c.title);

    auto *column = new QVBoxLayout(this);
    column->addWidget(faixaTitulo(def.cabecalho, QStringLiteral("lbCabecalho"), this));

    m_grade = new TVORNDBGrid(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->useRegistrationColours();
    // With a lookup on F2, F2 no longer opens the cell's editor.
    m_grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                             | (def.pesquisaF2 ? QAbstractItemView::NoEditTriggers : QAbstractItemView::EditKeyPressed));
    // The grid shows the rows through a client dataset: a title click
    // sorts them by that column, the record set keeps its own order;
    // amounts read as amounts.
    m_lista = new ListaFormatada(this);
    m_lista->setSourceModel(m_rs);
    m_grade->setModel(m_lista);
    // The grid's own sort handler is disconnected first; otherwise one click on a title would sort
    // through both handlers.
    if (def.ordemAlternada) {
        // Each click on the same title turns the order.
        disconnect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, m_grade, &TVORNDBGrid::Indexar);
        connect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
            try {
                shell::SortColumn(m_lista, m_rs->fieldName(column));
            } catch (const std::exception &e) {
                // Qt does not support exceptions that leave a slot, so a failed sort is reported
                // here.
                shell::handleException(e);
            }
            m_grade->horizontalHeader()->viewport()->update();
        });
    }
    m_grade->installEventFilter(this);
    // Both delegates wrap the grid's original delegate and differ in that the second one carries
    // the list of codes. They are created here but reach their columns in showEvent(), once the
    // query's fields are known.
    m_delegate = new DelegateTexto(m_grade->itemDelegate(), this);
    auto *delegateLista = new DelegateTexto(m_grade->itemDelegate(), this);
    delegateLista->setLista(def.listaCodigos);
    m_delegateLista = delegateLista;
    column->addWidget(m_grade, 1);

    // The code cells are painted by their values, over the stripes.
    connect(m_grade, &TVORNDBGrid::drawColumnCell, this, [this](QPainter *p, const QRect &rect, const QModelIndex &index) {
        const QString field = m_rs->fieldName(index.column());
        if (!m_def.camposCodigo.contains(field, Qt::CaseInsensitive))
            return;
        // The event comes with a proxy index, while the code fields are read from the record set,
        // so the row has to be mapped back. Without this, a sorted grid would be coloured by the
        // values of other rows.
        const int row = m_lista->mapToSource(index).row();
        // Starts as a filled value and turns null as soon as one code field of the row is blank,
        // so the row's code cells share one colour. With codes "01" and NULL both cells are
        // painted red; with "01" and "02" both are green. Once null it stays null, because a
        // filled field then differs from red and assigns null again.
        QVariant todos = QStringLiteral("x");
        for (const QString &c : m_def.camposCodigo)
            if (corDoCodigo(m_rs->index(row, m_rs->fieldIndex(c)).data(Qt::EditRole)) != corDoCodigo(todos))
                todos = QVariant();
        p->fillRect(rect, corDoCodigo(todos));
        p->setPen(Qt::black);
        // This lookup is case-sensitive, unlike the one on camposCodigo above, so the name has to
        // be written as the record set reports it.
        const bool centro = m_def.centralizadas.contains(field);
        p->drawText(rect.adjusted(2, 0, -2, 0), (centro ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                    index.data().toString());
    });
    // A code of blanks is no code: it is kept as NULL, never as blanks,
    // since the generators cast it to a number.
    connect(m_rs, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        for (const QString &field : m_def.camposCodigo) {
            const int c = m_rs->fieldIndex(field);
            // Skips code fields outside the changed columns, and with them a field the query does
            // not return, whose index is negative.
            if (c < from.column() || c > to.column())
                continue;
            for (int r = from.row(); r <= to.row(); ++r) {
                const QVariant v = m_rs->index(r, c).data(Qt::EditRole);
                // A cell that already reads as NULL is left alone. The write below changes the
                // model from within its own change signal, and this test is what keeps a NULL cell
                // from being written again and again. A value of two blanks is replaced; "01"
                // stays as typed.
                if (!v.isNull() && v.toString().trimmed().isEmpty())
                    m_rs->setData(m_rs->index(r, c), QString());
            }
        }
    });

    auto *bottom = new QHBoxLayout;
    auto *ajuda = botaoJanela(QStringLiteral("spHelp"), QStringLiteral("?"), this);
    ajuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    // The topic is copied into the lambda because def is a reference parameter that may be gone by
    // the time the button is clicked.
    connect(ajuda, &QPushButton::clicked, this, [topico = def.topicoAjuda] { shell::ABRE_HELP(topico); });
    bottom->addWidget(ajuda);
    auto *dica = new QLabel(def.dica, this);
    dica->setObjectName(QStringLiteral("lbDica"));
    bottom->addWidget(dica, 1);
    if (!def.filtroVazios.isEmpty()) {
        m_vazios = new QCheckBox(QStringLiteral("Mostrar Somente os NÃO preenchidos"), this);
        m_vazios->setObjectName(QStringLiteral("CheckVazios"));
        m_vazios->setToolTip(QStringLiteral("Se checado, filtra todos as Contas NÃO parametrizadas."));
        // Connected to clicked, not toggled, so setting the box from code does not run the query
        // again.
        connect(m_vazios, &QCheckBox::clicked, this, &JanelaCodigos::abreSql);
        bottom->addWidget(m_vazios);
    }
    if (!def.rotuloStatus.isEmpty()) {
        auto *status = new QLabel(def.rotuloStatus, this);
        status->setObjectName(QStringLiteral("pnStatus"));
        status->setFrameShape(QFrame::StyledPanel);
        bottom->addWidget(status);
    }
    auto *ok = botaoJanela(QStringLiteral("btnOK"), def.rotuloGravar, this);
    if (!def.dicaGravar.isEmpty())
        ok->setToolTip(def.dicaGravar);
    connect(ok, &QPushButton::clicked, this, &JanelaCodigos::confirmar);
    bottom->addWidget(ok);
    auto *voltar = botaoJanela(QStringLiteral("btnVoltar"), QStringLiteral("&Voltar"), this);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(voltar);
    column->addLayout(bottom);
    resize(720, 480);
}

QModelIndex JanelaCodigos::naGrade(const QModelIndex &celula) const { return m_lista->mapFromSource(celula); }

// The painting code also uses this as its test for a filled code by comparing the colours, so the
// two results must stay different.
QColor JanelaCodigos::corDoCodigo(const QVariant &codigo)
{
    return codigo.isNull() || codigo.toString().trimmed().isEmpty() ? QColor(255, 128, 128) : QColor(192, 220, 192);
}

void JanelaCodigos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_aberta)
        return;
    // Set before reading, so a first read that fails is not repeated by later show events;
    // abreSql() can still read the list again.
    m_aberta = true;
    try {
        // Sorting by a title orders every row, not only those read so far.
        if (!shell::lerComReconexao([this] {
                m_rs->open();
                m_rs->fetchAll();
            }))
            return;
        // The column setup needs the fields of the opened query, so it comes after the read.
        m_lista->setColunasValor(*m_rs, m_def.colunas);
        mostraColunas(m_grade, m_rs, m_def.colunas);
        ajustaLarguras(m_grade);
        // The editable columns are typed as text; the grid paints every cell.
        for (const QString &field : m_def.editaveis)
            if (const int c = m_rs->fieldIndex(field); c >= 0)
                m_grade->setItemDelegateForColumn(c, m_delegate);
        // Must follow the loop above: setting a column's delegate replaces the earlier one, and a
        // first code field that is also editable would otherwise lose its list.
        if (!m_def.listaCodigos.isEmpty() && !m_def.camposCodigo.isEmpty())
            if (const int c = m_rs->fieldIndex(m_def.camposCodigo.first()); c >= 0)
                m_grade->setItemDelegateForColumn(c, m_delegateLista);
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

QString JanelaCodigos::comando() const
{
    if (m_def.filtroVazios.isEmpty() && m_def.ordem.isEmpty())
        return m_def.select;
    const bool vazios = m_vazios && m_vazios->isChecked();
    // No separator is added around the filter, so filtroVazios must begin and end in a way that
    // lets it stand between the select and the order clause. Without the filter a single space
    // separates those two.
    return m_def.select + (vazios ? m_def.filtroVazios : QStringLiteral(" ")) + m_def.ordem;
}

void JanelaCodigos::abreSql()
{
    try {
        // The statement is replaced while the record set is closed; the open inside the lambda
        // then runs the new one.
        m_rs->close();
        m_rs->setSelectSql(comando());
        if (!shell::lerComReconexao([this] {
                m_rs->open();
                m_rs->fetchAll();
            }))
            return;
        ajustaLarguras(m_grade);
        // logicalIndex(0) is the column shown first, which need not be column 0 of the model. An
        // empty list gets no current cell.
        if (m_lista->rowCount() > 0)
            m_grade->setCurrentIndex(m_lista->index(0, m_grade->horizontalHeader()->logicalIndex(0)));
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

bool JanelaCodigos::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast, as only a key event may be read as a QKeyEvent.
    // Returning true consumes F2, so the grid does not handle it as well.
    if (watched == m_grade && event->type() == QEvent::KeyPress && m_def.pesquisaF2
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F2) {
        pesquisar();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool JanelaCodigos::pesquisar()
{
    // With no current cell the mapped index is invalid and its row is -1, which the test below
    // turns into a false result.
    const int row = m_lista->mapToSource(m_grade->currentIndex()).row();
    if (!m_def.pesquisaF2 || row < 0 || row >= m_rs->rowCount())
        return false;
    JanelaPesquisa pesquisa(m_def.pesquisaF2(), this);
    // Parameters are set before the lookup is shown, because its query is opened on the first
    // show.
    for (const auto &[param, field] : m_def.parametrosF2)
        pesquisa.setParametro(param, m_rs->value(row, field).toString());
    // The declared fields of the row are joined into one line for the lookup: "12" and "Caixa"
    // become "12 - Caixa".
    QStringList status;
    for (const QString &field : m_def.statusF2)
        status << m_rs->value(row, field).toString();
    pesquisa.setStatus(status.join(QStringLiteral(" - ")));
    const bool escolheu = m_mostraPesquisa ? m_mostraPesquisa(pesquisa) : shell::FormBackShowModal(&pesquisa) == QDialog::Accepted;
    // copiaF2 must hold at least one pair when a lookup is declared, since its first source field
    // serves as the test. An invalid value means the lookup had no current row, and nothing is
    // copied.
    if (!escolheu || !pesquisa.valor(m_def.copiaF2.first().first).isValid())
        return false;
    // row is a record-set row, so it still points to the same record if a copied value makes the
    // proxy sort the grid anew.
    for (const auto &[from, to] : m_def.copiaF2)
        m_rs->setData(m_rs->index(row, m_rs->fieldIndex(to)), pesquisa.valor(from));
    return true;
}

bool JanelaCodigos::confirmar()
{
    // An editor still open in the grid writes its value as it loses the focus.
    if (QWidget *w = focusWidget(); w && m_grade->isAncestorOf(w))
        w->clearFocus();
    // A declaration with its own caption shows its success box here, so gravarCodigos() is given
    // no success text and the message is not passed on twice.
    const bool caixaPropria = !m_def.legendaSucesso.isEmpty();
    const bool gravou = gravarCodigos(*m_rs, m_def.textoFalha, caixaPropria ? QString() : m_def.textoSucesso);
    if (gravou && caixaPropria)
        shell::messageSink().show({m_def.legendaSucesso, m_def.textoSucesso, shell::MessageIcon::Information});
    // The list is read again only after a successful save; doing so after a failed one would throw
    // away the edits still to be corrected.
    if (gravou && m_def.releAoGravar)
        abreSql();
    return gravou;
}

} // namespace registrations
