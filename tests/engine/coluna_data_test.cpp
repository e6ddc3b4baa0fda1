#include "arquivo.h"
#include "registry.h"
#include "row_reader.h"

#include <QDate>
#include <QSqlField>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace engine;

// A date column gives the year, year and month, or the whole date, each part
// zero-padded, as the date formats "yyyy", "yyyyMM" and "yyyyMMdd" give; no
// date gives "0".
TEST(ColunaData, YearMonthAndDayAtTheirWidths)
{
    const TArquivo arquivo(*recordTypeByClass(QStringLiteral("TBASCB106")), RunParams{});
    QSqlRecord record;
    record.append(QSqlField(QStringLiteral("D"), QMetaType(QMetaType::QDate)));
    RowReader row(record);
    const QDate datas[] = {QDate(2023, 1, 5), QDate(1999, 12, 31), QDate(7, 3, 9), QDate(9999, 10, 1)};
    for (const QDate &d : datas) {
        record.setValue(0, d);
        EXPECT_EQ(arquivo.SQLDateTime(row, QStringLiteral("D"), 4), d.toString(QStringLiteral("yyyy")));
        EXPECT_EQ(arquivo.SQLDateTime(row, QStringLiteral("D"), 6), d.toString(QStringLiteral("yyyyMM")));
        EXPECT_EQ(arquivo.SQLDateTime(row, QStringLiteral("D"), 8), d.toString(QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(arquivo.SQLDateTime(row, QStringLiteral("D"), 0), d.toString(QStringLiteral("yyyyMMdd")));
    }
    record.setNull(0);
    EXPECT_EQ(arquivo.SQLDateTime(row, QStringLiteral("D"), 8), QStringLiteral("0"));
}
