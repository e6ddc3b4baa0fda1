#pragma once

#include "reporting_form.h"

#include <QDialog>

class QTimer;

namespace shell {

/// One level of the translucent backdrop that covers the desktop's work area
/// while a window is shown modally over it (`TFrmFundo` … `TFrmFundo5`).
class TFrmFundo : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    /// Level 1 to 5; `window` is shown over the backdrop once it is up.
    TFrmFundo(int level, QDialog *window);

    int level() const { return m_level; }
    QDialog *X() const { return m_window; }
    /// Tag of the window shown over it, taken when that window closed.
    int tag() const { return property("Tag").toInt(); }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void mostrarJanela();

    int m_level;
    QDialog *m_window;
    QTimer *m_timer;
    bool m_finishing = false;
};

/// Shows `window` modally over a backdrop of the first free level and returns
/// its result; 0, without showing anything, when all five levels are in use.
/// The caller keeps the window. A window that fails while it is shown closes
/// its backdrop and its error goes to the application's translator.
int FormBackShowModal(QDialog *window);

/// Backdrop levels in use now (0 to 5).
int backdropLevelsInUse();

} // namespace shell
