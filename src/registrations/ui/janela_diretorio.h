#pragma once

#include "reporting_form.h"
#include <QDialog>
#include <functional>

class QFileSystemModel;
class QLabel;
class QTreeView;

namespace registrations {

/// The folder picker (`TfrmOpenDiretorio`): a folder tree, the selected
/// folder in a status line, "Nova Pasta", "Deletar Pasta", "Selecionar" and
/// "Sair". diretorioSelecionado() is empty after "Sair".
class JanelaDiretorio : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    explicit JanelaDiretorio(QWidget *parent = nullptr);

    /// Preselects a folder in the tree.
    void selecionaPasta(const QString &pasta);
    QString status() const;
    QString diretorioSelecionado() const { return m_selecionado; }
    /// Asks the new folder's name; by default an input box ("Nova Pasta" /
    /// "Digite o Nome:"); nullopt-like empty answer when closed keeps the default.
    void setPerguntaNome(std::function<QString(const QString &padrao)> pergunta) { m_perguntaNome = std::move(pergunta); }

public slots:
    void selecionar();
    void sair();
    void novaPasta();
    void deletarPasta();

private:
    QFileSystemModel *m_modelo;
    QTreeView *m_arvore;
    QLabel *m_status;
    QString m_selecionado;
    std::function<QString(const QString &)> m_perguntaNome;
};

} // namespace registrations
