// The legacy printed reports, rendered to PDF and read back with poppler's tools.
#include "relatorios.h"
#include "small_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace legacy;

namespace {

// What the poppler tools read back from one rendered report. The page count stays 0 when pdfinfo
// prints no Pages line, so an unreadable PDF fails the page checks.
struct Pdf {
    int paginas = 0;
    QString texto;
};

// Writes the HTML through gerarPdf into a temporary folder, then runs pdftotext for the text and
// pdfinfo for the page count. The folder is deleted with dir on return, so only the values read
// back leave the function. Its EXPECTs record a failure without stopping: the caller still gets a
// Pdf built from whatever the tools printed.
Pdf renderizar(const QString &html)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("r.pdf");
    QString erro;
    EXPECT_TRUE(gerarPdf(html, caminho, &erro)) << erro.toStdString();
    Pdf pdf;
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    EXPECT_FALSE(pdftotext.isEmpty() || pdfinfo.isEmpty()) << "poppler-utils is installed by scripts/install_deps.sh";
    QProcess p;
    // The "-" sends the text to standard output, where it is read without a second file.
    p.start(pdftotext, {caminho, "-"});
    p.waitForFinished(20000);
    pdf.texto = QString::fromUtf8(p.readAllStandardOutput());
    // The same QProcess serves both tools, so the first must have ended: start() is refused while
    // a process is still running.
    p.start(pdfinfo, {caminho});
    p.waitForFinished(20000);
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
    pdf.paginas = m.hasMatch() ? m.captured(1).toInt() : 0;
    return pdf;
}

} // namespace

TEST(Relatorios, CoverLetterShowsFilesTotalsAndEntities)
{
    ListasGeracao l;
    // One row for each printing case: order 1 with a zero total, order 2 with a zero total, and
    // order 3 with a total of 1234.5. Each has its own remark, so the text shows which rows
    // printed theirs.
    l.oficio = {{"101", 1, "BAS", "GE202301.BAS", "GESTORES", 250, 0, "OBS ESCONDIDA"},
                {"302", 2, "BAL", "BD202301.BAL", "BALANCETES DE DESPESAS", 10, 0, "OBS ORDEM DOIS"},
                {"302", 3, "BAL", "BD202301.BAL", "BALANCETES DE DESPESAS", 10, 1234.5, "OBS TRES"}};
    l.entidades = {{"AA", "PREFEITURA MUNICIPAL DE SÃO JOAQUIM", "77"}};
    DadosCliente c{"São Joaquim", "PREFEITURA", "", "", "FULANO DE TAL"};
    const Pdf pdf = renderizar(htmlOficio(l, c, QDate(2023, 2, 5)));
    EXPECT_EQ(pdf.paginas, 1);
    // The line counts are padded to six digits (250 gives 000250) and the totals use Brazilian
    // separators (1234.5 gives 1.234,50). The 0,00 belongs to the order 2 row, which prints its
    // total and remark even at zero. The day has no leading zero.
    for (const char *t : {"1ª. VIA", "São Joaquim, 5 de fevereiro de 2023", "SENHOR PRESIDENTE,", "000250", "GE202301.BAS",
                          "GESTORES", "000010", "OBS ORDEM DOIS", "0,00", "1.234,50", "OBS TRES",
                          "PREFEITURA MUNICIPAL DE SÃO JOAQUIM", "Valor do Lote: 77", "FULANO DE TAL", "Prefeito"})
        EXPECT_TRUE(pdf.texto.contains(QString::fromUtf8(t))) << t;
    // Order 1 with no total prints neither total nor remark.
    EXPECT_FALSE(pdf.texto.contains("OBS ESCONDIDA"));
}

TEST(Relatorios, LabelsOrNothingToPrint)
{
    // With no labels the HTML is empty instead of a page without labels.
    EXPECT_TRUE(htmlEtiqueta({}).isEmpty());
    EXPECT_EQ(semEtiquetaMensagem(), "Nenhuma Informação encontrada para Impressão da Etiqueta.");
    ListasGeracao l;
    // The runs of spaces before "Disco" may come back from the PDF with another width, so the
    // checks below look only for the text after them.
    l.etiqueta = {{"| GEBAS101 | CBBAS106", "Município de São Joaquim", "PREFEITURA", "Janeiro/2023       Disco ORIGINAL 1/1",
                   "Janeiro/2023       Disco BACKUP 1/1", "Ass.: FULANO"}};
    const Pdf pdf = renderizar(htmlEtiqueta(l));
    EXPECT_EQ(pdf.paginas, 1);
    for (const char *t : {"ETIQUETAS A SEREM COLADAS NOS DISCOS", "GEBAS101", "Município de São Joaquim", "Disco ORIGINAL 1/1",
                          "Disco BACKUP 1/1", "Ass.: FULANO"})
        EXPECT_TRUE(pdf.texto.contains(QString::fromUtf8(t))) << t;
}

