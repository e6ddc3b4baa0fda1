// The generation window driven offscreen on a real test database.
#include "dados_linha_dialog.h"
#include "data_modules.h"
#include "gerar_arquivos_window.h"
#include "importar_arquivos_window.h"
#include "kalde.h"
#include "kalde_param.h"
#include "resultado_models.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Drives the window through its widgets, as a user would. The messages it would show go into
// captured, and its questions take their answers from a queue there, so no test waits for a
// person.
class GerarArquivosWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        ASSERT_TRUE(dm.open());
        ASSERT_TRUE(fd.open());
        // The year is set before a window is built, because the title already shows it on
        // construction.
        shell::setMexer("2023");
    }
    // Finds a widget by its object name, so these names are a contract with the window. An unknown
    // name gives a null pointer, which the callers here use without a check.
    template <typename T> T *child(QWidget &w, const char *name) { return w.findChild<T *>(QLatin1String(name)); }

    // Month, responsible party, folder and only the given groups checked.
    void escolher(TFrmGerarArquivos &w, int mes, const QStringList &grupos, const QString &pasta)
    {
        // The index equals the month number, because item 0 is the budget reference "00": index 1
        // is January.
        child<QComboBox>(w, "cbbMesSIM")->setCurrentIndex(mes);
        child<QComboBox>(w, "cbbComboResponsavel")->setCurrentIndex(0);
        // Comes after the party, since a change of party can fill this field with the entities'
        // own code.
        child<QLineEdit>(w, "edtCodMunicipio")->setText("057");
        child<QLineEdit>(w, "edtCaminhoPasta")->setText(pasta);
        // Sets every box, not only the wanted ones, because without saved choices they all start
        // checked.
        for (const QString &g : engine::KaldeParam::ordemGrupos())
            w.findChild<QCheckBox *>("chk" + g)->setChecked(grupos.contains(g));
    }
    bool esperarFim(TFrmGerarArquivos &w, QSignalSpy &spy)
    {
        // Waits at most 600 * 50 ms, or 30 seconds. qWait keeps the event loop turning, which the
        // run needs to deliver its notices, and a run that never ends gives false instead of
        // hanging the test.
        for (int i = 0; i < 600 && spy.isEmpty(); ++i)
            QTest::qWait(50);
        return !spy.isEmpty() && !w.running();
    }

    TestYearDb db;
    CapturedMessages captured;
    shell::Tdm dm;
    shell::TdmFD fd;
    QTemporaryDir out;
};

} // namespace

TEST_F(GerarArquivosWindowTest, FirstStartWithoutIni)
{
    TFrmGerarArquivos w;
    EXPECT_EQ(child<QLineEdit>(w, "edtCaminhoPasta")->text(), "");
    // No municipality kept: the entities' own code, not an empty field.
    EXPECT_EQ(child<QLineEdit>(w, "edtCodMunicipio")->text(), "187");
    // Month and party start with nothing chosen, so the user has to pick a month before a run can
    // start.
    EXPECT_EQ(child<QComboBox>(w, "cbbMesSIM")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(w, "cbbComboResponsavel")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(w, "cbbComboTipoEnvio")->currentText(), "X - Padrão");
    for (const QString &g : engine::KaldeParam::ordemGrupos())
        EXPECT_TRUE(w.findChild<QCheckBox *>("chk" + g)->isChecked()) << g.toStdString();
    EXPECT_EQ(child<QLabel>(w, "rzpnlTitulo")->text(), "TCE-CE [SIM - 2023]");
}

