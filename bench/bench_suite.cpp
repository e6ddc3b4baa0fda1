// Whole-month, single-record and import measures. Every measure that attaches
// to a database runs in a process of its own: the embedded engine locks the
// file to one process, so isql-fb can run between them, and each measure's
// memory is its own.
//
//   bench_suite month <scale> <folder> [timeout-seconds]   month of February, every group
//   bench_suite single <folder> [repetitions]              CB 106 and NE 601, interleaved, medians
//   bench_suite import <folder> [rows]                     NE 601 and CB 106 files imported
//   bench_suite legacy <scale> <folder> [repetitions]      legacy month of February beside the new one
//   bench_suite year <scale> <folder>                      12 months, every group, both generators
//   bench_suite keep cb106|ne601                           builds one single-record database and keeps it
//   bench_suite sql <class> <first-day> <last-day>         prints a record's query ("TBALBD302" "01.06.2023" "30.06.2023")
//   bench_suite floor-sql <database> <class> <first> <last> prints the statements of a record's floor
//   bench_suite record-year <database> <class> <folder> [reps] one record's months split by what they do
#include "arquivo.h"
#include "bases_grandes.h"
#include "medidas.h"
#include "mes_legado.h"
#include "municipio_sintetico.h"
#include "piso.h"
#include "registry.h"
#include "time_zone.h"
#include "year_database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <vector>

namespace {

const QString kFevIni = QStringLiteral("01.02.2023");
const QString kFevFim = QStringLiteral("28.02.2023");

QString textoSql(const QString &classe, const QString &ini, const QString &fim)
{
    return engine::TArquivo(*engine::recordTypeByClass(classe), bench::parametros(ini, fim)).GerarSQL();
}

void imprimir(const bench::Medida &m)
{
    std::printf("%.6f %lld %.1f %.1f %.3f\n", m.segundos, m.linhas, m.bytesMantidosPorLinha, m.picoPorLinha, m.cpu);
}

struct Resultado {
    bool ok = false;
    bench::Medida m;
    QString erro;
};

/// One measure in a child process; not ok on a failure or past the timeout.
Resultado filho(const QStringList &args, int timeoutSeg, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), args);
    Resultado r;
    if (!p.waitForFinished(timeoutSeg * 1000)) {
        p.kill();
        p.waitForFinished();
        r.erro = QStringLiteral("> %1 s").arg(timeoutSeg);
        return r;
    }
    const QList<QByteArray> campos = p.readAllStandardOutput().trimmed().split(' ');
    if (p.exitCode() != 0 || campos.size() != 5) {
        r.erro = QString::fromUtf8(p.readAllStandardError()).left(300);
        return r;
    }
    r.ok = true;
    r.m = {campos[0].toDouble(), campos[1].toLongLong(), campos[2].toDouble(), campos[3].toDouble(), campos[4].toDouble()};
    return r;
}

