// The edit with button: pasting, key filter, Enter and the button.
#include "controls_fixture.h"
#include "edit_btn.h"
#include "ring_button.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Types, pastes and clicks in an edit with a button, then checks the text, the signals and the
// window's buttons. Typed and pasted characters both go through keyPress, whose slot changes or
// drops one by writing through the pointer. Enter and Esc are handed to the window's default and
// cancel buttons. The clipboard is shared by the whole application, so each test that pastes fills
// it first.
class ControlsEditBtn : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit = w.add(new TEvEditBtn);
        next = w.add(new QLineEdit);
        ASSERT_TRUE(w.open(edit));
    }
    TestWindow w;
    TEvEditBtn *edit;
    QLineEdit *next;
};

TEST_F(ControlsEditBtn, PastingSeveralLinesGivesOneLine)
{
    edit->setText(QStringLiteral("[]"));
    // The cursor stands between the brackets. Both line breaks vanish with nothing in their place,
    // so 8 and 9 characters go in at position 1 and the cursor ends at 18.
    edit->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("C:\\FOLHA\r\nMARCO.TXT\n"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("[C:\\FOLHAMARCO.TXT]"));
    EXPECT_EQ(edit->cursorPosition(), 18);
}

TEST_F(ControlsEditBtn, TheWindowsKeyFilterAppliesToPastedText)
{
    // Writing a null QChar drops the character. The paste replaces the selected abc and leaves the
    // cursor after 123, so the x is dropped and the 4 lands at the end.
    QObject::connect(edit, &TEvEditBtn::keyPress, &w, [](QChar *key) {
        if (!key->isDigit())
            *key = QChar();
    });
    edit->setText(QStringLiteral("abc"));
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("a1b2\nc3"));
    edit->pasteFiltered();
    EXPECT_EQ(edit->text(), QStringLiteral("123"));
    QTest::keyClicks(edit, QStringLiteral("x4"));
    EXPECT_EQ(edit->text(), QStringLiteral("1234"));
}

// The menu's "Colar" went past the key filter: Qt 6.4 names none of the
// menu's actions, so the one to take over was not found.
TEST_F(ControlsEditBtn, TheMenusPasteGoesThroughTheKeyFilterToo)
{
    QObject::connect(edit, &TEvEditBtn::keyPress, &w, [](QChar *key) {
        if (!key->isDigit())
            *key = QChar();
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("a1b2\nc3"));
    pasteFromTheMenu(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("123"));
}

TEST_F(ControlsEditBtn, KeyFilterMayReplaceACharacter)
{
    QObject::connect(edit, &TEvEditBtn::keyPress, &w, [](QChar *key) { *key = key->toUpper(); });
    QTest::keyClicks(edit, QStringLiteral("abc"));
    EXPECT_EQ(edit->text(), QStringLiteral("ABC"));
}

TEST_F(ControlsEditBtn, EnterClicksTheDefaultButtonAndIsNotTyped)
{
    edit->setText(QStringLiteral("x"));
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w.okClicks, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(w.cancelClicks, 1);
}

TEST_F(ControlsEditBtn, ButtonFiresBtnClickUnlessDisabled)
{
    QSignalSpy clicks(edit, &TEvEditBtn::btnClick);
    EXPECT_TRUE(edit->button()->isVisible());
    QTest::mouseClick(edit->button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // This turns off the button alone: the second click is not counted, yet the edit still takes
    // the text typed below.
    edit->setEnabledBtn(false);
    QTest::mouseClick(edit->button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("ok"));
    EXPECT_EQ(edit->text(), QStringLiteral("ok"));
}

TEST_F(ControlsEditBtn, TextEndsBeforeTheButton)
{
    EXPECT_GE(edit->textMargins().right(), edit->button()->width() + 2);
    EXPECT_EQ(edit->button()->width(), edit->button()->height());
    // The button is a square as high as the edit, set against its right side: 17 wide in 100
    // starts at 83.
    EXPECT_EQ(controls::ButtonEdit::buttonRect(QSize(100, 17)), QRect(83, 0, 17, 17));
}

TEST(ControlsWindowKeys, DialogButtonBoxRejectIsTheCancelButton)
{
    // A plain dialog is used because the button box's Cancel button has not been given the Cancel
    // property that TestWindow sets; Esc has to reach it without that mark.
    QDialog d;
    auto *layout = new QVBoxLayout(&d);
    auto *edit = new TEvEditBtn(&d);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    layout->addWidget(edit);
    layout->addWidget(box);
    int rejected = 0;
    QObject::connect(box, &QDialogButtonBox::rejected, &d, [&] { ++rejected; });
    d.show();
    QTest::keyClick(edit, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(rejected, 1);
}

} // namespace
