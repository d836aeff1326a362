// The Mt640ProBlocks library: the 640MT Pro block templates behind the frame.
#include "blocks/block_library.h"
#include "blocks/mt640pro_templates.h"
#include "orv/abi.h"

namespace {

// Row 1 and the extra MNL button of row 2.
constexpr blocks::ButtonSpec kButtons[] = {
    {30000, 1, 1, 1303, false},  {30001, 1, 2, 1304, false},  {30002, 1, 3, 1305, false},
    {30003, 1, 4, 1306, false},  {30004, 1, 5, 1307, false},  {30006, 1, 6, 1345, true},
    {30007, 1, 7, 1346, false},  {30008, 1, 8, 1347, false},  {30009, 1, 9, 1348, false},
    {30010, 1, 10, 1349, false}, {30044, 1, 11, 1369, false}, {30042, 2, 9, 1359, false},
};

constexpr platform::BuiltinText kTexts[] = {
    {1303, "Ende"}, {1304, "U-Prog"}, {1305, "Konven"}, {1306, "M-Code"}, {1307, "MMS"},  {1345, "ROU"},
    {1346, "WKS-M"}, {1347, "TRS"},   {1348, "SEP"},    {1349, "WKZ-M"},  {1359, "Mnl"},  {1369, "Simultan"},
};

const blocks::BlockLibrary kLibrary{1369, "0400", 4, kButtons, kTexts, blocks::Mt640ProCatalogue()};

// One instance, made when the library is loaded.
class CMt640ProBlocksApp {
 public:
  CMt640ProBlocksApp() { InitInstance(); }
  bool InitInstance() {
    blocks::StartBlockLibrary(kLibrary);
    return true;
  }
};
CMt640ProBlocksApp theApp;

}  // namespace

ORV_EXPORT int Baustein(int mode) { return blocks::Baustein(mode); }
ORV_EXPORT int BauZava(int mode) { return blocks::BauZava(mode); }
