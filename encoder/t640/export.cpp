// The export of T640Encoder: program text, program name and output path in;
// the T6M program file at the output path with "T6M" as its last three
// characters. Nothing is returned: what goes wrong is one diagnostic line.
#include "encoder/t640/t640_format.h"
#include "orv/abi.h"

ORV_EXPORT void Bin640TStart(const char* programText, const char* programName, const char* outputPath) {
  t640::EncodeProgram(orv::ArgumentString(programText), orv::ArgumentString(programName),
                      orv::ArgumentString(outputPath));
}
