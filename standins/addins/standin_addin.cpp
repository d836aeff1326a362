// The add-ins of the nine controls that are not deliverables: the launcher
// loads them by path and calls m_main, which returns at once.
#include "orv/abi.h"
#include "platform/diagnostic.h"

ORV_EXPORT int m_version(int version) { return version / 100 == 16 ? version : 1600; }

ORV_EXPORT int m_main(int) {
  platform::Note(STANDIN_CONTROL ": no add-in in this suite; its stand-in returns at once");
  return static_cast<int>(0x80000000u);
}
