#pragma once

#include <QDialog>

class QLineEdit;

namespace registrations {

/// The text-editor path (`TfrmCaminhoNotas`): shows `BLOCO_NOTAS` of
/// `TCMCEPARAM.ini`, lets the user browse for the program and saves it.
class JanelaCaminhoNotas : public QDialog {
    Q_OBJECT
public:
    explicit JanelaCaminhoNotas(QWidget *parent = nullptr);

    QLineEdit *caminho() const { return m_caminho; }

public slots:
    /// "&Salvar": true when the value was written.
    bool salvar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_caminho;
};

} // namespace registrations
