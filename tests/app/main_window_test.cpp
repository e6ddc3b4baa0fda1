/*
 * Drives the application's main window through its public face: a window is built on a temporary
 * year database, actions and buttons are found by object name and triggered, and the results are
 * read from status panels, MDI children and recorded messages. The database and the message sink
 * come from the fixture and must exist before the window, so tests that need another database or
 * INI state change it before the step that reads it. Runs in the background are played by a thread
 * that loops until interrupted, or by the legacy generator itself, to see what the window refuses,
 * asks or waits for. Modal dialogs block the call that opened them, so timers inside their event
 * loop close them.
 */
#include "cad_cli.h"
#include "data_modules.h"
#include "execucoes.h"
#include "form_back.h"
#include "app_errors.h"
#include "gera_arquivo_txt_window.h"
#include "group_bar.h"
#include "kalde_application.h"
#include "main_window.h"
#include "message_sink.h"
#include "termination.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QDialog>
#include <gtest/gtest.h>

#include <cmath>

using namespace shell;

namespace {

// The window is a local of each test body, not a member, so it is destroyed before the database
// and the sink it works with, and a test can alter the database first.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no window is built on an
        // invalid database.
        ASSERT_TRUE(db.isValid());
    }
    QString entityName()
    {
        // Reads the name over a connection of its own, so the expected value does not come through
        // the window under test.
        TestConnection names(db.open("names"), "names");
        return names.scalar("SELECT CLNT1 FROM CADCLI").toString();
    }

    TestYearDb db;
    CapturedMessages captured;
    // An alias into `captured`, hence declared after it. Tests fill `answers` before a step that
    // asks something, then read `questions` and `messages`.
    RecordingMessageSink &sink = captured.sink;
};

// Relative luminance of an sRGB colour, from 0 for black to 1 for white; the three weights add up
// to 1.
double luminance(QColor c)
{
    // Undoes the sRGB gamma for a channel in 0..1: nearly black values are divided, the others go
    // through the power curve. A channel of 0.5 becomes about 0.214.
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// Ratio of the lighter to the darker colour, so the order of the arguments does not matter. The
// 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, equal colours
// give 1.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// How well the caption stands out: the button drawn with and without its
// text; where they differ is ink, and the ink is measured against what lies
// beneath it. 1 when the caption cannot be seen at all.
double captionContrast(QToolButton *button)
{
    // Grabbed from the window, so what shows through the button is there.
    const QRect area(button->mapTo(button->window(), QPoint(0, 0)), button->size());
    // The rectangle is fixed before the text changes, so both pictures cover the same pixels and
    // can be compared one to one.
    const QImage withText = button->window()->grab(area).toImage();
    const QString text = button->text();
    button->setText(QString());
    const QImage without = button->window()->grab(area).toImage();
    // Put back because the caller goes on using the button and prints its text when the check
    // fails.
    button->setText(text);
    // The best pixel counts, not the average: the smoothed edges of letters blend into the
    // background and would pull a readable caption down.
    double best = 1.0;
    for (int y = 0; y < withText.height() && y < without.height(); ++y)
        for (int x = 0; x < withText.width() && x < without.width(); ++x)
            if (withText.pixel(x, y) != without.pixel(x, y))
                best = std::max(best, contrast(withText.pixelColor(x, y), without.pixelColor(x, y)));
    return best;
}

// The order matters: PrintTo uses the enumerator's value as an index into its list of names.
enum class ButtonState { Normal, UnderMouse, Focused, UnderMouseAndFocused, Pressed };

// GoogleTest finds this by argument-dependent lookup, so it must stay in the enum's namespace.
// Without it a failing case would show the parameter as raw bytes or a number.
void PrintTo(ButtonState s, std::ostream *os)
{
    const char *names[] = {"Normal", "UnderMouse", "Focused", "UnderMouseAndFocused", "Pressed"};
    *os << names[int(s)];
}

class SideBarCaption : public MainWindowTest, public ::testing::WithParamInterface<ButtonState> {};

/// A run that goes on until asked to stop, registered as the generators'
/// runs are: the main window cannot tell it from a real one.
class RunAteParar : public QThread {
public:
    // Registered on construction, before start(), so the run is already known when its thread
    // begins.
    RunAteParar() { shell::registrarExecucao(this, shell::TipoExecucao::Geracao); }
    ~RunAteParar() override
    {
        // Destroying a QThread that still runs aborts the process. A test that leaves early
        // through an ASSERT therefore needs the stop and the wait here; on a thread that never
        // started or has finished, wait() returns at once.
        requestInterruption();
        wait();
    }

protected:
    void run() override
    {
        // The flag is looked at every 5 ms, so a requested stop takes effect almost immediately.
        while (!isInterruptionRequested())
            msleep(5);
    }
};

/// Starts a legacy run of the demo month from the legacy window into `out`
/// (its lists into `listas`).
void iniciarGeracaoLegada(legacy::TfrmGeraArquivoTXT &legado, const QString &out, const QString &listas)
{
    // The folders and fields are filled before gerar(), which returns with the run still going:
    // callers check running() right after this function and must end the run or wait for it.
    legado.setPastaListas(listas);
    legado.findChild<QComboBox *>("cboMesSIM")->setCurrentIndex(1);
    legado.findChild<QComboBox *>("ComboResponsavel")->setCurrentIndex(0);
    legado.findChild<QLineEdit *>("edCaminho")->setText(out);
    legado.findChild<QLineEdit *>("edMunicipio")->setText("57");
    legado.findChild<QLineEdit *>("edEmpresa")->setText("1");
    legado.gerar();
}

/// Any modal window that comes up is closed at once and counted, so a test
/// that expects none does not hang when one appears.
class ModalWatch {
public:
    ModalWatch()
    {
        // The timer also fires inside the event loop of a dialog's exec(), which is what lets it
        // close a dialog while the code that opened it is blocked. The lambda holds `this`, and
        // the connection ends with m_poll, a member of the same object.
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++shown;
                modal->reject();
            }
        });
        // A test must let the event loop run longer than these 20 ms before it reads `shown`, or a
        // dialog may go uncounted.
        m_poll.start(20);
    }
    int shown = 0;

