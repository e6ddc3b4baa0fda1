#pragma once

#include "escritor.h"
#include "listas.h"
#include "reporting_form.h"
#include "tela.h"

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QStandardItemModel;
class QTableWidget;
class TVORNDBGrid;
class Tfrmaguarde;

namespace shell {
class ClientDataSet;
}

namespace registrations {
class JanelaPesquisa;
}

namespace legacy {

class GeracaoLegada;

/// The legacy file generator's window: the user's choices, the run on a
/// thread of its own with its progress, the generated-file and error lists,
/// the SQL of the run and the printed reports. While a run is going the
/// window does not close and only "Cancelar" acts.
class TfrmGeraArquivoTXT : public telemetry::TForm<QWidget> {
    Q_OBJECT
public:
    explicit TfrmGeraArquivoTXT(QWidget *parent = nullptr);
    ~TfrmGeraArquivoTXT() override;

    bool running() const { return m_run != nullptr; }
    /// Where the lists of the runs are kept (the user's own folder unless
    /// set otherwise, as tests do).
    void setPastaListas(const QString &pasta) { m_pastaListas = pasta; }
    const ListasGeracao &listas() const { return m_listas; }
    /// Shows the entity lookup and tells whether a row was chosen; by
    /// default modal over the backdrop (tests answer it themselves).
    void setMostraPesquisa(std::function<bool(registrations::JanelaPesquisa &)> mostra) { m_mostraPesquisa = std::move(mostra); }
    /// The writers a run takes for the ticked group boxes; by default the
    /// catalogue's (tests give their own).
    using EscritoresDaGeracao = std::function<QList<Escritor>(const QMap<QString, bool> &gates)>;
    void setEscritoresDaGeracao(EscritoresDaGeracao fn) { m_escritores = std::move(fn); }

signals:
    /// After a run has ended and the window shows its outcome.
    void geracaoTerminada();

public slots:
    void gerar();
    void parar();
    /// The folder picker over the backdrop; an existing chosen folder goes
    /// into the folder edit.
    void escolherPasta();
    /// The entity lookup; the chosen entity fills its code, name and the
    /// municipality's court code.
    void escolherEntidade();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void montarPrincipal(QWidget *page);
    void montarEscolha(QWidget *page);
    void montarErros(QWidget *page);
    void lerIni();
    void gravarIni();
    void mesMudou();
    void marcarTodosPorExtensao(bool marcado);
    void alinharCaixas();
    void filtrarErros();
    void mostrarLista(const QList<ItemLista> &itens);
    void aoTerminar();
    void habilitar(bool livre);
    void avisar(const QString &texto);
    /// The print preview of a report; a PDF that could not be written is
    /// said, with its reason and path.
    void visualizar(const QString &html, const QString &titulo);
    void imprimirOficio();
    void imprimirEtiqueta();
    void imprimirErros();
    void alternarSql();
    void abrirNoEditor(const QString &arquivo);
    /// A notice of the run: the wait window's, or one for the controls.
    void aplicar(const ComandoTela &comando);
    void fecharAguarde();

    TTELA m_tela;
    QLabel *m_titulo = nullptr;
    QTabWidget *m_paginas = nullptr;
    QWidget *m_tabErros = nullptr, *m_tabSql = nullptr;
    QComboBox *m_mes = nullptr, *m_tipoEnvio = nullptr, *m_responsavel = nullptr, *m_tipoBalancete = nullptr;
    QCheckBox *m_consolidar = nullptr, *m_zipar = nullptr, *m_todos = nullptr, *m_marcarDesmarcar = nullptr;
    QLineEdit *m_caminho = nullptr, *m_municipio = nullptr, *m_empresa = nullptr;
    QLabel *m_nome = nullptr, *m_status = nullptr, *m_contaErros = nullptr;
    QProgressBar *m_parcial = nullptr, *m_total = nullptr;
    QTableWidget *m_lista = nullptr;
    TVORNDBGrid *m_erros = nullptr;
    QStandardItemModel *m_errosDados = nullptr; ///< the filtered error rows
    shell::ClientDataSet *m_errosLista = nullptr; ///< the same, sorted by a title click
    QPushButton *m_gerar = nullptr, *m_parar = nullptr, *m_etiqueta = nullptr, *m_oficio = nullptr, *m_visualizar = nullptr;
    QComboBox *m_filtroErro = nullptr, *m_filtroArquivo = nullptr;
    QPlainTextEdit *m_sql = nullptr, *m_textoErro = nullptr;
    QMap<QString, QCheckBox *> m_grupos;   ///< gate name -> group box
    QList<QCheckBox *> m_caixas;           ///< the 90 file boxes
    std::unique_ptr<GeracaoLegada> m_run;
    ListasGeracao m_listas;
    QString m_pastaListas;
    bool m_mostrada = false;
    std::function<bool(registrations::JanelaPesquisa &)> m_mostraPesquisa;
    EscritoresDaGeracao m_escritores;
    QPointer<Tfrmaguarde> m_aguarde; ///< shown while the expense balance is built
};

} // namespace legacy
