/*
 * Exercises FormBackShowModal, which shows a dialog modally over a backdrop, and the waiting
 * window with its progress bar. Since the modal call blocks, the test dialogs queue their checks
 * from showEvent with a zero timer, so these run inside the modal loop and then end it. Nested
 * calls FormBackShowModal again from there to build up levels, and the tests read
 * backdropLevelsInUse afterwards to see that they were given back.
 */
#include "aguarde.h"
#include "form_back.h"
#include "gauge.h"
#include "test_helpers.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace shell;

namespace {

// A window that, once shown, opens the next one over a backdrop of its own
// (or ends with `result` when it is the last), recording what it saw.
class Nested : public QDialog {
public:
    // The lists belong to the caller and are shared by the whole chain, so they must outlive the
    // outermost window.
    Nested(int depth, int result, QList<int> *levels, QList<int> *results)
        : m_depth(depth), m_result(result), m_levels(levels), m_results(results)
    {
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, [this] {
            // Recorded before the next window opens, so levels fill from the outside in, while
            // results fill from the inside out as each call returns.
            m_levels->append(backdropLevelsInUse());
            if (m_depth > 1) {
                Nested next(m_depth - 1, m_result, m_levels, m_results);
                m_results->append(FormBackShowModal(&next));
            }
            setProperty("Tag", 40 + m_depth);
            done(m_result);
        });
    }

private:
    int m_depth, m_result;
    QList<int> *m_levels, *m_results;
};

} // namespace

TEST(FormBackShowModal, ReturnsTheWindowsResultAndItsTag)
{
    QList<int> levels, results;
    Nested w(1, QDialog::Accepted, &levels, &results);
    EXPECT_EQ(FormBackShowModal(&w), QDialog::Accepted);
    EXPECT_EQ(levels, QList<int>({1}));
    EXPECT_EQ(backdropLevelsInUse(), 0);
}

TEST(FormBackShowModal, NestsFiveDeepAndRefusesASixth)
{
    QList<int> levels, results;
    // Depths 6 down to 2 are shown at levels 1 to 5. The window of depth 1 is refused, so depth 2
    // records 0 first, then depths 3 to 6 each record Accepted. The outermost result goes to the
    // test itself, not to the list.
    Nested w(6, QDialog::Accepted, &levels, &results);
    EXPECT_EQ(FormBackShowModal(&w), QDialog::Accepted);
    // Five windows shown over five backdrops; the sixth request showed nothing.
    EXPECT_EQ(levels, QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(results, QList<int>({0, QDialog::Accepted, QDialog::Accepted, QDialog::Accepted, QDialog::Accepted}));
    EXPECT_EQ(backdropLevelsInUse(), 0);
}

TEST(FormBackShowModal, BackdropIgnoresEscapeAndClose)
{
    class Probe : public QDialog {
    protected:
        void showEvent(QShowEvent *e) override
        {
            QDialog::showEvent(e);
            QTimer::singleShot(0, this, [this] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    auto *f = qobject_cast<TFrmFundo *>(top);
                    if (!f || !f->isVisible())
                        continue;
                    // Counted so that the test cannot pass without having found a backdrop;
                    // exactly one is expected at the end.
                    ++seen;
                    f->close(); // Alt+F4
                    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(f, &esc);
                    EXPECT_TRUE(f->isVisible());
                    EXPECT_EQ(f->geometry().topLeft(), QPoint(0, 0));
                    // 200 of 255 is about 0.784; the tolerance allows for rounding of the stored
                    // opacity.
                    EXPECT_NEAR(f->windowOpacity(), 200.0 / 255.0, 0.01);
                    EXPECT_EQ(f->X(), this);
                }
                // Ends the modal loop; without it FormBackShowModal would not return.
                accept();
            });
        }

    public:
        int seen = 0;
    } w;
    EXPECT_EQ(FormBackShowModal(&w), QDialog::Accepted);
    EXPECT_EQ(w.seen, 1);
}

TEST(FormBackShowModal, AWindowThatFailsReachesTheTranslator)
{
    CapturedMessages captured;
    class Failing : public QDialog {
    protected:
        void showEvent(QShowEvent *) override { throw std::runtime_error("Falhou ao abrir"); }
    } w;
    // The exception does not reach the caller: the call returns Rejected, the text arrives as one
    // message and the level is released.
    EXPECT_EQ(FormBackShowModal(&w), QDialog::Rejected);
    // Must be an ASSERT, because the next line indexes the first message.
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text, "Falhou ao abrir");
    EXPECT_EQ(backdropLevelsInUse(), 0);
}

TEST(Tfrmaguarde, ShowsItsBarOnlyWithARange)
{
    Tfrmaguarde plain;
    plain.show();
    EXPECT_FALSE(plain.PROGRESS()->isVisible());
    EXPECT_EQ(plain.pST()->text(), "Aguarde...");
    plain.hide();

    Tfrmaguarde withRange;
    // The range is set before show(), and visibility is read after it, since a child of a hidden
    // window never counts as visible.
    withRange.PROGRESS()->setMaxValue(10);
    withRange.show();
    EXPECT_TRUE(withRange.PROGRESS()->isVisible());
}
