#pragma once

#include "pesquisas_def.h"
#include "record_set.h"

#include <QDialog>

class TVORNDBGrid;

namespace registrations {

/// The lookup window: opens its query when shown; "&Ok" (default) or a
/// double click on a row accepts, "&Voltar" or Esc cancels. The caller
/// reads the chosen row with valor().
class JanelaPesquisa : public QDialog {
    Q_OBJECT
public:
    explicit JanelaPesquisa(const PesquisaDef &def, QWidget *parent = nullptr);

    RecordSet *dados() const { return m_rs; }
    TVORNDBGrid *grade() const { return m_grade; }
    /// A filter value of the query (named parameter), set before showing.
    void setParametro(const QString &name, const QVariant &value) { m_rs->setParam(name, value); }
    /// A field of the chosen (current) row; invalid when there is none.
    QVariant valor(const QString &field) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    PesquisaDef m_def;
    RecordSet *m_rs;
    TVORNDBGrid *m_grade;
    bool m_aberta = false;
};

} // namespace registrations
