// The record tables of the M32 control, one set per file. A new set is
// declared here and named in M32Dispatch (record_list.cpp).
#pragma once
#include "encoder/core/field_table.h"

namespace m32 {

encoder::RecordSet ProgramUnitRecords();   // 0100 .. 0C00
encoder::RecordSet MillingUnitRecords();   // 2000 .. 2B00, 4000 .. 4400, 5000 .. 5300, 6000 .. 6600
encoder::RecordSet SequenceRecords();      // A000, A100, A200
encoder::RecordSet ToolRecords();          // B000, B100, B200
encoder::RecordSet ShapeRecords();         // C000, C100, C200

}  // namespace m32