private:
    QTimer m_poll;
};

} // namespace

// The side bar's buttons kept their white text while the style painted the
// hovered or focused button white: the caption vanished.
TEST_P(SideBarCaption, StaysReadableInEveryState)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.resize(1024, 700);
    w.show();
    w.activateWindow();
    // hasFocus() is true only in the active window, so the focused states below need the
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    GroupBar *bar = w.groupBar();
    // The button lies in a group that starts closed; it has to be opened or there is nothing
    // visible to grab.
    bar->setOpen(bar->groupIndex("Gerar Arquivos"), true);
    QApplication::processEvents();
    auto *button = w.findChild<QToolButton *>("btactGerarNovo");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    auto *header = bar->findChild<QToolButton *>();
    ASSERT_NE(header, nullptr);

    for (QToolButton *b : {button, header}) {
        const ButtonState state = GetParam();
        // Sets the attribute the style reads for its hover look, so the result does not depend on
        // where the real pointer is.
        if (state == ButtonState::UnderMouse || state == ButtonState::UnderMouseAndFocused)
            b->setAttribute(Qt::WA_UnderMouse, true);
        if (state == ButtonState::Focused || state == ButtonState::UnderMouseAndFocused) {
            // Focus is given as the Tab key would give it, and events are processed so that the
            // focus change is in effect before the picture is taken.
            b->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(b->hasFocus());
        }
        // setDown() changes the look without emitting clicked(), so the button's action does not
        // start.
        if (state == ButtonState::Pressed)
            b->setDown(true);
        // A white caption on a button painted white would score 1 here and fail.
        EXPECT_GE(captionContrast(b), 3.0) << b->text().toStdString();
        // Both buttons sit in the same window and are measured in turn, so the state is taken off
        // before the next one; otherwise the second would be measured with the first still
        // focused.
        b->setDown(false);
        b->setAttribute(Qt::WA_UnderMouse, false);
        b->clearFocus();
    }
}

