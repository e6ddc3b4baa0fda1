// History tables: creation text, creation, widening and new columns.
#include "historico.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks how a history table follows from a record type's layout, and what happens when the table
// in the database does not match it. The tests build small record types over the layouts below,
// pass them to VerificarTabela, and then read Firebird's own catalog through colunas and formato,
// so a result is judged by what the database holds and not just by the returned flag. The format
// number shows whether a table was altered at all, even when its columns look the same afterwards.
QString semSql(const RunParams &) { return QString(); }

// Four fields give three columns here, because the one with a null format text is skipped. MES_REF
// and TipoDoc come in front, which makes the five columns of esperadas. The second number of "tam"
// sets the width: "tam:4,13" becomes 13 characters.
const RecordLayout kLayout{
    LineLayout("TST", "TH", "911", BaseFields::TipoDoc,
               {
                   {"Codigo", "tipo:n;tam:1,4", src::number("ID")},
                   {"Nome", "tipo:c;tam:1,40", src::string("NOME")},
                   {"Interno", nullptr, src::string("NOME")}, // never written: no column
                   {"Valor", "tipo:d;tam:4,13", src::decimal("VALOR", 2)},
               },
               "TipoDoc,Codigo"),
    semSql};
// A field without a maximum size.
const RecordLayout kSemTamanho{
    LineLayout("TST", "TZ", "912", BaseFields::TipoDoc, {{"Livre", "tipo:c", src::string("NOME")}}, nullptr), semSql};

// The record type keeps the layout pointer it is given, so the layout must outlive it, as the
// namespace constants do. Group, code and number form the table name: "TST", "TH" and "911" give
// KALDE_TST_TH911.
RecordType tipo(const RecordLayout *layout, const char *codigo, const char *numero)
{
    return {"TST", QLatin1String(codigo), QLatin1String(numero), QStringLiteral("Teste"), "PR", "O", layout};
}

// The defaulted comparison covers name, type and length, so comparing two vectors also checks
// column order and the letter case of names.
struct Coluna {
    QString nome;
    int tipo = 0;     // RDB$FIELD_TYPE: 37 VARCHAR, 14 CHAR, 8 INTEGER
    int tamanho = 0;  // characters
    bool operator==(const Coluna &) const = default;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stay in the same namespace as Coluna.
std::ostream &operator<<(std::ostream &os, const Coluna &c)
{
    return os << c.nome.toStdString() << ":" << c.tipo << ":" << c.tamanho;
}

class HistoricoTest : public ::testing::Test {
protected:
    // The members, con included, are already constructed when this runs; a failed assertion here
    // keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(db.isValid()); }

    /// Columns of a table in their position order.
    std::vector<Coluna> colunas(const QString &tabela)
    {
        QSqlQuery q(con.db());
        // Firebird pads catalog names with spaces, hence the TRIM, and keeps a null character
        // length for non-character types, hence the COALESCE to 0. The table name is matched
        // exactly, so callers must pass it in capitals.
        EXPECT_TRUE(q.prepare("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
                              "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                              "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"));
        q.addBindValue(tabela);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        std::vector<Coluna> out;
        while (q.next())
            out.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()});
        return out;
    }
    /// Format number of a table: every change of its columns raises it.
    int formato(const QString &tabela)
    {
        QSqlQuery q(con.db());
        q.prepare("SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?");
        q.addBindValue(tabela);
        q.exec();
        // No catalog row gives -1, which keeps a missing table apart from one whose format number
        // is 0.
        return q.next() ? q.value(0).toInt() : -1;
    }
    bool existe(const QString &tabela) { return formato(tabela) >= 0; }

    TestYearDb db;
    // Declared after db, so it is destroyed first and the connection does not outlive the database
    // object it came from.
    TestConnection con{db.open("historico"), "historico"};
    const RecordType tipoTeste = tipo(&kLayout, "TH", "911");
    // Names are in capitals because Firebird folds unquoted identifiers.
    const std::vector<Coluna> esperadas = {
        {"MES_REF", 37, 6}, {"TIPODOC", 37, 3}, {"CODIGO", 37, 4}, {"NOME", 37, 40}, {"VALOR", 37, 13}};
};

} // namespace

