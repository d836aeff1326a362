// The record tables of the 640MT Pro control, one set per file. A new set is
// declared here and named in Mt640ProDispatch (record_list.cpp).
#pragma once
#include "encoder/core/field_table.h"
#include "encoder/core/record_encoder.h"  // FieldEnv, for the rules of the record files
#include "encoder/mt640pro/records_turning_units.h"

namespace mt640pro {

encoder::RecordSet ProgramUnitRecords();  // 0100 .. 1500, 3800
encoder::RecordSet PointUnitRecords();    // 2000 .. 2B00
encoder::RecordSet MillingUnitRecords();   // 4000 .. 4400, 5000 .. 5300, 6000, 6100, 6300, 6600
encoder::RecordSet ToolSequenceRecords();  // B000, B100, B200, B400
encoder::RecordSet FigureRecords();        // B802 .. BB02, C002 .. C302, C702
encoder::RecordSet SequenceRecords();     // A100, A200, A500, AE00, B900, BA00
// The Matrix I tables this control takes unchanged: 1000, A800, AA00 ..
// AD00, B800, BF02, C902, CA02, CB02, CF02, and C802, whose layout is that
// of CA02.
encoder::RecordSet MatrixIRecords();

}  // namespace mt640pro
