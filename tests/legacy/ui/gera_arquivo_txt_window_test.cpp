// The legacy generation window over a real year database, offscreen.
#include "data_modules.h"
#include "gera_arquivo_txt_window.h"
#include "janela_pesquisa.h"
#include "record_set.h"
#include "vorn_db_grid.h"
#include "kalde_param.h"
#include "listas_locais.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace legacy;

namespace {

// Opens the databases and offers helpers to make and fill a window. The window is not created in
// SetUp, because some tests must store parameters or lists before it exists.
class GeraArquivoTxtWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        ASSERT_TRUE(dm.open());
        ASSERT_TRUE(fd.open());
        shell::setMexer("2023");
    }
    template <typename T> T *child(QWidget &w, const char *name) { return w.findChild<T *>(QLatin1String(name)); }
    // Returns the window without showing it, so the caller can still prepare what showing reads or
    // deletes.
    std::unique_ptr<TfrmGeraArquivoTXT> janela()
    {
        auto w = std::make_unique<TfrmGeraArquivoTXT>();
        // The returned unique_ptr is the owner. Deletion on close would destroy the window a
        // second time, and the tests also use it after calling close.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // Keeps the lists in the test's own folder. It must be set before show, which deletes
        // stored lists.
        w->setPastaListas(listas.path());
        return w;
    }
    // Fills in January, the prefeitura, the output folder and entity 1. Only the municipality
    // varies, so that a test can pass a value the check refuses.
    void preencher(TfrmGeraArquivoTXT &w, const QString &municipio)
    {
        child<QComboBox>(w, "cboMesSIM")->setCurrentIndex(1);
        child<QComboBox>(w, "ComboResponsavel")->setCurrentIndex(0);
        child<QLineEdit>(w, "edCaminho")->setText(out.path());
        child<QLineEdit>(w, "edMunicipio")->setText(municipio);
        child<QLineEdit>(w, "edEmpresa")->setText("1");
    }

    TestYearDb db;
    CapturedMessages captured;
    shell::Tdm dm;
    shell::TdmFD fd;
    QTemporaryDir out, listas;
};

} // namespace

TEST_F(GeraArquivoTxtWindowTest, StoredMonthOverridesStoredGroupsAndShowingDeletesTheLists)
{
    engine::KaldeParam p;
    p.referencia = 3;
    p.grupos["BAL"] = false;
    // Stored before the window is made, so that it finds the parameters when it loads them.
    ASSERT_TRUE(p.gravar(engine::kaldeParamPath()));
    // Empty lists still produce all their files, so the single name left after show proves that
    // the others were deleted.
    ASSERT_TRUE(gravarListas(listas.path(), ListasGeracao{}));
    auto w = janela();
    w->show();
    EXPECT_EQ(child<QComboBox>(*w, "cboMesSIM")->currentText(), "03 - Março");
    // BAL was stored as unticked, but month 3 was stored too, and choosing a month ticks the
    // groups that belong to it. The month wins.
    EXPECT_TRUE(child<QCheckBox>(*w, "CheckBAL")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*w, "CheckORC")->isChecked());
    // The file boxes follow their group's box, so the box of file 302 is ticked again together
    // with CheckBAL.
    EXPECT_TRUE(child<QCheckBox>(*w, "chbdbal302")->isChecked());
    EXPECT_EQ(QDir(listas.path()).entryList(QDir::Files), QStringList{"LISTA_ARQUIVOS.XML"});
    // The pattern is "ch", five lower-case letters and three digits, as in chbdbal302. Group boxes
    // such as CheckBAL do not match, so this counts file boxes only.
    EXPECT_EQ(w->findChildren<QCheckBox *>(QRegularExpression("^ch[a-z]{5}\\d{3}$")).size(), 90);
}