TEST(Relatorios, ErrorReportRunsOverPages)
{
    QList<ItemErro> erros;
    // Dividing by 10 puts ten errors under each field, CAMPO0 to CAMPO14. CAMPO14 thus occurs only
    // in rows 140 to 149, and finding it with error 149 shows that the last page was reached. The
    // angle brackets test the escaping: put raw into the HTML, <já> would be read as a tag and
    // vanish from the text.
    for (int i = 0; i < 150; ++i)
        erros << ItemErro{i, "ERRO", "101 - GESTORES", QString("CAMPO%1").arg(i / 10), QString("ERRO NÚMERO %1").arg(i),
                          "Corrija <já>.", "abcd", ""};
    // The client has a CNPJ but no address, which must print as "Não Informado".
    const Pdf pdf = renderizar(htmlErros(erros, {"", "PREFEITURA", "", "12.345.678/0001-90", ""}, "2023"));
    EXPECT_GT(pdf.paginas, 2);
    for (const char *t : {"RELATORIO DE ERROS - EXPORTAÇÃO SIM", "Exercício: 2023",
                          "Endereço: Não Informado - CNPJ: 12.345.678/0001-90", "ERRO NÚMERO 149", "Corrija <já>.", "CAMPO14"})
        EXPECT_TRUE(pdf.texto.contains(QString::fromUtf8(t))) << t;
}

// A report printed to PDF on a full disk, straight or through the print
// dialog's "print to file": the user is told why and where, and no empty or
// cut file is left under the chosen name.
TEST(Relatorios, PdfOnAFullDiskIsSaidWithItsPathAndLeavesNoFile)
{
    SmallTmpfs disco;
    // Without a full disk both ways of printing could succeed, so the case is skipped with the
    // reason where the small file system can't be mounted.
    if (!disco.mounted())
        GTEST_SKIP() << "sem disco cheio para o teste: " << disco.why();
    disco.fill();
    ListasGeracao l;
    l.oficio = {{"101", 1, "BAS", "GE202301.BAS", "GESTORES", 250, 0, ""}};
    const QString html = htmlOficio(l, {"São Joaquim", "PREFEITURA", "", "", "FULANO"}, QDate(2023, 2, 5));
    const QString caminho = QDir(disco.path()).filePath("oficio.pdf");
    // gerarPdf reports failure by its return value and gives the reason through erro; the lambda
    // passes that text on.
    const auto direto = [&] {
        QString erro;
        EXPECT_FALSE(gerarPdf(html, caminho, &erro));
        return erro;
    };
    // imprimir returns its message directly, so both ways end as a function giving a QString and
    // share the checks below.
    const auto pelaImpressora = [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(caminho);
        return imprimir(html, &printer);
    };
    // Each lambda has its own type; std::function gives them a common one so that the list can
    // hold both.
    for (const auto &caminhoDaImpressao : {std::function<QString()>(direto), std::function<QString()>(pelaImpressora)}) {
        const QString erro = caminhoDaImpressao();
        const QString inicio = "Não foi possível gravar o relatório em " + QDir::toNativeSeparators(caminho) + ": ";
        EXPECT_TRUE(erro.startsWith(inicio)) << erro.toStdString();
        EXPECT_GT(erro.size(), inicio.size()) << "the reason follows the path";
        EXPECT_FALSE(QFile::exists(caminho));
        // The filler file must be the only one left, which also rules out a partial file under a
        // temporary name.
        EXPECT_EQ(QDir(disco.path()).entryList(QDir::Files), QStringList{"enchimento"}); // no temporary file left
    }
}

// Printing to a PDF file through the print dialog writes the whole report.
TEST(Relatorios, PrintToFileWritesTheWholeReport)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("erros.pdf"));
    QList<ItemErro> erros;
    for (int i = 0; i < 150; ++i)
        erros << ItemErro{i, "ERRO", "101 - GESTORES", "CAMPO", QString("ERRO NÚMERO %1").arg(i), "", "", ""};
    // An empty message means that the printing succeeded.
    EXPECT_EQ(imprimir(htmlErros(erros, {}, "2023"), &printer), "");
    QProcess p;
    p.start(QStandardPaths::findExecutable("pdftotext"), {dir.filePath("erros.pdf"), "-"});
    p.waitForFinished(20000);
    // Error 149 is the last of the 150, so a report cut short would not contain it.
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains("ERRO NÚMERO 149"));
}
