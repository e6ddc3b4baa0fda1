// One BAS record over a large month, and NE 601 over a year of commitments:
// the record file (query, lines, validation, duplicate and already-sent
// checks, file) against isql-fb dumping the same query, and against the bare
// fetch through Qt's driver.
#include "arquivo.h"
#include "base_grande.h"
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

constexpr int kRows = 100000;

engine::RunParams params()
{
    engine::RunParams p;
    p.muniCod = "057";
    p.exercOrc = "202300";
    p.entidades = "1, 2, 3, 4";
    p.dataIni = "01.01.2023";
    p.dataFim = "31.01.2023";
    return p;
}

const engine::RecordType &cb106() { return *engine::recordTypeByClass("TBASCB106"); }

long peakKb()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}


// kRows bank accounts opened in January and as many accounts already sent
// in its history table.
QString preencherCB106()
{
    const QString fill = QStringLiteral(
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, DTLAN, SALDOINICIAL, BALCO, RECUR, PODERCC, ORGAOCC, "
        "UNIDADECC, COD_RELACIONAMENTO_TCE, DB) SELECT 'B' || :I || '-X', 1, '001', '1234-5', "
        "DATEADD(MOD(:I, 31) DAY TO DATE '2023-01-01'), 1000 + MOD(:I, 977) / 100.0, "
        "IIF(MOD(:I, 2) = 0, '312101', '311101'), 'Recurso proprio', PODER, ORGAO, UNIDADE, 1, -1 "
        "FROM TABUNIDADE ROWS 1; I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "CREATE TABLE KALDE_BAS_CB106 (MES_REF VARCHAR(6), TIPODOC VARCHAR(3), MUNICOD VARCHAR(3), "
        "EXERCORC VARCHAR(6), CODORG VARCHAR(2), CODUNIDORC VARCHAR(4), NUMBANCO VARCHAR(4), "
        "NUMAGENCIA VARCHAR(6), NUMCONTA VARCHAR(10), DTREFDOC VARCHAR(6), DTABERTCONTA VARCHAR(8), "
        "SALDOABERT VARCHAR(13), TIPOCONTA VARCHAR(1), FUNCGOV VARCHAR(2), DESCOBJVINC VARCHAR(255));\n"
        "COMMIT;\n"
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO KALDE_BAS_CB106 VALUES ('12', '106', '057', '202300', '01', '01', '0001', "
        "'012345', LPAD(:I, 10, '7'), '202212', '20221201', '1.00', '1', '', ''); I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n").arg(kRows);
    return fill;
}

// A year of commitments for NE 601, the heaviest record of the expense
// documents: kNe601Rows commitments spread over 2023 on the demo's budget
// items, of 2,000 creditors, one in ten with a contract and its process, one
// in fifty with a works; and as many notes already sent in January.
constexpr int kNe601Rows = 100000;

engine::RunParams yearParams()
{
    engine::RunParams p = params();
    p.dataFim = "31.12.2023";
    return p;
}

const engine::RecordType &ne601() { return *engine::recordTypeByClass("TDCDNE601"); }

QString preencherNE601()
{
    const QString fill = QStringLiteral(
        "INSERT INTO CADOBRA (SEQUENCIAL, DB, DATAINI) VALUES (12, -1, DATE '2023-02-01');\n"
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
        "INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF) VALUES "
        "(700000 + :I, 700000 + :I, 1 + MOD(:I, 2), IIF(MOD(:I, 2) = 0, '12.345.' || LPAD(MOD(:I, 1000), 3, '0') || '/0001-' "
        "|| LPAD(MOD(:I, 97), 2, '0'), '123.456.' || LPAD(MOD(:I, 1000), 3, '0') || '-' || LPAD(MOD(:I, 97), 2, '0')), "
        "'Fornecedor ' || :I || ' Comercio e Servicos Ltda', 'Rua Projetada ' || :I || ', ' || MOD(:I, 900) || "
        "' - Centro', '(88)3547-' || LPAD(MOD(:I, 10000), 4, '0'), '63578-000', 'Sao Joaquim do Acude Velho', 'CE'); "
        "I = I + 1; END END^\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FK_CONTRATOS, FK_CADLICITACAO, FICHA, CODIF, "
        "CODOBRA, DB, DATAE, NEMPG, TPEM, PRODU, VADEM, SATUA, LICIT, CATEC, TCMCE_TIPOFOLHA, SUBEM) "
        "SELECT 700000 + :I, 700000 + :I, D.PK_DESDIS, 700000 + MOD(:I, 2000), IIF(MOD(:I, 10) = 0, 400001, NULL), "
        "IIF(MOD(:I, 10) = 0, 400002, NULL), D.FICHA, 700000 + MOD(:I, 2000), IIF(MOD(:I, 50) = 0, 12, NULL), -1, "
        "DATEADD(MOD(:I, 365) DAY TO DATE '2023-01-01'), 700000 + :I, IIF(MOD(:I, 3) = 0, 'ES', 'OR'), "
        "'Valor que se empenha para atender as despesas da unidade com o fornecimento nº ' || :I || "
        "', conforme requisição e autorização do ordenador de despesas, referente ao exercício de 2023.', "
        "100 + MOD(:I, 9000) + MOD(:I, 97) / 100.0, 50000 - MOD(:I, 40000), IIF(MOD(:I, 4) = 0, 'DISPENSA', "
        "'L' || LPAD(MOD(:I, 50), 4, '0') || '/2023'), D.CATEC, '00', 0 "
        "FROM DESDIS D WHERE D.FICHA = 1 + MOD(:I, 30); I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "%2;\n"
        "COMMIT;\n"
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO KALDE_DCD_NE601 (MES_REF, TIPODOC, MUNICOD, EXERCORC, CODORG, CODUNIDORC, DTEMISSNOTAEMP, "
        "NUMNOTAEMP, DTREFDOC) VALUES ('01', '601', '057', '202300', '03', '01', '20221215', "
        "'9' || LPAD(:I, 7, '0'), '202301'); I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n")
                             .arg(kNe601Rows)
                             .arg(engine::ExportarSQLTabela(ne601()));
    return fill;
}

BaseGrande &fixtureNE601()
{
    static BaseGrande f(preencherNE601());
    return f;
}

BaseGrande &fixture()
{
    static BaseGrande f(preencherCB106());
    return f;
}

std::map<std::string, double> g_secondsPer100k;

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

Medida medidaCB106() { return {"", fixture().dir.path(), fixture().database, &cb106(), params(), "-X"}; }
Medida medidaNE601()
{
    return {"ne601_", fixtureNE601().dir.path(), fixtureNE601().database, &ne601(), yearParams(), "Valor que se empenha"};
}

std::string nome(const Medida &m, const char *what) { return std::string(m.prefixo) + what; }

// isql-fb opens the file itself, so the program holds no connection meanwhile.
void medirIsql(benchmark::State &state, const Medida &m)
{
    QFile script(m.pasta + "/dump.sql");
    script.open(QIODevice::WriteOnly);
    script.write(engine::TArquivo(*m.tipo, m.params).GerarSQL().toUtf8() + ";\n");
    script.close();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess isql;
        isql.start("isql-fb", {"-q", "-ch", "UTF8", "-user", "QTRVORN8", "-i", script.fileName(), "-o",
                               m.pasta + "/dump.txt", m.database});
        isql.waitForFinished(600000);
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (isql.exitCode() != 0)
            state.SkipWithError(isql.readAllStandardError().constData());
        QFile dump(m.pasta + "/dump.txt");
        dump.open(QIODevice::ReadOnly);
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
        q.setForwardOnly(true);
        q.exec(engine::TArquivo(*m.tipo, m.params).GerarSQL());
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
        report(state, nome(m, "fetch").c_str(), timer.nsecsElapsed() / 1e9, rows);
        q.finish();
        con.close();
        con = QSqlDatabase();
        shell::closeYearConnection(connection);
    }
}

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
        arquivo.setFuncError([&](const QString &, const QString &, int, const QString &, const QString &) { ++findings; });
        arquivo.Gerar(con);
        arquivo.Exportar(m.pasta + "/out");
        const int rows = int(arquivo.Linhas().size());
        report(state, nome(m, "record").c_str(), timer.nsecsElapsed() / 1e9, rows);
        state.counters["findings"] = findings;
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
BENCHMARK(BM_RecordCB106)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFetch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordNE601)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtFetchNE601)->Iterations(1)->Unit(benchmark::kMillisecond);

