#pragma once

#include "reporting_form.h"

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class ProgressoModel;
class ErrosModel;

namespace engine {
class TKALDE;
}

/// The window in which the user generates a month's SIM files: the choices
/// (kept in KALDEPARAM.ini), one generation run at a time on its own thread,
/// the progress and findings grids, and the commands on the results.
class TFrmGerarArquivos : public telemetry::TForm<QWidget> {
    Q_OBJECT
public:
    explicit TFrmGerarArquivos(QWidget *parent = nullptr);
    ~TFrmGerarArquivos() override;

    bool running() const { return m_running; }
    engine::TKALDE *run() const { return m_run.get(); }
    ProgressoModel *progresso() const { return m_progresso; }
    ErrosModel *erros() const { return m_erros; }

public slots:
    /// "Gerar": checks the choices, writes them to the INI and starts a run.
    void gerar();
    void marcarDesmarcarTodos();
    void copiarSql();
    void salvarXmlGrupo();
    void visualizarDadosLinha();

signals:
    /// The run's end notice has been applied (after all its other notices).
    void geracaoTerminada();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void montar();
    void lerIni();
    void gravarIni();
    void habilitarEntradas(bool on);
    void atualizarComandos();
    void aoIniciar();
    void aoProgresso(const QString &grupo, const QString &codigo, const QString &descricao, const QString &status);
    void aoErro(const QString &grupo, const QString &codigo, int coluna, const QString &descricao, const QString &dados);
    void aoTerminar();
    void pararGeracao();
    void avisar(const QString &text, bool error = false);
    /// The municipality code of the run's entities, when the user gave none.
    void preencherMunicipio();

    QLabel *m_titulo = nullptr;
    QTabWidget *m_tabs = nullptr;
    QComboBox *m_mes = nullptr;
    QComboBox *m_responsavel = nullptr;
    QComboBox *m_tipoEnvio = nullptr;
    QLineEdit *m_municipio = nullptr;
    QLineEdit *m_pasta = nullptr;
    QPushButton *m_procurarPasta = nullptr;
    QMap<QString, QCheckBox *> m_grupos;
    QPushButton *m_marcarTodos = nullptr;
    QPushButton *m_gerar = nullptr;
    QTableView *m_gridProgresso = nullptr;
    QTableView *m_gridErros = nullptr;
    QAction *m_copiarSql = nullptr;
    QAction *m_salvarXml = nullptr;
    QAction *m_verLinha = nullptr;
    ProgressoModel *m_progresso = nullptr;
    ErrosModel *m_erros = nullptr;

    std::unique_ptr<engine::TKALDE> m_run;
    bool m_running = false;
    bool m_municipioAutomatico = false; ///< the field holds the code read from the entities
    int m_quantErro = 0;
    int m_quantAviso = 0;
};