INSTANTIATE_TEST_SUITE_P(States, SideBarCaption,
                         ::testing::Values(ButtonState::Normal, ButtonState::UnderMouse, ButtonState::Focused,
                                           ButtonState::UnderMouseAndFocused, ButtonState::Pressed));

TEST_F(MainWindowTest, ShowsTheStatusPanelsFromTheDatabase)
{
    const QString name = entityName();
    // An empty name would let the panel check below pass even if the panel had never been filled.
    ASSERT_FALSE(name.isEmpty());
    TFrmPrincipalKALDE w({"KALDE2023", "x", "ana.souza"});
    ASSERT_FALSE(w.startupFailed());
    w.show();
    EXPECT_EQ(w.statusPanel(0), "2023");
    EXPECT_EQ(w.statusPanel(1), name);
    EXPECT_EQ(w.statusPanel(2), "Versão : 1.0.0.0");
    EXPECT_EQ(w.statusPanel(3), "Usuário: ana.souza");
    EXPECT_EQ(w.yearLabel(), "- 2023 ");
    EXPECT_EQ(w.windowTitle(), "TCE-CE 2023"); // no executable of that name in the program's folder
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(MainWindowTest, DatabaseYearWinsOverTheIniYearExceptInPanelZero)
{
    // Changed before the window is built. From then on the two years differ, which shows the
    // source of each display: panel zero keeps 2023 while the label and mexer() follow the
    // database.
    db.exec({"UPDATE CADCLI SET MEXER = '2024'"});
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    EXPECT_EQ(w.statusPanel(0), "2023");
    EXPECT_EQ(w.yearLabel(), "- 2024 ");
    EXPECT_EQ(mexer(), "2024");
    EXPECT_EQ(w.statusPanel(3), "Usuário: ");
}

TEST_F(MainWindowTest, CaptionNamesTheBuildWhenTheExecutableIsThere)
{
    // An empty file is enough to switch the caption to its long form. The date within it varies,
    // so the checks cover just the beginning and the end.
    QFile exe(db.folder() + "KALDE2023");
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    EXPECT_TRUE(w.windowTitle().startsWith("VORN 8.0 - MODULO TCE-CE - Atualizado dia ")) << w.windowTitle().toStdString();
    EXPECT_TRUE(w.windowTitle().endsWith("   Versão : 1.0.0.0"));
}

TEST_F(MainWindowTest, GroupsStartClosedAndOpenOneAtATime)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    GroupBar *bar = w.groupBar();
    ASSERT_EQ(bar->groupCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(bar->isOpen(i)) << i;
    // Nothing closes this group explicitly: opening the next one has to do it.
    bar->setOpen(bar->groupIndex("Cadastros"), true);
    bar->setOpen(bar->groupIndex("Gerar Arquivos"), true);
    EXPECT_FALSE(bar->isOpen(bar->groupIndex("Cadastros")));
    EXPECT_TRUE(bar->isOpen(bar->groupIndex("Gerar Arquivos")));
}

TEST_F(MainWindowTest, ActionsAndMenus)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    ASSERT_NE(w.action("actGerarNovo"), nullptr);
    EXPECT_EQ(w.action("actGerarNovo")->text(), "Gerar Arquivos");
    ASSERT_NE(w.action("AcGerar"), nullptr);
    EXPECT_FALSE(w.action("AcCadObras")->isEnabled());
    QStringList menus;
    for (QAction *a : w.menuBar()->actions())
        menus << a->text();
    // The leading spaces belong to the captions, and the comparison also fixes the order of the
    // menus.
    EXPECT_EQ(menus, QStringList({"   Cadastros", "Relacionamento", "   Utilitários"}));
    EXPECT_FALSE(w.findChild<QAction *>("VinculosdeAplicacao1")->isVisible());

    // An entry without a window does nothing.
    w.show();
    w.findChild<QAction *>("GestoresOrdenadores1")->trigger();
    w.findChild<QAction *>("CodigosOrgaos1")->trigger();
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, SiblingToolMissingOrStarted)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    QAction *tool = w.findChild<QAction *>("AcertaCadastrosDuplicadorFornecedores1");
    // Without a download address the message says where to set one
    // (it used to offer "/Tolvane.zip").
    tool->trigger();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].caption, "Atenção");
    EXPECT_EQ(sink.messages[0].text,
              "O arquivo Necessário para Execução do Programa não foi Localizado\" !\r\rArquivo: \"Tolvane.exe\"\r"
              "Nenhum endereço de download está configurado: informe-o na chave EnderecoDownload da seção [KALDE] de \""
                  + QDir::toNativeSeparators(db.iniPath()) + "\"!");
    EXPECT_FALSE(sink.messages[0].text.contains("/Tolvane.zip"));

    // Set while the window is open: the next trigger must already use it, so the address is read
    // at each use. The expected link ends in "Tolvane.zip", with the extension swapped and the
    // address's final slash not doubled.
    db.setIni("KALDE", "EnderecoDownload", "https://downloads.example.com.br/");
    sink.messages.clear();
    tool->trigger();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text,
              "O arquivo Necessário para Execução do Programa não foi Localizado\" !\r\rArquivo: \"Tolvane.exe\"\r"
              "Faça um Donwload do Arquivo em: \"https://downloads.example.com.br/Tolvane.zip\"!");

    const QString marker = db.folder() + "started";
    // A shell script stands in for the sibling tool. It is closed so its text is on disk, then
    // made executable, before the action starts it; the marker file it touches proves that it
    // really ran.
    QFile script(db.folder() + "Tolvane.exe");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    sink.messages.clear();
    tool->trigger();
    EXPECT_TRUE(sink.messages.isEmpty());
    // The tool runs as a process of its own, so the marker appears some time after trigger()
    // returns; the loop allows 50 waits of 50 ms, 2.5 seconds.
    for (int i = 0; i < 50 && !QFile::exists(marker); ++i)
        QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(marker));
}

