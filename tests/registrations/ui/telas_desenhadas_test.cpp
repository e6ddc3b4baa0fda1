// The registration screens as they are drawn: the titled groups that tell
// two firms apart, the list page's header, the headings and hints, the page
// a window opens on, where Enter and "&Alterar" put the focus, the boxes a
// save or a refused delete shows.
#include "rpps_fixture.h"

#include "codigos_def.h"
#include "funcoes_shell.h"
#include "janela_codigos.h"
#include "telas_cadastro.h"
#include "telas_rpps.h"
#include "vorn_db_grid.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace registrations;

using TelasDesenhadas = RppsTela;

namespace {

/// The title of the group that holds a field's editor; empty when none does.
QString grupoDe(JanelaCadastro &w, const QString &field)
{
    for (QWidget *p = w.editor(field); p && p != &w; p = p->parentWidget())
        if (auto *g = qobject_cast<QGroupBox *>(p))
            return g->title();
    return {};
}

/// The label beside a field's editor in its form.
QString rotuloDe(JanelaCadastro &w, const QString &field)
{
    QWidget *editor = w.editor(field);
    for (QWidget *p = editor ? editor->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto *form = qobject_cast<QFormLayout *>(p->layout()))
            if (auto *label = qobject_cast<QLabel *>(form->labelForField(editor)))
                return label->text();
    return {};
}

struct Grupo {
    const char *titulo;
    QStringList fields;
};

struct Desenho {
    const char *tela;
    CadastroDef (*def)();
    QList<Grupo> grupos;
    bool cabecalhoLista = false;                 ///< "Visualizar Cadastros" over the list page
    QList<QPair<QString, QString>> dicas;        ///< field -> hint
};

const QString kContabil = QStringLiteral(" Dados dos Responsáveis pelos Registros Contábeis Remetidos ");
const QString kInformatica = QStringLiteral(" Dados do Assessor de Informática Responsável pela Geração dos Arquivos ");

} // namespace

// Two "CNPJ da Empresa:" and two "Nome da Empresa:" with nothing around
// them: the accounting firm could not be told from the IT firm.
TEST_F(TelasDesenhadas, GroupsHeadersAndHintsAreThoseOfTheDrawing)
{
    const QString revogacao = QStringLiteral("Informe o Código da Revogação");
    const Desenho desenhos[] = {
        {"responsáveis", &responsaveis,
         {{" Dados do Gestor Responsável pela Geração dos Arquivos ", {"GESTOR_CPF", "GESTOR_NOME", "GESTOR_CARGO"}},
          {" Dados dos Responsáveis pelos Registros Contábeis Remetidos ",
           {"CONT_CPF", "CONT_CRC", "CONT_NOME", "EMP_CNPJ", "EMP_NOME"}},
          {" Dados do Assessor de Informática Responsável pela Geração dos Arquivos ",
           {"INF_CPF", "INF_NOME", "INF_CNPJ", "INF_EMPRESA"}}},
         true,
         {}},
        {"entidades", &cadOrgaoSim, {}, true, {}},
        {"obras", &cadObras, {}, true, {}},
        {"diárias", &cadDiarias, {{" Selecione a Liquidação: ", {"PKEMP", "NUMSUB"}}}, true, {}},
        {"legislação", &rpps::legislacao, {}, false,
         {{QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("Informe o Código do Instrumento Legal")},
          {QStringLiteral("NUM_LEGIS_REVOG"), revogacao}}},
        {"parcelamentos", &rpps::parcelamento, {}, false, {{QStringLiteral("NUMERO_TERMO_REVOG"), revogacao}}},
    };
    for (const Desenho &d : desenhos) {
        SCOPED_TRACE(d.tela);
        abre(d.def());
        for (const Grupo &g : d.grupos)
            for (const QString &field : g.fields)
                EXPECT_EQ(grupoDe(*w, field), QString::fromUtf8(g.titulo)) << field.toStdString();
        for (const auto &[field, dica] : d.dicas)
            EXPECT_EQ(w->editor(field)->toolTip(), dica) << field.toStdString();
        if (d.cabecalhoLista) {
            ASSERT_NE(w->paginas(), nullptr);
            w->paginas()->setCurrentIndex(w->paginaLista());
            EXPECT_EQ(w->titulo()->text(), QStringLiteral("Visualizar Cadastros"));
            w->paginas()->setCurrentIndex(w->paginaForm());
            EXPECT_EQ(w->titulo()->text(), d.def().titulo);
        }
        w.reset();
    }
}

