#pragma once

#include "row_reader.h"
#include "valores_execucao.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <functional>

namespace legacy {

class TDM_GerarArquivos;

/// A writer's query: SQL with "?" placeholders and their values in order.
struct Consulta {
    QString sql;
    QVariantList valores;
};

/// One field of a legacy line: its name (for the error rows) and how its
/// text is made from the current row on the run's frame. Whatever a field
/// needs of the run (its values, the manager look-up, the current file's
/// counts) it reads from that frame, never from state kept in the
/// declaration: one declaration may serve several runs.
struct CampoEscritor {
    QString nome;
    std::function<QString(engine::RowReader &, TDM_GerarArquivos &)> formatar;
};

/// A legacy record writer, declared over the frame: which file, for whom,
/// the query, the fields and the writer's own rules. The frame runs every
/// declaration the same way (start, query, one line per row, checks,
/// totals, cover-letter rows, finish).
struct Escritor {
    QString codigo;              ///< "101"
    QString arquivo;             ///< "GE.BAS"
    QString titulo;              ///< "GESTORES"
    QStringList responsaveis;    ///< three places, "--" for an empty one: {"PR", "CA", "--"}
    QStringList envios;          ///< four places, "-" for an empty one: {"O", "M", "E", "A"}

    std::function<Consulta(const ValoresExecucao &)> consulta;
    /// In place of a query: rows the writer builds itself (a table computed
    /// for the run), read by the fields like a query's rows.
    std::function<QList<QSqlRecord>(TDM_GerarArquivos &)> registros;
    QList<CampoEscritor> campos;

    /// When the query has no row: true makes it the mandatory-file error
    /// ("ARQUIVO OBRIGATÓRIO", state 0); unset or false gives state 3.
    std::function<bool(const ValoresExecucao &)> obrigatorio;
    QString solucaoObrigatorio;
    /// When the query has no row and the writer reports that itself (its
    /// own error rows and state) instead of the states above.
    std::function<void(TDM_GerarArquivos &)> vazio;

    /// Checks on the row just written (its line is the frame's LinhaATUAL):
    /// failed checks call ESCREVE_ERRO / VerificaTamMin on the frame.
    std::function<void(TDM_GerarArquivos &, engine::RowReader &)> checar;
    /// Running totals of the row (CacheVALOR ... or totals handed on).
    std::function<void(TDM_GerarArquivos &, engine::RowReader &)> acumular;
    /// Cover-letter rows after the last row; unset: order 1, value 0, no remark.
    std::function<void(TDM_GerarArquivos &)> oficio;
    /// Before the query (a writer that prepares a table or reads a total).
    std::function<void(TDM_GerarArquivos &)> antes;
};

} // namespace legacy
