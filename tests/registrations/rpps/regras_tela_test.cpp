// The pension-regime screens' checks on leaving a field and on saving,
// another user's change met by a save, and the words of an empty list.
#include "rpps_fixture.h"

#include "telas_rpps.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace registrations;
using namespace registrations::rpps;

using RppsRegras = RppsTela;

namespace {

const QString kCpfInvalido = QStringLiteral("CPF do Membro Inválido!");

int vezes(const QStringList &textos, const QString &texto) { return int(textos.count(texto)); }

} // namespace

// Once: a second leave of the CPF field with a refused value said nothing
// (the editor reports its end only when its text changed).
TEST_F(RppsRegras, EveryLeaveOfTheMembersCpfChecksIt)
{
    abre(comiteMembros());
    clica("btnInserir");
    QLineEdit *cpf = edit(QStringLiteral("CPF"));
    const auto saiComTab = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    };
    digita(QStringLiteral("CPF"), QStringLiteral("123.456.789-00"));
    saiComTab();
    EXPECT_EQ(vezes(textos(), kCpfInvalido), 1);
    EXPECT_TRUE(cpf->hasFocus());
    EXPECT_EQ(cpf->selectedText(), cpf->text()) << "the refused value is selected, to be typed over";

    // Left again as it is: checked again.
    saiComTab();
    EXPECT_EQ(vezes(textos(), kCpfInvalido), 2);
    EXPECT_TRUE(cpf->hasFocus());

    // A second invalid number typed over the first.
    RppsTela::teclas(cpf, QStringLiteral("111.444.777-00"));
    EXPECT_EQ(cpf->text(), QStringLiteral("111.444.777-00"));
    saiComTab();
    EXPECT_EQ(vezes(textos(), kCpfInvalido), 3);
    EXPECT_TRUE(cpf->hasFocus());

    // A valid one lets the user go on.
    RppsTela::teclas(cpf, QStringLiteral("111.444.777-35"));
    saiComTab();
    EXPECT_EQ(vezes(textos(), kCpfInvalido), 3);
    EXPECT_FALSE(cpf->hasFocus());
    EXPECT_EQ(textos().size(), 3) << textos().join(QLatin1Char('\n')).toStdString();
}

// A rule an editor checks when left is checked by the save again, even
// when the screen declares no such rule of its own.
TEST_F(RppsRegras, SaveChecksEveryCheckedFieldAgain)
{
    CadastroDef def = comiteMembros();
    def.regras.removeIf([](const RegraDef &r) { return r.mensagem == kCpfInvalido; });
    abre(def);
    clica("btnInserir");
    digita(QStringLiteral("COD_COMITE"), QStringLiteral("1"));
    digita(QStringLiteral("COD_MEMBRO"), QStringLiteral("3"));
    data(QStringLiteral("DATA_ADMISSAO"), QStringLiteral("01032023"));
    data(QStringLiteral("DATA_REF"), QStringLiteral("31032023"));
    digita(QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("45"));
    digita(QStringLiteral("NOME"), QStringLiteral("Raimundo Nonato Freitas"));
    // Typed without leaving the field (no check on leaving ran).
    edit(QStringLiteral("CPF"))->setText(QStringLiteral("123.456.789-00"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{kCpfInvalido});
    EXPECT_TRUE(emEdicao());
    EXPECT_TRUE(w->editor(QStringLiteral("CPF"))->hasFocus());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_COMITE_MEMBROS")).toInt(), 2);

    edit(QStringLiteral("CPF"))->setText(QStringLiteral("111.444.777-35"));
    captured.messages().clear();
    clica("btnConfirmar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT CPF FROM RPPS_COMITE_MEMBROS WHERE COD_MEMBRO = 3")).toString(),
              QStringLiteral("111.444.777-35"));
}

