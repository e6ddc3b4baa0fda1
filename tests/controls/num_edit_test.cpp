// The number editor from the keyboard, the clipboard and its calculator.
#include "calculator_window.h"
#include "controls_fixture.h"
#include "db_num_edit.h"
#include "record_edit_state.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Each test starts with the focus in a number editor bound to the first record, which holds 12,
// and a plain edit as the next Tab stop. Keys change the editor's text; the record is read through
// stored() after leave() has let the editor write its value.
class ControlsNumEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = recordModel(&w);
        edit = w.add(new TEvDBNumEdit);
        // The C key opens the calculator when the button is enabled; without it, C is refused like
        // another letter.
        edit->setShowButton(true);
        edit->setDataSource(model, QStringLiteral("VALOR"));
        next = w.add(new QLineEdit);
        ASSERT_TRUE(w.open(edit));
    }
    // The calculator is one shared window, so a test that stops halfway could leave it open for
    // the next one.
    void TearDown() override { TFrmDBNumEdCalc::shared()->hide(); }
    // Reads the model and not the editor, so it shows what really reached the field.
    double stored() const { return model->index(0, Valor).data(Qt::EditRole).toDouble(); }
    // Leaves by Tab as a user does, which runs the exit check. It works as a leave while the
    // editor has the focus; tests that opened the calculator therefore call setFocus first.
    void leave() { QTest::keyClick(edit, Qt::Key_Tab); }

    TestWindow w;
    QStandardItemModel *model;
    TEvDBNumEdit *edit;
    QLineEdit *next;
    BeepCounter beeps;
};

TEST_F(ControlsNumEdit, FocusedShowsFixedNotationUnfocusedThousands)
{
    EXPECT_EQ(edit->text(), QStringLiteral("12,00"));
    // A change in the model shows at once in the focused editor, still without thousands
    // separators because the text is being edited.
    model->setData(model->index(0, Valor), 1234.5);
    EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));
    next->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("1.234,50"));
    // The point in 1.234,50 groups thousands and must not be read as a decimal mark when the value
    // is taken back.
    EXPECT_DOUBLE_EQ(edit->GetValue(), 1234.5);
}

TEST_F(ControlsNumEdit, DecimalsAreReplacedNotAppended)
{
    // With everything selected, the first key replaces the 12,00.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("1,5"));
    QTest::keyClick(edit, Qt::Key_7);
    EXPECT_EQ(edit->text(), QStringLiteral("1,57"));
    // Both decimals are filled and the cursor is at the end, so there is nothing to replace; the
    // key is refused with a beep.
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(edit->text(), QStringLiteral("1,57"));
    EXPECT_EQ(beeps.count, 1);
    // One step back puts the cursor before the 7, and the 9 then takes its place without
    // lengthening the text.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(edit->text(), QStringLiteral("1,59"));
    leave();
    EXPECT_DOUBLE_EQ(stored(), 1.59);
}

TEST_F(ControlsNumEdit, MinusTurnsTheSign)
{
    // End drops a selection. With the whole text selected, a minus starts a new number instead of
    // turning the sign.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->text(), QStringLiteral("-12,00"));
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->text(), QStringLiteral("12,00"));
    // Zero has no sign to turn, so no -0,00 may appear.
    model->setData(model->index(0, Valor), 0.0);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
}

TEST_F(ControlsNumEdit, FullStopJumpsBehindTheSeparator)
{
    // From position 0 the cursor goes to 3, just behind the comma. The full stop stands for the
    // decimal separator, and as the text has one already, none is added.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Period);
    EXPECT_EQ(edit->cursorPosition(), 3);
    EXPECT_EQ(edit->text(), QStringLiteral("12,00"));
}

TEST_F(ControlsNumEdit, PasteKeepsDigitsAndTheFirstSeparator)
{
    // The currency sign, the blank and the letter fall away, the first comma stays and the second
    // goes, which leaves 12,34.
    QGuiApplication::clipboard()->setText(QStringLiteral("R$ 1a2,3,4"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12,34"));
    leave();
    EXPECT_DOUBLE_EQ(stored(), 12.34);
}

TEST_F(ControlsNumEdit, LettersAreRefusedWithABeep)
{
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), QStringLiteral("12,00"));
    EXPECT_EQ(beeps.count, 1);
}

