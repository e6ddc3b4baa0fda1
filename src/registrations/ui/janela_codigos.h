#pragma once

#include "reporting_form.h"
#include "codigos_def.h"
#include "record_set.h"

#include <QDialog>

class QAbstractItemDelegate;

class TVORNDBGrid;

namespace registrations {

/// The court-code grid window built from a declaration: edits stay in the
/// record set until "&OK" saves them all in one transaction; "&Voltar" (or
/// Esc) closes and drops what was not saved.
class JanelaCodigos : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    explicit JanelaCodigos(const GradeCodigosDef &def, QWidget *parent = nullptr);

    RecordSet *dados() const { return m_rs; }
    TVORNDBGrid *grade() const { return m_grade; }
    /// Background of the code cell of a row: green when filled, red when empty or blank.
    static QColor corDoCodigo(const QVariant &codigo);

public slots:
    /// `_Confirmar`: true when everything was saved.
    bool confirmar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    GradeCodigosDef m_def;
    RecordSet *m_rs;
    TVORNDBGrid *m_grade;
    QAbstractItemDelegate *m_delegate = nullptr;
    bool m_aberta = false;
};

} // namespace registrations
