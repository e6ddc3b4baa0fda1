// Focus colouring across a window.
#include "controls_fixture.h"
#include "focus_color.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

const QColor kMoneyGreen(192, 220, 192);

// The window opens on the control with the skipped tag, so a test starts with the focus inside the
// window and nothing coloured yet. Moving the focus to one of the other three controls is then the
// first event that can colour something.
class ControlsFocusColor : public ::testing::Test {
protected:
    void SetUp() override
    {
        skipped = w.add(new QLineEdit);
        // The tag is a dynamic property looked up by name; its value has to match the one given to
        // setSkipTag below.
        skipped->setProperty("Tag", 99);
        plain = w.add(new QLineEdit);
        memo = w.add(new QPlainTextEdit);
        box = w.add(new QCheckBox(QStringLiteral("Marcar")));
        focus = new TEvFocusColor(&w);
        focus->setColor(kMoneyGreen);
        focus->setChangeFont(false);
        focus->setSkipTag(99);
        // Read before the window opens, while no control has had the focus, so this is the colour
        // without any highlighting. It also serves as the reference for the skipped edit.
        original = plain->palette().color(QPalette::Base);
        ASSERT_TRUE(w.open(skipped));
    }
    static QColor base(QWidget *x) { return x->palette().color(QPalette::Base); }
    void tab(QWidget *from)
    {
        QTest::keyClick(from, Qt::Key_Tab);
        QApplication::processEvents();
    }

    TestWindow w;
    QLineEdit *skipped;
    QLineEdit *plain;
    QPlainTextEdit *memo;
    QCheckBox *box;
    TEvFocusColor *focus;
    QColor original;
};

TEST_F(ControlsFocusColor, SkippedTagStaysAndTheNextEditIsColoured)
{
    // The skipped edit has the focus at this point and still keeps its own colour, and current()
    // stays null instead of naming it.
    EXPECT_EQ(base(skipped), original);
    EXPECT_EQ(focus->current(), nullptr);
    tab(skipped);
    ASSERT_TRUE(plain->hasFocus());
    EXPECT_EQ(base(plain), kMoneyGreen);
    EXPECT_EQ(base(skipped), original);
    EXPECT_EQ(focus->current(), plain);
}

TEST_F(ControlsFocusColor, LeavingRestoresAndMemosQualify)
{
    plain->setFocus();
    QApplication::processEvents();
    const QFont font = plain->font();
    memo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(base(plain), original);
    EXPECT_EQ(plain->font(), font);
    // An equal colour would not be enough. With this attribute set, Qt treats the palette as the
    // widget's own, so the restore has to remove the palette and not write the old colour back.
    EXPECT_FALSE(plain->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(base(memo), kMoneyGreen);
}

TEST_F(ControlsFocusColor, CheckBoxOnlyWhenListedAsSpecial)
{
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(focus->current(), nullptr);
    // The check box already has the focus, so the new list must take effect at once, without a
    // further focus change.
    focus->setSpecialControls({QStringLiteral("QCheckBox")});
    EXPECT_EQ(focus->current(), box);
    EXPECT_EQ(base(box), kMoneyGreen);
}

TEST_F(ControlsFocusColor, ChangeControlMayRefuse)
{
    // The handler answers through the pointer, so it has to run during the emit; a queued
    // connection would write the flag too late. It is connected while the skipped edit still has
    // the focus, ahead of the move it is meant to refuse.
    QObject::connect(focus, &TEvFocusColor::changeControl, &w, [&](QWidget *c, bool *canChange) {
        if (c == plain)
            *canChange = false;
    });
    plain->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(base(plain), original);
}

TEST_F(ControlsFocusColor, FontChangesOnlyWhenAsked)
{
    QFont big = w.font();
    // Six points more keeps the two sizes clearly apart, so the comparisons below cannot agree by
    // chance.
    big.setPointSize(big.pointSize() + 6);
    focus->setFont(big);
    focus->setChangeFont(true);
    plain->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(plain->font().pointSize(), big.pointSize());
    focus->setChangeFont(false);  // re-applied at once
    EXPECT_NE(plain->font().pointSize(), big.pointSize());
    // Taking the font back must leave the colour in place, as the edit still has the focus.
    EXPECT_EQ(base(plain), kMoneyGreen);
}

TEST_F(ControlsFocusColor, NothingChangesWhenBothAreOff)
{
    focus->setChangeColor(false);
    focus->setChangeFont(false);
    plain->setFocus();
    QApplication::processEvents();
    // With nothing to change the control is not even recorded as the current one.
    EXPECT_EQ(focus->current(), nullptr);
    EXPECT_EQ(base(plain), original);
}

} // namespace