TEST_F(GerarArquivosWindowTest, RunsTheMonthAndKeepsTheChoices)
{
    TFrmGerarArquivos w;
    w.show();
    escolher(w, 1, {"BAS"}, out.path());
    // The spy is attached before the click, so that the end of the run cannot be missed.
    QSignalSpy fim(&w, &TFrmGerarArquivos::geracaoTerminada);
    child<QPushButton>(w, "btnGerarArquivos")->click();
    // The inputs are off from the click on.
    EXPECT_FALSE(child<QPushButton>(w, "btnGerarArquivos")->isEnabled());
    ASSERT_TRUE(esperarFim(w, fim));
    EXPECT_TRUE(child<QPushButton>(w, "btnGerarArquivos")->isEnabled());
    EXPECT_TRUE(captured.messages().isEmpty());

    // Prefeitura only (entity 1): every BAS record has a row with its end status.
    ProgressoModel *p = w.progresso();
    ASSERT_EQ(p->rowCount(), 7);
    QStringList rows;
    for (int i = 0; i < p->rowCount(); ++i)
        rows << p->row(i).grupo + ":" + p->row(i).arquivo + ":" + p->row(i).status;
    EXPECT_EQ(rows.first(), "BAS:GE101:S"); // the demo managers are complete
    EXPECT_EQ(rows[2], "BAS:UO104:S");
    // A row still at "I" would be a record that never reached its end.
    for (const QString &r : rows)
        EXPECT_FALSE(r.endsWith(":I")) << r.toStdString();
    EXPECT_GT(w.erros()->rowCount(), 0);
    // The tab title carries the number of findings, so it must follow the model.
    EXPECT_EQ(w.findChild<QTabWidget *>()->tabText(1), "2 - Erros: " + QString::number(w.erros()->rowCount()));
    EXPECT_TRUE(QFile::exists(out.path() + "/UO202301.BAS"));
    EXPECT_TRUE(QFile::exists(out.path() + "/GE202301.BAS"));
    if (qEnvironmentVariableIsSet("KALDE_SCREENSHOT_DIR")) {
        // A picture of the window after the run, for whoever asked for one.
        w.resize(1200, 760);
        w.grab().save(qEnvironmentVariable("KALDE_SCREENSHOT_DIR") + "/gerar_arquivos_parametros.png");
        w.findChild<QTabWidget *>()->setCurrentIndex(1);
        w.grab().save(qEnvironmentVariable("KALDE_SCREENSHOT_DIR") + "/gerar_arquivos_erros.png");
        // Goes back to the first tab, so the checks below see the same window with or without
        // pictures.
        w.findChild<QTabWidget *>()->setCurrentIndex(0);
    }

    // Reads the file back from disk, which proves that the run itself stored the choices. The
    // municipality is the "057" that was entered, not the entities' 187.
    const engine::KaldeParam saved = engine::KaldeParam::ler(db.folder() + "KALDEPARAM.ini");
    EXPECT_EQ(saved.caminho, out.path());
    EXPECT_EQ(saved.referencia, 1);
    EXPECT_EQ(saved.unidade, "057");
    EXPECT_EQ(saved.responsavelEnvio, 0);
    EXPECT_TRUE(saved.grupos.value("BAS"));
    EXPECT_FALSE(saved.grupos.value("DCD"));

    // Commands on the results.
    QAction *copiar = nullptr;
    // The command is found by its caption, so renaming "Copiar" breaks this lookup.
    for (QAction *a : w.findChild<QTableView *>("dbgrdProgresso")->actions())
        if (a->text().contains("Copiar"))
            copiar = a;
    ASSERT_NE(copiar, nullptr);
    EXPECT_TRUE(copiar->isEnabled());
    // A cell of the first row is made current first, so that the command has a row to act on.
    w.findChild<QTableView *>("dbgrdProgresso")->setCurrentIndex(p->index(0, 1));
    copiar->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("TCMCE_GEST"));

    // A window opened later starts from the saved choices.
    TFrmGerarArquivos again;
    EXPECT_EQ(again.findChild<QComboBox *>("cbbMesSIM")->currentIndex(), 1);
    EXPECT_FALSE(again.findChild<QCheckBox *>("chkDCD")->isChecked());
}

TEST_F(GerarArquivosWindowTest, BudgetReferenceOrNoMonthKeepsThePreviousRun)
{
    TFrmGerarArquivos w;
    escolher(w, 1, {"BAS"}, out.path());
    QSignalSpy fim(&w, &TFrmGerarArquivos::geracaoTerminada);
    w.gerar();
    ASSERT_TRUE(esperarFim(w, fim));
    // The choices must be checked before the old run is replaced or its rows cleared: after a
    // refusal the same run object and row count must still be there.
    engine::TKALDE *previous = w.run();
    const int rows = w.progresso()->rowCount();

    for (int mes : {0, -1}) {
        // Emptied on each pass, so that the count of one below belongs to this refusal alone.
        captured.messages().clear();
        child<QComboBox>(w, "cbbMesSIM")->setCurrentIndex(mes);
        w.gerar();
        ASSERT_EQ(captured.messages().size(), 1);
        EXPECT_TRUE(captured.messages()[0].text.startsWith("Selecione o mês de referência"));
        EXPECT_EQ(w.run(), previous);
        EXPECT_EQ(w.progresso()->rowCount(), rows);
        EXPECT_TRUE(child<QPushButton>(w, "btnGerarArquivos")->isEnabled());
    }
}