TEST_F(MainWindowTest, ManualAddressMustBeAWebAddress)
{
    // A well-formed address with another scheme than http or https must end in a message.
    db.setIni("KALDE", "EnderecoTCE", "file:///etc");
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    w.findChild<QPushButton *>("BitHelp")->click();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith("O endereço do manual não é um endereço http ou https válido"));
}

TEST_F(MainWindowTest, ExitClosesTheChildFirst)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    auto *first = new QLabel("primeira");
    w.abrirFilha(first);
    auto *second = new QLabel("segunda");
    w.abrirFilha(second);
    // One child at a time: opening the second closed the first.
    int visible = 0;
    // Visible windows are counted, not the length of the list, since a closed child may still be
    // listed until its deletion is carried out.
    for (QMdiSubWindow *s : w.mdiArea()->subWindowList())
        visible += s->isVisible();
    EXPECT_EQ(visible, 1);

    QPushButton *sair = w.findChild<QPushButton *>("SpeedButton1");
    // The same button has two effects: with a child open it closes the child and leaves the main
    // window, without one it closes the main window. The short wait between the clicks lets the
    // child's closing finish.
    sair->click();
    EXPECT_TRUE(w.isVisible());
    QTest::qWait(10);
    sair->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, StartupStopsWhenTheDatabaseIsMissing)
{
    // The file must go before the window is built, because the constructor opens the database. A
    // failure there does not throw: it shows one message, requests termination and leaves no data
    // module.
    QFile::remove(db.databasePath());
    TFrmPrincipalKALDE w({"KALDE2023"});
    EXPECT_TRUE(w.startupFailed());
    EXPECT_TRUE(terminationRequested());
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].caption, "Erro na Base de Dados");
    EXPECT_EQ(dmFD(), nullptr);
}

