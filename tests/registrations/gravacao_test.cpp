/*
 * Runs the save and delete functions against a test year database and checks what the tables, the
 * record set and the user messages look like afterwards. A test opens `rs` on the connection of
 * `dm`, changes a row, calls one of the functions and then reads the result back. The read goes
 * through a second connection, so an uncommitted change cannot pass for a saved one. Triggers
 * created during setup let a test choose between success and refusal just by the value it writes.
 */
#include "gravacao.h"

#include "data_modules.h"
#include "record_set.h"
#include "test_helpers.h"
#include "test_year_db.h"
#include "transaction_scope.h"

#include <gtest/gtest.h>

using namespace registrations;

namespace {

// The save sequences on the shared transaction of `dm`, with a trigger that
// refuses one name.
class GravacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        // The refusal comes from the database while the statement runs, so the save has already
        // begun its work when it fails. 'Recusado' is refused on insert and update, code '99' on
        // update alone.
        db.exec({QStringLiteral("CREATE EXCEPTION E_RECUSADO 'Nome recusado pelo banco'"),
                 QStringLiteral("CREATE TRIGGER TCMCE_RESP_RECUSA FOR TCMCE_RESP ACTIVE BEFORE INSERT OR UPDATE POSITION 5 AS "
                                "BEGIN IF (NEW.GESTOR_NOME = 'Recusado') THEN EXCEPTION E_RECUSADO; END"),
                 QStringLiteral("CREATE TRIGGER TABPODER_RECUSA FOR TABPODER ACTIVE BEFORE UPDATE POSITION 5 AS "
                                "BEGIN IF (NEW.CODTCE = '99') THEN EXCEPTION E_RECUSADO; END")});
        dm = std::make_unique<shell::Tdm>();
        ASSERT_TRUE(dm->open());
        rs.setConnection(dm->conexao());
    }
    void TearDown() override
    {
        // `dm` is destroyed here while `rs` still exists as a member, so the record set has to let
        // go of the connection first.
        rs.close();
        dm.reset();
    }

    // The ordering puts the lowest CODIGO first, and editaNome() changes the row that is current
    // after opening. nomeNoBanco() reads CODIGO = 1, so the two helpers speak of the same row only
    // while 1 is the lowest code.
    void abreResponsaveis()
    {
        rs.setSelectSql(QStringLiteral("SELECT CODIGO, GESTOR_NOME, PK_TCMCE_RESP, DB FROM TCMCE_RESP ORDER BY CODIGO"));
        rs.setBaseTable(QStringLiteral("TCMCE_RESP"));
        rs.setKeyFields({QStringLiteral("CODIGO")});
        rs.open();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run.
    void editaNome(const QString &nome)
    {
        ASSERT_TRUE(rs.edit());
        rs.setFieldValue(QStringLiteral("GESTOR_NOME"), nome);
    }
    // Reads through its own connection, which sees committed data only; asking `rs` would return
    // the edited value even after a rollback.
    QString nomeNoBanco()
    {
        TestConnection check(db.open(QStringLiteral("check")), QStringLiteral("check"));
        return check.scalar(QStringLiteral("SELECT GESTOR_NOME FROM TCMCE_RESP WHERE CODIGO = 1")).toString();
    }
    // Comparing the whole list checks the number and order of the messages along with their words.
    QStringList textos()
    {
        QStringList t;
        for (const shell::UserMessage &m : captured.messages())
            t << m.text;
        return t;
    }

    TestYearDb db;
    CapturedMessages captured;
    std::unique_ptr<shell::Tdm> dm;
    RecordSet rs;
};

TEST_F(GravacaoTest, SaveCommitsAndReadsTheRowsAgain)
{
    abreResponsaveis();
    editaNome(QStringLiteral("Gestor Novo"));
    EXPECT_TRUE(gravarRegistro(rs));
    EXPECT_EQ(nomeNoBanco(), QStringLiteral("Gestor Novo"));
    EXPECT_FALSE(rs.editing());
    EXPECT_EQ(rs.changeCount(), 0);
    EXPECT_FALSE(shell::TransactionScope::isActive(QStringLiteral("dm")));
    EXPECT_TRUE(captured.messages().isEmpty());
}

// Once: a refused save rolled back, said nothing and returned to browse mode.
TEST_F(GravacaoTest, RefusedSaveRollsBackShowsTheReasonAndKeepsTheEdit)
{
    abreResponsaveis();
    editaNome(QStringLiteral("Recusado"));
    EXPECT_FALSE(gravarRegistro(rs));
    EXPECT_FALSE(shell::TransactionScope::isActive(QStringLiteral("dm")));
    // The check is for "not the refused name" so that it does not depend on the name the test data
    // holds.
    EXPECT_NE(nomeNoBanco(), QStringLiteral("Recusado"));
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages().first().text.contains(QStringLiteral("Nome recusado pelo banco")));
    EXPECT_TRUE(rs.editing()) << "the window stays in edit mode";
    EXPECT_EQ(rs.fieldValue(QStringLiteral("GESTOR_NOME")).toString(), QStringLiteral("Recusado"));

    // The user corrects the name and saves again.
    rs.setFieldValue(QStringLiteral("GESTOR_NOME"), QStringLiteral("Aceito"));
    // There is no new call to edit() before this save: it works because the refused one left the
    // record in edit mode with its value.
    EXPECT_TRUE(gravarRegistro(rs));
    EXPECT_EQ(nomeNoBanco(), QStringLiteral("Aceito"));
}

