// Entities completed for OR 103: changed only, saved or refused openly.
#include "janela_cadastro.h"

#include "combo_valor.h"
#include "data_modules.h"
#include "edit_mascara.h"
#include "telas_cadastro.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

class CadOrgaoSimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        dm = std::make_unique<shell::Tdm>();
        ASSERT_TRUE(dm->open());
        w = std::make_unique<JanelaCadastro>(cadOrgaoSim());
        w->show();
        ASSERT_TRUE(w->cadastro()->dados()->isOpen());
    }
    void TearDown() override
    {
        w.reset();
        dm.reset();
    }
    void clica(const char *botao)
    {
        QPushButton *b = w->botao(QLatin1String(botao));
        ASSERT_NE(b, nullptr) << botao;
        ASSERT_TRUE(b->isEnabled()) << botao;
        b->click();
    }
    QVariant scalar(const QString &sql)
    {
        TestConnection check(db.open(QStringLiteral("check")), QStringLiteral("check"));
        return check.scalar(sql);
    }
    bool emEdicao() { return w->botao(QStringLiteral("btnConfirmar"))->isEnabled(); }
    int empresaAtual() { return w->cadastro()->dados()->fieldValue(QStringLiteral("EMPRESA")).toInt(); }

    TestYearDb db;
    CapturedMessages captured;
    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<JanelaCadastro> w;
};

TEST_F(CadOrgaoSimTest, AltersAnEntityWithPhoneMaskAndPowerList)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro de Orgãos para o TCE - Arquivo \"OR.BAS - 103\""));
    EXPECT_EQ(w->botao(QStringLiteral("btnInserir")), nullptr) << "entities are never added here";
    EXPECT_EQ(w->botao(QStringLiteral("btnExcluir")), nullptr);
    const int total = scalar(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).toInt();
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("pnMsg"))->text(), QStringLiteral(".: %1 Registros encontrados.").arg(total));
    auto *poder = qobject_cast<ComboValor *>(w->editor(QStringLiteral("PODER")));
    ASSERT_NE(poder, nullptr);
    EXPECT_EQ(poder->count(), scalar(QStringLiteral("SELECT COUNT(*) FROM TABPODER")).toInt());

    clica("btnAlterar");
    ASSERT_TRUE(emEdicao());
    const int empresa = empresaAtual();
    qobject_cast<QLineEdit *>(w->editor(QStringLiteral("BAIRRO")))->setText(QStringLiteral("Centro Novo"));
    auto *fone = qobject_cast<EditMascara *>(w->editor(QStringLiteral("FONE")));
    ASSERT_NE(fone, nullptr);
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
    db.exec({QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Entidade recusada'"),
             QStringLiteral("CREATE TRIGGER TABEMPRESA_RECUSA FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 5 AS "
                            "BEGIN IF (NEW.BAIRRO = 'Recusado') THEN EXCEPTION E_RECUSADO; END")});
    clica("btnAlterar");
    const int empresa = empresaAtual();
    qobject_cast<QLineEdit *>(w->editor(QStringLiteral("BAIRRO")))->setText(QStringLiteral("Recusado"));
    clica("btnConfirmar");
    ASSERT_FALSE(captured.messages().isEmpty());
    EXPECT_TRUE(captured.messages().last().text.contains(QStringLiteral("Entidade recusada")));
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(qobject_cast<QLineEdit *>(w->editor(QStringLiteral("BAIRRO")))->text(), QStringLiteral("Recusado"));
    EXPECT_NE(scalar(QStringLiteral("SELECT COALESCE(BAIRRO, '') FROM TABEMPRESA WHERE EMPRESA = %1").arg(empresa)).toString(),
              QStringLiteral("Recusado"));
}

} // namespace
