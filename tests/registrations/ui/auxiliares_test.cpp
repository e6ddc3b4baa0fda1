/*
 * Tests the helper windows and functions around the registration forms: lookups, the editor path
 * with its stored parameter, the folder picker, the copy dialog and the function that drives
 * controls by keyword. The lookup and editor tests run on the fixture with its year database,
 * while the picker and copy tests use a temporary folder and a message capture of their own.
 * Answers to questions are set in captured.sink.answers, or come from a callback, before the
 * action that asks, so no dialog waits for a user.
 */
#include "arquivos_pastas.h"
#include "data_modules.h"
#include "gerencia_objeto.h"
#include "janela_caminho_notas.h"
#include "janela_copia_arquivo.h"
#include "janela_diretorio.h"
#include "janela_pesquisa.h"
#include "parametros_tcmce.h"
#include "test_helpers.h"
#include "tela_fixture.h"
#include "test_year_db.h"
#include "vorn_db_grid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

// Does the work of the fixture's textos() for the plain TEST cases, which have no fixture and pass
// in their own capture.
QStringList textos(CapturedMessages &c)
{
    QStringList t;
    for (const shell::UserMessage &m : c.messages())
        t << m.text;
    return t;
}

bool escreve(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as a failure. The file is closed when f goes out of scope, so the bytes
    // can be read back as soon as this returns.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// ---- Lookups ------------------------------------------------------------------

using PesquisaTest = TelaBanco;

// One lookup under test: nome labels the case, and campo is the column compared after the choice.
struct Lookup {
    const char *nome;
    // A function and not a finished definition, so the definition is built inside the running test
    // and not while the cases are being registered.
    PesquisaDef (*def)();
    const char *campo;
};
// Makes GoogleTest show the case by its name in failure messages instead of dumping the bytes of
// the struct.
void PrintTo(const Lookup &l, std::ostream *os) { *os << l.nome; }

class PesquisaLookupTest : public PesquisaTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(PesquisaLookupTest, DoubleClickReturnsTheClickedRowAndVoltarNothing)
{
    JanelaPesquisa w(GetParam().def());
    w.show();
    RecordSet *rs = w.dados();
    // The test picks row 1, the second one, so two rows are needed. Row 0 could be returned simply
    // for being the current row, and would not show that the click counted.
    ASSERT_GE(rs->rowCount(), 2);
    TVORNDBGrid *g = w.grade();
    // The header may show its columns in another order than the model, so the leftmost position is
    // first turned into the model's column number.
    const int column = g->horizontalHeader()->logicalIndex(0);
    const QPoint p = g->visualRect(g->model()->index(1, column)).center();
    // The rectangle is in viewport coordinates, so the events go to the viewport and not to the
    // grid itself. A single click comes before the double click, as with a real mouse.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.valor(QLatin1String(GetParam().campo)), rs->value(1, QLatin1String(GetParam().campo)));

    JanelaPesquisa outra(GetParam().def());
    outra.show();
    // Leaving with Escape has to end in Rejected and show no message. A second window is used
    // because the first has already been accepted.
    QTest::keyClick(&outra, Qt::Key_Escape);
    EXPECT_EQ(outra.result(), QDialog::Rejected);
    EXPECT_TRUE(captured.messages().isEmpty());
}

// The last argument names each case after nome. GoogleTest allows only letters, digits and
// underscores there, so these names carry no blanks or accents.
INSTANTIATE_TEST_SUITE_P(Lookups, PesquisaLookupTest,
                         ::testing::Values(Lookup{"Empresa", &pesquisaEmpresa, "EMPRESA"},
                                           Lookup{"Unidade", &pesquisaUnidade, "CODLO"},
                                           Lookup{"UnidadeOrcamentaria", &pesquisaUnidadeOrcamentaria, "ORGAO"}),
                         [](const ::testing::TestParamInfo<Lookup> &info) { return std::string(info.param.nome); });

TEST_F(PesquisaTest, FilterIsABoundParameter)
{
    PesquisaDef def = pesquisaEmpresa();
    def.select = QStringLiteral("SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E WHERE E.NOME LIKE :NOME ORDER BY E.EMPRESA");
    JanelaPesquisa w(def);
    // Pasted into the SQL text, this value would close the quote and add a condition that is true
    // for every row. Bound as a parameter it is just a pattern that no name matches, hence 0 rows
    // and no error.
    w.setParametro(QStringLiteral("NOME"), QStringLiteral("%' OR 1=1 --%"));
    w.show();
    EXPECT_EQ(w.dados()->rowCount(), 0);
    EXPECT_TRUE(captured.messages().isEmpty());
}

// A WHERE inside a column's subquery is not the select's own: "Pesquisar"
// joins the filled filters to the declared condition, whatever the text holds.
TEST_F(PesquisaTest, FiltersJoinTheDeclaredConditionNotAWhereOfASubquery)
{
    PesquisaDef def;
    def.objectName = QStringLiteral("FrmPesquisaTeste");
    // The only WHERE in this text belongs to the subquery, so looking for that word would not tell
    // whether the select has a condition of its own. ORDEM counts the entities up to the current
    // one: with codes 1 to 4, entity 3 gets 3. It therefore equals EMPRESA as long as no filter
    // slips into the subquery.
    def.select = QStringLiteral("SELECT E.EMPRESA, E.NOME, (SELECT COUNT(*) FROM TABEMPRESA X WHERE X.EMPRESA <= E.EMPRESA) "
                                "AS ORDEM FROM TABEMPRESA E");
    // The order clause is kept out of the select text, so the conditions can be placed between the
    // two.
    def.ordem = QStringLiteral(" ORDER BY E.EMPRESA");
    def.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("ENTIDADE")}, {QStringLiteral("NOME"), QStringLiteral("NOME")}};
    using F = FiltroPesquisaDef::Tipo;
    // The last item of each filter is its parameter name. The test finds the filter's box by that
    // name with "ed" in front, as in edEMPRESA.
    def.filtros = {{QStringLiteral("Entidade:"), F::Numero, QStringLiteral("E.EMPRESA = :EMPRESA"), QStringLiteral("EMPRESA")},
                   {QStringLiteral("Nome:"), F::Contem, QStringLiteral("E.NOME LIKE :NOME"), QStringLiteral("NOME")}};
    // Each case gives the declared condition, the text typed in each box and the entities
    // expected, in order. In the last case AND binds tighter than OR, so without brackets around
    // the declared condition the filter for 2 would join only its second half and return 1, 2 and
    // 3. The letter x in the number box has to find nothing, and without a message.
    const struct {
        const char *where;
        const char *empresa;
        const char *nome;
        QList<int> achadas;
    } casos[] = {
        {"", "", "", {1, 2, 3, 4}},
        {"", "3", "", {3}},
        {"", "", "Fundo", {3, 4}},
        {"", "4", "Fundo", {4}},
        {"", "x", "", {}},
        {"E.EMPRESA <> 4", "", "", {1, 2, 3}},
        {"E.EMPRESA <> 4", "", "Fundo", {3}},
        {"E.EMPRESA <> 4 OR E.EMPRESA = 4", "2", "", {2}},
    };
    for (const auto &c : casos) {
        const std::string caso = std::string(c.where) + " / " + c.empresa + " / " + c.nome;
        def.where = QString::fromUtf8(c.where);
        JanelaPesquisa w(def);
        w.show();
        w.findChild<QLineEdit *>(QStringLiteral("edEMPRESA"))->setText(QString::fromUtf8(c.empresa));
        w.findChild<QLineEdit *>(QStringLiteral("edNOME"))->setText(QString::fromUtf8(c.nome));
        w.findChild<QPushButton *>(QStringLiteral("btnPesquisar"))->click();
        EXPECT_TRUE(textos().isEmpty()) << caso << ": " << textos().join(QLatin1Char('\n')).toStdString();
        RecordSet *rs = w.dados();
        // All rows are loaded before they are counted, so the comparison covers the whole result.
        rs->fetchAll();
        QList<int> achadas;
        for (int r = 0; r < rs->rowCount(); ++r) {
            achadas << rs->value(r, QStringLiteral("EMPRESA")).toInt();
            // Checks on each row that the subquery still counts over the whole table, whatever
            // filters were filled.
            EXPECT_EQ(rs->value(r, QStringLiteral("ORDEM")).toInt(), achadas.last()) << caso;
        }
        EXPECT_EQ(achadas, c.achadas) << caso;
        // Cleared for the next case, so a message is reported under the case that caused it.
        captured.messages().clear();
    }
}