/// CPU seconds of the children reaped so far.
double cpuDosFilhos()
{
    struct rusage uso {};
    getrusage(RUSAGE_CHILDREN, &uso);
    return uso.ru_utime.tv_sec + uso.ru_stime.tv_sec + (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

/// CPU seconds of the last isql-fb run, and what it printed beside the
/// dumped rows (its statistics, when they are on).
double g_cpuIsql = 0;
QByteArray g_saidaIsql;

/// isql-fb dumping the query to a file: seconds, or a negative number past the timeout.
double isql(const QString &database, const QString &sql, const QString &pasta, int timeoutSeg)
{
    const double cpuAntes = cpuDosFilhos();
    QFile script(pasta + "/dump.sql");
    script.open(QIODevice::WriteOnly);
    script.write(sql.toUtf8() + ";\n");
    script.close();
    // isql-fb adds to an output file that exists: each dump starts anew.
    QFile::remove(pasta + "/dump.txt");
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    p.start("isql-fb", {"-q", "-ch", "UTF8", "-user", "QTRVORN8", "-i", script.fileName(), "-o", pasta + "/dump.txt", database});
    if (!p.waitForFinished(timeoutSeg * 1000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    g_cpuIsql = cpuDosFilhos() - cpuAntes;
    g_saidaIsql = p.readAllStandardOutput();
    return timer.nsecsElapsed() / 1e9;
}

QString criarBase(const QString &pasta)
{
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    QProcess create;
    create.start(QStringLiteral(KALDE_CREATE_DB), {pasta, "2023"});
    create.waitForFinished(120000);
    return pasta + "/ARQ2023/VORN2023.FDB";
}

/// The machine's load average of the last minute: the measures share it.
double carga()
{
    QFile f("/proc/loadavg");
    f.open(QIODevice::ReadOnly);
    return f.readAll().split(' ').value(0).toDouble();
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

/// A fresh demo database in `pasta` made into the synthetic municipality of
/// `escala` (in a child process); its path, or empty (said on stderr) when
/// it could not be built.
QString municipioSintetico(const QString &pasta, double escala, double *segundos)
{
    const QString db = criarBase(pasta);
    QElapsedTimer t;
    t.start();
    const Resultado montagem = filho({"build", db, QString::number(escala)}, 3600);
    if (!montagem.ok) {
        std::fprintf(stderr, "build: %s\n", qPrintable(montagem.erro));
        return {};
    }
    *segundos = t.nsecsElapsed() / 1e9;
    return db;
}

int mes(const QStringList &a)
{
    const double escala = a.value(2).toDouble();
    const QString pasta = QDir(a.value(3)).absolutePath();
    const int timeout = a.value(4, "600").toInt();
    double montagem = 0;
    const QString db = municipioSintetico(pasta, escala, &montagem);
    if (db.isEmpty())
        return 1;
    std::printf("# scale %.2f built in %.1f s; February 2023, every group\n", escala, montagem);
    std::printf("%-6s %-7s %8s %10s %10s %9s %9s\n", "group", "record", "lines", "time_s", "isql_s", "kept_B/l", "peak_B/l");
    double soma = 0, somaIsql = 0;
    for (const engine::RecordType &tipo : engine::registro()) {
        const QString sql = textoSql(tipo.className(), kFevIni, kFevFim);
        if (sql.trimmed().isEmpty())
            continue;
        const double ti = isql(db, sql, pasta, timeout);
        const Resultado r = filho({"record", db, tipo.className(), kFevIni, kFevFim}, timeout);
        const QString tempo = r.ok ? QString::number(r.m.segundos, 'f', 3) : r.erro.left(12);
        std::printf("%-6s %-7s %8lld %10s %10s %9.0f %9.0f\n", qPrintable(tipo.grupo), qPrintable(tipo.bloco()),
                    r.ok ? r.m.linhas : -1, qPrintable(tempo), ti < 0 ? qPrintable(QStringLiteral("> %1").arg(timeout)) : qPrintable(QString::number(ti, 'f', 3)),
                    r.m.bytesMantidosPorLinha, r.m.picoPorLinha);
        std::fflush(stdout);
        soma += r.ok ? r.m.segundos : timeout;
        somaIsql += ti < 0 ? timeout : ti;
    }
    std::printf("# month: %.1f s through the engine, %.1f s of isql-fb dumps (timeouts counted as %d s)\n", soma, somaIsql, timeout);
    return 0;
}

int unico(const QStringList &a)
{
    const QString pasta = QDir(a.value(2)).absolutePath();
    const int reps = a.value(3, "5").toInt();
    QDir().mkpath(pasta);
    struct Caso {
        const char *nome;
        QString classe, ini, fim, database;
    };
    bench::BaseGrande cb(bench::preencherCB106());
    bench::BaseGrande ne(bench::preencherNE601());
    const std::vector<Caso> casos = {
        {"CB 106", "TBASCB106", "01.01.2023", "31.01.2023", cb.database},
        {"NE 601", "TDCDNE601", "01.01.2023", "31.12.2023", ne.database},
    };
    QProcessEnvironment semTz = QProcessEnvironment::systemEnvironment();
    semTz.remove("TZ");
    semTz.insert("BENCH_KEEP_TZ", "1");
    std::map<std::string, std::vector<double>> tempos;
    std::map<std::string, double> linhas, mantidos, picos;
    for (int r = 0; r < reps; ++r) {
        for (const Caso &c : casos) {
            const QString sql = textoSql(c.classe, c.ini, c.fim);
            const std::string n = c.nome;
            tempos[n + " isql-fb"].push_back(isql(c.database, sql, pasta, 600));
            tempos[n + " isql-fb cpu"].push_back(g_cpuIsql);
            QFile f(pasta + "/q.sql");
            f.open(QIODevice::WriteOnly);
            f.write(sql.toUtf8());
            f.close();
            const Resultado cli = filho({"fetch-raw", c.database, f.fileName()}, 600);
            const Resultado qt = filho({"fetch-qt", c.database, f.fileName()}, 600);
            const Resultado reg = filho({"record", c.database, c.classe, c.ini, c.fim}, 600);
            const Resultado regSemTz = filho({"record", c.database, c.classe, c.ini, c.fim}, 600, semTz);
            tempos[n + " raw client"].push_back(cli.m.segundos);
            tempos[n + " Qt fetch"].push_back(qt.m.segundos);
            tempos[n + " record"].push_back(reg.m.segundos);
            tempos[n + " record, TZ unset"].push_back(regSemTz.m.segundos);
            tempos[n + " raw client cpu"].push_back(cli.m.cpu);
            tempos[n + " Qt fetch cpu"].push_back(qt.m.cpu);
            tempos[n + " record cpu"].push_back(reg.m.cpu);
            linhas[n] = reg.m.linhas;
            mantidos[n] = reg.m.bytesMantidosPorLinha;
            picos[n] = reg.m.picoPorLinha;
        }
    }
    std::printf("# medians of %d interleaved runs, seconds\n", reps);
    for (const Caso &c : casos) {
        const std::string n = c.nome;
        const double reg = mediana(tempos[n + " record"]);
        std::printf("%s (%.0f lines): record %.3f | isql-fb %.3f | Qt fetch %.3f | raw client %.3f | record with TZ unset %.3f\n",
                    c.nome, linhas[n], reg, mediana(tempos[n + " isql-fb"]), mediana(tempos[n + " Qt fetch"]),
                    mediana(tempos[n + " raw client"]), mediana(tempos[n + " record, TZ unset"]));
        std::printf("   record/isql-fb %.2f, record/Qt fetch %.2f, record/raw %.2f; TZ unset/set %.2f; kept %.0f B/line, peak %.0f B/line\n",
                    reg / mediana(tempos[n + " isql-fb"]), reg / mediana(tempos[n + " Qt fetch"]),
                    reg / mediana(tempos[n + " raw client"]), mediana(tempos[n + " record, TZ unset"]) / reg, mantidos[n], picos[n]);
        const double cpu = mediana(tempos[n + " record cpu"]);
        std::printf("   CPU seconds: record %.3f | isql-fb %.3f | Qt fetch %.3f | raw client %.3f; record/isql-fb %.2f, record/raw %.2f\n",
                    cpu, mediana(tempos[n + " isql-fb cpu"]), mediana(tempos[n + " Qt fetch cpu"]),
                    mediana(tempos[n + " raw client cpu"]), cpu / mediana(tempos[n + " isql-fb cpu"]),
                    cpu / mediana(tempos[n + " raw client cpu"]));
    }
    std::printf("# load %.1f\n", carga());
    return 0;
}

/// A file of `n` lines of a record type, every field filled to about two
/// thirds of its size, some accented.
void escreverArquivo(const QString &caminho, const engine::RecordType &tipo, int n)
{
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    const engine::LineLayout &layout = tipo.layout->linha;
    QByteArray linha;
    for (int i = 0; i < n; ++i) {
        linha.clear();
        bool primeiro = true;
        for (int idx : layout.exported()) {
            const int tam = std::max(1, layout.fields().at(idx).validacao->MaxLen());
            QString v;
            if (primeiro)
                v = tipo.numero;
            else if (tam <= 12)
                v = QString::number(i).right(tam);
            else
                v = QStringLiteral("Aquisição nº %1 de material de consumo para a secretaria de saúde do município").arg(i).left(tam * 2 / 3);
            if (!primeiro)
                linha += ',';
            linha += '"' + v.toUtf8() + '"';
            primeiro = false;
        }
        linha += "\r\n";
        f.write(linha);
    }
}

int importacao(const QStringList &a)
{
    const QString pasta = QDir(a.value(2)).absolutePath();
    const int n = a.value(3, "100000").toInt();
    std::printf("# import of %d lines a file, rows/s (median of 3)\n", n);
    for (const char *classe : {"TDCDNE601", "TBASCB106"}) {
        const engine::RecordType &tipo = *engine::recordTypeByClass(classe);
        const QString arquivos = pasta + "/files-" + classe;
        QDir(arquivos).removeRecursively();
        QDir().mkpath(arquivos);
        const QString nome = tipo.codigo + "202302." + tipo.grupo;
        escreverArquivo(arquivos + "/" + nome, tipo, n);
        const qint64 bytes = QFileInfo(arquivos + "/" + nome).size();
        std::vector<double> lote, preparado, cpuLote, cpuPreparado;
        double picoLote = 0, picoPreparado = 0;
        for (int r = 0; r < 3; ++r) {
            const QString db = criarBase(pasta + "/import-db");
            const Resultado a1 = filho({"import-one", db, arquivos, "batch"}, 1200);
            const QString db2 = criarBase(pasta + "/import-db");
            const Resultado a2 = filho({"import-one", db2, arquivos, "prepared"}, 1200);
            if (!a1.ok || !a2.ok)
                std::fprintf(stderr, "import: %s %s\n", qPrintable(a1.erro), qPrintable(a2.erro));
            lote.push_back(a1.m.linhas / a1.m.segundos);
            preparado.push_back(a2.m.linhas / a2.m.segundos);
            cpuLote.push_back(a1.m.linhas / a1.m.cpu);
            cpuPreparado.push_back(a2.m.linhas / a2.m.cpu);
            picoLote = a1.m.picoPorLinha * a1.m.linhas;
            picoPreparado = a2.m.picoPorLinha * a2.m.linhas;
        }
        std::printf("%s (%lld columns, file %.1f MB): the import %.0f rows/s (%.0f rows a CPU second); "
                    "Qt's prepared INSERT per row %.0f rows/s (%.0f); resident growth %.1f MB vs %.1f MB; load %.1f\n",
                    qPrintable(tipo.bloco()), qlonglong(tipo.layout->linha.exported().size()), bytes / 1e6, mediana(lote),
                    mediana(cpuLote), mediana(preparado), mediana(cpuPreparado), picoLote / 1e6, picoPreparado / 1e6,
                    carga());
    }
    return 0;
}

/// A child's standard output, or an empty list on a failure or past the timeout.
QList<QByteArray> saidaDoFilho(const QStringList &args, int timeoutSeg)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), args);
    if (!p.waitForFinished(timeoutSeg * 1000)) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "%s: > %d s\n", qPrintable(args.value(0)), timeoutSeg);
        return {};
    }
    if (p.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.value(0)), p.readAllStandardError().left(600).constData());
        return {};
    }
    return p.readAllStandardOutput().trimmed().split('\n');
}

