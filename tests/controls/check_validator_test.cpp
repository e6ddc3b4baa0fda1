// Leaving an edit checked by TEvCheckCPF.
#include "check_cpf.h"
#include "controls_fixture.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Checks what happens when Tab leaves an edit whose CPF number is being checked. The fixture ties
// the checker to the focused edit and counts beeps and editingFinished signals, so a refused exit
// can be told from an accepted one. The window is the first member, so it and its edits are
// destroyed after the checker.
class ControlsCheckAssociate : public ::testing::Test {
protected:
    void SetUp() override
    {
        cpf = w.add(new QLineEdit);
        next = w.add(new QLineEdit);
        check.setAssociate(cpf);
        QObject::connect(cpf, &QLineEdit::editingFinished, &w, [this] { ++ownExits; });
        ASSERT_TRUE(w.open(cpf));
    }
    TestWindow w;
    QLineEdit *cpf;
    QLineEdit *next;
    TEvCheckCPF check;
    BeepCounter beeps;
    int ownExits = 0;
};

TEST_F(ControlsCheckAssociate, InvalidNumberBeepsKeepsTheFocusAndSkipsTheEditsOwnExit)
{
    // The first nine digits give weighted sums of 295 and 347, which leave 9 and 6 over 11, so the
    // check digits are 2 and 5. Ending in 26 is wrong in the last digit alone.
    cpf->setText(QStringLiteral("529.982.247-26"));
    QTest::keyClick(cpf, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(beeps.count, 1);
    EXPECT_TRUE(cpf->hasFocus());
    // The whole number is selected, so the next key replaces it.
    EXPECT_EQ(cpf->selectedText(), cpf->text());
    EXPECT_EQ(ownExits, 0);
}

TEST_F(ControlsCheckAssociate, ValidNumberRunsOnlyTheEditsOwnExit)
{
    cpf->setText(QStringLiteral("529.982.247-25"));
    QTest::keyClick(cpf, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(beeps.count, 0);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(ownExits, 1);
}

TEST_F(ControlsCheckAssociate, ErrorSignalReplacesTheBeep)
{
    int errors = 0;
    QObject *sender = nullptr;
    QObject::connect(&check, &TEvCheckCPF::error, &w, [&](QObject *s) {
        ++errors;
        sender = s;
    });
    cpf->setText(QStringLiteral("123"));
    QTest::keyClick(cpf, Qt::Key_Tab);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(sender, cpf);
    EXPECT_EQ(beeps.count, 0);
    EXPECT_TRUE(cpf->hasFocus());
}

TEST_F(ControlsCheckAssociate, BlankMaskLeavesFreely)
{
    // Fourteen characters without a digit count as blank, not as a wrong number.
    cpf->setText(QStringLiteral("   .   .   -  "));
    QTest::keyClick(cpf, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(beeps.count, 0);
}

TEST_F(ControlsCheckAssociate, DetachedEditIsNoLongerChecked)
{
    check.setAssociate(nullptr);
    // The test above refuses this same text, so the free exit comes from detaching.
    cpf->setText(QStringLiteral("123"));
    QTest::keyClick(cpf, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(beeps.count, 0);
}

} // namespace
