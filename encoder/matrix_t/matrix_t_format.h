// The Matrix T control: the program file and record layout of the Matrix I
// control, its own side and plane words, one flat table of shape words for
// every record, and its own record dispatch.
#pragma once
#include "encoder/core/control_format.h"
#include "encoder/core/dispatch.h"

namespace matrix_t {

encoder::KeywordSet MatrixTKeywords();
const encoder::ControlFormat& MatrixTFormat();
// The record tables of every Matrix T record code (record_list.cpp).
const encoder::RecordDispatch& MatrixTDispatch();

}  // namespace matrix_t
