// The export of Mt640ProEncoder: program text, program name and output path
// in; the PBB program file at the output path with "PBB" as its last three
// characters. Nothing is returned: what goes wrong is one diagnostic line.
#include "encoder/mt640pro/driver.h"
#include "encoder/mt640pro/mt640pro_format.h"
#include "orv/abi.h"

ORV_EXPORT void Bin640MTPStart(const char* programText, const char* programName, const char* outputPath) {
  mt640pro::RunLayoutEncoderExport(mt640pro::Mt640ProFormat(), mt640pro::Mt640ProDispatch(),
                                   orv::ArgumentString(programText), orv::ArgumentString(programName),
                                   orv::ArgumentString(outputPath));
}