TEST_F(ControlsNumEdit, MinimumWithoutMaximumRefusesEveryValue)
{
    // Once one limit is set both apply, so a value would have to be at least 1 and at most 0. None
    // is, and the focus cannot leave.
    edit->setMinValue(1);
    edit->setMaxValue(0);
    leave();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(beeps.count, 1);
    // With a listener on the signal the beep is left to the listener, so the beep count stays at 1
    // for the second attempt. The spy is therefore made after the first one.
    QSignalSpy out(edit, &TEvDBNumEdit::outOfRange);
    leave();
    EXPECT_EQ(out.count(), 1);
    EXPECT_EQ(beeps.count, 1);
    edit->setMaxValue(100);
    leave();
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(ControlsNumEdit, EnterAndEscReachTheWindowsButtons)
{
    // Enter is not consumed as a number key; it must get through to the window's default button.
    QTest::keyClick(edit, Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_EQ(w.okClicks, 1);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("99"));
    // Esc has two effects here: the typed 99 goes back to the record's 12,00, and the window's
    // cancel button is still clicked.
    QTest::keyClick(edit, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(w.cancelClicks, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("12,00"));
    EXPECT_EQ(beeps.count, 0);
}

TEST_F(ControlsNumEdit, CalculatorResultGoesIntoTheEditor)
{
    QTest::keyClick(edit, Qt::Key_C);
    TFrmDBNumEdCalc *calc = TFrmDBNumEdCalc::shared();
    ASSERT_TRUE(calc->isVisible());
    // The calculator takes over the editor's value in its short form, 12 and not 12,00.
    EXPECT_EQ(calc->displayText(), QStringLiteral("12"));
    // The keys carry on from the 12 already shown: 12 * 3 = 36.
    for (QChar c : QStringLiteral("*3="))
        calc->feed(c);
    EXPECT_EQ(calc->displayText(), QStringLiteral("36"));
    // The letter o works as the OK key, which closes the calculator and hands over the result.
    calc->feed(u'o');
    QApplication::processEvents();
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("36,00"));
    edit->setFocus();
    leave();
    EXPECT_DOUBLE_EQ(stored(), 36);
}

TEST_F(ControlsNumEdit, DivisionByZeroLeavesTheEditorAlone)
{
    edit->ShowCalculator();
    TFrmDBNumEdCalc *calc = TFrmDBNumEdCalc::shared();
    // Esc first clears the 12 taken from the editor. The literal is split because a hex escape
    // runs on as long as hex digits follow, so the 8 would otherwise become part of it.
    for (QChar c : QStringLiteral("\x1b" "8/0="))
        calc->feed(c);
    EXPECT_EQ(calc->displayText(), QStringLiteral("E"));
    // OK on an error still closes the window but hands nothing over.
    calc->ok();
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("12,00"));
}

// A number from the calculator or the clipboard reaches the field as its
// value, rounded to the editor's two decimals, or is refused with a word and
// the field keeps its 12: read digit by digit, 1 / 10 000 000 ("1E-7")
// became 17, a pasted "1000000000000000" 115 and "2.500.000.000.000.000,00" 2,51.
struct ValorDeFora {
    // This also becomes the name of the test case, so it may hold letters, digits and underscores
    // alone and must be unique in the table.
    const char *nome;
    const char *calculadora; // keys fed to the calculator, then OK; null: pasted
    const char *colado;
    const char *texto;       // the editor's text after it; null: refused
    // What the record holds after leaving the editor; 12 in the refused rows, where nothing was
    // written.
    double gravado;
};

