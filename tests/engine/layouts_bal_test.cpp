// Layouts of group BAL: the revenue and expense balances (BR 301 to DX 304)
// and the ledger balances (BC 305 to BA 308).
//
// Each fixture belongs to entities of its own (900001 and up, managing units
// 91 and 93) and to court accounts no demo row uses, so the demo data of the
// template database never reaches the lines compared here.
#include "arquivo.h"
#include "record_test_fixture.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class BalLayoutsTest : public RecordTestFixture {
protected:
    BalLayoutsTest() : RecordTestFixture("bal") {}
    void SetUp() override
    {
        RecordTestFixture::SetUp();
        params.muniCod = "187";
        params.exercOrc = "202300";
        params.entidades = "900001";
        mes(2);
        // Two funds sharing the managing-unit code 91, a third with its own.
        db.exec({entidade(900001, 91), entidade(900002, 91), entidade(900003, 93)});
    }
    static QString entidade(int empresa, int codaudesp)
    {
        return QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, PODER, TIPO_TCE, CODAUDESP) "
                              "VALUES (%1, 0, 'Fundo %1', '01', 3, %2)")
            .arg(empresa)
            .arg(codaudesp);
    }
    /// The run's month of 2023.
    void mes(int m)
    {
        const QDate first(2023, m, 1);
        params.dataIni = first.toString("dd.MM.yyyy");
        params.dataFim = first.addMonths(1).addDays(-1).toString("dd.MM.yyyy");
    }
    /// The lines sorted, for records whose order is the database's grouping.
    static std::vector<std::string> sorted(const TArquivo &a)
    {
        std::vector<std::string> v = lines(a);
        std::sort(v.begin(), v.end());
        return v;
    }
    /// A ledger entry (IE 2 unless given) of an entity.
    static QString lancamento(const char *balco, int ug, const char *data, const char *debito, const char *credito,
                              const QString &extra = {}, const QString &valores = {}, int ie = 2)
    {
        return QStringLiteral("INSERT INTO CONDIA_TCE (BALCO, UG, DB, DATAE, DEBIT, CREDI, IE%1) "
                              "VALUES ('%2', %3, -1, '%4', %5, %6, %7%8)")
            .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra, QLatin1String(balco), QString::number(ug),
                 QLatin1String(data), QLatin1String(debito), QLatin1String(credito), QString::number(ie),
                 valores.isEmpty() ? QString() : QStringLiteral(", ") + valores);
    }
    /// The expense item 900021 (organ 04, unit 02, source 1540000000,
    /// complement 7, location F90021) and what its entries carry.
    static QString itemDeDespesa()
    {
        return QStringLiteral(
            "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, "
            "PROJATIV, CATEC, FONRO, COMPFR_STN, EXTRA, CODLO, DB) VALUES (900021, 900021, 900001, '01', '04', '02', '12', "
            "'361', '0004', '2015', '2015', '3.1.90.11.00', '1540000000', 7, 'N', 'F90021', -1)");
    }
    static inline const QString kColunasDoItemDeDespesa = QStringLiteral("FICHA_DES, CDCATEC, FONRO");
    static inline const QString kValoresDoItemDeDespesa = QStringLiteral("900021, '3.1.90.11.01', '1540000000'");
    static QString saldoMes(const char *balco, int ug, int mes, const char *inicial, const char *debito,
                            const char *credito, const char *final)
    {
        return QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, UG, DB, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                              "VALUES ('%1', %2, -1, %3, %4, %5, %6, %7)")
            .arg(QLatin1String(balco), QString::number(ug), QString::number(mes), QLatin1String(inicial),
                 QLatin1String(debito), QLatin1String(credito), QLatin1String(final));
    }
    static QString conta(const char *balco, const char *tipo = "A")
    {
        return QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, DB, TIPO) VALUES ('%1', -1, '%2')")
            .arg(QLatin1String(balco), QLatin1String(tipo));
    }

};

} // namespace

// --- BR 301 -----------------------------------------------------------------

namespace {

// Two fees the court receives under one code, a state transfer and the
// deduction budgeted and withheld on it; unit 03/01 (PK_TABUNIDADE 4).
const QStringList kReceitas = {
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (900001, '81180111', '1.1.1.8.01.1.1')",
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (900002, '81180112', '1.1.1.8.01.1.2')",
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (900003, '81722011', '1.7.2.2.01.1.1')",
    "INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM) VALUES (900004, '9581722011', '95.1.7.2.2.01.1.1')",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, TOTOR, EXTRA, DB) "
    "VALUES (900001, 900001, 900001, 4, 900001, '81180111', '1500000000', 1000.00, 'N', -1)",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, TOTOR, EXTRA, DB) "
    "VALUES (900002, 900002, 900002, 4, 900001, '81180112', '1500000000', 500.00, 'N', -1)",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, TOTOR, EXTRA, DB) "
    "VALUES (900003, 900003, 900003, 4, 900001, '81722011', '1700000000', 20000.00, 'N', -1)",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, TOTOR, EXTRA, DB) "
    "VALUES (900004, 900004, 900004, 4, 900001, '9581722011', '1700000000', 0.00, 'N', -1)",
    // Another entity's item stays out.
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, TOTOR, EXTRA, DB) "
    "VALUES (900005, 900005, 900001, 4, 900003, '81180111', '1500000000', 7777.00, 'N', -1)",
    "INSERT INTO KALDE_DEPARA_CODREC (CODRE_ORIG, GRUPO_FONTE_ORIG, ESPECIF_FONTE_ORIG, CODRE_NOVO, GRUPO_FONTE_NOVO, "
    "ESPECIF_FONTE_NOVO) VALUES ('11180111', '1', '500000000', '11180110', '1', '500000000')",
    "INSERT INTO KALDE_DEPARA_CODREC (CODRE_ORIG, GRUPO_FONTE_ORIG, ESPECIF_FONTE_ORIG, CODRE_NOVO, GRUPO_FONTE_NOVO, "
    "ESPECIF_FONTE_NOVO) VALUES ('11180112', '1', '500000000', '11180110', '1', '500000000')",
    "INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, VALOR, DB) VALUES (900003, '9581722011', 4000.00, -1)",
    // Alterations: one in January, one after the month.
    "INSERT INTO RECALP (FK_RECDIS, VALOR, DTLAN, DB) VALUES (900001, 200.00, '10.01.2023', -1)",
    "INSERT INTO RECALP (FK_RECDIS, VALOR, DTLAN, DB) VALUES (900001, 50.00, '10.03.2023', -1)",
    "INSERT INTO RECALP (FK_RECDIS, VALOR, DTLAN, FICHA_DEDUZ, DB) VALUES (900004, 100.00, '15.01.2023', 900003, -1)",
};

QString receita(int nlanc, int ficha, const char *data, const char *valor, const char *deduz = "NULL")
{
    return QStringLiteral("INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, NLANC, DTLAN, VAREC, DB) "
                          "VALUES (%1, %1, %2, %3, '%4', %5, -1)")
        .arg(QString::number(ficha), QLatin1String(deduz), QString::number(nlanc), QLatin1String(data),
             QLatin1String(valor));
}

} // namespace

TEST_F(BalLayoutsTest, RevenueBalanceMapsCodesAndSumsThemWithTheirDeductions)
{
    db.exec(kReceitas);
    db.exec({receita(900001, 900001, "20.01.2023", "100.00"), receita(900002, 900001, "10.02.2023", "300.00"),
             receita(900003, 900001, "11.02.2023", "-40.00"), receita(900004, 900001, "01.03.2023", "999.00"),
             receita(900005, 900002, "14.02.2023", "60.00"), receita(900006, 900003, "20.01.2023", "5000.00"),
             receita(900007, 900003, "20.02.2023", "6000.00"),
             receita(900008, 900004, "20.01.2023", "-1000.00", "900003"),
             receita(900009, 900004, "20.02.2023", "-1200.00", "900003"),
             receita(900010, 900004, "21.02.2023", "50.00", "900003"),
             receita(900011, 900005, "20.02.2023", "888.00")});
    auto a = run("TBALBR301");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(a->GetFileName(), "BR202302.BAL");
    // Both fees under the court's code, budget with the January alteration;
    // the deduction under 95 + the transfer's code, its signs turned round.
    EXPECT_EQ(written(*a),
              "\"301\",\"187\",202300,\"03\",\"01\",\"111801100000000\",\"1\",\"500000000\",202302,\"C\","
              "1700.00,40.00,40.00,360.00,460.00\r\n"
              "\"301\",\"187\",202300,\"03\",\"01\",\"172201110000000\",\"1\",\"700000000\",202302,\"C\","
              "20000.00,0.00,0.00,6000.00,11000.00\r\n"
              "\"301\",\"187\",202300,\"03\",\"01\",\"951722011100000\",\"1\",\"700000000\",202302,\"C\","
              "-4100.00,50.00,50.00,1200.00,2200.00\r\n");
}

