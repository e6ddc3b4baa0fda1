#include "janela_pesquisa.h"

#include "colunas_grade.h"
#include "elementos_janela.h"
#include "exception_handler.h"
#include "vorn_db_grid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace registrations {

JanelaPesquisa::JanelaPesquisa(const PesquisaDef &def, QWidget *parent)
    : QDialog(parent), m_def(def), m_rs(new RecordSet(this))
{
    setObjectName(def.objectName);
    setWindowTitle(def.caption);
    m_rs->setConnection(QSqlDatabase::database(QStringLiteral("dm"), false));
    m_rs->setSelectSql(def.select);
    m_rs->setReadOnly(true);
    for (const ColunaDef &c : def.colunas)
        m_rs->setDisplayLabel(c.field, c.title);

    auto *column = new QVBoxLayout(this);
    if (!def.cabecalho.isEmpty()) {
        column->addWidget(faixaTitulo(def.cabecalho, QStringLiteral("lbCabecalho"), this));
    }
    m_grade = new TVORNDBGrid(this);
    m_grade->setObjectName(QStringLiteral("gridpesquisa"));
    m_grade->setCorImpar(QColor(239, 239, 230));
    m_grade->setCorPar(QColor(247, 247, 239));
    m_grade->setCorFoco(QColor(247, 222, 156));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setModel(m_rs);
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            accept();
    });
    column->addWidget(m_grade, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(ok);
    auto *voltar = botaoJanela(QStringLiteral("btnVoltar"), QStringLiteral("&Voltar"), this);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(voltar);
    column->addLayout(bottom);
    resize(600, 420);
}

QVariant JanelaPesquisa::valor(const QString &field) const
{
    const QModelIndex current = m_grade->currentIndex();
    return current.isValid() ? m_rs->value(current.row(), field) : QVariant();
}

void JanelaPesquisa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_aberta)
        return;
    m_aberta = true;
    try {
        m_rs->open();
        mostraColunas(m_grade, m_rs, m_def.colunas);
        if (m_rs->rowCount() > 0)
            m_grade->setCurrentIndex(m_rs->index(0, m_grade->horizontalHeader()->logicalIndex(0)));
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

} // namespace registrations