void PrintTo(const ValorDeFora &c, std::ostream *os) { *os << c.nome; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base and make the class ambiguous.
class ControlsNumEditFromOutside : public ControlsNumEdit, public ::testing::WithParamInterface<ValorDeFora> {};

TEST_P(ControlsNumEditFromOutside, ArrivesAsItsValueOrIsRefused)
{
    const ValorDeFora &c = GetParam();
    QSignalSpy recusas(edit, &TEvDBNumEdit::valueRefused);
    if (c.calculadora) {
        edit->ShowCalculator();
        TFrmDBNumEdCalc *calc = TFrmDBNumEdCalc::shared();
        ASSERT_TRUE(calc->isVisible());
        // Clears the 12 that the calculator took from the editor, so the keys start from nothing.
        calc->feed(QChar(0x1b));
        for (QChar k : QString::fromUtf8(c.calculadora))
            calc->feed(k);
        calc->ok();
        QApplication::processEvents();
    } else {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colado));
        // The paste must replace the old text whole, or it would mix with the 12,00.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.texto ? c.texto : "12,00"));
    // An ASSERT, because the block below reads the first recorded signal and would go past the end
    // of an empty list.
    ASSERT_EQ(recusas.count(), c.texto ? 0 : 1);
    if (!c.texto) {
        EXPECT_TRUE(recusas[0][0].toString().startsWith(QStringLiteral("o valor \""))) << recusas[0][0].toString().toStdString();
    }
    // Leaving must succeed after a refusal too, since the old 12 is still a valid value.
    edit->setFocus();
    leave();
    EXPECT_TRUE(next->hasFocus());
    EXPECT_DOUBLE_EQ(stored(), c.gravado);
}

// 99999999 * 99999 is 9999899900001, thirteen digits before the comma, and is still taken; 9999999
// * 9999999 has fourteen and is refused. Too small is no ground for refusal: a ten-millionth
// simply rounds to 0,00. A text without a digit, such as doze, is refused and not read as zero.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlsNumEditFromOutside,
    ::testing::Values(ValorDeFora{"tenMillionth", "1/10000000=", nullptr, "0,00", 0},
                      ValorDeFora{"twoThirds", "2/3=", nullptr, "0,67", 0.67},
                      ValorDeFora{"thirteenDigits", "99999999*99999=", nullptr, "9999899900001,00", 9999899900001.0},
                      ValorDeFora{"fourteenDigits", "9999999*9999999=", nullptr, nullptr, 12},
                      ValorDeFora{"negative", "5-7,25=", nullptr, "-2,25", -2.25},
                      ValorDeFora{"pastedQuadrillion", nullptr, "1000000000000000", nullptr, 12},
                      ValorDeFora{"pastedWithThousands", nullptr, "2.500.000.000.000.000,00", nullptr, 12},
                      ValorDeFora{"pastedExponent", nullptr, "1E-7", "0,00", 0},
                      ValorDeFora{"pastedNegative", nullptr, "-12", "-12,00", -12},
                      ValorDeFora{"pastedBrazilian", nullptr, "R$ 1.234,567", "1234,57", 1234.57},
                      ValorDeFora{"pastedText", nullptr, "doze", nullptr, 12}),
    [](const ::testing::TestParamInfo<ValorDeFora> &info) { return std::string(info.param.nome); });

TEST_F(ControlsNumEdit, FirstClickSelectsAll)
{
    // The focus has to be elsewhere first, so that the click is the one that brings it in. A
    // second click at the same place then drops the selection and sets the cursor.
    next->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
    EXPECT_TRUE(edit->selectedText().isEmpty());
}

TEST_F(ControlsNumEdit, NullFieldShowsZero)
{
    // A QVariant made from the type alone is null but still typed as double, as an empty field of
    // a record would be.
    model->setData(model->index(0, Valor), QVariant(QMetaType::fromType<double>()));
    EXPECT_EQ(edit->text(), QStringLiteral("0,00"));
}

} // namespace

// The menu's "Colar" went past the number rules (Qt 6.4 names none of the
// menu's actions, so the one to take over was not found): "abc" went into
// the number. It pastes as Ctrl+V does.
TEST_F(ControlsNumEdit, TheMenusPasteGoesThroughTheNumberRules)
{
    QSignalSpy recusas(edit, &TEvDBNumEdit::valueRefused);
    ASSERT_TRUE(edit->dataLink()->edit()); // a field not being edited has no "Colar"
    // The refused text comes first, while the editor still shows 12,00; after the good one there
    // would be another text to keep.
    for (const auto &[colado, texto] : {std::pair{"abc", "12,00"}, std::pair{"R$ 1.234,56", "1234,56"}}) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(colado));
        edit->selectAll();
        pasteFromTheMenu(edit);
        EXPECT_EQ(edit->text(), QString::fromUtf8(texto)) << colado;
    }
    // One refusal for abc and none for the second text.
    EXPECT_EQ(recusas.count(), 1);
}
