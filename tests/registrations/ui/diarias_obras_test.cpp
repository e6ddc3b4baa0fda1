// The per-diem and public-works screens: their main path on the test
// database, the liquidation they cannot do without, the insert a tab click
// must not lose, failed saves, and the per diem reaching DA 805.
#include "arquivo.h"
#include "data_modules.h"
#include "janela_cadastro.h"
#include "janela_pesquisa.h"
#include "registry.h"
#include "reporting_form.h"
#include "telas_cadastro.h"
#include "test_helpers.h"
#include "tela_fixture.h"
#include "test_year_db.h"
#include "date_edit.h"
#include "vorn_db_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

// Exercises the per diem and public works screens end to end: the window is driven by its buttons,
// editors and lookup callback, and the outcome is read from the tables, the count label or the
// generated DA 805 lines. Tests open a screen with abre() and reach its data through
// w->cadastro()->dados(), the record set that the list and the form share. A lookup callback has
// to be set before the click that opens it. Expected counts start from the test database's six per
// diems and three works, so a change to that data changes many expectations here.
class DiariasObrasTest : public TelaCadastro {
protected:
    QString pnMsg() { return w->findChild<QLabel *>(QStringLiteral("pnMsg"))->text(); }

    /// The grid's text of a field in the current row.
    QString textoNaLista(const QString &field)
    {
        // The record set's field index serves as the grid's column, which holds only while the
        // model keeps the fields in that order. data() gives the display text, so an amount comes
        // back formatted, as "1.575,00", not as a number.
        RecordSet *rs = w->cadastro()->dados();
        const QModelIndex i = w->grade()->currentIndex();
        return w->grade()->model()->index(i.row(), rs->fieldIndex(field)).data().toString();
    }

    /// DA 805 of January 2023 for one entity: its lines.
    QStringList geraDA805(const QString &entidade)
    {
        // The period is fixed, so a trip must belong to January 2023 to be expected in these
        // lines.
        return gera("TOUTDA805", entidade, QStringLiteral("01.01.2023"), QStringLiteral("31.01.2023"));
    }
};

// ---- Per diem -------------------------------------------------------------