TEST_F(GerarArquivosWindowTest, NoFolderNoRun)
{
    TFrmGerarArquivos w;
    escolher(w, 1, {"BAS"}, "  ");
    w.gerar();
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text, "Informe o diretório onde os arquivos serão salvos.");
    // The refusal comes before any run object is created.
    EXPECT_EQ(w.run(), nullptr);
    // No run, no commands on results.
    for (QAction *a : w.findChild<QTableView *>("dbgrdProgresso")->actions())
        EXPECT_FALSE(a->isEnabled());
}

TEST_F(GerarArquivosWindowTest, NoEntityOfTheChosenTypeIsSaid)
{
    // Party 1 takes the entities of TIPO 2, so after this change it has none.
    fd.FDSelect("UPDATE TABEMPRESA SET TIPO = 9 WHERE TIPO = 2");
    TFrmGerarArquivos w;
    escolher(w, 1, {"BAS"}, out.path());
    // Set after escolher, which always selects party 0.
    child<QComboBox>(w, "cbbComboResponsavel")->setCurrentIndex(1);
    w.gerar();
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text, "Nenhuma entidade foi selecionada para a geração dos arquivos.");
    EXPECT_EQ(w.run(), nullptr);
}

TEST_F(GerarArquivosWindowTest, SecondClickStartsNoSecondRun)
{
    TFrmGerarArquivos w;
    escolher(w, 1, {"BAS", "CPF"}, out.path());
    QSignalSpy fim(&w, &TFrmGerarArquivos::geracaoTerminada);
    w.gerar();
    engine::TKALDE *first = w.run();
    // The direct call does not pass through the disabled button, so gerar itself has to refuse
    // while a run is going. The click after it covers the button.
    w.gerar();
    child<QPushButton>(w, "btnGerarArquivos")->click();
    EXPECT_EQ(w.run(), first);
    ASSERT_TRUE(esperarFim(w, fim));
    EXPECT_EQ(fim.count(), 1);
}

TEST_F(GerarArquivosWindowTest, ClosingDuringARunStopsIt)
{
    // Allocated on the heap because the window deletes itself when closed; the QPointer turns null
    // at that moment and makes the deletion visible.
    QPointer<TFrmGerarArquivos> w = new TFrmGerarArquivos;
    w->show();
    // Nine groups, so that the run is still busy when the window closes.
    escolher(*w, 1, {"BAS", "ORC", "BAL", "DCR", "LCO", "DCD", "OUT", "CPF", "CTR"}, out.path());
    w->gerar();
    EXPECT_TRUE(w->running());
    // The answer is queued beforehand, because the question is asked inside close().
    captured.sink.answers << shell::MessageButton::Yes;
    w->close();
    QTest::qWait(100); // deleted on close; queued notices for it are dropped
    EXPECT_TRUE(w.isNull());
}

// The field number counts from 1 and the text blocks from 0, so field 3 is block 2, "ExercOrc".
// The type picks the colour: red for E, blue for A, black for another one, which still gets bold
// type.
TEST(TFrmDadosLinha, HighlightsTheFieldOfTheFinding)
{
    const QString dados = "TipoDoc = \"101\",\r\nMuniCod = \"057\",\r\nExercOrc = 202300,\r\nCodUnidGest = 1";
    const struct {
        const char *tipo;
        QColor cor;
    } cases[] = {{"E", Qt::red}, {"A", Qt::blue}, {"X", Qt::black}};
    for (const auto &c : cases) {
        TFrmDadosLinha view(dados, c.tipo, 3);
        QTextDocument *doc = view.texto()->document();
        // Each "\r\n" must count as one line break; taken as two it would put empty blocks between
        // the fields and shift the highlight.
        ASSERT_EQ(doc->blockCount(), 4);
        for (int i = 0; i < 4; ++i) {
            const QTextCharFormat f = doc->findBlockByNumber(i).begin().fragment().charFormat();
            EXPECT_EQ(f.fontWeight() == QFont::Bold, i == 2) << c.tipo << i;
            EXPECT_EQ(f.foreground().color(), i == 2 ? c.cor : QColor(Qt::black)) << c.tipo << i;
        }
        // The highlight may change only the format, not the text.
        EXPECT_EQ(doc->findBlockByNumber(2).text(), "ExercOrc = 202300,");
    }
    // A finding about the whole line highlights nothing.
    TFrmDadosLinha whole("", "E", 0);
    EXPECT_EQ(whole.texto()->toPlainText(), "");
}