TEST_F(MainWindowTest, UncaughtErrorsGoToTheTranslator)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    // Called directly, as if an event handler had let the exception escape. The error code chooses
    // the caption.
    KaldeApplication::handleException(SqlError("Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nFOO", "-206"));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].caption, "ERRO DE ESTRUTURA");

    // A lost connection: said once with what was left undone, then the
    // connections are opened again.
    sink.messages.clear();
    // The connection is opened again within this call, which is why the checks below can use dm()
    // straight away. Unlike a failure at start-up, this one must not request termination.
    KaldeApplication::handleException(SqlError("Unable to complete network request to host \"srv\".", "-902"));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith(
        "A conexão com o servidor de banco de dados foi perdida e está sendo restabelecida"));
    EXPECT_TRUE(sink.messages[0].text.contains("A operação em andamento não foi concluída."));
    ASSERT_NE(dm(), nullptr);
    EXPECT_TRUE(dm()->isOpen());
    EXPECT_EQ(dm()->cadCli()->GetEmpresa(), "1"); // the client record works on the reopened connection
    EXPECT_FALSE(terminationRequested());
}

TEST_F(MainWindowTest, GerarArquivosOpensAsTheOneChild)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    w.action("actGerarNovo")->trigger();
    // The second trigger meets a window that is already open; it must not leave two visible ones.
    w.action("actGerarNovo")->trigger();
    int visible = 0;
    for (QMdiSubWindow *s : w.mdiArea()->subWindowList())
        if (s->isVisible()) {
            ++visible;
            EXPECT_EQ(s->widget()->objectName(), "FrmGerarArquivos");
            EXPECT_TRUE(s->isMaximized());
        }
    EXPECT_EQ(visible, 1);
}

TEST_F(MainWindowTest, RegistrationActionsOpenTheirWindowsModallyOverTheBackdrop)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    // Pairs each action's object name with that of the window it must open. Two actions share
    // FrmFolha.
    const struct {
        const char *action;
        const char *window;
    } cases[] = {{"AcCadDadosOrgaos", "FrmCadOrgao"},       {"AcCadGestores", "FrmCadGestor"},
                 {"AcCadResponsavel", "frmResponsaveis"},  {"AcRelOrgaos", "FSIMPoder"},
                 {"AcRelUnidOrc", "FSIMUOrcamentaria"},    {"AcRelUnidGestora", "FSIMUnidade"},
                 {"AcRelExtra", "FrmRelacionaExtra"},      {"AcRelFonteRecurso", "FrmRelacionaFonteRecurso"},
                 {"AcRelConta", "FRMCCorrente"},           {"CadastrodeOrgoparaPrestaodeContas1", "frmOrgaoSIM"},
                 {"AcRelUnidOrcRec", "FrmUnidadeReceita"},
                 {"AcRelFolha", "FrmFolha"},               {"TiposdeFolha1", "FrmFolha"},
                 {"AcCadDiarias", "FrmCadDiarias"},
                 {"ArquivoOSOSECadastrodeObrasMunicipaisouServiosdeEngenharia1", "FrmCadObras"},
                 {"CaminhodoEditordeTextoBlocodeNotas1", "frmCaminhoNotas"}};
    for (const auto &c : cases) {
        QString shown;
        int levels = 0;
        // The window is modal and comes up after its backdrop: look for it
        // from the event loop, then close it (anything modal after 5 s).
        QTimer poll;
        int tries = 0;
        // trigger() below does not return until the modal window closes, so this runs in that
        // window's own event loop. The captured locals outlive it, since the timer is destroyed at
        // the end of the same pass.
        QObject::connect(&poll, &QTimer::timeout, &w, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->objectName() == QLatin1String(c.window)) {
                    shown = top->objectName();
                    // Read while the window is still up; after trigger() returns the backdrop must
                    // have been released, so the count is back to 0.
                    levels = backdropLevelsInUse();
                    static_cast<QDialog *>(top)->reject();
                    poll.stop();
                    return;
                }
            }
            // 250 ticks of 20 ms make the 5 seconds. If the expected window never comes, closing
            // whatever is modal lets trigger() return, and `shown` stays empty, so the failure
            // names the action instead of the test hanging.
            if (++tries > 250) {
                poll.stop();
                if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    modal->reject();
            }
        });
        poll.start(20);
        w.findChild<QAction *>(QLatin1String(c.action))->trigger();
        EXPECT_EQ(shown, c.window) << c.action;
        EXPECT_EQ(levels, 1) << c.action;
        EXPECT_EQ(backdropLevelsInUse(), 0);
    }
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(MainWindowTest, LegacyGeneratorOpensMaximisedFromItsAction)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    QAction *acao = w.action("AcGerar");
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    QMdiSubWindow *sub = w.mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->widget()->objectName(), "frmGeraArquivoTXT");
    EXPECT_EQ(sub->widget()->windowTitle(), "Gera Arquivo TXT");
    EXPECT_TRUE(sub->isMaximized());
}

