// The time editor: typed times, 24:00 and refused times.
#include "controls_fixture.h"
#include "db_time_edit.h"
#include "record_edit_state.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Opens a time editor on the HORA field, with a line edit beside it that can take the focus. A
// test types, leaves the editor with Tab and compares two things: the value in the model and the
// text displayed.
class ControlsTimeEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = recordModel(&w);
        edit = w.add(new TEvDBTimeEdit);
        edit->setDataSource(model, QStringLiteral("HORA"));
        next = w.add(new QLineEdit);
        ASSERT_TRUE(w.open(edit));
    }
    // Read from the model and not from the editor, so that a time merely displayed is not taken
    // for one written.
    QVariant stored(int row = 0) const { return model->index(row, Hora).data(Qt::EditRole); }
    void type(const char *text)
    {
        // With the old time selected, the typed text replaces it instead of mixing with it.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    // Leaving is what makes the editor check and store the typed text; a refused time keeps the
    // focus here.
    void leave() { QTest::keyClick(edit, Qt::Key_Tab); }

    TestWindow w;
    QStandardItemModel *model;
    TEvDBTimeEdit *edit;
    QLineEdit *next;
    BeepCounter beeps;
};

TEST_F(ControlsTimeEdit, AnHourAloneIsOClock)
{
    EXPECT_EQ(edit->maskedText(), QStringLiteral("07:30:00"));
    type("8");
    leave();
    EXPECT_EQ(stored().toTime(), QTime(8, 0));
    EXPECT_EQ(edit->maskedText(), QStringLiteral("08:00:00"));
}

TEST_F(ControlsTimeEdit, TwentyFourIsTheLastInstantOfTheDay)
{
    type("24");
    leave();
    // QTime has no hour 24, so the end of the day is stored as the last millisecond and turned
    // back into "24:00:00" for display.
    EXPECT_EQ(stored().toTime(), QTime(23, 59, 59, 999));
    EXPECT_EQ(edit->maskedText(), QStringLiteral("24:00:00"));
    EXPECT_EQ(edit->GetTimeValue(), QTime(23, 59, 59, 999));
}

TEST_F(ControlsTimeEdit, StoredEndOfDayShowsAs24)
{
    edit->dataLink()->setCurrentRow(3);
    EXPECT_EQ(edit->maskedText(), QStringLiteral("24:00:00"));
}

TEST_F(ControlsTimeEdit, ImpossibleTimesAreRefused)
{
    type("24:01");
    leave();
    EXPECT_EQ(beeps.count, 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(stored().toTime(), QTime(7, 30));

    // Once something listens to timeError, the refusal goes out as the signal and without a beep:
    // the count stays at the 1 of the first refusal.
    QSignalSpy errors(edit, &TEvDBTimeEdit::timeError);
    type("23:60");
    leave();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(beeps.count, 1);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(ControlsTimeEdit, WithoutSecondsTheyAreZero)
{
    edit->setShowSeconds(false);
    EXPECT_EQ(edit->maskedText(), QStringLiteral("07:30"));
    type("10:30");
    leave();
    EXPECT_EQ(stored().toTime(), QTime(10, 30, 0));
    // The accepted 10:30 let the focus go, so the editor must get it back before the next typing.
    edit->setFocus();
    type("24:00");
    leave();
    EXPECT_EQ(stored().toTime(), QTime(23, 59, 59, 999));
    EXPECT_EQ(edit->maskedText(), QStringLiteral("24:00"));
}

TEST_F(ControlsTimeEdit, NullFieldShowsMidnightAndWritesItOnLeaving)
{
    edit->dataLink()->setCurrentRow(2);
    EXPECT_TRUE(stored(2).isNull());
    EXPECT_EQ(edit->maskedText(), QStringLiteral("00:00:00"));
    // Puts the record in edit state, without which leaving writes nothing, as
    // BrowsingWritesNothing shows on this same row.
    controls::RecordEditState::of(model)->edit();
    leave();
    EXPECT_FALSE(stored(2).isNull());
    EXPECT_EQ(stored(2).toTime(), QTime(0, 0));
}

TEST_F(ControlsTimeEdit, BrowsingWritesNothing)
{
    edit->dataLink()->setCurrentRow(2);
    leave();
    EXPECT_TRUE(stored(2).isNull());
    EXPECT_FALSE(controls::RecordEditState::of(model)->editing());
}

// Unlike the other editors, the time editor keeps Enter and Esc: Esc takes
// back what was typed in it and never reaches the window's cancel button,
// which dropped the whole record being typed.
TEST_F(ControlsTimeEdit, EnterAndEscStayInTheEditor)
{
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter);
    type("11");
    QTest::keyClick(edit, Qt::Key_Escape);
    // Lets queued events run first, so that a late click on a button of the window would be
    // counted.
    QApplication::processEvents();
    EXPECT_EQ(w.okClicks, 0);
    EXPECT_EQ(w.cancelClicks, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->maskedText(), QStringLiteral("07:30:00"));
    // The restored time is selected whole, so that new typing replaces it.
    EXPECT_EQ(edit->selectedText(), edit->displayText());
    leave();
    EXPECT_EQ(stored().toTime(), QTime(7, 30));
}

} // namespace