TEST_F(BalLayoutsTest, RevenueItemWithoutEntriesStillHasItsLine)
{
    db.exec(kReceitas);
    auto a = run("TBALBR301");
    EXPECT_EQ(lines(*a), std::vector<std::string>({
                             "\"301\",\"187\",202300,\"03\",\"01\",\"111801100000000\",\"1\",\"500000000\",202302,\"C\","
                             "1700.00,0.00,0.00,0.00,0.00",
                             "\"301\",\"187\",202300,\"03\",\"01\",\"172201110000000\",\"1\",\"700000000\",202302,\"C\","
                             "20000.00,0.00,0.00,0.00,0.00",
                             "\"301\",\"187\",202300,\"03\",\"01\",\"951722011100000\",\"1\",\"700000000\",202302,\"C\","
                             "-4100.00,0.00,0.00,0.00,0.00",
                         }));
}

// The mapping table written as TR 401 reads it (the code followed by
// "0000000") never applied to the balance: the fees kept their own codes.
// Where a code is in the table both ways, the short row counts once.
TEST_F(BalLayoutsTest, RevenueMappingWrittenWithTheLongCodeAppliesToTheBalance)
{
    QStringList sql = kReceitas;
    sql.removeIf([](const QString &s) { return s.contains("KALDE_DEPARA_CODREC"); });
    sql << "INSERT INTO KALDE_DEPARA_CODREC (CODRE_ORIG, GRUPO_FONTE_ORIG, ESPECIF_FONTE_ORIG, CODRE_NOVO, "
           "GRUPO_FONTE_NOVO, ESPECIF_FONTE_NOVO) VALUES ('111801110000000', '1', '500000000', '111801100000000', '1', "
           "'500000000')"
        << "INSERT INTO KALDE_DEPARA_CODREC (CODRE_ORIG, GRUPO_FONTE_ORIG, ESPECIF_FONTE_ORIG, CODRE_NOVO, "
           "GRUPO_FONTE_NOVO, ESPECIF_FONTE_NOVO) VALUES ('111801120000000', '1', '500000000', '111801100000000', '1', "
           "'500000000')"
        << "INSERT INTO KALDE_DEPARA_CODREC (CODRE_ORIG, GRUPO_FONTE_ORIG, ESPECIF_FONTE_ORIG, CODRE_NOVO, "
           "GRUPO_FONTE_NOVO, ESPECIF_FONTE_NOVO) VALUES ('11180112', '1', '500000000', '11180110', '1', '500000000')";
    db.exec(sql);
    db.exec({receita(900001, 900001, "20.01.2023", "100.00"), receita(900002, 900001, "10.02.2023", "300.00"),
             receita(900005, 900002, "14.02.2023", "60.00")});
    auto a = run("TBALBR301");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*a), std::vector<std::string>({
                             "\"301\",\"187\",202300,\"03\",\"01\",\"111801100000000\",\"1\",\"500000000\",202302,\"C\","
                             "1700.00,0.00,0.00,360.00,460.00",
                             "\"301\",\"187\",202300,\"03\",\"01\",\"172201110000000\",\"1\",\"700000000\",202302,\"C\","
                             "20000.00,0.00,0.00,0.00,0.00",
                             "\"301\",\"187\",202300,\"03\",\"01\",\"951722011100000\",\"1\",\"700000000\",202302,\"C\","
                             "-4100.00,0.00,0.00,0.00,0.00",
                         }));
}

// Rows that meet no item add nothing: an entry without item, a deduction
// item's entry that names no deduction or another database, a deduction
// alteration that names none; an item with an empty budget keeps it empty
// (its alteration has nothing to add to) while its line sums the others.
TEST_F(BalLayoutsTest, RevenueRowsWithoutTheirItemsKeyAddNothing)
{
    db.exec(kReceitas);
    db.exec({"UPDATE RECDIS SET TOTOR = NULL WHERE PK_RECDIS = 900002",
             "INSERT INTO RECALP (FK_RECDIS, VALOR, DTLAN, DB) VALUES (900002, 70.00, '12.01.2023', -1)",
             "INSERT INTO RECALP (FK_RECDIS, VALOR, DTLAN, DB) VALUES (900004, 30.00, '12.01.2023', -1)",
             receita(900021, 900001, "15.02.2023", "25.00"), receita(900022, 900001, "16.02.2023", "-5.00"),
             "INSERT INTO RECEIT (FK_FICHA, FICHA, NLANC, DTLAN, VAREC, DB) VALUES (NULL, 900001, 900023, "
             "'15.02.2023', 999.00, -1)",
             receita(900024, 900004, "16.02.2023", "-10.00"),
             "INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, NLANC, DTLAN, VAREC, DB) VALUES (900004, 900004, 900003, "
             "900025, '16.02.2023', -77.00, 5)"});
    auto a = run("TBALBR301");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*a), std::vector<std::string>({
                             "\"301\",\"187\",202300,\"03\",\"01\",\"111801100000000\",\"1\",\"500000000\",202302,\"C\","
                             "1200.00,5.00,5.00,25.00,25.00",
                             "\"301\",\"187\",202300,\"03\",\"01\",\"172201110000000\",\"1\",\"700000000\",202302,\"C\","
                             "20000.00,0.00,0.00,0.00,0.00",
                             "\"301\",\"187\",202300,\"03\",\"01\",\"951722011100000\",\"1\",\"700000000\",202302,\"C\","
                             "-4100.00,0.00,0.00,0.00,0.00",
                         }));
}

// --- BD 302 -----------------------------------------------------------------

namespace {

// Two services items of one classification, a payroll item and an
// extra-budget item of entity 900001 (organ 03, unit 01).
QString item(int pk, const char *catec, const char *dotac, const char *extra = "N")
{
    return QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, "
                          "PROGRAMA, ACAO, PROJATIV, CATEC, FONRO, DOTAC, EXTRA, DB) VALUES (%1, %1, 900001, '01', '03', "
                          "'01', '04', '122', '0003', '2004', '2004', '%2', '1500000000', %3, '%4', -1)")
        .arg(QString::number(pk), QLatin1String(catec), QLatin1String(dotac), QLatin1String(extra));
}

QString empenho(int pk, int ficha, const char *data, const char *valor, const char *folha)
{
    return QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FICHA, DB, DATAE, VADEM, TCMCE_TIPOFOLHA) "
                          "VALUES (%1, %1, %2, %2, -1, '%3', %4, '%5')")
        .arg(QString::number(pk), QString::number(ficha), QLatin1String(data), QLatin1String(valor),
             QLatin1String(folha));
}

QString liquidacao(int pk, int pkemp, int numsub, const char *data, const char *valor)
{
    return QStringLiteral("INSERT INTO VIEWLIQ_BASE (PK_VIEWLIQ, PKEMP, NUMSUB, DATAE, VADEM) VALUES (%1, %2, %3, '%4', %5)")
        .arg(QString::number(pk), QString::number(pkemp), QString::number(numsub), QLatin1String(data),
             QLatin1String(valor));
}

