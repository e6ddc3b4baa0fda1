// A browse grid over 100,000 responsible persons: opening reads one batch,
// scrolling reads the next ones, against reading every row first; and a
// save of 1,000 changed rows in one transaction with prepared statements.
#include "bases_grandes.h"
#include "record_set.h"
#include "transaction_scope.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <benchmark/benchmark.h>

namespace {
constexpr int kPessoas = 100000;
}

bench::BaseGrande &fixturePessoas()
{
    static bench::BaseGrande f(QStringLiteral(
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 2; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO TCMCE_RESP (CODIGO, GESTOR_CPF, GESTOR_NOME, GESTOR_CARGO, CONT_NOME, PK_TCMCE_RESP, DB) "
        "VALUES (:I, '000.000.000-00', 'Gestor ' || :I, '03', 'Contador ' || :I, -1, -1); I = I + 1; END END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n").arg(kPessoas + 1));
    return f;
}

namespace {

// A connection of the benchmark's own on the big database.
struct Conexao {
    QSqlDatabase db;
    explicit Conexao(const QString &name)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(fixturePessoas().database);
        db.setUserName(QStringLiteral("QTRVORN8"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        db.open();
    }
    ~Conexao()
    {
        const QString name = db.connectionName();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
};

void declara(registrations::RecordSet &rs, const QSqlDatabase &db)
{
    rs.setConnection(db);
    rs.setSelectSql(QStringLiteral("SELECT CODIGO, GESTOR_CPF, GESTOR_NOME, GESTOR_CARGO, CONT_NOME, PK_TCMCE_RESP, DB "
                                   "FROM TCMCE_RESP ORDER BY CODIGO"));
    rs.setBaseTable(QStringLiteral("TCMCE_RESP"));
    rs.setKeyFields({QStringLiteral("CODIGO")});
}

// Open, then scroll ten screens further: only the batches the view asks for.
void BM_BrowseOpenAndScroll(benchmark::State &state)
{
    Conexao con(QStringLiteral("bench_browse"));
    for (auto _ : state) {
        registrations::RecordSet rs;
        declara(rs, con.db);
        QElapsedTimer t;
        t.start();
        rs.open();
        state.counters["open_ms"] = double(t.nsecsElapsed()) / 1e6;
        for (int i = 0; i < 10 && rs.canFetchMore(); ++i)
            rs.fetchMore();
        state.counters["rows_read"] = rs.rowCount();
    }
}

// What a grid that reads everything first would cost.
void BM_BrowseReadEverything(benchmark::State &state)
{
    Conexao con(QStringLiteral("bench_all"));
    for (auto _ : state) {
        registrations::RecordSet rs;
        declara(rs, con.db);
        rs.open();
        rs.fetchAll();
        state.counters["rows_read"] = rs.rowCount();
    }
}

// 1,000 names changed, applied and committed at once.
void BM_SaveThousandChanges(benchmark::State &state)
{
    Conexao con(QStringLiteral("bench_save"));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        registrations::RecordSet rs;
        declara(rs, con.db);
        rs.open();
        while (rs.rowCount() < 1000 && rs.canFetchMore())
            rs.fetchMore();
        const int col = rs.fieldIndex(QStringLiteral("GESTOR_NOME"));
        ++round;
        for (int r = 0; r < 1000; ++r)
            rs.setData(rs.index(r, col), QStringLiteral("Gestor %1 v%2").arg(r).arg(round));
        state.ResumeTiming();
        shell::TransactionScope scope(con.db);
        const int errors = rs.applyUpdates(-1);
        scope.commit();
        state.counters["errors"] = errors;
    }
}

} // namespace

BENCHMARK(BM_BrowseOpenAndScroll)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrowseReadEverything)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveThousandChanges)->Iterations(3)->Unit(benchmark::kMillisecond);
