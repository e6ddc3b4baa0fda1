// What an editor holds reaches the database whole or not at all: a masked
// value typed in part and a date that does not exist are refused on leaving
// and on saving, naming the field; nothing is stored shortened or changed.
#include "janela_cadastro.h"

#include "db_date_edit.h"
#include "edit_mascara.h"
#include "record_set.h"
#include "tela_fixture.h"
#include "telas_cadastro.h"
#include "telas_rpps.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

using namespace registrations;

namespace {

class ValoresInteiros : public TelaCadastroFD {
protected:
    void abreAtiva(const CadastroDef &def)
    {
        abre(def);
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    /// Types into the editor key by key, as a user does, from its first position.
    void tecla(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->selectAll();
        e->del();
        e->home(false);
        QTest::keyClicks(e, texto);
    }
    /// The focus leaves the editor the way Tab takes it.
    void sai(QWidget *e)
    {
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    /// The field as the database holds it for the current row (found by its key).
    /// The user clicks another editor (Tab does not leave a masked edit
    /// whose required positions are blank); a refused value takes the focus
    /// back.
    void clicaFora(QWidget *e)
    {
        for (const CampoDef &campo : w->cadastro()->def().campos) {
            auto *outro = qobject_cast<QLineEdit *>(w->editor(campo.field));
            if (outro && outro != e && outro->isEnabled() && !outro->isReadOnly()) {
                outro->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QVariant gravado(const QString &field)
    {
        RecordSet *rs = w->cadastro()->dados();
        QStringList condicoes;
        for (const QString &chave : rs->keyFields()) {
            const QVariant v = rs->oldValue(rs->currentRow(), chave);
            const QString literal = v.typeId() == QMetaType::QString ? QLatin1Char('\'') + v.toString() + QLatin1Char('\'')
                                                                     : v.toString();
            condicoes << chave + QStringLiteral(" = ") + literal;
        }
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                          .arg(field, rs->baseTable(), condicoes.join(QStringLiteral(" AND "))));
    }
};

struct Recusa {
    const char *nome;
    CadastroDef (*tela)();
    const char *field;
    const char *recusado;  ///< typed, refused
    const char *aviso;     ///< the message naming the field
    const char *aceito;    ///< typed then, stored
    QVariant gravado;
};

void PrintTo(const Recusa &r, std::ostream *os) { *os << r.nome; }

class ValorRecusado : public ValoresInteiros, public ::testing::WithParamInterface<Recusa> {};

// Every masked editor of the registrations stored part of a document or
// phone without its blank positions ("12.345.678/-") and without a word; a
// date that does not exist ("31022023") was saved as 28/02/2023 with
// "Registro Gravado com Sucesso!".
TEST_P(ValorRecusado, RefusedOnLeavingAndSavingNamingTheFieldAndNeverStoredChanged)
{
    const Recusa &r = GetParam();
    abreAtiva(r.tela());
    w->setMostraPesquisa([](JanelaPesquisa &) { return false; });
    clica("btnAlterar");
    ASSERT_TRUE(emEdicao());
    const QVariant antes = gravado(QLatin1String(r.field));
    auto *e = qobject_cast<QLineEdit *>(w->editor(QLatin1String(r.field)));
    ASSERT_NE(e, nullptr);
    const QString aviso = QString::fromUtf8(r.aviso);

    tecla(e, QLatin1String(r.recusado));
    const QString digitado = e->displayText();
    clicaFora(e);
    EXPECT_EQ(textos(), QStringList{aviso});
    EXPECT_TRUE(e->hasFocus()) << "the field keeps the focus";
    EXPECT_EQ(e->displayText(), digitado) << "kept as typed";

    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{aviso});
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(gravado(QLatin1String(r.field)), antes) << "nothing stored";

    captured.messages().clear();
    tecla(e, QLatin1String(r.aceito));
    clicaFora(e);
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gravado(QLatin1String(r.field)), r.gravado);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMaskedAndDateEditor, ValorRecusado,
    ::testing::Values(
        Recusa{"BodyCnpj", &cadOrgao, "CGC", "12345678",
               "O campo \"CNPJ\" está incompleto: digite todos os dígitos ou deixe-o em branco.", "12345678000195",
               QStringLiteral("12.345.678/0001-95")},
        Recusa{"ManagerCpf", &cadGestor, "CPF", "389104",
               "O campo \"CPF\" está incompleto: digite todos os dígitos ou deixe-o em branco.", "38910427361",
               QStringLiteral("389.104.273-61")},
        Recusa{"EntityPhone", &cadOrgaoSim, "FONE", "853333",
               "O campo \"Fone do Orgão\" está incompleto: digite todos os dígitos ou deixe-o em branco.", "8533334444",
               QStringLiteral("(85)3333-4444")},
        Recusa{"EntityFax", &cadOrgaoSim, "FAX", "8533",
               "O campo \"Fax do Orgão\" está incompleto: digite todos os dígitos ou deixe-o em branco.", "8532221111",
               QStringLiteral("(85)3222-1111")},
        Recusa{"CommitteeMemberAdmission", &rpps::comiteMembros, "DATA_ADMISSAO", "31022023",
               "A data 31/02/2023 do campo \"Data Admissão\" não existe. Digite uma data válida.", "28022023",
               QDate(2023, 2, 28)},
        Recusa{"ManagerStart", &cadGestor, "DT_INICIO", "31022023",
               "A data 31/02/2023 do campo \"Data Inicial\" não existe. Digite uma data válida.", "28022023",
               QDate(2023, 2, 28)},
        Recusa{"InstalmentTerm", &rpps::parcelamento, "DATA_TERMO", "31/4/2023",
               "A data 31/04/2023 do campo \"Data do Termo\" não existe. Digite uma data válida.", "30042023",
               QDate(2023, 4, 30)}),
    [](const ::testing::TestParamInfo<Recusa> &info) { return std::string(info.param.nome); });

// The entity's phone: the area code may be left blank, the number's eight
// digits are required ("(85)3333-" was stored).
TEST_F(ValoresInteiros, EntityPhoneRequiresTheEightDigitsOfTheNumber)
{
    abreAtiva(cadOrgaoSim());
    clica("btnAlterar");
    auto *fone = qobject_cast<EditMascara *>(w->editor(QStringLiteral("FONE")));
    ASSERT_NE(fone, nullptr);
    tecla(fone, QStringLiteral("853333"));
    EXPECT_TRUE(fone->incompleto());
    tecla(fone, QString());
    fone->setCursorPosition(4); // past the area code
    QTest::keyClicks(fone, QStringLiteral("33334444"));
    EXPECT_FALSE(fone->incompleto()) << fone->displayText().toStdString();
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gravado(QStringLiteral("FONE")).toString(), QStringLiteral("(  )3333-4444")) << "kept whole";
}

} // namespace
