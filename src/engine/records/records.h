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

const RecordLayout &ORCRE201();

const RecordLayout &OUTTF807();
const RecordLayout &OUTDA805();

const RecordLayout &CPFAP951();
const RecordLayout &CPFDS952();
const RecordLayout &CPFRA953();
const RecordLayout &CPFIR954();
const RecordLayout &CPFER955();
const RecordLayout &CPFCR956();
const RecordLayout &CPFSR957();
const RecordLayout &CPFFP958();
const RecordLayout &CPFAF959();

const RecordLayout &CTRRC999();

} // namespace engine::records
