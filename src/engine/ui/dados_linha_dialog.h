#pragma once

#include "reporting_form.h"

#include <QDialog>

class QTextEdit;

/// The data of one line of a finding, the faulty field highlighted.
class TFrmDadosLinha : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    /// Builds the view: one text line per item of `dados`; line `coluna`
    /// (1-based) bold, blue for status "A", red for "E", black otherwise.
    TFrmDadosLinha(const QString &dados, const QString &tipo, int coluna, QWidget *parent = nullptr);

    /// Shows the view modally.
    static void MostrarDados(const QString &dados, const QString &tipo, int coluna, QWidget *parent = nullptr);

    QTextEdit *texto() const { return m_texto; }

private:
    QTextEdit *m_texto;
};
