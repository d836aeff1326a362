// The M32 control: 50-byte records, most significant byte first, the
// presence bits in bytes 4 and 5, the M3M program file with its 250-byte
// header, keywords from the loaded texts, lengths in units of 0.0001 mm
// (Spec "MM") or 0.00001 inch (Spec "INCH").
#pragma once
#include "encoder/core/context.h"
#include "encoder/core/control_format.h"
#include "encoder/core/dispatch.h"

namespace m32 {

// The format with lengths scaled by inchFactor x 10000.
encoder::ControlFormat M32Format(int inchFactor);

// The state one M32 call passes from line to line beyond the unit kind.
class M32Context : public encoder::EncodeContext {
 public:
  using EncodeContext::EncodeContext;
  // Set by G94 in a conventional sequence, cleared by G95 and by the
  // conventional unit; marks every conventional sequence record meanwhile.
  bool G94Flag = false;
};

// The record tables of every M32 record code (record_list.cpp).
const encoder::RecordDispatch& M32Dispatch();

}  // namespace m32