/// A payment: sub-commitment, order made out on one day and paid on another,
/// and the order's item.
QStringList pagamento(int pk, int pkemp, const char *viewliq, const char *emitida, const char *paga, const char *valor)
{
    return {QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, FK_VIEWLIQ, PKEMP, NUMSUB, DTPAG, VADEM, VAPAG) "
                           "VALUES (%1, %2, %3, %2, %1, '%4', %5, %5)")
                .arg(QString::number(pk), QString::number(pkemp), QLatin1String(viewliq), QLatin1String(paga),
                     QLatin1String(valor)),
            QStringLiteral("INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, DATAE, DTPAG, VALOR) VALUES (%1, %1, '%2', '%3', %4)")
                .arg(QString::number(pk), QLatin1String(emitida), QLatin1String(paga), QLatin1String(valor)),
            QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, PKEMP, NUMSUB, ORDPG) VALUES (%1, %1, %2, %1, %1)")
                .arg(QString::number(pk), QString::number(pkemp))};
}

const char kLinhaServicosFevereiro[] =
    "\"302\",\"187\",202300,\"03\",\"01\",\"04\",\"122\",\"0003\",\"2\",\"004\",\"2004\",\"33903900\",\"1\","
    "\"500000000\",202302,\"C\",15000.00,0.00,1000.00,100.00,100.00,200.00,200.00,300.00,300.00,16000.00,0.00,"
    "4000.00,500.00,500.00,0.00,0.00,0.00,0.00,0.00,3500.00,3500.00,0.00,0.00,0.00,0.00,0.00,0.00";
const char kLinhaFolhaFevereiro[] =
    "\"302\",\"187\",202300,\"03\",\"01\",\"04\",\"122\",\"0003\",\"2\",\"004\",\"2004\",\"31901100\",\"1\","
    "\"500000000\",202302,\"C\",20000.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,20000.00,0.00,8000.00,0.00,0.00,"
    "500.00,0.00,8000.00,300.00,300.00,0.00,7700.00,200.00,200.00,0.00,0.00,0.00,0.00";

} // namespace

class BalExpenseTest : public BalLayoutsTest {
protected:
    void SetUp() override
    {
        BalLayoutsTest::SetUp();
        QStringList sql = {
            item(900001, "3.3.90.39.00", "10000.00"), item(900002, "3.3.90.39.00", "5000.00"),
            item(900003, "3.1.90.11.00", "20000.00"), item(900904, "3.3.90.39.00", "0.00", "S"),
            // Dotation: a supplement in January; in February a transfer in and
            // out (kinds 8 and 9) and an annulment.
            "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (900001, 1000.00, 1, '12.01.2023')",
            "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (900001, 300.00, 8, '06.02.2023')",
            "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (900002, -200.00, 9, '06.02.2023')",
            "INSERT INTO DESALD (FICHA, VALOR, IE, DTLAN) VALUES (900002, -100.00, 2, '07.02.2023')",
            // Services committed in January, partly annulled in February,
            // liquidated in January; the order was made out on 30 January and
            // paid on 2 February. A second order made out in February is
            // paid in March.
            empenho(900001, 900001, "15.01.2023", "4000.00", "00"), empenho(900002, 900001, "05.02.2023", "-500.00", "00"),
            liquidacao(900001, 900001, 1, "20.01.2023", "3500.00"),
            // The payroll: committed, liquidated and paid in January; in
            // February 300 of the liquidation and 200 of the payment reversed.
            empenho(900003, 900003, "25.01.2023", "8000.00", "01"), liquidacao(900003, 900003, 1, "28.01.2023", "8000.00"),
            liquidacao(900004, 900003, 2, "03.02.2023", "-300.00"),
            // The extra-budget item's commitment stays out.
            empenho(900904, 900904, "10.02.2023", "50.00", "00"),
        };
        sql << pagamento(900001, 900001, "900001", "30.01.2023", "02.02.2023", "3500.00")
            << pagamento(900006, 900001, "900001", "27.02.2023", "01.03.2023", "100.00")
            << pagamento(900003, 900003, "900003", "28.01.2023", "28.01.2023", "7700.00")
            << pagamento(900005, 900003, "NULL", "10.02.2023", "10.02.2023", "-200.00")
            << pagamento(900904, 900904, "NULL", "10.02.2023", "10.02.2023", "50.00");
        db.exec(sql);
    }
};

TEST_F(BalExpenseTest, ExpenseBalancePerClassificationInTheMonthAndUpToIt)
{
    auto a = run("TBALBD302");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(a->GetFileName(), "BD202302.BAL");
    EXPECT_EQ(sorted(*a), std::vector<std::string>({kLinhaFolhaFevereiro, kLinhaServicosFevereiro}));
}

// The accounting product's versions differ in DESALD: with its database an
// alteration meets only its item of that database, one that leaves it empty
// meets its item by number, and a database without the column gives the
// same lines as one whose alterations say their item's database.
TEST_F(BalExpenseTest, DotationAlterationsMeetTheirItemWhateverTheDatabaseKeepsOfThem)
{
    const struct {
        const char *caso;
        const char *preparo; // nullptr: the rows as inserted, without a database
        double suplementado, anulado, acrescido, subtraido, saldo;
    } casos[] = {
        {"database left empty", nullptr, 1000.00, 100.00, 300.00, 200.00, 16000.00 + 20000.00},
        {"the item's database", "UPDATE DESALD SET DB = -1", 1000.00, 100.00, 300.00, 200.00, 16000.00 + 20000.00},
        // Every alteration of another database: the dotations of the
        // services (15,000.00) and the payroll (20,000.00) as they were.
        {"another database", "UPDATE DESALD SET DB = 7", 0.00, 0.00, 0.00, 0.00, 15000.00 + 20000.00},
        // Last: the column does not come back.
        {"no database column", "ALTER TABLE DESALD DROP DB", 1000.00, 100.00, 300.00, 200.00, 16000.00 + 20000.00},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.preparo)
            db.exec({QLatin1String(c.preparo)});
        auto a = run("TBALBD302");
        EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
        ASSERT_EQ(a->Linhas().size(), 2u);
        EXPECT_DOUBLE_EQ(a->SomarColuna("ValSuplemAteMes"), c.suplementado);
        EXPECT_DOUBLE_EQ(a->SomarColuna("ValAnulDotaAteMes"), c.anulado);
        EXPECT_DOUBLE_EQ(a->SomarColuna("ValAcrescDotaAteMes"), c.acrescido);
        EXPECT_DOUBLE_EQ(a->SomarColuna("ValSubDotaAteMes"), c.subtraido);
        EXPECT_DOUBLE_EQ(a->SomarColuna("ValSaldoDota"), c.saldo);
        if (c.saldo > 35000.00)
            EXPECT_EQ(sorted(*a), std::vector<std::string>({kLinhaFolhaFevereiro, kLinhaServicosFevereiro}));
    }
}

TEST_F(BalExpenseTest, PaymentOrderedInOneMonthAndPaidInTheNextIsThatMonthsPayment)
{
    // Ordered on 30 January, paid on 2 February: not January's payment...
    mes(1);
    auto janeiro = run("TBALBD302");
    ASSERT_EQ(janeiro->Linhas().size(), 2u);
    EXPECT_DOUBLE_EQ(janeiro->SomarColuna("ValPagoNoMes"), 7700.00); // the payroll only
    // ...but February's, once: every payment falls in the month it was paid.
    double mensal = 0;
    for (int m = 1; m <= 3; ++m) {
        mes(m);
        mensal += run("TBALBD302")->SomarColuna("ValPagoNoMes");
    }
    auto marco = run("TBALBD302");
    EXPECT_DOUBLE_EQ(mensal, 3500.00 + 100.00 + 7700.00);
    EXPECT_DOUBLE_EQ(marco->SomarColuna("ValPagoAteMes"), mensal);
    mes(2);
    auto fevereiro = run("TBALBD302");
    EXPECT_DOUBLE_EQ(fevereiro->SomarColuna("ValPagoNoMes"), 3500.00);
}