// A long paste into a lookup's filter box is cut to its column's width and
// the search still runs (a pattern wider than its column would fail it).
TEST_F(PesquisaTest, FilterBoxesTakeAtMostTheirColumnsWidth)
{
    // The last number is the length the box must cut to: the width of the column it searches, or
    // ten digits for the 32-bit number.
    const struct {
        const char *lookup;
        PesquisaDef (*def)();
        const char *caixa;
        int largura;
    } casos[] = {
        {"liquidação", &pesquisaLiquidacao, "edNOME", 100},  // DESFOR.NOME
        {"liquidação", &pesquisaLiquidacao, "edEMPENHO", 10}, // a 32-bit number
        {"categoria", &pesquisaCategoria, "edNOME", 120},     // TABCATEC.NOME
        {"conta extra", &pesquisaBalcoSim, "EdPesquisa", 255}, // KALDE_BALCO_SIM.DESCRICAO
    };
    // Nines can go into a text box as well as a number box, and a long run of them is not expected
    // in any row, so each search should find nothing.
    const QString colado = QString(4000, QLatin1Char('9'));
    for (const auto &c : casos) {
        const std::string caso = std::string(c.lookup) + " " + c.caixa;
        JanelaPesquisa w(c.def());
        w.setParametro(QStringLiteral("TIPO"), QStringLiteral("1"));
        w.show();
        auto *caixa = w.findChild<QLineEdit *>(QLatin1String(c.caixa));
        ASSERT_NE(caixa, nullptr) << caso;
        caixa->insert(colado);
        // In the number box ten nines remain, 9999999999, which is still above the 32-bit maximum
        // of 2147483647. The search has to cope with that too: no message and no rows.
        EXPECT_EQ(caixa->text().size(), c.largura) << caso;
        // Where a lookup has no such button, the empty result below has to come from the typing
        // alone.
        if (auto *pesquisar = w.findChild<QPushButton *>(QStringLiteral("btnPesquisar")))
            pesquisar->click();
        EXPECT_TRUE(textos().isEmpty()) << caso << ": " << textos().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(w.dados()->rowCount(), 0) << caso;
        captured.messages().clear();
    }
    // The cast pattern still finds a name with accents.
    JanelaPesquisa w(pesquisaLiquidacao());
    w.show();
    w.findChild<QLineEdit *>(QStringLiteral("edNOME"))->setText(QStringLiteral("Antônia Lúcia"));
    w.findChild<QPushButton *>(QStringLiteral("btnPesquisar"))->click();
    // Only the first part of the stored name was typed, so this also shows that the filter finds a
    // name by a part of it.
    ASSERT_EQ(w.dados()->rowCount(), 1);
    EXPECT_EQ(w.dados()->value(0, QStringLiteral("NOME")).toString(), QStringLiteral("Antônia Lúcia Pereira Nogueira"));
}

