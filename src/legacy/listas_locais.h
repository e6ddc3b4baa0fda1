#pragma once

#include "listas.h"

#include <QString>

namespace legacy {

/// The five lists of the legacy generator as files. All five use one XML
/// form of our own, written as UTF-8 under a temporary name and renamed:
///
///     <?xml version="1.0" encoding="UTF-8"?>
///     <lista nome="LOG_ERROS" versao="1">
///       <linha SEQ="2" STATUS="ERRO" TIPO="901 - NOMES" ID="NOME" ... LINHA="..."/>
///     </lista>
///
/// One <linha> per row, one attribute per field under the field's name
/// (numbers in C notation, "." for decimals); a missing attribute reads as
/// empty or zero. No other program reads these files.
enum class ListaLocal { Arquivos, Erros, Oficio, Entidades, Etiqueta };

/// "LISTA_ARQUIVOS.XML", "LOG_ERROS.XML", "DOC_OFICIO.XML",
/// "DOC_ENTIDADE.XML", "DOC_ETIQUETA.XML".
QString nomeArquivoLista(ListaLocal lista);

/// The user's own folder for the lists (created when missing), with a
/// trailing "/": two users of one computer do not share their runs.
QString pastaListas();

/// Writes one list of `listas` into `pasta`. False with the reason, in
/// Portuguese and naming the file, when it cannot.
bool gravarLista(const QString &pasta, ListaLocal lista, const ListasGeracao &listas, QString *erro = nullptr);
/// Writes all five.
bool gravarListas(const QString &pasta, const ListasGeracao &listas, QString *erro = nullptr);
/// Reads one list into `listas` (its rows replaced). A missing file is an
/// empty list; a file that is not such a list is an error.
bool lerLista(const QString &pasta, ListaLocal lista, ListasGeracao &listas, QString *erro = nullptr);
/// Deletes the lists of the last run except the generated-file list, as the
/// window does when it is shown. False when one could not be deleted.
bool apagarListas(const QString &pasta, QString *erro = nullptr);

} // namespace legacy