TEST_F(GeraArquivoTxtWindowTest, BudgetMonthTicksOnlyItsGroupsAndCtrlF10TogglesTheSqlPage)
{
    auto w = janela();
    w->show();
    // Index 0 is the budget month. It ticks the budget group and unticks the groups of monthly
    // movement, and their file boxes change with them.
    child<QComboBox>(*w, "cboMesSIM")->setCurrentIndex(0);
    for (const char *g : {"CheckBAS", "CheckORC", "CheckCPF"})
        EXPECT_TRUE(child<QCheckBox>(*w, g)->isChecked()) << g;
    for (const char *g : {"CheckBAL", "CheckDCD", "CheckRPP", "CheckCTR"})
        EXPECT_FALSE(child<QCheckBox>(*w, g)->isChecked()) << g;
    EXPECT_TRUE(child<QCheckBox>(*w, "chdoorc200")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*w, "chnedcd601")->isChecked());
    // Going to an ordinary month reverses the choice: the budget group is unticked and the DCD
    // files come back.
    child<QComboBox>(*w, "cboMesSIM")->setCurrentIndex(5);
    EXPECT_FALSE(child<QCheckBox>(*w, "CheckORC")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "chnedcd601")->isChecked());
    child<QCheckBox>(*w, "CheckTOD")->click(); // unticked: every box goes
    EXPECT_FALSE(child<QCheckBox>(*w, "CheckBAS")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*w, "chgebas101")->isChecked());

    auto *paginas = child<QTabWidget>(*w, "PgGeral");
    // Qt matches a window's shortcuts against the active window, so the test activates it and puts
    // the focus in a field, as when a user is typing there.
    QApplication::setActiveWindow(w.get());
    child<QWidget>(*w, "edCaminho")->setFocus();
    EXPECT_FALSE(paginas->isTabVisible(3));
    QTest::keyClick(w.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(paginas->isTabVisible(3));
    EXPECT_EQ(paginas->currentIndex(), 3);
    QTest::keyClick(w.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(paginas->isTabVisible(3));
    // Hiding the SQL page leads back to the first page.
    EXPECT_EQ(paginas->currentIndex(), 0);
}

TEST_F(GeraArquivoTxtWindowTest, MunicipalityWithOtherThanDigitsStartsNoRun)
{
    auto w = janela();
    w->show();
    preencher(*w, "05' OR '1");
    w->gerar();
    // The check refuses the value inside gerar, so no run has started when the call returns, and
    // the user sees one message.
    EXPECT_FALSE(w->running());
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages()[0].text.contains("somente") || captured.messages()[0].text.contains("dígitos"));
}

