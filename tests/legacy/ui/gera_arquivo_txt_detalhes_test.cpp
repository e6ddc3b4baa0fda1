// The legacy window's details over a real year database, offscreen: the
// wait window of the expense balance, the state images, the error grid's
// sizing and title-click sort.
#include "aguarde.h"
#include "data_modules.h"
#include "dm_gerar_arquivos.h"
#include "gera_arquivo_txt_window.h"
#include "imagens_status.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "vorn_db_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace legacy;

namespace {

QString texto(engine::RowReader &row, const char *coluna) { return row.value(QLatin1String(coluna)).toString(); }

// Turns each row into one line of text, so that two balances can be compared with a single
// EXPECT_EQ and a difference is readable. Money is written with two decimals, so noise below a
// cent does not count.
QStringList emTexto(const QList<LinhaBalanceteDespesa> &linhas)
{
    QStringList t;
    for (const LinhaBalanceteDespesa &l : linhas)
        t << QStringList{l.ORGAO, QString::number(l.UNIDADE), QString::number(l.EMPRESA), l.FUNCAO, l.SUBFUNCAO,
                         l.PROGRAMA, l.PROJTIP, l.PROJATIV, l.ACAO, l.CATEC, l.REFERENCIA, l.GrupoFonte, l.EspecFonte,
                         QString::number(l.VLRORCAMENTO, 'f', 2), QString::number(l.VLRSALDODOTAC, 'f', 2),
                         QString::number(l.VLREMPENHO, 'f', 2), QString::number(l.VLRLIQ, 'f', 2),
                         QString::number(l.VLRPAGO, 'f', 2), QString::number(l.VLREMPPAGAR, 'f', 2)}
                 .join(QLatin1Char('|'));
    return t;
}

// Watches the wait window: each showing, with what it said and whether the
// run was still going (the window's loop ran while the build did).
class VigiaAguarde : public QObject {
public:
    // A filter on the application object sees the events of the other objects on the GUI thread,
    // so the wait window is noticed without the test holding a pointer to it.
    explicit VigiaAguarde(TfrmGeraArquivoTXT *w) : m_w(w) { qApp->installEventFilter(this); }
    ~VigiaAguarde() override { qApp->removeEventFilter(this); }
    QStringList textos;
    QList<bool> rodando;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The window is read at the moment it is shown, because it is gone again when the run
        // ends.
        if (e->type() == QEvent::Show)
            if (auto *a = qobject_cast<Tfrmaguarde *>(o)) {
                textos << a->pST()->text();
                rodando << m_w->running();
            }
        // False lets the event go on to its receiver; true would swallow it and the window would
        // not get its own show event.
        return false;
    }

private:
    TfrmGeraArquivoTXT *m_w;
};

// Opens the demo databases, shows a window ready for a January run of the prefeitura, entity 1,
// and lets a test replace the writers so that only its own files are generated.
class GeraArquivoTxtDetalhesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        ASSERT_TRUE(dm.open());
        ASSERT_TRUE(fd.open());
        shell::setMexer("2023");
        w = std::make_unique<TfrmGeraArquivoTXT>();
        // The unique_ptr owns the window. If closing also deleted it, it would be destroyed twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // Must come before show, because showing the window deletes stored lists from this folder.
        w->setPastaListas(listas.path());
        w->show();
        // Index 0 is the budget month, so index 1 is January, the month whose dates the balance
        // test uses for its own calculation.
        w->findChild<QComboBox *>("cboMesSIM")->setCurrentIndex(1);
        w->findChild<QComboBox *>("ComboResponsavel")->setCurrentIndex(0);
        w->findChild<QLineEdit *>("edCaminho")->setText(out.path());
        w->findChild<QLineEdit *>("edMunicipio")->setText("57");
        w->findChild<QLineEdit *>("edEmpresa")->setText("1");
    }
    // Destroys the window while the data modules and the databases it works with are still alive.
    void TearDown() override { w.reset(); }

    // Runs the given writers to the end. It waits in steps of 25 ms, at most 400 of them, so 10
    // seconds, and the event loop keeps turning meanwhile, which the wait window and the finishing
    // signal need.
    void rodar(QList<Escritor> escritores)
    {
        // The ticked boxes passed in are ignored: the run gets these writers whatever the window
        // has selected.
        w->setEscritoresDaGeracao([escritores](const QMap<QString, bool> &) { return escritores; });
        // Connected before the run starts, so that even a very short run cannot end unnoticed.
        QSignalSpy fim(w.get(), &TfrmGeraArquivoTXT::geracaoTerminada);
        w->gerar();
        ASSERT_TRUE(w->running());
        for (int i = 0; i < 400 && fim.isEmpty(); ++i)
            QTest::qWait(25);
        ASSERT_FALSE(fim.isEmpty());
    }

    // Members are destroyed in reverse order, so the databases declared first outlive the modules
    // and the window declared after them.
    TestYearDb db;
    CapturedMessages captured;
    shell::Tdm dm;
    shell::TdmFD fd;
    QTemporaryDir out, listas;
    std::unique_ptr<TfrmGeraArquivoTXT> w;
};

