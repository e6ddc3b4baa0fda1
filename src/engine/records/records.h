/*
 * Declares one accessor for each record type, all with the same form: no arguments and a constant
 * reference to a layout. The table in registry.cpp calls each of them once and stores the address
 * of the result, so an accessor must return an object that outlives the call, never a temporary. A
 * new record type needs its declaration here, its definition and its row in that table.
 */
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

const RecordLayout &DCRTR401();
const RecordLayout &DCRAT402();
const RecordLayout &DCRTX403();
const RecordLayout &DCRAX404();

const RecordLayout &LCOLI501();
const RecordLayout &LCOPE502();
const RecordLayout &LCOCL503();
const RecordLayout &LCOMC504();
const RecordLayout &LCOLT505();
const RecordLayout &LCOTL506();
const RecordLayout &LCODL507();
const RecordLayout &LCOCO511();
const RecordLayout &LCOCT513();

// The order of declarations has no effect: this block follows LCO here, while the registry lists
// its records before DCR.
const RecordLayout &BALBR301();
const RecordLayout &BALBD302();
const RecordLayout &BALRX303();
const RecordLayout &BALDX304();
const RecordLayout &BALBC305();
const RecordLayout &BALBB306();
const RecordLayout &BALBE307();
const RecordLayout &BALBA308();

const RecordLayout &DCDNE601();
const RecordLayout &DCDLQ612();
const RecordLayout &DCDNF602();
const RecordLayout &DCDIF603();
const RecordLayout &DCDNP604();
const RecordLayout &DCDPF613();
const RecordLayout &DCDCP605();
const RecordLayout &DCDAE606();
const RecordLayout &DCDEF607();
const RecordLayout &DCDDP609();
const RecordLayout &DCDEL610();
const RecordLayout &DCDEG611();
const RecordLayout &DCDXD614();
const RecordLayout &DCDXE615();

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
