#include "janela_codigos.h"

#include "colunas_grade.h"
#include "delegate_texto.h"
#include "elementos_janela.h"
#include "exception_handler.h"
#include "funcoes_ui.h"
#include "gravacao.h"
#include "vorn_db_grid.h"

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
    m_rs->setConnection(QSqlDatabase::database(QStringLiteral("dm"), false));
    m_rs->setSelectSql(def.select);
    m_rs->setBaseTable(def.baseTable);
    m_rs->setKeyFields(def.keyFields);
    m_rs->setUpdateMode(UpdateMode::ChangedFields);
    m_rs->setEditableFields(def.editaveis);
    // Joined and named columns are shown, never written.
    QStringList leitura;
    for (const ColunaDef &c : def.colunas)
        if (!def.editaveis.contains(c.field) && !def.keyFields.contains(c.field))
            leitura << c.field;
    leitura << QStringLiteral("PODERTCE") << QStringLiteral("ORGAOTCE") << QStringLiteral("NOME");
    m_rs->setReadOnlyFields(leitura);
    for (const ColunaDef &c : def.colunas)
        m_rs->setDisplayLabel(c.field, c.title);

    auto *column = new QVBoxLayout(this);
    column->addWidget(faixaTitulo(def.cabecalho, QStringLiteral("lbCabecalho"), this));

    m_grade = new TVORNDBGrid(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->useRegistrationColours();
    m_grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_grade->setModel(m_rs);
    m_delegate = new DelegateTexto(m_grade->itemDelegate(), this);
    column->addWidget(m_grade, 1);

    // The code column is painted by its value, over the stripes.
    connect(m_grade, &TVORNDBGrid::drawColumnCell, this, [this](QPainter *p, const QRect &rect, const QModelIndex &index) {
        if (index.column() != m_rs->fieldIndex(m_def.campoCodigo))
            return;
        p->fillRect(rect, corDoCodigo(index.data(Qt::EditRole)));
        p->setPen(Qt::black);
        const bool centro = m_def.centralizadas.contains(m_def.campoCodigo);
        p->drawText(rect.adjusted(2, 0, -2, 0), (centro ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                    index.data().toString());
    });
    // A code of blanks is no code: it is kept as NULL, never as blanks,
    // since the generators cast it to a number.
    connect(m_rs, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        const int c = m_rs->fieldIndex(m_def.campoCodigo);
        if (c < from.column() || c > to.column())
            return;
        for (int r = from.row(); r <= to.row(); ++r) {
            const QVariant v = m_rs->index(r, c).data(Qt::EditRole);
            if (!v.isNull() && v.toString().trimmed().isEmpty())
                m_rs->setData(m_rs->index(r, c), QString());
        }
    });

    auto *bottom = new QHBoxLayout;
    auto *ajuda = botaoJanela(QStringLiteral("spHelp"), QStringLiteral("?"), this);
    ajuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    connect(ajuda, &QPushButton::clicked, this, [topico = def.topicoAjuda] { shell::ABRE_HELP(topico); });
    bottom->addWidget(ajuda);
    auto *dica = new QLabel(def.dica, this);
    dica->setObjectName(QStringLiteral("lbDica"));
    bottom->addWidget(dica, 1);
    auto *ok = botaoJanela(QStringLiteral("btnOK"), QStringLiteral("&OK"), this);
    connect(ok, &QPushButton::clicked, this, &JanelaCodigos::confirmar);
    bottom->addWidget(ok);
    auto *voltar = botaoJanela(QStringLiteral("btnVoltar"), QStringLiteral("&Voltar"), this);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(voltar);
    column->addLayout(bottom);
    resize(720, 480);
}

QColor JanelaCodigos::corDoCodigo(const QVariant &codigo)
{
    return codigo.isNull() || codigo.toString().trimmed().isEmpty() ? QColor(255, 128, 128) : QColor(192, 220, 192);
}

void JanelaCodigos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_aberta)
        return;
    m_aberta = true;
    try {
        m_rs->open();
        mostraColunas(m_grade, m_rs, m_def.colunas);
        // The editable columns are typed as text; the grid paints every cell.
        for (const QString &field : m_def.editaveis)
            if (const int c = m_rs->fieldIndex(field); c >= 0)
                m_grade->setItemDelegateForColumn(c, m_delegate);
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

bool JanelaCodigos::confirmar()
{
    // An editor still open in the grid writes its value as it loses the focus.
    if (QWidget *w = focusWidget(); w && m_grade->isAncestorOf(w))
        w->clearFocus();
    return gravarCodigos(*m_rs, m_def.textoFalha);
}

} // namespace registrations
