// A drawing's text in the one form dxflib parses safely. dxflib trusts what
// a file says: it sizes its buffers by the counts an entity declares, reads
// numbers with strtol (leading \v or \f, trailing text and "+" pass), ends a
// line at a NUL and reads each line into a fixed buffer. So every group is
// read here, written anew (code as a plain number, value trimmed, cut at a
// NUL and to the longest line, counts set to the items the entity holds),
// and dxflib reads only that text.
#pragma once
#include <string>
#include <string_view>

namespace host {

struct DxfText {
  std::string text;   // the groups for dxflib
  std::string error;  // why the drawing cannot be read; "" when it can
  bool looksLikeDxf = false;  // it has a SECTION line
};

DxfText CanonicalDxf(std::string_view bytes);

}  // namespace host
