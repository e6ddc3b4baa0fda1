/*
 * Turns the user's choices into a configured run. montarGeracao works out the period, checks the
 * folder and reads the entity list of the responsible party. That list goes to the run and, when
 * no municipality code was given, to the query that finds one. Both queries treat a missing row as
 * an empty result and a database error as an exception.
 */
#include "geracao.h"

#include "app_errors.h"
#include "kalde.h"
#include "periodo.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace engine {
namespace {

[[noreturn]] void falhaDasEntidades(const QSqlError &error)
{
    throw shell::SqlError(QStringLiteral("Não foi possível ler as entidades da geração (TABEMPRESA):\n")
                              + shell::engineMessage(error),
                          error.nativeErrorCode());
}

} // namespace

QString entidadesDoResponsavel(QSqlDatabase db, int responsavel)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sqlEntidades(tipoEntidade(responsavel))))
        falhaDasEntidades(q.lastError());
    // The engine may refuse a row only when it is fetched.
    if (!q.next()) {
        // next() is false both for no row and for a failed fetch; the error tells them apart.
        if (q.lastError().isValid())
            falhaDasEntidades(q.lastError());
        return {};
    }
    return q.value(0).toString().trimmed();
}

QString codigoMunicipioDasEntidades(QSqlDatabase db, const QString &entidades)
{
    // Only a list of numbers is pasted into the query.
    static const QRegularExpression lista(QStringLiteral("^\\d{1,9}(\\s*,\\s*\\d{1,9})*$"));
    // "1, 2" passes; an empty list or "1," gives an empty code without a query.
    if (!lista.match(entidades.trimmed()).hasMatch())
        return {};
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT FIRST 1 TE.CODMUNTCE FROM TABEMPRESA TE WHERE TE.EMPRESA IN (%1) "
                               "AND TE.CODMUNTCE IS NOT NULL AND TE.CODMUNTCE > 0 ORDER BY TE.EMPRESA")
                    .arg(entidades.trimmed())))
        falhaDasEntidades(q.lastError());
    if (!q.next()) {
        if (q.lastError().isValid())
            falhaDasEntidades(q.lastError());
        return {};
    }
    // Zeros on the left up to three digits: 7 becomes "007".
    return QStringLiteral("%1").arg(q.value(0).toLongLong(), 3, 10, QLatin1Char('0'));
}

std::unique_ptr<TKALDE> montarGeracao(const EscolhasGeracao &escolhas, QSqlDatabase db, const shell::YearDatabase &base)
{
    const Periodo periodo = periodoDoMes(escolhas.referencia, escolhas.ano);
    const QString pasta = escolhas.pasta.trimmed();
    // Checked before the queries, so a blank folder costs no database work.
    if (pasta.isEmpty())
        throw shell::AppError(QStringLiteral("Informe o diretório onde os arquivos serão salvos."));

    const QString entidades = entidadesDoResponsavel(db, escolhas.responsavel);
    QString muniCod = escolhas.muniCod.trimmed();
    if (muniCod.isEmpty())
        muniCod = codigoMunicipioDasEntidades(db, entidades);

    auto run = std::make_unique<TKALDE>(muniCod, periodo.exercOrc, entidades, periodo.dataIni, periodo.dataFim);
    run->setDatabase(base);
    // A group absent from the map keeps the state the new run gave it.
    for (auto it = escolhas.grupos.cbegin(); it != escolhas.grupos.cend(); ++it)
        run->setGerar(it.key(), it.value());
    run->setPath(pasta);
    return run;
}

} // namespace engine
