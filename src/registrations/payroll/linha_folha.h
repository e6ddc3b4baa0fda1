#pragma once

#include "tabelas_folha.h"

#include <QString>
#include <QStringList>

namespace payroll {

/// Reads one line of a payroll file by the rules of its table, the one
/// reading the import and the comparison share: fields split as
/// `separarCampos` does; fewer fields than the table has columns is an
/// error; empty fields past them (a comma closing the line) are none of the
/// record. An items file in the court's layout carries the exercise as its
/// third field ("202300"): such a line has it skipped. Fields still past the
/// record are ignored, with `aviso` naming the first of them, unless amounts
/// split by a decimal comma outside quotes ("2153,76", "2153,7": whole units,
/// then one or two digits) account for every one of them and the line with
/// them joined fits its record: then it is refused, naming the first such
/// amount. Each value is checked and made by its
/// column's kind. `referencia` ("yyyymm") is the month `DTREFEDOCU` must
/// hold; empty: any.
///
/// Gives the values in the order of the table's columns, or false with
/// `porque` saying why, naming the field ("campo 10 (TTPROVORCA) ...").
/// `aviso` is emptied for a line that fits its record.
bool lerLinhaFolha(const TabelaFolha &tabela, const QString &linha, const QString &referencia, QStringList *valores,
                   QString *porque, QString *aviso = nullptr);

/// The warnings of a file's lines, said once for the file.
class AvisosLinhas {
public:
    void anotar(int linha, const QString &aviso);
    bool vazio() const { return m_total == 0; }
    /// "Arquivo FP202301.CPF: ..." and one "linha N, <aviso>" a line (the
    /// first few of many, then how many more); empty when there is none.
    QString texto(const QString &arquivo) const;

private:
    QStringList m_linhas;
    int m_total = 0;
};

/// Why a field of a line is refused, naming it: "campo 10 (TTPROVORCA)
/// \"1,5\": motivo" (`posicao` counts from 0 along the line).
QString campoRecusado(int posicao, const QString &coluna, const QString &valor, const QString &motivo);

/// The table of a file prefix ("FP"); null when there is none.
const TabelaFolha *tabelaDoPrefixo(const QString &prefixo);

} // namespace payroll
