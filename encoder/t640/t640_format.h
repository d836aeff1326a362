// The 640T control: 50-byte records, least significant byte first, the
// presence bits in bytes 4 and 5, the T6M program file with its 250-byte
// header, a 250-byte setup block and a layout list of 16-byte entries.
#pragma once
#include <string>

#include "encoder/core/context.h"
#include "encoder/core/control_format.h"
#include "encoder/core/dispatch.h"

namespace t640 {

const encoder::ControlFormat& T640Format();

// One 640T call: the records and, beside them, the layout list that the
// common unit starts and the tool-carrying units fill.
class T640Context : public encoder::EncodeContext {
 public:
  T640Context() : EncodeContext(T640Format()) {}
  std::string LayoutList;
};

// The record tables of every 640T record code (record_list.cpp).
const encoder::RecordDispatch& T640Dispatch();

// Every line of the text in a fresh context, then the program file.
void EncodeProgram(std::string_view text, std::string_view name, std::string_view outputPath);

}  // namespace t640
