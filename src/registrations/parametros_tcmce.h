#pragma once

#include <QString>

namespace registrations {

/// `TCMCEPARAM.ini` of the year's data folder, section `TCMCE`: the text
/// editor (`BLOCO_NOTAS`), the payroll folder (`CAMINHOFOLHA`) and the root
/// of the export folder (`CAMINHO`). A missing file or key reads as empty.
QString caminhoParametros();
QString lerParametro(const QString &key);
/// Writes one key; false with the reason when the file could not be written.
bool gravarParametro(const QString &key, const QString &value, QString *erro = nullptr);

/// Opens a file in the editor of `BLOCO_NOTAS`: the program is started with
/// the file as its one argument, never through a shell, and only when the
/// program file exists. False with the reason otherwise.
bool abrirNoEditor(const QString &arquivo, QString *erro = nullptr);

} // namespace registrations
