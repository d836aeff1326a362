#include "encoder/matrix_t/matrix_t_format.h"

#include "encoder/matrix_i/matrix_i_format.h"

namespace matrix_t {

// The Matrix I program file, header and control id included.
const encoder::ControlFormat& MatrixTFormat() {
  static const encoder::ControlFormat format = [] {
    encoder::ControlFormat f = matrix_i::MatrixIFormat();
    f.library = "MatrixTEncoder";
    f.keywords = MatrixTKeywords();
    return f;
  }();
  return format;
}

}  // namespace matrix_t
