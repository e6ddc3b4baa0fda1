// The windows on the screens of the offices: every control inside the
// window, no window wider or taller than the screen, no caption of the side
// bar and no column of a registration grid cut short.
// The offscreen screens are given by tests/data/office_screens.json.
#include "colunas_grade.h"
#include "form_back.h"
#include "group_bar.h"
#include "importar_arquivos_window.h"
#include "janela_cadastro.h"
#include "janela_caminho_notas.h"
#include "janela_pesquisa.h"
#include "pesquisas_def.h"
#include "main_window.h"
#include "telas_rpps.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// What a maximised main window gets of a screen: less a task bar and a
// title bar.
constexpr int kTaskBar = 40;
constexpr int kTitleBar = 30;

QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

QRect workArea(const QScreen *screen)
{
    return screen->geometry().adjusted(0, kTitleBar, 0, -kTaskBar);
}

// Whether `w` lies in the viewport of a scroll area below `window`: it may
// be scrolled out of sight on purpose.
bool insideScrollArea(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return true;
    return false;
}

// The visible controls below `window` that do not lie wholly inside `area`
// (in the coordinates of `frame`), or that got less than their minimum, one
// line each. What a scroll area holds is judged by the area itself.
QString misplaced(QWidget *window, QWidget *frame, const QRect &area)
{
    QStringList out;
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (!child->isVisible() || child->isWindow() || insideScrollArea(child, window))
            continue;
        const QRect r(child->mapTo(frame, QPoint(0, 0)), child->size());
        const QSize least = child->minimumSizeHint().expandedTo(child->minimumSize());
        const bool squeezed = child->parentWidget() && child->parentWidget()->layout()
                              && child->parentWidget()->layout()->indexOf(child) >= 0 && least.isValid()
                              && (r.width() < least.width() || r.height() < least.height());
        if (area.contains(r) && !squeezed)
            continue;
        out << QStringLiteral("%1 %2 '%3' at %4,%5 %6x%7%8")
                   .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName(),
                        child->property("text").toString())
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(squeezed ? QStringLiteral(" (least %1x%2)").arg(least.width()).arg(least.height()) : QString());
    }
    return out.join(QLatin1Char('\n'));
}

class WindowSize : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        screen = screenNamed(QString::fromLatin1(GetParam()));
        ASSERT_NE(screen, nullptr) << "offscreen screens not configured";
    }

    /// The main window maximised on the screen.
    void showMain(TFrmPrincipalKALDE &w)
    {
        w.setScreen(screen);
        w.setGeometry(workArea(screen));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    TestYearDb db;
    CapturedMessages captured;
    QScreen *screen = nullptr;
};

} // namespace

// It was cut off on the right at 1280 pixels: the type of submission, the
// folder button and the description column lay outside the window.
TEST_P(WindowSize, GenerationWindowFitsTheMainWindow)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    showMain(w);
    w.action("actGerarNovo")->trigger();
    QApplication::processEvents();
    QMdiSubWindow *sub = w.mdiArea()->currentSubWindow();
    ASSERT_NE(sub, nullptr);
    QWidget *viewport = w.mdiArea()->viewport();
    const QSize room = viewport->size();
    const QSize needed = sub->minimumSizeHint().expandedTo(sub->minimumSize());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());

    auto *tabs = sub->widget()->findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        EXPECT_EQ(misplaced(sub->widget(), viewport, viewport->rect()).toStdString(), "") << "tab " << tab;
    }
}

TEST_P(WindowSize, ImportWindowFitsTheScreen)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.setScreen(screen);
    w.setGeometry(workArea(screen));
    w.show();
    TFrmImportarArquivos window(&w);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize needed = window.minimumSizeHint().expandedTo(window.minimumSize());
    EXPECT_LE(needed.width(), workArea(screen).width());
    EXPECT_LE(needed.height(), workArea(screen).height());
    EXPECT_EQ(misplaced(&window, &window, window.rect()).toStdString(), "");
    // A folder path is seen whole, not cut after a few characters.
    const QLineEdit *caminho = window.caminho();
    EXPECT_GE(caminho->width(), caminho->fontMetrics().horizontalAdvance(QStringLiteral("/home/contabilidade/SIM/2023/01 - Janeiro/")));
}

namespace {

// The columns of the visible grids of `window` narrower than their title or
// than the texts of their rows (up to the widest a column is given), one
// line each.
QString cutColumns(QWidget *window)
{
    QStringList out;
    for (QTableView *grid : window->findChildren<QTableView *>()) {
        if (!grid->isVisible() || !grid->model())
            continue;
        const QHeaderView *titles = grid->horizontalHeader();
        const int widest = registrations::larguraMaximaColuna(grid);
        for (int c = 0; c < titles->count(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            const int contents = static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(c);
            const int needed = qMin(widest, qMax(contents, titles->sectionSizeHint(c)));
            if (grid->columnWidth(c) < needed)
                out << QStringLiteral("%1 %2: '%3' %4 < %5")
                           .arg(window->objectName(), grid->objectName(),
                                grid->model()->headerData(c, Qt::Horizontal).toString())
                           .arg(grid->columnWidth(c))
                           .arg(needed);
        }
    }
    return out.join(QLatin1Char('\n'));
}

// What one window opened by an action shows: whether it fits the screen's
// work area, and its controls and grid columns on every page.
void checkWindow(QWidget *window, const QRect &area, const QString &action)
{
    const QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(needed.width(), area.width()) << action.toStdString();
    EXPECT_LE(needed.height(), area.height()) << action.toStdString();
    EXPECT_LE(window->width(), area.width()) << action.toStdString();
    EXPECT_LE(window->height(), area.height() + kTitleBar) << action.toStdString();
    const auto pages = window->findChildren<QTabWidget *>();
    QTabWidget *tabs = pages.isEmpty() ? nullptr : pages.first();
    for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
        if (tabs) {
            if (!tabs->isTabEnabled(tab))
                continue;
            tabs->setCurrentIndex(tab);
        }
        QApplication::processEvents();
        EXPECT_EQ(misplaced(window, window, window->rect()).toStdString(), "") << action.toStdString() << " tab " << tab;
        EXPECT_EQ(cutColumns(window).toStdString(), "") << action.toStdString() << " tab " << tab;
    }
}

} // namespace