// Every group ticked, the budget's ORC too, over the demo month: the run
// goes to its end on its thread and the window shows its file and error lists.
TEST_F(GeraArquivoTxtWindowTest, RunEndsOnItsThreadAndTheWindowRefusesToCloseMeanwhile)
{
    auto w = janela();
    w->show();
    preencher(*w, "57");
    const QStringList grupos = {"CheckBAS", "CheckORC", "CheckBAL", "CheckDCR", "CheckLCO", "CheckOSC", "CheckDCD",
                                "CheckCRD", "CheckOUT", "CheckOSE", "CheckCPF", "CheckPAT", "CheckRPP", "CheckCTR"};
    // January leaves the budget's box unticked. A click toggles, so boxes that are already ticked
    // must be skipped or they would be unticked.
    for (const QString &g : grupos) {
        auto *box = w->findChild<QCheckBox *>(g);
        ASSERT_NE(box, nullptr) << g.toStdString();
        if (!box->isChecked())
            box->click(); // as the user ticks it: its file boxes follow
    }
    for (QCheckBox *box : w->findChildren<QCheckBox *>(QRegularExpression("^ch[a-z]{5}\\d{3}$")))
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    // Created before gerar, so that the end of the run cannot be missed.
    QSignalSpy fim(w.get(), &TfrmGeraArquivoTXT::geracaoTerminada);
    w->gerar();
    ASSERT_TRUE(w->running());
    // The button is disabled while the run goes on, which keeps the user from starting a second
    // one, and it is enabled again at the end.
    EXPECT_FALSE(child<QWidget>(*w, "btnGeraArq")->isEnabled());
    // Closing asks the question every run's window asks; "Não" keeps the run.
    EXPECT_FALSE(w->close());
    // The refused close must have asked exactly one question, and the run goes on after it.
    ASSERT_EQ(captured.sink.questions.size(), 1);
    EXPECT_TRUE(captured.sink.questions[0].message.text.contains(QStringLiteral("Deseja cancelá-la?")));
    for (int i = 0; i < 2400 && fim.isEmpty(); ++i) // up to 60 s: every group runs
        QTest::qWait(25);
    ASSERT_FALSE(fim.isEmpty());
    EXPECT_FALSE(w->running());
    EXPECT_TRUE(child<QWidget>(*w, "btnGeraArq")->isEnabled());
    // Other messages may come before it; the last one gives the result of the run.
    ASSERT_GE(captured.messages().size(), 1);
    // The demo month gives files of every group; the demo's transfers lack
    // their grantor's name, so the run ends with errors and shows them.
    EXPECT_EQ(captured.messages().last().text, "Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!");
    auto *grade = child<QTableWidget>(*w, "GridList");
    ASSERT_NE(grade, nullptr);
    QStringList nomes;
    // Column 1 of the list holds the file name.
    for (int r = 0; r < grade->rowCount(); ++r)
        nomes << grade->item(r, 1)->text();
    // The names are built from a prefix, the year 2023, the month 01 and the group's extension: GE
    // + 2023 + 01 + .BAS gives GE202301.BAS.
    for (const char *n : {"GE202301.BAS", "DO202301.ORC", "BR202301.BAL", "TR202301.DCR", "LI202301.LCO", "NE202301.DCD",
                          "CA202301.CRD", "DA202301.OUT", "OS202301.OSE", "FP202301.CPF", "BP202301.PAT", "CI202301.RPP",
                          "RC202301.CTR"})
        EXPECT_TRUE(nomes.contains(n)) << n;
    auto *paginas = child<QTabWidget>(*w, "PgGeral");
    // A run that ends with errors makes the error page visible and also switches to it.
    EXPECT_TRUE(paginas->isTabVisible(2));
    EXPECT_EQ(paginas->currentIndex(), 2);
    auto *erros = child<QAbstractItemView>(*w, "DBGrid1");
    ASSERT_NE(erros, nullptr);
    ASSERT_NE(erros->model(), nullptr);
    EXPECT_GT(erros->model()->rowCount(), 0);
    EXPECT_TRUE(child<QWidget>(*w, "btnOficio")->isEnabled());
    EXPECT_TRUE(child<QWidget>(*w, "btnEtiqueta")->isEnabled());
    // The entity list of the consolidated run was saved with the lists.
    ListasGeracao lidas;
    // Read from disk and not from the window, so this proves that the run saved the list. Its
    // first row is the "AA" that montarEntidades puts at the head of a consolidated list.
    ASSERT_TRUE(lerLista(listas.path(), ListaLocal::Entidades, lidas));
    ASSERT_FALSE(lidas.entidades.isEmpty());
    EXPECT_EQ(lidas.entidades[0].codigo, "AA");
    // With the run over, nothing holds the window back and close succeeds.
    EXPECT_TRUE(w->close());
}

