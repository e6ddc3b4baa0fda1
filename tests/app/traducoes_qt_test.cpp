// Qt's own buttons and dialogs in Portuguese: the question "Deseja
// cancelá-la?" offered "Yes" / "No", the file, folder and print dialogs
// spoke English. Without the translation file the program still goes on.
#include "traducoes_qt.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList textos(const QList<QPushButton *> &botoes)
{
    QStringList t;
    for (const QPushButton *b : botoes)
        t << b->text();
    return t;
}

QString simNao()
{
    QMessageBox caixa;
    caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return caixa.button(QMessageBox::Yes)->text() + QLatin1Char('/') + caixa.button(QMessageBox::No)->text();
}

} // namespace

TEST(TraducoesQt, StandardButtonsAndDialogsSpeakPortugueseAndAMissingFileIsSaid)
{
    // No translation where it is looked for: said, and the texts stay Qt's own.
    QTemporaryDir vazia;
    const QString falta = carregarTraducoesQt(*qApp, {vazia.path()});
    EXPECT_TRUE(falta.contains(QStringLiteral("qtbase_pt_BR.qm"))) << falta.toStdString();
    EXPECT_TRUE(falta.contains(vazia.path())) << falta.toStdString();
    EXPECT_TRUE(falta.contains(QStringLiteral("qt6-translations-l10n"))) << falta.toStdString();
    EXPECT_EQ(simNao(), QStringLiteral("&Yes/&No"));

    ASSERT_EQ(carregarTraducoesQt(*qApp), QString()) << "qt6-translations-l10n installed";
    EXPECT_EQ(simNao(), QStringLiteral("&Sim/&Não"));

    QFileDialog pasta;
    pasta.setOption(QFileDialog::DontUseNativeDialog);
    pasta.setFileMode(QFileDialog::Directory);
    QStringList rotulos;
    for (const QLabel *l : pasta.findChildren<QLabel *>())
        rotulos << l->text();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Procurar em:"))) << rotulos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos(pasta.findChildren<QPushButton *>()).contains(QStringLiteral("Cancelar")));

    QPrinter impressora;
    QPrintPreviewDialog previa(&impressora);
    QStringList acoes;
    for (const QAction *a : previa.findChildren<QAction *>())
        acoes << a->text();
    EXPECT_TRUE(acoes.contains(QStringLiteral("Imprimir"))) << acoes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(acoes.contains(QStringLiteral("Próxima página")));
}
