// Runs under tests/scripts/with_firebird_server.sh, which starts a Firebird
// server on 127.0.0.1. The test stops the server while a run goes.
#include "kalde.h"
#include "servidor_de_teste.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

// The run of the test's year database on the test's server, into `pasta`.
void preparar(TKALDE &run, const ServidorDeTeste &servidor, const TestYearDb &db, const QString &pasta,
              std::initializer_list<const char *> grupos)
{
    shell::YearDatabase yd;
    yd.path = servidor.endereco() + ":" + db.databasePath();
    yd.user = "QTRVORN8";
    yd.password = qEnvironmentVariable("KALDE_DB_SENHA");
    run.setDatabase(yd);
    run.setPath(pasta);
    for (const char *g : grupos)
        run.setGerar(g, true);
}

// Turns the event loop until the run says it ended, at most `limiteMs`.
bool esperarFim(const bool &fim, const QElapsedTimer &clock, int limiteMs)
{
    while (!fim && clock.elapsed() < limiteMs)
        QTest::qWait(50);
    return fim;
}

} // namespace


// The server goes down as the run's first record starts: the run ends there
// with one message naming the server and the cause; no record is marked as
// if its data were wrong, and no file is written.
TEST(ServerRun, ServerStoppedDuringAGenerationEndsTheRunWithOneMessage)
{
    const ServidorDeTeste servidor;
    ASSERT_TRUE(servidor.disponivel()) << "run through with_firebird_server.sh";
    const QString server = servidor.endereco();
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    QTemporaryDir out;

    TKALDE run("057", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023");
    preparar(run, servidor, db, out.path(), {"BAS", "ORC", "BAL", "DCR", "LCO", "DCD", "OUT", "CPF", "CTR"});

    QStringList estados; // "code:status", in order
    QStringList achados;
    bool derrubado = false;
    QObject receiver;
    QObject::connect(&run, &TKALDE::progresso, &receiver,
                     [&](const QString &, const QString &c, const QString &, const QString &s) { estados << c + ":" + s; });
    QObject::connect(&run, &TKALDE::erro, &receiver,
                     [&](const QString &, const QString &, int, const QString &d, const QString &) { achados << d; });
    bool fim = false;
    QObject::connect(&run, &TKALDE::fim, &receiver, [&] { fim = true; });
    // Direct: the server is gone before the record's query is sent.
    QObject::connect(
        &run, &TKALDE::progresso, &run,
        [&](const QString &, const QString &c, const QString &, const QString &s) {
            if (c == "OR103" && s == "I" && !derrubado)
                derrubado = servidor.parar();
        },
        Qt::DirectConnection);
    run.start();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(esperarFim(fim, clock, 120000)) << "the run did not end";
    run.wait();
    ASSERT_TRUE(derrubado) << "the server did not stop";

    ASSERT_EQ(achados.size(), 1) << achados.join("\n").toStdString();
    const QString host = server;
    EXPECT_TRUE(achados[0].startsWith("Erro - A conexão com o servidor de banco de dados " + host + " foi perdida ("))
        << achados[0].toStdString();
    EXPECT_TRUE(achados[0].contains("A geração foi interrompida")) << achados[0].toStdString();
    // The record that was cut, and the one generated before it whose file was
    // never written, say they were not generated; none after them began.
    QMap<QString, QString> ultimo;
    for (const QString &e : estados) {
        EXPECT_FALSE(e.endsWith(":E")) << "marked as wrong data: " << e.toStdString();
        ultimo[e.section(':', 0, 0)] = e.section(':', 1);
    }
    EXPECT_EQ(ultimo.keys(), QStringList({"GE101", "OR103"})) << estados.join(" ").toStdString();
    EXPECT_EQ(ultimo.value("GE101"), "A");
    EXPECT_EQ(ultimo.value("OR103"), "A");
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

// The server hangs as the run's first record starts (it keeps the
// connection and answers nothing): the run is given up after TempoConexao
// with one message saying the server did not answer, and no file.
TEST(ServerRun, ServerThatStopsAnsweringEndsTheRunAfterTheTimeLimit)
{
    const ServidorDeTeste servidor;
    ASSERT_TRUE(servidor.disponivel()) << "run through with_firebird_server.sh";
    // Another test may have left the server stopped.
    QTcpSocket porta;
    porta.connectToHost(QStringLiteral("127.0.0.1"), quint16(servidor.endereco().section('/', 1).toUInt()));
    if (!porta.waitForConnected(2000))
        ASSERT_TRUE(servidor.iniciar());
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    db.setIni("BancoDados", "TempoConexao", "4");
    QTemporaryDir out;

    TKALDE run("057", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023");
    preparar(run, servidor, db, out.path(), {"BAS", "BAL", "DCD"});

    QStringList achados;
    std::optional<ServidorDeTeste::Congelado> congelado;
    QObject receiver;
    QObject::connect(&run, &TKALDE::erro, &receiver,
                     [&](const QString &, const QString &, int, const QString &d, const QString &) { achados << d; });
    bool fim = false;
    QObject::connect(&run, &TKALDE::fim, &receiver, [&] { fim = true; });
    QObject::connect(
        &run, &TKALDE::progresso, &run,
        [&](const QString &, const QString &c, const QString &, const QString &s) {
            if (c == "OR103" && s == "I" && !congelado)
                congelado.emplace(servidor);
        },
        Qt::DirectConnection);
    QElapsedTimer clock;
    run.start();
    clock.start();
    ASSERT_TRUE(esperarFim(fim, clock, 60000)) << "the run did not end";
    run.wait();
    ASSERT_TRUE(congelado && congelado->ok()) << "the server was not frozen";
    EXPECT_LT(clock.elapsed(), 20000);

    ASSERT_EQ(achados.size(), 1) << achados.join("\n").toStdString();
    EXPECT_TRUE(achados[0].contains("foi perdida (o servidor de banco de dados não respondeu em 4 segundos"))
        << achados[0].toStdString();
    EXPECT_TRUE(achados[0].contains("A geração foi interrompida")) << achados[0].toStdString();
    EXPECT_EQ(run.conexaoPerdida().isEmpty(), false);
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}
