#include "sql_pieces.h"

#include <gtest/gtest.h>

using namespace engine;

// A run's day reaches a query as a date literal, which the database reads
// once; a day that is no date stays the quoted text, so that the database
// refuses it with its own message instead of a literal of another day.
TEST(SqlPieces, ADayIsADateLiteralAndANonDateStaysText)
{
    const struct {
        const char *dia, *literal;
    } casos[] = {
        {"31.01.2023", "DATE '2023-01-31'"},
        {"01.12.2023", "DATE '2023-12-01'"},
        {"29.02.2024", "DATE '2024-02-29'"},
        {"29.02.2023", "'29.02.2023'"},
        {"2023-01-31", "'2023-01-31'"},
        {"", "''"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(sql::literalDoDia(QLatin1String(c.dia)), QLatin1String(c.literal)) << c.dia;
}

TEST(SqlPieces, TheMonthsBoundsAreDateLiterals)
{
    RunParams p;
    p.dataIni = "01.02.2024";
    p.dataFim = "29.02.2024";
    EXPECT_EQ(sql::noMes("DP.DATAE", p), "DP.DATAE BETWEEN DATE '2024-02-01' AND DATE '2024-02-29'");
    EXPECT_EQ(sql::ateOMes("DP.DATAE", p), "DP.DATAE <= DATE '2024-02-29'");
    EXPECT_EQ(sql::instanteNoMes("D.DTLAN", p),
              "(D.DTLAN >= DATE '2024-02-01' AND D.DTLAN < CAST(DATE '2024-02-29' AS DATE) + 1)");
}
