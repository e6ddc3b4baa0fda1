#pragma once

#include "reporting_form.h"

#include <QDialog>

class QLabel;
class TEvGauge;

/// The wait window: a short text and, when the caller gives it a range, a
/// thin progress bar along its bottom edge (`Tfrmaguarde`).
class Tfrmaguarde : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    explicit Tfrmaguarde(QWidget *parent = nullptr);

    QLabel *pST() const { return m_texto; }
    TEvGauge *PROGRESS() const { return m_progresso; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_texto;
    TEvGauge *m_progresso;
};