// Goes the full circle: a first run writes the files, the import stores them in the database as
// sent, and a second run with the same choices finds nothing new to write.
TEST_F(GerarArquivosWindowTest, ImportedMonthIsRecognisedAsSent)
{
    TFrmGerarArquivos w;
    escolher(w, 1, {"BAS"}, out.path());
    QSignalSpy fim(&w, &TFrmGerarArquivos::geracaoTerminada);
    w.gerar();
    ASSERT_TRUE(esperarFim(w, fim));
    ASSERT_TRUE(QFile::exists(out.path() + "/GE202301.BAS"));

    TFrmImportarArquivos import;
    import.caminho()->setText(out.path() + "/nao-existe");
    import.importar();
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text, "O diretório não existe!");
    captured.messages().clear();
    import.caminho()->setText(out.path());
    QSignalSpy importado(&import, &TFrmImportarArquivos::importacaoTerminada);
    import.importar();
    // wait() notices only a signal that arrives after it has begun, so importar must return before
    // the import has finished.
    ASSERT_TRUE(importado.wait(30000));
    // A connection of its own sees the rows only once the import has committed them.
    TestConnection check(db.open("check"), "check");
    EXPECT_GT(check.scalar("SELECT COUNT(*) FROM KALDE_BAS_GE101 WHERE MES_REF = '01'").toInt(), 0);

    // The basic records are not monthly: rows sent before are left out.
    QTemporaryDir second;
    child<QLineEdit>(w, "edtCaminhoPasta")->setText(second.path());
    // The signal kept from the first run would end the wait at once, with the second run still
    // going.
    fim.clear();
    w.gerar();
    ASSERT_TRUE(esperarFim(w, fim));
    for (int i = 0; i < w.progresso()->rowCount(); ++i)
        EXPECT_EQ(w.progresso()->row(i).status, "0") << w.progresso()->row(i).arquivo.toStdString();
    EXPECT_TRUE(QDir(second.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(GerarArquivosWindowTest, MunicipalityFollowsTheEntitiesUntilTheUserTypesOne)
{
    // Gives entity 2 a code unlike the 187 of entity 1, so that a change of party shows in the
    // field.
    db.exec({"UPDATE TABEMPRESA SET CODMUNTCE = 57 WHERE EMPRESA = 2"});
    {
        TFrmGerarArquivos w;
        QLineEdit *municipio = child<QLineEdit>(w, "edtCodMunicipio");
        EXPECT_EQ(municipio->text(), "187");
        child<QComboBox>(w, "cbbComboResponsavel")->setCurrentIndex(1);
        EXPECT_EQ(municipio->text(), "057");
        municipio->clear();
        // Real key events, because a line edit reports setText differently from typing, and only a
        // typed code must survive the next change of party.
        QTest::keyClicks(municipio, "123");
        child<QComboBox>(w, "cbbComboResponsavel")->setCurrentIndex(0);
        EXPECT_EQ(municipio->text(), "123");
    }
    // A code kept in KALDEPARAM.ini wins.
    engine::KaldeParam p = engine::KaldeParam::ler(engine::kaldeParamPath());
    p.unidade = "099";
    // Party 0 has the code 187 of its own, so "099" in the new window can only come from the file.
    p.responsavelEnvio = 0;
    ASSERT_TRUE(p.gravar(engine::kaldeParamPath()));
    TFrmGerarArquivos again;
    EXPECT_EQ(child<QLineEdit>(again, "edtCodMunicipio")->text(), "099");
}

TEST_F(GerarArquivosWindowTest, FailingEntityQueryShowsTheDatabaseMessage)
{
    db.exec({"ALTER TABLE TABEMPRESA ALTER TIPO TYPE VARCHAR(11)"});
    db.exec({"UPDATE TABEMPRESA SET TIPO = 'X' WHERE EMPRESA = 4"});
    TFrmGerarArquivos w;
    escolher(w, 1, {"BAS"}, out.path());
    // The window may already have reported the failing query while it was built or when the party
    // was set; only the message of gerar is to be counted.
    captured.messages().clear();
    w.gerar();
    ASSERT_EQ(captured.messages().size(), 1);
    const QString text = captured.messages()[0].text;
    EXPECT_TRUE(text.contains("conversion error from string \"X\"")) << text.toStdString();
    EXPECT_FALSE(text.contains("Nenhuma entidade")) << text.toStdString();
    EXPECT_EQ(w.run(), nullptr);
    // A start that fails must leave the window ready for another try.
    EXPECT_TRUE(child<QPushButton>(w, "btnGerarArquivos")->isEnabled());
}

TEST_F(GerarArquivosWindowTest, ClosingDuringARunReturnsAtOnceAndWritesNoFurtherFile)
{
    QPointer<TFrmGerarArquivos> w = new TFrmGerarArquivos;
    w->show();
    escolher(*w, 1, engine::KaldeParam::ordemGrupos(), out.path());
    w->gerar();
    ASSERT_TRUE(w->running());
    QPointer<engine::TKALDE> run = w->run();
    // Taken right after the start. The same list must come back at the end, so a cancelled run
    // adds no file after this point.
    const QStringList before = QDir(out.path()).entryList(QDir::Files);

    QElapsedTimer clock;
    clock.start();
    captured.sink.answers << shell::MessageButton::Yes;
    w->close();
    // The window did not wait: the run is still there, ending on its own.
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_FALSE(run.isNull());
    for (int i = 0; i < 600 && !run.isNull(); ++i)
        QTest::qWait(50);
    EXPECT_TRUE(run.isNull()) << "the run did not end";
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), before);
}

