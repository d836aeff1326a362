// The turning unit lines (3000 to 3700) and the shape line of "FASE" (A900)
// of the 640MT Pro. They depend on nothing but the engine, so that every
// encoder whose control has these units can take them as they are.
#pragma once
#include "encoder/core/field_table.h"

namespace mt640pro {

encoder::RecordSet TurningUnitRecords();  // 3000 .. 3700, A900

}  // namespace mt640pro
