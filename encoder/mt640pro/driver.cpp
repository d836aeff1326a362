#include "encoder/mt640pro/driver.h"

#include <exception>
#include <string>

#include "encoder/core/program_file.h"
#include "encoder/mt640pro/layout_list.h"
#include "platform/diagnostic.h"

namespace mt640pro {

void RunLayoutEncoderExport(const encoder::ControlFormat& format, const encoder::RecordDispatch& dispatch,
                            std::string_view text, std::string_view name, std::string_view outputPath) {
  try {
    LayoutContext context(format);
    dispatch.EncodeText(context, text);
    encoder::WriteProgramFile(context, name, outputPath, context.layout);
  } catch (const std::exception& e) {
    platform::Diagnostic(std::string(format.library) + ": no program file written: " + e.what());
  } catch (...) {
    platform::Diagnostic(std::string(format.library) + ": no program file written");
  }
}

}  // namespace mt640pro
