// The date editors driven from the keyboard, and their calendar.
#include "controls_fixture.h"
#include "date_calendar.h"
#include "date_edit.h"
#include "db_date_edit.h"
#include "record_edit_state.h"
#include "ring_button.h"

#include <QDataWidgetMapper>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// Types into the date editors, leaves them with Tab and checks the text shown, the date kept and
// where the focus is. A bound editor works on a record's date field in a model, an unbound one
// holds its own date, and both take today from one shared override. That override is set before an
// editor is made and taken back after the test, since missing parts of a date are filled in from
// it. Fixed at 10 May 2026, it keeps the completed dates the same on any day.
const QDate kToday(2026, 5, 10);

// The window owns the model and both edits, so they must not be deleted by hand. Members go in
// reverse order: beeps puts the earlier handler back before the window is destroyed.
class ControlsDBDateEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls::DateEditBase::setTodayOverride(kToday);
        model = recordModel(&w);
        edit = w.add(new TEvDBDateEdit);
        edit->setShowButton(true);
        edit->setDataSource(model, QStringLiteral("DATA"));
        next = w.add(new QLineEdit);
        // open() puts the buttons below what is already in the column, so it comes after both
        // add() calls.
        ASSERT_TRUE(w.open(edit));
    }
    void TearDown() override
    {
        // The calendar is one shared window that outlives the test; left open, it would still be
        // visible in the next one. The invalid date below ends the override.
        TFrmDBDateEdCal::shared()->hide();
        controls::DateEditBase::setTodayOverride(QDate());
    }
    // Reads the model and not the editor, to show whether a value really reached the field. The
    // row is fixed at 0, so this does not follow the editor to another record.
    QVariant stored() const { return model->index(0, Data).data(Qt::EditRole); }
    // Selecting first lets the typed text replace the old date. Real key events are sent because
    // setText would go past the editor's key handling.
    void type(const char *text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    void leave() { QTest::keyClick(edit, Qt::Key_Tab); }

    TestWindow w;
    QStandardItemModel *model;
    TEvDBDateEdit *edit;
    QLineEdit *next;
    BeepCounter beeps;
};

TEST_F(ControlsDBDateEdit, ShowsTheFieldAndIsReadOnlyUntilEditing)
{
    EXPECT_EQ(edit->maskedText(), QStringLiteral("31/03/2023"));
    EXPECT_EQ(edit->GetDateValue(), QDate(2023, 3, 31));
    EXPECT_FALSE(edit->GetDateEmpty());
    EXPECT_TRUE(edit->isReadOnly());
    QTest::keyClick(edit, Qt::Key_1);
    EXPECT_TRUE(controls::RecordEditState::of(model)->editing());
    EXPECT_FALSE(edit->isReadOnly());
}

TEST_F(ControlsDBDateEdit, NothingIsTypedWithoutAutoEdit)
{
    // With auto edit off a key cannot start editing the record, so the editor stays read-only and
    // the keys change nothing.
    controls::RecordEditState::of(model)->setAutoEdit(false);
    type("01022023");
    EXPECT_EQ(edit->maskedText(), QStringLiteral("31/03/2023"));
    EXPECT_TRUE(edit->isReadOnly());
}

struct TypedDate {
    const char *typed;
    QDate stored;  // null: the field is cleared
};

// GoogleTest finds this through the argument's type, so it has to stay in the struct's namespace.
// Without it a failing case is printed as raw bytes.
void PrintTo(const TypedDate &c, std::ostream *os) { *os << c.typed; }

// The parameter comes from WithParamInterface because the base fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class ControlsDBDateEditTyped : public ControlsDBDateEdit, public ::testing::WithParamInterface<TypedDate> {};

TEST_P(ControlsDBDateEditTyped, CompletesOnLeaving)
{
    type(GetParam().typed);
    leave();
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(beeps.count, 0);
    if (GetParam().stored.isValid()) {
        EXPECT_EQ(stored().toDate(), GetParam().stored) << GetParam().typed;
    } else {
        EXPECT_TRUE(stored().isNull()) << GetParam().typed;
    }
}