namespace {

/// A payment order paid on a day and its items: each item a sub-commitment
/// (its key, commitment or NULL, amount and paid amount) or, with a
/// commitment of "-", an order item whose sub-commitment is missing.
struct ItemDaOrdem {
    int dessub;
    const char *despes, *vadem, *vapag;
};

QStringList ordemDeVariosItens(int pk, const char *paga, const char *valor, const QList<ItemDaOrdem> &itens)
{
    QStringList sql = {QStringLiteral("INSERT INTO ORDPAG (PK_ORDPAG, ORDPG, DATAE, DTPAG, VALOR) VALUES (%1, %1, '%2', "
                                      "'%2', %3)")
                           .arg(QString::number(pk), QLatin1String(paga), QLatin1String(valor))};
    for (const ItemDaOrdem &i : itens) {
        if (qstrcmp(i.despes, "-") != 0)
            sql << QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, FK_DESPES, PKEMP, NUMSUB, DTPAG, VADEM, VAPAG) "
                                  "VALUES (%1, %2, %2, %1, '%3', %4, %5)")
                       .arg(QString::number(i.dessub), QLatin1String(i.despes), QLatin1String(paga),
                            QLatin1String(i.vadem), QLatin1String(i.vapag));
        sql << QStringLiteral("INSERT INTO SUBORD (FK_ORDPAG, FK_DESSUB, ORDPG) VALUES (%1, %2, %1)")
                   .arg(QString::number(pk), QString::number(i.dessub));
    }
    return sql;
}

} // namespace

// Orders paying several items pay each its part, by its paid amount (equal
// parts when none has one, each rounded to the cent); an order item without
// its sub-commitment takes no part, one whose sub-commitment has no
// commitment takes its part away with it; a reversal order takes each
// item's own amount. In February, over the fixture's payments:
// services 3,500.00 + 300.00 + 66.66 + 50.00 + 50.00 = 3,966.66 paid in the
// month, 100.00 more in January, 30.00 reversed; payroll 600.00 + 33.33 in
// the month, 7,700.00 + 300.00 before, 200.00 + 60.00 reversed.
TEST_F(BalExpenseTest, OrderPayingSeveralItemsPaysEachItsPart)
{
    QStringList sql;
    sql << ordemDeVariosItens(900010, "14.02.2023", "900.00",
                              {{900011, "900001", "200.00", "200.00"}, {900012, "900003", "400.00", "400.00"}})
        << ordemDeVariosItens(900013, "15.02.2023", "100.00",
                              {{900014, "900001", "40.00", "0.00"},
                               {900015, "900001", "40.00", "0.00"},
                               {900016, "900003", "20.00", "0.00"}})
        << ordemDeVariosItens(900017, "16.02.2023", "50.00",
                              {{900018, "900001", "10.00", "10.00"}, {999990, "-", "", ""}})
        << ordemDeVariosItens(900019, "17.02.2023", "200.00",
                              {{900020, "900001", "50.00", "50.00"}, {900021, "NULL", "150.00", "150.00"}})
        << ordemDeVariosItens(900022, "20.02.2023", "-90.00",
                              {{900023, "900001", "-30.00", "-30.00"}, {900024, "900003", "-60.00", "-60.00"}})
        << ordemDeVariosItens(900025, "20.01.2023", "400.00",
                              {{900026, "900001", "100.00", "100.00"}, {900027, "900003", "300.00", "300.00"}});
    db.exec(sql);
    auto a = run("TBALBD302");
    EXPECT_EQ(sorted(*a),
              std::vector<std::string>(
                  {"\"302\",\"187\",202300,\"03\",\"01\",\"04\",\"122\",\"0003\",\"2\",\"004\",\"2004\",\"31901100\",\"1\","
                   "\"500000000\",202302,\"C\",20000.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,20000.00,0.00,8000.00,0.00,"
                   "0.00,-373.33,0.00,8000.00,300.00,300.00,633.33,8633.33,260.00,260.00,0.00,0.00,0.00,0.00",
                   "\"302\",\"187\",202300,\"03\",\"01\",\"04\",\"122\",\"0003\",\"2\",\"004\",\"2004\",\"33903900\",\"1\","
                   "\"500000000\",202302,\"C\",15000.00,0.00,1000.00,100.00,100.00,200.00,200.00,300.00,300.00,16000.00,"
                   "0.00,4000.00,500.00,500.00,-536.66,0.00,0.00,0.00,0.00,3966.66,4066.66,30.00,30.00,0.00,0.00,0.00,"
                   "0.00"}));
}

// --- RX 303 and DX 304 ----------------------------------------------------------

namespace {

// Two extra-budget accounts of entity 900001: INSS of unit 03/01 and a
// deposit of unit 05/01 kept in the ledger under 3237.
const QStringList kExtras = {
    "INSERT INTO EXTRA (PK_EXTRA, DB, EMPRESA, EXTRA, BALCO_TIPO, PODER_EX, ORGAO_EX, UNIDADE_EX) "
    "VALUES (900001, -1, 900001, 900901, '218830199', '01', '03', '01')",
    "INSERT INTO EXTRA (PK_EXTRA, DB, EMPRESA, EXTRA, BALCO_TIPO, PODER_EX, ORGAO_EX, UNIDADE_EX) "
    "VALUES (900002, -1, 900001, 900902, '218920199', '01', '05', '01')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FK_EXTRA, FICHA_EXTRA, DB) "
    "VALUES (900901, 900901, 900001, '01', '03', '01', 'S', 900001, 900901, -1)",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FK_EXTRA, FICHA_EXTRA, DB) "
    "VALUES (900902, 900902, 900001, '01', '05', '01', 'S', 900002, 900902, -1)",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, FK_EXTRA, FICHA_EXTRA, BALCO, DB) "
    "VALUES (900901, 900901, 900001, 'S', 900001, 900901, '322101', -1)",
    "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, EXTRA, FK_EXTRA, FICHA_EXTRA, BALCO, DB) "
    "VALUES (900902, 900902, 900001, 'S', 900002, 900902, '323701', -1)",
};

QString rateio(int id, int pkemp, const char *data, const char *valor)
{
    return QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (%1, %2, 1, '%3', %4)")
        .arg(QString::number(id), QString::number(pkemp), QLatin1String(data), QLatin1String(valor));
}

} // namespace

TEST_F(BalLayoutsTest, ExtraBudgetReceiptsArePositiveOnesOutsideTheDeposits)
{
    db.exec(kExtras);
    db.exec({receita(900901, 900901, "20.01.2023", "100.00"), receita(900902, 900901, "20.02.2023", "250.00"),
             receita(900903, 900901, "21.02.2023", "-30.00"), receita(900904, 900901, "01.03.2023", "70.00"),
             receita(900905, 900902, "20.02.2023", "999.00")});
    auto a = run("TBALRX303");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a), "\"303\",\"187\",202300,\"03\",\"01\",218830199,202302,\"C\",0.00,0.00,250.00,350.00\r\n");
}

TEST_F(BalLayoutsTest, ExtraBudgetPaymentsPerUnitAndCourtAccount)
{
    db.exec(kExtras);
    db.exec({"INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, DB, DATAE, VADEM) VALUES (900901, 900901, 900901, -1, "
             "'05.01.2023', 200.00)",
             "INSERT INTO DESPES (PK_DESPES, PKEMP, FICHA, DB, DATAE, VADEM) VALUES (900902, 900902, 900902, -1, "
             "'05.02.2023', 40.00)",
             rateio(900901, 900901, "20.01.2023", "80.00"), rateio(900902, 900901, "20.02.2023", "120.00"),
             rateio(900903, 900902, "21.02.2023", "40.00"), rateio(900904, 900902, "01.03.2023", "5.00")});
    auto a = run("TBALDX304");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(sorted(*a), std::vector<std::string>({
                              "\"304\",\"187\",202300,\"03\",\"01\",218830199,202302,\"C\",0.00,0.00,120.00,200.00",
                              "\"304\",\"187\",202300,\"05\",\"01\",218920199,202302,\"C\",0.00,0.00,40.00,40.00",
                          }));
}

// --- BC 305 -----------------------------------------------------------------

