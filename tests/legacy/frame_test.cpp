// The legacy record-file frame driven by small writers over a real year
// database, on the generation thread.
#include "app_errors.h"
#include "dm_gerar_arquivos.h"
#include "execucoes.h"
#include "funcoes_tce.h"
#include "geracao_legada.h"
#include "listas_locais.h"
#include "zipar.h"
#include "small_tmpfs.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <zip.h>

using namespace legacy;

namespace {

// Drives GeracaoLegada with small writers and checks the files, lists, messages and archive that
// come out of it. An Escritor bundles the query, the field formatters and optional hooks for
// checks, totals and the cover letter; the run calls them on its own thread, with
// TDM_GerarArquivos carrying the state they share. The fixture holds the database, the output
// folder and the run's values, and its rodar starts a run, keeps the event loop turning until the
// run ends and returns it for inspection. Tests must therefore change valores before they call
// rodar.
QString texto(engine::RowReader &row, const char *coluna) { return row.value(QLatin1String(coluna)).toString(); }

// NM.TST: one line per row of the run's entities, an error for a short name,
// the amounts totalled on the cover letter and handed on to later writers.
Escritor escritorNomes()
{
    Escritor e;
    // File name and code together make the name of the tick box that admits the writer, here
    // "chnmtst901". The period goes in before the extension: NM202301.TST.
    e.codigo = "901";
    e.arquivo = "NM.TST";
    e.titulo = "NOMES DE TESTE";
    e.responsaveis = {"PR", "CA", "--"};
    e.envios = {"M", "-", "-", "-"};
    // The placeholders and the values to bind come from the same ValoresExecucao, so their numbers
    // agree. ORDER BY keeps the lines in a fixed order, which the byte comparisons and the
    // sequence numbers of the errors depend on.
    e.consulta = [](const ValoresExecucao &v) {
        return Consulta{"SELECT ID, NOME, VALOR FROM TST_LEGADO WHERE ID IN (" + v.marcadoresEntidades() + ") ORDER BY ID",
                        v.entidadesParaLigar()};
    };
    // The fields are written in this order. STRZERO pads the ID to three digits, so 1 becomes 001,
    // and VALOR_TCM writes two decimals, so 10.5 becomes 10.50. The quotes round the name are
    // added here by the formatter.
    e.campos = {
        {"ID", [](engine::RowReader &r, TDM_GerarArquivos &) { return shell::STRZERO(texto(r, "ID"), 3); }},
        {"NOME", [](engine::RowReader &r, TDM_GerarArquivos &) { return '"' + texto(r, "NOME") + '"'; }},
        {"VALOR", [](engine::RowReader &r, TDM_GerarArquivos &) {
             return shell::VALOR_TCM(r.value("VALOR").toDouble(), 2);
         }},
    };
    // Of the fixture's names only "Ana" is too short for this check. Tests about something else
    // set checar to nullptr, so that its error does not mix with theirs.
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        dm.VerificaTamMin(2, "NOME", texto(r, "NOME"), "Informe o nome completo.");
    };
    // Two sums with different readers: CacheVALOR goes to this file's own cover letter entry, and
    // totais["NM"] can be looked up by a writer that comes later in the same run.
    e.acumular = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        dm.CacheVALOR += r.value("VALOR").toDouble();
        dm.totais["NM"] += r.value("VALOR").toDouble();
    };
    e.oficio = [](TDM_GerarArquivos &dm) { dm.ESCREVE_OFICIO(1, dm.CacheVALOR, "TOTAL"); };
    return e;
}

// VZ.TST: a query without rows, mandatory in January only.
Escritor escritorVazio()
{
    Escritor e;
    e.codigo = "902";
    e.arquivo = "VZ.TST";
    e.titulo = "VAZIO DE TESTE";
    e.responsaveis = {"PR", "--", "--"};
    e.envios = {"M", "-", "-", "-"};
    // The fixture's IDs are 1 to 3, so ID < 0 never matches: the query succeeds and has no rows,
    // which is a different case from a query that fails.
    e.consulta = [](const ValoresExecucao &) { return Consulta{"SELECT ID FROM TST_LEGADO WHERE ID < 0", {}}; };
    e.campos = {{"ID", [](engine::RowReader &r, TDM_GerarArquivos &) { return texto(r, "ID"); }}};
    // Tests switch between a mandatory and an optional empty file through valores.mudarMes: "01 -
    // Janeiro" sets VarMes to "01", and February makes the file optional.
    e.obrigatorio = [](const ValoresExecucao &v) { return v.VarMes == "01"; };
    e.solucaoObrigatorio = "Cadastre os dados.";
    return e;
}

