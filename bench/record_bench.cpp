// One BAS record over a large month, and NE 601 over a year of commitments:
// the record file (query, lines, validation, duplicate and already-sent
// checks, file) against isql-fb dumping the same query, and against the bare
// fetch through Qt's driver.
#include "arquivo.h"
#include "bases_grandes.h"
#include "historico.h"
#include "registry.h"
#include "year_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// January's window for CB 106, and the starting point that yearParams widens.
engine::RunParams params()
{
    engine::RunParams p;
    p.muniCod = "057";
    p.exercOrc = "202300";
    p.entidades = "1, 2, 3, 4";
    p.dataIni = "01.01.2023";
    p.dataFim = "31.01.2023";
    // The benchmark's databases are made from db/, with every optional column.
    p.colunas = shell::ColunasOpcionais::todas();
    return p;
}

// The lookup result is dereferenced at once, so the class name must be one the registry holds.
const engine::RecordType &cb106() { return *engine::recordTypeByClass("TBASCB106"); }

// The process's highest resident memory so far, in kB: "VmHWM: 123456 kB" yields 123456. It never
// falls when memory is released, and 0 means the line was not found.
long peakKb()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    // Read whole, because files under /proc report a size of zero and a size-based end test would
    // stop at once.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Moves only the end date, so the window runs from 1 January to 31 December.
engine::RunParams yearParams()
{
    engine::RunParams p = params();
    p.dataFim = "31.12.2023";
    return p;
}

const engine::RecordType &ne601() { return *engine::recordTypeByClass("TDCDNE601"); }

using bench::BaseGrande;

// Filled on the first call and kept until the program exits; main triggers it before any benchmark
// runs.
BaseGrande &fixtureNE601()
{
    static BaseGrande f(bench::preencherNE601());
    return f;
}

BaseGrande &fixture()
{
    static BaseGrande f(bench::preencherCB106());
    return f;
}

// Seconds per 100,000 rows, keyed by the names that `nome` builds, such as "record" or
// "ne601_record". main looks up the same spellings.
std::map<std::string, double> g_secondsPer100k;

// Scales the time so that results of different sizes compare: 2.5 s for 50,000 rows is reported as
// 5.0. `rows` is the divisor.
void report(benchmark::State &state, const char *name, double seconds, int rows)
{
    const double per100k = seconds * 100000.0 / rows;
    g_secondsPer100k[name] = per100k;
    state.counters["s_per_100k"] = per100k;
    state.counters["rows"] = rows;
}

// The three measures of one record over one fixture database.
struct Medida {
    const char *prefixo;      // "" for CB 106, "ne601_" for NE 601
    QString pasta;            // fixture folder
    QString database;
    const engine::RecordType *tipo;
    engine::RunParams params;
    const char *marcaLinha;   // text found once in every dumped row
};

// Values follow the field order of Medida. The pointer to the record type stays valid because it
// refers to the registry's object, not to a local copy.
Medida medidaCB106() { return {"", fixture().dir.path(), fixture().database, &cb106(), params(), "-X"}; }
Medida medidaNE601()
{
    return {"ne601_", fixtureNE601().dir.path(), fixtureNE601().database, &ne601(), yearParams(), "Valor que se empenha"};
}

// Also names the database connections, so the two records never share one.
std::string nome(const Medida &m, const char *what) { return std::string(m.prefixo) + what; }

// isql-fb opens the file itself, so the program holds no connection meanwhile.
void medirIsql(benchmark::State &state, const Medida &m)
{
    QFile script(m.pasta + "/dump.sql");
    script.open(QIODevice::WriteOnly);
    // The query is the one the record itself generates, so all three measures read the same rows.
    // isql-fb needs the closing semicolon to run it, and the file must be closed before the other
    // process reads it.
    script.write(engine::TArquivo(*m.tipo, m.params).GerarSQL().toUtf8() + ";\n");
    script.close();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The time covers starting the process, attaching, running the query and writing the text.
        // Counting the rows comes after the clock is read.
        QProcess isql;
        isql.start("isql-fb", {"-q", "-ch", "UTF8", "-user", "QTRVORN8", "-i", script.fileName(), "-o",
                               m.pasta + "/dump.txt", m.database});
        isql.waitForFinished(600000);
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (isql.exitCode() != 0)
            state.SkipWithError(isql.readAllStandardError().constData());
        QFile dump(m.pasta + "/dump.txt");
        dump.open(QIODevice::ReadOnly);
        // The dump also holds headings and blank lines, so only lines with the marker count, each
        // adding 1. An empty dump is reported as one row to keep the division valid.
        int rows = 0;
        while (!dump.atEnd())
            rows += dump.readLine().contains(m.marcaLinha);
        report(state, nome(m, "isql").c_str(), seconds, std::max(rows, 1));
    }
}

