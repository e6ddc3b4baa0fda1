/*
 * Triggers the main window's AcCadRPPS action against a test database and checks that exactly one
 * MDI child opens, maximised, with the pension-regime list inside. An unusable database ends the
 * test before the main window is even built.
 */
#include "main_window.h"

#include "lista_manual.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

TEST(MainWindowRpps, OpensThePensionRegimeMenuAsTheMaximisedChild)
{
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    CapturedMessages captured;
    TFrmPrincipalKALDE w({"KALDE2023"});
    w.show();
    ASSERT_NE(w.action("AcCadRPPS"), nullptr);
    EXPECT_EQ(w.action("AcCadRPPS")->text(), "RPPS");
    w.action("AcCadRPPS")->trigger();
    const QList<QMdiSubWindow *> filhas = w.mdiArea()->subWindowList();
    ASSERT_EQ(filhas.count(), 1);
    EXPECT_TRUE(filhas.first()->isMaximized());
    auto *lista = qobject_cast<registrations::rpps::ListaManual *>(filhas.first()->widget());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->objectName(), "FrmListaManual");
}
