// The payroll windows driven offscreen on a real test database.
#include "compara_folha_window.h"
#include "data_modules.h"
#include "execucoes.h"
#include "importa_folha_window.h"
#include "importacao_folha_thread.h"
#include "janela_copia_arquivo.h"
#include "ini_file.h"
#include "leitura_liquidacoes_thread.h"
#include "leitura_longa.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "vorn_db_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The adjacent literals are joined by the compiler, so the macro has to expand to a string
// literal.
const QString kDados = QStringLiteral(KALDE_TEST_DATA_DIR "/folha_202301/");

// Each test gets a fresh fixture: its own database, its own copy of the month's files and its own
// captured messages. Tests may therefore rewrite files, alter tables and change the ini. They act
// through the windows, wait for the end signal of the background work, and then look at the
// widgets, the messages and the tables.
class PayrollWindowsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests rely on an open database
    // and a complete folder without checking again.
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        // The demo holds January's payroll as imported; these tests import it themselves.
        QStringList limpar;
        // One DELETE for each of the nine tables, SIM951 to SIM959. A count of zero after a failed
        // import then means that nothing stayed, and counts after a good one are those of the
        // files.
        for (int t = 951; t <= 959; ++t)
            limpar << QStringLiteral("DELETE FROM SIM%1").arg(t);
        db.exec(limpar);
        ASSERT_TRUE(dm.open());
        ASSERT_TRUE(fd.open());
        ASSERT_TRUE(pasta.isValid());
        // Tests append bad lines and replace whole files, so they work on copies and the fixture
        // folder stays as it is for the next test.
        for (const QString &nome : QDir(kDados).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kDados + nome, pasta.filePath(nome)));
    }
    // With the closing separator, the form to which the import window brings a typed folder.
    QString dir() const { return pasta.path() + QLatin1Char('/'); }
    /// Puts the files of a fixture folder over the month's.
    void sobrepor(const char *fixture)
    {
        const QString origem = QStringLiteral(KALDE_TEST_DATA_DIR "/") + QLatin1String(fixture) + QLatin1Char('/');
        const QStringList nomes = QDir(origem).entryList(QDir::Files);
        // An empty or misspelt fixture would leave the ordinary month in place, and the test would
        // run on the wrong files.
        ASSERT_FALSE(nomes.isEmpty()) << fixture;
        for (const QString &nome : nomes) {
            // QFile::copy refuses to overwrite, so the old file goes first. The result is not
            // checked because the fixture may bring a file that the month does not have.
            QFile::remove(pasta.filePath(nome));
            ASSERT_TRUE(QFile::copy(origem + nome, pasta.filePath(nome)));
        }
    }
    /// The month's import through the window; its end is waited for.
    void importarJaneiro(TfrmImportaFolha &w)
    {
        // Index 0 of the month list is January, the month of the fixture files.
        w.show();
        w.caminho()->setText(dir());
        w.mes()->setCurrentIndex(0);
        importarEEsperar(w);
    }
    // Reads over a connection of its own, so it sees what was committed and not the pending rows
    // of an import. It returns a single value; a test that wants several rows folds them into one
    // text in the SQL.
    QString consulta(const QString &sql)
    {
        TestConnection check(db.open("check"), "check");
        return check.scalar(sql).toString();
    }
    // The ini of the 2023 folder, where the windows keep CAMINHOFOLHA, the import folder, and
    // CAMINHO, the export root. Tests write to it to set the scene and read it to see what a
    // window saved.
    QString param() const { return db.folder() + QStringLiteral("ARQ2023/TCMCEPARAM.ini"); }
    int contar(const QString &tabela)
    {
        TestConnection check(db.open("check"), "check");
        return check.scalar("SELECT COUNT(*) FROM " + tabela).toInt();
    }
    // For imports that do start: the click must leave the window importing. A click that the
    // window refuses, for want of a folder or a month, fails here, so those tests click the button
    // themselves.
    void importarEEsperar(TfrmImportaFolha &w)
    {
        // The spy must exist before the click, and wait() sees only emissions that come after it
        // is called. This relies on the end being signalled from the event loop and not within the
        // click.
        QSignalSpy fim(&w, &TfrmImportaFolha::importacaoTerminada);
        w.findChild<QPushButton *>("btnImportar")->click();
        ASSERT_TRUE(w.importando());
        EXPECT_FALSE(w.mes()->isEnabled());
        ASSERT_TRUE(fim.wait(60000));
        EXPECT_TRUE(w.mes()->isEnabled());
    }

    /// "Pesquisar" through the window; the read's end is waited for.
    void pesquisarEEsperar(TfrmComparaFolha &w)
    {
        // Unlike an import, a search may end within the click itself. Either a read is running or
        // the end has already been signalled, and the count is tested before wait(), which would
        // otherwise sit out its minute for a signal already gone.
        QSignalSpy fim(&w, &TfrmComparaFolha::pesquisaTerminada);
        w.findChild<QPushButton *>("btnPesquisar")->click();
        ASSERT_TRUE(w.leitura() != nullptr || fim.count() == 1);
        ASSERT_TRUE(fim.count() == 1 || fim.wait(60000));
        EXPECT_TRUE(w.mes()->isEnabled());
    }

    // The rows are added over a separate connection, before the window starts its read. Tests that
    // need the real month afterwards call desfazerLeituraLonga().
    void tornarLeituraLonga()
    {
        TestConnection con(db.open(QStringLiteral("fixture")), QStringLiteral("fixture"));
        ASSERT_TRUE(leitura_longa::tornar(con.db()));
    }
    void desfazerLeituraLonga()
    {
        TestConnection con(db.open(QStringLiteral("fixture")), QStringLiteral("fixture"));
        ASSERT_TRUE(leitura_longa::desfazer(con.db()));
    }
    // Looks from a second connection, since the read's own is busy. The query is tried before the
    // deadline is tested, so a limit of 0 means exactly one look, which is how the tests check
    // that nothing is left running.
    bool leituraEmCurso(int limiteMs = 20000)
    {
        TestConnection monitor(db.open(QStringLiteral("monitor")), QStringLiteral("monitor"));
        return leitura_longa::emCurso(monitor.db(), limiteMs);
    }

    // Declared first on purpose of order: members are destroyed in reverse, so the data modules
    // below are gone before the test database is.
    TestYearDb db;
    // Stands in for the message boxes. What the windows say is collected here, and a question
    // takes its answer from those queued in sink.answers, so the answer has to be queued before
    // the action that asks.
    CapturedMessages captured;
    shell::Tdm dm;
    shell::TdmFD fd;
    QTemporaryDir pasta;
};

} // namespace

