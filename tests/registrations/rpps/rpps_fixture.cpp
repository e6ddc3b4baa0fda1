/*
 * Opens a registration window as the active one and fills its editors through focus and key
 * events. The method abre has to run first, because the others look their editors up in the window
 * it stores. Text goes through digita and teclas, dates through data.
 */
#include "rpps_fixture.h"

#include "db_date_edit.h"
#include "janela_pesquisa.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace registrations;

void RppsTela::abre(const CadastroDef &def)
{
    w = std::make_unique<JanelaCadastro>(def);
    // A lookup never waits for a user here; tests that choose set their own.
    w->setMostraPesquisa([](JanelaPesquisa &) { return false; });
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_TRUE(w->cadastro()->dados()->isOpen());
}

void RppsTela::digita(const QString &field, const QString &texto)
{
    QWidget *e = w->editor(field);
    ASSERT_NE(e, nullptr) << field.toStdString();
    ASSERT_TRUE(e->isEnabled()) << field.toStdString();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(e)) {
        memo->setPlainText(texto);
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(e);
    ASSERT_NE(edit, nullptr) << field.toStdString();
    edit->setFocus();
    edit->selectAll();
    // Clearing first makes the typed text replace the old value, and leaves the field empty when
    // texto is empty.
    edit->del();
    teclas(edit, texto);
}

void RppsTela::teclas(QLineEdit *edit, const QString &texto)
{
    // QTest types ASCII only; accented letters go in as the keyboard would.
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClicks(edit, QString(c));
        else
            edit->insert(QString(c));
    }
}

void RppsTela::data(const QString &field, const QString &ddmmaaaa)
{
    auto *e = qobject_cast<TEvDBDateEdit *>(w->editor(field));
    ASSERT_NE(e, nullptr) << field.toStdString();
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, ddmmaaaa);
    // Tab moves the focus off the date editor, so the field has been left before the next step
    // runs.
    QTest::keyClick(e, Qt::Key_Tab);
}