// The education secretary's trip (liquidation 80503/1, commitment 31 of
// entity 4) is registered afresh: picked in the lookup by its commitment,
// typed, saved, listed, and written by the next DA 805.
TEST_F(DiariasObrasTest, PerDiemInsertedThroughTheLookupReachesDA805)
{
    // Frees the key 80503/1 for the insert below and leaves five of the six per diems, the count
    // the label shows on opening.
    db.exec({QStringLiteral("DELETE FROM TCMCE_DIARIA WHERE PKEMP = 80503 AND NUMSUB = 1")});
    ASSERT_TRUE(geraDA805(QStringLiteral("4")).isEmpty()) << "no travel data, no line";

    abre(cadDiarias());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro de Diárias - Arquivo \"DA.OUT - 805\""));
    EXPECT_EQ(pnMsg(), QStringLiteral(".: 5 Registros encontrados."));
    ASSERT_NE(w->paginasInternas(), nullptr);
    EXPECT_EQ(w->paginasInternas()->tabText(0), QStringLiteral("   Dados do Agente Público   "));
    EXPECT_EQ(w->paginasInternas()->tabText(1), QStringLiteral("   Dados Financeiros"));

    // No row count can be -1, so the checks after the click also fail if the lookup never opened.
    int listadas = -1, filtradas = -1;
    // Runs inside the click on btPKEMP. It counts the whole list first, then filters by commitment
    // 31, and accepts the row only if the filter left exactly one, so the choice cannot fall on
    // another liquidation.
    w->setMostraPesquisa([&](JanelaPesquisa &p) {
        p.show();
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Pesquisa"));
        // Needed before counting, so that rowCount() covers the full result and not just the rows
        // loaded so far.
        p.dados()->fetchAll();
        listadas = p.dados()->rowCount();
        auto *empenho = p.findChild<QLineEdit *>(QStringLiteral("edEMPENHO"));
        EXPECT_NE(empenho, nullptr);
        empenho->setText(QStringLiteral("31"));
        p.findChild<QPushButton *>(QStringLiteral("btnPesquisar"))->click();
        filtradas = p.dados()->rowCount();
        return filtradas == 1;
    });
    clica("btnInserir");
    ASSERT_TRUE(emEdicao());
    EXPECT_EQ(w->paginas()->currentIndex(), w->paginaForm());
    w->findChild<QPushButton *>(QStringLiteral("btPKEMP"))->click();
    EXPECT_EQ(listadas, 6) << "every element-14 liquidation";
    ASSERT_EQ(filtradas, 1);
    // Both halves of the key, the name and the CPF come from the chosen row; nothing has been
    // typed on the form yet.
    EXPECT_EQ(valor("PKEMP").toInt(), 80503);
    EXPECT_EQ(valor("NUMSUB").toInt(), 1);
    EXPECT_EQ(edit("NOME")->text(), QStringLiteral("Antônia Lúcia Pereira Nogueira"));
    EXPECT_EQ(edit("CPF")->text(), QStringLiteral("70812594304")) << "the digits of the creditor's document";

    // Dates, times and amounts go straight into the record set, bypassing their editors; the texts
    // further down go through the form. The amounts agree with each other: 1.5 per diems at 250.00
    // make 375.00.
    RecordSet *rs = w->cadastro()->dados();
    rs->setFieldValue(QStringLiteral("DT_PORTARIA"), QDate(2023, 1, 25));
    rs->setFieldValue(QStringLiteral("DT_SAIDA"), QDate(2023, 1, 30));
    rs->setFieldValue(QStringLiteral("DT_CHEGADA"), QDate(2023, 1, 31));
    rs->setFieldValue(QStringLiteral("HORA_SAIDA"), QTime(5, 30));
    rs->setFieldValue(QStringLiteral("QTD"), 1.5);
    rs->setFieldValue(QStringLiteral("VLR_UNI"), 250.0);
    rs->setFieldValue(QStringLiteral("VLR_TOTAL"), 375.0);
    digita("PORTARIA", QStringLiteral("077/2023"));
    digita("CIDADE", QStringLiteral("Fortaleza"));
    digita("UF", QStringLiteral("CE"));
    digita("MATRICULA", QStringLiteral("001052"));
    auto *motivo = qobject_cast<QPlainTextEdit *>(w->editor(QStringLiteral("MOTIVO")));
    ASSERT_NE(motivo, nullptr);
    motivo->setPlainText(QStringLiteral("Encontro estadual de dirigentes de educação"));
    clica("btnConfirmar");
    EXPECT_EQ(ultimaMensagem(), QString());
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(pnMsg(), QStringLiteral(".: 6 Registros encontrados."));
    const QString onde = QStringLiteral(" FROM TCMCE_DIARIA WHERE PKEMP = 80503 AND NUMSUB = 1");
    EXPECT_EQ(scalar(QStringLiteral("SELECT PORTARIA") + onde).toString(), QStringLiteral("077/2023"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CPF") + onde).toString(), QStringLiteral("70812594304"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT HORA_SAIDA") + onde).toTime(), QTime(5, 30));

    // The same call gave no line before the insert, so this one comes from the trip just saved.
    // Typed values can be followed into it: 25 January becomes 20230125 and 1.5 stays 1.5.
    // Commitment 31 appears as 00000031 though it was not typed on the form.
    const QStringList linhas = geraDA805(QStringLiteral("4"));
    // The act number without its slash and the motive without accents, as
    // the layout cleans texts; departure starts the trip, arrival ends it.
    EXPECT_EQ(linhas, QStringList{QStringLiteral(
                          "\"805\",\"057\",202300,\"04\",\"01\",\"70812594304\",\"0772023\",20230125,202301,"
                          "\"ENCONTRO ESTADUAL DE DIRIGENTES DE EDUCACAO\",\"FORTALEZA\",\"CE\",20230130,20230131,1.5,250.00,"
                          "375.00,20230126,\"00000031\",\"001\",\"00000029\"")});
}