// The side bar's captions are seen whole, in every group.
TEST_P(WindowSize, SideBarCaptionsAreNotCut)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    showMain(w);
    GroupBar *bar = w.groupBar();
    for (int g = 0; g < bar->groupCount(); ++g) {
        bar->setOpen(g, true);
        QApplication::processEvents();
        for (QToolButton *b : bar->findChildren<QToolButton *>()) {
            if (!b->isVisible())
                continue;
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_GE(b->contentsRect().width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
        }
    }
}

// Every window an action of the main window opens (side bar, menus) fits the
// screen: it can be made small enough, nothing in it lies outside it, and
// the columns of its grids show their titles and texts.
TEST_P(WindowSize, EveryWindowOfTheMainWindowFitsTheScreen)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    showMain(w);
    const QRect area = workArea(screen);
    QStringList opened;
    for (QAction *action : w.findChildren<QAction *>()) {
        if (action->objectName().isEmpty() || action->isSeparator() || action->menu() || !action->isEnabled())
            continue;
        const QString name = action->objectName();
        QMdiSubWindow *before = w.mdiArea()->currentSubWindow();
        // A modal window comes up inside trigger(): it is looked at from the
        // event loop, then closed.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &w, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal || qobject_cast<shell::TFrmFundo *>(modal) || !modal->isVisible())
                return;
            poll.stop();
            opened << name;
            checkWindow(modal, area, name);
            modal->reject();
        });
        poll.start(20);
        action->trigger();
        poll.stop();
        QApplication::processEvents();
        QMdiSubWindow *sub = w.mdiArea()->currentSubWindow();
        if (sub && sub != before) {
            opened << name;
            QWidget *viewport = w.mdiArea()->viewport();
            const QSize needed = sub->minimumSizeHint().expandedTo(sub->minimumSize());
            EXPECT_LE(needed.width(), viewport->width()) << name.toStdString();
            EXPECT_LE(needed.height(), viewport->height()) << name.toStdString();
            sub->close();
            QApplication::processEvents();
        }
    }
    // The registrations, the code grids, payroll, generators and utilities.
    for (const char *name : {"AcCadDadosOrgaos", "AcCadGestores", "AcCadResponsavel", "AcCadDiarias", "AcCadRPPS",
                             "AcRelExtra", "AcRelFolha", "actGerarNovo", "AcGerar", "AcUtilEditor",
                             "ArquivoOSOSECadastrodeObrasMunicipaisouServiosdeEngenharia1",
                             "ImportaoArquivosdaFolhadePagto1", "CompararArquivoExternodaFolhadePagamento1"})
        EXPECT_TRUE(opened.contains(QLatin1String(name))) << name;
    EXPECT_EQ(shell::backdropLevelsInUse(), 0);
}

// The pension-regime screens, opened from the menu tree, fit as well.
TEST_P(WindowSize, PensionRegimeWindowsFitTheScreen)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    showMain(w);
    for (int registro = 965; registro <= 972; ++registro) {
        registrations::CadastroDef def;
        ASSERT_TRUE(registrations::rpps::telaDoRegistro(registro, def)) << registro;
        registrations::JanelaCadastro window(def, &w);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        checkWindow(&window, workArea(screen), def.objectName);
    }
    EXPECT_TRUE(captured.messages().isEmpty());
}

// The liquidation lookup's "Nome:" box was about 25 pixels wide ("Maria"
// showed "aria") and the editor-path window's caption was cut: each box is
// wide enough for what is typed in it, each caption for its title bar.
TEST_P(WindowSize, BoxesAndCaptionsAreWideEnoughForTheirTexts)
{
    TFrmPrincipalKALDE w({"KALDE2023"});
    showMain(w);
    registrations::JanelaPesquisa pesquisa(registrations::pesquisaLiquidacao(), &w);
    pesquisa.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pesquisa));
    const struct {
        const char *caixa;
        QString texto;
    } caixas[] = {
        {"edNOME", QStringLiteral("Maria das Dores da Silva")},
        {"edEMPENHO", QStringLiteral("2147483647")},
    };
    for (const auto &c : caixas) {
        const QLineEdit *caixa = pesquisa.findChild<QLineEdit *>(QLatin1String(c.caixa));
        ASSERT_NE(caixa, nullptr) << c.caixa;
        // The text keeps 2 pixels each side inside the frame.
        EXPECT_GE(caixa->contentsRect().width() - 4, caixa->fontMetrics().horizontalAdvance(c.texto))
            << c.caixa << " " << caixa->width();
    }
    EXPECT_LE(pesquisa.width(), workArea(screen).width());

    registrations::JanelaCaminhoNotas notas(&w);
    notas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notas));
    QFont negrito = notas.font();
    negrito.setBold(true);
    // A title bar takes an icon and three buttons besides the caption.
    EXPECT_GE(notas.width(), QFontMetrics(negrito).horizontalAdvance(notas.windowTitle()) + 120) << notas.width();
    EXPECT_LE(notas.width(), workArea(screen).width());
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowSize, ::testing::Values("1280x1024", "1366x768"),
                         [](const auto &info) { return std::string("S") + info.param; });
