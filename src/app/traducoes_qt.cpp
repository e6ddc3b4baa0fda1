/*
 * Tries the given folders in order and stops at the first that yields a Brazilian Portuguese
 * translation; failure comes back as a text for the user, not as an error.
 */
#include "traducoes_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QStringList pastasTraducoesQt()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

QString carregarTraducoesQt(QCoreApplication &app, const QStringList &pastas)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    auto *traducao = new QTranslator(&app);
    for (const QString &pasta : pastas) {
        // load() builds the file name from the parts, such as qtbase_pt_BR, and also tries less
        // specific names such as qtbase_pt.
        if (traducao->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"), pasta)) {
            app.installTranslator(traducao);
            return {};
        }
    }
    delete traducao;
    return QStringLiteral("As traduções do Qt para o português (qtbase_pt_BR.qm) não foram encontradas em %1: os botões "
                          "e as janelas padrão (arquivos, pastas, impressão) aparecerão em inglês. No Debian, instale "
                          "o pacote qt6-translations-l10n.")
        .arg(pastas.join(QStringLiteral(", ")));
}
