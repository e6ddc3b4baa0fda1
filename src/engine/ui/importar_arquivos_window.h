#pragma once

#include "reporting_form.h"

#include "importacao.h"
#include "user_message.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace engine {
class ImportacaoThread;
}

/// Loads the SIM files of a folder, generated before, into the history
/// tables so that the generator recognises the rows already sent. The import
/// runs on a thread of its own; the window shows its progress, its messages
/// as they come and its summary at the end.
class TFrmImportarArquivos : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    explicit TFrmImportarArquivos(QWidget *parent = nullptr);
    /// An import still going is let go, not waited for: it stops on its own
    /// (its current file rolled back) and cleans up after itself.
    ~TFrmImportarArquivos() override;

    QLineEdit *caminho() const { return m_caminho; }
    bool importando() const { return m_importacao != nullptr; }
    /// The import under way; null when none.
    engine::ImportacaoThread *importacao() const { return m_importacao; }
    /// Summary of the last import that ended.
    const engine::ResumoImportacao &resumo() const { return m_resumo; }

public slots:
    /// "Importar": starts importing every file of the folder.
    void importar();
    void done(int result) override;

signals:
    void importacaoTerminada();

private:
    void habilitarEntradas(bool on);
    void mostrar(const shell::UserMessage &message);
    void aoProgresso(qint64 feito, qint64 total, const QString &arquivo);
    void aoTerminar();
    void soltarImportacao();

    QLineEdit *m_caminho;
    QPushButton *m_procurar;
    QPushButton *m_importar;
    QList<QWidget *> m_opcoes;
    QProgressBar *m_progresso;
    QLabel *m_arquivo;
    QPlainTextEdit *m_mensagens;
    engine::ImportacaoThread *m_importacao = nullptr;
    engine::ResumoImportacao m_resumo;
};