/// Each part of a month (writer or record) as "code file seconds lines cpu".
void imprimirPartes(const QList<bench::TempoEscritor> &partes)
{
    for (const bench::TempoEscritor &e : partes)
        std::printf("%s %s %.6f %lld %.6f\n", qPrintable(e.codigo), qPrintable(e.arquivo), e.segundos, e.linhas, e.cpu);
}

/// A whole month measured in a child process: its first line "seconds cpu
/// [resident-peak]", then its parts as imprimirPartes writes them.
struct MesMedido {
    double segundos = 0;
    double cpu = 0;
    double pico = 0;
    QList<bench::TempoEscritor> partes;
};

std::optional<MesMedido> lerMes(const QList<QByteArray> &l)
{
    if (l.isEmpty())
        return std::nullopt;
    const QList<QByteArray> total = l.first().split(' ');
    MesMedido m{total.value(0).toDouble(), total.value(1).toDouble(), total.value(2).toDouble(), {}};
    for (qsizetype i = 1; i < l.size(); ++i) {
        const QList<QByteArray> c = l[i].split(' ');
        m.partes << bench::TempoEscritor{QString::fromUtf8(c.value(0)), QString::fromUtf8(c.value(1)), c.value(2).toDouble(),
                                         c.value(3).toLongLong(), c.value(4).toDouble()};
    }
    return m;
}

