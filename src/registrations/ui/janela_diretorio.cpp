/*
 * Lets the user pick, create or delete a folder in a directory tree. The text of the status label
 * is the working selection: moving in the tree or calling selecionaPasta() rewrites it, and the
 * button actions read the path back from it. selecionar() copies it to m_selecionado and accepts,
 * while sair() clears that member and rejects. Creating and deleting end in selecionaPasta(), so
 * the label and the tree follow the change on disk.
 */
#include "janela_diretorio.h"

#include "arquivos_pastas.h"
#include "elementos_janela.h"
#include "funcoes_shell.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace registrations {
namespace {
const QString kInvalido = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");

} // namespace

JanelaDiretorio::JanelaDiretorio(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmOpenDiretorio"));
    telemetry::setReportedClass(this, QStringLiteral("TfrmOpenDiretorio"), true);
    setWindowTitle(QStringLiteral("Selecione o Diretório"));
    // The ok flag separates a closed box from an empty answer. Closing it yields the default name,
    // while an empty name that was confirmed goes on to the check in novaPasta().
    m_perguntaNome = [this](const QString &padrao) {
        bool ok = false;
        const QString nome = QInputDialog::getText(this, QStringLiteral("Nova Pasta"), QStringLiteral("Digite o Nome:"),
                                                   QLineEdit::Normal, padrao, &ok);
        return ok ? nome : padrao;
    };
    auto *column = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *nova = botaoJanela(QStringLiteral("BitNovaPasta"), QStringLiteral("Nova Pasta"), this);
    auto *deletar = botaoJanela(QStringLiteral("BitDeletePasta"), QStringLiteral("Deletar Pasta"), this);
    top->addWidget(nova);
    top->addWidget(deletar);
    top->addStretch(1);
    column->addLayout(top);

    m_modelo = new QFileSystemModel(this);
    m_modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_modelo->setRootPath(QDir::rootPath());
    m_arvore = new QTreeView(this);
    m_arvore->setObjectName(QStringLiteral("RzShellTree1"));
    m_arvore->setModel(m_modelo);
    // Keeps column 0, the folder name, and hides the other file details of the model.
    for (int c = 1; c < m_modelo->columnCount(); ++c)
        m_arvore->hideColumn(c);
    column->addWidget(m_arvore, 1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusBar"));
    column->addWidget(m_status);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto *ok = botaoJanela(QStringLiteral("BitOk"), QStringLiteral("Selecionar"), this);
    auto *cancelar = botaoJanela(QStringLiteral("BitCancelar"), QStringLiteral("Sair"), this);
    bottom->addWidget(ok);
    bottom->addWidget(cancelar);
    column->addLayout(bottom);

    // The selection model is created by setModel(), so this connection has to come after it;
    // giving the tree another model later would leave the status line without updates.
    connect(m_arvore->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        m_status->setText(linhaDeStatus(m_modelo->filePath(current)));
    });
    connect(nova, &QPushButton::clicked, this, &JanelaDiretorio::novaPasta);
    connect(deletar, &QPushButton::clicked, this, &JanelaDiretorio::deletarPasta);
    connect(ok, &QPushButton::clicked, this, &JanelaDiretorio::selecionar);
    connect(cancelar, &QPushButton::clicked, this, &JanelaDiretorio::sair);
    resize(420, 480);
}

void JanelaDiretorio::selecionaPasta(const QString &pasta)
{
    // cleanPath() resolves dots and drops a trailing separator, so "/dados/../notas/" is looked up
    // as "/notas". A path the model does not know leaves the tree where it was.
    const QModelIndex i = m_modelo->index(QDir::cleanPath(pasta));
    if (i.isValid()) {
        m_arvore->setCurrentIndex(i);
        m_arvore->scrollTo(i);
    }
    // Written here as well, because the tree sends no signal when the folder is already current or
    // was not found.
    m_status->setText(linhaDeStatus(QDir::cleanPath(pasta)));
}

QString JanelaDiretorio::status() const { return m_status->text(); }

void JanelaDiretorio::selecionar()
{
    const QString s = status();
    // The folder is checked at the moment of the click, since it may have vanished after it was
    // selected. A lone backslash and an empty line are refused too, and the dialog then stays
    // open.
    if (s != QLatin1String("\\") && !s.isEmpty() && QFileInfo(s).isDir()) {
        m_selecionado = s;
        accept();
        return;
    }
    shell::uniShowMessage(kInvalido, shell::DialogKind::Warning);
}

void JanelaDiretorio::sair()
{
    // Clears a folder kept from an earlier acceptance, in case the same dialog object is shown
    // again.
    m_selecionado.clear();
    reject();
}

void JanelaDiretorio::novaPasta()
{
    const QString base = status();
    if (base.isEmpty() || !QFileInfo(base).isDir()) {
        shell::uniShowMessage(kInvalido, shell::DialogKind::Warning);
        return;
    }
    const QString nome = m_perguntaNome(QStringLiteral("Nova Pasta")).trimmed();
    // A name is one folder below the selected one, never a path.
    if (const QString erro = nomePastaInvalido(nome); !erro.isEmpty()) {
        shell::uniShowMessage(erro, shell::DialogKind::Warning);
        return;
    }
    // No separator is inserted, so the status text must already end in one: "/dados/" and "2024"
    // give "/dados/2024".
    const QString caminho = base + nome;
    // mkpath() also succeeds for a folder that already exists, so without this check an existing
    // one would pass for newly created. A plain file of that name stops here as well.
    if (QFileInfo::exists(caminho)) {
        shell::uniShowMessage(QStringLiteral("Diretório Já Existe!"), shell::DialogKind::Warning);
        return;
    }
    if (!QDir().mkpath(caminho)) {
        shell::uniShowMessage(QStringLiteral("Não foi possível criar o diretório: ") + caminho, shell::DialogKind::Error);
        return;
    }
    selecionaPasta(caminho);
}

void JanelaDiretorio::deletarPasta()
{
    const QString s = status();
    if (s.isEmpty() || !QFileInfo(s).isDir()) {
        shell::uniShowMessage(kInvalido, shell::DialogKind::Warning);
        return;
    }
    // No is the default button, so a hasty Enter does not delete.
    if (shell::uniPERGUNTA(QStringLiteral("Deseja realmente excluir a pasta \"%1\"?").arg(s), shell::DialogKind::Confirmation,
                           {shell::MessageButton::Yes, shell::MessageButton::No}, shell::MessageButton::No)
        != shell::MessageButton::Yes)
        return;
    // Only an empty folder goes.
    const QString pai = QFileInfo(QDir::cleanPath(s)).absolutePath();
    if (!QDir().rmdir(QDir::cleanPath(s))) {
        shell::uniShowMessage(QStringLiteral("Não foi possível excluir a pasta (ela precisa estar vazia): ") + s,
                              shell::DialogKind::Warning);
        return;
    }
    // The parent was taken from the cleaned path because absolutePath() of "/dados/x/" is
    // "/dados/x" itself, whereas "/dados/x" gives "/dados". The deleted folder can no longer be
    // selected, so the tree moves there.
    selecionaPasta(pai);
}

} // namespace registrations
