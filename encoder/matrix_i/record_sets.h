// The record tables of the Matrix I control, one set per file. A new set is
// declared here and named in MatrixIDispatch (record_list.cpp).
#pragma once
#include "encoder/core/field_table.h"
#include "encoder/core/record_encoder.h"  // FieldEnv, for the rules of the record files

namespace matrix_i {

encoder::RecordSet GeneralUnitRecords();       // 0100 .. 1400
encoder::RecordSet GeneralSequenceRecords();   // A100, A200, A500, A600, B800, B900, BA00
encoder::RecordSet PointUnitRecords();         // 2000 .. 2B00
encoder::RecordSet PointToolRecords();         // B000
encoder::RecordSet TurningToolRecords();       // B400
encoder::RecordSet PointPatternRecords();      // B802, B902, BA02, BB02, BF02
encoder::RecordSet TurningUnitRecords();       // 3000 .. 3700
encoder::RecordSet MillingUnitRecords();       // 4000 .. 4400, 5000 .. 5300, 6000 .. 6600
encoder::RecordSet LineFaceToolRecords();      // B100, B200 (two layouts)
encoder::RecordSet TurningShapeRecords();      // A800 .. AD00
encoder::RecordSet FixedShapeRecords();        // C002, C102, C202, C302, C702
encoder::RecordSet FreeContourRecords();       // C802, C902, CA02, CB02, CF02

}  // namespace matrix_i