std::optional<MesMedido> mesLegadoNoFilho(const QString &db, const QString &pasta, const QString &mesTexto)
{
    return lerMes(saidaDoFilho({"legacy-month", db, pasta + "/legado", mesTexto}, 7200));
}

std::optional<MesMedido> mesNovoNoFilho(const QString &db, const QString &pasta, const QString &ini, const QString &fim)
{
    return lerMes(saidaDoFilho({"new-month", db, pasta + "/novo", ini, fim}, 7200));
}

/// The legacy writers' queries of a month, with their values pasted in, keyed
/// "code file"; written by a child, so that isql-fb can open the file after it.
std::vector<std::pair<QString, QString>> consultasLegadasNoFilho(const QString &db, const QString &pasta, const QString &mesTexto)
{
    std::vector<std::pair<QString, QString>> out;
    for (const QByteArray &l : saidaDoFilho({"legacy-sql", db, pasta + "/sql", mesTexto}, 600)) {
        const QList<QByteArray> c = l.split(' ');
        QFile f(pasta + "/sql/" + QString::fromUtf8(c.value(0)) + ".sql");
        f.open(QIODevice::ReadOnly);
        out.emplace_back(QString::fromUtf8(c.value(1) + ' ' + c.value(2)), QString::fromUtf8(f.readAll()));
    }
    return out;
}

/// What isql-fb prints on its standard output running `script`, written to
/// `nome` in `pasta`, on the database.
QByteArray saidaDoIsql(const QString &db, const QString &pasta, const char *nome, const QByteArray &script)
{
    QFile f(pasta + QLatin1Char('/') + QLatin1String(nome));
    f.open(QIODevice::WriteOnly);
    f.write(script);
    f.close();
    QProcess p;
    p.start("isql-fb", {"-q", "-ch", "UTF8", "-user", "QTRVORN8", "-i", f.fileName(), db});
    p.waitForFinished(3600000);
    return p.readAllStandardOutput();
}

/// How many commitments the year holds, as isql-fb counts them.
QString empenhosDoAno(const QString &db, const QString &pasta)
{
    return QString::fromUtf8(saidaDoIsql(db, pasta, "count.sql", "SELECT COUNT(*) FROM DESPES WHERE VADEM > 0;\n"))
        .simplified()
        .section(' ', -1);
}

