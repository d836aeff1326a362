// The end of a command-line program: what it printed must have reached its
// standard output, or the caller takes a lost result line for success.
#pragma once
#include <string>

namespace platform {

// Flushes standard output now and keeps the reason of a failure for
// UnwrittenOutput: a program calls it before it writes to standard error,
// where the flush that standard error's tie makes would lose the reason.
void FlushStandardOutput();
// Flushes standard output and standard error. "" when both took everything;
// else "standard output: " (or "standard error: ") and the reason, as
// "standard output: No space left on device".
std::string UnwrittenOutput();

}  // namespace platform