// Leaving the instalment checks the pair against VIEWLIQ: a liquidation
// that exists is taken as typed, another opens the lookup, an empty one is
// asked for.
TEST_F(DiariasObrasTest, PerDiemLeavingTheInstalmentChecksTheLiquidation)
{
    abre(cadDiarias());
    EXPECT_FALSE(cadDiarias().relataExibicao);
    EXPECT_FALSE(pesquisaLiquidacao().relataExibicao);
    EXPECT_EQ(telemetry::reportedClassName(w.get()), QStringLiteral("TFrmCadDiarias"));
    int pesquisas = 0;
    // Counts the openings and answers that nothing was chosen, so the pair under test stays as
    // typed.
    w->setMostraPesquisa([&](JanelaPesquisa &) {
        ++pesquisas;
        return false;
    });
    clica("btnInserir");
    QLineEdit *parcela = edit("NUMSUB");
    digita("PKEMP", QStringLiteral("80501"));
    digita("NUMSUB", QStringLiteral("1"));
    // Qt sends editingFinished on Enter or when the focus leaves; emitting it here plays the part
    // of leaving the field.
    emit parcela->editingFinished();
    EXPECT_EQ(pesquisas, 0);
    EXPECT_TRUE(captured.messages().isEmpty());
    digita("NUMSUB", QStringLiteral("7"));
    emit parcela->editingFinished();
    EXPECT_EQ(pesquisas, 1) << "no such instalment: the lookup opens";
    // With no instalment there is nothing to look up: the message appears and the lookup count
    // stays at 1.
    digita("NUMSUB", QString());
    emit parcela->editingFinished();
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Obrigatório informar os dados da liquidação!"));
}