/// February of every legacy writer on one frame, the whole legacy month and
/// the new generator's month on the same database, interleaved; each
/// writer's median beside isql-fb running its query.
int legado(const QStringList &a)
{
    const double escala = a.value(2).toDouble();
    const QString pasta = QDir(a.value(3)).absolutePath();
    const int reps = a.value(4, "3").toInt();
    const QString mes = QStringLiteral("02 - Fevereiro");
    double montagem = 0;
    const QString db = municipioSintetico(pasta, escala, &montagem);
    if (db.isEmpty())
        return 1;
    const QString empenhos = empenhosDoAno(db, pasta);
    std::printf("# scale %.3f built in %.1f s: %s commitments in the year; February 2023, every legacy group, "
                "%d interleaved runs, load %.1f at start\n",
                escala, montagem, qPrintable(empenhos), reps, carga());
    std::fflush(stdout);

    std::map<QString, std::vector<double>> tempos, cpus;
    std::map<QString, qint64> linhas;
    QStringList ordem;
    std::vector<double> mesLegado, mesNovo, cpuLegado, cpuNovo, picos, cargas;
    for (int r = 0; r < reps; ++r) {
        const std::optional<MesMedido> l = mesLegadoNoFilho(db, pasta, mes);
        if (!l)
            return 1;
        mesLegado.push_back(l->segundos);
        cpuLegado.push_back(l->cpu);
        picos.push_back(l->pico);
        for (const bench::TempoEscritor &e : l->partes) {
            const QString chave = e.codigo + ' ' + e.arquivo;
            if (r == 0)
                ordem << chave;
            tempos[chave].push_back(e.segundos);
            linhas[chave] = e.linhas;
            cpus[chave].push_back(e.cpu);
        }
        const std::optional<MesMedido> n = mesNovoNoFilho(db, pasta, kFevIni, kFevFim);
        if (!n)
            return 1;
        mesNovo.push_back(n->segundos);
        cpuNovo.push_back(n->cpu);
        cargas.push_back(carga());
    }

    // isql-fb runs each writer's query once, between the measures.
    std::map<QString, double> isqlTempo;
    for (const auto &[chave, sql] : consultasLegadasNoFilho(db, pasta, mes))
        isqlTempo[chave] = isql(db, sql, pasta, 1800);

    const double mesMed = mediana(mesLegado);
    std::printf("%-5s %-8s %8s %9s %9s %9s %7s\n", "code", "file", "lines", "time_s", "cpu_s", "isql_s", "%month");
    for (const QString &chave : ordem) {
        const double med = mediana(tempos[chave]);
        const auto isqlDe = isqlTempo.find(chave);
        const QString ti = isqlDe == isqlTempo.end() ? QStringLiteral("-")
            : isqlDe->second < 0                     ? QStringLiteral("> 1800")
                                                     : QString::number(isqlDe->second, 'f', 3);
        std::printf("%-5s %-8s %8lld %9.3f %9.3f %9s %6.1f%%\n", qPrintable(chave.section(' ', 0, 0)),
                    qPrintable(chave.section(' ', 1, 1)), linhas[chave], med, mediana(cpus[chave]), qPrintable(ti),
                    100 * med / mesMed);
    }
    std::printf("# legacy month %.2f s (CPU %.2f s, resident peak %.0f MB); new generator's month %.2f s (CPU %.2f s); "
                "legacy/new %.2f (CPU %.2f)\n",
                mesMed, mediana(cpuLegado), mediana(picos) / 1e6, mediana(mesNovo), mediana(cpuNovo),
                mesMed / mediana(mesNovo), mediana(cpuLegado) / mediana(cpuNovo));
    std::printf("# runs, legacy:");
    for (double v : mesLegado)
        std::printf(" %.2f", v);
    std::printf("; new:");
    for (double v : mesNovo)
        std::printf(" %.2f", v);
    std::printf("; load after each pair:");
    for (double v : cargas)
        std::printf(" %.1f", v);
    std::printf("\n");
    return 0;
}

/// The legacy window's text of a month of the year ("03 - Março").
QString textoDoMes(int mes)
{
    const QString nome = QLocale(QLocale::Portuguese, QLocale::Brazil).standaloneMonthName(mes);
    return QStringLiteral("%1 - ").arg(mes, 2, 10, QLatin1Char('0')) + nome.left(1).toUpper() + nome.mid(1);
}

/// The elapsed seconds of each statement isql-fb ran with its statistics on,
/// read from what it printed.
std::vector<double> temposDaSaida(const QByteArray &saida)
{
    std::vector<double> tempos;
    for (const QByteArray &linha : saida.split('\n'))
        if (linha.startsWith("Elapsed time="))
            tempos.push_back(linha.mid(13).trimmed().split(' ').value(0).toDouble());
    return tempos;
}

/// The names of the database's own tables and views, as isql-fb lists them.
QSet<QString> relacoesDaBase(const QString &db, const QString &pasta)
{
    QSet<QString> nomes;
    for (const QByteArray &l : saidaDoIsql(db, pasta, "relations.sql",
                                           "SET HEADING OFF;\nSELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0;\n")
                                   .split('\n'))
        if (const QString n = QString::fromUtf8(l).trimmed(); !n.isEmpty())
            nomes.insert(n);
    return nomes;
}

/// Each statement's elapsed seconds, run in one new isql-fb process with its
/// statistics on, as a generator's process meets the tables (empty when
/// isql-fb failed).
std::vector<double> temposDasConsultas(const QString &db, const QStringList &consultas, const QString &pasta)
{
    const std::vector<double> tempos = temposDaSaida(
        saidaDoIsql(db, pasta, "floor.sql", "SET STATS ON;\n" + consultas.join(QStringLiteral(";\n")).toUtf8() + ";\n"));
    if (tempos.size() != size_t(consultas.size())) {
        std::fprintf(stderr, "floor: %zu times for %lld statements\n", tempos.size(), qlonglong(consultas.size()));
        return {};
    }
    return tempos;
}

/// The floor of a month: each part's tables (`leituras`, keyed as the year's
/// parts are) read once within its dates, and each generator's tables read
/// once for the whole month (`mes`), in seconds; one isql-fb process runs
/// every distinct statement once.
struct PisoDoMes {
    std::map<QString, double> partes;
    double novo = 0, legado = 0;
};

