// Entities completed for OR 103: changed only, saved or refused openly.
#include "janela_cadastro.h"
#include "janela_pesquisa.h"
#include "funcoes_shell.h"

#include "combo_valor.h"
#include "data_modules.h"
#include "edit_mascara.h"
#include "telas_cadastro.h"
#include "test_helpers.h"
#include "tela_fixture.h"
#include "test_year_db.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

// Drives the entity screen and the revenue unit screen through their real buttons and editors,
// then reads TABEMPRESA or CADCLI back with scalar(), so what the window shows and what the table
// holds are checked apart. Each test opens a screen with abre(), works on it through w, and must
// click btnAlterar before changing a field. Saves end in btnConfirmar, and messages raised on the
// way are read from captured. The refusal tests install a trigger before the screen is opened, so
// the database itself turns down one chosen value.
class CadOrgaoSimTest : public TelaCadastro {
protected:
    // Identifies the row on screen, so that later SELECTs check the row that was edited, whichever
    // one the screen opened on.
    int empresaAtual() { return valor(QStringLiteral("EMPRESA")).toInt(); }
};

TEST_F(CadOrgaoSimTest, AltersAnEntityWithPhoneMaskAndPowerList)
{
    abre(cadOrgaoSim());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro de Orgãos para o TCE - Arquivo \"OR.BAS - 103\""));
    EXPECT_EQ(w->botao(QStringLiteral("btnInserir")), nullptr) << "entities are never added here";
    EXPECT_EQ(w->botao(QStringLiteral("btnExcluir")), nullptr);
    // Counted from the table at run time, so the expected label does not depend on how many
    // entities the test database holds.
    const int total = scalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt();
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("pnMsg"))->text(), QStringLiteral(".: %1 Registros encontrados.").arg(total));
    auto *poder = qobject_cast<ComboValor *>(w->editor(QStringLiteral("PODER")));
    ASSERT_NE(poder, nullptr);
    // One entry per TABPODER row: an extra blank entry in the list would break this count.
    EXPECT_EQ(poder->count(), scalar(QStringLiteral("SELECT COUNT(*) FROM TABPODER")).toInt());

    clica("btnAlterar");
    ASSERT_TRUE(emEdicao());
    const int empresa = empresaAtual();
    qobject_cast<QLineEdit *>(w->editor(QStringLiteral("BAIRRO")))->setText(QStringLiteral("Centro Novo"));
    auto *fone = qobject_cast<EditMascara *>(w->editor(QStringLiteral("FONE")));
    ASSERT_NE(fone, nullptr);
    // Ten bare digits go in and the column must hold them with the mask's punctuation: 8533331234
    // is stored as (85)3333-1234.
    fone->setText(QStringLiteral("8533331234"));
    poder->setValor(QStringLiteral("02"));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    EXPECT_TRUE(captured.messages().isEmpty());
    const QString where = QStringLiteral(" FROM TABEMPRESA WHERE EMPRESA = %1").arg(empresa);
    EXPECT_EQ(scalar(QStringLiteral("SELECT BAIRRO") + where).toString(), QStringLiteral("Centro Novo"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FONE") + where).toString(), QStringLiteral("(85)3333-1234"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PODER") + where).toString(), QStringLiteral("02"));
}

// A refused save is rolled back, said, and leaves the user's values in edit.
TEST_F(CadOrgaoSimTest, RefusedSaveIsShownAndStaysInEdit)
{
    // The exception comes first because the trigger names it. Only an update that sets BAIRRO to
    // 'Recusado' is refused; other updates of the table still pass.
    db.exec({QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Entidade recusada'"),
             QStringLiteral("CREATE TRIGGER TABEMPRESA_RECUSA FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 5 AS "
                            "BEGIN IF (NEW.BAIRRO = 'Recusado') THEN EXCEPTION E_RECUSADO; END")});
    abre(cadOrgaoSim());
    clica("btnAlterar");
    const int empresa = empresaAtual();
    qobject_cast<QLineEdit *>(w->editor(QStringLiteral("BAIRRO")))->setText(QStringLiteral("Recusado"));
    clica("btnConfirmar");
    // Stops the test here when nothing was said, since last() may not be called on an empty list.
    ASSERT_FALSE(captured.messages().isEmpty());
    EXPECT_TRUE(captured.messages().last().text.contains(QStringLiteral("Entidade recusada")));
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("BAIRRO")))->text(), QStringLiteral("Recusado"));
    EXPECT_NE(scalar(QStringLiteral("SELECT COALESCE(BAIRRO, '') FROM TABEMPRESA WHERE EMPRESA = %1").arg(empresa)).toString(),
              QStringLiteral("Recusado"));
}

