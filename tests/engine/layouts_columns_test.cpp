// Every column a layout reads must come from its query. At run time a
// missing column leaves its field "0" or blank without a word (the record
// file's rule); here it fails, for every record type of the registry, the
// ones added later included.
#include "field_source.h"
#include "historico.h"
#include "registry.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace engine;

namespace {

/// The query columns a field reads: its column and, for a cheque, the column
/// of the document kind. Values of the run and functions of their own read
/// none that can be listed.
QStringList colunasLidas(const FieldSource &s)
{
    using K = FieldSource::Kind;
    switch (s.kind) {
    case K::String:
    case K::StringLimpo:
    case K::Number:
    case K::NumberDireita:
    case K::Double:
    case K::DateTime:
    case K::Hours:
    case K::CountInSame: return {s.column};
    case K::Cheque: return {s.column, s.extra};
    default: return {};
    }
}

} // namespace

TEST(LayoutColumns, EveryColumnALayoutNamesComesFromItsQuery)
{
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    TestConnection con(db.open("colunas"), "colunas");
    // TR 401 reads the budget imported from the RE files.
    QString error;
    ASSERT_TRUE(VerificarTabela(con.db(), *recordTypeByClass("TORCRE201"), &error)) << error.toStdString();

    const RunParams params{"187", "202300", "1, 2, 3, 4", "01.01.2023", "31.01.2023"};
    int comQuery = 0;
    for (const RecordType &type : registro()) {
        SCOPED_TRACE(type.className().toStdString());
        ASSERT_NE(type.layout, nullptr);
        if (!type.layout->sql)
            continue;
        ++comQuery;
        QSqlQuery query(con.db());
        query.setForwardOnly(true);
        ASSERT_TRUE(query.exec(type.layout->sql(params))) << query.lastError().text().toStdString();
        const QSqlRecord record = query.record();
        for (const Field &f : type.layout->linha.fields())
            for (const QString &coluna : colunasLidas(f.source))
                EXPECT_GE(record.indexOf(coluna), 0) << f.name.toStdString() << " reads " << coluna.toStdString()
                                                     << ", which the query does not return";
    }
    EXPECT_GE(comQuery, 44); // the 44 queries of today, and any added since
}
