// The generation and import windows on the screens of the offices: every
// control inside the window and no window wider or taller than the screen.
// The offscreen screens are given by tests/data/office_screens.json.
#include "importar_arquivos_window.h"
#include "main_window.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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

// The visible controls below `window` that do not lie wholly inside `area`
// (in the coordinates of `frame`), or that got less than their minimum, one
// line each.
QString misplaced(QWidget *window, QWidget *frame, const QRect &area)
{
    QStringList out;
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (!child->isVisible() || child->isWindow())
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
    w.setScreen(screen);
    w.setGeometry(workArea(screen));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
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

INSTANTIATE_TEST_SUITE_P(Screens, WindowSize, ::testing::Values("1280x1024", "1366x768"),
                         [](const auto &info) { return std::string("S") + info.param; });
