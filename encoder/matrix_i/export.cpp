// The export of MatrixIEncoder: program text, program name and output path
// in; the PBF program file at the output path with "PBF" as its last three
// characters. Nothing is returned: what goes wrong is one diagnostic line.
#include "encoder/core/program_file.h"
#include "encoder/matrix_i/matrix_i_format.h"
#include "orv/abi.h"

ORV_EXPORT void BinMatrixIStart(const char* programText, const char* programName, const char* outputPath) {
  encoder::RunEncoderExport(matrix_i::MatrixIFormat(), matrix_i::MatrixIDispatch(), orv::ArgumentString(programText),
                            orv::ArgumentString(programName), orv::ArgumentString(outputPath));
}
