// Stand-in for the graphics library: it draws nothing and says what it was
// handed on the diagnostics channel, so callers can be tested.
#include <string>

#include "orv/abi.h"
#include "platform/diagnostic.h"

ORV_EXPORT void GraphicsMStart(const char* first, const char* second) {
  std::string a(orv::ArgumentString(first)), b(orv::ArgumentString(second));
  platform::Note("GraphicsM: " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + " bytes" +
                 (a == b ? ", the same text" : ", different texts"));
}
