#pragma once

#include "cadastro_def.h"

class QTableView;

namespace registrations {

class RecordSet;

/// Shows only the declared columns of a record set, in the declared order.
void mostraColunas(QTableView *grade, const RecordSet *rs, const QList<ColunaDef> &colunas);

/// Each shown column as wide as its title and the texts of the rows read
/// (up to a limit, so one long description does not push the others out
/// of sight); the last one takes the room left.
void ajustaLarguras(QTableView *grade);

/// The widest a column gets from its contents.
int larguraMaximaColuna(const QTableView *grade);

} // namespace registrations
