// What the browse/edit window keeps and refuses: stored values it cannot
// show as they are, inserts cancelled, texts wider than their columns and
// searches built from the declaration.
#include "janela_cadastro.h"

#include "combo_valor.h"
#include "data_modules.h"
#include "record_set.h"
#include "telas_cadastro.h"
#include "tela_fixture.h"
#include "test_helpers.h"
#include "vorn_db_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace registrations;

namespace {

class FormularioTest : public TelaCadastroFD {
protected:
    ComboValor *combo(const QString &field) { return qobject_cast<ComboValor *>(w->editor(field)); }
    QLineEdit *pesquisa() { return w->findChild<QLineEdit *>(QStringLiteral("EdPesquisar")); }
    void pesquisar(const QString &texto, bool porCodigo)
    {
        w->findChild<QRadioButton *>(porCodigo ? QStringLiteral("rbCodigo") : QStringLiteral("rbDescricao"))->setChecked(true);
        pesquisa()->setText(texto);
        clica("btnPesquisar");
    }
    /// Pastes a text the way a user does, through the clipboard.
    static void cola(QLineEdit *edit, const QString &texto)
    {
        QApplication::clipboard()->setText(texto);
        edit->clear();
        edit->paste();
    }
};

// Once: removing the cancelled row moved the grid's current row, which posted
// the insert ("O Campo 'NOME' deve ser preenchido!!").
TEST_F(FormularioTest, CancelledInsertIsDroppedWithoutAPostOrAMessage)
{
    struct Caso {
        const char *nome;
        CadastroDef (*tela)();
        const char *tabela;
        const char *campo;
    };
    for (const Caso &c : {Caso{"bodies", &cadOrgao, "TABEMPRESA", "NOME"},
                          Caso{"payroll types", &tiposFolha, "TCMCE_FOLHA", nullptr}}) {
        SCOPED_TRACE(c.nome);
        abre(c.tela());
        const int linhas = w->cadastro()->dados()->rowCount();
        const int noBanco = scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.tabela))).toInt();
        w->grade()->setFocus();
        clica("btnInserir");
        if (c.campo)
            digita(QLatin1String(c.campo), QStringLiteral("Fundo Municipal de Cultura"));
        clica("btnCancelar");
        EXPECT_TRUE(textos().isEmpty()) << textos().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(emEdicao());
        EXPECT_EQ(w->cadastro()->dados()->rowCount(), linhas);
        EXPECT_EQ(w->cadastro()->dados()->changeCount(), 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.tabela))).toInt(), noBanco);
        w.reset();
        captured.messages().clear();
    }
}

