// The 640MT Pro control: 100-byte records as the Matrix I's, the PBB program
// file with its 250-byte header, a setup block and a layout list.
#pragma once
#include "encoder/core/control_format.h"
#include "encoder/core/dispatch.h"

namespace mt640pro {

encoder::KeywordSet Mt640ProKeywords();
const encoder::ControlFormat& Mt640ProFormat();
// The record tables of every 640MT Pro record code (record_list.cpp).
const encoder::RecordDispatch& Mt640ProDispatch();

}  // namespace mt640pro