class BalLedgerTest : public BalLayoutsTest {
protected:
    void SetUp() override
    {
        BalLayoutsTest::SetUp();
        mes(1);
        params.entidades = "900001, 900002";
        db.exec({
            conta("119990100"), conta("119990200"), conta("119991900"), conta("219990100"), conta("119990000", "S"),
            conta("519990000"), conta("919990000"),
            // An asset account of both funds: the first with its entries of
            // the month (they give the source), the second with a credit
            // balance and no entry.
            saldoMes("119990100", 900001, 1, "100.00", "50.00", "20.00", "130.00"),
            saldoMes("119990100", 900002, 1, "-40.00", "0.00", "10.00", "-50.00"),
            lancamento("119990100", 900001, "10.01.2023", "50.00", "0.00", "FONRO, COMPFR_STN", "'1700000000', 3110"),
            lancamento("119990100", 900001, "11.01.2023", "0.00", "20.00", "FONRO, COMPFR_STN", "'1700000000', 3110"),
            // A liability with a balance but no entry in the month, and a
            // negative debit (a reversal).
            saldoMes("219990100", 900001, 1, "-500.00", "-30.00", "200.00", "-730.00"),
            // The funds' bank account: its entries are the banks' except one.
            "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
            "VALUES ('F900001', 900001, '001', '1234-5', '55001-X', '312101', '119991900', -1)",
            "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
            "VALUES ('F900002', 900002, '104', '0741', '8812-0', '312101', '119991900', -1)",
            saldoMes("119991900", 900001, 1, "1000.00", "400.00", "100.00", "1300.00"),
            saldoMes("119991900", 900002, 1, "500.00", "0.00", "0.00", "500.00"),
            lancamento("119991900", 900001, "01.01.2023", "1000.00", "0.00", "CONTA", "'F900001'", 1),
            lancamento("119991900", 900001, "10.01.2023", "300.00", "0.00", "CONTA", "'F900001'"),
            lancamento("119991900", 900001, "12.01.2023", "0.00", "100.00", "CONTA", "'F900001'"),
            lancamento("119991900", 900002, "01.01.2023", "500.00", "0.00", "CONTA", "'F900002'", 1),
            lancamento("119991900", 900001, "31.01.2023", "100.00", "0.00", "FONRO", "'1500000000'"),
            // Left out: all zero, synthetic, class 5 or 9, another entity,
            // another month.
            saldoMes("119990200", 900001, 1, "0.00", "0.00", "0.00", "0.00"),
            saldoMes("119990000", 900001, 1, "900.00", "0.00", "0.00", "900.00"),
            saldoMes("519990000", 900001, 1, "0.00", "70.00", "0.00", "70.00"),
            saldoMes("919990000", 900001, 1, "0.00", "70.00", "0.00", "70.00"),
            saldoMes("119990100", 900003, 1, "8.00", "8.00", "0.00", "16.00"),
            saldoMes("119990100", 900001, 2, "130.00", "5.00", "0.00", "135.00"),
        });
    }
};

TEST_F(BalLedgerTest, LedgerBalanceSumsTheManagingUnitAndTakesTheBankPartOnce)
{
    auto a = run("TBALBC305");
    EXPECT_EQ(statuses, QStringList({"I", "S"}));
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString(); // no duplicate keys
    EXPECT_EQ(a->GetFileName(), "BC202301.BAL");
    EXPECT_EQ(sorted(*a),
              std::vector<std::string>({
                  // 100 + (-40) opening, 130 + (-50) closing: one line of the unit.
                  "\"305\",\"187\",202300,91,\"119990100000000\",\"N\",\"1\",\"700000000\",\"3110\",202301,\"N\",0,"
                  "\"D\",60.00,50.00,30.00,\"D\",80.00,0.00,50.00,0.00,30.00",
                  // The banks of both funds carry 1500 opening, 300 and 100:
                  // what is left is the deposit that is not the banks'.
                  "\"305\",\"187\",202300,91,\"119991900000000\",\"N\",\"1\",\"500000000\",\"0000\",202301,\"N\",0,"
                  "\"C\",0.00,100.00,0.00,\"D\",100.00,0.00,100.00,0.00,0.00",
                  // No entry in the month: the default source; the negative
                  // debit becomes credit; credit balances are "C" and absolute.
                  "\"305\",\"187\",202300,91,\"219990100000000\",\"N\",\"1\",\"001000000\",\"0000\",202301,\"N\",0,"
                  "\"C\",500.00,0.00,230.00,\"C\",730.00,0.00,0.00,0.00,230.00",
              }));
}

TEST_F(BalLedgerTest, LedgerBalanceOfOneFundOfTheManagingUnit)
{
    // Only the listed entities' bank movement comes off.
    params.entidades = "900002";
    auto a = run("TBALBC305");
    EXPECT_EQ(sorted(*a),
              std::vector<std::string>({
                  "\"305\",\"187\",202300,91,\"119990100000000\",\"N\",\"1\",\"700000000\",\"3110\",202301,\"N\",0,"
                  "\"C\",40.00,0.00,10.00,\"C\",50.00,0.00,0.00,0.00,10.00",
              }));
}

TEST_F(BalLayoutsTest, LedgerBalanceOfFundsOfTwoDatabasesTakesEachFundsBankPartOnce)
{
    // Two funds of managing unit 91 kept in databases 1 and 2, each with its
    // own source and its own bank account on the court account 119991900.
    mes(1);
    params.entidades = "900001, 900002";
    const auto saldo = [](int ug, int db, const char *inicial, const char *debito, const char *credito,
                          const char *final) {
        return QStringLiteral("INSERT INTO CONPLA_TCE_MES (BALCO, UG, DB, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
                              "VALUES ('119991900', %1, %2, 1, %3, %4, %5, %6)")
            .arg(ug)
            .arg(db)
            .arg(QLatin1String(inicial), QLatin1String(debito), QLatin1String(credito), QLatin1String(final));
    };
    const auto entrada = [](int ug, int db, const char *data, const char *debito, const char *credito, int ie,
                            const char *conta, const char *fonte) {
        return QStringLiteral("INSERT INTO CONDIA_TCE (BALCO, UG, DB, DATAE, DEBIT, CREDI, IE, CONTA, FONRO) "
                              "VALUES ('119991900', %1, %2, '%3', %4, %5, %6, %7, %8)")
            .arg(ug)
            .arg(db)
            .arg(QLatin1String(data), QLatin1String(debito), QLatin1String(credito))
            .arg(ie)
            .arg(QLatin1String(conta), QLatin1String(fonte));
    };
    db.exec({
        "INSERT INTO CONPLA_TCE (BALCO, DB, TIPO) VALUES ('119991900', 1, 'A')",
        "INSERT INTO CONPLA_TCE (BALCO, DB, TIPO) VALUES ('119991900', 2, 'A')",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
        "VALUES ('F900001', 900001, '001', '1234-5', '55001-X', '312101', '119991900', 1)",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
        "VALUES ('F900002', 900002, '104', '0741', '8812-0', '312101', '119991900', 2)",
        saldo(900001, 1, "1000.00", "400.00", "100.00", "1300.00"),
        saldo(900002, 2, "500.00", "0.00", "0.00", "500.00"),
        // The first fund's bank carries 1000 opening, 300 and 100; 100 of its
        // ledger is a deposit of no bank.
        entrada(900001, 1, "01.01.2023", "1000.00", "0.00", 1, "'F900001'", "NULL"),
        entrada(900001, 1, "10.01.2023", "300.00", "0.00", 2, "'F900001'", "NULL"),
        entrada(900001, 1, "12.01.2023", "0.00", "100.00", 2, "'F900001'", "NULL"),
        entrada(900001, 1, "31.01.2023", "100.00", "0.00", 2, "NULL", "'1500000000'"),
        // The second fund's bank carries all of its ledger.
        entrada(900002, 2, "01.01.2023", "500.00", "0.00", 1, "'F900002'", "'1700000000'"),
    });
    auto a = run("TBALBC305");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*a), std::vector<std::string>({
                             "\"305\",\"187\",202300,91,\"119991900000000\",\"N\",\"1\",\"500000000\",\"0000\",202301,"
                             "\"N\",0,\"C\",0.00,100.00,0.00,\"D\",100.00,0.00,100.00,0.00,0.00",
                         }));
}