// Once: the second of two saves of the same row silently overwrote the
// first user's change ("Registro Gravado com Sucesso!").
TEST_F(RppsRegras, AnotherUsersChangeSinceTheRowWasReadFailsTheSave)
{
    struct Caso {
        const char *nome;
        CadastroDef (*tela)();
        QString tabela;
        QString chave;
        QString outroUsuario; ///< the column the other user changed, and its new value
        QString valorOutro;
        QString editado; ///< the column this user changes
        QString valorEditado;
    };
    const Caso casos[] = {
        {"committee", &comite, QStringLiteral("RPPS_COMITE"), QStringLiteral("COD_COMITE"), QStringLiteral("CPF_GESTOR"),
         QStringLiteral("'512.873.064-62'"), QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("1021")},
        {"council", &conselho, QStringLiteral("RPPS_CONSELHO"), QStringLiteral("COD_CONSELHO"), QStringLiteral("NUM_INSTR_LEGAL"),
         QStringLiteral("1021"), QStringLiteral("NUM_INSTR_LEGAL"), QStringLiteral("45")},
        {"investment", &investimento, QStringLiteral("RPPS_INVESTIMENTO"), QStringLiteral("COD_INVEST"),
         QStringLiteral("CNPJ_FUNDO"), QStringLiteral("'11.222.333/0001-81'"), QStringLiteral("ENTIDADE"),
         QStringLiteral("2")},
        {"legislation", &legislacao, QStringLiteral("RPPS_LEGISLACAO"), QStringLiteral("NUM_INSTR_LEGAL"),
         QStringLiteral("NUM_LEGIS_REVOG"), QStringLiteral("'77'"), QStringLiteral("NUM_LEGIS_REVOG"), QStringLiteral("88")},
        // A screen that locates its row by the changed fields: the same field.
        {"committee member", &comiteMembros, QStringLiteral("RPPS_COMITE_MEMBROS"), QStringLiteral("COD_MEMBRO"),
         QStringLiteral("TELEFONE"), QStringLiteral("'85999990000'"), QStringLiteral("TELEFONE"), QStringLiteral("85988887777")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        abre(c.tela());
        const int chave = c.tabela == QLatin1String("RPPS_LEGISLACAO") ? 1021 : 1;
        vaiPara({c.chave}, {chave});
        clica("btnAlterar");
        digita(c.editado, c.valorEditado);
        {
            TestConnection outro(db.open(QStringLiteral("outro")), QStringLiteral("outro"));
            QSqlQuery q(outro.db());
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5")
                                   .arg(c.tabela, c.outroUsuario, c.valorOutro, c.chave)
                                   .arg(chave)));
        }
        captured.messages().clear();
        clica("btnConfirmar");
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Erro ao Gravar o Registro!\r\rRegistro não encontrado ou alterado "
                                                       "por outro usuário (tabela %1).")
                                            .arg(c.tabela)});
        EXPECT_TRUE(emEdicao()) << "the form keeps the user's values in edit";
        EXPECT_EQ(edit(c.editado)->text(), c.valorEditado);
        QString esperado = c.valorOutro;
        esperado.remove(QLatin1Char('\''));
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(c.outroUsuario, c.tabela, c.chave).arg(chave))
                      .toString(),
                  esperado);
        clica("btnCancelar");
        w.reset();
    }
}

TEST_F(RppsRegras, AnEmptyListSaysThereIsNothingToAlterOrDelete)
{
    db.exec({QStringLiteral("DELETE FROM RPPS_PARCELAMENTO")});
    abre(parcelamento());
    ASSERT_EQ(w->cadastro()->dados()->rowCount(), 0);
    clica("btnAlterar");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Não há Registros para Alterar!")});
    EXPECT_FALSE(emEdicao());
    captured.messages().clear();
    clica("btnExcluir");
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Não há Registros para Excluir!")});
    EXPECT_TRUE(captured.sink.questions.isEmpty());
    w.reset();

    // With a row, the delete asks the pension-regime question first.
    abre(legislacao());
    vaiPara({QStringLiteral("NUM_INSTR_LEGAL")}, {1021});
    captured.sink.answers = {shell::MessageButton::No};
    clica("btnExcluir");
    ASSERT_EQ(captured.sink.questions.size(), 1);
    EXPECT_EQ(captured.sink.questions.last().message.text, QStringLiteral("Deseja realmente Excluir o Registro?"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_LEGISLACAO WHERE NUM_INSTR_LEGAL = 1021")).toInt(), 1);
}

// Cancelar drops what was typed: going to it is no leaving of the field.
TEST_F(RppsRegras, CancelWithARefusedCpfInItsFieldCancels)
{
    abre(comiteMembros());
    clica("btnInserir");
    digita(QStringLiteral("CPF"), QStringLiteral("123.456.789-00"));
    ASSERT_TRUE(edit(QStringLiteral("CPF"))->hasFocus());
    QTest::mouseClick(w->botao(QStringLiteral("btnCancelar")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(emEdicao());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RPPS_COMITE_MEMBROS")).toInt(), 2);
}