// The two firms' editors keep their labels; their groups tell them apart.
TEST_F(TelasDesenhadas, TheTwoFirmsOfTheResponsiblePersonsAreToldApartByTheirGroups)
{
    abre(responsaveis());
    EXPECT_EQ(rotuloDe(*w, QStringLiteral("EMP_CNPJ")), QStringLiteral("CNPJ da Empresa:"));
    EXPECT_EQ(rotuloDe(*w, QStringLiteral("INF_CNPJ")), QStringLiteral("CNPJ da Empresa:"));
    EXPECT_EQ(grupoDe(*w, QStringLiteral("EMP_CNPJ")), kContabil);
    EXPECT_EQ(grupoDe(*w, QStringLiteral("INF_CNPJ")), kInformatica);
    EXPECT_EQ(grupoDe(*w, QStringLiteral("EMP_NOME")), kContabil);
    EXPECT_EQ(grupoDe(*w, QStringLiteral("INF_EMPRESA")), kInformatica);
}

// "% " stood before each of the sixteen labels instead of one heading over
// each column of percentages.
TEST_F(TelasDesenhadas, AllocationPercentagesStandUnderThePercentHeading)
{
    abre(rpps::alocacaoRecursos());
    int percentuais = 0;
    QSet<QGroupBox *> quadros;
    for (const CampoDef &campo : w->cadastro()->def().campos) {
        if (!campo.field.startsWith(QLatin1String("PERC_")))
            continue;
        ++percentuais;
        EXPECT_EQ(grupoDe(*w, campo.field), QStringLiteral("% Alocação")) << campo.field.toStdString();
        EXPECT_FALSE(rotuloDe(*w, campo.field).startsWith(QLatin1String("%"))) << campo.field.toStdString();
        for (QWidget *p = w->editor(campo.field); p; p = p->parentWidget())
            if (auto *g = qobject_cast<QGroupBox *>(p)) {
                quadros.insert(g);
                break;
            }
    }
    EXPECT_EQ(percentuais, 16);
    EXPECT_EQ(quadros.size(), 2) << "two columns, one heading each";
    EXPECT_EQ(rotuloDe(*w, QStringLiteral("PERC_OUTROS_INVESTIMENTOS")), QStringLiteral("Outros Investimentos"));
    EXPECT_EQ(grupoDe(*w, QStringLiteral("ENTIDADE")), QString());
}

// The per diem opened on its form; Enter in "Motivo:" (and in the works'
// "Descrição da Obra:") broke the line instead of moving on.
TEST_F(TelasDesenhadas, PerDiemOpensOnItsListAndEnterInTheMemosMovesOn)
{
    abre(cadDiarias());
    EXPECT_EQ(w->paginas()->currentIndex(), w->paginaLista());
    EXPECT_EQ(w->paginas()->tabText(w->paginas()->currentIndex()), QStringLiteral(" Visualizar "));
    EXPECT_EQ(w->titulo()->text(), QStringLiteral("Visualizar Cadastros"));
    w.reset();

    struct Caso {
        CadastroDef (*def)();
        const char *memo;
        const char *seguinte;
    };
    const Caso casos[] = {{&cadDiarias, "MOTIVO", "CIDADE"}, {&cadObras, "DESCRICAO_OBR", "TIPO_EXEC_OBR"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.memo);
        abre(c.def());
        clica("btnInserir");
        auto *memo = qobject_cast<QPlainTextEdit *>(w->editor(QLatin1String(c.memo)));
        ASSERT_NE(memo, nullptr);
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("Visita tecnica"));
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Visita tecnica")) << "no line break typed";
        EXPECT_EQ(QApplication::focusWidget(), w->editor(QLatin1String(c.seguinte)));
        clica("btnCancelar");
        w.reset();
    }
}

// "&Alterar" on the entity screen put the focus on its first editor.
TEST_F(TelasDesenhadas, EntityAlterarStartsAtTheNeighbourhood)
{
    abre(cadOrgaoSim());
    clica("btnAlterar");
    ASSERT_TRUE(emEdicao());
    EXPECT_EQ(QApplication::focusWidget(), w->editor(QStringLiteral("BAIRRO")));
}

// The account's opening date showed its midnight time as well.
TEST_F(TelasDesenhadas, BankAccountDatesShowAsDates)
{
    JanelaCodigos contas(relacionaContaCorrente());
    contas.show();
    RecordSet *rs = contas.dados();
    const int linha = rs->locate({QStringLiteral("CONTA")}, {QStringLiteral("23115-X")});
    ASSERT_GE(linha, 0);
    const QModelIndex celula = contas.naGrade(rs->index(linha, rs->fieldIndex(QStringLiteral("DTLAN"))));
    EXPECT_EQ(celula.data(Qt::DisplayRole).toString(), QStringLiteral("01/01/2023"));
}

