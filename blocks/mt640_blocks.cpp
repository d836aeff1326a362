// The Mt640Blocks library: the 640MT block templates behind the frame.
#include "blocks/block_library.h"
#include "blocks/mt640_templates.h"
#include "orv/abi.h"

namespace {

constexpr blocks::ButtonSpec kButtons[] = {
    {30000, 1, 1, 1345, true},  {30001, 1, 2, 1306, false}, {30002, 1, 3, 1358, false},
    {30003, 1, 4, 1303, false}, {30004, 1, 5, 1347, false}, {30005, 1, 6, 1348, false},
    {30006, 1, 7, 1304, false}, {30007, 1, 8, 1359, false}, {30008, 1, 9, 1360, false},
};

constexpr platform::BuiltinText kTexts[] = {
    {1303, "Ende"}, {1304, "U-Prog"}, {1306, "M-Code"}, {1345, "ROU"}, {1347, "TRS"},
    {1348, "SEP"},  {1358, "MES"},    {1359, "MNL"},    {1360, "FNL"},
};

const blocks::BlockLibrary kLibrary{1368, "0500", 5, kButtons, kTexts, blocks::Mt640Catalogue()};

// One instance, made when the library is loaded.
class CMt640BlocksApp {
 public:
  CMt640BlocksApp() { InitInstance(); }
  bool InitInstance() {
    blocks::StartBlockLibrary(kLibrary);
    return true;
  }
};
CMt640BlocksApp theApp;

}  // namespace

ORV_EXPORT int Baustein(int mode) { return blocks::Baustein(mode); }
ORV_EXPORT int BauZava(int mode) { return blocks::BauZava(mode); }
