/*
 * Builds three reports as HTML text and turns such text into paper or a PDF. The html functions
 * only assemble strings from the lists of a run and the client row that lerCliente reads; they
 * touch neither database nor printer. The text then goes to visualizarImpressao, whose preview
 * calls imprimir for each painting, and imprimir passes real PDF output on to gerarPdf. Failures
 * to write a PDF travel back along the same path as a message, while a failed query is thrown.
 */
#include "relatorios.h"

#include "app_errors.h"
#include "file_sink.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocument>

namespace legacy {
namespace {

// Text taken from the data passes through here before it joins the markup, so an ampersand or a
// less-than sign in a name prints as itself and cannot break the layout.
QString esc(const QString &s) { return s.toHtmlEscaped(); }

// 1234.5 comes out as 1.234,50 whatever the system locale is.
QString moeda(double v)
{
    // "#,0.00;-#,0.00" in the Brazilian form.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

// Embedded in the head of all three reports, so a change here alters each of them.
const char *kEstilo = "<style>"
                      "body { font-family: sans-serif; font-size: 9pt; }"
                      "td, th { padding: 2px 4px; vertical-align: top; }"
                      ".nome { white-space: nowrap; }"
                      "th { text-align: left; border-bottom: 1px solid black; }"
                      ".grupo td { border-top: 1px solid black; }"
                      ".valor { text-align: right; }"
                      ".moldura { border: 1px solid black; }"
                      "</style>";

} // namespace

// The values are read by position: the column order of the SELECT must stay in step with the field
// order of DadosCliente. Only the first row returned is used, and a NULL column becomes an empty
// string.
DadosCliente lerCliente(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT CID, CLNT1, ENDERE, CGC, PRE FROM CADCLI")))
        throw shell::SqlError(q.lastError());
    DadosCliente c;
    if (q.next())
        c = {q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
             q.value(3).toString().trimmed(), q.value(4).toString().trimmed()};
    return c;
}

QString htmlOficio(const ListasGeracao &listas, const DadosCliente &cliente, const QDate &hoje)
{
    // A fixed locale gives the month its Portuguese name on any machine.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QString h = QStringLiteral("<html><head>") + QLatin1String(kEstilo) + QStringLiteral("</head><body>");
    h += QStringLiteral("<p align=right>1ª. VIA</p><p>Ofício nº. ______/ _____</p>");
    h += QStringLiteral("<p align=right>%1, %2</p>").arg(esc(cliente.cidade), br.toString(hoje, QStringLiteral("d 'de' MMMM 'de' yyyy")));
    h += QStringLiteral("<p>SENHOR PRESIDENTE,</p><p align=justify>Envio ao T.C.M. o conteúdo da documentação do município de ")
        + esc(cliente.cidade)
        + QStringLiteral(" através de arquivos digitais gravados em mídia eletrônica, em conformidade com o artigo 42 da "
                         "Constituição Estadual. As mídias originais e as cópias de segurança, em igual quantidade, "
                         "identificadas, respectativamente, por ORIGINAL e BACKUP, armazenam o seguinte conteúdo:</p>");
    h += QStringLiteral("<p>OBS.: Envio do tipo DOCUMENTAÇÃO MENSAL ( conforme manual do SIM 2011, item 4.7)</p>");
    h += QStringLiteral("<table width=100% cellspacing=0><tr><th>Arquivos por Grupo</th><th>Nº lin.</th><th>Nome Arquivo</th>"
                        "<th>Descrição do Arquivo</th><th class=valor>Somatório</th><th></th></tr>");
    // The group and file last printed. Rows are compared only with the one before, so the list has
    // to arrive with the rows of a group, and of a file within it, next to each other; otherwise
    // headings and file lines repeat. An empty tipo on the first row opens no heading.
    QString grupo, arquivo;
    for (const ItemOficio &o : listas.oficio) {
        if (o.tipo != grupo) {
            grupo = o.tipo;
            h += QStringLiteral("<tr class=grupo><td colspan=6><b>%1</b></td></tr>").arg(esc(grupo));
        }
        // A zero total is left blank unless ordem is 2: valor 0 with ordem 2 prints 0,00, while
        // valor 0 with ordem 1 prints nothing. The note in obs is shown or hidden together with
        // the total.
        const bool valorVisivel = o.valor > 0 || o.ordem == 2;
        if (o.arquivo != arquivo) {
            arquivo = o.arquivo;
            // The line count is padded to six digits, 42 becoming 000042. It is made a string
            // first so that one arg call fills all the places in a single pass; with chained
            // calls, a percent sign and digit inside a description could be taken for a place to
            // fill.
            h += QStringLiteral("<tr><td></td><td>%1</td><td class=nome>%2</td><td>%3</td><td class=valor>%4</td><td>%5</td></tr>")
                     .arg(QStringLiteral("%1").arg(o.linhas, 6, 10, QLatin1Char('0')), esc(o.arquivo), esc(o.descricao),
                          valorVisivel ? moeda(o.valor) : QString(), valorVisivel ? esc(o.obs) : QString());
        } else if (o.ordem > 2) {
            // A further row of the same file adds only its total and note. Rows of one file with
            // ordem 2, 3 and 4 thus give one full line and two short ones; a repeated row with
            // ordem 2 or less prints nothing.
            h += QStringLiteral("<tr><td></td><td></td><td></td><td></td><td class=valor>%1</td><td>%2</td></tr>")
                     .arg(moeda(o.valor), esc(o.obs));
        }
    }
    h += QStringLiteral("</table>");
    h += QStringLiteral("<p><b>Unidades Administrativas Munícipais Representadas na Documentação Descriminada Anteriormente:</b></p>");
    QString lote;
    for (const ItemEntidade &e : listas.entidades) {
        h += QStringLiteral("<p>%1</p>").arg(esc(e.nome));
        // The last entity's lot is the one printed below; with no entities it stays empty.
        lote = e.lote;
    }
    h += QStringLiteral("<p>Valor do Lote: %1</p>").arg(esc(lote));
    h += QStringLiteral("<p align=justify>Finalmente, atesto a legitimidade, veracidade e tempestividade das informações dos "
                        "arquivos digitais, constantes nos disquetes aqui relacionados.</p><p>Cordialmente,</p>");
    h += QStringLiteral("<table width=100%><tr><td align=center><br>______________________________<br>Assessoria Contábil</td>"
                        "<td align=center><br>______________________________<br>Assessoria de informática</td></tr></table>");
    h += QStringLiteral("<p align=center><br>______________________________<br>%1<br>Prefeito</p>").arg(esc(cliente.prefeito));
    h += QStringLiteral("<p>Excelentíssimo Senhor<br>Presidente do Tribunal de Contas do Estado do Ceará<br>Fortaleza - CE</p>");
    h += QStringLiteral("</body></html>");
    return h;
}

QString semEtiquetaMensagem() { return QStringLiteral("Nenhuma Informação encontrada para Impressão da Etiqueta."); }

QString htmlEtiqueta(const ListasGeracao &listas)
{
    // The empty string tells the caller that there is nothing to print, as opposed to a page
    // without labels.
    if (listas.etiqueta.isEmpty())
        return {};
    // Only the first label row is used, however many there are.
    const ItemEtiqueta &e = listas.etiqueta.first();
    QString h = QStringLiteral("<html><head>") + QLatin1String(kEstilo) + QStringLiteral("</head><body>");
    h += QStringLiteral("<p><b>ETIQUETAS A SEREM COLADAS NOS DISCOS</b><br> - responsável deve assinar nos locais indicados "
                        "<br> - recortar as etiquetas abaixo, nas bordas das linhas<br> - colar nos discos gerados, se for o caso</p>");
    // The two labels are alike except for their last line, the name of the disk or of its backup.
    for (const QString &disco : {e.disco, e.backup}) {
        h += QStringLiteral("<table class=moldura width=100% border=1 cellspacing=0><tr><td>arquivos contidos no disco<br>%1"
                            "<br><br>%2<br>%3<br>%4<br>%5</td></tr></table><br>")
                 .arg(esc(e.lista), esc(e.municipio), esc(e.entidade), esc(e.prefeito), esc(disco));
    }
    h += QStringLiteral("</body></html>");
    return h;
}

QString htmlErros(const QList<ItemErro> &erros, const DadosCliente &cliente, const QString &exercicio)
{
    QString h = QStringLiteral("<html><head>") + QLatin1String(kEstilo) + QStringLiteral("</head><body>");
    h += QStringLiteral("<h3>RELATORIO DE ERROS - EXPORTAÇÃO SIM</h3><p>%1<br>Exercício: %2<br>Endereço: %3 - CNPJ: %4</p>")
             .arg(esc(cliente.nome), esc(exercicio),
                  cliente.endereco.isEmpty() ? QStringLiteral("Não Informado") : esc(cliente.endereco), esc(cliente.cnpj));
    QString tipo, id;
    for (const ItemErro &e : erros) {
        // A new heading opens when either part of the pair changes: rows A/1, A/1, A/2 give two
        // headings. The rows are not sorted here, so a pair that comes back later gets its heading
        // again.
        if (e.tipo != tipo || e.id != id) {
            tipo = e.tipo;
            id = e.id;
            h += QStringLiteral("<table class=moldura width=100% border=1 cellspacing=0><tr><td><b>Tipo:</b> %1</td>"
                                "<td><b>ID:</b> %2</td></tr></table>")
                     .arg(esc(tipo), esc(id));
        }
        // The solution is escaped before its newlines become line breaks; the other way round, the
        // break tags would be escaped too and show as text.
        h += QStringLiteral("<p><b>Erro:</b> %1<br><b>Solução:</b> %2<br><b>Campo:</b> %3 &nbsp; <b>Valor do Campo:</b> %4</p>")
                 .arg(esc(e.erro), esc(e.solucao).replace(QLatin1Char('\n'), QStringLiteral("<br>")), QString::number(e.seq),
                      esc(e.corrigir));
    }
    h += QStringLiteral("</body></html>");
    return h;
}

bool gerarPdf(const QString &html, const QString &caminhoPdf, QString *erro, const QPageLayout &pagina)
{
    // Rendered in memory, then written as every file of the program is: under
    // a temporary name, each write and the size checked, renamed only when
    // whole. A full disk leaves no empty or cut PDF under the chosen name.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // This block ends the writer before the buffer is read, so the bytes tested and saved
        // below are the finished PDF.
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        // A default-constructed QPageLayout is not valid, which is how a caller that gives no
        // layout gets the A4 page.
        if (pagina.isValid()) {
            writer.setPageLayout(pagina);
        } else {
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        }
        QTextDocument doc;
        doc.setHtml(html);
        doc.print(&writer);
    }
    // Returns false so that each failure can leave in one statement; a null erro drops the message
    // but not the result.
    const auto falha = [&](const QString &motivo) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar o relatório em %1: %2")
                        .arg(QDir::toNativeSeparators(caminhoPdf), motivo);
        return false;
    };
    // Tested before the sink is created, so an empty rendering does not touch the target path.
    if (buffer.data().isEmpty())
        return falha(QStringLiteral("o relatório não foi gerado."));
    platform::FileSink arquivo(caminhoPdf);
    arquivo.write(buffer.data());
    // Success is decided here alone; the result of the write above is not looked at.
    if (!arquivo.commit())
        return falha(arquivo.errorString());
    return true;
}

