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

/// Compares a month's payroll liquidations with the payroll system's FP file
/// and says whether the totals agree; can copy the file to the month's
/// export folder through the copy dialog. The file's lines are kept in memory only.
class TfrmComparaFolha : public QDialog {
    Q_OBJECT
public:
    explicit TfrmComparaFolha(QWidget *parent = nullptr);

    QComboBox *mes() const { return m_mes; }
    QLineEdit *arquivo() const { return m_arquivo; }
    QLabel *resultado() const { return m_resultado; }
    QLabel *totalLiquidacoes() const { return m_totalLiq; }
    QLabel *totalArquivo() const { return m_totalArq; }
    TVORNDBGrid *gradeLiquidacoes() const { return m_gradeLiq; }
    TVORNDBGrid *gradeArquivo() const { return m_gradeArq; }
    payroll::Veredito veredito() const { return m_veredito; }
    /// How the copy dialog is shown (modally over the backdrop unless set).
    void setMostraCopia(std::function<void(registrations::JanelaCopiaArquivo &)> mostra) { m_mostraCopia = std::move(mostra); }

public slots:
    void pesquisar();
    void processar();
    void limpar();
    void copiarArquivo();
    void ajuda();

private:
    void mostrarLiquidacoes();
    void mostrarArquivo();
    void mostrarResultado();
    void limparResultado();
    QString mesEscolhido() const;

    QComboBox *m_mes;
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
    payroll::Veredito m_veredito = payroll::Veredito::Nenhum;
    std::function<void(registrations::JanelaCopiaArquivo &)> m_mostraCopia;
};