// Owns what must outlive a run: the database, the output folder, the values and the screen
// commands received. comandos is never cleared, so a test that calls rodar more than once finds
// the commands of all its runs there.
class LegacyFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        // In a call of its own ahead of the inserts, since Firebird needs a new table to be
        // committed before other statements can use it.
        db.exec({"CREATE TABLE TST_LEGADO (ID INTEGER, NOME VARCHAR(40), VALOR NUMERIC(15,2))"});
        db.exec({"INSERT INTO TST_LEGADO VALUES (1, 'JOÃO DA CONCEIÇÃO', 10.5)",
                 "INSERT INTO TST_LEGADO VALUES (2, 'Ana', 2.25)",
                 "INSERT INTO TST_LEGADO VALUES (3, 'OUTRA', 100)"});
        base.path = db.databasePath();
        base.user = "QTRVORN8";
        valores.exercicio = "2023";
        valores.mudarMes("01 - Janeiro");
        valores.responsavel = "PR";
        valores.tipoEnvio = "M";
        // escritorNomes compares these numbers with the ID column, so all three rows are selected.
        valores.entidades = {1, 2, 3};
        valores.pasta = out.path();
    }

    // Without a third argument the closing settings keep their defaults. The run is handed back
    // after its thread has ended, so the caller can read the lists and the result without a race.
    std::unique_ptr<GeracaoLegada> rodar(QList<Escritor> escritores, QSet<QString> caixas = {"chnmtst901", "chvztst902"},
                                         const FechamentoGeracao &fechamento = {})
    {
        auto run = std::make_unique<GeracaoLegada>(base, valores, escritores, caixas);
        run->setFechamento(fechamento);
        // With qApp as context the handler runs on the main thread, although the signal comes from
        // the generation thread. It is delivered only while events are processed, which the qWait
        // loop below sees to.
        QObject::connect(run.get(), &GeracaoLegada::comando, qApp, [this](const ComandoTela &c) { comandos << c; });
        bool fim = false;
        QObject::connect(run.get(), &GeracaoLegada::terminou, qApp, [&fim] { fim = true; });
        run->start();
        // Waits for at most 400 x 25 ms, or 10 seconds, and leaves as soon as terminou has
        // arrived.
        for (int i = 0; i < 400 && !fim; ++i)
            QTest::qWait(25);
        EXPECT_TRUE(fim);
        // The signal can arrive before the thread has quite finished, and a QThread must not be
        // destroyed while it still runs.
        run->wait();
        return run;
    }

    // The text "<missing>" tells an absent file from an empty one; both would otherwise read as an
    // empty byte array.
    QByteArray ler(const QString &nome)
    {
        QFile f(QDir(out.path()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    TestYearDb db;
    QTemporaryDir out;
    shell::YearDatabase base;
    ValoresExecucao valores;
    QList<ComandoTela> comandos;
};

TEST_F(LegacyFrameTest, WritesAnsiLinesStatesErrorsAndCoverLetter)
{
    auto run = rodar({escritorNomes(), escritorVazio()});
    // Windows-1252 bytes, CR LF after every line, fields joined by ",".
    EXPECT_EQ(ler("NM202301.TST"), QByteArray("001,\"JO\xC3O DA CONCEI\xC7\xC3O\",10.50\r\n"
                                              "002,\"Ana\",2.25\r\n003,\"OUTRA\",100.00\r\n"));
    // The mandatory file without rows stays, empty.
    EXPECT_EQ(ler("VZ202301.TST"), QByteArray());

    const ListasGeracao &l = run->listas();
    ASSERT_EQ(l.arquivos.size(), 2);
    EXPECT_EQ(l.arquivos[0].nome, "NM202301.TST");
    // State 0 marks a file with errors. It was written all the same, as the bytes above show.
    EXPECT_EQ(l.arquivos[0].status, 0);
    // Not the three lines of the file: for both files with errors the list shows 1 here, and each
    // of them has one error. The file without errors in the next test shows its 3 lines.
    EXPECT_EQ(l.arquivos[0].linhas, 1);
    EXPECT_EQ(l.arquivos[0].descricao, "901-NOMES DE TESTE");
    EXPECT_EQ(l.arquivos[0].salvoEm, QDir(out.path()).filePath("NM202301.TST"));
    EXPECT_EQ(l.arquivos[1].status, 0);
    EXPECT_EQ(l.arquivos[1].linhas, 1);
    EXPECT_EQ(l.arquivos[1].tamanho, "0 Kb");

    ASSERT_EQ(l.erros.size(), 2);
    EXPECT_EQ(l.erros[0].status, "ERRO");
    EXPECT_EQ(l.erros[0].tipo, "901 - NOMES DE TESTE");
    // The second row, "Ana"; the error also keeps the whole line as it was written.
    EXPECT_EQ(l.erros[0].seq, 2);
    EXPECT_EQ(l.erros[0].corrigir, "CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Ana\" ");
    EXPECT_EQ(l.erros[0].linha, "002,\"Ana\",2.25");
    EXPECT_EQ(l.erros[1].id, "ARQUIVO OBRIGATÓRIO");
    EXPECT_EQ(l.erros[1].corrigir, "SEM REGISTRO");

    // Only the file with lines is on the cover letter.
    ASSERT_EQ(l.oficio.size(), 1);
    EXPECT_EQ(l.oficio[0].arquivo, "NM202301.TST");
    EXPECT_EQ(l.oficio[0].tipo, "TST");
    // The line with the error still counts, in the number of lines and in the amount: 10.5 + 2.25
    // + 100 = 112.75.
    EXPECT_EQ(l.oficio[0].linhas, 3);
    EXPECT_DOUBLE_EQ(l.oficio[0].valor, 112.75);

    EXPECT_EQ(run->resultado(), FimGeracao::ComErros);
    EXPECT_EQ(run->erros(), 2);
    // Neither an error in a file nor its being empty keeps it out of the archive; the mandatory
    // file without rows goes in too.
    EXPECT_EQ(run->arquivosParaZipar().size(), 2);
    // The window heard the error count and one filter item per file.
    QStringList labels, combos;
    for (const ComandoTela &c : comandos) {
        if (c.controle == ControleTela::LabContaErros)
            labels << c.valor.toString();
        if (c.controle == ControleTela::ComboXML)
            combos << c.valor.toString();
    }
    // The label is sent again at each error, so both the singular and the plural form appear, in
    // that order.
    EXPECT_EQ(labels, (QStringList{"1 Erro Encontrado.", "2 Erros Encontrados."}));
    EXPECT_EQ(combos, (QStringList{"901 - NOMES DE TESTE", "902 - VAZIO DE TESTE"}));
    EXPECT_TRUE(run->sql().join("\n").contains("-- ############ 901 - NOMES DE TESTE (NM202301.TST) ############"));
}

TEST_F(LegacyFrameTest, CharactersOutsideTheCodePageAreMarkedAndWarned)
{
    db.exec({"UPDATE TST_LEGADO SET NOME = 'NOME COM X' WHERE ID = 3"});
    Escritor e = escritorNomes();
    // Only row 3 now starts with "NOME COM" and gets the special characters. Windows-1252 has the
    // euro sign, as byte 0x80, but not the other two letters, which become question marks.
    e.campos[1].formatar = [](engine::RowReader &r, TDM_GerarArquivos &) {
        const QString nome = texto(r, "NOME");
        return nome.startsWith("NOME COM") ? QStringLiteral("\"Ā€中\"") : '"' + nome + '"';
    };
    e.checar = nullptr;
    auto run = rodar({e});
    EXPECT_TRUE(ler("NM202301.TST").endsWith("003,\"?\x80?\",100.00\r\n"));
    const ListasGeracao &l = run->listas();
    // One warning for the field, although two of its characters were replaced.
    ASSERT_EQ(l.erros.size(), 1);
    EXPECT_EQ(l.erros[0].status, "ADVERTENCIA");
    EXPECT_EQ(l.erros[0].id, "CARACTERE INVÁLIDO");
    // A warning changes no state and no count.
    EXPECT_EQ(l.arquivos[0].status, 1);
    EXPECT_EQ(l.arquivos[0].linhas, 3);
    EXPECT_EQ(run->resultado(), FimGeracao::ComSucesso);
    EXPECT_EQ(run->mensagemFinal(), "Arquivos Gerados Com Sucesso!");
}

TEST_F(LegacyFrameTest, FiltersDecideWhichFilesStart)
{
    struct Case {
        QString responsavel, envio;
        QSet<QString> caixas;
        bool iniciado;
    };
    const Case cases[] = {
        {"PR", "M", {"chnmtst901"}, true},
        {"CA", "M", {"chnmtst901"}, true},
        {"UG", "M", {"chnmtst901"}, false},  // not among the responsible parties
        {"PR", "X", {"chnmtst901"}, true},   // "Padrão" admits every submission type
        {"PR", "O", {"chnmtst901"}, false},  // not among the submission types
        {"PR", "M", {}, false},              // box unticked
    };
    for (const Case &c : cases) {
        // Removes what the previous case wrote, so that the file's presence afterwards says
        // something about this run alone.
        QFile::remove(QDir(out.path()).filePath("NM202301.TST"));
        valores.responsavel = c.responsavel;
        valores.tipoEnvio = c.envio;
        Escritor e = escritorNomes();
        e.checar = nullptr;
        auto run = rodar({e}, c.caixas);
        // A writer that is filtered out leaves no entry at all in the list, not even one with an
        // error state.
        EXPECT_EQ(run->listas().arquivos.size(), c.iniciado ? 1 : 0) << c.responsavel.toStdString() << c.envio.toStdString();
        EXPECT_EQ(QFile::exists(QDir(out.path()).filePath("NM202301.TST")), c.iniciado);
    }
    // A file that is not started leaves an existing file of its name alone.
    QFile old(QDir(out.path()).filePath("NM202301.TST"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo");
    old.close();
    // The last case left "PR" and "M" in valores, so here the unticked box alone keeps the writer
    // from starting.
    auto run = rodar({escritorNomes()}, {});
    EXPECT_EQ(ler("NM202301.TST"), "antigo");
}

TEST_F(LegacyFrameTest, EmptyResultIsStateThreeAndNoFileOutsideJanuary)
{
    valores.mudarMes("02 - Fevereiro");
    // An empty file of the same name from before the run. Since this writer does start and finds
    // no rows, the file is removed, whereas a writer that does not start leaves it in place.
    QFile old(QDir(out.path()).filePath("VZ202302.TST"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    auto run = rodar({escritorVazio()});
    ASSERT_EQ(run->listas().arquivos.size(), 1);
    EXPECT_EQ(run->listas().arquivos[0].status, 3);
    EXPECT_EQ(run->listas().arquivos[0].linhas, 0);
    EXPECT_FALSE(QFile::exists(old.fileName()));
    // In February the file is not mandatory, so a missing row is no error either.
    EXPECT_TRUE(run->listas().erros.isEmpty());
    EXPECT_TRUE(run->listas().oficio.isEmpty());
    // Nothing written: not a success.
    EXPECT_EQ(run->mensagemFinal(), "Nenhum Arquivo para Ser Exportado....!");
    EXPECT_TRUE(run->arquivosParaZipar().isEmpty());
}

TEST_F(LegacyFrameTest, CancelBetweenRowsDropsTheHalfFileAndEndsTheRun)
{
    Escritor e = escritorNomes();
    // The hook runs on the generation thread, so currentThread() is the run itself, and the
    // request has the effect of a cancel in the middle of the file.
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &) {
        if (dm.linhasGravadas() == 2)
            QThread::currentThread()->requestInterruption();
    };
    QTemporaryDir listas;
    FechamentoGeracao f;
    f.pastaListas = listas.path();
    // The archive is asked for so that its absence afterwards is due to the cancel and not to the
    // settings.
    f.zipar = true;
    auto run = rodar({e, escritorVazio()}, {"chnmtst901", "chvztst902"}, f);
    EXPECT_EQ(run->resultado(), FimGeracao::Cancelada);
    EXPECT_EQ(run->mensagemFinal(), "Operação Cancelada. Verifique os Erros ocorridos.");
    // The run's own (empty) lists are saved; no archive is written.
    EXPECT_TRUE(QFile::exists(QDir(listas.path()).filePath("LISTA_ARQUIVOS.XML")));
    EXPECT_FALSE(run->zipou());
    EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath("NM202301.TST")));
    EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath("VZ202301.TST")));
    EXPECT_TRUE(run->listas().arquivos.isEmpty());
    // No temporary file is left behind either.
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

// Another desk saves the names while the run writes its first file: the
// run's later file that reads them again still has them as they stood when
// the run began, the same as the first.
TEST_F(LegacyFrameTest, ChangeCommittedByAnotherDeskMidRunStaysOutOfTheRunsFiles)
{
    Escritor primeiro = escritorNomes();
    // The hook is called for each row, but the change must happen once. The flag turns true only
    // when the update went through and touched all three rows; after a failure the next row tries
    // again.
    bool mudou = false;
    primeiro.checar = [&](TDM_GerarArquivos &, engine::RowReader &) {
        if (mudou)
            return;
        const QString nome = QStringLiteral("outra_mesa");
        // Opened inside the hook because Qt allows a database connection to be used only on the
        // thread that created it.
        TestConnection outra(db.open(nome), nome);
        QSqlQuery q(outra.db());
        mudou = q.exec("UPDATE TST_LEGADO SET NOME = 'SALVO POR OUTRA MESA'") && q.numRowsAffected() == 3;
    };
    Escritor segundo = escritorNomes();
    // Its own code and file name give the second writer a tick box and an output file apart from
    // the first one's, while the query stays the same.
    segundo.codigo = "903";
    segundo.arquivo = "NB.TST";
    segundo.checar = nullptr;
    auto run = rodar({primeiro, segundo}, {"chnmtst901", "chnbtst903"});
    // Without a committed change the two files would be equal anyway and the test would prove
    // nothing.
    ASSERT_TRUE(mudou) << "the other desk's change was not committed";
    const QByteArray antes = ler("NM202301.TST");
    // "JO" occurs in the old name of row 1 and not in the text the other desk saved, so it shows
    // that the comparison below is made against the old names.
    EXPECT_TRUE(antes.contains("JO")) << antes.toStdString();
    EXPECT_EQ(ler("NB202301.TST"), antes);
}

// A query that takes minutes before its first row: a writer's own query,
// or one a writer runs to build its rows (as the expense balance does).
TEST_F(LegacyFrameTest, CancelReachesALongQueryWithinASecond)
{
    // The count has to go through every combination of three copies of a Firebird system table
    // before it can give its single row. The alias ID is needed because the field of escritorVazio
    // reads a column of that name.
    const QString longa = "SELECT COUNT(*) AS ID FROM RDB$FIELDS A CROSS JOIN RDB$FIELDS B CROSS JOIN RDB$FIELDS C";
    Escritor propria = escritorVazio();
    propria.consulta = [longa](const ValoresExecucao &) { return Consulta{longa, {}}; };
    Escritor construida = escritorVazio();
    construida.consulta = nullptr;
    // The interrupted query makes exec() or next() fail here, and the writer throws as it would
    // for any other SQL error. The run has to recognise the cancel behind it, which the check for
    // an empty error list covers.
    construida.registros = [longa](TDM_GerarArquivos &dm) {
        QSqlQuery q(dm.db());
        if (!q.exec(longa) || !q.next())
            throw shell::SqlError(q.lastError());
        return QList<QSqlRecord>{q.record()};
    };
    for (const Escritor &e : {propria, construida}) {
        // rodar would block until the end of the run, so this test starts the thread itself in
        // order to cancel halfway.
        GeracaoLegada run(base, valores, {e}, {"chvztst902"});
        bool fim = false;
        QObject::connect(&run, &GeracaoLegada::terminou, qApp, [&fim] { fim = true; });
        run.start();
        QTest::qWait(500);
        // A run that is already over leaves nothing to cancel. The test then reports the first
        // error listed, if there is one, and goes on with the other writer.
        if (fim) {
            run.wait();
            ADD_FAILURE() << "the run ended before the cancel: "
                          << (run.listas().erros.isEmpty() ? QString() : run.listas().erros[0].erro).toStdString();
            continue;
        }
        QElapsedTimer desdeOPedido;
        desdeOPedido.start();
        // The one stop every run takes ("Cancelar", SIGTERM, "Sair").
        shell::pararExecucao(&run);
        // Waits up to 3 seconds, longer than the 1.5 seconds allowed below, so that a slow stop is
        // reported with its measured time.
        for (int i = 0; i < 120 && !fim; ++i)
            QTest::qWait(25);
        EXPECT_TRUE(fim);
        EXPECT_LT(desdeOPedido.elapsed(), 1500);
        run.wait();
        EXPECT_EQ(run.resultado(), FimGeracao::Cancelada);
        EXPECT_TRUE(run.listas().erros.isEmpty());
        EXPECT_TRUE(run.listas().arquivos.isEmpty());
        EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(LegacyFrameTest, BlockingProblemEndsTheRunAfterTheCurrentFile)
{
    Escritor e = escritorNomes();
    // The hook records the error, sets the file's state to 0 and asks for the stop. Unlike an
    // interruption, this stop lets the current file be completed and stored; only the next writer
    // is not started.
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &) {
        if (dm.linhasGravadas() == 1) {
            dm.ESCREVE_ERRO(1, "ID", "FALTA O CÓDIGO", "", "");
            dm.STATUS_TXT = "0";
            dm.pararAposArquivo();
        }
    };
    auto run = rodar({e, escritorVazio()});
    EXPECT_EQ(run->resultado(), FimGeracao::Cancelada);
    ASSERT_EQ(run->listas().arquivos.size(), 1);
    EXPECT_EQ(run->listas().arquivos[0].status, 0);
    EXPECT_TRUE(QFile::exists(QDir(out.path()).filePath("NM202301.TST")));
    EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath("VZ202301.TST")));
}

TEST_F(LegacyFrameTest, FailingWriterIsAnErrorRowAndTheRunGoesOn)
{
    Escritor falho = escritorNomes();
    // Fails after the file was begun, while consultaRuim below fails before its first row. Both
    // have to end the same way: an error entry, no file in the folder, and the run going on.
    falho.checar = [](TDM_GerarArquivos &dm, engine::RowReader &) {
        if (dm.linhasGravadas() == 2)
            throw shell::AppError("falha simulada");
    };
    Escritor consultaRuim = escritorVazio();
    consultaRuim.codigo = "903";
    consultaRuim.arquivo = "QR.TST";
    consultaRuim.consulta = [](const ValoresExecucao &) { return Consulta{"SELECT NADA FROM TABELA_QUE_NAO_HA", {}}; };
    auto run = rodar({falho, consultaRuim, escritorVazio()}, {"chnmtst901", "chqrtst903", "chvztst902"});
    const ListasGeracao &l = run->listas();
    ASSERT_EQ(l.arquivos.size(), 3);
    EXPECT_EQ(l.arquivos[0].status, 0);
    EXPECT_EQ(l.arquivos[1].status, 0);
    EXPECT_EQ(l.arquivos[2].nome, "VZ202301.TST"); // the next writer ran
    // At least two, because the mandatory file without rows adds an error of its own after them.
    ASSERT_GE(l.erros.size(), 2);
    EXPECT_EQ(l.erros[0].id, "ERRO NA GERAÇÃO");
    EXPECT_TRUE(l.erros[0].erro.contains("falha simulada"));
    EXPECT_EQ(l.erros[1].id, "ERRO NA GERAÇÃO");
    // The failed file stays off the cover letter although some of its lines had been written, and
    // the third file has no lines to report.
    EXPECT_TRUE(l.oficio.isEmpty());
    // The failed files were closed and never reached the folder.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{"VZ202301.TST"});
    EXPECT_EQ(run->arquivosParaZipar(), QStringList{QDir(out.path()).filePath("VZ202301.TST")});
}

TEST_F(LegacyFrameTest, HandedTotalsStartFromZeroEveryRun)
{
    QList<double> vistos;
    Escritor leitor = escritorVazio();
    // antes runs before the reader's own file is made, when the first writer has already put its
    // sum into totais.
    leitor.antes = [&vistos](TDM_GerarArquivos &dm) { vistos << dm.totais.value("NM"); };
    for (int i = 0; i < 2; ++i)
        rodar({escritorNomes(), leitor});
    // The same sum twice; a total carried over from the first run would make the second value
    // 225.5.
    EXPECT_EQ(vistos, (QList<double>{112.75, 112.75}));
}

TEST_F(LegacyFrameTest, ClosingWritesLabelsArchiveAndLists)
{
    valores.CodMunicipio = "057";
    QTemporaryDir listas;
    FechamentoGeracao f;
    f.entidades = {{"AA", "PREFEITURA", "77"}};
    // The blanks and the bar round the name test the trimming: only the outer blanks are gone from
    // the label below.
    f.listaEtiquetas = " | NMTST901 ";
    f.mesTexto = "01 - Janeiro";
    f.responsavelTexto = "PR - Prefeitura";
    f.zipar = true;
    f.pastaListas = listas.path();
    Escritor e = escritorNomes();
    e.checar = nullptr;
    auto run = rodar({e, escritorVazio()}, {"chnmtst901", "chvztst902"}, f);
    // Begins with the municipality code 057, followed by the year and month 202301.
    EXPECT_EQ(run->nomeArquivo(), "057202301PAAAA");
    EXPECT_TRUE(run->zipou());
    EXPECT_TRUE(QFile::exists(QDir(out.path()).filePath("057202301PAAAA.zip")));
    ASSERT_EQ(run->listas().etiqueta.size(), 1);
    const ItemEtiqueta &et = run->listas().etiqueta[0];
    EXPECT_EQ(et.lista, "| NMTST901");
    EXPECT_TRUE(et.municipio.startsWith("Município de "));
    EXPECT_EQ(et.disco, "Janeiro/2023       Disco ORIGINAL 1/1");
    EXPECT_EQ(et.backup, "Janeiro/2023       Disco BACKUP 1/1");
    ListasGeracao lido;
    // Reads each saved list back into one object, so the comparison below covers all five at once
    // and shows that nothing is lost in the files.
    for (ListaLocal l : {ListaLocal::Arquivos, ListaLocal::Erros, ListaLocal::Oficio, ListaLocal::Entidades, ListaLocal::Etiqueta})
        ASSERT_TRUE(lerLista(listas.path(), l, lido));
    EXPECT_EQ(lido, run->listas());
}

TEST_F(LegacyFrameTest, NoArchiveWhenNothingWasWritten)
{
    valores.CodMunicipio = "057";
    // February makes the file optional, so no empty file is stored and the archive has nothing to
    // hold, although zipar is set.
    valores.mudarMes("02 - Fevereiro");
    FechamentoGeracao f;
    f.responsavelTexto = "PR - Prefeitura";
    f.zipar = true;
    auto run = rodar({escritorVazio()}, {"chvztst902"}, f);
    EXPECT_FALSE(run->zipou());
    EXPECT_EQ(run->mensagemFinal(), "Nenhum Arquivo para Ser Exportado....!");
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

// A writer that fails over a folder holding a file of its name from an
// earlier run: that file stays as it was, out of the archive and the cover
// letter, and a warning names it as kept from an earlier generation.
TEST_F(LegacyFrameTest, FailedWriterKeepsTheEarlierFileOutOfArchiveAndLetter)
{
    struct Case {
        const char *nome;
        const char *antigo;   ///< the earlier file's name in the folder
        bool discoCheio;      ///< the disk fills: the file is never renamed
        bool consultaRecusada;
    };
    const Case cases[] = {
        {"query refused", "NM202301.TST", false, true},
        {"query refused, name in other case", "nm202301.tst", false, true},
        {"full disk", "NM202301.TST", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        SmallTmpfs disco;
        QTemporaryDir comum;
        // Skipping leaves the whole test function, so the full-disk case stands last in the table:
        // the other two have been checked by then.
        if (c.discoCheio && !disco.mounted())
            GTEST_SKIP() << "sem disco cheio para o teste: " << disco.why();
        const QString pasta = c.discoCheio ? disco.path() : comum.path();
        valores.pasta = pasta;
        valores.CodMunicipio = "057";
        QFile antigo(QDir(pasta).filePath(c.antigo));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo\r\n");
        // Closed before the disk is filled, so the old content is stored in full while there is
        // still room.
        antigo.close();
        if (c.discoCheio)
            disco.fill();

        Escritor nomes = escritorNomes();
        nomes.checar = nullptr;
        if (c.consultaRecusada)
            nomes.consulta = [](const ValoresExecucao &) { return Consulta{"SELECT NADA FROM TABELA_QUE_NAO_HA", {}}; };
        FechamentoGeracao f;
        f.responsavelTexto = "PR - Prefeitura";
        // With the full disk there would be no room for an archive either, so that case checks
        // only the lists and the kept file.
        f.zipar = !c.discoCheio;
        auto run = rodar({nomes, escritorVazio()}, {"chnmtst901", "chvztst902"}, f);

        QFile lido(antigo.fileName());
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        EXPECT_EQ(lido.readAll(), "antigo\r\n");
        const ListasGeracao &l = run->listas();
        ASSERT_EQ(l.arquivos.size(), 2);
        // The list uses the name this run would have given the file, even where the folder holds
        // it in other letter case. The warning, in contrast, gives the name found in the folder.
        EXPECT_EQ(l.arquivos[0].nome, "NM202301.TST");
        EXPECT_EQ(l.arquivos[0].status, 0);
        EXPECT_EQ(l.arquivos[0].salvoEm, ""); // this run wrote no file of that name
        QStringList avisos;
        for (const ItemErro &e : l.erros)
            if (e.status == "ADVERTENCIA") {
                EXPECT_EQ(e.tipo, "901 - NOMES DE TESTE");
                EXPECT_EQ(e.corrigir, QDir::toNativeSeparators(antigo.fileName()));
                avisos << e.erro;
            }
        // Exactly one warning is expected, for the kept file; the failure itself is listed as an
        // error and not collected here.
        EXPECT_EQ(avisos, QStringList{QString("Aviso - %1 não foi gravado nesta geração: arquivo de geração anterior "
                                              "mantido na pasta").arg(c.antigo)});
        for (const ItemOficio &o : l.oficio)
            EXPECT_NE(o.arquivo, "NM202301.TST");
        for (const QString &a : run->arquivosParaZipar())
            EXPECT_FALSE(a.endsWith(c.antigo));
        if (f.zipar) {
            // The archive holds the mandatory empty file of this run alone.
            ASSERT_TRUE(run->zipou()) << run->mensagemFinal().toStdString();
            int codigo = 0;
            zip_t *zip = zip_open(QFile::encodeName(QDir(pasta).filePath("057202301PAAAA.zip")).constData(), ZIP_RDONLY,
                                  &codigo);
            ASSERT_NE(zip, nullptr);
            ASSERT_EQ(zip_get_num_entries(zip, 0), 1);
            // The name belongs to the open archive, so it is compared before zip_close.
            EXPECT_STREQ(zip_get_name(zip, 0, 0), "VZ202301.TST");
            zip_close(zip);
        }
    }
}

// A file this run wrote that is gone by the end of the run is no success,
// and the archive is not made without it: the user is told why.
TEST_F(LegacyFrameTest, WrittenFileGoneByTheEndIsAnErrorAndTheArchiveIsNotMade)
{
    struct Case {
        const char *nome;
        bool pastaSome;
        const char *motivo;
    };
    const Case cases[] = {
        {"the folder vanishes", true, "a pasta de destino %1 não existe mais."},
        {"the file vanishes", false, "arquivos gravados nesta geração não estão mais na pasta de destino (NM202301.TST)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pai;
        // A folder below the temporary one, so that it can vanish during the run while its parent
        // stays for the clean-up.
        const QString pasta = QDir(pai.path()).filePath("SIM");
        ASSERT_TRUE(QDir().mkpath(pasta));
        valores.pasta = pasta;
        valores.CodMunicipio = "057";
        Escritor nomes = escritorNomes();
        nomes.checar = nullptr;
        // The next writer finds the folder (or the first file) gone.
        Escritor depois = escritorNomes();
        depois.codigo = "903";
        depois.arquivo = "SM.TST";
        depois.checar = nullptr;
        // Without this hook the second writer adds no entry of its own to the cover letter.
        depois.oficio = nullptr;
        // Runs when the first file has already been stored in the folder and the second is not yet
        // begun, so the loss can only be noticed later, when the run checks its files at the end.
        depois.antes = [&c, pasta](TDM_GerarArquivos &) {
            if (c.pastaSome)
                QDir(pasta).removeRecursively();
            else
                QFile::remove(QDir(pasta).filePath("NM202301.TST"));
        };
        FechamentoGeracao f;
        f.responsavelTexto = "PR - Prefeitura";
        f.zipar = true;
        auto run = rodar({nomes, depois}, {"chnmtst901", "chsmtst903"}, f);

        const ListasGeracao &l = run->listas();
        // At least one: when the folder is gone, the second writer has no place for its file, and
        // only the first entry matters here.
        ASSERT_GE(l.arquivos.size(), 1);
        EXPECT_EQ(l.arquivos[0].nome, "NM202301.TST");
        EXPECT_EQ(l.arquivos[0].status, 0); // not "Com Sucesso"
        // "0" without a unit, in contrast to the "0 Kb" of an empty file that does exist.
        EXPECT_EQ(l.arquivos[0].tamanho, "0");
        bool achado = false;
        for (const ItemErro &e : l.erros)
            if (e.id == QStringLiteral("ARQUIVO NÃO ENCONTRADO")) {
                achado = true;
                EXPECT_EQ(e.status, "ERRO");
                EXPECT_EQ(e.tipo, "901 - NOMES DE TESTE");
                EXPECT_EQ(e.corrigir, QDir::toNativeSeparators(QDir(pasta).filePath("NM202301.TST")));
            }
        EXPECT_TRUE(achado);
        for (const ItemOficio &o : l.oficio)
            EXPECT_NE(o.arquivo, "NM202301.TST");
        EXPECT_EQ(run->resultado(), FimGeracao::ComErros);
        EXPECT_FALSE(run->zipou());
        const QString zip = QDir::toNativeSeparators(QDir(pasta).filePath("057202301PAAAA.zip"));
        // Only the first reason contains %1; in the second the replacement finds nothing and the
        // text stays as it is.
        const QString motivo = QString(c.motivo).replace("%1", QDir::toNativeSeparators(pasta));
        EXPECT_EQ(run->mensagemFinal(), "Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!\nO arquivo compactado "
                                            + zip + " não foi gerado: " + motivo);
        EXPECT_FALSE(QFile::exists(QDir(pasta).filePath("057202301PAAAA.zip")));
    }
}

} // namespace

// The expense balance's wait window is closed whatever happens to the build:
// a query that fails still sends the closing notice, and the error goes on.
TEST_F(LegacyFrameTest, ExpenseBalanceClosesItsWaitWindowWhenAQueryFails)
{
    TestConnection c(db.open("fechada"), "fechada");
    // Closing the connection first makes the queries of the balance fail.
    c.db().close();
    // Used directly, without a run or its thread, so the commands reach the list in the order they
    // are sent and the exception comes straight to the test.
    TDM_GerarArquivos dm(c.db(), valores);
    QList<ComandoTela> vistos;
    dm.setEnviarComando([&vistos](const ComandoTela &cmd) { vistos << cmd; });
    EXPECT_THROW(dm.GeraBalanceteDespesa(), shell::SqlError);
    QStringList aguarde;
    for (const ComandoTela &cmd : vistos)
        if (cmd.tipo == "AGUARDE")
            aguarde << cmd.acao;
    // One opening and one closing notice, in that order, although the exception left the method in
    // between.
    EXPECT_EQ(aguarde, (QStringList{"MOSTRA", "FECHA"}));
}