PisoDoMes pisoDoMes(const QString &db, const QString &pasta, const std::map<QString, QList<bench::LeituraDeTabela>> &novo,
                    const std::map<QString, QList<bench::LeituraDeTabela>> &legado)
{
    QStringList consultas;
    const auto indices = [&](const QList<bench::LeituraDeTabela> &leituras) {
        std::vector<qsizetype> idx;
        for (const bench::LeituraDeTabela &l : leituras) {
            const QString sql = bench::consultaDoPiso(l);
            qsizetype i = consultas.indexOf(sql);
            if (i < 0) {
                i = consultas.size();
                consultas << sql;
            }
            idx.push_back(i);
        }
        return idx;
    };
    std::map<QString, std::vector<qsizetype>> porParte;
    QList<QList<bench::LeituraDeTabela>> todasNovo, todasLegado;
    for (const auto &[chave, l] : novo) {
        porParte[chave] = indices(l);
        todasNovo << l;
    }
    for (const auto &[chave, l] : legado) {
        porParte[chave] = indices(l);
        todasLegado << l;
    }
    const std::vector<qsizetype> mesNovo = indices(bench::unirLeituras(todasNovo));
    const std::vector<qsizetype> mesLegado = indices(bench::unirLeituras(todasLegado));
    const std::vector<double> tempos = temposDasConsultas(db, consultas, pasta);
    PisoDoMes piso;
    if (tempos.empty())
        return piso;
    const auto soma = [&](const std::vector<qsizetype> &idx) {
        double t = 0;
        for (qsizetype i : idx)
            t += tempos[size_t(i)];
        return t;
    };
    for (const auto &[chave, idx] : porParte)
        piso.partes[chave] = soma(idx);
    piso.novo = soma(mesNovo);
    piso.legado = soma(mesLegado);
    return piso;
}

/// Wall and CPU seconds of a generator over the year, its parts summed, and
/// the floor beside them: what reading their tables once takes.
struct Ano {
    double segundos = 0, cpu = 0, isql = 0, isqlCpu = 0, piso = 0;
    std::map<QString, double> partes, pisos, isqlPartes;

    void somar(const MesMedido &m)
    {
        segundos += m.segundos;
        cpu += m.cpu;
        for (const bench::TempoEscritor &e : m.partes)
            partes[e.codigo + ' ' + e.arquivo] += e.segundos;
    }
    void somarPiso(const PisoDoMes &p, double doMes)
    {
        piso += doMes;
        for (const auto &[chave, t] : p.partes)
            if (partes.count(chave))
                pisos[chave] += t;
    }
    void imprimir(const char *nome) const
    {
        std::printf("# %s: %.1f s (CPU %.1f s); isql-fb on the same queries %.1f s (CPU %.1f s); ratio %.2f; "
                    "floor %.1f s, ratio %.2f\n",
                    nome, segundos, cpu, isql, isqlCpu, isql > 0 ? segundos / isql : 0, piso, piso > 0 ? segundos / piso : 0);
        std::vector<std::pair<double, QString>> ordem;
        for (const auto &[chave, t] : partes)
            ordem.emplace_back(t, chave);
        std::sort(ordem.rbegin(), ordem.rend());
        std::printf("   %-12s %8s %7s %8s %8s %6s %6s\n", "part", "time_s", "%year", "isql_s", "floor_s", "ratio",
                    "isql/f");
        for (size_t i = 0; i < std::min<size_t>(15, ordem.size()); ++i) {
            const auto p = pisos.find(ordem[i].second);
            const double piso = p == pisos.end() ? 0 : p->second;
            const auto q = isqlPartes.find(ordem[i].second);
            const double doIsql = q == isqlPartes.end() ? 0 : q->second;
            std::printf("   %-12s %8.2f %6.1f%% %8.2f %8.2f %6.2f %6.2f\n", qPrintable(ordem[i].second), ordem[i].first,
                        100 * ordem[i].first / segundos, doIsql, piso, piso > 0 ? ordem[i].first / piso : 0,
                        piso > 0 ? doIsql / piso : 0);
        }
    }
};

/// isql-fb running a month's queries in one process, its statistics on; adds
/// its wall and CPU seconds to `ano`, and each query's elapsed seconds to its
/// part (`chaves`, one per query).
void isqlDoMes(Ano &ano, const QString &db, const QStringList &consultas, const QStringList &chaves, const QString &pasta)
{
    // The statistics go to the standard output, the rows to the dump.
    const double t = isql(db, QStringLiteral("SET STATS ON;\n") + consultas.join(QStringLiteral(";\n")), pasta, 7200);
    ano.isql += t < 0 ? 7200 : t;
    ano.isqlCpu += g_cpuIsql;
    if (t < 0)
        return;
    const std::vector<double> tempos = temposDaSaida(g_saidaIsql);
    if (tempos.size() != size_t(chaves.size()))
        return;
    for (qsizetype i = 0; i < chaves.size(); ++i)
        ano.isqlPartes[chaves[i]] += tempos[size_t(i)];
}

