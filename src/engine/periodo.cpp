/*
 * Turns a month and year into a run's dates and exercise, and a responsible-party index into the
 * entity type whose entities the query lists.
 */
#include "periodo.h"

#include "app_errors.h"

#include <QDate>
#include <QRegularExpression>

namespace engine {

Periodo periodoDoMes(int mes, const QString &ano)
{
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    if (!year.match(ano).hasMatch())
        throw shell::AppError(QStringLiteral("O exercício \"%1\" não é um ano válido.").arg(ano));
    if (mes < 1 || mes > 12)
        throw shell::AppError(QStringLiteral("Selecione o mês de referência (01 a 12). A referência \"00\" (orçamento) "
                                             "não gera arquivos nesta janela."));
    const QDate first(ano.toInt(), mes, 1);
    // The length comes from the calendar, leap years included: month 2 of "2024" gives 01.02.2024,
    // 29.02.2024 and 202400.
    const QDate last(ano.toInt(), mes, first.daysInMonth());
    return {first.toString(QStringLiteral("dd.MM.yyyy")), last.toString(QStringLiteral("dd.MM.yyyy")), ano + QStringLiteral("00")};
}

int tipoEntidade(int responsavelIndex)
{
    switch (responsavelIndex) {
    case 0: return 1;
    case 1: return 2;
    // Any other index, -1 included, gives 0 rather than an error.
    default: return 0;
    }
}

// When no row has this type, the aggregate still returns one row, holding NULL.
QString sqlEntidades(int tipo)
{
    // LIST gives a text blob; a cast keeps it an ordinary text for the driver.
    return QStringLiteral("SELECT CAST(LIST(TE.EMPRESA, ', ') AS VARCHAR(8000)) AS ENTIDADES FROM TABEMPRESA TE "
                          "WHERE TE.TIPO = %1")
        .arg(tipo);
}

} // namespace engine
