// The import window driven offscreen on a real test database: the import runs
// on its own thread, the window stays responsive and shows progress and summary.
#include "data_modules.h"
#include "gerar_arquivos_window.h"
#include "importacao_thread.h"
#include "importar_arquivos_window.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ImportarArquivosWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        ASSERT_TRUE(dm.open());
        ASSERT_TRUE(fd.open());
        ASSERT_TRUE(pasta.isValid());
    }

    /// A file of `linhas` valid UO 104 lines for month 01.
    void escreverUo(int linhas)
    {
        QFile f(pasta.filePath("UO202301.BAS"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < linhas; ++i)
            f.write(QStringLiteral("\"104\",\"057\",202300,\"09\",\"01\",\"%1\",\"GESTÃO DA INFORMAÇÃO\",\"D\"\r\n")
                        .arg(i % 100, 2, 10, QLatin1Char('0'))
                        .toUtf8());
    }
    int contar(const QString &mes)
    {
        TestConnection check(db.open("check"), "check");
        return check.scalar("SELECT COUNT(*) FROM KALDE_BAS_UO104 WHERE MES_REF = '" + mes + "'").toInt();
    }
    /// Imports the folder in the window and waits for its end.
    bool importaAteOFim(TFrmImportarArquivos &w)
    {
        w.caminho()->setText(pasta.path());
        QSignalSpy fim(&w, &TFrmImportarArquivos::importacaoTerminada);
        w.importar();
        return fim.wait(60000);
    }
    QList<QWidget *> entradas(TFrmImportarArquivos &w)
    {
        QList<QWidget *> out{w.findChild<QLineEdit *>("edtCaminho"), w.findChild<QPushButton *>("btn1"),
                             w.findChild<QPushButton *>("btnProcurarCaminho")};
        for (QCheckBox *c : w.findChildren<QCheckBox *>())
            out << c;
        return out;
    }

    TestYearDb db;
    CapturedMessages captured;
    shell::Tdm dm;
    shell::TdmFD fd;
    QTemporaryDir pasta;
};

} // namespace

TEST_F(ImportarArquivosWindowTest, ImportRunsOffTheGuiThreadWithProgressAndEndsWithTheSummary)
{
    constexpr int kLinhas = 20000;
    escreverUo(kLinhas);
    TFrmImportarArquivos w;
    w.show();
    w.caminho()->setText(pasta.path());
    auto *barra = w.findChild<QProgressBar *>("pbImportacao");
    ASSERT_NE(barra, nullptr);
    QList<int> valores;
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) { valores << v; });
    QSignalSpy fim(&w, &TFrmImportarArquivos::importacaoTerminada);

    QElapsedTimer relogio;
    relogio.start();
    w.findChild<QPushButton *>("btn1")->click();
    EXPECT_LT(relogio.elapsed(), 1000); // the click returns at once
    ASSERT_TRUE(w.importando());
    EXPECT_NE(w.importacao()->thread(), w.importacao()); // the thread object lives here; its run does not
    for (QWidget *e : entradas(w))
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();

    // The window keeps handling events while the rows are written.
    int voltas = 0;
    while (w.importando() && fim.isEmpty()) {
        QTest::qWait(20);
        ++voltas;
    }
    ASSERT_TRUE(fim.size() == 1 || fim.wait(60000));
    EXPECT_GT(voltas, 3);

    for (QWidget *e : entradas(w))
        EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
    EXPECT_TRUE(std::any_of(valores.cbegin(), valores.cend(), [barra](int v) { return v > 0 && v < barra->maximum(); }))
        << "no intermediate progress";
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_EQ(contar("01"), kLinhas);

    // The summary the engine returns, shown once at the end and kept in the window.
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages()[0].text,
              QStringLiteral("Importação concluída.\r\nArquivos importados: 1 (%1 linhas gravadas)\r\n"
                             "Arquivos não importados: 0\r\nArquivos ignorados: 0")
                  .arg(kLinhas));
    EXPECT_EQ(captured.messages()[0].icon, shell::MessageIcon::Information);
    EXPECT_TRUE(w.findChild<QPlainTextEdit *>("memMensagens")->toPlainText().contains("Arquivos importados: 1"));
}

