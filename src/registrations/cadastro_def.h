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

/// One editor of a registration's form page.
struct CampoDef {
    enum class Tipo { Texto, Chave, Lista, Data, Mascara };
    QString field{};
    QString label{};
    Tipo tipo = Tipo::Texto;
    ListaValores itens{};   ///< Lista
    QString mascara{};      ///< Mascara: a QLineEdit input mask
    int maxLength = 0;    ///< 0: the column's width
    /// A lookup beside the editor (a button, live in edit mode): the chosen
    /// row's fields copied into the record, lookup field -> record field.
    PesquisaDef (*pesquisa)() = nullptr;
    QList<QPair<QString, QString>> copiaDaPesquisa{};
    /// Lista filled from the database instead: value, then the text shown.
    QString itensSql{};
    /// Values computed from the chosen row (record field -> value), given a
    /// reader of the chosen row's fields; applied after the copies.
    QList<QPair<QString, QVariant>> (*calculaDaPesquisa)(const std::function<QVariant(const QString &)> &valor) = nullptr;
    /// The lookup left without a choice empties the fields it fills.
    bool limpaSemEscolha = false;
};

/// One column of the browse grid.
struct ColunaDef {
    QString field;
    QString title;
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
    QString conexao = QStringLiteral("dm"); ///< Qt connection name

    QString select;   ///< without WHERE filter of the search and without ORDER BY
    QString orderBy;  ///< " ORDER BY ..." or empty
    QString baseTable;
    QStringList keyFields;
    UpdateMode updateMode = UpdateMode::KeyOnly;
    QStringList readOnlyFields;
    QStringList requiredFields;

    PoliticaChave politicaChave = PoliticaChave::Banco;
    QString campoNumero;                ///< ProximoNumero
    QList<QPair<QString, QVariant>> novos; ///< values of a new row

    /// Search: the condition with ":VALOR" for a code and for a text
    /// (without "%": they are added to the value); empty: no search.
    QString filtroCodigo;
    QString filtroDescricao;

    EstiloGravacao estilo = EstiloGravacao::Registro;
    bool perguntaAoSalvar = true; ///< "Deseja realmente salvar o registro?"
    bool permiteExcluir = true;
    bool permiteInserir = true; ///< false: existing rows are only changed

    QList<ColunaDef> colunas;
    QList<CampoDef> campos;

    // The window's words.
    QString paginaLista = QStringLiteral("Consulta");
    QString paginaForm = QStringLiteral("Cadastro");
    bool formPrimeiro = false; ///< the form page is the first tab
    QString rotuloInserir = QStringLiteral("Inserir");
    QString rotuloAlterar = QStringLiteral("Alterar");
    QString rotuloExcluir = QStringLiteral("Excluir");
    QString rotuloConfirmar = QStringLiteral("Confirmar");
    QString rotuloCancelar = QStringLiteral("Cancelar");
    QString rotuloFechar = QStringLiteral("Fechar");
    QString topicoAjuda; ///< help topic; empty: no help button
    QString dicaLista;   ///< hint below the list
    QString nota;        ///< fixed text below the form
};

} // namespace registrations
