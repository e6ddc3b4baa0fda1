#include "importar_arquivos_window.h"

#include "cad_cli.h"
#include "data_modules.h"
#include "importacao.h"
#include "kalde_param.h"
#include "message_sink.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmImportarArquivos::TFrmImportarArquivos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImportarArquivos"));
    setWindowTitle(QStringLiteral("Importar Dados dos Arquivos"));
    auto *layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(QStringLiteral("Caminho dos Arquivos"), this));
    auto *row = new QHBoxLayout;
    m_caminho = new QLineEdit(this);
    m_caminho->setObjectName(QStringLiteral("edtCaminho"));
    // Room for a whole folder path, which was cut to a few characters.
    m_caminho->setMinimumWidth(m_caminho->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
    auto *procurar = new QPushButton(QStringLiteral("..."), this);
    procurar->setObjectName(QStringLiteral("btnProcurarCaminho"));
    procurar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(procurar, &QPushButton::clicked, this, [this] {
        QFileDialog dialog(this, QStringLiteral("Selecione o Diretório"), m_caminho->text());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            m_caminho->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
    });
    row->addWidget(m_caminho, 1);
    row->addWidget(procurar);
    layout->addLayout(row);

    m_importar = new QPushButton(QStringLiteral("Importar"), this);
    m_importar->setObjectName(QStringLiteral("btn1"));
    connect(m_importar, &QPushButton::clicked, this, &TFrmImportarArquivos::importar);
    layout->addWidget(m_importar, 0, Qt::AlignLeft);

    // The options below are shown as the product shows them; the import
    // always takes every group of the folder and replaces each month.
    auto *opcoes = new QGroupBox(QStringLiteral("Opções Gerais"), this);
    auto *opcoesLayout = new QVBoxLayout(opcoes);
    opcoesLayout->addWidget(new QCheckBox(QStringLiteral("Apagar dados do mês antes de importar"), opcoes));
    layout->addWidget(opcoes);

    auto *blocos = new QGroupBox(QStringLiteral("Blocos"), this);
    auto *blocosLayout = new QGridLayout(blocos);
    const QStringList grupos = engine::KaldeParam::ordemGrupos();
    for (int i = 0; i < grupos.size(); ++i)
        blocosLayout->addWidget(new QCheckBox(QLatin1Char('(') + grupos[i] + QLatin1Char(')'), blocos), i / 2, i % 2);
    blocosLayout->addWidget(new QPushButton(QStringLiteral("Marcar / Desmarcar Todos"), blocos), 7, 0, 1, 2);
    layout->addWidget(blocos);
}

void TFrmImportarArquivos::importar()
{
    shell::TdmFD *fd = shell::dmFD();
    if (!fd)
        return;
    m_importar->setEnabled(false);
    engine::ImportadorArquivos importador(fd->conFD(), shell::CadCliExercicio());
    importador.importar(m_caminho->text().trimmed(),
                        [](const shell::UserMessage &message) { shell::messageSink().show(message); });
    m_importar->setEnabled(true);
}
