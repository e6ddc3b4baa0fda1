#pragma once

#include <QList>
#include <QString>

namespace legacy {

/// State of a legacy record file, as the generated-file list shows it.
enum class EstadoArquivo {
    ComErros = 0,        ///< written, with at least one error
    Gravado = 1,         ///< written without error
    SendoPreenchido = 2, ///< started, not finished yet
    SemInformacao = 3,   ///< nothing to write; no file is left
    Advertencia = 4,     ///< legend only
};

/// A row of the generated-file list (LISTA_ARQUIVOS.XML).
struct ItemLista {
    int status = 0;
    QString nome;      ///< file name without folder
    QString descricao; ///< code + "-" + title, at most 50 characters
    int linhas = 0;
    QString data;      ///< day of generation, short date format
    QString tamanho;   ///< "1,5 Kb" or "0"
    QString salvoEm;   ///< full path
    bool operator==(const ItemLista &) const = default;
};

/// A row of the error list (LOG_ERROS.XML).
struct ItemErro {
    int seq = 0;
    QString status;   ///< "ERRO" or "ADVERTENCIA"
    QString tipo;     ///< file key: code + " - " + title, at most 60 characters
    QString id;
    QString erro;
    QString solucao;
    QString corrigir;
    QString linha;
    bool operator==(const ItemErro &) const = default;
};

/// A row of the cover-letter list (DOC_OFICIO.XML).
struct ItemOficio {
    QString codigo;
    int ordem = 1;
    QString tipo;      ///< the group, "BAS"
    QString arquivo;
    QString descricao;
    int linhas = 0;
    double valor = 0;
    QString obs;
    bool operator==(const ItemOficio &) const = default;
};

/// A row of the entity list (DOC_ENTIDADE.XML).
struct ItemEntidade {
    QString codigo; ///< two digits, or "AA" for the consolidated row
    QString nome;
    QString lote;
    bool operator==(const ItemEntidade &) const = default;
};

/// The disk-label data (DOC_ETIQUETA.XML), at most one row.
struct ItemEtiqueta {
    QString lista;
    QString municipio;
    QString entidade;
    QString disco;
    QString backup;
    QString prefeito;
    bool operator==(const ItemEtiqueta &) const = default;
};

/// The five lists of one legacy run.
struct ListasGeracao {
    QList<ItemLista> arquivos;
    QList<ItemErro> erros;
    QList<ItemOficio> oficio;
    QList<ItemEntidade> entidades;
    QList<ItemEtiqueta> etiqueta;
    bool operator==(const ListasGeracao &) const = default;
};

/// Width of the error list's file key: the filter compares keys cut to it.
constexpr int kLarguraTipoErro = 60;

/// Filter of the error list: type item 0 "Erros", 1 "Advertências", any
/// other all rows; `arquivo` "TODOS" (or empty) every file, else the rows of
/// that file key. Both sides of the key are cut to the list's width, so a
/// long title still finds its rows.
QList<ItemErro> filtrarErros(const QList<ItemErro> &erros, int tipo, const QString &arquivo);

} // namespace legacy
