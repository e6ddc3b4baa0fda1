// The pass over a query's rows with the row work on a thread of its own:
// every row once, in order, with its own values; stops, fetch failures and
// a throwing row function end it as the plain pass would.
#include "row_loop.h"
#include "test_year_db.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using namespace engine;

namespace {

// Numbers 0..n-1 with a text and a date derived from each, in order.
QString numerosSql(int n)
{
    return QStringLiteral("WITH RECURSIVE D AS (SELECT 0 AS I FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM D WHERE I < %1) "
                          "SELECT I, 'linha ' || I AS TEXTO, DATEADD(MOD(I, 365) DAY TO DATE '2023-01-01') AS DATA, "
                          "CAST(NULL AS VARCHAR(5)) AS NADA FROM D")
        .arg(n - 1);
}

class RowLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.isValid());
        con = db.open(QStringLiteral("row_loop"));
        ASSERT_TRUE(con.isOpen());
    }
    QSqlQuery executar(const QString &sql)
    {
        QSqlQuery q(con);
        q.setForwardOnly(true);
        EXPECT_TRUE(q.exec(sql));
        return q;
    }

    TestYearDb db;
    QSqlDatabase con;
};

TEST_F(RowLoopTest, EveryRowOnceInOrderWithItsOwnValuesOffTheFetchingThread)
{
    // More rows than a lot, and not a multiple of it: the last lot is short.
    const int n = 1000;
    QSqlQuery q = executar(numerosSql(n));
    std::vector<int> vistos;
    bool outraThread = true;
    bool valoresCertos = true;
    const auto chamador = std::this_thread::get_id();
    const FimDoLaco fim = percorrerLinhasAoLado(q, nullptr, kLinhasEntreParadas, [&](RowReader &row) {
        const int i = row.value("I").toInt();
        outraThread = outraThread && std::this_thread::get_id() != chamador;
        valoresCertos = valoresCertos && row.value("TEXTO").toString() == QStringLiteral("linha %1").arg(i)
                        && row.value("DATA").toDate() == QDate(2023, 1, 1).addDays(i % 365)
                        && row.value("NADA").isNull() && row.has("NADA") && !row.has("NAO_EXISTE");
        vistos.push_back(i);
    });
    EXPECT_FALSE(fim.interrompido);
    EXPECT_TRUE(fim.erro.isEmpty());
    EXPECT_EQ(fim.linhas, n);
    ASSERT_EQ(vistos.size(), size_t(n));
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(vistos[size_t(i)], i);
    EXPECT_TRUE(outraThread);
    EXPECT_TRUE(valoresCertos);
}

TEST_F(RowLoopTest, CopiedRowsGiveTheirValuesAsTheQueryGaveThem)
{
    // Texts are read where the copy keeps them; an empty text stays a text,
    // a NULL stays NULL, and any other value is read as its text.
    QSqlQuery q = executar(QStringLiteral(
        "WITH RECURSIVE D AS (SELECT 0 AS I FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM D WHERE I < 199) "
        "SELECT I, 'Ação ' || I AS TEXTO, CAST('' AS VARCHAR(5)) AS VAZIO, CAST(NULL AS VARCHAR(5)) AS NADA, "
        "CAST(NULL AS INTEGER) AS SEM_NUMERO, CAST(I AS NUMERIC(15,2)) / 4 AS VALOR FROM D"));
    bool certos = true;
    int linhas = 0;
    percorrerLinhasAoLado(q, nullptr, kLinhasEntreParadas, [&](RowReader &row) {
        const int i = row.value("I").toInt();
        QString guarda;
        const QString texto = QStringLiteral("Ação %1").arg(i);
        certos = certos && row.texto(row.indice("TEXTO"), guarda) == texto && row.value("TEXTO").toString() == texto
                 && row.texto(row.indice("I"), guarda) == QString::number(i)
                 && row.texto(row.indice("VALOR"), guarda) == QString::number(i / 4.0)
                 && row.value("VAZIO").isValid() && !row.value("VAZIO").isNull()
                 && !row.value("VAZIO").toString().isNull() && row.value("VAZIO").toString().isEmpty()
                 && row.texto(row.indice("VAZIO"), guarda).isEmpty() && row.value("NADA").isNull()
                 && row.value("NADA").metaType() == QMetaType::fromType<QString>()
                 && row.texto(row.indice("NADA"), guarda).isEmpty() && row.value("SEM_NUMERO").isNull()
                 && row.texto(row.indice("SEM_NUMERO"), guarda).isEmpty() && row.indice("NAO_EXISTE") == -1
                 && row.texto(-1, guarda).isEmpty() && !row.valor(-1).isValid();
        ++linhas;
    });
    EXPECT_EQ(linhas, 200);
    EXPECT_TRUE(certos);
}

TEST_F(RowLoopTest, NoRowsIsAPassOfNone)
{
    QSqlQuery q = executar(QStringLiteral("SELECT 1 AS I FROM RDB$DATABASE WHERE 1 = 0"));
    int chamadas = 0;
    const FimDoLaco fim = percorrerLinhasAoLado(q, nullptr, kLinhasEntreParadas, [&](RowReader &) { ++chamadas; });
    EXPECT_EQ(fim.linhas, 0);
    EXPECT_EQ(chamadas, 0);
    EXPECT_TRUE(fim.erro.isEmpty());
}

TEST_F(RowLoopTest, StopRequestEndsThePassAndEveryCountedRowWasWorkedOn)
{
    QSqlQuery q = executar(numerosSql(5000));
    int perguntas = 0;
    int chamadas = 0;
    const FimDoLaco fim = percorrerLinhasAoLado(q, [&] { return ++perguntas == 3; }, 100, [&](RowReader &) { ++chamadas; });
    EXPECT_TRUE(fim.interrompido);
    EXPECT_EQ(fim.linhas, 200);
    EXPECT_EQ(chamadas, fim.linhas);
}

TEST_F(RowLoopTest, FetchFailureAfterSomeRowsIsReported)
{
    // The engine fails at the row whose text is no number.
    QSqlQuery q = executar(QStringLiteral(
        "WITH RECURSIVE D AS (SELECT 0 AS I FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM D WHERE I < 299) "
        "SELECT CAST(IIF(I = 250, 'x', I) AS INTEGER) AS N FROM D"));
    int chamadas = 0;
    const FimDoLaco fim = percorrerLinhasAoLado(q, nullptr, kLinhasEntreParadas, [&](RowReader &) { ++chamadas; });
    EXPECT_FALSE(fim.interrompido);
    EXPECT_FALSE(fim.erro.isEmpty());
    EXPECT_EQ(chamadas, fim.linhas);
    EXPECT_LT(fim.linhas, 300);
}

TEST_F(RowLoopTest, ExceptionOfTheRowFunctionStopsThePassAndIsThrownToTheCaller)
{
    QSqlQuery q = executar(numerosSql(20000));
    int chamadas = 0;
    EXPECT_THROW(percorrerLinhasAoLado(q, nullptr, kLinhasEntreParadas,
                                       [&](RowReader &row) {
                                           ++chamadas;
                                           if (row.value("I").toInt() == 70)
                                               throw std::runtime_error("linha ruim");
                                       }),
                 std::runtime_error);
    EXPECT_EQ(chamadas, 71);
    // The connection is still usable once the pass has ended.
    QSqlQuery depois = executar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_TRUE(depois.next());
}

} // namespace
