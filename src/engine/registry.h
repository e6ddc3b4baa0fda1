#pragma once

#include "record_type.h"

#include <QList>

namespace engine {

/// The 55 record types in generation and export order.
const QList<RecordType> &registro();
/// The record type of a class name ("TBASGE101", exact case); nullptr when none.
const RecordType *recordTypeByClass(const QString &className);
/// The 14 record groups, in the order of the generation flags.
const QStringList &grupos();

} // namespace engine
