// The date editor's calendar opened from a field of a modal window, driven
// the way the window system drives it: clicks and keys reach a window only
// when no modal window blocks it. Like the calculator before it, the
// calendar had no window of its own, so a modal window (the per diem's, the
// pension regime's) blocked its clicks, its keys and its close button.
#include "controls_fixture.h"
#include "date_calendar.h"
#include "db_date_edit.h"

#include <QLineEdit>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class CalendarOfAModalWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = recordModel(&w);
        date = w.add(new TEvDBDateEdit);
        date->setShowButton(true);
        date->setDataSource(model, QStringLiteral("DATA"));
        next = w.add(new QLineEdit);
        w.setWindowModality(Qt::ApplicationModal);
        ASSERT_TRUE(w.open(date));
        ASSERT_EQ(QApplication::activeModalWidget(), &w);
    }

    /// A left click on a control, through its window as the window system gives it.
    static void click(QWidget *control)
    {
        QWidget *window = control->window();
        ASSERT_NE(window->windowHandle(), nullptr);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control->mapTo(window, control->rect().center()));
        QApplication::processEvents();
    }
    /// A key the window system gives to `window`.
    static void key(QWidget *window, Qt::Key k)
    {
        ASSERT_NE(window->windowHandle(), nullptr);
        QTest::keyClick(window->windowHandle(), k, Qt::NoModifier);
        QApplication::processEvents();
    }
    TFrmDBDateEdCal *openCalendar()
    {
        key(&w, Qt::Key_C);
        TFrmDBDateEdCal *cal = TFrmDBDateEdCal::shared();
        EXPECT_TRUE(cal->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(cal));
        return cal;
    }
    static QToolButton *button(QWidget *popup, Qt::ArrowType arrow, const QString &caption = QString())
    {
        for (QToolButton *b : popup->findChildren<QToolButton *>())
            if (b->arrowType() == arrow && (caption.isEmpty() || b->text() == caption))
                return b;
        ADD_FAILURE() << "no such button";
        return nullptr;
    }

    TestWindow w;
    QStandardItemModel *model;
    TEvDBDateEdit *date;
    QLineEdit *next;
    BeepCounter beeps;
};

} // namespace

TEST_F(CalendarOfAModalWindow, TakesClicksAndKeysAndGivesItsDate)
{
    TFrmDBDateEdCal *cal = openCalendar();
    EXPECT_EQ(cal->activeDate(), QDate(2023, 3, 31));
    click(button(cal, Qt::RightArrow));
    EXPECT_EQ(cal->activeDate(), QDate(2023, 4, 30));
    key(cal, Qt::Key_Return);
    EXPECT_FALSE(cal->isVisible());
    EXPECT_EQ(date->maskedText(), QStringLiteral("30/04/2023"));
    EXPECT_EQ(next->text(), QString()) << "no key went to the form behind";
}

TEST_F(CalendarOfAModalWindow, ClosesOnItsButtonAndEsc)
{
    TFrmDBDateEdCal *cal = openCalendar();
    click(button(cal, Qt::NoArrow, QStringLiteral("×")));
    EXPECT_FALSE(cal->isVisible()) << "close button";
    cal = openCalendar();
    key(cal, Qt::Key_Escape);
    EXPECT_FALSE(cal->isVisible()) << "Esc";
    EXPECT_EQ(w.cancelClicks, 0) << "Esc closed the calendar only";
    EXPECT_EQ(date->maskedText(), QStringLiteral("31/03/2023"));
}
