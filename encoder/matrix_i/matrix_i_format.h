// The Matrix I control: 100-byte records, least significant byte first, the
// PBF program file with its 252-byte header.
#pragma once
#include "encoder/core/control_format.h"
#include "encoder/core/dispatch.h"

namespace matrix_i {

encoder::KeywordSet MatrixIKeywords();
const encoder::ControlFormat& MatrixIFormat();
// The record tables of every Matrix I record code (record_list.cpp).
const encoder::RecordDispatch& MatrixIDispatch();

// The pattern codes of the point-pattern words ("pkt").
enum PatternCode : int { kPKT = 1, kLNE = 2, kRTW = 3, kGIT = 4, kKRE = 5, kBOG = 6, kSEH = 7 };

}  // namespace matrix_i
