// Payroll import of a 100,000-line FP and AF file against the plain rate of
// one prepared INSERT reused in one transaction, on the same database and run.
#include "importacao_folha.h"
#include "year_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// Serves both as the number of lines in each generated file and as the row count of the INSERT
// baseline, so the rates compare equal amounts of work. The import must report exactly this many
// records.
constexpr int kLinhas = 100000;

// Owns the temporary folder that holds the database and the generated files; the folder goes when
// this object is destroyed. The creating process is given up to 120000 ms, two minutes.
struct Base {
    QTemporaryDir dir;
    QString database;
    Base()
    {
        QProcess create;
        create.start(QStringLiteral(KALDE_CREATE_DB), {"--no-demo", dir.path(), "2023"});
        create.waitForFinished(120000);
        database = dir.path() + "/ARQ2023/VORN2023.FDB";
    }
};

// Built on the first call and shared afterwards. main calls it before the benchmarks run, so
// creating the database stays out of their timings.
Base &base()
{
    static Base b;
    return b;
}

// Keyed by "insert", "FP" and "AF". A benchmark left out by a command-line filter leaves its key
// absent, which main tests before reading.
std::map<std::string, double> g_linhasPorSegundo;

// The row number varies only the fourth field and the first amount: i = 250 gives "53" (250 % 99 +
// 1) and 1250.50. The other values are constant.
QByteArray linhaFp(int i)
{
    return QStringLiteral("\"958\",\"187\",202300,\"%1\",\"01\",202301,\"AN\",20230130,202301,%2.%3,110.00,0.00,"
                          "1000.00,110.00,220.00,11.00,22.00,25000.00\r\n")
        .arg(i % 99 + 1, 2, 10, QLatin1Char('0'))
        .arg(1000 + i % 5000)
        .arg(i % 100, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

// The eleven-digit number differs in each line, and the LL suffix keeps the sum in 64 bits. For i
// = 1234 the varying fields are "10000001234", "234/2020", 1035 and 1334.50.
QByteArray linhaAf(int i)
{
    return QStringLiteral("\"959\",\"187\",202300,\"06\",\"01\",202301,\"AN\",20230130,\"%1\",\"1\",\"1\",\"%2/2020\",%3,"
                          "%4.50,\"1\",202301,160\r\n")
        .arg(10000000000LL + i, 11, 10, QLatin1Char('0'))
        .arg(i % 1000, 3, 10, QLatin1Char('0'))
        .arg(1001 + i % 50)
        .arg(100 + i % 9000)
        .toLatin1();
}

// Each prefix gets a folder of its own, so an import finds only its own file there. The returned
// path keeps its trailing slash.
QString escreverPasta(const char *prefixo, QByteArray (*linha)(int))
{
    const QString pasta = base().dir.path() + "/" + prefixo + "/";
    QDir().mkpath(pasta);
    QFile f(pasta + prefixo + "202301.CPF");
    f.open(QIODevice::WriteOnly);
    QByteArray bloco;
    for (int i = 0; i < kLinhas; ++i) {
        bloco += linha(i);
        // Lines are gathered into blocks of just over 1 MiB, which bounds memory and spares a
        // write per line; the write after the loop stores the remainder.
        if (bloco.size() > (1 << 20)) {
            f.write(bloco);
            bloco.clear();
        }
    }
    f.write(bloco);
    return pasta;
}

void importar(benchmark::State &state, const char *prefixo, QByteArray (*linha)(int), int indice)
{
    const QString pasta = escreverPasta(prefixo, linha);
    const QString connection = QStringLiteral("bench_folha_%1").arg(prefixo);
    {
        // The inner scope destroys this handle before the connection is closed by name, because Qt
        // wants no QSqlDatabase copy alive when a connection is removed.
        QSqlDatabase con = shell::openYearConnection(connection, {base().database, "QTRVORN8", {}, {}});
        for (auto _ : state) {
            payroll::ImportadorFolha importador(con, "2023", "01", true);
            QElapsedTimer t;
            // Starts after the importer is constructed, so only the import call is measured.
            t.start();
            const payroll::ResumoFolha r = importador.importar(pasta);
            const double s = t.nsecsElapsed() / 1e9;
            // `indice` is the file kind's position in the summary's list, 7 for FP and 8 for AF
            // here; it must follow the order the importer reports.
            const int linhas = r.arquivos.value(indice).registros;
            if (linhas != kLinhas)
                state.SkipWithError(r.arquivos.value(indice).motivo.toUtf8().constData());
            g_linhasPorSegundo[prefixo] = linhas / s;
            state.counters["rows_per_s"] = linhas / s;
        }
    }
    shell::closeYearConnection(connection);
}

void BM_ImportFP(benchmark::State &state) { importar(state, "FP", linhaFp, 7); }
void BM_ImportAF(benchmark::State &state) { importar(state, "AF", linhaAf, 8); }

// The same rows through one prepared INSERT, values already split: the floor
// that the import's reading, checking and binding add to.
void BM_PreparedInsertFP(benchmark::State &state)
{
    const QString connection = QStringLiteral("bench_folha_insert");
    {
        QSqlDatabase con = shell::openYearConnection(connection, {base().database, "QTRVORN8", {}, {}});
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            con.transaction();
            QSqlQuery q(con);
            q.prepare("INSERT INTO SIM958 (PK_SIM958, DB, TPDOCUMENT, CDTCMCE, DTVERORCA, CDORGAO, CDUNIDADE, DTCOMPFPAG, "
                      "TPFOPAGAME, DTEMISFPAG, DTREFEDOCU, TTPROVORCA, TTDEDUCOES, TTPROVEXTR, VAL_BCALC_RPPS, "
                      "VAL_CONSIG_RPPS, VAL_PATRON_RPPS, PER_BENEF_RPPS, PER_PATRON_RPPS, VAL_TETO_REMUN) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            int n = 0;
            for (int i = 0; i < kLinhas; ++i) {
                const QStringList v{"958", "187", "202300", QStringLiteral("%1").arg(i % 99 + 1, 2, 10, QLatin1Char('0')),
                                    "01", "202301", "AN", "20230130", "202302", "1000.00", "110.00", "0.00", "1000.00",
                                    "110.00", "220.00", "11.00", "22.00", "25000.00"};
                // Counting down from -1 to -100000 gives unique keys without asking the database
                // for one. A second iteration on the same database would repeat them.
                q.bindValue(0, -(i + 1));
                q.bindValue(1, -1);
                // The 18 texts go to placeholders 2 to 19, after the two numbers bound above.
                for (int c = 0; c < v.size(); ++c)
                    q.bindValue(c + 2, v[c]);
                if (q.exec())
                    ++n;
            }
            q.finish();
            con.commit();
            // Preparing the statement and committing are both inside the measured time.
            const double s = t.nsecsElapsed() / 1e9;
            g_linhasPorSegundo["insert"] = n / s;
            state.counters["rows_per_s"] = n / s;
        }
    }
    shell::closeYearConnection(connection);
}

} // namespace

BENCHMARK(BM_PreparedInsertFP)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportFP)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAF)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    base();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The baseline is the divisor of each ratio, so nothing is printed without it. An import at
    // 40000 rows/s against 50000 for the INSERT prints 0.80.
    if (g_linhasPorSegundo.count("insert")) {
        const double insert = g_linhasPorSegundo["insert"];
        std::printf("\nPayroll import, rows per second (%d lines): prepared INSERT %.0f", kLinhas, insert);
        for (const char *p : {"FP", "AF"})
            if (g_linhasPorSegundo.count(p))
                std::printf(", %s import %.0f (%.2f of the INSERT rate)", p, g_linhasPorSegundo[p], g_linhasPorSegundo[p] / insert);
        std::printf("\nAim: at least 30000 rows/s.\n");
    }
    benchmark::Shutdown();
    return 0;
}
