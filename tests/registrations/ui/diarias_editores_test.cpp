// The per diem screen's own editors driven by the keyboard, the clipboard
// and the calculator, the values read back from the database.
#include "calculator_window.h"
#include "db_num_edit.h"
#include "db_time_edit.h"
#include "janela_cadastro.h"
#include "record_set.h"
#include "single_line.h"
#include "tela_fixture.h"
#include "telas_cadastro.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace registrations;

namespace {

class DiariasEditoresTest : public TelaCadastro {
protected:
    /// The Brasília trip (liquidation 80501/1) opened for altering, the
    /// financial page shown, with the window active for the keyboard.
    void alteraViagem(bool modal = false)
    {
        if (modal) {
            // As the main window opens it.
            w = std::make_unique<JanelaCadastro>(cadDiarias());
            w->setWindowModality(Qt::ApplicationModal);
            w->show();
        } else {
            abre(cadDiarias());
        }
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        RecordSet *rs = w->cadastro()->dados();
        ASSERT_TRUE(rs->setCurrentRow(rs->locate({QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")}, {80501, 1})));
        clica("btnAlterar");
        ASSERT_TRUE(emEdicao());
        w->paginasInternas()->setCurrentIndex(1);
    }
    template <typename T> T *editor(const char *field)
    {
        auto *e = qobject_cast<T *>(w->editor(QLatin1String(field)));
        EXPECT_NE(e, nullptr) << field;
        return e;
    }
    QVariant daViagem(const char *column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM TCMCE_DIARIA WHERE PKEMP = 80501 AND NUMSUB = 1").arg(QLatin1String(column)));
    }
};

} // namespace

// Esc in "Hora da Saída" or "Hora da Chegada" reached the window and
// cancelled the whole record being altered; it takes back the time only.
TEST_F(DiariasEditoresTest, EscInATimeEditorKeepsTheUnsavedRecord)
{
    alteraViagem();
    digita("PORTARIA", QStringLiteral("099/2023"));
    for (const char *field : {"HORA_SAIDA", "HORA_CHEGADA"}) {
        auto *hora = editor<TEvDBTimeEdit>(field);
        ASSERT_NE(hora, nullptr);
        hora->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(hora->hasFocus()) << field;
        hora->selectAll();
        QTest::keyClicks(hora, QStringLiteral("11"));
        QTest::keyClick(hora, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(emEdicao()) << field;
        EXPECT_TRUE(hora->hasFocus()) << field;
        EXPECT_EQ(edit(QStringLiteral("PORTARIA"))->text(), QStringLiteral("099/2023")) << field;
    }
    EXPECT_EQ(editor<TEvDBTimeEdit>("HORA_SAIDA")->maskedText(), QStringLiteral("04:30:00"));
    EXPECT_EQ(editor<TEvDBTimeEdit>("HORA_CHEGADA")->maskedText(), QStringLiteral("22:40:00"));
    QTest::keyClick(editor<TEvDBTimeEdit>("HORA_CHEGADA"), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(emEdicao()) << "Enter saves nothing and cancels nothing";

    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(daViagem("PORTARIA").toString(), QStringLiteral("099/2023"));
    EXPECT_EQ(daViagem("HORA_SAIDA").toTime(), QTime(4, 30));
    EXPECT_EQ(daViagem("HORA_CHEGADA").toTime(), QTime(22, 40));
}

// "Quantidade:" (one decimal) took 1 / 10 000 000 from the calculator as 17
// and a pasted 1000000000000000 as 115: the value arrives, rounded, or the
// field keeps its own with a message naming it.
TEST_F(DiariasEditoresTest, QuantityTakesAValueOrRefusesItNamingTheField)
{
    alteraViagem();
    auto *qtd = editor<TEvDBNumEdit>("QTD");
    ASSERT_NE(qtd, nullptr);
    qtd->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(qtd->hasFocus());
    EXPECT_EQ(qtd->text(), QStringLiteral("3,5"));

    qtd->ShowCalculator();
    TFrmDBNumEdCalc *calc = TFrmDBNumEdCalc::shared();
    ASSERT_TRUE(calc->isVisible());
    for (QChar k : QStringLiteral("\x1b" "1/10000000="))
        calc->feed(k);
    EXPECT_EQ(calc->displayText(), QStringLiteral("1E-7"));
    calc->ok();
    QApplication::processEvents();
    EXPECT_EQ(qtd->text(), QStringLiteral("0,0"));
    clica("btnConfirmar");
    EXPECT_EQ(ultimaMensagem(), QString());
    EXPECT_DOUBLE_EQ(daViagem("QTD").toDouble(), 0);

    clica("btnAlterar");
    for (const char *colado : {"1000000000000000", "2.500.000.000.000.000,00"}) {
        captured.messages().clear();
        QGuiApplication::clipboard()->setText(QLatin1String(colado));
        qtd->setFocus(Qt::TabFocusReason);
        qtd->selectAll();
        QTest::keyClick(qtd, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(qtd->text(), QStringLiteral("0,0")) << colado;
        ASSERT_EQ(captured.messages().size(), 1) << colado;
        EXPECT_TRUE(captured.messages()[0].text.startsWith(QStringLiteral("Campo \"Quantidade\": o valor \"%1\" tem mais "
                                                                          "algarismos do que o campo guarda")
                                                               .arg(QLatin1String(colado))))
            << captured.messages()[0].text.toStdString();
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("2,5"));
    qtd->selectAll();
    QTest::keyClick(qtd, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(qtd->text(), QStringLiteral("2,5"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(ultimaMensagem(), QString());
    EXPECT_DOUBLE_EQ(daViagem("QTD").toDouble(), 2.5);
}

namespace {

/// A click on a key of the calculator as the mouse gives it: through its
/// window, where a modal window would hold it back.
void clicaTecla(TFrmDBNumEdCalc *calc, const QString &tecla)
{
    for (QToolButton *b : calc->findChildren<QToolButton *>())
        if (b->text() == tecla) {
            QTest::mouseClick(calc->windowHandle(), Qt::LeftButton, {}, b->mapTo(calc, b->rect().center()));
            return;
        }
    ADD_FAILURE() << "no key " << tecla.toStdString();
}

/// Keys typed while the calculator has the keyboard, through its window.
void digitaNaCalculadora(TFrmDBNumEdCalc *calc, const QString &teclas)
{
    for (QChar c : teclas)
        QTest::keyClick(calc->windowHandle(), c.toLatin1());
}

} // namespace

// The per diem window is modal and the calculator was a window of its own:
// clicks and keys never reached it, its × did nothing and it stayed on top
// until the window closed. Opened from "Quantidade:", it takes both, puts
// its result in the field and closes on "&OK", Esc, its × and "&Cancelar".
TEST_F(DiariasEditoresTest, CalculatorOfAModalWindowTakesClicksAndKeysAndCloses)
{
    alteraViagem(true);
    ASSERT_EQ(QApplication::activeModalWidget(), w.get());
    auto *qtd = editor<TEvDBNumEdit>("QTD");
    ASSERT_NE(qtd, nullptr);
    qtd->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(qtd->hasFocus());
    const auto abreCalculadora = [&]() -> TFrmDBNumEdCalc * {
        QTest::keyClick(qtd, Qt::Key_C);
        TFrmDBNumEdCalc *calc = TFrmDBNumEdCalc::shared();
        EXPECT_TRUE(calc->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(calc));
        return calc;
    };

    TFrmDBNumEdCalc *calc = abreCalculadora();
    clicaTecla(calc, QStringLiteral("CE"));
    clicaTecla(calc, QStringLiteral("2"));
    clicaTecla(calc, QStringLiteral("×"));
    digitaNaCalculadora(calc, QStringLiteral("3="));
    EXPECT_EQ(calc->displayText(), QStringLiteral("6"));
    clicaTecla(calc, QStringLiteral("&OK"));
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(qtd->text(), QStringLiteral("6,0"));

    // Esc, the × and "&Cancelar" close it and leave the field as it was.
    const std::pair<const char *, std::function<void(TFrmDBNumEdCalc *)>> fechamentos[] = {
        {"Esc", [](TFrmDBNumEdCalc *c) { QTest::keyClick(c->windowHandle(), Qt::Key_Escape); }},
        {"x", [](TFrmDBNumEdCalc *c) { c->windowHandle()->close(); }},
        {"Cancelar", [](TFrmDBNumEdCalc *c) { clicaTecla(c, QStringLiteral("&Cancelar")); }},
    };
    for (const auto &[nome, fecha] : fechamentos) {
        SCOPED_TRACE(nome);
        qtd->setFocus(Qt::TabFocusReason);
        calc = abreCalculadora();
        digitaNaCalculadora(calc, QStringLiteral("9"));
        fecha(calc);
        QApplication::processEvents();
        EXPECT_FALSE(calc->isVisible());
        EXPECT_EQ(qtd->text(), QStringLiteral("6,0"));
    }

    // "Cancelar" of the window takes the calculator along.
    qtd->setFocus(Qt::TabFocusReason);
    calc = abreCalculadora();
    clica("btnCancelar");
    QApplication::processEvents();
    EXPECT_FALSE(TFrmDBNumEdCalc::shared()->isVisible());

    clica("btnAlterar");
    w->paginasInternas()->setCurrentIndex(1);
    qtd = editor<TEvDBNumEdit>("QTD");
    qtd->setFocus(Qt::TabFocusReason);
    calc = abreCalculadora();
    clicaTecla(calc, QStringLiteral("CE"));
    digitaNaCalculadora(calc, QStringLiteral("6o"));
    EXPECT_FALSE(calc->isVisible());
    clica("btnConfirmar");
    EXPECT_DOUBLE_EQ(daViagem("QTD").toDouble(), 6);
}

// In "Valor Unitário:" a click then C wrote "c450,00" into the amount. In
// every number editor of the window the key opens the calculator while the
// field may be changed, and is refused when it may not; no letter is written.
TEST_F(DiariasEditoresTest, CalculatorKeyOpensTheCalculatorOrIsRefusedInEveryNumberEditor)
{
    alteraViagem(true);
    for (const char *campo : {"QTD", "VLR_UNI", "VLR_TOTAL"}) {
        SCOPED_TRACE(campo);
        auto *e = editor<QLineEdit>(campo);
        ASSERT_NE(e, nullptr);
        e->setFocus(Qt::TabFocusReason);
        const QString antes = e->text();
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            QTest::keyClick(e, Qt::Key_C, m);
            TFrmDBNumEdCalc *calc = TFrmDBNumEdCalc::shared();
            EXPECT_TRUE(calc->isVisible());
            EXPECT_EQ(e->text(), antes);
            calc->reject();
            e->setFocus(Qt::TabFocusReason);
        }
    }
    // The calculator's result goes into an amount, in cents.
    auto *unitario = editor<QLineEdit>("VLR_UNI");
    unitario->setFocus(Qt::TabFocusReason);
    QTest::keyClick(unitario, Qt::Key_C);
    TFrmDBNumEdCalc *calc = TFrmDBNumEdCalc::shared();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc));
    clicaTecla(calc, QStringLiteral("CE"));
    digitaNaCalculadora(calc, QStringLiteral("12,5*3="));
    clicaTecla(calc, QStringLiteral("&OK"));
    EXPECT_EQ(unitario->text(), QStringLiteral("37,50"));
    clica("btnConfirmar");
    EXPECT_DOUBLE_EQ(daViagem("VLR_UNI").toDouble(), 37.5);

    // Browsing: the fields take no change and the key is refused.
    for (const char *campo : {"QTD", "VLR_UNI", "VLR_TOTAL"}) {
        SCOPED_TRACE(campo);
        auto *e = editor<QLineEdit>(campo);
        const QString antes = e->text();
        e->setFocus(Qt::TabFocusReason);
        QTest::keyClick(e, Qt::Key_C);
        EXPECT_FALSE(TFrmDBNumEdCalc::shared()->isVisible());
        EXPECT_EQ(e->text(), antes);
    }
}

// A text of several lines pasted into a one-line field kept its breaks: it
// was saved so, and the files glued its lines. As the program does, every
// line edit keeps one line: the lines are joined with one blank.
TEST_F(DiariasEditoresTest, PastedLinesArriveInAOneLineFieldAsOneLine)
{
    const controls::SingleLineEdits umaLinha;
    alteraViagem(true);
    const struct {
        const char *campo;
        const char *colado;
        const char *gravado;
    } casos[] = {
        {"NOME", "MARIA DAS DORES\r\nDA SILVA\r\n", "MARIA DAS DORES DA SILVA"},
        {"CPF", "52998224725\n", "52998224725"},
        {"PORTARIA", "77\nLINHA 2", "77 LINHA 2"},
        {"CIDADE", "\nFORTALEZA", "FORTALEZA"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        QLineEdit *e = edit(QLatin1String(c.campo));
        ASSERT_NE(e, nullptr);
        if (!e->isVisible())
            w->paginasInternas()->setCurrentIndex(0);
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colado));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.gravado));
        EXPECT_TRUE(e->isModified());
    }
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao()) << ultimaMensagem().toStdString();
    for (const auto &c : casos)
        EXPECT_EQ(daViagem(c.campo).toString(), QString::fromUtf8(c.gravado)) << c.campo;
}