// Once: a code outside a drop-down came back NULL after a save that changed
// another field, and a document stored without its mask's punctuation came
// back with it.
TEST_F(FormularioTest, StoredValuesTheFormCannotShowAreKeptWhenAnotherFieldChanges)
{
    db.exec({QStringLiteral("UPDATE TCMCE_GEST SET INGRESSO = 'X', VINCULO = 'Z', CARGO = '77', TIPO = '9' WHERE PK_TCMCE_GEST = 1"),
             QStringLiteral("UPDATE TABEMPRESA SET TIPO_TCE = 15, CGC = '07582614000178' WHERE EMPRESA = 1"),
             QStringLiteral("UPDATE TCMCE_RESP SET GESTOR_CARGO = '77' WHERE CODIGO = 1")});
    struct Caso {
        const char *nome;
        CadastroDef (*tela)();
        QString chave;
        QVariant valorChave;
        QString alterado;
        QString consulta; ///< the kept columns, concatenated, of the row
        QString mantido;
        QStringList combos; ///< showing their stored value as an extra item
    };
    const Caso casos[] = {
        {"managers", &cadGestor, QStringLiteral("PK_TCMCE_GEST"), 1, QStringLiteral("NUMEXP"),
         QStringLiteral("SELECT INGRESSO || VINCULO || CARGO || TIPO || CPF FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 1"),
         QStringLiteral("XZ779457.821.633-05"),
         {QStringLiteral("INGRESSO"), QStringLiteral("VINCULO"), QStringLiteral("CARGO"), QStringLiteral("TIPO")}},
        {"bodies", &cadOrgao, QStringLiteral("EMPRESA"), 1, QStringLiteral("BAIRRO"),
         QStringLiteral("SELECT TIPO_TCE || '/' || CGC FROM TABEMPRESA WHERE EMPRESA = 1"), QStringLiteral("15/07582614000178"),
         {QStringLiteral("TIPO_TCE")}},
        {"entities of OR 103", &cadOrgaoSim, QStringLiteral("EMPRESA"), 1, QStringLiteral("ENDERECO"),
         QStringLiteral("SELECT TIPO_TCE || '/' || CGC FROM TABEMPRESA WHERE EMPRESA = 1"), QStringLiteral("15/07582614000178"),
         {QStringLiteral("TIPO_TCE")}},
        {"responsible persons", &responsaveis, QStringLiteral("CODIGO"), 1, QStringLiteral("CONT_CRC"),
         QStringLiteral("SELECT GESTOR_CARGO FROM TCMCE_RESP WHERE CODIGO = 1"), QStringLiteral("77"),
         {QStringLiteral("GESTOR_CARGO")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        abre(c.tela());
        vaiPara({c.chave}, {c.valorChave});
        for (const QString &f : c.combos) {
            ASSERT_NE(combo(f), nullptr) << f.toStdString();
            EXPECT_EQ(combo(f)->currentText(), ComboValor::textoForaDaLista(valor(f).toString())) << f.toStdString();
        }
        clica("btnAlterar");
        digita(c.alterado, QStringLiteral("ALTERADO"));
        clica("btnConfirmar");
        EXPECT_FALSE(emEdicao()) << textos().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(scalar(c.consulta).toString(), c.mantido);
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1")
                             .arg(c.alterado, w->cadastro()->def().baseTable, c.chave))
                      .toString(),
                  QStringLiteral("ALTERADO"));
        w.reset();
    }
}

TEST_F(FormularioTest, ACodeOutsideTheListStaysUntilTheUserPicksAnother)
{
    db.exec({QStringLiteral("UPDATE TCMCE_GEST SET CARGO = '77' WHERE PK_TCMCE_GEST = 1")});
    abre(cadGestor());
    vaiPara({QStringLiteral("PK_TCMCE_GEST")}, {1});
    ComboValor *cargo = combo(QStringLiteral("CARGO"));
    const int itens = cargo->count();
    EXPECT_GE(cargo->itemForaDaLista(), 0);
    clica("btnAlterar");
    // The user picks "03 - Secretário" from the list: the outsider goes.
    const int secretario = cargo->findData(QStringLiteral("03"));
    ASSERT_GE(secretario, 0);
    cargo->setCurrentIndex(secretario);
    emit cargo->activated(secretario);
    EXPECT_EQ(cargo->itemForaDaLista(), -1);
    EXPECT_EQ(cargo->count(), itens - 1);
    clica("btnConfirmar");
    EXPECT_EQ(scalar(QStringLiteral("SELECT CARGO FROM TCMCE_GEST WHERE PK_TCMCE_GEST = 1")).toString(), QStringLiteral("03"));
    // Another row, with a code of the list, shows no outsider.
    vaiPara({QStringLiteral("PK_TCMCE_GEST")}, {2});
    EXPECT_EQ(cargo->itemForaDaLista(), -1);
    EXPECT_EQ(cargo->currentText(), QStringLiteral("02 - Presidente da Câmara"));
}

// Once: the bodies' "Nome" took 320 characters for its 80-character column
// (the driver's size in bytes) and the save failed with "string right
// truncation".
TEST_F(FormularioTest, EditorsTakeAtMostTheirColumnsWidth)
{
    struct Caso {
        const char *nome;
        CadastroDef (*tela)();
        QString field;
        int largura;
    };
    const Caso casos[] = {
        {"body name", &cadOrgao, QStringLiteral("NOME"), 80},
        {"body e-mail", &cadOrgao, QStringLiteral("EMAIL_EMPRESA"), 50},
        {"manager's expedient", &cadGestor, QStringLiteral("NUMEXP"), 12},
        {"responsible person's name", &responsaveis, QStringLiteral("GESTOR_NOME"), 40},
        {"works engineer", &cadObras, QStringLiteral("NOME_ENGENHEIRO_OBR"), 40},
        {"works company's tax number (14 typed)", &cadObras, QStringLiteral("CNPJ_EMP_ENGENHEIRO_OBR"), 14},
        {"per-diem agent", &cadDiarias, QStringLiteral("NOME"), 80},
    };
    const QString longo(400 * 1024 / 8, QLatin1Char('A'));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        abre(c.tela());
        clica("btnInserir");
        QWidget *e = w->editor(c.field);
        ASSERT_NE(e, nullptr);
        auto *edit = qobject_cast<QLineEdit *>(e);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), c.largura);
        cola(edit, longo);
        EXPECT_EQ(edit->text().size(), c.largura);
        clica("btnCancelar");
        w.reset();
    }
}

