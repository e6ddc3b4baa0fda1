#pragma once

#include "comparacao_folha.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class TVORNDBGrid;

namespace registrations {
class JanelaCopiaArquivo;
}
namespace payroll {
class LeituraLiquidacoesThread;
}

/// Compares a month's payroll liquidations with the payroll system's FP file
/// and says whether the totals agree; can copy the file to the month's
/// export folder through the copy dialog. The file's lines are kept in memory only.
/// The liquidations are read on a thread of their own, one of the program's
/// runs: closing the window, "Sair" or a shutdown stops the read.
class TfrmComparaFolha : public QDialog {
    Q_OBJECT
public:
    explicit TfrmComparaFolha(QWidget *parent = nullptr);
    /// A read still going is let go, not waited for: it stops on its own.
    ~TfrmComparaFolha() override;

    QComboBox *mes() const { return m_mes; }
    QLineEdit *arquivo() const { return m_arquivo; }
    QLabel *resultado() const { return m_resultado; }
    QLabel *totalLiquidacoes() const { return m_totalLiq; }
    QLabel *totalArquivo() const { return m_totalArq; }
    TVORNDBGrid *gradeLiquidacoes() const { return m_gradeLiq; }
    TVORNDBGrid *gradeArquivo() const { return m_gradeArq; }
    /// Says that the liquidations are being read, or that the last read was not done.
    QLabel *situacaoPesquisa() const { return m_situacao; }
    /// The read under way; null when none.
    payroll::LeituraLiquidacoesThread *leitura() const { return m_leitura; }
    payroll::Veredito veredito() const { return m_veredito; }
    /// How the copy dialog is shown (modally over the backdrop unless set).
    void setMostraCopia(std::function<void(registrations::JanelaCopiaArquivo &)> mostra) { m_mostraCopia = std::move(mostra); }

public slots:
    void pesquisar();
    void processar();
    void limpar();
    void copiarArquivo();
    void ajuda();
    void done(int result) override;

signals:
    /// The read of the liquidations ended (read, stopped or failed).
    void pesquisaTerminada();

private:
    void aoTerminarPesquisa();
    void soltarLeitura();
    void habilitarPesquisa(bool on);
    void mostrarLiquidacoes();
    void mostrarArquivo();
    void mostrarResultado();
    void limparResultado();
    static QString textoSemComparacao();
    QString mesEscolhido() const;

    QComboBox *m_mes;
    QPushButton *m_pesquisar;
    QPushButton *m_limpar;
    QLabel *m_situacao;
    QLineEdit *m_arquivo;
    QLabel *m_resultado;
    QLabel *m_totalLiq;
    QLabel *m_totalArq;
    TVORNDBGrid *m_gradeLiq;
    TVORNDBGrid *m_gradeArq;
    QStandardItemModel *m_modeloLiq;
    QStandardItemModel *m_modeloArq;
    QList<payroll::LiquidacaoFolha> m_liquidacoes;
    QList<payroll::LinhaArquivoFolha> m_linhas;
    payroll::LeituraLiquidacoesThread *m_leitura = nullptr;
    payroll::Veredito m_veredito = payroll::Veredito::Nenhum;
    /// The last read of the liquidations stopped or failed: no comparison
    /// can be made until a read ends whole.
    bool m_pesquisaNaoConcluida = false;
    std::function<void(registrations::JanelaCopiaArquivo &)> m_mostraCopia;
};