bool visualizarImpressao(const QString &html, const QString &titulo, QWidget *parent, QString *erro)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(titulo);
    QString falha;
    // The preview asks for a painting whenever it draws its pages and again when the user prints,
    // so the slot runs several times and falha keeps the outcome of the last one. The captured
    // references stay valid because these calls come while exec() is running.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&html, &falha](QPrinter *p) { falha = imprimir(html, p); });
    dialog.exec();
    if (falha.isEmpty())
        return true;
    if (erro)
        *erro = falha;
    return false;
}

QString imprimir(const QString &html, QPrinter *printer)
{
    // The print dialog's "print to file" writes a PDF: it goes through the
    // checked path, not straight into the chosen file. (While the preview
    // draws its pages the printer paints into pictures instead.)
    const QPaintEngine *motor = printer->paintEngine();
    // Format and file name alone do not tell a real print from a preview drawing, so the engine
    // type is tested as well. No painter is opened on the printer in this branch, which leaves the
    // writing of the file to gerarPdf.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty() && motor
        && motor->type() == QPaintEngine::Pdf) {
        QString erro;
        // The printer's own layout is passed on so that the paper, orientation and margins chosen
        // in the dialog reach the PDF.
        if (!gerarPdf(html, printer->outputFileName(), &erro, printer->pageLayout()))
            return erro;
        return {};
    }
    // Preview drawings and real printers come this way, and the result is then an empty string.
    QTextDocument doc;
    doc.setHtml(html);
    doc.print(printer);
    return {};
}

} // namespace legacy
