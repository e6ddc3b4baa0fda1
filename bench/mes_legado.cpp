/*
 * Times the generation of a whole month, once through the legacy writers and once through the
 * newer engine, and turns the legacy queries into text that isql-fb can run. Both legacy paths get
 * their values and writer list from the same preparation, so the queries listed belong to the
 * writers that are timed. Choices and connections are settled before the clock starts, and a
 * refusal there ends the process.
 */
#include "mes_legado.h"

#include "balancete_despesa.h"
#include "conexao_propria.h"
#include "dm_gerar_arquivos.h"
#include "kalde.h"
#include "medidas.h"
#include "preparacao_geracao.h"
#include "registry.h"
#include "year_database.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>

namespace bench {

namespace {

void comConexao(const QString &database, const std::function<void(QSqlDatabase)> &trabalho)
{
    QList<shell::UserMessage> recusa;
    if (!shell::comConexaoPropria(QStringLiteral("bench_legado"), {database, "QTRVORN8", {}, {}}, trabalho, QString(),
                                  &recusa))
        qFatal("%s", qPrintable(recusa.value(0).text));
}

/// The window's choices for the prefeitura's consolidated month: the run's
/// values and writers, as the window would start them.
QList<legacy::Escritor> prepararMes(QSqlDatabase con, const QString &pasta, const QString &mesTexto,
                                    legacy::ValoresExecucao &valores)
{
    // The three calls below share valores and run in this order: the fields are checked first,
    // then the revenue unit is read, then the entities are assembled. A failure in the first or
    // the last ends the process, so a returned list comes from accepted choices.
    legacy::EscolhasLegadas e;
    e.exercicio = QStringLiteral("2023");
    e.mesTexto = mesTexto;
    e.responsavel = 0;
    e.responsavelTexto = QStringLiteral("PR - Prefeitura");
    e.tipoEnvio = 0;
    e.tipoEnvioTexto = QStringLiteral("X - Padrão");
    e.consolidar = true;
    e.pasta = pasta;
    e.municipio = QStringLiteral("187");
    e.empresa = QStringLiteral("1");
    if (const auto falha = legacy::VerificarCampos(e, valores))
        qFatal("%s", qPrintable(falha->mensagem));
    legacy::lerUnidadeReceita(con, valores);
    QList<legacy::ItemEntidade> entidades;
    if (const auto falha = legacy::montarEntidades(con, e, valores, entidades))
        qFatal("%s", qPrintable(falha->mensagem));
    // Every group's gate is opened, so none of the groups is left out of the writer list for being
    // unselected.
    QMap<QString, bool> gates;
    for (const legacy::GrupoLegado &g : legacy::gruposDaGeracao())
        gates[g.gate] = true;
    return legacy::escritoresDaGeracao(gates);
}

/// A bound value as isql-fb reads it in the query's text.
QString literal(const QVariant &v)
{
    // Numbers go in bare and dates as DATE '2023-01-31'. The rest is quoted with inner quotes
    // doubled, so D'Avila becomes 'D''Avila'.
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toString();
    case QMetaType::QDate:
        return QStringLiteral("DATE '%1'").arg(v.toDate().toString(Qt::ISODate));
    default:
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

/// The query with its "?" (outside quoted texts) replaced by the values.
QString colar(const QString &sql, const QVariantList &valores)
{
    // Values are used up in the order of the markers: "A = ? AND B = '?'" with 5 becomes "A = 5
    // AND B = '?'". A doubled quote inside a text flips the flag twice and leaves it as it was.
    QString out;
    bool aspas = false;
    int proximo = 0;
    for (const QChar c : sql) {
        if (c == QLatin1Char('\''))
            aspas = !aspas;
        if (c == QLatin1Char('?') && !aspas)
            out += literal(valores.value(proximo++));
        else
            out += c;
    }
    return out;
}

} // namespace

// Preparing the choices is left out of the totals; building the TDM_GerarArquivos is included, so
// the month can take longer than the sum of its writers.
MesLegado medirMesLegado(const QString &database, const QString &pasta, const QString &mesTexto)
{
    MesLegado m;
    QDir().mkpath(pasta);
    comConexao(database, [&](QSqlDatabase con) {
        legacy::ValoresExecucao valores;
        const QList<legacy::Escritor> escritores = prepararMes(con, pasta, mesTexto, valores);
        zerarPico();
        const double cpuAntes = cpuDoProcesso();
        QElapsedTimer mes;
        mes.start();
        legacy::TDM_GerarArquivos dm(con, valores);
        // The callback ignores its arguments and returns true, so the run waits for no outside
        // answer here.
        dm.setVerificaSeFaz([](const QString &, const QString &) { return true; });
        for (const legacy::Escritor &e : escritores) {
            // The list's size tells whether this writer added a file. If it was 7 and still is 7,
            // the line count stays 0 instead of repeating the previous writer's.
            const qsizetype antes = dm.listas().arquivos.size();
            const double cpu = cpuDoProcesso();
            QElapsedTimer t;
            t.start();
            const bool continuar = dm.executar(e);
            TempoEscritor te{e.codigo, e.arquivo, t.nsecsElapsed() / 1e9, 0, cpuDoProcesso() - cpu};
            if (dm.listas().arquivos.size() > antes)
                te.linhas = dm.listas().arquivos.last().linhas;
            // Recorded before the stop is checked, so the writer that ended the run still appears
            // in the result.
            m.escritores << te;
            if (!continuar)
                break;
        }
        m.segundos = mes.nsecsElapsed() / 1e9;
        m.cpu = cpuDoProcesso() - cpuAntes;
        m.picoResidente = pico();
    });
    return m;
}

// Runs none of the writers: it pairs each one's code and file with its query text and leaves times
// and line counts at zero. Writers without a query are skipped, so the list can be shorter than
// the writer list.
QList<QPair<TempoEscritor, QString>> consultasLegadas(const QString &database, const QString &mesTexto)
{
    QList<QPair<TempoEscritor, QString>> out;
    comConexao(database, [&](QSqlDatabase con) {
        legacy::ValoresExecucao valores;
        const QList<legacy::Escritor> escritores = prepararMes(con, QDir::tempPath(), mesTexto, valores);
        // Must come before the loop, because the queries of the expense balance are built
        // according to these columns.
        valores.colunas = shell::ColunasOpcionais::ler(con);
        for (const legacy::Escritor &e : escritores) {
            if (e.codigo == QLatin1String("302")) {
                // BD 302 writes the rows the budget-expense balance built:
                // isql-fb runs the build's queries.
                QStringList partes;
                for (const auto &c : legacy::TBalanceteDespesa::Consultas(valores.dataInicial(), valores.dataFinal(),
                                                                          valores.entidades, valores.colunas))
                    partes << colar(c.sql, c.valores);
                // The parts become a single entry separated by semicolons, with none after the
                // last: two queries give "q1;\nq2".
                out.append({TempoEscritor{e.codigo, e.arquivo, 0, 0}, partes.join(QStringLiteral(";\n"))});
                continue;
            }
            if (!e.consulta)
                continue;
            const legacy::Consulta c = e.consulta(valores);
            // A writer may have a query function that returns blank text for these values; it is
            // left out too.
            if (!c.sql.trimmed().isEmpty())
                out.append({TempoEscritor{e.codigo, e.arquivo, 0, 0}, colar(c.sql, c.valores)});
        }
    });
    return out;
}

MesNovo medirMesNovo(const QString &database, const QString &pasta, const QString &dataIni, const QString &dataFim)
{
    MesNovo m;
    QDir().mkpath(pasta);
    const engine::RunParams p = parametros(dataIni, dataFim);
    comConexao(database, [&](QSqlDatabase con) {
        engine::TKALDE run(p.muniCod, p.exercOrc, p.entidades, p.dataIni, p.dataFim);
        // Several record types can share a group, and the set makes each group be switched on
        // once.
        QSet<QString> grupos;
        for (const engine::RecordType &tipo : engine::registro())
            grupos << tipo.grupo;
        for (const QString &g : grupos)
            run.setGerar(g, true);
        run.setPath(pasta);
        // The history tables are made by a database's first run only: not
        // the month's work.
        run.PrepararHistorico(con);
        // Each record's time runs from its start notice to the next notice
        // of the same record; the run sends them on this thread.
        QElapsedTimer relogio;
        // Only one start is kept, so the times rely on a record's closing notice arriving before
        // the next record's start.
        double inicio = 0, cpuInicio = 0;
        QObject::connect(
            &run, &engine::TKALDE::progresso, &run,
            [&](const QString &grupo, const QString &codigo, const QString &, const QString &status) {
                const double agora = relogio.nsecsElapsed() / 1e9;
                // "I" marks the start. With it at 2.0 s and the next notice at 3.5 s, the record
                // gets 1.5 s.
                if (status == QLatin1String("I")) {
                    inicio = agora;
                    cpuInicio = cpuDoProcesso();
                    return;
                }
                // Further notices of the record just stored are ignored, so its time ends at the
                // first one after the start. Only the last entry is compared.
                if (!m.registros.isEmpty() && m.registros.last().codigo == codigo && m.registros.last().arquivo == grupo)
                    return;
                m.registros << TempoEscritor{codigo, grupo, agora - inicio, 0, cpuDoProcesso() - cpuInicio};
            },
            Qt::DirectConnection);
        const double cpuAntes = cpuDoProcesso();
        // Has to start before Gerar, since the progress handler reads this clock at every notice.
        relogio.start();
        run.Gerar(con);
        run.Validar();
        // The total covers generating, validating and exporting, while the record times cover only
        // the stretch between their notices.
        run.Exportar(pasta);
        m.segundos = relogio.nsecsElapsed() / 1e9;
        m.cpu = cpuDoProcesso() - cpuAntes;
        // Line counts are filled in after the totals are taken, so the lookup costs no measured
        // time. The key joins T, group and code, as in "TABC10" for group "ABC" and code "10"; a
        // record that is not found keeps 0.
        for (TempoEscritor &r : m.registros)
            if (const engine::TArquivo *a = run.arquivo(QLatin1Char('T') + r.arquivo + r.codigo))
                r.linhas = qint64(a->Linhas().size());
    });
    return m;
}

} // namespace bench
