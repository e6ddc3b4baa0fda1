#pragma once

#include "reporting_form.h"
#include "cadastro.h"

#include <QDialog>
#include <QHash>
#include <QSet>

#include <functional>

class QDataWidgetMapper;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class TVORNDBGrid;

namespace registrations {

class DelegateFormulario;
class JanelaPesquisa;
class ListaFormatada;

/// The browse/edit registration window built from a declaration: a list
/// page (grid, optional search, record count) and a form page, the buttons
/// Inserir / Alterar / Excluir above and Confirmar / Cancelar / Fechar
/// below. Browse and edit modes go through `Abilita` / `Desabilita`; the
/// rules are the Cadastro's.
class JanelaCadastro : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    explicit JanelaCadastro(const CadastroDef &def, QWidget *parent = nullptr);
    ~JanelaCadastro() override;

    Cadastro *cadastro() const { return m_cadastro; }
    /// The editor of a field on the form page; null when there is none.
    QWidget *editor(const QString &field) const { return m_editores.value(field.toUpper()); }
    /// The label beside a field that names what its code stands for; null when there is none.
    QLabel *rotulo(const QString &field) const { return m_rotulos.value(field.toUpper()); }
    TVORNDBGrid *grade() const { return m_grade; }
    /// The header bar above the pages.
    QLabel *titulo() const { return m_titulo; }
    /// The list and form pages; null when the declaration shows them on one page.
    QTabWidget *paginas() const { return m_paginas; }
    /// The tabs under the form (fields with an inner page); null without them.
    QTabWidget *paginasInternas() const { return m_paginasInternas; }
    int paginaLista() const { return m_paginaLista; }
    int paginaForm() const { return m_paginaForm; }
    QPushButton *botao(const QString &objectName) const;
    /// Shows a lookup and tells whether a row was chosen; by default modal
    /// over the backdrop.
    void setMostraPesquisa(std::function<bool(class JanelaPesquisa &)> mostra) { m_mostraPesquisa = std::move(mostra); }

public slots:
    void inserir();
    void alterar();
    void excluir();
    void confirmar();
    void cancelar();
    void pesquisar();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *criaConsulta();
    QWidget *criaFormulario();
    ListaValores itensDoBanco(const QString &sql) const;
    QWidget *criaEditor(const CampoDef &campo, QWidget *parent);
    void aplicaModo(bool editando);
    void mostraLinha(int row);
    void entraEmEdicao(bool inserindo);
    void mostraPagina(int pagina);
    void criaPaginas(QVBoxLayout *column);
    /// The name label of a field from a row's fields (empty: cleared).
    /// The values `verificacao` binds, in order; doEditor first writes the
    /// other fields' editors into the record.
    QVariantList valoresDaVerificacao(const CampoDef &campo, bool doEditor);
    void mostraRotulo(const CampoDef &campo, const std::function<QVariant(const QString &)> &valor);
    /// The name label for the field's value as the current row holds it.
    void atualizaRotulos();
    /// The amounts shown beside editors (`valorAoLado`), as their fields hold them.
    void mostraValoresAoLado();
    void pesquisaDoCampo(const CampoDef &campo);
    bool entradasCabem();
    /// Characters the field's editor takes: the declared length, never
    /// more than the column's width (0: no limit).
    int limiteDoEditor(const CampoDef &campo) const;
    void limitaEditor(const CampoDef &campo, QWidget *editor);
    void limitaPesquisa();
    void limpaNulos();
    void saiuDoCampo(const CampoDef &campo);
    /// A masked editor holds part of a value: some positions typed, not
    /// every one its mask requires.
    bool mascaraIncompleta(const CampoDef &campo) const;
    /// Says which field is incomplete and gives it the focus back.
    void recusaMascara(const CampoDef &campo);
    /// No editor holds an incomplete masked value or a date that does not
    /// exist; the first one found is said and gets the focus.
    bool valoresInteiros();
    bool escreveCampo(const CampoDef &campo);
    const CampoDef *campoDe(const QString &field) const;
    void completaCampo(const CampoDef &campo);

    Cadastro *m_cadastro;
    QDataWidgetMapper *m_mapper = nullptr;
    DelegateFormulario *m_delegate = nullptr;
    ListaFormatada *m_lista = nullptr;
    TVORNDBGrid *m_grade = nullptr;
    QTabWidget *m_paginas = nullptr;
    QTabWidget *m_paginasInternas = nullptr;
    QLabel *m_titulo = nullptr;
    QLabel *m_pnMsg = nullptr;
    QLineEdit *m_pesquisa = nullptr;
    QRadioButton *m_porCodigo = nullptr;
    QHash<QString, QWidget *> m_editores;
    QHash<QString, QLabel *> m_rotulos;
    QHash<QObject *, QString> m_conferidos;  ///< editors checked when left -> their field
    QSet<QObject *> m_saidasPendentes;      ///< left, their check not run yet
    QSet<QObject *> m_saidasIgnoradas;      ///< lost the focus without being left
    QHash<QString, QLabel *> m_valoresAoLado; ///< field -> its amount beside an editor
    std::function<bool(JanelaPesquisa &)> m_mostraPesquisa;
    int m_paginaLista = 0;
    int m_paginaForm = 1;
    bool m_aberta = false;
    bool m_conferindo = false;
};

} // namespace registrations