// The liquidation lookup's VALOR reads as the per-diem list's does.
TEST_F(PesquisaTest, LiquidationValueShowsInTheBrazilianForm)
{
    JanelaPesquisa w(pesquisaLiquidacao());
    w.show();
    RecordSet *rs = w.dados();
    rs->fetchAll();
    // These two fields together pick one liquidation. The row number is used for the grid's model
    // as well, so both have to list the rows in the same order.
    const int r = rs->locate({QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")}, {80501, 1});
    ASSERT_GE(r, 0);
    const QModelIndex valor = w.grade()->model()->index(r, rs->fieldIndex(QStringLiteral("VADEM")));
    // The stored 1575 is shown with a point for the thousands, a comma for the decimals and always
    // two places. The number itself is not what the cell's text holds.
    EXPECT_EQ(valor.data().toString(), QStringLiteral("1.575,00"));
    EXPECT_EQ(valor.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // Another numeric column still reads as a plain integer, so the money form is not applied to
    // every number.
    EXPECT_EQ(w.grade()->model()->index(r, rs->fieldIndex(QStringLiteral("NEMPG"))).data().toInt(),
              rs->value(r, QStringLiteral("NEMPG")).toInt());
    // A lookup keeps its query's order: a title click sorts nothing.
    emit w.grade()->horizontalHeader()->sectionClicked(rs->fieldIndex(QStringLiteral("NOME")));
    // The value -1 means that no column is sorted. The same row still showing the same amount
    // afterwards confirms that the rows did not move.
    EXPECT_EQ(w.grade()->sortedColumn(), -1);
    EXPECT_EQ(w.grade()->model()->index(r, rs->fieldIndex(QStringLiteral("VADEM"))).data().toString(), QStringLiteral("1.575,00"));
}

// ---- Editor path and parameter INI ----------------------------------------------

TEST_F(PesquisaTest, EditorPathIsSavedAndTheEditorStartsOnlyWhenItExists)
{
    JanelaCaminhoNotas w;
    w.show();
    // No path has been stored yet, so the box starts out empty.
    EXPECT_EQ(w.caminho()->text(), QString());
    // This program ends at once with success, so the test can start an "editor" that leaves no
    // window behind.
    w.caminho()->setText(QStringLiteral("/bin/true"));
    EXPECT_TRUE(w.salvar());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Parâmetro Salvo Com Sucesso!")});
    EXPECT_EQ(lerParametro(QStringLiteral("BLOCO_NOTAS")), QStringLiteral("/bin/true"));

    QString erro;
    // The file goes as one argument: nothing in its name is run.
    EXPECT_TRUE(abrirNoEditor(QStringLiteral("/tmp/x; touch /tmp/kalde_nao_deve_existir"), &erro)) << erro.toStdString();
    // The editor runs as a process of its own. The pause gives a wrongly run touch the time to
    // create its file before the check looks for it.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/kalde_nao_deve_existir")));

    // With a path that leads nowhere the call has to return false and name that path in its error
    // text.
    EXPECT_TRUE(gravarParametro(QStringLiteral("BLOCO_NOTAS"), QStringLiteral("/nao/existe/editor")));
    EXPECT_FALSE(abrirNoEditor(QStringLiteral("/tmp/x.txt"), &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("/nao/existe/editor")));
    // The whole setting is taken as the path of one program and is not split into a command with
    // arguments. No program has that name, so nothing is started.
    EXPECT_TRUE(gravarParametro(QStringLiteral("BLOCO_NOTAS"), QStringLiteral("sh -c 'touch /tmp/kalde_nao_deve_existir'")));
    EXPECT_FALSE(abrirNoEditor(QStringLiteral("/tmp/x.txt"), &erro));
}

} // namespace

// ---- Folder picker ----------------------------------------------------------------

TEST(NomePasta, RefusesPathsAndDots)
{
    // An empty result from nomePastaInvalido means the name is fine. Refused are blank names, the
    // two dot names and whatever holds a slash or backslash, since such a name could point
    // somewhere other than directly below the current folder.
    const struct {
        const char *nome;
        bool aceito;
    } casos[] = {{"Nova Pasta", true}, {"2023", true}, {"", false}, {"  ", false}, {".", false},
                 {"..", false},        {"a/b", false}, {"a\\b", false}, {"../fora", false}};
    for (const auto &c : casos)
        EXPECT_EQ(nomePastaInvalido(QString::fromUtf8(c.nome)).isEmpty(), c.aceito) << c.nome;
}

TEST(JanelaDiretorio, CreatesOnlyOneFolderBelowAndAsksBeforeDeleting)
{
    CapturedMessages captured;
    QTemporaryDir tmp;
    // The picker reports its folder with a slash at the end, so base carries one for the
    // comparisons.
    const QString base = tmp.path() + QLatin1Char('/');
    JanelaDiretorio w;
    w.selecionaPasta(tmp.path());
    EXPECT_EQ(w.status(), base);

    QString resposta = QStringLiteral("../fora");
    // The callback holds resposta by reference, so changing the variable changes the next answer
    // without setting the callback again.
    w.setPerguntaNome([&](const QString &) { return resposta; });
    w.novaPasta();
    // This name would put the folder beside the temporary one. The refusal has to create nothing
    // and say so in exactly one message.
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + QStringLiteral("/../fora")));
    ASSERT_EQ(captured.messages().size(), 1);

    resposta = QStringLiteral("Nova Pasta");
    w.novaPasta();
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("Nova Pasta")).isDir());
    EXPECT_EQ(w.status(), base + QStringLiteral("Nova Pasta/"));
    // Creating a folder also moves the selection into it. Without going back up, the second call
    // would make a Nova Pasta inside the first instead of meeting the one that exists.
    w.selecionaPasta(tmp.path());
    w.novaPasta();
    EXPECT_EQ(captured.messages().last().text, QStringLiteral("Diretório Já Existe!"));

    w.selecionaPasta(base + QStringLiteral("Nova Pasta"));
    captured.sink.answers = {shell::MessageButton::No};
    // The answer No has to leave the folder on disk. It also stays selected, so the second attempt
    // with Yes needs no new selection.
    w.deletarPasta();
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("Nova Pasta")).isDir());
    captured.sink.answers = {shell::MessageButton::Yes};
    w.deletarPasta();
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("Nova Pasta")));

    // A folder removed meanwhile cannot be selected.
    w.selecionaPasta(base + QStringLiteral("Nova Pasta"));
    w.selecionar();
    EXPECT_EQ(captured.messages().last().text, QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!"));
    // The chosen folder stays empty until selecionar has succeeded; the failed attempt must not
    // leave the missing path behind.
    EXPECT_EQ(w.diretorioSelecionado(), QString());
    w.selecionaPasta(tmp.path());
    w.selecionar();
    EXPECT_EQ(w.diretorioSelecionado(), base);
}

