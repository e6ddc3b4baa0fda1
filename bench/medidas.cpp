/*
 * Measures what generating, fetching and importing records cost in wall time, process CPU, rows
 * and memory. Each measure takes its readings just before the work and subtracts them from the
 * ones taken after it, with connecting left out of the clock. The readings cover the whole
 * process, so measures must not overlap, and the peak has to be reset before the resident baseline
 * is read. A refused connection or a failing query ends the process through qFatal instead of
 * returning a partial result.
 */
#include "medidas.h"

#include "arquivo.h"
#include "conexao_propria.h"
#include "historico.h"
#include "importacao.h"
#include "leitor_linhas.h"
#include "registry.h"
#include "transaction_scope.h"
#include "year_database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <ibase.h>
#include <malloc.h>
#include <sys/resource.h>
#include <vector>

namespace bench {

namespace {

// Takes the number after a label and turns kB into bytes: for "VmRSS:  2048 kB" the label is cut
// off, "2048" is the first word left, and the result is 2097152. The label has to include its
// colon, since only the start of the line is compared. A label that is not found gives 0.
qint64 campoStatus(const char *nome)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(nome))
            return line.mid(qstrlen(nome)).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

// Each measure on a connection of its own, closed before the next one (and
// before isql-fb, which the embedded engine would otherwise lock out).
void comConexao(const QString &database, const std::function<void(QSqlDatabase)> &medir)
{
    QList<shell::UserMessage> recusa;
    // The refusal text arrives in recusa; value(0) yields a default message if the list is empty,
    // so reading it cannot go out of range.
    if (!shell::comConexaoPropria(QStringLiteral("bench"), {database, "QTRVORN8", {}, {}}, medir, QString(), &recusa))
        qFatal("%s", qPrintable(recusa.value(0).text));
}

} // namespace

engine::RunParams parametros(const QString &dataIni, const QString &dataFim)
{
    engine::RunParams p;
    // All values but the period are fixed, so two runs differ only by the dates and the database
    // given.
    p.muniCod = "057";
    p.exercOrc = "202300";
    p.entidades = "1, 2, 3, 4";
    p.dataIni = dataIni;
    p.dataFim = dataFim;
    // The benchmark's databases are made from db/, with every optional column.
    p.colunas = shell::ColunasOpcionais::todas();
    return p;
}