// Missing parts come from 10 May 2026: 31 becomes 31/05/2026, /2/2024 becomes 10/02/2024 and 1/2
// gets the year 2026. Zeros count as not typed, but when nothing else was typed the field is
// cleared instead of set to today.
INSTANTIATE_TEST_SUITE_P(Table, ControlsDBDateEditTyped,
                         ::testing::Values(TypedDate{"1/2", QDate(2026, 2, 1)}, TypedDate{"31", QDate(2026, 5, 31)},
                                           TypedDate{"/2/2024", QDate(2024, 2, 10)},
                                           TypedDate{"01.02.2023", QDate(2023, 2, 1)}, TypedDate{"7/9/23", QDate(2023, 9, 7)},
                                           TypedDate{"00/00/0000", QDate()}, TypedDate{"0", QDate()}));

class ControlsDBDateEditImpossible : public ControlsDBDateEdit, public ::testing::WithParamInterface<const char *> {};

// A date that does not exist was completed into another one (31/02/2024
// stored as 29/02/2024): completing only fills in what was not typed.
TEST_P(ControlsDBDateEditImpossible, ImpossibleDateIsRefusedEvenWithAssumeDefault)
{
    QSignalSpy errors(edit, &TEvDBDateEdit::dateError);
    type(GetParam());
    // Taken before leaving, because a short entry such as 31/6 still has blanks here that must
    // survive the refusal.
    const QString typed = edit->maskedText();
    leave();
    EXPECT_EQ(errors.count(), 1) << GetParam();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_TRUE(edit->refusedDate());
    EXPECT_EQ(edit->maskedText(), typed) << "kept as typed";
    EXPECT_EQ(stored().toDate(), QDate(2023, 3, 31)) << "the field keeps its value";
}

// 31/6 is refused although its year is missing, since June has 30 days in any year. 29/02/2023
// fails because 2023 is not a leap year.
INSTANTIATE_TEST_SUITE_P(Table, ControlsDBDateEditImpossible,
                         ::testing::Values("31022023", "31/2/2024", "15/13/2023", "31/04/2023", "29/02/2023", "31/6"));

