// The export of MatrixTEncoder: program text, program name and output path
// in; the PBF program file at the output path with "PBF" as its last three
// characters. Nothing is returned: what goes wrong is one diagnostic line.
#include "encoder/core/program_file.h"
#include "encoder/matrix_t/matrix_t_format.h"
#include "orv/abi.h"

ORV_EXPORT void BinMatrixTStart(const char* programText, const char* programName, const char* outputPath) {
  encoder::RunEncoderExport(matrix_t::MatrixTFormat(), matrix_t::MatrixTDispatch(), orv::ArgumentString(programText),
                            orv::ArgumentString(programName), orv::ArgumentString(outputPath));
}
