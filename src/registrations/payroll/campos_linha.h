#pragma once

#include <QString>
#include <QStringList>

namespace payroll {

/// Fields of a payroll line as the payroll systems write them: separated by
/// commas; a field may be enclosed in double quotes, inside which commas and
/// blanks belong to the value and a doubled quote stands for one quote;
/// outside quotes, blanks and control characters also end a field and runs of
/// them are skipped. A comma at the very end adds an empty last field.
///
/// Returns false (with `erro` telling why) for a quote never closed: the rest
/// of the line would otherwise become one field and shift nothing visibly.
bool separarCampos(const QString &linha, QStringList *campos, QString *erro);

/// A text value as stored: its first comma removed, blanks trimmed at both ends.
QString valorTexto(const QString &campo);

} // namespace payroll
