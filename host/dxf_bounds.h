// A drawing's text made safe for dxflib, which trusts what the file says: it
// sizes its buffers by the counts an entity declares and reads each line
// into a fixed buffer, so that a longer line falls apart into more groups.
#pragma once
#include <string>
#include <string_view>

namespace host {

// Each declared count brought down to the items the entity holds, and each
// line cut to the length dxflib reads whole. A drawing that needs neither
// comes back as it was.
std::string BoundForDxflib(std::string_view bytes);

}  // namespace host
