#pragma once

#include "escritor.h"

#include <QDateTime>
#include <QString>

namespace legacy::campos {

/// A column of the current row as text ("" for NULL).
QString texto(engine::RowReader &row, const char *coluna);
/// A date column; day zero for NULL.
QDateTime data(engine::RowReader &row, const char *coluna);

/// A field from a function of the row alone.
CampoEscritor campo(const char *nome, std::function<QString(engine::RowReader &)> formatar);
/// CAMPOTEXTO of the column with width n.
CampoEscritor textoCol(const char *nome, const char *coluna, int n);
/// CAMPOTEXTO of ZeroEsquerda(z, column) with width z.
CampoEscritor zeroCol(const char *nome, const char *coluna, int z);
/// CAMPOTEXTO of the column's digits with width n.
CampoEscritor numeroCol(const char *nome, const char *coluna, int n);
/// MOSTRADATA of the column.
CampoEscritor dataCol(const char *nome, const char *coluna);
/// VALOR_TCM of the column.
CampoEscritor valorCol(const char *nome, const char *coluna, int decimais = 2);

/// The head of most lines: record code, municipality and exercise + "00".
QList<CampoEscritor> cabecalho(const QString &codigo);

/// A failed check: its error row, and the file ends with errors.
void erro(TDM_GerarArquivos &dm, int seq, const QString &campo, const QString &erro, const QString &corrigir,
          const QString &solucao);

/// Condition that keeps a query's rows only in the first month (and the
/// budget reference): VarMes is a checked two-digit month.
QString soNoPrimeiroMes(const ValoresExecucao &v);
/// "BETWEEN '01.03.2023' AND '31.03.2023'" for a period column.
QString noMes(const QString &coluna, const ValoresExecucao &v);

} // namespace legacy::campos
