#pragma once

#include "tabelas_folha.h"

#include <QString>
#include <QStringList>

namespace payroll {

/// Reads one line of a payroll file by the rules of its table, the one
/// reading the import and the comparison share: fields split as
/// `separarCampos` does; fewer fields than the table has columns is an
/// error, fields past them are ignored (an items file in the court's layout
/// has its exercise skipped); each value is checked and made by its column's
/// kind. `referencia` ("yyyymm") is the month `DTREFEDOCU` must hold; empty:
/// any.
///
/// Gives the values in the order of the table's columns, or false with
/// `porque` saying why, naming the field ("campo 10 (TTPROVORCA) ...").
bool lerLinhaFolha(const TabelaFolha &tabela, const QString &linha, const QString &referencia, QStringList *valores,
                   QString *porque);

/// Why a field of a line is refused, naming it: "campo 10 (TTPROVORCA)
/// \"1,5\": motivo" (`posicao` counts from 0 along the line).
QString campoRecusado(int posicao, const QString &coluna, const QString &valor, const QString &motivo);

/// The table of a file prefix ("FP"); null when there is none.
const TabelaFolha *tabelaDoPrefixo(const QString &prefixo);

} // namespace payroll
