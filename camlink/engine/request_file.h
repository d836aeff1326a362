// The request file: the one keyword that the block dialog writes for the
// geometry the unit needs, read back by the request loop, which runs the
// keyword's picker and writes the result file.
#pragma once
#include <string>
#include <string_view>

namespace camlink {

// The keyword for a unit and its plane word; "" when none applies.
std::string RequestKeyword(int unit, std::string_view plane);
// True when the request file was written.
bool WriteRequestFile(std::string_view keyword);
// The kind of the keyword in the request file, or -1 (none, or no file).
int ReadRequestKind();
// Reads the request, runs its picker and writes the result file; 1 when the
// result file was written, 0 when it could not be.
int ServeRequest();

}  // namespace camlink
