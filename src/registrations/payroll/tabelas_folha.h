#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace payroll {

/// How a field of a payroll line is checked and stored.
enum class TipoCampo {
    Texto,      ///< first comma removed, trimmed
    Bruto,      ///< stored as read (an address keeps its commas and blanks)
    Numero,     ///< digits only, or empty (dates "yyyymmdd", codes, hours)
    Valor,      ///< amount with "." as decimal separator, or empty
    Referencia, ///< `DTREFEDOCU`: the imported month, "yyyymm"
};

struct ColunaFolha {
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
};

/// One of the nine payroll files and the table it fills.
struct TabelaFolha {
    QString prefixo;  ///< "AP" ... "AF"
    QString tabela;   ///< "SIM951" ... "SIM959"
    QString chave;    ///< "PK_SIM951" ...
    QString legenda;  ///< caption of the window's row
    QList<ColunaFolha> colunas; ///< by field number of the line
    /// Field number of the exercise ("202300") that the court's layout of the
    /// IR and ER files carries and the payroll tables do not keep; -1 when
    /// none. A line with it has one field more than the table's columns.
    int campoExercicio = -1;

    /// "FP202301.CPF" for year "2023" and month "01".
    QString nomeArquivo(const QString &ano, const QString &mes) const;
};

/// The nine files in the order they are imported.
const QList<TabelaFolha> &tabelasFolha();

} // namespace payroll