// The resource-source mapping had no "TCE-CE: " panel and told its save
// in the bank accounts' warning box.
TEST_F(TelasDesenhadas, ResourceSourcesShowTheirPanelAndTellTheSaveWithTheInformationIcon)
{
    JanelaCodigos fontes(relacionaFonteRecurso());
    fontes.show();
    auto *status = fontes.findChild<QLabel *>(QStringLiteral("pnStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("TCE-CE: "));
    RecordSet *rs = fontes.dados();
    const int linha = rs->locate({QStringLiteral("FONGRUPO")}, {QStringLiteral("550")});
    ASSERT_GE(linha, 0);
    ASSERT_TRUE(rs->setData(rs->index(linha, rs->fieldIndex(QStringLiteral("FONGRUPOTCE"))), QStringLiteral("021")));
    ASSERT_TRUE(fontes.confirmar());
    ASSERT_EQ(captured.messages().size(), 1);
    const shell::UserMessage &m = captured.messages().first();
    EXPECT_EQ(m.caption, QStringLiteral("Atenção"));
    EXPECT_EQ(m.text, QStringLiteral("Alteração Salva Com Sucesso!"));
    EXPECT_EQ(m.icon, shell::MessageIcon::Information);
    EXPECT_EQ(scalar(QStringLiteral("SELECT FONGRUPOTCE FROM FONGRUPO WHERE FONGRUPO = '550'")).toString(),
              QStringLiteral("021"));

    // The bank accounts keep their warning box.
    captured.messages().clear();
    JanelaCodigos contas(relacionaContaCorrente());
    contas.show();
    ASSERT_TRUE(contas.confirmar());
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_EQ(captured.messages().first().icon, shell::MessageIcon::Warning);
    EXPECT_EQ(contas.findChild<QLabel *>(QStringLiteral("pnStatus")), nullptr);
}

// A delete the database refused went through the post-error translator,
// never saying "Erro ao Excluir o Registro!".
TEST_F(TelasDesenhadas, ARefusedPensionDeleteSaysErroAoExcluirWithTheReasonBelow)
{
    db.exec({QStringLiteral("CREATE EXCEPTION E_INSTRUMENTO_EM_USO 'Instrumento legal em uso'"),
             QStringLiteral("CREATE TRIGGER RPPS_LEGISLACAO_EM_USO FOR RPPS_LEGISLACAO BEFORE DELETE AS "
                            "BEGIN IF (OLD.NUM_INSTR_LEGAL = 1021) THEN EXCEPTION E_INSTRUMENTO_EM_USO; END")});
    abre(rpps::legislacao());
    vaiPara({QStringLiteral("NUM_INSTR_LEGAL")}, {1021});
    clica("btnExcluir");
    ASSERT_EQ(captured.sink.questions.size(), 1);
    EXPECT_EQ(captured.sink.questions[0].message.text, QStringLiteral("Deseja realmente Excluir o Registro?"));
    ASSERT_EQ(textos().size(), 1) << textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("Erro ao Excluir o Registro!\r\r"))) << textos()[0].toStdString();
    EXPECT_TRUE(textos()[0].contains(QStringLiteral("Instrumento legal em uso"))) << textos()[0].toStdString();
    EXPECT_EQ(captured.messages()[0].icon, shell::MessageIcon::Warning);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_LEGISLACAO WHERE NUM_INSTR_LEGAL = 1021")).toInt(), 1);
    EXPECT_GE(w->cadastro()->dados()->locate({QStringLiteral("NUM_INSTR_LEGAL")}, {1021}), 0) << "the row comes back";

    // Another desk removed the row meanwhile: the same words, its reason below.
    captured.messages().clear();
    db.exec({QStringLiteral("DELETE FROM RPPS_LEGISLACAO WHERE NUM_INSTR_LEGAL = 45")});
    vaiPara({QStringLiteral("NUM_INSTR_LEGAL")}, {45});
    clica("btnExcluir");
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("Erro ao Excluir o Registro!\r\r") + RecordSet::conflictText()))
        << textos()[0].toStdString();
}

// The committee member's invalid CPF came in the standard "Aviso" box.
TEST_F(TelasDesenhadas, InvalidCommitteeMemberCpfBoxIsCaptionedAtencao)
{
    struct Caso {
        CadastroDef (*def)();
        QString legenda;
    };
    // The council members' check is the standard warning (and clears the CPF).
    const Caso casos[] = {{&rpps::comiteMembros, QStringLiteral("Atenção")},
                          {&rpps::conselhoMembros, shell::DialogCaption(shell::DialogKind::Warning)}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.legenda.toStdString());
        captured.messages().clear();
        abre(c.def());
        clica("btnInserir");
        digita(QStringLiteral("CPF"), QStringLiteral("123.456.789-00"));
        emit edit(QStringLiteral("CPF"))->editingFinished();
        ASSERT_EQ(captured.messages().size(), 1);
        const shell::UserMessage &m = captured.messages().first();
        EXPECT_EQ(m.text, QStringLiteral("CPF do Membro Inválido!"));
        EXPECT_EQ(m.caption, c.legenda);
        EXPECT_EQ(m.icon, shell::MessageIcon::Warning);
        clica("btnCancelar");
        w.reset();
    }
}
