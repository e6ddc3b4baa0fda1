#pragma once

#include "reporting_form.h"
#include "importacao_folha.h"
#include "user_message.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace payroll {
class ImportacaoFolhaThread;
}

/// Imports a month's nine payroll files of a folder into SIM951 to SIM959.
/// The import runs on a thread of its own; each row of the window shows its
/// mark and count once its file is committed (or why it was not).
class TfrmImportaFolha : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    explicit TfrmImportaFolha(QWidget *parent = nullptr);
    /// An import still going is let go, not waited for: it stops on its own.
    ~TfrmImportaFolha() override;

    QLineEdit *caminho() const { return m_caminho; }
    QComboBox *mes() const { return m_mes; }
    QCheckBox *excluir() const { return m_excluir; }
    bool importando() const { return m_importacao != nullptr; }
    /// The import under way; null when none.
    payroll::ImportacaoFolhaThread *importacao() const { return m_importacao; }
    const payroll::ResumoFolha &resumo() const { return m_resumo; }
    /// The success and failure marks and the count label of a row.
    QLabel *marcaOk(int linha) const { return m_ok.value(linha); }
    QLabel *marcaErro(int linha) const { return m_erro.value(linha); }
    QLabel *registros(int linha) const { return m_registros.value(linha); }

public slots:
    /// "Importar Arquivos".
    void importar();
    void done(int result) override;

signals:
    void importacaoTerminada();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void habilitarEntradas(bool on);
    void aoConcluir(const payroll::ResultadoArquivo &r);
    void aoTerminar();
    void aoPerderConexao();
    void soltarImportacao();

    QLineEdit *m_caminho;
    QPushButton *m_procurar;
    QComboBox *m_mes;
    QCheckBox *m_excluir;
    QPushButton *m_importar;
    QProgressBar *m_progresso;
    QList<QLabel *> m_ok;
    QList<QLabel *> m_erro;
    QList<QLabel *> m_registros;
    payroll::ImportacaoFolhaThread *m_importacao = nullptr;
    payroll::ResumoFolha m_resumo;
    QString m_ano;          ///< of the run under way or last run
    QString m_mesImportado; ///< "01" to "12", of the same run
    bool m_lido = false;
};
