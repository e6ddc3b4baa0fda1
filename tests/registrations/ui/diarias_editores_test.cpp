// The per diem screen's own editors driven by the keyboard, the clipboard
// and the calculator, the values read back from the database.
#include "calculator_window.h"
#include "db_num_edit.h"
#include "db_time_edit.h"
#include "janela_cadastro.h"
#include "record_set.h"
#include "tela_fixture.h"
#include "telas_cadastro.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

class DiariasEditoresTest : public TelaCadastro {
protected:
    /// The Brasília trip (liquidation 80501/1) opened for altering, the
    /// financial page shown, with the window active for the keyboard.
    void alteraViagem()
    {
        abre(cadDiarias());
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
