#pragma once

#include <QStringList>

namespace payroll {

/// "01 - Janeiro" to "12 - Dezembro", the month lists of the payroll windows.
QStringList itensMeses();

} // namespace payroll