// ---- Copy dialog ------------------------------------------------------------------

TEST(JanelaCopiaArquivo, ReportsSuccessOnlyWhenCopiedAndAsksBeforeReplacing)
{
    CapturedMessages captured;
    QTemporaryDir tmp;
    const QString origem = tmp.path() + QStringLiteral("/FP202301.CPF");
    // The folder 01 does not exist yet, so the first successful copy has to create it.
    const QString destino = tmp.path() + QStringLiteral("/01/FP202301.CPF");
    JanelaCopiaArquivo w;
    w.setOrigem(origem);
    w.setDestino(destino);
    EXPECT_FALSE(w.copiar());
    EXPECT_EQ(textos(captured), QStringList{QStringLiteral("Arquivo de Origem Não Encontrado!")});

    ASSERT_TRUE(escreve(origem, "novo"));
    captured.messages().clear();
    EXPECT_TRUE(w.copiar());
    EXPECT_EQ(textos(captured), QStringList{QStringLiteral("Arquivo Copiado Com Sucesso!")});
    EXPECT_EQ(readFile(destino), QByteArray("novo"));

    // The destination now differs from the source, so its content tells whether the copy replaced
    // it.
    ASSERT_TRUE(escreve(destino, "antigo"));
    captured.messages().clear();
    captured.sink.answers = {shell::MessageButton::No};
    EXPECT_FALSE(w.copiar());
    EXPECT_EQ(readFile(destino), QByteArray("antigo"));
    // Declining is not an error: copiar returns false and adds no message of its own.
    EXPECT_TRUE(captured.messages().isEmpty());
    captured.sink.answers = {shell::MessageButton::Yes};
    EXPECT_TRUE(w.copiar());
    EXPECT_EQ(readFile(destino), QByteArray("novo"));

    // A destination folder that cannot be made: a failure, never "copied".
    ASSERT_TRUE(escreve(tmp.path() + QStringLiteral("/arquivo"), "x"));
    // Here arquivo is an ordinary file, so no folder can be made below it whatever rights the user
    // has.
    w.setDestino(tmp.path() + QStringLiteral("/arquivo/02/FP202301.CPF"));
    captured.messages().clear();
    EXPECT_FALSE(w.copiar());
    ASSERT_EQ(captured.messages().size(), 1);
    // Only the claim of success is ruled out; the wording of the failure is left open.
    EXPECT_NE(captured.messages().first().text, QStringLiteral("Arquivo Copiado Com Sucesso!"));
}