// The responsible persons of the registration benchmarks.
BaseGrande &fixturePessoas();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QDir().mkpath(fixture().dir.path() + "/out");
    QDir().mkpath(fixtureNE601().dir.path() + "/out");
    fixturePessoas(); // filled by isql-fb before anything attaches
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_secondsPer100k.count("record") && g_secondsPer100k.count("isql") && g_secondsPer100k.count("fetch")) {
        const double record = g_secondsPer100k["record"];
        std::printf("\nCB 106, seconds per 100,000 rows: record %.3f, isql-fb dump %.3f, Qt fetch %.3f\n", record,
                    g_secondsPer100k["isql"], g_secondsPer100k["fetch"]);
        std::printf("record / isql-fb = %.2f (aim <= 1.0); record / Qt fetch = %.2f (aim <= 2.0)\n",
                    record / g_secondsPer100k["isql"], record / g_secondsPer100k["fetch"]);
    }
    if (g_secondsPer100k.count("ne601_record") && g_secondsPer100k.count("ne601_isql")
        && g_secondsPer100k.count("ne601_fetch")) {
        const double record = g_secondsPer100k["ne601_record"];
        std::printf("\nNE 601 over a year of %d commitments, seconds per 100,000 rows: record %.3f, isql-fb dump %.3f, "
                    "Qt fetch %.3f\n",
                    kNe601Rows, record, g_secondsPer100k["ne601_isql"], g_secondsPer100k["ne601_fetch"]);
        std::printf("record / isql-fb = %.2f; record / Qt fetch = %.2f\n", record / g_secondsPer100k["ne601_isql"],
                    record / g_secondsPer100k["ne601_fetch"]);
    }
    benchmark::Shutdown();
    return 0;
}