TEST_F(HistoricoTest, CreationTextOfGe101)
{
    const RecordType *ge = recordTypeByClass("TBASGE101");
    ASSERT_NE(ge, nullptr);
    // The text keeps the layout's letter case and ends its lines with CRLF. MES_REF is put in
    // front of the layout's fields.
    EXPECT_EQ(ExportarSQLTabela(*ge), QStringLiteral("CREATE TABLE KALDE_BAS_GE101 (\r\n"
                                                     "    MES_REF VARCHAR(6),\r\n"
                                                     "    TipoDoc VARCHAR(3),\r\n"
                                                     "    MuniCod VARCHAR(3),\r\n"
                                                     "    ExercOrc VARCHAR(6),\r\n"
                                                     "    CodUnidGest VARCHAR(2),\r\n"
                                                     "    CodOrg VARCHAR(2),\r\n"
                                                     "    CodUnidOrc VARCHAR(4),\r\n"
                                                     "    NumCpfGest VARCHAR(11),\r\n"
                                                     "    FormIngr VARCHAR(1),\r\n"
                                                     "    TipoRelac VARCHAR(1),\r\n"
                                                     "    NumExped VARCHAR(10),\r\n"
                                                     "    DtIniGest VARCHAR(8),\r\n"
                                                     "    DtRefDoc VARCHAR(6),\r\n"
                                                     "    NomeGest VARCHAR(40),\r\n"
                                                     "    DtFimGest VARCHAR(8),\r\n"
                                                     "    CodTipoCarg VARCHAR(2),\r\n"
                                                     "    OrdenDesp VARCHAR(1)\r\n"
                                                     ");"));
}

TEST_F(HistoricoTest, ColumnsComeFromTheExportedFieldsOnly)
{
    // Unlike the creation text, this list gives the names in capitals, ready to compare with the
    // catalog.
    EXPECT_EQ(colunasHistorico(tipoTeste),
              QList<ColunaHistorico>({{"MES_REF", 6}, {"TIPODOC", 3}, {"CODIGO", 4}, {"NOME", 40}, {"VALOR", 13}}));
    // A null layout gives an empty result in both functions instead of being dereferenced.
    EXPECT_TRUE(colunasHistorico(tipo(nullptr, "XX", "000")).isEmpty());
    EXPECT_TRUE(ExportarSQLTabela(tipo(nullptr, "XX", "000")).isEmpty());
}

TEST_F(HistoricoTest, FieldWithoutMaximumGetsOneCharacter)
{
    const RecordType t = tipo(&kSemTamanho, "TZ", "912");
    // "tipo:c" has no "tam", so the width falls back to 1.
    EXPECT_EQ(ExportarSQLTabela(t), QStringLiteral("CREATE TABLE KALDE_TST_TZ912 (\r\n    MES_REF VARCHAR(6),\r\n"
                                                   "    TipoDoc VARCHAR(3),\r\n    Livre VARCHAR(1)\r\n);"));
    QString error;
    EXPECT_TRUE(VerificarTabela(con.db(), t, &error)) << error.toStdString();
    EXPECT_EQ(colunas("KALDE_TST_TZ912"), std::vector<Coluna>({{"MES_REF", 37, 6}, {"TIPODOC", 37, 3}, {"LIVRE", 37, 1}}));
}