TEST_F(PayrollWindowsTest, ImportChecksFolderAndMonthAndKeepsTheFolder)
{
    // Written before the window exists, so that the window finds the folder in the ini when it
    // opens.
    platform::IniFile(param()).writeString("TCMCE", "CAMINHOFOLHA", "/nao/existe/");
    TfrmImportaFolha w;
    w.show();
    EXPECT_EQ(w.caminho()->text(), QStringLiteral("/nao/existe/"));
    // No month is chosen for the user, so an import needs a deliberate choice.
    EXPECT_EQ(w.mes()->currentIndex(), -1);
    EXPECT_EQ(w.mes()->count(), 12);
    // Both the folder and the month are wanting at this point and only the folder is complained
    // of: it is checked first, and one click gives one message.
    w.findChild<QPushButton *>("btnImportar")->click();
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text,
              QStringLiteral("Diretório informado não existe ou não está acessível, confira antes de continuar."));

    // Typed without its closing separator, the folder gets it.
    w.caminho()->setText(pasta.path());
    w.findChild<QPushButton *>("btnImportar")->click();
    ASSERT_EQ(captured.messages().size(), 2);
    EXPECT_EQ(captured.messages()[1].text, QStringLiteral("Selecione o Mês de Referência Antes de Continuar!"));
    EXPECT_FALSE(w.importando());
    EXPECT_EQ(w.caminho()->text(), QDir::toNativeSeparators(dir()));
    // The folder is kept even when the month is missing.
    EXPECT_EQ(platform::IniFile(param()).readString("TCMCE", "CAMINHOFOLHA"), QDir::toNativeSeparators(dir()));
}

TEST_F(PayrollWindowsTest, ImportShowsEachRowsMarkAndCountAfterItsCommit)
{
    TfrmImportaFolha w;
    w.show();
    w.caminho()->setText(dir());
    w.mes()->setCurrentIndex(0);
    importarEEsperar(w);
    // In table order, SIM951 to SIM959, one number for each file of the fixture.
    const int registros[] = {2, 1, 1, 2, 1, 1, 1, 5, 3};
    for (int i = 0; i < 9; ++i) {
        // isVisible() is true only if the window itself is shown, hence the show() before the
        // import.
        EXPECT_TRUE(w.marcaOk(i)->isVisible()) << i;
        EXPECT_FALSE(w.marcaErro(i)->isVisible()) << i;
        EXPECT_EQ(w.registros(i)->text(), QStringLiteral("%1 Registros").arg(registros[i]));
    }
    auto *barra = w.findChild<QProgressBar *>("pbProgresso");
    EXPECT_EQ(barra->value(), barra->maximum());
    // One closing message for the whole run, not one for each file.
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text, QStringLiteral("Fim da Importação do(s) Arquivo(s)!"));
    EXPECT_EQ(contar("SIM959"), 3);
}