// The field's editor must be a QLineEdit, as the cast's result is used unchecked. Returns the text
// on screen, not the record's value.
QString texto(JanelaCadastro &w, const char *field) { return qobject_cast<QLineEdit *>(w.editor(QLatin1String(field)))->text(); }

// The revenue unit is kept as the power's and the unit's court codes.
TEST_F(CadOrgaoSimTest, RevenueUnitTakesTheCourtCodesOfTheChosenUnit)
{
    abre(unidadeReceita());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Unidade Orçamentária para Receitas"));
    QString poder, unidade, nome;
    bool escolhe = true;
    // Stands in for the user in the lookup: it notes the current row's codes and name, and its
    // result tells the window whether a row was chosen. The locals are captured by reference, so
    // they must outlive every click that opens the lookup.
    const auto mostra = [&](JanelaPesquisa &p) {
        p.show();
        poder = p.valor(QStringLiteral("PODERTCE")).toString();
        unidade = p.valor(QStringLiteral("CODTCE")).toString();
        nome = p.valor(QStringLiteral("NOME")).toString();
        return escolhe;
    };
    w->setMostraPesquisa(mostra);
    QPushButton *procura = w->findChild<QPushButton *>(QStringLiteral("btKALDE_REC"));
    ASSERT_NE(procura, nullptr);
    EXPECT_FALSE(procura->isEnabled()) << "browse mode";
    clica("btnAlterar");
    // Works only after btnAlterar, because click() does nothing on a disabled button.
    procura->click();
    // Only the callback fills nome, so a lookup that never ran stops the test here.
    ASSERT_FALSE(nome.isEmpty());
    const QString esperado = shell::StrZero(poder, 2) + shell::StrZero(unidade, 2);
    EXPECT_EQ(texto(*w, "KALDE_REC"), esperado);
    EXPECT_EQ(texto(*w, "NOME"), nome);
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao());
    EXPECT_TRUE(captured.messages().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT KALDE_REC FROM CADCLI")).toString(), esperado);

    // Opened again, the stored codes name their unit.
    abre(unidadeReceita());
    w->setMostraPesquisa(mostra);
    EXPECT_EQ(texto(*w, "NOME"), nome);

    // Leaving the lookup without a choice empties both.
    escolhe = false;
    // The callback holds escolhe by reference, so the one already set now answers false.
    clica("btnAlterar");
    w->findChild<QPushButton *>(QStringLiteral("btKALDE_REC"))->click();
    EXPECT_TRUE(texto(*w, "KALDE_REC").isEmpty());
    EXPECT_TRUE(texto(*w, "NOME").isEmpty());
    clica("btnCancelar");
    // The emptied fields were never confirmed, so the table still has the codes saved earlier.
    EXPECT_EQ(scalar(QStringLiteral("SELECT KALDE_REC FROM CADCLI")).toString(), esperado);
}

TEST_F(CadOrgaoSimTest, RevenueUnitRefusedSaveIsShownAndStaysInEdit)
{
    db.exec({QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Unidade recusada'"),
             QStringLiteral("CREATE TRIGGER CADCLI_RECUSA FOR CADCLI ACTIVE BEFORE UPDATE POSITION 5 AS "
                            "BEGIN IF (NEW.KALDE_REC = '9999') THEN EXCEPTION E_RECUSADO; END")});
    abre(unidadeReceita());
    clica("btnAlterar");
    // Typed straight into the editor, without the lookup, to send exactly the code the trigger
    // refuses.
    qobject_cast<QLineEdit *>(w->editor(QStringLiteral("KALDE_REC")))->setText(QStringLiteral("9999"));
    clica("btnConfirmar");
    ASSERT_FALSE(captured.messages().isEmpty());
    EXPECT_TRUE(captured.messages().last().text.contains(QStringLiteral("Unidade recusada")));
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(texto(*w, "KALDE_REC"), QStringLiteral("9999"));
    EXPECT_NE(scalar(QStringLiteral("SELECT COALESCE(KALDE_REC, '') FROM CADCLI")).toString(), QStringLiteral("9999"));
}

} // namespace
