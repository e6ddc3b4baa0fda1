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
    /// whose required positions are blank).
    void clicaFora(QWidget *e)
    {
        for (const CampoDef &campo : w->cadastro()->def().campos) {
            auto *outro = qobject_cast<QLineEdit *>(w->editor(campo.field));
            if (outro && outro != e && outro->isEnabled() && !outro->isReadOnly()) {
                outro->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
        ASSERT_FALSE(e->hasFocus());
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

struct Mascara {
    const char *nome;
    CadastroDef (*tela)();
    const char *field;
    const char *rotulo;
    const char *parcial;
    const char *inteiro;
    const char *gravado;
};

void PrintTo(const Mascara &m, std::ostream *os) { *os << m.nome; }

class MascaraIncompleta : public ValoresInteiros, public ::testing::WithParamInterface<Mascara> {};

// Every masked editor of the registrations: part of a document or phone was
// stored without its blank positions ("12.345.678/-") and without a word.
TEST_P(MascaraIncompleta, PartlyTypedMaskedValueIsRefusedOnLeavingAndSavingAndNeverStoredShortened)
{
    const Mascara &m = GetParam();
    abreAtiva(m.tela());
    clica("btnAlterar");
    ASSERT_TRUE(emEdicao());
    const QVariant antes = gravado(QLatin1String(m.field));
    auto *e = qobject_cast<EditMascara *>(w->editor(QLatin1String(m.field)));
    ASSERT_NE(e, nullptr);
    const QString aviso = QStringLiteral("O campo \"%1\" está incompleto: digite todos os dígitos ou deixe-o em branco.")
                              .arg(QString::fromUtf8(m.rotulo));

    tecla(e, QLatin1String(m.parcial));
    clicaFora(e);
    EXPECT_EQ(textos(), QStringList{aviso});
    EXPECT_TRUE(e->hasFocus()) << "the field keeps the focus";

    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{aviso});
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(gravado(QLatin1String(m.field)), antes) << "nothing stored";

    captured.messages().clear();
    tecla(e, QLatin1String(m.inteiro));
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gravado(QLatin1String(m.field)).toString(), QString::fromUtf8(m.gravado));
}

INSTANTIATE_TEST_SUITE_P(
    EveryMaskedEditor, MascaraIncompleta,
    ::testing::Values(Mascara{"BodyCnpj", &cadOrgao, "CGC", "CNPJ", "12345678", "12345678000195", "12.345.678/0001-95"},
                      Mascara{"ManagerCpf", &cadGestor, "CPF", "CPF", "389104", "38910427361", "389.104.273-61"},
                      Mascara{"EntityPhone", &cadOrgaoSim, "FONE", "Fone do Orgão", "853333", "8533334444",
                              "(85)3333-4444"},
                      Mascara{"EntityFax", &cadOrgaoSim, "FAX", "Fax do Orgão", "8533", "8532221111", "(85)3222-1111"}),
    [](const ::testing::TestParamInfo<Mascara> &info) { return std::string(info.param.nome); });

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

struct DataDigitada {
    const char *nome;
    CadastroDef (*tela)();
    const char *field;
    const char *rotulo;
};

void PrintTo(const DataDigitada &d, std::ostream *os) { *os << d.nome; }

class DataInexistente : public ValoresInteiros, public ::testing::WithParamInterface<DataDigitada> {};

// "31022023" typed in a date was saved as 28/02/2023 with "Registro Gravado
// com Sucesso!".
TEST_P(DataInexistente, ImpossibleDateIsRefusedOnLeavingAndSavingNamingTheField)
{
    const DataDigitada &d = GetParam();
    abreAtiva(d.tela());
    w->setMostraPesquisa([](JanelaPesquisa &) { return false; });
    clica("btnAlterar");
    ASSERT_TRUE(emEdicao());
    const QVariant antes = gravado(QLatin1String(d.field));
    auto *e = qobject_cast<TEvDBDateEdit *>(w->editor(QLatin1String(d.field)));
    ASSERT_NE(e, nullptr);
    const QString aviso = QStringLiteral("A data 31/02/2023 do campo \"%1\" não existe. Digite uma data válida.")
                              .arg(QString::fromUtf8(d.rotulo));

    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("31022023"));
    sai(e);
    EXPECT_EQ(textos(), QStringList{aviso});
    EXPECT_TRUE(e->hasFocus());
    EXPECT_EQ(e->maskedText(), QStringLiteral("31/02/2023")) << "never changed into another date";

    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{aviso});
    EXPECT_TRUE(emEdicao());
    EXPECT_EQ(gravado(QLatin1String(d.field)), antes) << "nothing stored";

    captured.messages().clear();
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("28022023"));
    sai(e);
    clica("btnConfirmar");
    EXPECT_FALSE(emEdicao()) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(gravado(QLatin1String(d.field)).toDate(), QDate(2023, 2, 28));
}

INSTANTIATE_TEST_SUITE_P(
    EveryDateEditor, DataInexistente,
    ::testing::Values(DataDigitada{"CommitteeMemberAdmission", &rpps::comiteMembros, "DATA_ADMISSAO", "Data Admissão"},
                      DataDigitada{"ManagerStart", &cadGestor, "DT_INICIO", "Data Inicial"},
                      DataDigitada{"InstalmentTerm", &rpps::parcelamento, "DATA_TERMO", "Data do Termo"}),
    [](const ::testing::TestParamInfo<DataDigitada> &info) { return std::string(info.param.nome); });

} // namespace