TEST_F(GeraArquivoTxtWindowTest, OpeningAListedFileWithoutAnEditorSaysWhereToSetIt)
{
    auto w = janela();
    w->show();
    // Only needs to exist: the window ignores a row whose file is gone, so an empty file is enough
    // to get as far as the search for an editor.
    QFile arquivo(QDir(out.path()).filePath("GE202301.BAS"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    auto *grade = child<QTableWidget>(*w, "GridList");
    ASSERT_NE(grade, nullptr);
    // The rows are set by hand, without a run. Column 6 holds the full path that a double click
    // opens, so the other cells can stay empty.
    grade->setRowCount(2);
    grade->setItem(0, 6, new QTableWidgetItem(arquivo.fileName()));
    grade->setItem(1, 6, new QTableWidgetItem(QDir(out.path()).filePath("SUMIU.BAS")));
    emit grade->cellDoubleClicked(1, 1); // a file that is gone: nothing
    EXPECT_TRUE(captured.messages().isEmpty());
    emit grade->cellDoubleClicked(0, 1);
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages()[0].text.startsWith("Aplicativo para abrir o Arquivo ainda não foi definido."));
}

// The entity lookup fills the entity, its name and the municipality's court
// code; closing it without a choice changes nothing.
TEST_F(GeraArquivoTxtWindowTest, EntityLookupFillsEntityNameAndMunicipality)
{
    auto w = janela();
    w->show();
    // Captured by reference below, so changing it later changes what the same function answers.
    bool escolhe = true;
    // Replaces the way the lookup is shown, so the test needs no user. The function picks a row
    // itself, and its result says whether the choice was accepted.
    w->setMostraPesquisa([&escolhe](registrations::JanelaPesquisa &p) {
        p.show();
        p.grade()->setCurrentIndex(p.grade()->model()->index(1, 0)); // the second entity
        return escolhe;
    });
    w->escolherEntidade();
    EXPECT_EQ(child<QLineEdit>(*w, "edEmpresa")->text(), "2");
    // The municipality comes from the chosen entity and replaces what the field held.
    EXPECT_EQ(child<QLineEdit>(*w, "edMunicipio")->text(), "187");
    EXPECT_EQ(child<QLabel>(*w, "lblNome")->text(), "2 - Câmara Municipal de São Joaquim do Açude Velho");

    escolhe = false;
    // Set back to 1 because the second lookup selects the same row, entity 2, before it answers
    // false. If the selection were taken over in spite of that, the field would show 2.
    child<QLineEdit>(*w, "edEmpresa")->setText("1");
    w->escolherEntidade();
    EXPECT_EQ(child<QLineEdit>(*w, "edEmpresa")->text(), "1");
}

// The legend read "Sendo Preenchido" and "Nenhuma Informação" before the
// warning; the archive's name was looked up by a query the SQL page never
// showed.
TEST_F(GeraArquivoTxtWindowTest, LegendInItsOrderAndTheArchiveQueryOnTheSqlPage)
{
    auto w = janela();
    w->show();
    const QStringList legenda = {"Dados incorretos", "Com Sucesso", "Advertência ou Não Gerado por este Módulo",
                                 "Sendo Preenchido", "Nenhuma Informação"};
    // findChildren returns the children in the order they were added to their parents, so the
    // legend's labels must be created in the order in which they are read.
    QStringList naTela;
    for (QLabel *l : w->findChildren<QLabel *>())
        if (legenda.contains(l->text()))
            naTela << l->text();
    EXPECT_EQ(naTela, legenda);

    // A managing unit's run of one file: its archive is named by its unit.
    preencher(*w, "57");
    // These choices come after preencher, which has just set the prefeitura and entity 1.
    child<QComboBox>(*w, "ComboResponsavel")->setCurrentIndex(2);
    child<QLineEdit>(*w, "edEmpresa")->setText("4");
    child<QCheckBox>(*w, "CheckConsolidar")->setChecked(false); // a prefeitura's choice only
    // This click unticks every box and the next ticks CTR alone, whose file box follows, so the
    // run has one file to write.
    child<QCheckBox>(*w, "CheckTOD")->click();
    child<QCheckBox>(*w, "CheckCTR")->click();
    ASSERT_TRUE(child<QCheckBox>(*w, "chrcctr999")->isChecked());
    QSignalSpy fim(w.get(), &TfrmGeraArquivoTXT::geracaoTerminada);
    w->gerar();
    // If the run was refused, the failure shows the last message, which tells which check stopped
    // it.
    ASSERT_TRUE(w->running()) << (captured.messages().isEmpty() ? "" : captured.messages().last().text.toStdString());
    // Runs the event loop for up to 60 seconds, so that the end of the run can be delivered to
    // this thread.
    ASSERT_TRUE(fim.wait(60000));
    const QString sql = child<QPlainTextEdit>(*w, "Memo1")->toPlainText();
    const QString consulta = "SELECT DISTINCT T.ORGAO, T.UNIDADE FROM TABUNIDADE T";
    EXPECT_TRUE(sql.contains(consulta)) << sql.toStdString();
    EXPECT_TRUE(sql.contains("-- ############ Nome do Arquivo Compactado ############")) << sql.toStdString();
    // The last heading, after the writers' queries.
    const qsizetype titulo = sql.indexOf("-- ############ Nome do Arquivo Compactado");
    // The last heading of any kind is the archive's, so no query was logged under a later one.
    EXPECT_EQ(sql.lastIndexOf("-- ############"), titulo);
    // The first heading stands before the archive's, so at least one writer's query was logged
    // ahead of it.
    EXPECT_LT(sql.indexOf("-- ############"), titulo);
}