TEST_F(GravacaoTest, CountedSaveReportsTheCountAndNeverLeavesTheTransactionOpen)
{
    abreResponsaveis();
    editaNome(QStringLiteral("Recusado"));
    EXPECT_FALSE(gravarContado(rs));
    // The count belongs to the latest save and does not add up: 1 after the refusal, 0 after the
    // corrected save below.
    EXPECT_EQ(Erros(), 1);
    EXPECT_FALSE(shell::TransactionScope::isActive(QStringLiteral("dm")));
    // This variant shows a fixed sentence, whereas gravarRegistro() passes on the text of the
    // database exception.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Erro ao Gravar o Registro!")});
    EXPECT_TRUE(rs.editing());

    captured.messages().clear();
    rs.setFieldValue(QStringLiteral("GESTOR_NOME"), QStringLiteral("Aceito"));
    EXPECT_TRUE(gravarContado(rs));
    EXPECT_EQ(Erros(), 0);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!")});
    EXPECT_EQ(nomeNoBanco(), QStringLiteral("Aceito"));
}

TEST_F(GravacaoTest, TransactionLeftOpenElsewhereIsReportedNotCommitted)
{
    abreResponsaveis();
    // Opens the transaction before the save does, so gravarRegistro() meets one it did not start.
    // Committing it would also commit whatever its owner had pending.
    shell::_Transacao(QStringLiteral("BEGIN"));
    editaNome(QStringLiteral("Gestor Novo"));
    EXPECT_FALSE(gravarRegistro(rs));
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages().first().text.contains(QStringLiteral("Já existe uma transação aberta")));
    EXPECT_TRUE(rs.editing());
    // The rollback has to come before the last check: a name committed by the save would survive
    // it and be found in the table.
    shell::_Transacao(QStringLiteral("ROLLBACK"));
    EXPECT_NE(nomeNoBanco(), QStringLiteral("Gestor Novo"));
}

TEST_F(GravacaoTest, CourtCodesReportSuccessOnlyAfterTheCommit)
{
    rs.setSelectSql(QStringLiteral("SELECT PODER, CODTCE FROM TABPODER ORDER BY PODER"));
    rs.setBaseTable(QStringLiteral("TABPODER"));
    rs.setKeyFields({QStringLiteral("PODER")});
    rs.setUpdateMode(UpdateMode::ChangedFields);
    rs.open();
    ASSERT_GE(rs.rowCount(), 2);
    // Row 0 gets an acceptable code and row 1 a refused one, so the save has one good change that
    // must not be kept on its own.
    rs.setData(rs.index(0, 1), QStringLiteral("11"));
    rs.setData(rs.index(1, 1), QStringLiteral("99")); // refused by the trigger
    EXPECT_FALSE(gravarCodigos(rs, QStringLiteral("Ocorreram erros e a operação foi cancelada")));
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages().first().text.startsWith(QStringLiteral("Ocorreram erros e a operação foi cancelada")));
    EXPECT_TRUE(captured.messages().first().text.contains(QStringLiteral("Nome recusado pelo banco")));
    EXPECT_EQ(rs.changeCount(), 2) << "the edits stay on screen";
    EXPECT_FALSE(shell::TransactionScope::isActive(QStringLiteral("dm")));
    {
        TestConnection check(db.open(QStringLiteral("check")), QStringLiteral("check"));
        // "11" was valid by itself; its absence shows that both rows are saved together or not at
        // all.
        EXPECT_NE(check.scalar(QStringLiteral("SELECT CODTCE FROM TABPODER WHERE PODER = '%1'")
                                   .arg(rs.value(0, QStringLiteral("PODER")).toString()))
                      .toString(),
                  QStringLiteral("11"));
    }

    captured.messages().clear();
    // Only the refused row is corrected. The "11" of row 0 is still pending from the first attempt
    // and goes out with this save.
    rs.setData(rs.index(1, 1), QStringLiteral("12"));
    EXPECT_TRUE(gravarCodigos(rs, QStringLiteral("falhou")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Alteração Salva Com Sucesso!")});

    // Nothing to save still commits and says so.
    captured.messages().clear();
    EXPECT_TRUE(gravarCodigos(rs, QStringLiteral("falhou")));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Alteração Salva Com Sucesso!")});
}

TEST_F(GravacaoTest, RefusedDeleteBringsTheRowBack)
{
    rs.setSelectSql(QStringLiteral("SELECT PODER, NOME FROM TABPODER ORDER BY PODER"));
    rs.setBaseTable(QStringLiteral("TABPODER"));
    rs.setKeyFields({QStringLiteral("PODER")});
    rs.open();
    const int antes = rs.rowCount();
    EXPECT_FALSE(excluirRegistro(rs)); // budget units refer to it
    EXPECT_EQ(rs.rowCount(), antes);
    // No change may stay pending after the refusal, or a later save would try the same delete
    // again.
    EXPECT_EQ(rs.changeCount(), 0);
    ASSERT_EQ(captured.messages().size(), 1);
    EXPECT_TRUE(captured.messages().first().text.contains(QStringLiteral("Erro de chave estrangeira")));
}

} // namespace