void medirFetch(benchmark::State &state, const Medida &m)
{
    const QString connection = QString::fromStdString(nome(m, "bench-fetch"));
    for (auto _ : state) {
        QSqlDatabase con = shell::openYearConnection(connection, {m.database, "QTRVORN8", {}, {}});
        QElapsedTimer timer;
        timer.start();
        QSqlQuery q(con);
        // Lets Qt drop each row once it is passed instead of caching the whole result, which would
        // add memory and time to the bare fetch.
        q.setForwardOnly(true);
        q.exec(engine::TArquivo(*m.tipo, m.params).GerarSQL());
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            // Converts every column to a QVariant, and keeps the compiler from discarding values
            // nobody uses.
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
        report(state, nome(m, "fetch").c_str(), timer.nsecsElapsed() / 1e9, rows);
        q.finish();
        con.close();
        // The query is finished and the handle emptied before the connection is removed, since Qt
        // complains about connections still in use.
        con = QSqlDatabase();
        shell::closeYearConnection(connection);
    }
}

// Times the whole path from building the TArquivo to the exported file; opening the connection is
// left out, as in medirFetch.
void medirRegistro(benchmark::State &state, const Medida &m)
{
    const QString connection = QString::fromStdString(nome(m, "bench-record"));
    for (auto _ : state) {
        QSqlDatabase con = shell::openYearConnection(connection, {m.database, "QTRVORN8", {}, {}});
        const long before = peakKb();
        QElapsedTimer timer;
        timer.start();
        engine::TArquivo arquivo(*m.tipo, m.params);
        int findings = 0;
        // Findings are only counted, so the time excludes storing or showing them.
        arquivo.setFuncError([&](const QString &, const QString &, int, const QString &, const QString &) { ++findings; });
        arquivo.Gerar(con);
        arquivo.Exportar(m.pasta + "/out");
        const int rows = int(arquivo.Linhas().size());
        report(state, nome(m, "record").c_str(), timer.nsecsElapsed() / 1e9, rows);
        state.counters["findings"] = findings;
        // Growth of the peak spread over the lines: 200,000 kB more for 100,000 lines gives 2.
        // Memory that stays below an earlier peak of this process shows as no growth, so the order
        // of the benchmarks affects this figure.
        state.counters["peak_kb_per_line"] = double(peakKb() - before) / std::max(rows, 1);
        con.close();
        con = QSqlDatabase();
        shell::closeYearConnection(connection);
    }
}

void BM_IsqlDump(benchmark::State &state) { medirIsql(state, medidaCB106()); }
void BM_QtFetch(benchmark::State &state) { medirFetch(state, medidaCB106()); }
void BM_RecordCB106(benchmark::State &state) { medirRegistro(state, medidaCB106()); }
// The same three measures for NE 601 over the year's commitments.
void BM_IsqlDumpNE601(benchmark::State &state) { medirIsql(state, medidaNE601()); }
void BM_QtFetchNE601(benchmark::State &state) { medirFetch(state, medidaNE601()); }
void BM_RecordNE601(benchmark::State &state) { medirRegistro(state, medidaNE601()); }

} // namespace

// isql-fb first, before this process attaches to the file.
BENCHMARK(BM_IsqlDump)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsqlDumpNE601)->Iterations(1)->Unit(benchmark::kMillisecond);
// Benchmarks run in the order registered here. Each record comes before the Qt fetch of the same
// data, so that fetch cannot have raised the peak beforehand.
BENCHMARK(BM_RecordCB106)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFetch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordNE601)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFetchNE601)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Creates the folder that Exportar is given, and at the same time builds the fixture outside
    // the timings.
    QDir().mkpath(fixture().dir.path() + "/out");
    QDir().mkpath(fixtureNE601().dir.path() + "/out");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Needs all three measures, since a filter may have skipped some; `count` tests without
    // inserting a zero as operator[] would. With record 1.2, isql-fb 1.5 and fetch 0.8 the ratios
    // are 0.80 and 1.50.
    if (g_secondsPer100k.count("record") && g_secondsPer100k.count("isql") && g_secondsPer100k.count("fetch")) {
        const double record = g_secondsPer100k["record"];
        std::printf("\nCB 106, seconds per 100,000 rows: record %.3f, isql-fb dump %.3f, Qt fetch %.3f\n", record,
                    g_secondsPer100k["isql"], g_secondsPer100k["fetch"]);
        std::printf("record / isql-fb = %.2f (aim <= 1.0); record / Qt fetch = %.2f (aim <= 2.0)\n",
                    record / g_secondsPer100k["isql"], record / g_secondsPer100k["fetch"]);
    }
    // Tested apart from CB 106, so either record can be run and summarised alone.
    if (g_secondsPer100k.count("ne601_record") && g_secondsPer100k.count("ne601_isql")
        && g_secondsPer100k.count("ne601_fetch")) {
        const double record = g_secondsPer100k["ne601_record"];
        std::printf("\nNE 601 over a year of %d commitments, seconds per 100,000 rows: record %.3f, isql-fb dump %.3f, "
                    "Qt fetch %.3f\n",
                    bench::kLinhasNE601, record, g_secondsPer100k["ne601_isql"], g_secondsPer100k["ne601_fetch"]);
        std::printf("record / isql-fb = %.2f; record / Qt fetch = %.2f\n", record / g_secondsPer100k["ne601_isql"],
                    record / g_secondsPer100k["ne601_fetch"]);
    }
    benchmark::Shutdown();
    return 0;
}