TEST_F(HistoricoTest, CreatesAMissingTableThenLeavesItAlone)
{
    ASSERT_FALSE(existe("KALDE_TST_TH911"));
    // Starts non-empty so that the check below proves a successful call clears it.
    QString error = "x";
    EXPECT_TRUE(VerificarTabela(con.db(), tipoTeste, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(colunas("KALDE_TST_TH911"), esperadas);

    const int antes = formato("KALDE_TST_TH911");
    EXPECT_TRUE(VerificarTabela(con.db(), tipoTeste, &error)) << error.toStdString();
    // An unneeded ALTER would raise the format even if it left the same columns, so the column
    // list alone would not reveal it.
    EXPECT_EQ(formato("KALDE_TST_TH911"), antes);
    EXPECT_EQ(colunas("KALDE_TST_TH911"), esperadas);
}

TEST_F(HistoricoTest, WidensChangesTypeAndAddsKeepingRowsAndOldColumns)
{
    // Names in another letter case, a narrower column, a CHAR column, a column
    // the layout no longer has, VALOR missing.
    db.exec({"CREATE TABLE KALDE_TST_TH911 (MES_REF VARCHAR(6), \"TipoDoc\" VARCHAR(3), CODIGO CHAR(4), "
             "NOME VARCHAR(20), ANTIGA VARCHAR(9))",
             "INSERT INTO KALDE_TST_TH911 VALUES ('01', '911', '7', 'ANA', 'velha')"});
    QString error;
    EXPECT_TRUE(VerificarTabela(con.db(), tipoTeste, &error)) << error.toStdString();
    // Existing columns keep their place and spelling: the quoted "TipoDoc" is matched to TIPODOC
    // without regard to case and not added twice. CODIGO goes from CHAR to VARCHAR, NOME from 20
    // to 40, ANTIGA stays, and VALOR is appended last.
    EXPECT_EQ(colunas("KALDE_TST_TH911"), std::vector<Coluna>({{"MES_REF", 37, 6},
                                                                {"TipoDoc", 37, 3},
                                                                {"CODIGO", 37, 4},
                                                                {"NOME", 37, 40},
                                                                {"ANTIGA", 37, 9},
                                                                {"VALOR", 37, 13}}));
    QSqlQuery q(con.db());
    ASSERT_TRUE(q.exec("SELECT MES_REF, CODIGO, NOME, ANTIGA, VALOR FROM KALDE_TST_TH911"));
    ASSERT_TRUE(q.next());
    // The value was stored in a CHAR(4), which pads "7" with spaces, and these can survive the
    // change to VARCHAR.
    EXPECT_EQ(q.value(1).toString().trimmed(), "7");
    EXPECT_EQ(q.value(2).toString(), "ANA");
    EXPECT_EQ(q.value(3).toString(), "velha");
    EXPECT_TRUE(q.value(4).isNull());
}

TEST_F(HistoricoTest, NarrowingIsRefusedButTheOtherColumnsAreStillAdapted)
{
    db.exec({"CREATE TABLE KALDE_TST_TH911 (MES_REF VARCHAR(6), TIPODOC VARCHAR(3), CODIGO VARCHAR(2), "
             "NOME VARCHAR(60))"});
    QString error;
    // NOME holds 60 characters and the layout asks for 40, which makes the call fail. CODIGO is
    // still widened from 2 to 4 and VALOR still added, so a false result does not mean that the
    // table was left untouched.
    EXPECT_FALSE(VerificarTabela(con.db(), tipoTeste, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(colunas("KALDE_TST_TH911"), std::vector<Coluna>({{"MES_REF", 37, 6},
                                                                {"TIPODOC", 37, 3},
                                                                {"CODIGO", 37, 4},
                                                                {"NOME", 37, 60},
                                                                {"VALOR", 37, 13}}));
}

TEST_F(HistoricoTest, AViewOfThatNameIsAFailure)
{
    // Firebird lists views beside tables in RDB$RELATIONS and lets them share no name, so the name
    // is taken but cannot serve as the history table.
    db.exec({"CREATE VIEW KALDE_TST_TH911 (MES_REF) AS SELECT CAST('01' AS VARCHAR(6)) FROM RDB$DATABASE"});
    QString error;
    EXPECT_FALSE(VerificarTabela(con.db(), tipoTeste, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(HistoricoTest, RecordTypeWithoutLayoutIsAFailureOfItsOwn)
{
    QString error;
    // Having nothing to create counts as a failure with a message, not as a silent success.
    EXPECT_FALSE(VerificarTabela(con.db(), tipo(nullptr, "XX", "000"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(existe("KALDE_TST_XX000"));
}

TEST_F(HistoricoTest, EveryRecordTypeWithALayoutGetsItsTable)
{
    VerificarTabelas(con.db());
    int comLayout = 0;
    for (const RecordType &t : registro()) {
        // Tests both directions: a layout must have produced a table, and a record type without
        // one must not have.
        EXPECT_EQ(existe(t.tabelaHistorico()), t.layout != nullptr) << t.tabelaHistorico().toStdString();
        if (!t.layout)
            continue;
        ++comLayout;
        std::vector<Coluna> wanted;
        for (const ColunaHistorico &c : colunasHistorico(t))
            wanted.push_back({c.nome, 37, c.tamanho});
        EXPECT_EQ(colunas(t.tabelaHistorico()), wanted) << t.tabelaHistorico().toStdString();
    }
    // Keeps the loop from passing with few or no layouts in the registry.
    EXPECT_GE(comLayout, 7);

    // A second pass changes nothing.
    const int antes = formato("KALDE_BAS_GE101");
    VerificarTabelas(con.db());
    // One table's format stands as a sample for the whole second pass.
    EXPECT_EQ(formato("KALDE_BAS_GE101"), antes);
}
