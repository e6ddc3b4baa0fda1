// The cover letter of a whole legacy run over the demo month, printed from
// the lists the run saved (as "Imp. Oficio" reloads them), rendered to PDF
// and read back: it names exactly the files the run wrote and archived, with
// their line counts and the totals the printing rule shows.
#include "escritor_fixture.h"
#include "listas_locais.h"
#include "relatorios.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace legacy;

namespace {

QString textoDoPdf(const QString &html, const QString &pasta)
{
    const QString caminho = QDir(pasta).filePath("oficio.pdf");
    QString erro;
    EXPECT_TRUE(gerarPdf(html, caminho, &erro)) << erro.toStdString();
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    EXPECT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/install_deps.sh";
    QProcess p;
    p.start(pdftotext, {caminho, "-"});
    p.waitForFinished(20000);
    // Table cells wrap: the words of a title may fall on two lines.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

using OficioDaCorridaTest = EscritorLegadoTest;

TEST_F(OficioDaCorridaTest, NamesExactlyTheWrittenFilesWithTheirTotals)
{
    auto run = rodarComoJanela(escolhasDemo("01 - Janeiro", "X - Padrão"),
                               {"CheckBAS", "CheckBAL", "CheckDCR", "CheckLCO", "CheckOSC", "CheckDCD", "CheckCRD", "CheckOUT",
                                "CheckOSE", "CheckCPF", "CheckPAT", "CheckRPP", "CheckCTR"});
    ASSERT_TRUE(run);
    ASSERT_TRUE(run->zipou());

    ListasGeracao salvas;
    QString erro;
    ASSERT_TRUE(lerLista(programa.path(), ListaLocal::Oficio, salvas, &erro)) << erro.toStdString();
    ASSERT_TRUE(lerLista(programa.path(), ListaLocal::Entidades, salvas, &erro)) << erro.toStdString();
    EXPECT_EQ(salvas.oficio, run->listas().oficio);

    QSqlDatabase c = db.open(QStringLiteral("cliente"));
    const DadosCliente cliente = lerCliente(c);
    const QString texto = textoDoPdf(htmlOficio(salvas, cliente, QDate(2023, 2, 10)), out.path());

    // Every file name printed is a file of the run's archive, and every
    // archived file is printed.
    QStringList impressos;
    const QRegularExpression nome(QStringLiteral("\\b[A-Z]{2}202301\\.[A-Z]{3}\\b"));
    for (auto it = nome.globalMatch(texto); it.hasNext();)
        impressos << it.next().captured();
    impressos.removeDuplicates();
    QStringList arquivados = escritos(*run);
    std::sort(impressos.begin(), impressos.end());
    std::sort(arquivados.begin(), arquivados.end());
    EXPECT_EQ(impressos.join(' ').toStdString(), arquivados.join(' ').toStdString());
    ASSERT_FALSE(arquivados.isEmpty());

    // Line counts, titles and the totals the rule lets through.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    int totais = 0;
    for (const ItemOficio &o : salvas.oficio) {
        if (o.ordem == 1 || o.ordem == 2) {
            EXPECT_TRUE(texto.contains(QStringLiteral("%1").arg(o.linhas, 6, 10, QLatin1Char('0')))) << o.arquivo.toStdString();
        }
        if (o.valor > 0 || o.ordem >= 2) {
            EXPECT_TRUE(texto.contains(br.toString(o.valor, 'f', 2))) << o.arquivo.toStdString() << " " << o.valor;
            ++totais;
        }
    }
    EXPECT_GT(totais, 0);
    for (const char *t : {"SENHOR PRESIDENTE,", "NOTAS DE EMPENHOS", "FOLHAS DE PAGAMENTOS", "Valor do Lote: "})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(texto.contains(cliente.cidade + ", 10 de fevereiro de 2023"));
    for (const ItemEntidade &e : salvas.entidades)
        EXPECT_TRUE(texto.contains(e.nome)) << e.nome.toStdString();
}