TEST_F(MainWindowTest, AnotherActionDuringALegacyRunIsRefused)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    w.action("AcGerar")->trigger();
    auto *legado = qobject_cast<legacy::TfrmGeraArquivoTXT *>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(legado, nullptr);
    QTemporaryDir out, listas;
    // The spy is set before the run starts, or the end of a very short run could be missed.
    QSignalSpy fim(legado, &legacy::TfrmGeraArquivoTXT::geracaoTerminada);
    iniciarGeracaoLegada(*legado, out.path(), listas.path());
    ASSERT_TRUE(legado->running());
    // Refused: the legacy window stays the active and sole child.
    w.action("actGerarNovo")->trigger();
    EXPECT_EQ(w.mdiArea()->activeSubWindow()->widget(), legado);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
    // Waits up to 1200 x 25 ms, 30 seconds, and keeps the event loop going so the end of the run
    // can be delivered. The same action then succeeds, which ties the refusal to the run.
    for (int i = 0; i < 1200 && fim.isEmpty(); ++i)
        QTest::qWait(25);
    ASSERT_FALSE(fim.isEmpty());
    w.action("actGerarNovo")->trigger();
    EXPECT_EQ(w.mdiArea()->activeSubWindow()->widget()->objectName(), "FrmGerarArquivos");
}

TEST_F(MainWindowTest, OtherScreensAreRefusedWhileAGenerationRuns)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    // Declared after the window, so even on an early exit the run is stopped and joined before the
    // window is destroyed.
    RunAteParar run;
    run.start();
    ModalWatch modal;
    // Mixes actions for dialogs, for MDI children and for an external tool: each must meet the
    // same refusal.
    const char *const actions[] = {"AcCadDadosOrgaos", "AcCadGestores", "AcCadDiarias", "AcRelFolha", "AcRelExtra",
                                   "AcUtilEditor", "actGerarNovo", "AcGerar", "AcCadRPPS",
                                   "CadastrodeOrgoparaPrestaodeContas1", "ImportaoArquivosdaFolhadePagto1",
                                   "CompararArquivoExternodaFolhadePagamento1", "ImportarArquivos1",
                                   "CaminhodoEditordeTextoBlocodeNotas1", "AcertaCadastrosDuplicadorFornecedores1"};
    for (const char *name : actions) {
        sink.messages.clear();
        QAction *a = w.findChild<QAction *>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        // Longer than the 20 ms tick of ModalWatch, so a dialog that wrongly opened is counted
        // before the check.
        QTest::qWait(30);
        ASSERT_EQ(sink.messages.size(), 1) << name;
        EXPECT_EQ(sink.messages[0].text, mensagemGeracaoEmCurso()) << name;
        EXPECT_EQ(modal.shown, 0) << name;
        EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty()) << name;
    }
    // The refusals must leave the run itself untouched.
    EXPECT_TRUE(run.isRunning());

    // Once the run has ended, the screens open again.
    run.requestInterruption();
    run.wait();
    sink.messages.clear();
    w.action("actGerarNovo")->trigger();
    EXPECT_TRUE(sink.messages.isEmpty());
    ASSERT_NE(w.mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(w.mdiArea()->activeSubWindow()->widget()->objectName(), "FrmGerarArquivos");
}