// BD 302 as a writer over the balance builder: one line per classification.
Escritor escritorBalancete(QList<LinhaBalanceteDespesa> *quadro, QList<int> *entidades)
{
    // The two pointers refer to the caller's variables and are filled during the run, so the
    // variables must outlive it. The caller reads them only after rodar has seen the run end.
    Escritor e;
    e.codigo = "302";
    e.arquivo = "BD.BAL";
    e.titulo = "BALANCETES DE DESPESAS ORÇAMENTÁRIAS";
    e.responsaveis = {"PR", "CA", "UG"};
    e.envios = {"M", "-", "-", "-"};
    // Runs the balance builder as part of the run and keeps both its result and the entities it
    // was built for, so that the test can repeat the calculation with the same input.
    e.antes = [quadro, entidades](TDM_GerarArquivos &dm) {
        *quadro = dm.GeraBalanceteDespesa();
        *entidades = dm.valores().entidades;
    };
    // RDB$DATABASE is Firebird's table with a single row, so the file gets one line. The balance
    // itself does not go through this query; it reaches the test through the pointer.
    e.consulta = [](const ValoresExecucao &) { return Consulta{"SELECT 1 AS UM FROM RDB$DATABASE", {}}; };
    e.campos = {{"UM", [](engine::RowReader &r, TDM_GerarArquivos &) { return texto(r, "UM"); }}};
    return e;
}

// GE 101 with three rows, each recorded as a finding (the second a warning).
Escritor escritorAchados()
{
    Escritor e;
    e.codigo = "101";
    e.arquivo = "GE.BAS";
    e.titulo = "GESTORES";
    e.responsaveis = {"PR", "CA", "--"};
    e.envios = {"O", "M", "E", "A"};
    e.consulta = [](const ValoresExecucao &) {
        // The numbers come as 3, 1, 12: out of order, and with a 12 that sorts before 3 as text
        // but after it as a number. This is what lets the sorting test tell the two apart.
        return Consulta{"SELECT 3 AS N, 'CPF' AS ID FROM RDB$DATABASE UNION ALL "
                        "SELECT 1, 'NOME' FROM RDB$DATABASE UNION ALL SELECT 12, 'CARGO' FROM RDB$DATABASE",
                        {}};
    };
    e.campos = {{"N", [](engine::RowReader &r, TDM_GerarArquivos &) { return texto(r, "N"); }}};
    e.checar = [](TDM_GerarArquivos &dm, engine::RowReader &r) {
        // The mark must be set before the finding is written, and it holds for that one only: the
        // row with 12 comes after the marked one and is listed as an error again.
        if (texto(r, "N") == "1")
            dm.marcarAdvertencia();
        // The identifiers have different lengths, and a UNION of character literals can return the
        // shorter ones padded with blanks, hence the trim.
        dm.ESCREVE_ERRO(r.value("N").toInt(), texto(r, "ID").trimmed(), "CAMPO INVÁLIDO", "VALOR " + texto(r, "N"),
                        "Corrija o cadastro.");
        dm.STATUS_TXT = "0";
    };
    return e;
}

} // namespace