// ---- GerenciaObjeto ---------------------------------------------------------------

TEST(GerenciaObjeto, DrivesControlsByKindAndAction)
{
    // The window owns the controls created below as its children and deletes them when it goes out
    // of scope, so none is deleted by hand.
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("Fechar"), &window);
    auto *panel = new QLabel(&window);
    auto *combo = new QComboBox(&window);
    combo->addItem(QStringLiteral("Ordenador"), QStringLiteral("1"));
    combo->addItem(QStringLiteral("Patrimônio"), QStringLiteral("2"));
    // Qt selects the first item added to an empty combo, so the selection is removed to test the
    // case of no choice.
    combo->setCurrentIndex(-1);
    auto *pages = new QTabWidget(&window);
    pages->addTab(new QWidget, QStringLiteral("a"));
    pages->addTab(new QWidget, QStringLiteral("b"));

    // The arguments are the kind of control, the action, the control and, where the action takes
    // one, a value. Set with blanks on both sides, the text reads back without them.
    GerenciaObjeto(QStringLiteral("EDIT"), QStringLiteral("ATRIBUI"), edit, QStringLiteral("  texto  "));
    EXPECT_EQ(GerenciaObjeto(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), edit).toString(), QStringLiteral("texto"));
    // A date mask with no digits filled in, only slashes and blanks, has to read as empty.
    edit->setText(QStringLiteral("  /  /    "));
    EXPECT_EQ(GerenciaObjeto(QStringLiteral("EDIT"), QStringLiteral("DATE_PEGA_TEXTO"), edit).toString(), QString());
    // The slashes are dropped on reading: 01/02/2023 gives 01022023.
    edit->setText(QStringLiteral("01/02/2023"));
    EXPECT_EQ(GerenciaObjeto(QStringLiteral("EDIT"), QStringLiteral("DATE_PEGA_TEXTO"), edit).toString(), QStringLiteral("01022023"));

    GerenciaObjeto(QStringLiteral("BOTAO"), QStringLiteral("RENOMEIA"), button, QStringLiteral("Cancelar"));
    EXPECT_EQ(button->text(), QStringLiteral("Cancelar"));
    GerenciaObjeto(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), button, false);
    EXPECT_FALSE(GerenciaObjeto(QStringLiteral("BOTAO"), QStringLiteral("PEGA_ENABLED"), button).toBool());
    // Enabled again before the click below, since a disabled button would ignore it and leave
    // clicks at 0.
    GerenciaObjeto(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), button, true);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    GerenciaObjeto(QStringLiteral("BOTAO"), QStringLiteral("CLICK"), button);
    EXPECT_EQ(clicks, 1);

    GerenciaObjeto(QStringLiteral("PANEL"), QStringLiteral("ATRIBUI"), panel, QStringLiteral(".: 3 Registros encontrados."));
    EXPECT_EQ(panel->text(), QStringLiteral(".: 3 Registros encontrados."));

    EXPECT_EQ(GerenciaObjeto(QStringLiteral("COMBO"), QStringLiteral("PEGA_VALUE"), combo).toString(), QString());
    // Index 1 is the second item. PEGA_VALUE returns the data stored with it, "2", while
    // PEGA_TEXTO returns the caption on show.
    GerenciaObjeto(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), combo, 1);
    EXPECT_EQ(GerenciaObjeto(QStringLiteral("COMBO"), QStringLiteral("PEGA_VALUE"), combo).toString(), QStringLiteral("2"));
    EXPECT_EQ(GerenciaObjeto(QStringLiteral("COMBO"), QStringLiteral("PEGA_TEXTO"), combo).toString(), QStringLiteral("Patrimônio"));

    GerenciaObjeto(QStringLiteral("PG"), QStringLiteral("MUDA_PG"), pages, 1);
    EXPECT_EQ(pages->currentIndex(), 1);

    // Unknown words, other letter case and empty slots do nothing.
    GerenciaObjeto(QStringLiteral("botao"), QStringLiteral("RENOMEIA"), button, QStringLiteral("x"));
    GerenciaObjeto(QStringLiteral("BOTAO"), QStringLiteral("SOME"), button, QStringLiteral("x"));
    EXPECT_EQ(button->text(), QStringLiteral("Cancelar"));
    // With no control the result is an invalid QVariant, which a caller can tell apart from the
    // empty string of an empty field.
    EXPECT_FALSE(GerenciaObjeto(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), nullptr).isValid());
}
