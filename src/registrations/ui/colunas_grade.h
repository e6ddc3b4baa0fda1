#pragma once

#include "cadastro_def.h"

class QTableView;

namespace registrations {

class RecordSet;

/// Shows only the declared columns of a record set, in the declared order.
void mostraColunas(QTableView *grade, const RecordSet *rs, const QList<ColunaDef> &colunas);

} // namespace registrations
