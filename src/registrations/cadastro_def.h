#pragma once

#include "record_set.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace registrations {

/// A fixed list of a drop-down: the text shown and the value stored.
using ListaValores = QList<QPair<QString, QVariant>>;

struct PesquisaDef;

/// A rule a row must meet before it is saved: the message shown and the
/// field that gets the focus. Without `recusa` the rule is "not empty".
struct RegraDef {
    QString field;
    QString mensagem;
    std::function<bool(const RecordSet &)> recusa{};
    bool limpa = false; ///< on leaving an editor: the field is cleared too
    /// On leaving an editor: the caption of the warning box of its own
    /// (empty: the standard warning of `uniShowMessage`).
    QString legenda{};
};

/// One editor of a registration's form page.
struct CampoDef {
    /// Valor: an amount of money, shown "###,##0.00" in the Brazilian form
    /// ("1.234,50") in its editor and in its grid column; empty stays NULL.
    enum class Tipo { Texto, Chave, Lista, Data, Mascara, Memo, Numero, Hora, Valor };
    QString field{};
    QString label{};
    Tipo tipo = Tipo::Texto;
    ListaValores itens{};   ///< Lista
    /// Mascara: a QLineEdit input mask (9 a required digit, 0 an optional
    /// one); a value typed with a required position blank is refused on
    /// leaving and on saving, naming the field.
    QString mascara{};
    /// Characters the editor takes: this, when given, but never more than
    /// the column's width (0: the column's width).
    int maxLength = 0;
    /// A lookup beside the editor (a button, live in edit mode): the chosen
    /// row's fields copied into the record, lookup field -> record field.
    PesquisaDef (*pesquisa)() = nullptr;
    QList<QPair<QString, QString>> copiaDaPesquisa{};
    bool somenteDigitos = false; ///< typing takes only 0 to 9
    /// Leaving the editor with a text: this query (the text bound to its one
    /// "?") must return a row, else the lookup opens (the text cleared first
    /// when `limpaSeAusente`).
    QString verificacao{};
    bool limpaSeAusente = false;
    /// Rules checked every time the editor is left (message, focus to the
    /// rule's field, which is cleared when the rule says so), and again by a
    /// save before it writes.
    QList<RegraDef> aoSair{};
    /// Lista filled from the database instead: value, then the text shown.
    QString itensSql{};
    /// Values computed from the chosen row (record field -> value), given a
    /// reader of the chosen row's fields; applied after the copies.
    QList<QPair<QString, QVariant>> (*calculaDaPesquisa)(const std::function<QVariant(const QString &)> &valor) = nullptr;
    /// The lookup left without a choice empties the fields it fills.
    bool limpaSemEscolha = false;
    /// Mascara: every unfilled position is stored as this character (and
    /// shown blank again), so a partial code keeps its width; null: the
    /// text as typed, empty when nothing was.
    QChar brancoGravado{};
    /// Fields whose values `verificacao` binds to its "?"s, in order
    /// (empty: the field itself). The check is left to the rules when any
    /// of them is empty.
    QStringList verificacaoCampos{};
    /// The field whose lookup opens when `verificacao` finds nothing
    /// (empty: this field's own).
    QString pesquisaDe{};
    /// Leaving the editor with a text: this query (the text bound to its one
    /// "?") is read and its first row's columns go into the record, query
    /// column -> record field; no row changes nothing.
    QString completa{};
    QList<QPair<QString, QString>> copiaDaCompletacao{};
    /// The inner page (a tab under the form) that holds the editor; empty:
    /// the form itself.
    QString pagina{};
    int decimais = 2; ///< Numero
    /// A label beside the editor naming what the code stands for, made from
    /// a row's fields: the lookup's chosen row, the row `verificacao` found
    /// (its query selects the fields read here) or, when another record is
    /// shown, the row `verificacao` finds for its value. Cleared when the
    /// lookup opens, when the code is empty or not found.
    QString (*rotulo)(const std::function<QVariant(const QString &)> &valor) = nullptr;
    /// An amount of the record shown beside the editor, read-only and as a
    /// Valor field shows it (the liquidation's total beside its instalment);
    /// it follows that field's own editor as the user types.
    QString valorAoLado{};
    /// The titled group (a frame) that holds the editor on the form; the
    /// editors of one title in one column of the form share one frame.
    QString grupo{};
    QString dica{}; ///< the editor's hint
};

/// Rows of another table that name a row of this one (a master's details):
/// the row cannot be deleted while any exists.
struct DependenteDef {
    QString tabela;
    QList<QPair<QString, QString>> ligacao; ///< field here -> field there
    QString mensagem;
};

/// One column of the browse grid.
struct ColunaDef {
    QString field;
    QString title;
    /// An amount shown as a Valor field is ("###,##0.00" in the Brazilian
    /// form, right-aligned), for a column that has no editor of that type.
    bool valor = false;
    bool data = false; ///< a date-time shown as its date, dd/mm/yyyy
};

/// How a new row gets its key.
enum class PoliticaChave {
    Banco,        ///< the database's trigger replaces the -1 keys given in `novos`
    ProximoNumero ///< `campoNumero` := the highest number read or handed out + 1 (never goes back)
};

