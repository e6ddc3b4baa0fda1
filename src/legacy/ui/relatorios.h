#pragma once

#include "listas.h"

#include <QDate>
#include <QPageLayout>
#include <QSqlDatabase>
#include <QString>

class QPrinter;
class QWidget;

namespace legacy {

/// The client's row (CADCLI) the reports print.
struct DadosCliente {
    QString cidade;   ///< CID
    QString nome;     ///< CLNT1
    QString endereco; ///< ENDERE
    QString cnpj;     ///< CGC
    QString prefeito; ///< PRE
};

/// Reads the client's row; empty fields when there is none. Throws
/// shell::SqlError when the query fails.
DadosCliente lerCliente(QSqlDatabase db);

/// The cover letter: the files of the run by group, their line counts,
/// titles, names and totals, then the entities and the closing.
QString htmlOficio(const ListasGeracao &listas, const DadosCliente &cliente, const QDate &hoje);
/// The two disk labels; empty when the run left no label row.
QString htmlEtiqueta(const ListasGeracao &listas);
/// The error report of the rows given (the window's filtered list).
QString htmlErros(const QList<ItemErro> &erros, const DadosCliente &cliente, const QString &exercicio);

/// Renders `html` into a PDF file (A4 with 15 mm margins unless `pagina`
/// says otherwise, page numbers at the foot). The file is whole or not
/// there: false with the reason and the path when it cannot be written.
bool gerarPdf(const QString &html, const QString &caminhoPdf, QString *erro = nullptr,
              const QPageLayout &pagina = QPageLayout());
/// Prints `html` on `printer`; a printer that writes a PDF file goes through
/// gerarPdf. The reason and path when that file could not be written.
QString imprimir(const QString &html, QPrinter *printer);
/// Shows `html` in the print preview, from which the user prints. False with
/// the reason and the path when the PDF the user printed to could not be
/// written.
bool visualizarImpressao(const QString &html, const QString &titulo, QWidget *parent, QString *erro = nullptr);

/// The warning when the labels have nothing to print.
QString semEtiquetaMensagem();

} // namespace legacy
