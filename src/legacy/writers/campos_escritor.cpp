/*
 * Builds writer fields and small query conditions, leaving most of the layout to the fmt helpers.
 * A builder only pairs a name with a function; no column is read until that function receives a
 * row and the run's values. Failed checks go through erro, which records the error row and marks
 * the output as failed.
 */
#include "campos_escritor.h"

#include "dm_gerar_arquivos.h"
#include "formatos_legados.h"
#include "funcoes_tce.h"

namespace legacy::campos {

QString texto(engine::RowReader &row, const char *coluna) { return fmt::texto(row, coluna); }

QDateTime data(engine::RowReader &row, const char *coluna)
{
    const QVariant v = row.value(QLatin1String(coluna));
    // A NULL would otherwise convert to an invalid QDateTime, so it is replaced before it can
    // reach MOSTRADATA.
    if (v.isNull())
        return shell::DataZero();
    return v.toDateTime();
}

CampoEscritor campo(const char *nome, std::function<QString(engine::RowReader &)> formatar)
{
    // The formatter is moved into the closure because the field outlives this call; the run's
    // values are accepted and ignored.
    return {QString::fromLatin1(nome),
            [f = std::move(formatar)](engine::RowReader &r, const ValoresExecucao &) { return f(r); }};
}

// The formatting steps themselves live with the other writers' field
// builders (formatos_legados.h); these names read as this group's Parts do.
CampoEscritor textoCol(const char *nome, const char *coluna, int n) { return fmt::T(nome, coluna, n); }

CampoEscritor zeroCol(const char *nome, const char *coluna, int z) { return fmt::ZT(nome, coluna, z, z); }

CampoEscritor numeroCol(const char *nome, const char *coluna, int n) { return fmt::DT_(nome, coluna, n); }

CampoEscritor dataCol(const char *nome, const char *coluna)
{
    // Only the pointer is captured, so coluna must outlive the field, as a string literal does.
    return campo(nome, [coluna](engine::RowReader &r) { return shell::MOSTRADATA(data(r, coluna)); });
}

CampoEscritor valorCol(const char *nome, const char *coluna, int decimais) { return fmt::V(nome, coluna, decimais); }

QList<CampoEscritor> cabecalho(const QString &codigo)
{
    return {
        {QStringLiteral("TIPO"), [codigo](engine::RowReader &, const ValoresExecucao &) {
             return shell::CAMPOTEXTO(codigo, 3);
         }},
        {QStringLiteral("MUNICIPIO"), [](engine::RowReader &, const ValoresExecucao &v) {
             return shell::CAMPOTEXTO(v.CodMunicipio, 3);
         }},
        {QStringLiteral("EXERCICIO"), [](engine::RowReader &, const ValoresExecucao &v) {
             return v.exercicio + QStringLiteral("00");
         }},
    };
}

void erro(TDM_GerarArquivos &dm, int seq, const QString &campo, const QString &erro, const QString &corrigir,
          const QString &solucao)
{
    dm.ESCREVE_ERRO(seq, campo, erro, corrigir, solucao);
    dm.STATUS_TXT = QStringLiteral("0");
}

QString soNoPrimeiroMes(const ValoresExecucao &v)
{
    // Compares two constants, so it holds for the whole query or for no row: month "03" gives '03'
    // = '01', which is false.
    return QStringLiteral("'%1' = '01'").arg(v.VarMes);
}

QString noMes(const QString &coluna, const ValoresExecucao &v) { return fmt::periodo(v, coluna.toLatin1().constData()); }

} // namespace legacy::campos
