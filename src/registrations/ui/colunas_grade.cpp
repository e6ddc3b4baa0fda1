/*
 * Fits a table view to a list of declared columns, first choosing and ordering them, then limiting
 * their widths. Hidden columns are skipped when sizing, so the choice should be made first.
 */
#include "colunas_grade.h"

#include "record_set.h"

#include <QHeaderView>
#include <QTableView>

namespace registrations {

void mostraColunas(QTableView *grade, const RecordSet *rs, const QList<ColunaDef> &colunas)
{
    for (int c = 0; c < rs->columnCount(); ++c) {
        bool shown = false;
        for (const ColunaDef &col : colunas)
            shown = shown || col.field.compare(rs->fieldName(c), Qt::CaseInsensitive) == 0;
        grade->setColumnHidden(c, !shown);
    }
    int visual = 0;
    for (const ColunaDef &col : colunas) {
        const int logical = rs->fieldIndex(col.field);
        // moveSection works on visual positions, hence the conversion from the logical index.
        // Positions fill from the left, and a declared field the record set lacks uses none: with
        // A, X, B and no X, B lands at position 1.
        if (logical >= 0)
            grade->horizontalHeader()->moveSection(grade->horizontalHeader()->visualIndex(logical), visual++);
    }
}

int larguraMaximaColuna(const QTableView *grade) { return grade->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60; }

void ajustaLarguras(QTableView *grade)
{
    QHeaderView *titulos = grade->horizontalHeader();
    titulos->setStretchLastSection(true);
    const int maximo = larguraMaximaColuna(grade);
    for (int c = 0; c < titulos->count(); ++c) {
        if (grade->isColumnHidden(c))
            continue;
        grade->resizeColumnToContents(c);
        if (grade->columnWidth(c) > maximo)
            grade->setColumnWidth(c, maximo);
    }
}

} // namespace registrations