TEST_F(GeraArquivoTxtDetalhesTest, BalanceBuildsOnTheRunsThreadUnderTheWaitWindowWithTheSameResult)
{
    // A managing unit with two budget items and January movements.
    db.exec({
        "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME) VALUES (90, 0, 'FUNDO DE TESTE')",
        "INSERT INTO TABCATEC (PK_TABCATEC, CATEC, NOME) VALUES (900001, '999999999999', 'ELEMENTO DE TESTE')",
        "INSERT INTO TABPROJATIV (PK_TABPROJATIV, PROJATIV, NOME) VALUES (900001, '1999', 'PROJETO DE TESTE')",
        "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, CATEC, FONRO, DOTAC, EXTRA)"
        " VALUES (900001, 990001, 90, '02', '01', '04', '122', '0001', '2001', '1999', '999999999999', '1500', 1000, 'N')",
        "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, PROJATIV, CATEC, FONRO, DOTAC, EXTRA)"
        " VALUES (900002, 990002, 90, '02', '01', NULL, '122', '0001', '2001', '1999', '999999999999', '1500', 500, 'N')",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (990001, 200, 1, '2023-01-10')",
        "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (990001, -30, 8, '2023-01-05')",
        "INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, VADEM, DATAE) VALUES (900001, 90001, 990001, 150, '2023-01-02')",
        "INSERT INTO DESSUB (PK_DESSUB, PKEMP, NUMSUB, VADEM, DTPAG) VALUES (900001, 90001, 1, 100, '2023-01-20')",
    });
    // Has to exist before the run starts, since the wait window is shown during it.
    VigiaAguarde vigia(w.get());
    QList<LinhaBalanceteDespesa> quadro;
    QList<int> entidades;
    rodar({escritorBalancete(&quadro, &entidades)});

    // Comparing with a list of one also proves that the window was shown only once.
    EXPECT_EQ(vigia.textos, QStringList{"Aguarde...\n Processando o Balancete da Despesa"});
    EXPECT_EQ(vigia.rodando, QList<bool>{true});
    EXPECT_TRUE(w->findChildren<Tfrmaguarde *>().isEmpty()); // closed and gone
    EXPECT_TRUE(w->findChild<QPlainTextEdit *>("Memo1")->toPlainText().contains(
        "-- ############ 302 - BALANCETES DE DESPESAS ORÇAMENTÁRIAS (BD.BAL) ############"));

    // With no entities the comparison below would say nothing about the inserted movements.
    ASSERT_FALSE(entidades.isEmpty());
    // Repeats the calculation on a connection of its own, directly on the test's thread, for the
    // same entities and the same January dates.
    TestConnection direto(db.open("direto"), "direto");
    const auto esperado = TBalanceteDespesa::GeraQuadro(direto.db(), QDate(2023, 1, 1), QDate(2023, 1, 31), entidades);
    // Two empty results would also be equal, so at least two rows are required before comparing.
    EXPECT_GE(esperado.size(), 2);
    EXPECT_EQ(emTexto(quadro), emTexto(esperado));

    // The list row of the written file shows the image of success.
    auto *lista = w->findChild<QTableWidget *>("GridList");
    ASSERT_EQ(lista->rowCount(), 1);
    // QIcon has no equality operator, but copies of one icon share a cache key. The comparison
    // therefore relies on imagemStatus giving the same icon each time for the same state.
    EXPECT_EQ(lista->item(0, 0)->icon().cacheKey(), imagemStatus(1).cacheKey());
    EXPECT_EQ(lista->item(0, 0)->toolTip(), "Com Sucesso");
}

TEST_F(GeraArquivoTxtDetalhesTest, ErrorGridShowsStateImagesFitsItsColumnsAndSortsByTheClickedTitle)
{
    rodar({escritorAchados()});
    auto *grade = w->findChild<TVORNDBGrid *>("DBGrid1");
    ASSERT_NE(grade, nullptr);
    QAbstractItemModel *m = grade->model();
    ASSERT_EQ(m->rowCount(), 3);
    // Reads a column as the model orders it at that moment, so it must be called again after each
    // sort.
    const auto coluna = [&](int c) {
        QStringList t;
        for (int r = 0; r < m->rowCount(); ++r)
            t << m->index(r, c).data().toString();
        return t;
    };
    // Before any title click the rows stand in the order in which the findings were recorded.
    EXPECT_EQ(coluna(3), (QStringList{"CPF", "NOME", "CARGO"}));

    // Errors and warnings each with their image.
    for (int r = 0; r < 3; ++r) {
        const bool erro = m->index(r, 0).data().toString() == "ERRO";
        // Image 0 stands for an error and image 4 for a warning.
        EXPECT_EQ(m->index(r, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(), imagemStatus(erro ? 0 : 4).cacheKey());
    }
    EXPECT_EQ(coluna(0), (QStringList{"ERRO", "ADVERTENCIA", "ERRO"}));
    // Sized to the contents: "ADVERTENCIA" is longer than its title.
    EXPECT_EQ(grade->columnWidth(0), 11 * 8);

    // A title click sorts by that column, a second one the other way; the
    // field number sorts as a number.
    emit grade->horizontalHeader()->sectionClicked(2);
    // Sorted as text this would read 1, 12, 3.
    EXPECT_EQ(coluna(2), (QStringList{"1", "3", "12"}));
    emit grade->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(coluna(2), (QStringList{"12", "3", "1"}));
    // Column 2 was left in descending order; clicking another title starts ascending again and
    // does not carry the direction over.
    emit grade->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(coluna(3), (QStringList{"CARGO", "CPF", "NOME"}));

    // The file's list row carries the image of wrong data.
    auto *lista = w->findChild<QTableWidget *>("GridList");
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->item(0, 0)->icon().cacheKey(), imagemStatus(0).cacheKey());
    EXPECT_EQ(lista->item(0, 0)->toolTip(), "Dados incorretos");
}
