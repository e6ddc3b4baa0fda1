#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;

/// Loads the SIM files of a folder, generated before, into the history
/// tables so that the generator recognises the rows already sent.
class TFrmImportarArquivos : public QDialog {
    Q_OBJECT
public:
    explicit TFrmImportarArquivos(QWidget *parent = nullptr);

    QLineEdit *caminho() const { return m_caminho; }

public slots:
    /// "Importar": imports every file of the folder.
    void importar();

private:
    QLineEdit *m_caminho;
    QPushButton *m_importar;
};
