#include "platform/output_check.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace platform {
namespace {

int g_outputError = 0;  // the first failed flush of standard output

// The reason of a failed flush, 0 when it took everything. A stream that
// failed before, unnoticed, gives EIO.
int Flush(std::ostream& stream, std::FILE* file) {
  errno = 0;
  stream.flush();
  if (std::fflush(file) == 0 && !std::ferror(file) && stream) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace

void FlushStandardOutput() {
  int error = Flush(std::cout, stdout);
  if (g_outputError == 0) g_outputError = error;
}

std::string UnwrittenOutput() {
  FlushStandardOutput();
  if (g_outputError != 0) return std::string("standard output: ") + std::strerror(g_outputError);
  if (int error = Flush(std::cerr, stderr)) return std::string("standard error: ") + std::strerror(error);
  return "";
}

}  // namespace platform
