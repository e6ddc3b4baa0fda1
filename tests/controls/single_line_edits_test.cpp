// Lines pasted into a line edit of the program, as the program keeps them:
// one line, judged by the field's length limit and validator as that line.
#include "controls_fixture.h"
#include "single_line.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <gtest/gtest.h>

namespace {

void paste(QLineEdit *edit, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// "77\r\nLINHA 2" into a code of ten characters lost its "2" (the breaks
// counted against the limit), and a CPF copied from a spreadsheet cell, with
// the cell's break, was refused whole by a digits-only field.
TEST(SingleLineEditsPaste, TheLengthLimitAndTheValidatorJudgeTheLine)
{
    const controls::SingleLineEdits umaLinha;
    TestWindow w;
    auto *code = w.add(new QLineEdit);
    code->setMaxLength(10);
    auto *digits = w.add(new QLineEdit);
    digits->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), digits));
    ASSERT_TRUE(w.open(code));

    paste(code, QStringLiteral("77\r\nLINHA 2"));
    EXPECT_EQ(code->text(), QStringLiteral("77 LINHA 2"));
    EXPECT_TRUE(code->isModified());
    paste(digits, QStringLiteral("52998224725\r\n"));
    EXPECT_EQ(digits->text(), QStringLiteral("52998224725"));
    // What the validator refuses as a line stays out, as any refused paste.
    paste(digits, QStringLiteral("529.982\r\n"));
    EXPECT_EQ(digits->text(), QStringLiteral("52998224725"));
    // Without a break the paste is the edit's own.
    paste(code, QStringLiteral("12345678901"));
    EXPECT_EQ(code->text(), QStringLiteral("1234567890"));
}

// The edit's menu "Colar" pastes as the keys do.
TEST(SingleLineEditsPaste, TheMenusPasteTakesTheLineToo)
{
    const controls::SingleLineEdits umaLinha;
    TestWindow w;
    auto *code = w.add(new QLineEdit);
    code->setMaxLength(10);
    ASSERT_TRUE(w.open(code));
    QGuiApplication::clipboard()->setText(QStringLiteral("77\r\nLINHA 2"));
    pasteFromTheMenu(code);
    EXPECT_EQ(code->text(), QStringLiteral("77 LINHA 2"));
}
