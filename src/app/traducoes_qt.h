#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

/// Where Qt's own translations are looked for: Qt's translations folder,
/// then "translations" beside the executable.
QStringList pastasTraducoesQt();

/// Installs Qt's own Brazilian Portuguese texts ("qtbase_pt_BR.qm": the
/// standard buttons "Sim" / "Não", the file, folder and print dialogs),
/// from the first of `pastas` that holds them. Returns an empty text, or
/// why they were not loaded (the program goes on with Qt's English texts).
QString carregarTraducoesQt(QCoreApplication &app, const QStringList &pastas = pastasTraducoesQt());
