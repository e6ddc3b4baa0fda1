#include "janela_pesquisa.h"

#include "colunas_grade.h"
#include "elementos_janela.h"
#include "exception_handler.h"
#include "funcoes_shell.h"
#include "gravacao.h"
#include "vorn_db_grid.h"

#include <QLineEdit>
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
    if (!def.selectBusca.isEmpty()) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Descrição:"), this));
        m_busca = new QLineEdit(this);
        m_busca->setObjectName(QStringLiteral("EdPesquisa"));
        m_busca->setToolTip(QStringLiteral("Digite para fazer a pesquisa por descrição"));
        connect(m_busca, &QLineEdit::textChanged, this, &JanelaPesquisa::pesquisar);
        linha->addWidget(m_busca, 1);
        auto *botao = botaoJanela(QStringLiteral("btnPesquisa"), QStringLiteral("Pesquisa"), this);
        connect(botao, &QPushButton::clicked, this, &JanelaPesquisa::pesquisar);
        linha->addWidget(botao);
        column->addLayout(linha);
    }
    if (!def.tabelaInsercao.isEmpty()) {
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
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setModel(m_rs);
    m_grade->setEditTriggers(def.tabelaInsercao.isEmpty() ? QAbstractItemView::NoEditTriggers
                                                          : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        if (m_rs->editing()) {
            shell::uniShowMessage(QStringLiteral("Existe um registro sendo inserido. Verifique!"), shell::DialogKind::Warning);
            return;
        }
        accept();
    });
    column->addWidget(m_grade, 1);

    auto *bottom = new QHBoxLayout;
    if (!def.tabelaInsercao.isEmpty()) {
        auto *inserir = botaoJanela(QStringLiteral("BitInserir"), QStringLiteral("Inserir"), this);
        inserir->setToolTip(QStringLiteral("Insere um novo registro na Tabela"));
        connect(inserir, &QPushButton::clicked, this, &JanelaPesquisa::inserir);
        bottom->addWidget(inserir);
        m_salvar = botaoJanela(QStringLiteral("BitSalvar"), QStringLiteral("Salvar"), this);
        m_salvar->setToolTip(QStringLiteral("Salva os dados do registro criado"));
        m_salvar->setEnabled(false);
        connect(m_salvar, &QPushButton::clicked, this, &JanelaPesquisa::salvar);
        bottom->addWidget(m_salvar);
        m_instrucao = new QLabel(def.instrucaoInsercao, this);
        m_instrucao->setObjectName(QStringLiteral("lbInstrucao"));
        m_instrucao->hide();
        bottom->addWidget(m_instrucao);
    }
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

void JanelaPesquisa::pesquisar()
{
    if (!m_busca)
        return;
    const QString texto = m_busca->text().trimmed();
    try {
        m_rs->close();
        if (texto.isEmpty()) {
            m_rs->setSelectSql(m_def.select);
            m_rs->clearParams();
            for (auto it = m_parametros.cbegin(); it != m_parametros.cend(); ++it)
                m_rs->setParam(it.key(), it.value());
        } else {
            m_rs->setSelectSql(m_def.selectBusca);
            m_rs->clearParams();
            m_rs->setParam(QStringLiteral("BUSCA"), QLatin1Char('%') + texto.toUpper() + QLatin1Char('%'));
        }
        m_rs->open();
        if (m_rs->rowCount() > 0)
            m_grade->setCurrentIndex(m_rs->index(0, m_grade->horizontalHeader()->logicalIndex(0)));
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

void JanelaPesquisa::inserir()
{
    if (m_def.tabelaInsercao.isEmpty() || m_rs->editing())
        return;
    m_rs->append();
    if (m_def.novosInsercao)
        for (const auto &[field, value] : m_def.novosInsercao(m_parametros))
            m_rs->setFieldValue(field, value);
    m_grade->setCurrentIndex(m_rs->index(m_rs->currentRow(), m_rs->fieldIndex(m_def.editaveisInsercao.value(0))));
    m_instrucao->show();
    m_salvar->setEnabled(true);
}

bool JanelaPesquisa::salvar()
{
    if (m_def.tabelaInsercao.isEmpty())
        return true;
    // An editor still open in the grid writes its value as it loses the focus.
    if (QWidget *w = focusWidget(); w && m_grade->isAncestorOf(w))
        w->clearFocus();
    const auto falhou = [this] {
        shell::uniShowMessage(QStringLiteral("Erro ao Gravar a Informação. Tente Novamente!"), shell::DialogKind::Error);
        m_salvar->setEnabled(true);
        return false;
    };
    try {
        if (m_rs->editing())
            m_rs->post();
        for (int r = 0; r < m_rs->rowCount(); ++r) {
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
            shell::uniShowMessage(m_rs->lastErrors().value(0), shell::DialogKind::Warning);
            return falhou();
        }
        shell::uniShowMessage(QStringLiteral("Dados Gravados com Sucesso!"), shell::DialogKind::Warning);
        m_salvar->setEnabled(false);
        return true;
    } catch (const std::exception &e) {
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
    if (m_rs->editing())
        m_rs->cancel();
    if (m_rs->changeCount() > 0)
        m_rs->cancelUpdates();
    QDialog::reject();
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
