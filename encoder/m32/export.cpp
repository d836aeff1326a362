// The export of M32Encoder: program text, program name and output path in;
// the M3M program file at the output path with "M3M" as its last three
// characters. Nothing is returned: what goes wrong is one diagnostic line.
// The library reads the configuration and its keyword texts once, when it
// is loaded.
#include "encoder/core/program_file.h"
#include "encoder/m32/m32_format.h"
#include "encoder/m32/m32_texts.h"
#include "orv/abi.h"
#include "platform/diagnostic.h"

namespace {

// Loading never fails on the start-up: without its texts the library
// encodes with empty keyword tables and says so.
struct CM32EncoderApp {
  CM32EncoderApp() {
    try {
      m32::StartUp();
    } catch (...) {
      platform::Diagnostic("M32Encoder: the configuration and keyword texts could not be read");
    }
  }
} theApp;

}  // namespace

ORV_EXPORT void BinM32Start(const char* programText, const char* programName, const char* outputPath) {
  encoder::ControlFormat format = m32::M32Format(m32::InchFactor());
  m32::M32Context context(format);
  encoder::RunEncoderExport(context, m32::M32Dispatch(), orv::ArgumentString(programText),
                            orv::ArgumentString(programName), orv::ArgumentString(outputPath), nullptr);
}