TEST_F(BalLayoutsTest, LedgerBalanceTakesTheBankPartUpToTheMonthAsTheBalanceDoes)
{
    // An account carried by one bank account, with a deposit of 100 in
    // January that no bank holds: only that deposit is the ledger's own, in
    // January and in every later month.
    db.exec({
        conta("119991900"),
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
        "VALUES ('F900001', 900001, '001', '1234-5', '55001-X', '312101', '119991900', -1)",
        saldoMes("119991900", 900001, 1, "1000.00", "300.00", "0.00", "1300.00"),
        saldoMes("119991900", 900001, 2, "1300.00", "50.00", "0.00", "1350.00"),
        lancamento("119991900", 900001, "01.01.2023", "1000.00", "0.00", "CONTA", "'F900001'", 1),
        lancamento("119991900", 900001, "10.01.2023", "200.00", "0.00", "CONTA", "'F900001'"),
        lancamento("119991900", 900001, "20.01.2023", "100.00", "0.00"),
        lancamento("119991900", 900001, "06.02.2023", "50.00", "0.00", "CONTA", "'F900001'"),
    });
    mes(1);
    EXPECT_EQ(lines(*run("TBALBC305")),
              std::vector<std::string>({
                  "\"305\",\"187\",202300,91,\"119991900000000\",\"N\",\"1\",\"001000000\",\"0000\",202301,"
                  "\"N\",0,\"C\",0.00,100.00,0.00,\"D\",100.00,0.00,100.00,0.00,0.00",
              }));
    mes(2);
    EXPECT_EQ(lines(*run("TBALBC305")),
              std::vector<std::string>({
                  "\"305\",\"187\",202300,91,\"119991900000000\",\"N\",\"1\",\"001000000\",\"0000\",202302,"
                  "\"N\",0,\"D\",100.00,0.00,0.00,\"D\",100.00,0.00,0.00,0.00,0.00",
              }));
}

TEST_F(BalLayoutsTest, LedgerBalanceTakesOnlyTheListedFundsBankEntriesOfTheYearUpToTheMonth)
{
    // February, only the first fund of managing unit 91 listed. Its bank
    // account carries, of 119991900, the opening entry (600, dated in
    // January), 200 of January, 300 and -100 in February: opening 800, month
    // 300 and 100, closing 1000. Left out: an entry of March, one of the
    // year before, one of kind 33, the second fund's bank, an account of no
    // bank (bank "000").
    mes(2);
    params.entidades = "900001";
    const auto descon = [](const char *conta, int empresa, const char *banco) {
        return QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
                              "VALUES ('%1', %2, '%3', '1234-5', '55001-X', '312101', '119991900', -1)")
            .arg(QLatin1String(conta))
            .arg(empresa)
            .arg(QLatin1String(banco));
    };
    db.exec({
        conta("119991900"), conta("219990100"),
        descon("F900001", 900001, "001"), descon("F900002", 900002, "104"), descon("C900001", 900001, "000"),
        saldoMes("119991900", 900001, 2, "1000.00", "400.00", "150.00", "1250.00"),
        saldoMes("119991900", 900002, 2, "5000.00", "5000.00", "0.00", "10000.00"),
        // No bank carries this one: nothing comes off.
        saldoMes("219990100", 900001, 2, "0.00", "0.00", "80.00", "-80.00"),
        lancamento("119991900", 900001, "01.01.2023", "600.00", "0.00", "CONTA", "'F900001'", 1),
        lancamento("119991900", 900001, "15.01.2023", "200.00", "0.00", "CONTA", "'F900001'"),
        lancamento("119991900", 900001, "10.02.2023", "300.00", "0.00", "CONTA", "'F900001'"),
        lancamento("119991900", 900001, "20.02.2023", "0.00", "100.00", "CONTA", "'F900001'"),
        lancamento("119991900", 900001, "05.03.2023", "999.00", "0.00", "CONTA", "'F900001'"),
        lancamento("119991900", 900001, "31.12.2022", "777.00", "0.00", "CONTA", "'F900001'"),
        lancamento("119991900", 900001, "10.02.2023", "444.00", "0.00", "CONTA", "'F900001'", 33),
        lancamento("119991900", 900002, "10.02.2023", "5000.00", "0.00", "CONTA", "'F900002'"),
        lancamento("119991900", 900001, "10.02.2023", "50.00", "0.00", "CONTA", "'C900001'"),
        lancamento("119991900", 900001, "11.02.2023", "0.00", "0.00", "FONRO", "'1500000000'"),
    });
    auto a = run("TBALBC305");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(lines(*a),
              std::vector<std::string>({
                  // 1000 - 800 opening, 400 - 300 and 150 - 100 in the month,
                  // 1250 - 1000 closing.
                  "\"305\",\"187\",202300,91,\"119991900000000\",\"N\",\"1\",\"500000000\",\"0000\",202302,"
                  "\"N\",0,\"D\",200.00,100.00,50.00,\"D\",250.00,0.00,100.00,0.00,50.00",
                  "\"305\",\"187\",202300,91,\"219990100000000\",\"N\",\"1\",\"001000000\",\"0000\",202302,"
                  "\"N\",0,\"C\",0.00,0.00,80.00,\"C\",80.00,0.00,0.00,0.00,80.00",
              }));
}

// --- BB 306 -----------------------------------------------------------------

TEST_F(BalLayoutsTest, BankBalanceOpensWithItsSideAndAbsoluteValue)
{
    db.exec({
        conta("119991900"),
        saldoMes("119991900", 900001, 1, "0.00", "0.00", "0.00", "0.00"),
        saldoMes("119991900", 900001, 2, "0.00", "0.00", "0.00", "0.00"),
        saldoMes("119991900", 900001, 3, "0.00", "0.00", "0.00", "0.00"),
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
        "VALUES ('F900011', 900001, '001', '1234-5', '55.001-X', '312101', '119991900', -1)",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
        "VALUES ('F900012', 900001, '000', '', '', '312106', '119991900', -1)",
        // Overdrawn when the year opened.
        lancamento("119991900", 900001, "01.01.2023", "0.00", "250.00", "CONTA", "'F900011'", 1),
        lancamento("119991900", 900001, "16.01.2023", "100.00", "0.00", "CONTA", "'F900011'"),
        lancamento("119991900", 900001, "06.02.2023", "400.00", "0.00", "CONTA", "'F900011'"),
        lancamento("119991900", 900001, "07.02.2023", "0.00", "50.00", "CONTA", "'F900011'"),
        // An opening entry of the month counts into the opening balance.
        lancamento("119991900", 900001, "08.02.2023", "20.00", "0.00", "CONTA", "'F900011'", 0),
        lancamento("119991900", 900001, "09.02.2023", "999.00", "0.00", "CONTA", "'F900011'", 33),
        lancamento("119991900", 900001, "01.03.2023", "999.00", "0.00", "CONTA", "'F900011'"),
        lancamento("119991900", 900001, "10.02.2023", "999.00", "0.00", "CONTA", "'F900012'"),
    });
    auto a = run("TBALBB306");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a), "\"306\",\"187\",202300,91,\"119991900000000\",\"0001\",\"012345\",\"000055001X\",202302,"
                           "\"C\",130.00,400.00,50.00,\"D\",220.00\r\n");
}

TEST_F(BalLayoutsTest, BankBalanceOfAnAccountUnderTwoDatabasesCountsEachEntryOnce)
{
    mes(1);
    db.exec({
        conta("119991900"),
        saldoMes("119991900", 900001, 1, "0.00", "0.00", "0.00", "0.00"),
        // The same account's balance row kept under a second database.
        "INSERT INTO CONPLA_TCE_MES (BALCO, UG, DB, MES, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) "
        "VALUES ('119991900', 900001, 7, 1, 0, 0, 0, 0)",
        "INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, BALCO, BALCO_TCE, DB) "
        "VALUES ('F900011', 900001, '001', '1234-5', '55.001-X', '312101', '119991900', -1)",
        lancamento("119991900", 900001, "01.01.2023", "0.00", "250.00", "CONTA", "'F900011'", 1),
        lancamento("119991900", 900001, "16.01.2023", "100.00", "0.00", "CONTA", "'F900011'"),
    });
    auto a = run("TBALBB306");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a), "\"306\",\"187\",202300,91,\"119991900000000\",\"0001\",\"012345\",\"000055001X\",202301,"
                           "\"C\",250.00,100.00,0.00,\"C\",150.00\r\n");
}

// --- BE 307 -----------------------------------------------------------------