TEST_F(PayrollWindowsTest, AFailedFileShowsTheFailureMarkNeverTheSuccessOne)
{
    QFile f(pasta.filePath("FP202301.CPF"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    // The unquoted 1500,00 makes two fields, so the line has 11 of the 18 and is refused. It
    // follows five good lines.
    f.write("\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,1500,00\r\n");
    f.close();
    TfrmImportaFolha w;
    w.show();
    w.caminho()->setText(dir());
    w.mes()->setCurrentIndex(0);
    importarEEsperar(w);
    // Position 6 was imported before the failure, 7 is the file that failed, and 8 comes after it
    // and was not reached, so it shows neither mark.
    EXPECT_TRUE(w.marcaOk(6)->isVisible());
    EXPECT_FALSE(w.marcaOk(7)->isVisible());
    EXPECT_TRUE(w.marcaErro(7)->isVisible());
    // The five lines read before the bad one do not count, because none of them was kept.
    EXPECT_EQ(w.registros(7)->text(), QStringLiteral("0 Registros"));
    EXPECT_FALSE(w.marcaOk(8)->isVisible());
    EXPECT_FALSE(w.marcaErro(8)->isVisible());
    ASSERT_EQ(captured.messages().size(), 1); // the error, no end message
    EXPECT_TRUE(captured.messages()[0].text.startsWith(QStringLiteral("Erro ao importar arquivo. SIM958")));
    // The failing file leaves no rows while the one before it keeps its own, so a failure undoes
    // one table and not the run.
    EXPECT_EQ(contar("SIM958"), 0);
    EXPECT_EQ(contar("SIM957"), 1);
}

TEST_F(PayrollWindowsTest, ComparisonGivesTheVerdictAndClearsItWhenProcessingFails)
{
    TfrmComparaFolha w;
    w.show();
    w.findChild<QPushButton *>("btnPesquisar")->click();
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text, QStringLiteral("Selecione o Mês de Referência Antes de Continuar!"));

    w.mes()->setCurrentIndex(0);
    pesquisarEEsperar(w);
    EXPECT_EQ(w.gradeLiquidacoes()->model()->rowCount(), 5);
    EXPECT_EQ(w.totalLiquidacoes()->text(), QStringLiteral("838.212,17"));
    // Only one side is loaded, so no verdict is shown yet.
    EXPECT_TRUE(w.resultado()->text().isEmpty());

    w.arquivo()->setText(pasta.filePath("FP202301.CPF"));
    w.findChild<QPushButton *>("btnProcessar")->click();
    EXPECT_EQ(w.gradeArquivo()->model()->rowCount(), 5);
    EXPECT_EQ(w.totalArquivo()->text(), QStringLiteral("838.212,17"));
    EXPECT_EQ(w.veredito(), payroll::Veredito::Conferem);
    EXPECT_EQ(w.resultado()->text(), QStringLiteral("Os Valores Conferem"));
    // The verdict is told by colour as well as by text: blue when the totals agree, red when they
    // differ.
    EXPECT_EQ(w.resultado()->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(captured.messages().last().text, QStringLiteral("Arquivo Processado Com Sucesso!"));

    // A file that fails leaves no rows and no verdict of the earlier one.
    QFile f(pasta.filePath("FP202301.CPF"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,abc\r\n");
    f.close();
    w.findChild<QPushButton *>("btnProcessar")->click();
    EXPECT_EQ(w.gradeArquivo()->model()->rowCount(), 0);
    EXPECT_TRUE(w.totalArquivo()->text().isEmpty());
    EXPECT_TRUE(w.resultado()->text().isEmpty());
    EXPECT_EQ(w.veredito(), payroll::Veredito::Nenhum);
    EXPECT_TRUE(captured.messages().last().text.contains(QStringLiteral("linha 6"))) << captured.messages().last().text.toStdString();

    QFile g(pasta.filePath("FP_diferente.CPF"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // One line against five liquidations, and 838212.16 against 838212.17: the cent makes the
    // verdict, not the number of rows.
    g.write("\"958\",\"187\",202300,\"06\",\"01\",202301,\"01\",20230130,202301,838212.16,0,0,0,0,0,0,0,0\r\n");
    g.close();
    w.arquivo()->setText(g.fileName());
    w.findChild<QPushButton *>("btnProcessar")->click();
    EXPECT_EQ(w.veredito(), payroll::Veredito::NaoConferem);
    EXPECT_EQ(w.resultado()->palette().color(QPalette::Window), QColor(255, 0, 0));

    // Clearing takes away the liquidations as well as the verdict.
    w.findChild<QPushButton *>("btnLimpar")->click();
    EXPECT_EQ(w.gradeLiquidacoes()->model()->rowCount(), 0);
    EXPECT_TRUE(w.resultado()->text().isEmpty());
}

// The read ran on the window's connection, in the main thread: nothing could
// stop it ("Sair" could not be clicked, a shutdown waited for it). Stopped
// through the one stop every run takes, it ends at once, shows no month and
// can be asked for again.
TEST_F(PayrollWindowsTest, ALongReadOfTheComparisonStopsAtOnceShowingNoMonth)
{
    tornarLeituraLonga();
    // Two ways to stop: the first is aimed at one thread, the second at whatever is running. Both
    // must leave the window in the same state, so they share the checks below.
    const std::pair<const char *, std::function<void(QThread *)>> paradas[] = {
        {"pararExecucao", [](QThread *t) { shell::pararExecucao(t); }},
        {"Sair / SIGTERM", [](QThread *) { shell::pedirParadaDasExecucoes(); }},
    };
    // One window serves both passes, so the second also shows that a stopped read leaves it fit to
    // search again.
    TfrmComparaFolha w;
    w.show();
    w.mes()->setCurrentIndex(0);
    for (const auto &[nome, parar] : paradas) {
        SCOPED_TRACE(nome);
        QSignalSpy fim(&w, &TfrmComparaFolha::pesquisaTerminada);
        auto *pesquisar = w.findChild<QPushButton *>("btnPesquisar");
        pesquisar->click();
        payroll::LeituraLiquidacoesThread *leitura = w.leitura();
        ASSERT_NE(leitura, nullptr);
        // Waiting until the server reports the query matters: a stop that came earlier would end a
        // thread with nothing yet to interrupt, and the test would prove little.
        ASSERT_TRUE(leituraEmCurso()) << "the read's query was not seen running";
        ASSERT_TRUE(fim.isEmpty()) << "the read ended before the stop";
        // While it reads the window says so and takes no second read.
        EXPECT_EQ(w.situacaoPesquisa()->text(), QStringLiteral("Pesquisando as liquidações..."));
        EXPECT_FALSE(pesquisar->isEnabled());
        EXPECT_FALSE(w.mes()->isEnabled());
        // Called directly, since the disabled button would swallow a click. The same thread
        // afterwards means the second request was ignored, not queued or started beside the first.
        w.pesquisar();
        EXPECT_EQ(w.leitura(), leitura);
        EXPECT_TRUE(shell::execucaoEmCurso(shell::TipoExecucao::Leitura));

        QElapsedTimer desdeOPedido;
        desdeOPedido.start();
        parar(leitura);
        ASSERT_TRUE(fim.wait(10000));
        // The lengthened read takes many seconds, so an end within a second and a half can come
        // only from interrupting it.
        EXPECT_LT(desdeOPedido.elapsed(), 1500);
        EXPECT_EQ(w.leitura(), nullptr);
        EXPECT_EQ(w.gradeLiquidacoes()->model()->rowCount(), 0);
        EXPECT_TRUE(w.totalLiquidacoes()->text().isEmpty());
        EXPECT_EQ(w.veredito(), payroll::Veredito::Nenhum);
        EXPECT_EQ(w.situacaoPesquisa()->text(), QStringLiteral("Pesquisa não concluída: as liquidações não foram lidas."));
        EXPECT_TRUE(pesquisar->isEnabled());
        // A stop that was asked for is no error: the window tells it in its own label and raises
        // no message box.
        EXPECT_TRUE(captured.messages().isEmpty()) << captured.messages().value(0).text.toStdString();
        // The thread's end is not enough; the query must have left the server too.
        EXPECT_FALSE(leituraEmCurso(0));
    }

    // The same window then reads the real month in full, and the note about the unfinished search
    // has to go.
    desfazerLeituraLonga();
    pesquisarEEsperar(w);
    EXPECT_EQ(w.gradeLiquidacoes()->model()->rowCount(), 5);
    EXPECT_EQ(w.totalLiquidacoes()->text(), QStringLiteral("838.212,17"));
    EXPECT_TRUE(w.situacaoPesquisa()->text().isEmpty());
}

TEST_F(PayrollWindowsTest, ClosingTheComparisonDuringItsReadStopsTheRead)
{
    tornarLeituraLonga();
    // On the heap, because the test destroys the window while its read is still running.
    auto *w = new TfrmComparaFolha;
    w->show();
    w->mes()->setCurrentIndex(0);
    w->pesquisar();
    // A QPointer turns null when the thread object is destroyed, so its end can be followed after
    // the window that started it is gone.
    QPointer<payroll::LeituraLiquidacoesThread> leitura = w->leitura();
    ASSERT_FALSE(leitura.isNull());
    ASSERT_TRUE(leituraEmCurso());

    QElapsedTimer relogio;
    relogio.start();
    w->close();
    delete w;
    // Closing and deleting must not wait for the read. The half second covers both, and the thread
    // winds up by itself afterwards.
    EXPECT_LT(relogio.elapsed(), 500);
    // qWait runs the event loop, which the cleanup of the finished thread may need; a plain sleep
    // would not.
    for (QDeadlineTimer prazo(10000); !leitura.isNull() && !prazo.hasExpired();)
        QTest::qWait(10);
    EXPECT_TRUE(leitura.isNull());
    EXPECT_LT(relogio.elapsed(), 1500);
    // Without an argument the question covers every kind of run, not just reads.
    EXPECT_FALSE(shell::execucaoEmCurso());
    EXPECT_FALSE(leituraEmCurso(0));
    EXPECT_TRUE(captured.messages().isEmpty());
}

// "Copiar Arquivo" opened nothing of its own: the copy dialog, which
// nothing opened, is the one that copies and says "Arquivo Copiado Com
// Sucesso!".
TEST_F(PayrollWindowsTest, CopyGoesThroughTheCopyDialogWithTheMonthsDestination)
{
    QTemporaryDir exporta;
    TfrmComparaFolha w;
    int dialogos = 0;
    QString origem, destino;
    bool copiou = false;
    // The window hands its dialog to this function instead of showing it modally, so the test can
    // read the two paths and press the button. The locals are captured by reference and checked
    // after the click returns.
    w.setMostraCopia([&](registrations::JanelaCopiaArquivo &d) {
        ++dialogos;
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Copiar Arquivo para Diretório de Exportação"));
        origem = d.findChild<QLineEdit *>("edOrigem")->text();
        destino = d.findChild<QLineEdit *>("edDestino")->text();
        auto *copiar = d.findChild<QPushButton *>("RzBitBtn3");
        EXPECT_EQ(copiar->text(), QStringLiteral("Copiar Arquivo"));
        copiar->click();
        // Set once the click has returned, so it tells that the dialog was driven to the end, not
        // that a file was written; the contents are compared below.
        copiou = true;
    });
    w.show();
    w.arquivo()->setText(pasta.filePath("FP202301.CPF"));
    auto *copiar = w.findChild<QPushButton *>("btnCopiar");
    // With no month chosen the window stops at a message, before any dialog.
    copiar->click();
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text, QStringLiteral("Selecione o Mês de Referência Antes de Continuar!"));

    w.mes()->setCurrentIndex(0);
    // The month is now set but the ini has no export root, so the message names CAMINHO and the
    // dialog count stays at zero.
    copiar->click();
    ASSERT_EQ(captured.messages().size(), 2);
    EXPECT_TRUE(captured.messages()[1].text.contains(QStringLiteral("CAMINHO")));
    EXPECT_EQ(dialogos, 0) << "no destination, no dialog";
    EXPECT_TRUE(QDir(exporta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // The root is written while the window is open and the very next click uses it, so the window
    // must not keep the earlier, empty value.
    platform::IniFile(param()).writeString("TCMCE", "CAMINHO", exporta.path() + "/");
    copiar->click();
    ASSERT_EQ(dialogos, 1);
    ASSERT_TRUE(copiou);
    EXPECT_EQ(origem, pasta.filePath("FP202301.CPF"));
    // The 01 is the folder of January. It did not exist in the fresh export folder, so the copy
    // has to create it.
    EXPECT_EQ(destino, exporta.path() + "/01/FP202301.CPF");
    ASSERT_EQ(captured.messages().size(), 3);
    EXPECT_EQ(captured.messages()[2].text, QStringLiteral("Arquivo Copiado Com Sucesso!"));
    EXPECT_EQ(captured.messages()[2].icon, shell::MessageIcon::Information);
    EXPECT_EQ(readFile(destino), readFile(pasta.filePath("FP202301.CPF")));

    // The month's file already there: the dialog asks, a "no" keeps it.
    {
        // The inner block closes the file, which puts the old contents on disk before the next
        // copy looks at it.
        QFile antigo(destino);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        antigo.write("antigo\r\n");
    }
    captured.sink.answers = {shell::MessageButton::No};
    copiar->click();
    ASSERT_EQ(dialogos, 2);
    ASSERT_EQ(captured.sink.questions.size(), 1);
    EXPECT_TRUE(captured.sink.questions[0].message.text.contains(QStringLiteral("já existe")));
    EXPECT_EQ(readFile(destino), QByteArray("antigo\r\n"));
    // Still the three earlier messages: declining is neither a success nor an error.
    EXPECT_EQ(captured.messages().size(), 3) << "the question only, no success";
}

TEST_F(PayrollWindowsTest, ClosingDuringAnImportNeitherBlocksNorLosesTheMonth)
{
    {
        // A complete import first, to give the month five committed rows that the interrupted one
        // could lose. Its window is gone before the second opens.
        TfrmImportaFolha w;
        w.show();
        w.caminho()->setText(dir());
        w.mes()->setCurrentIndex(0);
        importarEEsperar(w);
    }
    ASSERT_EQ(contar("SIM958"), 5);
    // Drops the end message of the first import, so that any message found later belongs to the
    // interrupted one.
    captured.messages().clear();
    // split() takes the line feed away, so it is put back. The line is valid, and 200000 copies of
    // it keep the import inside this file long enough for the window to be closed.
    const QByteArray linha = readFile(pasta.filePath("FP202301.CPF")).split('\n').first() + "\n";
    QFile f(pasta.filePath("FP202301.CPF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 200000; ++i)
        f.write(linha);
    f.close();

    auto *w = new TfrmImportaFolha;
    w->show();
    w->caminho()->setText(dir());
    w->mes()->setCurrentIndex(0);
    // Deleting the month is part of the interrupted work, which makes the five rows at the end
    // telling: the deletion has to be undone along with the insertions.
    w->excluir()->setChecked(true);
    w->importar();
    ASSERT_TRUE(w->importando());
    QPointer<payroll::ImportacaoFolhaThread> thread = w->importacao();
    // Wait until the FP file is being read.
    auto *barra = w->findChild<QProgressBar *>("pbProgresso");
    // Seven files come before FP, so the bar is past 7 times kPassosPorArquivo once FP is under
    // way. The wait gives up after about 30 seconds or when the import ends, and the check below
    // tells which it was.
    for (int i = 0; i < 3000 && barra->value() <= 7 * payroll::ImportadorFolha::kPassosPorArquivo && w->importando(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(w->importando()) << "the import ended before the window closed";

    // Asked first, as every window that owns an import is; "Sim" stops it.
    captured.sink.answers << shell::MessageButton::Yes;
    QElapsedTimer relogio;
    relogio.start();
    // The queued "yes" is used up inside close(), and true means that the window agreed to go.
    EXPECT_TRUE(w->close());
    ASSERT_EQ(captured.sink.questions.size(), 1);
    EXPECT_TRUE(captured.sink.questions[0].message.text.startsWith(QStringLiteral("Há uma importação em andamento.")));
    // The window dies while the thread may still be undoing its work, so the thread cannot depend
    // on it.
    delete w;
    EXPECT_LT(relogio.elapsed(), 500);
    for (int i = 0; i < 3000 && thread; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(thread.isNull());
    // The question is kept apart from the messages. An import given up at the user's word reports
    // neither an error nor an end.
    EXPECT_TRUE(captured.messages().isEmpty());
    EXPECT_EQ(contar("SIM958"), 5); // the month as it was
}

// Esc closed the import window at once and gave the import up, while the
// generation windows ask first: Esc (as its close button and "Voltar") asks,
// and "Não" lets the import go on to its end.
TEST_F(PayrollWindowsTest, EscDuringAnImportAsksAndNoLetsTheImportFinish)
{
    const QByteArray linha = readFile(pasta.filePath("FP202301.CPF")).split('\n').first() + "\n";
    // Rewritten rather than appended to, so a full import must leave exactly 100000 rows.
    QFile f(pasta.filePath("FP202301.CPF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 100000; ++i)
        f.write(linha);
    f.close();

    TfrmImportaFolha w;
    w.show();
    w.caminho()->setText(dir());
    w.mes()->setCurrentIndex(0);
    // Set up by hand, and not through importarEEsperar(), because the test has to act between the
    // start and the end.
    QSignalSpy fim(&w, &TfrmImportaFolha::importacaoTerminada);
    w.findChild<QPushButton *>("btnImportar")->click();
    ASSERT_TRUE(w.importando());
    captured.sink.answers << shell::MessageButton::No;
    // The question is asked and answered within this call, so the import must still be running
    // when Esc arrives; the size of the file sees to that.
    QTest::keyClick(&w, Qt::Key_Escape);
    ASSERT_EQ(captured.sink.questions.size(), 1);
    EXPECT_TRUE(captured.sink.questions[0].message.text.contains(QStringLiteral("Deseja cancelá-la?")));
    // "No" is the default, so a hasty Enter does not cancel the import.
    EXPECT_EQ(captured.sink.questions[0].defaultButton, shell::MessageButton::No);
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(fim.wait(60000)) << "the import went on to its end";
    // All of FP and then SIM959, the file after it: the question neither cut nor skipped anything.
    EXPECT_EQ(contar("SIM958"), 100000);
    EXPECT_EQ(contar("SIM959"), 3);
    ASSERT_FALSE(captured.messages().isEmpty());
    EXPECT_EQ(captured.messages().last().text, QStringLiteral("Fim da Importação do(s) Arquivo(s)!"));

    // Without an import it closes, and asks nothing.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    // Still the one question from before.
    EXPECT_EQ(captured.sink.questions.size(), 1);
}

// An items line closed by a comma has one empty field past its record: it
// was read in the court's layout (the item code taken for the exercise),
// refused blaming DTPBAMPARO, and the files after it were not imported.
TEST_F(PayrollWindowsTest, ItemsLinesClosedByACommaAreReadByTheirOwnLayout)
{
    sobrepor("folha_itens_virgula_no_fim");
    TfrmImportaFolha w;
    importarJaneiro(w);
    const int registros[] = {2, 1, 1, 2, 1, 1, 1, 5, 3};
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(w.marcaOk(i)->isVisible()) << i;
        EXPECT_EQ(w.registros(i)->text(), QStringLiteral("%1 Registros").arg(registros[i])) << i;
    }
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text, QStringLiteral("Fim da Importação do(s) Arquivo(s)!"));
    // LIST folds the two rows into one text, with a bar between fields and a semicolon between
    // rows. The inner ORDER BY puts item 1001 first. Columns from the start to the end of the
    // record are compared, since a wrong layout would shift them.
    EXPECT_EQ(consulta("SELECT LIST(CDITEMREMU || '|' || TPITEMREMU || '|' || DEITEMREMU || '|' || DTPBAMPARO || '|' || CLASSIITEM "
                       "|| '|' || DTREFEDOCU, ';') FROM (SELECT * FROM SIM954 ORDER BY CDITEMREMU)"),
              QStringLiteral("1001|1|VENCIMENTO BASE|20221202|1|202301;1002|2|GRATIFICAÇÃO DE FUNÇÃO|20221202|1|202301"));
    EXPECT_EQ(consulta("SELECT CDITEMREMU || '|' || NUDECRETO || '|' || DTREFEDOCU FROM SIM955"),
              QStringLiteral("1003|16/2022|202301"));
    // These files come after the items file, so their rows show that the run went on.
    EXPECT_EQ(contar("SIM958"), 5);
    EXPECT_EQ(contar("SIM959"), 3);
}

// "…,186430.75,20507,38,0.00,…": the deductions written with a decimal comma
// outside quotes were stored as 20507 and 38, every later field one place
// on and the last one dropped, and the import ended as if all were well.
TEST_F(PayrollWindowsTest, AnAmountSplitByADecimalCommaIsRefusedNamingLineAndField)
{
    sobrepor("folha_fp_virgula_decimal");
    // Kept in one place because both windows must give the same reason. Field 11 is where 20507
    // landed; the 38 beside it made the line one field too long.
    const QString motivo = QStringLiteral("Arquivo FP202301.CPF, linha 3, campo 11 (TTDEDUCOES) \"20507,38\": valor com vírgula; "
                                          "o separador decimal do arquivo é o ponto");
    TfrmImportaFolha w;
    importarJaneiro(w);
    EXPECT_TRUE(w.marcaOk(6)->isVisible());
    EXPECT_TRUE(w.marcaErro(7)->isVisible());
    EXPECT_FALSE(w.marcaOk(7)->isVisible());
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages()[0].text.startsWith(QStringLiteral("Erro ao importar arquivo. SIM958\r\n") + motivo + "."))
        << captured.messages()[0].text.toStdString();
    // The two lines ahead of the refused one are undone with it.
    EXPECT_EQ(contar("SIM958"), 0);

    // The comparison reads the line as the import does and says the same.
    TfrmComparaFolha c;
    c.show();
    c.mes()->setCurrentIndex(0);
    c.arquivo()->setText(pasta.filePath("FP202301.CPF"));
    c.findChild<QPushButton *>("btnProcessar")->click();
    // The second message is the comparison's. No search was made, since the refusal comes from
    // reading the file alone.
    ASSERT_EQ(captured.messages().size(), 2);
    EXPECT_TRUE(captured.messages()[1].text.startsWith(motivo + ".")) << captured.messages()[1].text.toStdString();
    EXPECT_EQ(c.gradeArquivo()->model()->rowCount(), 0);
    EXPECT_EQ(c.veredito(), payroll::Veredito::Nenhum);
}

// A field past the record that no split amount explains is left out as the
// record reads it, and said once for the file naming the line and the field;
// a comma closing a line says nothing.
TEST_F(PayrollWindowsTest, FieldsPastTheRecordAreLeftOutWithAWordNamingLineAndField)
{
    sobrepor("folha_fp_campos_a_mais");
    // One message for the whole file, with a heading and then the line concerned.
    const QString aviso = QStringLiteral(
        "Arquivo FP202301.CPF: linhas com campos além do registro.\r\n"
        "linha 2, a linha tem 19 campos e o registro FP tem 18: ignorado a partir do campo 19 (\"FOLHA NORMAL\"); "
        "confira se um valor não foi partido por vírgula ou espaço fora de aspas");
    TfrmImportaFolha w;
    importarJaneiro(w);
    EXPECT_TRUE(w.marcaOk(7)->isVisible());
    EXPECT_TRUE(w.marcaOk(8)->isVisible());
    EXPECT_EQ(w.registros(7)->text(), QStringLiteral("5 Registros"));
    // Two messages in order: the warning, which does not stop the run, and then the usual end.
    ASSERT_EQ(captured.messages().size(), 2);
    EXPECT_EQ(captured.messages()[0].text, QStringLiteral("SIM958 importada com avisos.\r\n") + aviso);
    EXPECT_EQ(captured.messages()[0].icon, shell::MessageIcon::Warning);
    EXPECT_EQ(captured.messages()[1].text, QStringLiteral("Fim da Importação do(s) Arquivo(s)!"));
    // The first amount and the 25000.00 of VAL_TETO_REMUN stand far apart in the record, so both
    // being right shows that nothing moved in between.
    EXPECT_EQ(consulta("SELECT TTPROVORCA || '|' || VAL_TETO_REMUN FROM SIM958 WHERE CDORGAO = '02'"),
              QStringLiteral("104230.55|25000.00"));
    EXPECT_EQ(consulta("SELECT TTPROVORCA || '|' || VAL_TETO_REMUN FROM SIM958 WHERE CDORGAO = '04' AND CDUNIDADE = '02'"),
              QStringLiteral("410300.00|25000.00"));

    TfrmComparaFolha c;
    c.show();
    c.mes()->setCurrentIndex(0);
    pesquisarEEsperar(c);
    c.arquivo()->setText(pasta.filePath("FP202301.CPF"));
    c.findChild<QPushButton *>("btnProcessar")->click();
    EXPECT_EQ(c.gradeArquivo()->model()->rowCount(), 5);
    EXPECT_EQ(c.veredito(), payroll::Veredito::Conferem);
    // Two messages from the import and two from the comparison. The comparison gives the same
    // warning without the import's heading, and still reaches a verdict.
    ASSERT_EQ(captured.messages().size(), 4);
    EXPECT_EQ(captured.messages()[2].text, aviso);
    EXPECT_EQ(captured.messages()[3].text, QStringLiteral("Arquivo Processado Com Sucesso!"));
}

// The demo's payroll folder was of another municipality: with "Excluir dados
// ja Importados do Periodo Selecionado?" ticked, as the window advises, it
// replaced the month and the run said it ended. The window says which file
// and which codes, and the month stays.
TEST_F(PayrollWindowsTest, AFolderOfAnotherMunicipalityDeletesNothing)
{
    TfrmImportaFolha w;
    // The base's own month goes in first, so there is something that the foreign folder could
    // delete.
    importarJaneiro(w);
    captured.messages().clear();
    for (const QString &nome : QDir(pasta.path()).entryList(QDir::Files)) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The surrounding commas limit the change to the municipality field, and both codes have
        // three digits, so the lines remain well formed.
        QByteArray linhas = f.readAll().replace(",\"187\",", ",\"057\",");
        ASSERT_TRUE(f.resize(0));
        // After readAll() the position is at the end and resize() does not move it back; writing
        // from there would leave a gap of zero bytes at the start.
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(linhas), linhas.size());
    }
    w.excluir()->setChecked(true);
    // The import does start and is refused while running, which is why the helper that expects a
    // running import fits here.
    importarEEsperar(w);
    ASSERT_EQ(captured.messages().size(), 1);
    const QString texto = captured.messages()[0].text;
    EXPECT_TRUE(texto.contains(QStringLiteral("AP202301.CPF é do município 057"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("esta base de dados é do município 187"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("nenhum dado foi excluído"))) << texto.toStdString();
    // The marks of the first, successful import must be gone too.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(w.marcaOk(i)->isVisible()) << i;
    EXPECT_EQ(contar("SIM958"), 5);
    EXPECT_EQ(contar("SIM959"), 3);
    // Counted by code: the rows must still be those of municipality 187, not the same number of
    // foreign ones.
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM SIM951 WHERE CDTCMCE = '187'"), QStringLiteral("2"));
}

// A read of the liquidations that failed (the engine's error box) was
// followed by "Arquivo Processado Com Sucesso!" with an empty grid and no
// verdict. Processing says the comparison was not made, as the panel does,
// until a read ends whole.
TEST_F(PayrollWindowsTest, AComparisonWhoseReadFailedSaysItWasNotMade)
{
    // Renaming a column that the read selects makes its query fail in the engine while the rest of
    // the database goes on working.
    db.exec({"ALTER TABLE TABEMPRESA ALTER COLUMN CODIGO_ORG TO CODIGO_ORG_FORA"});
    TfrmComparaFolha w;
    w.show();
    w.mes()->setCurrentIndex(0);
    // The end is signalled for a failed read too; otherwise this wait would run out.
    pesquisarEEsperar(w);
    ASSERT_FALSE(captured.messages().isEmpty()) << "the read's failure was not told";
    EXPECT_EQ(w.situacaoPesquisa()->text(), QStringLiteral("Pesquisa não concluída: as liquidações não foram lidas."));
    EXPECT_EQ(w.gradeLiquidacoes()->model()->rowCount(), 0);

    captured.messages().clear();
    w.arquivo()->setText(pasta.filePath("FP202301.CPF"));
    w.findChild<QPushButton *>("btnProcessar")->click();
    // The file was read in full, so its rows are shown; only the comparison is missing.
    EXPECT_EQ(w.gradeArquivo()->model()->rowCount(), 5);
    EXPECT_EQ(w.veredito(), payroll::Veredito::Nenhum);
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text,
              QStringLiteral("Arquivo Processado Com Sucesso!\r\n\r\nA comparação não foi feita: as liquidações do mês não "
                             "foram lidas (pesquisa não concluída). Clique em \"Pesquisar\" para compará-lo."));
    // The text still says that the file was processed, so the warning icon is what keeps it from
    // passing for a plain success.
    EXPECT_EQ(captured.messages()[0].icon, shell::MessageIcon::Warning);
    EXPECT_EQ(w.resultado()->text(),
              QStringLiteral("A comparação não foi feita: as liquidações do mês não foram lidas (pesquisa não concluída)."));

    // Read whole, the file already processed is compared.
    db.exec({"ALTER TABLE TABEMPRESA ALTER COLUMN CODIGO_ORG_FORA TO CODIGO_ORG"});
    // "Processar" is not clicked again: the end of a whole read compares the rows of the file
    // already loaded.
    pesquisarEEsperar(w);
    EXPECT_EQ(w.veredito(), payroll::Veredito::Conferem);
    EXPECT_EQ(w.resultado()->text(), QStringLiteral("Os Valores Conferem"));
    EXPECT_TRUE(w.situacaoPesquisa()->text().isEmpty());
}
