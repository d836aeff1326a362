// The record tables that the Matrix T control does not share with the
// Matrix I control, one set per file; MatrixTDispatch (record_list.cpp)
// names them with the sets it takes over.
#pragma once
#include "encoder/core/field_table.h"

namespace matrix_t {

encoder::RecordSet CommonUnitRecords();  // 0100
encoder::RecordSet ThreadUnitRecords();  // 3400, 3700
encoder::RecordSet FixedShapeRecords();  // C302

}  // namespace matrix_t