TEST_F(MainWindowTest, SairDuringAGenerationAsksToCancelAndWaitsForTheRun)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    // A QPointer turns null when its object is deleted, so the test can tell a closed and deleted
    // child from a hidden one.
    QPointer<QLabel> child = new QLabel("janela da geração");
    w.abrirFilha(child);
    RunAteParar run;
    run.start();
    QPushButton *sair = w.findChild<QPushButton *>("SpeedButton1");

    // No: nothing is stopped and nothing closes.
    sink.answers = {MessageButton::No};
    sair->click();
    QTest::qWait(20);
    ASSERT_EQ(sink.questions.size(), 1);
    // Pressing Enter by habit must not cancel a run, so No is the default.
    EXPECT_EQ(sink.questions[0].defaultButton, MessageButton::No);
    EXPECT_TRUE(run.isRunning());
    ASSERT_FALSE(child.isNull());
    EXPECT_TRUE(child->isVisible());

    // Yes: the run stops, and only then does its window go.
    sink.answers = {MessageButton::Yes};
    sair->click();
    // Checked right after the click, with no wait between: the handler itself must have waited for
    // the thread. The child's deletion may need the event loop, hence the wait that follows.
    EXPECT_TRUE(run.isFinished());
    QTest::qWait(20);
    EXPECT_TRUE(child.isNull());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(sink.questions.size(), 2);
}

TEST_F(MainWindowTest, ClosingTheMainWindowDuringAGenerationAsksToCancelFirst)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    RunAteParar run;
    run.start();
    sink.answers = {MessageButton::No};
    // close() returns false when the window rejects the close event, which is how the answer No
    // shows here.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(run.isRunning());

    sink.answers = {MessageButton::Yes};
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(run.isFinished());
    EXPECT_EQ(sink.questions.size(), 2);

    // Without a run nothing is asked.
    TFrmPrincipalKALDE again({"KALDE2023"});
    again.show();
    EXPECT_TRUE(again.close());
    // Still the two questions from the first window: closing without a run added none.
    EXPECT_EQ(sink.questions.size(), 2);
}

// The legacy run itself: "Sair" used to delete its window after the refusal
// and leave the folder half done.
TEST_F(MainWindowTest, SairDuringALegacyRunStopsTheRunBeforeItsWindowGoes)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    w.action("AcGerar")->trigger();
    // Held weakly because the window is deleted during the test, and the loop below watches for
    // that moment.
    QPointer<legacy::TfrmGeraArquivoTXT> legado =
        qobject_cast<legacy::TfrmGeraArquivoTXT *>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_FALSE(legado.isNull());
    QTemporaryDir out, listas;
    iniciarGeracaoLegada(*legado, out.path(), listas.path());
    ASSERT_TRUE(legado->running());
    ASSERT_TRUE(shell::execucaoEmCurso(shell::TipoExecucao::Geracao));

    sink.answers = {MessageButton::Yes};
    w.findChild<QPushButton *>("SpeedButton1")->click();
    ASSERT_EQ(sink.questions.size(), 1);
    // Without an argument no particular kind is asked for, and it must already be false when
    // click() returns: the run ends before its window goes, which may take up to 100 x 20 ms more.
    EXPECT_FALSE(shell::execucaoEmCurso());
    for (int i = 0; i < 100 && !legado.isNull(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(legado.isNull()) << "the stopped run's window closes";
    // Whatever the run wrote before it stopped is whole: no file is left
    // under a temporary name ("<name>.XXXXXX").
    static const QRegularExpression temporary("\\.[^.]+\\.[A-Za-z0-9]{6}$");
    // Hidden files are listed too, so a temporary name with a leading dot is not overlooked. The
    // pattern needs two dots and a six-character ending: "AB202301.TXT.a1B2c3" matches,
    // "AB202301.TXT" does not.
    for (const QString &name : QDir(out.path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(temporary.match(name).hasMatch()) << name.toStdString();
}