// Its own × closed the window at once and the run's files were gone, while
// "Sair" and the main window asked first: every way of closing asks, and
// "Não" lets the run finish.
TEST_F(GerarArquivosWindowTest, ClosingByItsOwnCrossDuringARunAsksAndNoKeepsTheRun)
{
    // Here the window sits inside an MDI subwindow. Closing the frame asks the inner window to
    // close, and a refusal there makes the frame's close() return false.
    QMdiArea area;
    auto *w = new TFrmGerarArquivos;
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(w);
    area.show();
    sub->show();
    escolher(*w, 1, {"BAS"}, out.path());
    QSignalSpy fim(w, &TFrmGerarArquivos::geracaoTerminada);
    w->gerar();
    ASSERT_TRUE(w->running());

    // The ×, as the window manager or Alt+F4 sends it.
    captured.sink.answers << shell::MessageButton::No;
    EXPECT_FALSE(sub->close());
    // Exactly one question: frame and inner window must not both ask.
    ASSERT_EQ(captured.sink.questions.size(), 1);
    EXPECT_TRUE(captured.sink.questions[0].message.text.contains(QStringLiteral("Deseja cancelá-la?")));
    ASSERT_FALSE(sub.isNull());
    // After "Não" the run goes on to its normal end, with every row and file in place.
    ASSERT_TRUE(esperarFim(*w, fim));
    // Every record of the group went to its end.
    ProgressoModel *p = w->progresso();
    ASSERT_EQ(p->rowCount(), 7);
    for (int i = 0; i < p->rowCount(); ++i)
        EXPECT_NE(p->row(i).status, "I") << p->row(i).arquivo.toStdString();
    EXPECT_TRUE(QFile::exists(out.path() + "/GE202301.BAS"));
    EXPECT_TRUE(QFile::exists(out.path() + "/UO202301.BAS"));

    // With the run over the window closes without a question.
    EXPECT_TRUE(sub->close());
    // The count is still one, so closing an idle window asked nothing.
    EXPECT_EQ(captured.sink.questions.size(), 1);
}