/// The twelve months of every group in both generators on the builder's year,
/// each month beside isql-fb running the same queries (one process a month,
/// while no measure holds the file).
int ano(const QStringList &a)
{
    const double escala = a.value(2).toDouble();
    const QString pasta = QDir(a.value(3)).absolutePath();
    double montagem = 0;
    const QString db = municipioSintetico(pasta, escala, &montagem);
    if (db.isEmpty())
        return 1;
    std::printf("# scale %.3f built in %.1f s: %s commitments; the 12 months of 2023, every group, load %.1f at start\n",
                escala, montagem, qPrintable(empenhosDoAno(db, pasta)), carga());
    std::printf("%-5s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s %6s\n", "month", "new_s", "new_cpu", "isql_s",
                "isql_cpu", "floor_s", "legacy_s", "leg_cpu", "isql_s", "isql_cpu", "floor_s", "load");
    std::fflush(stdout);
    const QSet<QString> relacoes = relacoesDaBase(db, pasta);
    Ano novo, legado;
    for (int m = 1; m <= 12; ++m) {
        const QDate primeiro(2023, m, 1);
        const QString ini = primeiro.toString(QStringLiteral("dd.MM.yyyy"));
        const QString fim = primeiro.addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
        const std::optional<MesMedido> n = mesNovoNoFilho(db, pasta, ini, fim);
        const std::optional<MesMedido> l = mesLegadoNoFilho(db, pasta, textoDoMes(m));
        if (!n || !l)
            return 1;
        novo.somar(*n);
        legado.somar(*l);
        const double novoIsql = novo.isql, novoIsqlCpu = novo.isqlCpu;
        QStringList consultas, chaves;
        std::map<QString, QList<bench::LeituraDeTabela>> leiturasNovo, leiturasLegado;
        for (const engine::RecordType &tipo : engine::registro())
            if (const QString sql = textoSql(tipo.className(), ini, fim); !sql.trimmed().isEmpty()) {
                consultas << sql;
                chaves << tipo.bloco() + ' ' + tipo.grupo;
                leiturasNovo[chaves.last()] = bench::tabelasLidas(sql, relacoes);
            }
        isqlDoMes(novo, db, consultas, chaves, pasta);
        const double legadoIsql = legado.isql, legadoIsqlCpu = legado.isqlCpu;
        consultas.clear();
        chaves.clear();
        std::map<QString, QList<QList<bench::LeituraDeTabela>>> porEscritor;
        for (const auto &[chave, sql] : consultasLegadasNoFilho(db, pasta, textoDoMes(m))) {
            // The expense balance's queries come as one text, one query each.
            for (const QString &uma : sql.split(QStringLiteral(";\n"))) {
                consultas << uma;
                chaves << chave;
            }
            porEscritor[chave] << bench::tabelasLidas(sql, relacoes);
        }
        for (const auto &[chave, l] : porEscritor)
            leiturasLegado[chave] = bench::unirLeituras(l);
        isqlDoMes(legado, db, consultas, chaves, pasta);
        const PisoDoMes piso = pisoDoMes(db, pasta, leiturasNovo, leiturasLegado);
        novo.somarPiso(piso, piso.novo);
        legado.somarPiso(piso, piso.legado);
        std::printf("%-5d %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %6.1f\n", m, n->segundos, n->cpu,
                    novo.isql - novoIsql, novo.isqlCpu - novoIsqlCpu, piso.novo, l->segundos, l->cpu,
                    legado.isql - legadoIsql, legado.isqlCpu - legadoIsqlCpu, piso.legado, carga());
        std::fflush(stdout);
    }
    novo.imprimir("new generator, year");
    legado.imprimir("legacy generator, year");
    return 0;
}