TEST_F(ImportarArquivosWindowTest, MessagesOfTheImportNameTheFileInTheWindow)
{
    escreverUo(3);
    QFile f(pasta.filePath("GE202301.BAS"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TFrmImportarArquivos w;
    ASSERT_TRUE(importaAteOFim(w));

    const QString log = w.findChild<QPlainTextEdit *>("memMensagens")->toPlainText();
    EXPECT_TRUE(log.contains("Arquivo GE202301.BAS vazio: nada foi importado e os dados do mês 01 foram mantidos."))
        << log.toStdString();
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages()[0].text.contains("    GE202301.BAS: arquivo vazio; os dados do mês 01 foram mantidos"));
    EXPECT_EQ(w.resumo().importados, QStringList({"UO202301.BAS"}));
}

// Once: the box said only "erro do banco de dados na linha 2"; the field and
// its width were in the engine's text in the memo.
TEST_F(ImportarArquivosWindowTest, AValueWiderThanItsColumnIsNamedInTheMessageBox)
{
    QFile f(pasta.filePath("UO202301.BAS"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"104\",\"057\",202300,\"09\",\"01\",\"01\",\"GESTÃO\",\"D\"\r\n");
    f.write("\"104\",\"057\",202300,\"09\",\"01\",\"02\",\"" + QByteArray(81, 'N') + "\",\"D\"\r\n");
    f.close();
    TFrmImportarArquivos w;
    ASSERT_TRUE(importaAteOFim(w));

    const QString porque = QStringLiteral("linha 2: o campo NOMEUNIDORC tem 81 caracteres; a coluna aceita no máximo 80");
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages()[0].text.contains(QStringLiteral("    UO202301.BAS: ") + porque))
        << captured.messages()[0].text.toStdString();
    EXPECT_EQ(captured.messages()[0].icon, shell::MessageIcon::Warning);
    EXPECT_TRUE(w.findChild<QPlainTextEdit *>("memMensagens")->toPlainText().contains(
        QStringLiteral("Arquivo UO202301.BAS não importado: ") + porque));
    EXPECT_EQ(contar("01"), 0);
}

TEST_F(ImportarArquivosWindowTest, ClosingDuringAnImportNeitherBlocksNorLeavesAHalfMonth)
{
    constexpr int kLinhas = 200000;
    escreverUo(kLinhas);
    db.exec({"CREATE TABLE KALDE_BAS_UO104 (MES_REF VARCHAR(6), TIPODOC VARCHAR(3))",
             "INSERT INTO KALDE_BAS_UO104 (MES_REF, TIPODOC) VALUES ('01', '104')"});

    auto *w = new TFrmImportarArquivos;
    w->show();
    w->caminho()->setText(pasta.path());
    w->importar();
    ASSERT_TRUE(w->importando());
    QPointer<engine::ImportacaoThread> thread = w->importacao();
    // Wait until rows of the file are being written.
    auto *barra = w->findChild<QProgressBar *>("pbImportacao");
    for (int i = 0; i < 3000 && barra->value() == 0 && w->importando(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(w->importando()) << "the import ended before the window closed";

    // Asked first, as every window that owns an import is; "Sim" stops it.
    captured.sink.answers << shell::MessageButton::Yes;
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_TRUE(w->close());
    ASSERT_EQ(captured.sink.questions.size(), 1);
    EXPECT_EQ(captured.sink.questions[0].message.text,
              QStringLiteral("Há uma importação em andamento.\r\r"
                             "Deseja cancelá-la? Os arquivos já importados ficam gravados."));
    delete w;
    EXPECT_LT(relogio.elapsed(), 500);

    // The import stops on its own and cleans up after itself.
    for (int i = 0; i < 3000 && thread; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(thread.isNull());
    EXPECT_TRUE(captured.messages().isEmpty()); // no summary for a window that is gone
    EXPECT_EQ(contar("01"), 1);                 // the month as it was
}

// The import window's "Blocos" boxes read "(BAS)", "(ORC)"...: the same
// fourteen groups as the generation window, under other names.
TEST_F(ImportarArquivosWindowTest, BlocksCarryTheGenerationWindowsCaptions)
{
    const QList<QPair<QString, QString>> blocos = {
        {"BAS", "(BAS) - Informações Básicas"},
        {"ORC", "(ORC) - Orçamento Municipal"},
        {"DCR", "(DCR) - Comprobatória de Receitas"},
        {"BAL", "(BAL) - Balancetes"},
        {"OSC", "(OSC) - Processos de Parcerias com OSC"},
        {"LCO", "(LCO) - Processos de Aquisições e Contratos"},
        {"CRD", "(CRD) - Abertura de Créditos Adicionais"},
        {"DCD", "(DCD) - Comprobatória de Despesas"},
        {"OSE", "(OSE) - Obras ou Serviços de Engenharia"},
        {"OUT", "(OUT) - Outros Tipos de Documentos"},
        {"RPP", "(RPP) - Regime Próprio de Previdência"},
        {"CPF", "(CPF) - Cadastro de Pessoal e Folha"},
        {"CTR", "(CTR) - Controle"},
        {"PAT", "(PAT) - Patrimônio Municipal"},
    };
    TFrmImportarArquivos importar;
    TFrmGerarArquivos gerar;
    QStringList naTela;
    for (QCheckBox *c : importar.findChildren<QCheckBox *>())
        if (c->objectName().startsWith(QLatin1String("chk")))
            naTela << c->text();
    QStringList esperadas;
    for (const auto &[grupo, legenda] : blocos) {
        SCOPED_TRACE(grupo.toStdString());
        esperadas << legenda;
        auto *i = importar.findChild<QCheckBox *>("chk" + grupo);
        auto *g = gerar.findChild<QCheckBox *>("chk" + grupo);
        ASSERT_NE(i, nullptr);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(i->text(), legenda);
        EXPECT_EQ(g->text(), legenda);
    }
    EXPECT_EQ(naTela, esperadas) << "in the generation window's order";
}