TEST_F(BalLayoutsTest, RevenueItemBalanceNaturesFollowTheRealSide)
{
    const QString item = QStringLiteral("FICHA_REC, FONRO, COMPFR_STN");
    const QString valores = QStringLiteral("900011, '1500000000', 1001");
    db.exec({
        "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE, FONRO, EXTRA, COMPFR_STN, DB) "
        "VALUES (900011, 900011, 900001, '91110011', '1500000000', 'N', 1001, -1)",
        lancamento("519991100", 900001, "02.01.2023", "1000.00", "0.00", item, valores),
        lancamento("619991100", 900001, "02.01.2023", "0.00", "1000.00", item, valores),
        lancamento("629991100", 900001, "20.01.2023", "0.00", "70.00", item, valores),
        lancamento("619991100", 900001, "10.02.2023", "50.00", "300.00", item, valores),
        lancamento("619991100", 900001, "01.03.2023", "0.00", "999.00", item, valores),
        lancamento("119991100", 900001, "10.02.2023", "5.00", "0.00", item, valores),
    });
    auto a = run("TBALBE307");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    // Every account moved up to the month, in account order; account and
    // code filled on the left.
    EXPECT_EQ(written(*a),
              "\"307\",\"187\",202300,91,\"000000519991100\",\"000000091110011\",\"1\",\"500000000\",\"1001\",202302,"
              "\"D\",1000.00,0.00,0.00,\"D\",1000.00\r\n"
              "\"307\",\"187\",202300,91,\"000000619991100\",\"000000091110011\",\"1\",\"500000000\",\"1001\",202302,"
              "\"C\",1000.00,50.00,300.00,\"C\",1250.00\r\n"
              "\"307\",\"187\",202300,91,\"000000629991100\",\"000000091110011\",\"1\",\"500000000\",\"1001\",202302,"
              "\"C\",70.00,0.00,0.00,\"C\",70.00\r\n");
}

// A key's balances sum the entries of all its items, another entity's
// included, and each complement of the run's items repeats them; a key only
// another entity has gives no line. The month runs from its first day to
// its last, and the previous year's entries are in the opening balance.
TEST_F(BalLayoutsTest, RevenueKeyBalanceSumsEveryItemOfTheKeyOnceForEachComplement)
{
    const auto item = [](int ficha, int empresa, const char *codre, int complemento) {
        return QStringLiteral("INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE, FONRO, EXTRA, COMPFR_STN, DB) "
                              "VALUES (%1, %1, %2, %3, '1500000000', 'N', %4, -1)")
            .arg(ficha)
            .arg(empresa)
            .arg(QLatin1String(codre))
            .arg(complemento);
    };
    const auto entrada = [](int ficha, const char *data, const char *debito, const char *credito) {
        return lancamento("619991100", 900001, data, debito, credito, "FICHA_REC, FONRO",
                          QStringLiteral("%1, '1500000000'").arg(ficha));
    };
    db.exec({
        item(900051, 900001, "'91110011'", 1001),
        item(900052, 900002, "'91110011'", 1001),
        item(900053, 900001, "'91110011'", 2002),
        item(900054, 900002, "'91110099'", 1001),
        entrada(900051, "31.12.2022", "0.00", "1000.00"),
        entrada(900051, "31.01.2023", "0.00", "100.00"),
        entrada(900051, "28.02.2023", "0.00", "40.00"),
        entrada(900051, "01.03.2023", "0.00", "999.00"),
        entrada(900052, "15.01.2023", "5.00", "0.00"),
        entrada(900052, "01.02.2023", "0.00", "10.00"),
        entrada(900053, "10.02.2023", "3.00", "0.00"),
        entrada(900054, "10.02.2023", "0.00", "77.00"),
    });
    auto a = run("TBALBE307");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    // Opening 5 - 1000 - 100 = -1095, the month's debit 3 and credit 10 + 40,
    // closing -1095 + 3 - 50 = -1142.
    const std::string chave = "\"307\",\"187\",202300,91,\"000000619991100\",\"000000091110011\",\"1\",\"500000000\",";
    const std::string saldos = ",202302,\"C\",1095.00,3.00,50.00,\"C\",1142.00";
    EXPECT_EQ(sorted(*a), std::vector<std::string>({chave + "\"1001\"" + saldos, chave + "\"2002\"" + saldos}));
}

// --- BA 308 -----------------------------------------------------------------

// An account moved on the month's last day only is reported; one moved on
// the next month's first day is not, and the previous year's entries are in
// the opening balance.
TEST_F(BalLayoutsTest, ExpenseItemMovedOnTheMonthsLastDayOnly)
{
    const QString item = kColunasDoItemDeDespesa;
    const QString valores = kValoresDoItemDeDespesa;
    db.exec({
        itemDeDespesa(),
        lancamento("629991100", 900001, "31.12.2022", "500.00", "0.00", item, valores),
        lancamento("629991100", 900001, "28.02.2023", "0.00", "20.00", item, valores),
        lancamento("629991100", 900001, "01.03.2023", "999.00", "0.00", item, valores),
        lancamento("629991300", 900001, "31.01.2023", "0.00", "7.00", item, valores),
        lancamento("629991300", 900001, "01.03.2023", "999.00", "0.00", item, valores),
    });
    auto a = run("TBALBA308");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    EXPECT_EQ(written(*a),
              "\"308\",\"187\",202300,91,\"629991100000000\",\"04\",\"02\",\"12\",\"361\",\"0004\",\"2\",\"015\",\"2015\","
              "\"31901100\",\"1\",\"540000000\",\"7000\",202302,\"D\",500.00,0.00,20.00,\"D\",480.00,0\r\n");
}

TEST_F(BalLayoutsTest, ExpenseItemBalanceOfTheAccountsMovedInTheMonth)
{
    const QString item = kColunasDoItemDeDespesa;
    const QString valores = kValoresDoItemDeDespesa;
    db.exec({
        itemDeDespesa(),
        // A payable carried over from 2021 on the item's source and location.
        "INSERT INTO DESPES (PK_DESPES, PKEMP, DB, DATAE, VADEM, FONRO, CODLO_ANT, ANO_RESTO) "
        "VALUES (900021, 900021, -1, '10.12.2021', 10.00, '1540000000', 'F90021', 2021)",
        lancamento("529991100", 900001, "02.01.2023", "5000.00", "0.00", item, valores),
        lancamento("629991100", 900001, "02.01.2023", "0.00", "5000.00", item, valores),
        lancamento("629991100", 900001, "25.01.2023", "800.00", "0.00", item, valores),
        lancamento("629991300", 900001, "25.01.2023", "0.00", "800.00", item, valores),
        lancamento("629991100", 900001, "14.02.2023", "1200.00", "0.00", item, valores),
        lancamento("629991300", 900001, "14.02.2023", "0.00", "1200.00", item, valores),
        lancamento("629991300", 900001, "20.02.2023", "300.00", "0.00", item, valores),
    });
    auto a = run("TBALBA308");
    EXPECT_TRUE(findings.empty()) << descriptions().join("\n").toStdString();
    // 529991100 did not move in February: no line.
    EXPECT_EQ(written(*a),
              "\"308\",\"187\",202300,91,\"629991100000000\",\"04\",\"02\",\"12\",\"361\",\"0004\",\"2\",\"015\",\"2015\","
              "\"31901100\",\"1\",\"540000000\",\"7000\",202302,\"C\",4200.00,1200.00,0.00,\"C\",3000.00,2021\r\n"
              "\"308\",\"187\",202300,91,\"629991300000000\",\"04\",\"02\",\"12\",\"361\",\"0004\",\"2\",\"015\",\"2015\","
              "\"31901100\",\"1\",\"540000000\",\"7000\",202302,\"C\",800.00,300.00,1200.00,\"C\",1700.00,2021\r\n");
}