/// One record over the twelve months of an existing year database, each
/// month's time split by what it does: reading its tables once (the floor),
/// running its query without handing rows out (isql-fb counting them),
/// handing them out (isql-fb dumping them, the raw client fetching them) and
/// the program making its lines; medians of `reps` runs.
int umRegistroNoAno(const QStringList &a)
{
    const QString db = QFileInfo(a.value(2)).absoluteFilePath();
    const QString classe = a.value(3);
    const QString pasta = QDir(a.value(4)).absolutePath();
    const int reps = a.value(5, "3").toInt();
    QDir().mkpath(pasta);
    const QSet<QString> relacoes = relacoesDaBase(db, pasta);
    std::printf("# %s, 2023, medians of %d runs, seconds; load %.1f at start\n", qPrintable(classe), reps, carga());
    std::printf("%-5s %7s %8s %8s %8s %8s %8s %8s %7s\n", "month", "lines", "floor", "counted", "dumped", "raw",
                "record", "rec/flr", "rec/raw");
    double soma[5] = {};
    for (int m = 1; m <= 12; ++m) {
        const QDate primeiro(2023, m, 1);
        const QString ini = primeiro.toString(QStringLiteral("dd.MM.yyyy"));
        const QString fim = primeiro.addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
        const QString sql = textoSql(classe, ini, fim);
        QStringList piso;
        for (const bench::LeituraDeTabela &l : bench::tabelasLidas(sql, relacoes))
            piso << bench::consultaDoPiso(l);
        QFile f(pasta + "/q.sql");
        f.open(QIODevice::WriteOnly);
        f.write(sql.toUtf8());
        f.close();
        std::vector<double> pisos, contadas, despejadas, cruas, registros;
        qint64 linhas = 0;
        for (int r = 0; r < reps; ++r) {
            double p = 0;
            for (double t : temposDasConsultas(db, piso, pasta))
                p += t;
            pisos.push_back(p);
            const std::vector<double> c =
                temposDasConsultas(db, {QStringLiteral("SELECT COUNT(*) FROM (\n") + sql + QStringLiteral("\n)")}, pasta);
            contadas.push_back(c.empty() ? 0 : c[0]);
            despejadas.push_back(isql(db, sql, pasta, 600));
            const Resultado cru = filho({"fetch-raw", db, f.fileName()}, 600);
            const Resultado reg = filho({"record", db, classe, ini, fim}, 600);
            cruas.push_back(cru.m.segundos);
            registros.push_back(reg.m.segundos);
            linhas = reg.m.linhas;
        }
        const double v[5] = {mediana(pisos), mediana(contadas), mediana(despejadas), mediana(cruas), mediana(registros)};
        for (int i = 0; i < 5; ++i)
            soma[i] += v[i];
        std::printf("%-5d %7lld %8.3f %8.3f %8.3f %8.3f %8.3f %8.2f %7.2f\n", m, linhas, v[0], v[1], v[2], v[3], v[4],
                    v[0] > 0 ? v[4] / v[0] : 0, v[3] > 0 ? v[4] / v[3] : 0);
        std::fflush(stdout);
    }
    std::printf("%-5s %7s %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %7.2f   load %.1f\n", "year", "", soma[0], soma[1], soma[2],
                soma[3], soma[4], soma[4] / soma[0], soma[4] / soma[3], carga());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The program names the time zone once at start-up; a measure of the
    // cost without it asks to keep the environment as given.
    if (qEnvironmentVariableIsEmpty("BENCH_KEEP_TZ"))
        platform::fixLocalTimeZone();
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const QString modo = a.value(1);
    if (modo == "month")
        return mes(a);
    if (modo == "single")
        return unico(a);
    if (modo == "import")
        return importacao(a);
    if (modo == "legacy")
        return legado(a);
    if (modo == "year")
        return ano(a);
    if (modo == "record-year")
        return umRegistroNoAno(a);
    if (modo == "legacy-month") {
        const bench::MesLegado m = bench::medirMesLegado(a.value(2), a.value(3), a.value(4));
        std::printf("%.6f %.3f %lld\n", m.segundos, m.cpu, m.picoResidente);
        imprimirPartes(m.escritores);
        return 0;
    }
    if (modo == "new-month") {
        const bench::MesNovo m = bench::medirMesNovo(a.value(2), a.value(3), a.value(4), a.value(5));
        std::printf("%.6f %.6f\n", m.segundos, m.cpu);
        imprimirPartes(m.registros);
        return 0;
    }
    if (modo == "legacy-sql") {
        QDir().mkpath(a.value(3));
        int i = 0;
        for (const auto &[e, sql] : bench::consultasLegadas(a.value(2), a.value(4))) {
            const QString nome = QStringLiteral("%1").arg(++i, 3, 10, QLatin1Char('0'));
            QFile f(a.value(3) + "/" + nome + ".sql");
            f.open(QIODevice::WriteOnly);
            f.write(sql.toUtf8());
            std::printf("%s %s %s\n", qPrintable(nome), qPrintable(e.codigo), qPrintable(e.arquivo));
        }
        return 0;
    }
    if (modo == "floor-sql") {
        // The statements of a record's floor, as the year's measure runs them.
        const QString pasta = QDir::temp().filePath(QStringLiteral("bench-floor"));
        QDir().mkpath(pasta);
        for (const bench::LeituraDeTabela &l :
             bench::tabelasLidas(textoSql(a.value(3), a.value(4), a.value(5)), relacoesDaBase(a.value(2), pasta)))
            std::printf("%s;\n", qPrintable(bench::consultaDoPiso(l)));
        return 0;
    }
    if (modo == "sql") {
        // A record's query for the period, as isql-fb runs it, for profiling by hand.
        std::printf("%s;\n", qPrintable(textoSql(a.value(2), a.value(3), a.value(4))));
        return 0;
    }
    if (modo == "keep") {
        // A large database kept for profiling by hand: its path is printed.
        bench::BaseGrande base(a.value(2) == "ne601" ? bench::preencherNE601() : bench::preencherCB106());
        base.dir.setAutoRemove(false);
        std::printf("%s\n", qPrintable(base.database));
        return 0;
    }
    // The children: one measure each, printed as "seconds lines kept-bytes/line peak-bytes/line".
    if (modo == "build") {
        QSqlDatabase con = shell::openYearConnection("build", {a.value(2), "QTRVORN8", {}, {}});
        const QString erro = bench::ampliarMunicipio(con, a.value(3).toDouble());
        if (!erro.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(erro));
            return 1;
        }
        imprimir({});
        return 0;
    }
    const auto lerSql = [&] {
        QFile f(a.value(3));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    };
    if (modo == "record")
        imprimir(bench::medirRegistro(a.value(2), a.value(3), a.value(4), a.value(5)));
    else if (modo == "fetch-qt")
        imprimir(bench::medirFetchQt(a.value(2), lerSql()));
    else if (modo == "fetch-raw")
        imprimir(bench::medirFetchCliente(a.value(2), lerSql()));
    else if (modo == "import-one")
        imprimir(bench::medirImportacao(a.value(2), a.value(3), a.value(4) == "batch"));
    else {
        std::fprintf(stderr, "usage: bench_suite month <scale> <folder> [timeout] | single <folder> [reps] | import <folder> [rows] | "
                             "legacy <scale> <folder> [reps] | year <scale> <folder> | keep cb106|ne601 | sql <class> <first> <last>\n");
        return 2;
    }
    return 0;
}