// Once: a 64 KB paste into the per-diem search failed with the engine's raw
// "string right truncation"; a name as wide as its column did too.
TEST_F(FormularioTest, SearchBoxTakesAtMostTheSearchedColumnsWidth)
{
    db.exec({QStringLiteral("UPDATE TCMCE_DIARIA SET NOME = '%1'").arg(QString(80, QLatin1Char('B')))});
    abre(cadDiarias());
    w->findChild<QRadioButton *>(QStringLiteral("rbDescricao"))->setChecked(true);
    EXPECT_EQ(pesquisa()->maxLength(), 80);
    cola(pesquisa(), QString(64 * 1024, QLatin1Char('B')));
    EXPECT_EQ(pesquisa()->text().size(), 80);
    clica("btnPesquisar");
    EXPECT_TRUE(textos().isEmpty()) << textos().join(QLatin1Char('\n')).toStdString();
    const int todas = scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_DIARIA T JOIN VIEWLIQ V ON V.PKEMP = T.PKEMP "
                                            "AND V.NUMSUB = T.NUMSUB"))
                          .toInt();
    ASSERT_GT(todas, 0);
    EXPECT_EQ(w->cadastro()->dados()->rowCount(), todas);
    // A commitment number: the digits of a 32-bit code.
    w->findChild<QRadioButton *>(QStringLiteral("rbCodigo"))->setChecked(true);
    EXPECT_EQ(pesquisa()->maxLength(), 10);
}

// Once: the filter went after the first WHERE of the SQL text, inside the
// budget unit's subquery ("Token unknown ... AND"), and the list stayed
// closed: Inserir and Alterar did nothing until the window was reopened.
TEST_F(FormularioTest, WorksSearchByCodeOrDescriptionThenInsertAndAlterWork)
{
    abre(cadObras());
    const int todas = w->cadastro()->dados()->rowCount();
    ASSERT_GT(todas, 1);
    const int codigo = scalar(QStringLiteral("SELECT MIN(CODIGO_OBR) FROM TCMCE_OBRA")).toInt();
    const QString descricao = scalar(QStringLiteral("SELECT DESCRICAO_OBR FROM TCMCE_OBRA WHERE CODIGO_OBR = %1").arg(codigo)).toString();
    struct Caso {
        QString texto;
        bool porCodigo;
        int linhas;
    };
    const Caso casos[] = {{QString::number(codigo), true, 1},
                          {descricao.mid(2, 8), false, scalar(QStringLiteral("SELECT COUNT(*) FROM TCMCE_OBRA WHERE "
                                                                             "DESCRICAO_OBR LIKE '%%1%'")
                                                                  .arg(descricao.mid(2, 8)))
                                                           .toInt()},
                          {QStringLiteral("nada assim"), false, 0},
                          {QString(), false, todas}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        captured.messages().clear();
        pesquisar(c.texto, c.porCodigo);
        EXPECT_TRUE(textos().isEmpty()) << textos().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(w->cadastro()->dados()->rowCount(), c.linhas);
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("pnMsg"))->text(),
                  QStringLiteral(".: %1 Registros encontrados.").arg(c.linhas));
    }
    pesquisar(QString::number(codigo), true);
    clica("btnAlterar");
    EXPECT_TRUE(emEdicao());
    clica("btnCancelar");
    clica("btnInserir");
    EXPECT_TRUE(emEdicao());
    clica("btnCancelar");
}

} // namespace
