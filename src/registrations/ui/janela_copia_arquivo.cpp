/*
 * Copies one file between two paths that the caller fills in and the user may still edit. copiar()
 * first tries without replacing; if the destination exists it asks, and on a yes it repeats the
 * copy with replacement allowed. The outcome is reported in a message box, and the dialog stays
 * open until it is closed.
 */
#include "janela_copia_arquivo.h"

#include "arquivos_pastas.h"
#include "elementos_janela.h"
#include "funcoes_shell.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace registrations {

JanelaCopiaArquivo::JanelaCopiaArquivo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCopiaArquivo"));
    setWindowTitle(QStringLiteral("Copiar Arquivo para Diretório de Exportação"));
    auto *column = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Copiar Arquivo de Orgem para Destino"), this);
    titulo->setObjectName(QStringLiteral("lbTitulo"));
    column->addWidget(titulo);

    // Adds a titled box with one text field to the column and returns the field. The lambda
    // captures locals by reference, so it must not outlive the constructor.
    const auto grupo = [&](const QString &caption, const QString &name) {
        auto *g = new QGroupBox(caption, this);
        auto *row = new QHBoxLayout(g);
        auto *edit = new QLineEdit(g);
        edit->setObjectName(name);
        row->addWidget(edit);
        column->addWidget(g);
        return edit;
    };
    m_origem = grupo(QStringLiteral(" Origem do Arquivo "), QStringLiteral("edOrigem"));
    m_destino = grupo(QStringLiteral(" Destino do Arquivo "), QStringLiteral("edDestino"));

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto *copiar = botaoJanela(QStringLiteral("RzBitBtn3"), QStringLiteral("Copiar Arquivo"), this);
    connect(copiar, &QPushButton::clicked, this, &JanelaCopiaArquivo::copiar);
    bottom->addWidget(copiar);
    auto *fechar = botaoJanela(QStringLiteral("RzBitBtn2"), QStringLiteral("Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(fechar);
    column->addLayout(bottom);
    resize(560, 220);
}

void JanelaCopiaArquivo::setOrigem(const QString &path) { m_origem->setText(path); }
void JanelaCopiaArquivo::setDestino(const QString &path) { m_destino->setText(path); }

bool JanelaCopiaArquivo::copiar()
{
    QString erro;
    // The false argument forbids replacing, so an existing destination comes back as a result of
    // its own instead of being overwritten. The user can then be asked before anything is lost.
    ResultadoCopia r = copiarArquivo(m_origem->text(), m_destino->text(), false, &erro);
    if (r == ResultadoCopia::DestinoExiste) {
        // No is the default button, and an answer other than Yes ends the copy without a further
        // message.
        if (shell::uniPERGUNTA(QStringLiteral("O arquivo de destino já existe:\r%1\r\rDeseja substituí-lo?").arg(m_destino->text()),
                               shell::DialogKind::Confirmation, {shell::MessageButton::Yes, shell::MessageButton::No},
                               shell::MessageButton::No)
            != shell::MessageButton::Yes)
            return false;
        // The new result overwrites r, so the check below judges whichever attempt came last.
        r = copiarArquivo(m_origem->text(), m_destino->text(), true, &erro);
    }
    if (r != ResultadoCopia::Copiado) {
        // A missing origin is shown as a warning and other failures as errors, with the text that
        // copiarArquivo() left in erro.
        shell::uniShowMessage(erro, r == ResultadoCopia::OrigemNaoExiste ? shell::DialogKind::Warning : shell::DialogKind::Error);
        return false;
    }
    shell::uniShowMessage(QStringLiteral("Arquivo Copiado Com Sucesso!"), shell::DialogKind::Information);
    return true;
}

} // namespace registrations
