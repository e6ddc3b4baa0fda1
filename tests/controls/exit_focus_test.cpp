// Leaving one refused editor for another: the focus comes back once.
#include "check_cnpj.h"
#include "check_cpf.h"
#include "controls_fixture.h"
#include "db_date_edit.h"
#include "db_num_edit.h"
#include "db_time_edit.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// An editor with an exit check, and how to make its value refused or accepted.
struct Kind {
    const char *name;
    // The window comes by reference and the test calls this twice, first for the editor it opens
    // on and then for the one that Tab must reach, so the two calls have to stay in that order.
    std::function<QWidget *(TestWindow &)> make;
    std::function<void(QWidget *)> refuse;
    std::function<void(QWidget *)> accept;
};

// Replaces the whole content by keystrokes, so the editor's own key handling sees the text, which
// setText would bypass. The keys need an editor that takes them, hence one with the focus. For the
// date, 31042023 reads as day 31 of month 04, which has thirty days, while 01022023 is a real day.
void typeInto(QWidget *editor, const char *text)
{
    static_cast<QLineEdit *>(editor)->selectAll();
    QTest::keyClicks(editor, QString::fromUtf8(text));
}

// Builds a Kind around a plain QLineEdit whose rule lives in a separate Check object tied to it by
// setAssociate. The pointer good is captured as it is, not copied, so it must outlive the Kind;
// the string literals passed below last for the whole program.
template <typename Check> Kind checked(const char *name, const char *good)
{
    return {name,
            [](TestWindow &w) {
                auto *edit = w.add(new QLineEdit);
                (new Check(&w))->setAssociate(edit);
                return edit;
            },
            [](QWidget *e) { static_cast<QLineEdit *>(e)->setText(QStringLiteral("123")); },
            [good](QWidget *e) { static_cast<QLineEdit *>(e)->setText(QString::fromUtf8(good)); }};
}

const Kind kCpf = checked<TEvCheckCPF>("CPF", "529.982.247-25");
const Kind kCnpj = checked<TEvCheckCNPJ>("CNPJ", "11.222.333/0001-81");

// The value 12 of the first record lies outside 1000..2000.
const Kind kNumero{"Numero",
                   [](TestWindow &w) {
                       auto *edit = w.add(new TEvDBNumEdit);
                       edit->setDataSource(recordModel(&w), QStringLiteral("VALOR"));
                       return edit;
                   },
                   [](QWidget *e) {
                       // The limits move and the text stays, so this refusal also works on an
                       // editor without the focus. That is why this kind can stand second in a
                       // pair.
                       static_cast<TEvDBNumEdit *>(e)->setMinValue(1000);
                       static_cast<TEvDBNumEdit *>(e)->setMaxValue(2000);
                   },
                   [](QWidget *e) {
                       // Both limits at 0 mean no range at all, so 12 passes again.
                       static_cast<TEvDBNumEdit *>(e)->setMinValue(0);
                       static_cast<TEvDBNumEdit *>(e)->setMaxValue(0);
                   }};

// Typed while focused: only ever the first editor.
const Kind kData{"Data",
                 [](TestWindow &w) {
                     auto *edit = w.add(new TEvDBDateEdit);
                     edit->setAssumeDefault(false);
                     edit->setDataSource(recordModel(&w), QStringLiteral("DATA"));
                     return edit;
                 },
                 [](QWidget *e) { typeInto(e, "31042023"); }, [](QWidget *e) { typeInto(e, "01022023"); }};

// 2401 asks for hour 24, one past the last hour of a day; 0730 is an ordinary time. As with the
// date, both are typed, so this kind is used as the first editor alone.
const Kind kHora{"Hora",
                 [](TestWindow &w) {
                     auto *edit = w.add(new TEvDBTimeEdit);
                     edit->setDataSource(recordModel(&w), QStringLiteral("HORA"));
                     return edit;
                 },
                 [](QWidget *e) { typeInto(e, "2401"); }, [](QWidget *e) { typeInto(e, "0730"); }};

struct Pair {
    Kind from;
    Kind to;
};

// GoogleTest finds this by argument-dependent lookup and prints the two names when a pair fails,
// in place of the raw bytes of the struct.
void PrintTo(const Pair &p, std::ostream *os) { *os << p.from.name << " -> " << p.to.name; }

class ControlsLeavingForARefusedEditor : public ::testing::TestWithParam<Pair> {};

// Both editors hold a refused value when Tab is pressed in the first. The test follows the focus
// through a refused leave, an accepted one and a refused leave of the second editor, and reads the
// beep counter after each to see how many checks spoke.
TEST_P(ControlsLeavingForARefusedEditor, FocusComesBackOnceAndTheNextLeaveIsCheckedAgain)
{
    TestWindow w;
    BeepCounter beeps;
    QWidget *first = GetParam().from.make(w);
    QWidget *second = GetParam().to.make(w);
    // The second editor is spoilt before the window opens, without ever having the focus; the
    // kinds used here do it through setText or the limits.
    GetParam().to.refuse(second);
    ASSERT_TRUE(w.open(first));
    // This has to wait until open has given the first editor the focus, because the date and time
    // kinds type their bad value.
    GetParam().from.refuse(first);

    // Before the mend each editor took the focus back inside the other's
    // check, until the stack ran out.
    QTest::keyClick(first, Qt::Key_Tab);
    // Lets pending events run, so the focus is read after it has settled and not halfway through
    // the move.
    QApplication::processEvents();
    EXPECT_TRUE(first->hasFocus());
    // One beep means that the first editor's check ran once and the second's did not answer when
    // the focus was taken away from it again.
    EXPECT_EQ(beeps.count, 1);

    // The second editor was never entered; once it is, leaving it is checked.
    GetParam().from.accept(first);
    QTest::keyClick(first, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(beeps.count, 1);
    QTest::keyClick(second, Qt::Key_Tab);
    QApplication::processEvents();
    // The second value is still the refused one, so this leave must fail and add the second beep.
    // A guard against the endless exchange that stayed switched on would let the focus go here.
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(beeps.count, 2);
}

// Some pairs join a kind with itself, which gives two editors under the same sort of check; the
// others mix a separate check object with an editor that checks itself.
INSTANTIATE_TEST_SUITE_P(Pairs, ControlsLeavingForARefusedEditor,
                         ::testing::Values(Pair{kCpf, kCpf}, Pair{kCpf, kCnpj}, Pair{kCnpj, kNumero},
                                           Pair{kNumero, kNumero}, Pair{kNumero, kCpf}, Pair{kData, kCpf},
                                           Pair{kData, kNumero}, Pair{kHora, kCnpj}, Pair{kHora, kNumero}));

} // namespace