/// Which save sequence the registration follows.
enum class EstiloGravacao { Registro, Contado };

/// A browse/edit registration: the record set it keeps and the window it
/// shows, as data. Every registration screen is one of these.
struct CadastroDef {
    QString objectName;
    QString caption;
    QString titulo;
    bool relataExibicao = false; ///< the window reports its showing (usage statistics)
    QString conexao = QStringLiteral("dm"); ///< Qt connection name

    QString select;   ///< without WHERE and without ORDER BY
    /// The select's own condition (without the word WHERE), empty for none;
    /// a search's filter is joined to it, never pasted into the select.
    QString where;
    QString orderBy;  ///< " ORDER BY ..." or empty
    QString baseTable;
    QStringList keyFields;
    UpdateMode updateMode = UpdateMode::ChangedFields;
    QStringList readOnlyFields;
    QStringList requiredFields;

    PoliticaChave politicaChave = PoliticaChave::Banco;
    QString campoNumero;                ///< ProximoNumero
    QList<QPair<QString, QVariant>> novos; ///< values of a new row

    /// Search: the column ("alias.FIELD") equal to the code typed, and the
    /// column that contains the text typed; empty: no such search. The
    /// search box takes at most the column's width.
    QString pesquisaCodigo;
    QString pesquisaDescricao;
    /// A search with an empty text: lists every row when true; otherwise
    /// shows `avisoPesquisaVazia` (when there is one) and lists nothing new.
    bool pesquisaVaziaListaTudo = true;
    QString avisoPesquisaVazia;

    EstiloGravacao estilo = EstiloGravacao::Registro;
    bool perguntaAoSalvar = true; ///< "Deseja realmente salvar o registro?"
    bool permiteExcluir = true;
    bool permiteInserir = true; ///< false: existing rows are only changed
    /// A new row whose key a stored row already has rewrites that row with
    /// the values typed instead of being refused as a second one.
    bool insercaoRegravaExistente = false;
    QString perguntaExcluir = QStringLiteral("Deseja realmente excluir está linha?");
    /// Alterar / Excluir with no row to act on: this warning (empty: nothing is said).
    QString avisoSemRegistroAlterar;
    QString avisoSemRegistroExcluir;

    QList<ColunaDef> colunas;
    QList<CampoDef> campos;

    // The window's words.
    QString paginaLista = QStringLiteral("Consulta");
    QString paginaForm = QStringLiteral("Cadastro");
    bool formPrimeiro = false; ///< the form page is the first tab
    bool abreNaLista = false;  ///< the window opens on the list page
    /// The header of the list page (the window's title bar reads it while
    /// that page is shown); empty: the title on every page.
    QString tituloLista;
    /// Enter in a memo moves on as in the other editors (no line breaks typed).
    bool enterAvancaNoMemo = false;
    /// The form above the grid on one page, without tabs; the grid is
    /// locked while a row is edited.
    bool umaPagina = false;
    int colunasFormulario = 1; ///< the form's editors side by side in this many columns
    /// A double click on the grid clicks Alterar (otherwise it shows the
    /// clicked row on the form page).
    bool duploCliqueAltera = false;
    /// The field focused after Inserir / Alterar; empty: the first editor
    /// that takes input.
    QString focoInserir;
    QString focoAlterar;
    QString rotuloInserir = QStringLiteral("Inserir");
    QString rotuloAlterar = QStringLiteral("Alterar");
    QString rotuloExcluir = QStringLiteral("Excluir");
    QString rotuloConfirmar = QStringLiteral("Confirmar");
    QString rotuloCancelar = QStringLiteral("Cancelar");
    QString rotuloFechar = QStringLiteral("Fechar");
    QString topicoAjuda; ///< help topic; empty: no help button
    QString dicaLista;   ///< hint below the list
    QString nota;        ///< fixed text below the form

    bool maiusculas = false; ///< text editors turn letters to upper case
    /// Typed values are checked against their columns (whole numbers that
    /// fit, texts within the width) before anything is saved.
    bool conferirEntradas = false;
    QList<RegraDef> regras;           ///< checked in order at confirm
    QList<DependenteDef> dependentes; ///< details that block a delete
};

/// `select` (without WHERE and ORDER BY) with every non-empty condition,
/// each in parentheses, joined by AND after one WHERE, then `ordem`: a
/// condition is never pasted after a WHERE found in the text, which may
/// belong to a subquery.
QString selectComCondicoes(const QString &select, const QStringList &condicoes, const QString &ordem);

/// A registration of a court file opened on its form: the " Cadastro " page
/// before " Visualizar " ("Visualizar Cadastros"), the buttons with their
/// accelerators ("&Ok", "&Voltar"), saved without a question, the list's
/// hint below the grid, Enter moving on in every editor.
CadastroDef cadastroArquivoTce(const QString &objectName, const QString &caption, const QString &titulo,
                               const QString &topicoAjuda);

/// The editor on an inner page (a tab under the form).
CampoDef naPagina(CampoDef campo, const QString &pagina);
/// The editor in a titled group of the form.
CampoDef noGrupo(CampoDef campo, const QString &grupo);

} // namespace registrations
