#pragma once

#include <QDialog>

class QLineEdit;

namespace registrations {

/// The copy dialog (`TfrmCopiaArquivo`): the caller fills the origin and the
/// destination; "Copiar Arquivo" copies, asking before replacing a file, and
/// says "Arquivo Copiado Com Sucesso!" only when the copy was written.
class JanelaCopiaArquivo : public QDialog {
    Q_OBJECT
public:
    explicit JanelaCopiaArquivo(QWidget *parent = nullptr);

    void setOrigem(const QString &path);
    void setDestino(const QString &path);

public slots:
    /// True when the file was copied.
    bool copiar();

private:
    QLineEdit *m_origem;
    QLineEdit *m_destino;
};

} // namespace registrations
