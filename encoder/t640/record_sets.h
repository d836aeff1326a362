// The record tables of the 640T control, one set per file. A new set is
// declared here and named in T640Dispatch (record_list.cpp).
#pragma once
#include "encoder/core/field_table.h"

namespace t640 {

encoder::RecordSet ProgramUnitRecords();    // 0100 .. 0500, 0800, 0900, 0B00
encoder::RecordSet MachiningUnitRecords();  // 1000 .. 1800, 2000 .. 2800
encoder::RecordSet SequenceRecords();       // 4000 .. 4600, 4900, 5600, 6300
encoder::RecordSet ShapeRecords();          // 5000 .. 5500, 6000 .. 6200

}  // namespace t640