TEST_F(ControlsDBDateEdit, WithoutAssumeDefaultAnImpossibleDateIsRefused)
{
    edit->setAssumeDefault(false);
    type("31/04/2023");
    leave();
    EXPECT_EQ(beeps.count, 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(stored().toDate(), QDate(2023, 3, 31));
    EXPECT_EQ(edit->maskedText(), QStringLiteral("31/04/2023"));

    // A listener on dateError takes the place of the beep: the second try counts one error and the
    // beeps stay at 1. The spy is made this late so that the first try has no listener.
    QSignalSpy errors(edit, &TEvDBDateEdit::dateError);
    leave();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(beeps.count, 1);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(ControlsDBDateEdit, FullStopTypesTheSeparator)
{
    type("01.02.2023");
    EXPECT_EQ(edit->maskedText(), QStringLiteral("01/02/2023"));
}

TEST_F(ControlsDBDateEdit, EnterAndEscReachTheWindowsButtons)
{
    QTest::keyClick(edit, Qt::Key_Return);
    // Events are processed before counting, so that a click which is queued and not made at once
    // is counted too.
    QApplication::processEvents();
    EXPECT_EQ(w.okClicks, 1);
    EXPECT_EQ(w.cancelClicks, 0);
    EXPECT_TRUE(edit->hasFocus());

    type("01/01/2020");
    QTest::keyClick(edit, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(w.cancelClicks, 1);
    // Esc also puts back what the field holds.
    EXPECT_EQ(edit->maskedText(), QStringLiteral("31/03/2023"));
}

TEST_F(ControlsDBDateEdit, LetterCOpensTheCalendarOnTheFieldsDate)
{
    TFrmDBDateEdCal *cal = TFrmDBDateEdCal::shared();
    // Hidden first, so that being visible afterwards proves the key opened it.
    cal->hide();
    QTest::keyClick(edit, Qt::Key_C);
    EXPECT_TRUE(cal->isVisible());
    EXPECT_EQ(cal->activeDate(), QDate(2023, 3, 31));
    EXPECT_EQ(cal->headerText(), QStringLiteral("Março/2023"));
    EXPECT_EQ(edit->maskedText(), QStringLiteral("31/03/2023"));  // the letter was swallowed

    // Next month from 31 March is 30 April; Enter gives the date to the editor.
    cal->step(1, Qt::NoModifier);
    EXPECT_EQ(cal->activeDate(), QDate(2023, 4, 30));
    EXPECT_EQ(cal->headerText(), QStringLiteral("Abril/2023"));
    QTest::keyClick(cal, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(cal->isVisible());
    EXPECT_EQ(edit->maskedText(), QStringLiteral("30/04/2023"));
    // The focus is given back explicitly so that the Tab below leaves this editor, after which the
    // chosen date has to be in the field.
    edit->setFocus();
    leave();
    EXPECT_EQ(stored().toDate(), QDate(2023, 4, 30));
}

TEST_F(ControlsDBDateEdit, CalendarOnAnEmptyFieldStartsToday)
{
    edit->dataLink()->setCurrentRow(2);  // the row without a date
    EXPECT_TRUE(edit->GetDateEmpty());
    edit->ShowCalendar();
    TFrmDBDateEdCal *cal = TFrmDBDateEdCal::shared();
    EXPECT_EQ(cal->activeDate(), kToday);
    // A click on a day of the next month lays out that month.
    const QDate first = cal->cellDate(1, 0);
    // Weeks start on Sunday, which Qt numbers 7. May 2026 begins on a Friday, so the grid starts
    // on 26 April; row 6, column 6 is 41 days later, 6 June.
    EXPECT_EQ(first.dayOfWeek(), 7);
    cal->clickCell(6, 6);
    EXPECT_EQ(cal->activeDate(), QDate(2026, 6, 6));
    EXPECT_EQ(cal->headerText(), QStringLiteral("Junho/2026"));
}

TEST_F(ControlsDBDateEdit, NoCalendarWhenTheRecordCannotEdit)
{
    controls::RecordEditState::of(model)->setAutoEdit(false);
    TFrmDBDateEdCal::shared()->hide();
    edit->ShowCalendar();
    EXPECT_FALSE(TFrmDBDateEdCal::shared()->isVisible());
}

TEST_F(ControlsDBDateEdit, BtnClickReplacesTheCalendar)
{
    int clicks = 0;
    // A slot on btnClick takes the button over: the click is counted and the calendar stays
    // hidden.
    QObject::connect(edit, &TEvDBDateEdit::btnClick, &w, [&] { ++clicks; });
    TFrmDBDateEdCal::shared()->hide();
    edit->button()->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(TFrmDBDateEdCal::shared()->isVisible());
}

TEST_F(ControlsDBDateEdit, FollowsAMappersCurrentRecord)
{
    QDataWidgetMapper mapper;
    mapper.setModel(model);
    // From here the mapper's index picks the record: 1 holds 12 April 2023 and 2 has no date.
    edit->dataLink()->followMapper(&mapper);
    mapper.setCurrentIndex(1);
    EXPECT_EQ(edit->GetDateValue(), QDate(2023, 4, 12));
    mapper.setCurrentIndex(2);
    EXPECT_TRUE(edit->GetDateEmpty());
    EXPECT_EQ(edit->maskedText(), QStringLiteral("  /  /    "));  // blanks kept, as stored
}

TEST_F(ControlsDBDateEdit, ButtonNeedsAField)
{
    EXPECT_TRUE(edit->button()->isEnabled());
    // An editor without a data source has no field to change, so its button is disabled even when
    // shown.
    TEvDBDateEdit unbound;
    unbound.setShowButton(true);
    EXPECT_FALSE(unbound.button()->isEnabled());
    EXPECT_TRUE(unbound.text().isEmpty());
}

// The window opens with the focus on the other edit, so a test starts with the date editor
// unfocused and its mask off.
class ControlsDateEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls::DateEditBase::setTodayOverride(kToday);
        edit = w.add(new TEvDateEdit);
        edit->setShowButton(true);
        next = w.add(new QLineEdit);
        ASSERT_TRUE(w.open(next));
    }
    void TearDown() override { controls::DateEditBase::setTodayOverride(QDate()); }

    TestWindow w;
    TEvDateEdit *edit;
    QLineEdit *next;
    BeepCounter beeps;
};

TEST_F(ControlsDateEdit, StartsEmptyAndMasksOnlyWhileFocused)
{
    EXPECT_TRUE(edit->GetDateEmpty());
    EXPECT_FALSE(edit->dateValue().isValid());
    // Without the mask an empty date is no text at all; with it, the slashes would remain.
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(edit->inputMask().isEmpty());
    edit->setDateValue(QDate(2023, 12, 15));
    EXPECT_EQ(edit->text(), QStringLiteral("15/12/2023"));
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(edit->inputMask().isEmpty());
    EXPECT_EQ(edit->maskedText(), QStringLiteral("15/12/2023"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit->inputMask().isEmpty());
}

TEST_F(ControlsDateEdit, TypedDateIsCompletedAndKept)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("1/2"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->dateValue(), QDate(2026, 2, 1));
    EXPECT_EQ(edit->text(), QStringLiteral("01/02/2026"));
    EXPECT_EQ(edit->dateText(), QStringLiteral("01/02/2026"));
}

// The editor without a field refuses a date that does not exist alike.
TEST_F(ControlsDateEdit, ImpossibleDateIsRefusedNotCompleted)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("31022023"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(beeps.count, 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->maskedText(), QStringLiteral("31/02/2023"));
    EXPECT_FALSE(edit->dateValue().isValid()) << "never 28/02/2023";
}

TEST_F(ControlsDateEdit, ClearedTextIsTheEmptyDate)
{
    edit->setDateValue(QDate(2023, 12, 15));
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Checked while the mask is still on: blanks between slashes already count as empty, before
    // leaving tidies the text.
    EXPECT_TRUE(edit->GetDateEmpty());
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(edit->dateValue().isValid());
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(ControlsDateEdit, DateTextOnlyTakesValidDates)
{
    edit->setDateText(QStringLiteral("7/9/2023"));
    EXPECT_EQ(edit->dateValue(), QDate(2023, 9, 7));
    // September has 30 days. The refused text also clears 7 September, so the earlier date does
    // not survive a bad one.
    edit->setDateText(QStringLiteral("31/9/2023"));
    EXPECT_FALSE(edit->dateValue().isValid());
}

TEST_F(ControlsDateEdit, EnterAndEscAreSwallowedAndReachTheWindow)
{
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(w.okClicks, 1);
    EXPECT_EQ(w.cancelClicks, 1);
}

TEST_F(ControlsDateEdit, ModalCalendarSetsTheDate)
{
    edit->setDateValue(QDate(2023, 3, 31));
    edit->setFocus(Qt::TabFocusReason);
    // ShowCalendar does not return until the calendar is done, so the timer is set before it and
    // fires inside the calendar's event loop. Shift makes the step a year: 31/03/2023 becomes
    // 31/03/2024.
    QTimer::singleShot(0, [] {
        TFrmDateEdCal *cal = TFrmDateEdCal::shared();
        cal->step(1, Qt::ShiftModifier);  // a year on
        cal->choose();
    });
    edit->ShowCalendar();
    EXPECT_EQ(edit->dateValue(), QDate(2024, 3, 31));
}

} // namespace
