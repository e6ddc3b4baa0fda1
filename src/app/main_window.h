#pragma once

#include "reporting_form.h"
#include <QMainWindow>
#include <QStringList>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class GroupBar;

namespace shell {
class Tdm;
class TdmFD;
}

/// The multiple-document main window: opens the year database through both
/// data modules when created, fills its status bar when shown, and opens
/// every other window of the program from its actions.
class TFrmPrincipalKALDE : public telemetry::TForm<QMainWindow> {
    Q_OBJECT
public:
    explicit TFrmPrincipalKALDE(const QStringList &arguments, QWidget *parent = nullptr);
    ~TFrmPrincipalKALDE() override;

    /// True when the year database could not be opened: the user has been
    /// told, termination is requested and the window must not be used.
    bool startupFailed() const { return m_startupFailed; }

    QString statusPanel(int index) const;
    QString yearLabel() const;
    GroupBar *groupBar() const { return m_groupBar; }
    QMdiArea *mdiArea() const { return m_mdi; }
    QAction *action(const QString &objectName) const;

    /// Opens `window` as the one maximised child (the visible active child
    /// is closed first).
    QMdiSubWindow *abrirFilha(QWidget *window);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createDataModules();
    void buildBanner(QWidget *parent);
    void buildSideBar(QWidget *parent);
    void buildActions();
    void buildMenus();
    void buildStatusBar();
    void formShow();

    void abrirTolvane();
    void abrirManual();
    void sair();

    QStringList m_arguments;
    bool m_startupFailed = false;
    bool m_shownOnce = false;
    std::unique_ptr<shell::Tdm> m_dm;
    std::unique_ptr<shell::TdmFD> m_dmFD;
    QMdiArea *m_mdi = nullptr;
    GroupBar *m_groupBar = nullptr;
    QLabel *m_labAno1 = nullptr;
    QLabel *m_labAno2 = nullptr;
    QList<QLabel *> m_panels;
};