// Of several payables carried over on the item's source and location, the
// first entered gives the exercise.
TEST_F(BalLayoutsTest, ExpenseItemTakesTheFirstCarriedOverPayablesExercise)
{
    const QString item = kColunasDoItemDeDespesa;
    const QString valores = kValoresDoItemDeDespesa;
    db.exec({
        itemDeDespesa(),
        "INSERT INTO DESPES (PK_DESPES, PKEMP, DB, DATAE, VADEM, FONRO, CODLO_ANT, ANO_RESTO) "
        "VALUES (900030, 900030, -1, '10.12.2019', 10.00, '1540000000', 'F90021', 2019)",
        "INSERT INTO DESPES (PK_DESPES, PKEMP, DB, DATAE, VADEM, FONRO, CODLO_ANT, ANO_RESTO) "
        "VALUES (900031, 900031, -1, '10.12.2021', 10.00, '1540000000', 'F90021', 2021)",
        // Same source, another location: not this item's.
        "INSERT INTO DESPES (PK_DESPES, PKEMP, DB, DATAE, VADEM, FONRO, CODLO_ANT, ANO_RESTO) "
        "VALUES (900029, 900029, -1, '10.12.2018', 10.00, '1540000000', 'F90099', 2018)",
        lancamento("629991100", 900001, "14.02.2023", "1200.00", "0.00", item, valores),
    });
    auto a = run("TBALBA308");
    ASSERT_EQ(a->Linhas().size(), 1u);
    EXPECT_EQ(a->Linhas().front().campo("ExercOrcRestos"), QStringLiteral("2019"));
}

// An entity without the managing unit's court code meets no balance: its
// items are reported with zero balances of nature "C", whatever they moved.
TEST_F(BalLayoutsTest, ItemsOfAnEntityWithoutManagingUnitCodeHaveNoBalances)
{
    db.exec({
        "INSERT INTO TABEMPRESA (EMPRESA, TIPO, NOME, PODER, TIPO_TCE) VALUES (900004, 0, 'Fundo sem código', '01', 3)",
        "INSERT INTO RECDIS (PK_RECDIS, FICHA, EMPRESA, CODRE, FONRO, EXTRA, COMPFR_STN, DB) "
        "VALUES (900041, 900041, 900004, '91110011', '1500000000', 'N', 1001, -1)",
        "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, ACAO, "
        "PROJATIV, CATEC, FONRO, COMPFR_STN, EXTRA, CODLO, DB) VALUES (900042, 900042, 900004, '01', '04', '02', '12', "
        "'361', '0004', '2015', '2015', '3.1.90.11.00', '1540000000', 7, 'N', 'F90042', -1)",
        lancamento("619991100", 900004, "10.02.2023", "50.00", "300.00", "FICHA_REC, FONRO", "900041, '1500000000'"),
        lancamento("629991100", 900004, "14.02.2023", "1200.00", "0.00", "FICHA_DES, CDCATEC, FONRO",
                   "900042, '3.1.90.11.01', '1540000000'"),
    });
    params.entidades = "900004";
    for (const char *record : {"TBALBE307", "TBALBA308"}) {
        auto a = run(record);
        ASSERT_EQ(a->Linhas().size(), 1u) << record;
        const TLinha &linha = a->Linhas().front();
        EXPECT_EQ(linha.campo("CodUnidGest"), QString()) << record;
        for (const char *saldo : {"ValSaldoIniMes", "ValTotDebitMes", "ValTotCrediMes", "ValSaldoFimMes"})
            EXPECT_EQ(linha.campo(saldo), QStringLiteral("0.00")) << record << " " << saldo;
        EXPECT_EQ(linha.campo("NatSaldoIniMes"), QStringLiteral("\"C\"")) << record;
        EXPECT_EQ(linha.campo("NatSaldoFimMes"), QStringLiteral("\"C\"")) << record;
    }
}

// --- the demo month -------------------------------------------------------------

TEST_F(BalLayoutsTest, DemoJanuaryGivesLinesForEveryBalance)
{
    mes(1);
    params.entidades = "1, 2, 3, 4";
    for (const char *c : {"TBALBR301", "TBALBD302", "TBALRX303", "TBALDX304", "TBALBC305", "TBALBB306", "TBALBE307",
                          "TBALBA308"}) {
        SCOPED_TRACE(c);
        findings.clear();
        auto a = run(c);
        EXPECT_GE(a->Linhas().size(), 3u);
        EXPECT_NE(statuses.last(), "E") << descriptions().join("\n").toStdString();
    }
}

TEST_F(BalLayoutsTest, DemoJanuaryLedgerKeepsTheMovableAssetsWithoutMovement)
{
    mes(1);
    params.entidades = "1, 2, 3, 4";
    auto bc = run("TBALBC305");
    const auto v = lines(*bc);
    EXPECT_NE(std::find(v.begin(), v.end(),
                        "\"305\",\"187\",202300,1,\"123110100000000\",\"N\",\"1\",\"001000000\",\"0000\",202301,\"N\",0,"
                        "\"D\",1286450.90,0.00,0.00,\"D\",1286450.90,0.00,0.00,0.00,0.00"),
              v.end());
    // The carried-over payable ordered in December and paid on 4 January.
    auto bd = run("TBALBD302");
    bool found = false;
    for (const TLinha &l : bd->Linhas())
        if (l.campo("CodElemenDespes") == "\"33903900\"" && l.campo("CodOrg") == "\"03\"" && l.campo("NumProjAtiv") == "\"005\"")
            found = l.campo("ValPagoNoMes").toDouble() >= 18600.00;
    EXPECT_TRUE(found);
}

// --- the field tables -------------------------------------------------------------

TEST(BalLayouts, EveryBalanceHasItsFullFieldTableAndIsMonthly)
{
    struct Case {
        const char *className;
        int fields;
        const char *last;
        const char *responsaveis;
        const char *key;
    };
    const Case cases[] = {
        {"TBALBR301", 15, "ValArrecAteMes tipo:d;tam:4,13", "PR|UG",
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodReceitOrc,CodGrupFont,CodEspFont,DtRefDoc"},
        {"TBALBD302", 43, "ValAcrescMovFontAteMes tipo:d;tam:4,13", "PR|CA|UG",
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodFunc,CodSubFunc,CodProg,CodProjAtiv,NumProjAtiv,NumSubProjAtiv,"
         "CodElemenDespes,CodGrupFont,CodEspecFonte,DtRefDoc"},
        {"TBALRX303", 12, "ValArrecAteMes tipo:d;tam:4,13", "PR|CA|UG",
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,DtRefDoc"},
        {"TBALDX304", 12, "ValArrecAteMes tipo:d;tam:4,13", "PR|CA|UG",
         "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,DtRefDoc"},
        {"TBALBC305", 22, "ValTotCrediContraOutr tipo:d;tam:4,13", "PR|CA|UG",
         "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodConta,CodAtribSupFinanc,CodGrupFont,CodEspecFont,CodComplemFont,"
         "DtRefDoc"},
        {"TBALBB306", 15, "ValSaldoFimMes tipo:d;tam:4,13", "PR|CA|UG",
         "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodConta,NumBanco,NumAgencia,NumContaBancaria,DtRefDoc"},
        {"TBALBE307", 16, "ValSaldoFimMes tipo:d;tam:4,13", "PR|UG",
         "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodConta,CodNatReceitOrc,CodGrupFont,CodEspecFont,CodComplemFont,"
         "DtRefDoc"},
        {"TBALBA308", 25, "ExercOrcRestos tipo:n;tam:1,6", "PR|CA|UG",
         "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodConta,CodOrg,CodUnidOrc,CodFunc,CodSubFunc,CodProg,CodProjAtiv,"
         "NumProjAtiv,NumSubProjAtiv,CodNatReceitOrc,CodGrupFont,CodEspecFont,CodComplemFont,DtRefDoc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        const RecordType *type = recordTypeByClass(QLatin1String(c.className));
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->layout, nullptr);
        ASSERT_NE(type->layout->sql, nullptr);
        EXPECT_TRUE(type->mensal());
        EXPECT_EQ(type->responsaveis, QLatin1String(c.responsaveis));
        const LineLayout &linha = type->layout->linha;
        EXPECT_EQ(linha.className(), QLatin1String(c.className) + "Linha");
        EXPECT_EQ(linha.fields().size(), c.fields);
        EXPECT_EQ(linha.exported().size(), c.fields);
        EXPECT_EQ(linha.fields().last().name + " " + linha.fields().last().validacao->ValText(), QLatin1String(c.last));
        ASSERT_TRUE(linha.chave().has_value());
        EXPECT_EQ(linha.chave()->Columns().join(","), QLatin1String(c.key));
        EXPECT_EQ(linha.keyFields(true).size(), QString(c.key).count(',') + 1);
    }
}