double cpuDoProcesso()
{
    struct rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    // User and system time are summed with their microseconds: 1 s + 600000 us of user and 0 s +
    // 700000 us of system give 1 + 1.3 = 2.3.
    return uso.ru_utime.tv_sec + uso.ru_stime.tv_sec + (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

void zerarPico()
{
    // Writing 5 here makes Linux set VmHWM back to the current resident size. If the file cannot
    // be opened, the peak remains the one since the process started.
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}
qint64 residente() { return campoStatus("VmRSS:"); }
qint64 pico() { return campoStatus("VmHWM:"); }
qint64 heapEmUso()
{
    const struct mallinfo2 m = mallinfo2();
    // Large requests are served by mmap and counted apart in hblkhd; uordblks alone would miss
    // them.
    return qint64(m.uordblks + m.hblkhd);
}

// The class must be one the registry knows, because its record type is dereferenced to build the
// TArquivo.
Medida medirRegistro(const QString &database, const QString &classe, const QString &dataIni, const QString &dataFim)
{
    Medida m;
    const engine::RecordType *tipo = engine::recordTypeByClass(classe);
    comConexao(database, [&](QSqlDatabase con) {
        // The heap baseline is read before the TArquivo exists and compared while it is still
        // alive, so the difference is what it holds on to. Reading it after the lambda would miss
        // that memory.
        const qint64 heapAntes = heapEmUso();
        zerarPico();
        const qint64 antes = residente();
        const double cpuAntes = cpuDoProcesso();
        QElapsedTimer timer;
        timer.start();
        engine::TArquivo arquivo(*tipo, parametros(dataIni, dataFim));
        arquivo.setTipobalancete("C");
        // Errors reported through this callback are dropped, so handling them adds nothing to the
        // time.
        arquivo.setFuncError([](const QString &, const QString &, int, const QString &, const QString &) {});
        arquivo.Gerar(con);
        m.segundos = timer.nsecsElapsed() / 1e9;
        m.cpu = cpuDoProcesso() - cpuAntes;
        m.linhas = qint64(arquivo.Linhas().size());
        // With no lines the divisor is 1, so the whole growth is reported instead of dividing by
        // zero; 2000000 bytes over 1000 lines give 2000 per line.
        const double n = double(std::max<qint64>(m.linhas, 1));
        m.bytesMantidosPorLinha = (heapEmUso() - heapAntes) / n;
        m.picoPorLinha = (pico() - antes) / n;
    });
    return m;
}

Medida medirFetchQt(const QString &database, const QString &sql)
{
    Medida m;
    comConexao(database, [&](QSqlDatabase con) {
        const double cpuAntes = cpuDoProcesso();
        QElapsedTimer timer;
        timer.start();
        QSqlQuery q(con);
        // Forward-only spares Qt from caching the rows already read, which would add memory and
        // time to the fetch.
        q.setForwardOnly(true);
        if (!q.exec(sql))
            qFatal("%s", qPrintable(q.lastError().text()));
        const int colunas = q.record().count();
        while (q.next()) {
            // The values are discarded, but building each QVariant is part of the cost being
            // measured.
            for (int c = 0; c < colunas; ++c)
                (void)q.value(c);
            ++m.linhas;
        }
        m.segundos = timer.nsecsElapsed() / 1e9;
        m.cpu = cpuDoProcesso() - cpuAntes;
    });
    return m;
}

// Follows the client API's order: attach, start, allocate, prepare, execute, fetch, drop, commit,
// detach. Rows are received into raw buffers and only counted, with no conversion of values.
// Attach and detach stay outside the clock.
Medida medirFetchCliente(const QString &database, const QString &sql)
{
    Medida m;
    ISC_STATUS_ARRAY st{};
    const auto verificar = [&](const char *onde) {
        // The status vector signals an error when its first element is 1 and the second is not
        // zero. Each fb_interpret call then moves p on by one message, until it returns 0.
        if (st[0] == 1 && st[1]) {
            char buf[512];
            const ISC_STATUS *p = st;
            QByteArray texto = onde;
            while (fb_interpret(buf, sizeof buf, &p))
                texto += QByteArray(" - ") + buf;
            qFatal("%s", texto.constData());
        }
    };
    QByteArray dpb(1, char(isc_dpb_version1));
    // Each item is a tag, one length byte and the value, so a value may have at most 255 bytes.
    // The eight-character user name takes 10 bytes in all.
    const auto param = [&](char tag, const QByteArray &v) {
        dpb.append(tag);
        dpb.append(char(v.size()));
        dpb.append(v);
    };
    param(isc_dpb_user_name, "QTRVORN8");
    param(isc_dpb_lc_ctype, "UTF8");
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    const QByteArray nome = database.toUtf8();
    isc_attach_database(st, short(nome.size()), nome.constData(), &db, short(dpb.size()), dpb.constData());
    verificar("attach");

    const double cpuAntes = cpuDoProcesso();
    QElapsedTimer timer;
    timer.start();
    static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
    isc_start_transaction(st, &tr, 1, &db, short(sizeof tpb), tpb);
    verificar("transaction");
    isc_dsql_allocate_statement(st, &db, &stmt);
    verificar("allocate");
    // XSQLDA ends in an array of columns, so its memory is allocated by column count. It starts
    // with room for one, and prepare reports the real count in sqld.
    std::vector<char> daMem(XSQLDA_LENGTH(1));
    XSQLDA *da = reinterpret_cast<XSQLDA *>(daMem.data());
    da->version = SQLDA_VERSION1;
    da->sqln = 1;
    const QByteArray texto = sql.toUtf8();
    isc_dsql_prepare(st, &tr, &stmt, 0, texto.constData(), 3, da);
    verificar("prepare");
    if (da->sqld > da->sqln) {
        // The count is copied first because assign replaces the memory da points into. With 12
        // columns, 12 > 1, so the area is rebuilt for 12 and describe fills it again.
        const int n = da->sqld;
        daMem.assign(XSQLDA_LENGTH(n), 0);
        da = reinterpret_cast<XSQLDA *>(daMem.data());
        da->version = SQLDA_VERSION1;
        da->sqln = short(n);
        isc_dsql_describe(st, &stmt, 1, da);
        verificar("describe");
    }
    // The descriptor keeps raw pointers into these vectors, so they must not be resized again and
    // must outlive the fetch loop.
    std::vector<std::vector<char>> dados(da->sqld);
    std::vector<short> nulos(da->sqld);
    for (int i = 0; i < da->sqld; ++i) {
        XSQLVAR &v = da->sqlvar[i];
        int tamanho = v.sqllen;
        // The lowest bit of sqltype only marks a nullable column and is masked off. Varying text
        // carries a two-byte length before its characters, so a sqllen of 80 needs 82 bytes.
        if ((v.sqltype & ~1) == SQL_VARYING)
            tamanho += 2;
        dados[i].resize(std::max(tamanho, 8));
        v.sqldata = dados[i].data();
        v.sqlind = &nulos[i];
    }
    isc_dsql_execute(st, &tr, &stmt, 1, nullptr);
    verificar("execute");
    // Zero means a row was delivered; the end of the cursor gives 100 and stops the loop.
    while (isc_dsql_fetch(st, &stmt, 1, da) == 0)
        ++m.linhas;
    isc_dsql_free_statement(st, &stmt, DSQL_drop);
    // The transaction has to end before the detach, which Firebird refuses while one is active.
    isc_commit_transaction(st, &tr);
    m.segundos = timer.nsecsElapsed() / 1e9;
    m.cpu = cpuDoProcesso() - cpuAntes;
    isc_detach_database(st, &db);
    return m;
}

Medida medirImportacao(const QString &database, const QString &pasta, bool lote)
{
    Medida m;
    comConexao(database, [&](QSqlDatabase con) {
        // Runs before the clock starts, so checking the tables is not counted as import time.
        for (const engine::RecordType &t : engine::registro())
            if (t.layout)
                engine::VerificarTabela(con, t);
        zerarPico();
        const qint64 antes = residente();
        const double cpuAntes = cpuDoProcesso();
        QElapsedTimer timer;
        timer.start();
        if (lote) {
            engine::ImportadorArquivos importador(con, "2023");
            const engine::ResumoImportacao r = importador.importar(pasta, [](const shell::UserMessage &msg) {
                qWarning("%s", qPrintable(msg.text));
            });
            m.linhas = r.linhasGravadas;
        } else {
            // What the import did before: one prepared INSERT per row, one transaction per file.
            for (const QFileInfo &info : QDir(pasta).entryInfoList(QDir::Files, QDir::Name)) {
                // The file name picks the record type: "10xxxx03.ABC" gives code "10" and group
                // "ABC", and its seventh and eighth characters, "03", become the first bound
                // value. Each file in the folder must match a type with a layout, since tipo is
                // dereferenced below.
                const QString codigo = info.completeBaseName().left(2);
                const engine::RecordType *tipo = nullptr;
                for (const engine::RecordType &t : engine::registro())
                    if (t.layout && t.codigo == codigo && t.grupo == info.suffix())
                        tipo = &t;
                QStringList colunas, marcas;
                // Names and placeholders grow together, so position n of the INSERT is column n of
                // colunasHistorico.
                for (const engine::ColunaHistorico &c : engine::colunasHistorico(*tipo)) {
                    colunas << c.nome;
                    marcas << "?";
                }
                shell::TransactionScope transacao(con);
                QSqlQuery ins(con);
                ins.prepare("INSERT INTO " + tipo->tabelaHistorico() + " (" + colunas.join(", ") + ") VALUES ("
                            + marcas.join(", ") + ")");
                QFile f(info.filePath());
                f.open(QIODevice::ReadOnly);
                engine::LeitorLinhas leitor(&f);
                QString linha;
                while (leitor.proxima(&linha)) {
                    const QStringList v = engine::ImportadorArquivos::campos(linha);
                    // Position 0 is taken by the file name's part, so the line's fields shift by
                    // one: v[0] goes to position 1. The first history column must therefore be the
                    // one that is not in the line.
                    ins.bindValue(0, info.completeBaseName().mid(6, 2));
                    for (int c = 0; c < v.size(); ++c)
                        ins.bindValue(c + 1, v[c]);
                    if (!ins.exec())
                        qFatal("%s", qPrintable(ins.lastError().text()));
                    ++m.linhas;
                }
                transacao.commit();
            }
        }
        m.segundos = timer.nsecsElapsed() / 1e9;
        m.cpu = cpuDoProcesso() - cpuAntes;
        m.picoPorLinha = (pico() - antes) / double(std::max<qint64>(m.linhas, 1));
    });
    return m;
}

} // namespace bench