// "Excluir" removes the row shown (after the window's question) and saves.
TEST_F(DiariasObrasTest, PerDiemDeleteRemovesTheShownRow)
{
    abre(cadDiarias());
    RecordSet *rs = w->cadastro()->dados();
    // Must succeed before the delete, which acts on the current row and would otherwise remove a
    // different trip.
    ASSERT_TRUE(rs->setCurrentRow(rs->locate({QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")}, {80504, 2})));
    clica("btnExcluir");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_DIARIA WHERE PKEMP = 80504 AND NUMSUB = 2")).toInt(), 0);
    // The other instalment of the same liquidation has to survive, which proves that the delete
    // goes by both key columns and not by PKEMP alone.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_DIARIA WHERE PKEMP = 80504 AND NUMSUB = 1")).toInt(), 1);
    EXPECT_EQ(pnMsg(), QStringLiteral(".: 5 Registros encontrados."));
}

// A row without its liquidation could never be listed, altered or deleted
// again (the list and the form read it through VIEWLIQ): it is refused.
struct SemLiquidacao {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char *nome;
    // Kept as text because it is typed into the editor as it stands, which lets an empty key be a
    // case of its own.
    const char *pkemp;
    const char *numsub;
    // Compared whole with the last message. It holds accents, hence fromUtf8() where it is read.
    const char *mensagem;
};
// GoogleTest finds this by the argument's namespace, so it must stay beside the struct; failures
// then print the case's name instead of its bytes.
void PrintTo(const SemLiquidacao &c, std::ostream *os) { *os << c.nome; }

// WithParamInterface adds only the parameter to a fixture that is already a test; TestWithParam
// would bring in a second Test base.
class DiariaSemLiquidacaoTest : public DiariasObrasTest, public ::testing::WithParamInterface<SemLiquidacao> {};

// PORTARIA is filled in besides the key, to show that a refusal keeps the rest of the user's entry
// as well.
TEST_P(DiariaSemLiquidacaoTest, SaveIsRefusedAndTheInsertKept)
{
    abre(cadDiarias());
    const int antes = scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_DIARIA")).toInt();
    clica("btnInserir");
    digita("PKEMP", QLatin1String(GetParam().pkemp));
    digita("NUMSUB", QLatin1String(GetParam().numsub));
    digita("PORTARIA", QStringLiteral("099/2023"));
    clica("btnConfirmar");
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(GetParam().mensagem));
    EXPECT_TRUE(emEdicao());
    // emEdicao() alone would not tell an insert from an alteration; the row must still be a new
    // one, so that a corrected key can be saved as such.
    EXPECT_EQ(w->cadastro()->dados()->state(), RecordSet::State::Insert);
    EXPECT_EQ(edit("PORTARIA")->text(), QStringLiteral("099/2023"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_DIARIA")).toInt(), antes);
}

// Empty and zero keys both count as not informed and share a message, while 99999/1 is informed
// but matches no liquidation and gets its own. The last argument names the tests, for example
// Casos/DiariaSemLiquidacaoTest.SaveIsRefusedAndTheInsertKept/Zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, DiariaSemLiquidacaoTest,
    ::testing::Values(SemLiquidacao{"Vazia", "", "", "Obrigatório informar os dados da liquidação!"},
                      SemLiquidacao{"Zero", "0", "0", "Obrigatório informar os dados da liquidação!"},
                      SemLiquidacao{"Inexistente", "99999", "1",
                                    "A liquidação informada (liquidação e parcela) não existe: selecione-a na pesquisa "
                                    "de liquidações antes de gravar a diária."}),
    [](const ::testing::TestParamInfo<SemLiquidacao> &info) { return std::string(info.param.nome); });

// The list's tab cannot be clicked while a row is inserted: what was typed
// stays on the form until it is saved or cancelled.
TEST_F(DiariasObrasTest, PerDiemTabClickDuringInsertKeepsTheInsert)
{
    abre(cadDiarias());
    clica("btnInserir");
    digita("PORTARIA", QStringLiteral("100/2023"));
    QTabBar *abas = w->paginas()->tabBar();
    // A real mouse click on the tab's centre passes through the tab bar's own handling;
    // setCurrentIndex() would switch pages even where the user cannot.
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(w->paginaLista()).center());
    EXPECT_EQ(w->paginas()->currentIndex(), w->paginaForm());
    EXPECT_EQ(w->cadastro()->dados()->state(), RecordSet::State::Insert);
    EXPECT_EQ(edit("PORTARIA")->text(), QStringLiteral("100/2023"));
    clica("btnCancelar");
    // Browsing again, the tab shows the list.
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(w->paginaLista()).center());
    EXPECT_EQ(w->paginas()->currentIndex(), w->paginaLista());
}

// The refusal comes from the database during the save, not from a check in the window, so this
// covers the path where a transaction has to be undone.
TEST_F(DiariasObrasTest, PerDiemFailedSaveIsRolledBackShownAndStaysInEdit)
{
    // Fires on updates only, and only for the PORTARIA typed below, so nothing else in the test is
    // refused.
    db.exec({QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Diária recusada'"),
             QStringLiteral("CREATE TRIGGER TCMCE_DIARIA_RECUSA FOR TCMCE_DIARIA ACTIVE BEFORE UPDATE POSITION 5 AS "
                            "BEGIN IF (NEW.PORTARIA = 'RECUSADA') THEN EXCEPTION E_RECUSADO; END")});
    abre(cadDiarias());
    clica("btnAlterar");
    // The key is noted while the row is shown, since the test alters whichever trip the screen
    // opened on.
    const int pkemp = valor("PKEMP").toInt();
    const int numsub = valor("NUMSUB").toInt();
    digita("PORTARIA", QStringLiteral("RECUSADA"));
    clica("btnConfirmar");
    EXPECT_TRUE(ultimaMensagem().contains(QStringLiteral("Diária recusada"))) << ultimaMensagem().toStdString();
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(edit("PORTARIA")->text(), QStringLiteral("RECUSADA"));
    EXPECT_NE(scalar(QStringLiteral("SELECT PORTARIA FROM TCMCE_DIARIA WHERE PKEMP = %1 AND NUMSUB = %2").arg(pkemp).arg(numsub))
                  .toString(),
              QStringLiteral("RECUSADA"));
    // An unchanged row would not prove this by itself: a transaction left open could look the same
    // from the table.
    EXPECT_FALSE(dm->inTransaction()) << "rolled back";
}

TEST_F(DiariasObrasTest, PerDiemSearchNeedsATextAndFindsByCommitment)
{
    abre(cadDiarias());
    auto *pesquisa = w->findChild<QLineEdit *>(QStringLiteral("EdPesquisar"));
    ASSERT_NE(pesquisa, nullptr);
    // Blanks count as no filter: the user is told, the box is cleared and the list keeps its six
    // rows.
    pesquisa->setText(QStringLiteral("   "));
    w->findChild<QPushButton *>(QStringLiteral("btnPesquisar"))->click();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Informe o filtro da pesquisa!"));
    EXPECT_TRUE(pesquisa->text().isEmpty());
    EXPECT_EQ(pnMsg(), QStringLiteral(".: 6 Registros encontrados."));

    // Set as a property, so the test needs only the button's name and not its class. It makes the
    // search go by commitment number, where 23 matches two of the six trips.
    w->findChild<QWidget *>(QStringLiteral("rbCodigo"))->setProperty("checked", true);
    pesquisa->setText(QStringLiteral("23"));
    w->findChild<QPushButton *>(QStringLiteral("btnPesquisar"))->click();
    EXPECT_EQ(pnMsg(), QStringLiteral(".: 2 Registros encontrados.")) << "both trips of the driver's commitment";
}

// The commitment's value in the list, the per diem's amounts on the form and
// its total beside the liquidation: "###,##0.00" in the Brazilian form; the
// total follows what is typed into "Valor Total:".
TEST_F(DiariasObrasTest, PerDiemAmountsShowInTheBrazilianForm)
{
    abre(cadDiarias());
    // The form and the label follow the list's current row, so moving to the key is enough to load
    // them.
    vaiPara({QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")}, {80501, 1});
    EXPECT_EQ(textoNaLista(QStringLiteral("VADEM")), QStringLiteral("1.575,00"));
    EXPECT_EQ(edit("VLR_UNI")->text(), QStringLiteral("450,00"));
    EXPECT_EQ(edit("VLR_TOTAL")->text(), QStringLiteral("1.575,00"));
    // One label serves the whole test: it is read again after typing, and once more after moving
    // to another row.
    auto *total = w->findChild<QLabel *>(QStringLiteral("vlVLR_TOTAL"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text(), QStringLiteral("1.575,00"));
    clica("btnAlterar");
    // The comma is the decimal sign, so "1600,5" means 1600.5. The label must already read
    // 1.600,50 here, before anything is saved.
    digita("VLR_TOTAL", QStringLiteral("1600,5"));
    EXPECT_EQ(total->text(), QStringLiteral("1.600,50"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT VLR_TOTAL FROM TCMCE_DIARIA WHERE PKEMP = 80501 AND NUMSUB = 1")).toDouble(),
                     1600.5);
    // On another trip the label takes that row's total and drops the one typed for 80501/1.
    vaiPara({QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")}, {80503, 1});
    EXPECT_EQ(total->text(), QStringLiteral("375,00"));
}

// ---- Public works ---------------------------------------------------------

// The works' values in the list and on the form: "318.904,12" and
// "1.124.870,40", never "318.904" or "1,12487E+06".
TEST_F(DiariasObrasTest, WorksValuesShowInTheBrazilianForm)
{
    abre(cadObras());
    const struct {
        int codigo;
        const char *texto;
    } casos[] = {{9, "318.904,12"}, {15, "1.124.870,40"}, {12, "486.320,75"}};
    // The list and the form are compared with the same text, so the two cannot drift apart in
    // format.
    for (const auto &c : casos) {
        vaiPara({QStringLiteral("CODIGO_OBR")}, {c.codigo});
        EXPECT_EQ(textoNaLista(QStringLiteral("VALOR_OBR")), QString::fromUtf8(c.texto)) << c.codigo;
        EXPECT_EQ(edit("VALOR_OBR")->text(), QString::fromUtf8(c.texto)) << c.codigo;
    }
}

// Two parts on one open window: a new work that gets its budget unit from the lookup, then an
// alteration of an existing work that must leave the columns not on the form alone.
TEST_F(DiariasObrasTest, WorksInsertTakesTheBudgetUnitAndAlterKeepsTheHiddenColumns)
{
    abre(cadObras());
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Cadastro de Obras Municipais ou Serviços de Engenharia - Arquivo \"OS.OSE - 901\""));
    EXPECT_EQ(pnMsg(), QStringLiteral(".: 3 Registros encontrados."));
    QString poder, unidade, nome;
    // Picks a named unit instead of the row the lookup opens on. The current index has to be moved
    // before p.valor() is called, because that reads the current row; returning true then hands
    // this row to the form.
    w->setMostraPesquisa([&](JanelaPesquisa &p) {
        p.show();
        RecordSet *rs = p.dados();
        const int r = rs->locate({QStringLiteral("NOME")}, {QStringLiteral("Secretaria de Saúde")});
        EXPECT_GE(r, 0);
        p.grade()->setCurrentIndex(p.grade()->model()->index(r, rs->fieldIndex(QStringLiteral("NOME"))));
        poder = p.valor(QStringLiteral("PODERTCE")).toString();
        unidade = p.valor(QStringLiteral("CODTCE")).toString();
        nome = p.valor(QStringLiteral("NOME")).toString();
        return true;
    });
    clica("btnInserir");
    // A new work starts with code 0 and type O, before the user touches anything.
    EXPECT_EQ(edit("CODIGO_OBR")->text(), QStringLiteral("0"));
    EXPECT_EQ(valor("TIPO_OBR").toString(), QStringLiteral("O"));
    // Free among the existing codes 9, 12 and 15.
    digita("CODIGO_OBR", QStringLiteral("3"));
    qobject_cast<QPlainTextEdit *>(w->editor(QStringLiteral("DESCRICAO_OBR")))
        ->setPlainText(QStringLiteral("Pavimentação em pedra tosca da Rua São José"));
    // Typed before the lookup is opened, so that the check after it can show that choosing a unit
    // fills the unit's fields and leaves the others.
    digita("NOME_ENGENHEIRO_OBR", QStringLiteral("Carlos Eduardo Leite"));
    w->findChild<QPushButton *>(QStringLiteral("btORGAO_OBR"))->click();
    EXPECT_EQ(nome, QStringLiteral("Secretaria de Saúde"));
    // The two court codes are joined as they stand, the power's first.
    EXPECT_EQ(edit("ORGAO_OBR")->text(), poder + unidade);
    EXPECT_EQ(edit("NOMEORGAO")->text(), nome);
    EXPECT_EQ(edit("NOME_ENGENHEIRO_OBR")->text(), QStringLiteral("Carlos Eduardo Leite")) << "what was typed stays";
    w->cadastro()->dados()->setFieldValue(QStringLiteral("VALOR_OBR"), 150000.5);
    w->cadastro()->dados()->setFieldValue(QStringLiteral("DATA_PRESTACAO_OBR"), QDate(2023, 1, 31));
    clica("btnConfirmar");
    EXPECT_EQ(ultimaMensagem(), QString());
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(pnMsg(), QStringLiteral(".: 4 Registros encontrados."));
    const QString onde = QStringLiteral(" FROM TCMCE_OBRA WHERE CODIGO_OBR = 3");
    EXPECT_EQ(scalar(QStringLiteral("SELECT ORGAO_OBR") + onde).toString(), poder + unidade);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_OBR") + onde).toString(), QStringLiteral("O"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT VALOR_OBR") + onde).toDouble(), 150000.5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DESCRICAO_OBR") + onde).toString(),
              QStringLiteral("Pavimentação em pedra tosca da Rua São José"));

    // Work 12 altered: the columns the window does not show keep their values.
    RecordSet *rs = w->cadastro()->dados();
    // Moves off the work just inserted; the alteration below acts on the current row.
    ASSERT_TRUE(rs->setCurrentRow(rs->locate({QStringLiteral("CODIGO_OBR")}, {12})));
    EXPECT_EQ(edit("NOMEORGAO")->text(), QStringLiteral("Secretaria de Educação")) << "named by its court codes";
    clica("btnAlterar");
    digita("NOME_ENGENHEIRO_OBR", QStringLiteral("Regina Célia M. Andrade"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    const QString um = QStringLiteral(" FROM TCMCE_OBRA WHERE CODIGO_OBR = 12");
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME_ENGENHEIRO_OBR") + um).toString(), QStringLiteral("Regina Célia M. Andrade"));
    // One string checks seven columns together. In SQL a null operand makes the whole || result
    // null, so a column wiped by the save fails the comparison just as a changed one does.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO_OBR || '|' || CATEGORIA_OBR || '|' || FONTE_OBR || '|' || PATRIMONIO_OBR || "
                                    "'|' || NUMERO_OBR || '|' || UNI_ORCAMENTARIA_OBR || '|' || DATA_CAD_OBR")
                     + um)
                  .toString(),
              QStringLiteral("1|1|1|S|12|1|2022-10-28"));
}

// Leaving the unit's code with a pattern takes the first budget unit it
// matches; a code that matches none changes nothing.
TEST_F(DiariasObrasTest, WorksUnitCodeLeftWithAPatternTakesTheFirstUnit)
{
    abre(cadObras());
    clica("btnInserir");
    QLineEdit *codigo = edit("ORGAO_OBR");
    // "%" is the SQL wildcard that matches any text, so the first unit in the list's order has to
    // be taken.
    codigo->setText(QStringLiteral("%"));
    emit codigo->editingFinished();
    // Works out the expected unit on its own: only those with a DESDIS row whose EXTRA is 'N'
    // qualify, and the order is by PODER and ORGAO, not by the court codes that are shown.
    const QString primeiro = scalar(QStringLiteral(
        "SELECT FIRST 1 P.CODTCE || O.CODTCE FROM TABORGAO O INNER JOIN TABPODER P ON P.PODER = O.PODER "
        "INNER JOIN DESDIS D ON D.PODER = O.PODER AND D.ORGAO = O.ORGAO WHERE D.EXTRA = 'N' ORDER BY O.PODER, O.ORGAO")).toString();
    // Keeps the next comparison from passing with both sides empty.
    ASSERT_FALSE(primeiro.isEmpty());
    EXPECT_EQ(codigo->text(), primeiro);
    EXPECT_FALSE(edit("NOMEORGAO")->text().isEmpty());
    codigo->setText(QStringLiteral("9999"));
    emit codigo->editingFinished();
    // Reads the record's value, not the editor's text: 9999 matches no unit, so the code taken
    // before stays, and no message is raised.
    EXPECT_EQ(valor("ORGAO_OBR").toString(), primeiro);
    EXPECT_TRUE(captured.messages().isEmpty());
}

// A code already taken is refused by the database: rolled back, said, and
// the new work stays on the form.
TEST_F(DiariasObrasTest, WorksFailedSaveIsRolledBackShownAndStaysInEdit)
{
    abre(cadObras());
    clica("btnInserir");
    // Work 12 already exists, so the insert collides with its code.
    digita("CODIGO_OBR", QStringLiteral("12"));
    digita("NOME_ENGENHEIRO_OBR", QStringLiteral("Outro Engenheiro"));
    clica("btnConfirmar");
    // Any message will do; its wording is not checked.
    EXPECT_FALSE(ultimaMensagem().isEmpty());
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(edit("NOME_ENGENHEIRO_OBR")->text(), QStringLiteral("Outro Engenheiro"));
    // The count and the engineer's name together show that the refused insert neither added a row
    // nor wrote over the existing work 12.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_OBRA")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME_ENGENHEIRO_OBR FROM TCMCE_OBRA WHERE CODIGO_OBR = 12")).toString(),
              QStringLiteral("Regina Célia Morais Andrade"));
    EXPECT_FALSE(dm->inTransaction()) << "rolled back";
}

} // namespace
