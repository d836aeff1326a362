// One export call of an encoder whose program file ends in a layout list:
// a fresh context, every line of the text through the dispatch, then the
// file of header, setup block, records and layout list, written as a whole.
// Nothing escapes it; failures become diagnostic lines.
#pragma once
#include <string_view>

#include "encoder/core/control_format.h"
#include "encoder/core/dispatch.h"

namespace mt640pro {

void RunLayoutEncoderExport(const encoder::ControlFormat& format, const encoder::RecordDispatch& dispatch,
                            std::string_view text, std::string_view name, std::string_view outputPath);

}  // namespace mt640pro
