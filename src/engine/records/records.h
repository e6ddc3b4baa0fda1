#pragma once

#include "record_type.h"

// Layouts of the record types: one file per record type in this folder.
namespace engine::records {

const RecordLayout &BASGE101();
const RecordLayout &BASOR103();
const RecordLayout &BASUO104();
const RecordLayout &BASCB106();
const RecordLayout &BASXC107();
const RecordLayout &BASUG108();
const RecordLayout &BASOD109();

} // namespace engine::records
