/*
 * Edits a single stored parameter, the path of the program that opens the generated files. The
 * constructor builds the widgets without reading anything; showEvent() loads the stored value into
 * the text field, and salvar() writes the field's text back under the same key. Browsing for a
 * program changes the field alone, so nothing is stored until the save button is pressed.
 */
#include "janela_caminho_notas.h"

#include "elementos_janela.h"
#include "exception_handler.h"
#include "funcoes_shell.h"
#include "funcoes_ui.h"
#include "parametros_tcmce.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace registrations {

JanelaCaminhoNotas::JanelaCaminhoNotas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCaminhoNotas"));
    setWindowTitle(QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));
    auto *column = new QVBoxLayout(this);
    auto *explica = new QLabel(QStringLiteral("Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo Gerado,\n"
                                              "para visualizar o arquivo basta dar um duplo clique no arquivo desejado\n\n"
                                              "Ex: C:\\windows\\notepad.exe"),
                               this);
    column->addWidget(explica);
    auto *grupo = new QGroupBox(QStringLiteral(" Salvo Arquivos em: "), this);
    auto *row = new QHBoxLayout(grupo);
    m_caminho = new QLineEdit(grupo);
    m_caminho->setObjectName(QStringLiteral("edCaminho"));
    row->addWidget(m_caminho, 1);
    auto *abrir = botaoJanela(QStringLiteral("btnAbrir"), QStringLiteral("..."), grupo);
    connect(abrir, &QPushButton::clicked, this, [this] {
        // The file dialog starts from the path now in the field. Cancelling returns an empty
        // string, and the test below then keeps the text that was there.
        const QString file = QFileDialog::getOpenFileName(this, windowTitle(), m_caminho->text(),
                                                          QStringLiteral("Aplicativos (*.exe *)"));
        if (!file.isEmpty())
            m_caminho->setText(file);
    });
    row->addWidget(abrir);
    column->addWidget(grupo);

    auto *bottom = new QHBoxLayout;
    auto *ajuda = botaoJanela(QStringLiteral("spHelp"), QStringLiteral("?"), this);
    ajuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    connect(ajuda, &QPushButton::clicked, this, [] { shell::ABRE_HELP(QStringLiteral("::/IDH_Topic2170.htm")); });
    bottom->addWidget(ajuda);
    bottom->addStretch(1);
    auto *salvar = botaoJanela(QStringLiteral("btnOK"), QStringLiteral("&Salvar"), this);
    connect(salvar, &QPushButton::clicked, this, &JanelaCaminhoNotas::salvar);
    bottom->addWidget(salvar);
    column->addLayout(bottom);
    tituloCabe(this);
}

void JanelaCaminhoNotas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    try {
        // Loaded on show rather than in the constructor, so a dialog object shown again picks up
        // the stored value and replaces text that was left unsaved.
        m_caminho->setText(lerParametro(QStringLiteral("BLOCO_NOTAS")));
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

bool JanelaCaminhoNotas::salvar()
{
    QString erro;
    bool ok = false;
    try {
        // A write can fail in two ways: an exception, reported by the handler, or a false result
        // with the reason in erro. Both return false and leave the dialog open with the typed
        // path.
        ok = gravarParametro(QStringLiteral("BLOCO_NOTAS"), m_caminho->text(), &erro);
    } catch (const std::exception &e) {
        shell::handleException(e);
        return false;
    }
    if (!ok) {
        shell::uniShowMessage(QStringLiteral("Não foi possível salvar o parâmetro: ") + erro, shell::DialogKind::Error);
        return false;
    }
    shell::uniShowMessage(QStringLiteral("Parâmetro Salvo Com Sucesso!"), shell::DialogKind::Information);
    return true;
}

} // namespace registrations
