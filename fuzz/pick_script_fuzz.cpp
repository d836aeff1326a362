#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/dxf_import.h"
#include "host/pick_script.h"

namespace {
// A small drawing: a closed square of lines, an arc, a point.
constexpr std::string_view kDrawing =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n5\nA\n10\n0\n20\n0\n30\n0\n11\n10\n21\n0\n31\n0\n"
    "0\nLINE\n5\nB\n10\n10\n20\n0\n30\n0\n11\n10\n21\n10\n31\n0\n"
    "0\nLINE\n5\nC\n10\n10\n20\n10\n30\n0\n11\n0\n21\n10\n31\n0\n"
    "0\nLINE\n5\nD\n10\n0\n20\n10\n30\n0\n11\n0\n21\n0\n31\n0\n"
    "0\nARC\n5\nE\n10\n5\n20\n5\n30\n0\n40\n2\n50\n0\n51\n270\n"
    "0\nPOINT\n5\nF\n10\n1\n20\n2\n30\n3\n"
    "0\nENDSEC\n0\nEOF\n";
}  // namespace

// Any script: no crash, errors name a line, steps point into the drawing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static host::Drawing drawing = *host::ImportDxfText(kDrawing, "fuzz.dxf").drawing;
  host::Drawing d = drawing;
  host::ParsedPickScript s =
      host::ParsePickScript(std::string_view(reinterpret_cast<const char*>(data), size), d);
  for (const std::string& e : s.errors)
    if (e.rfind("line ", 0) != 0) std::abort();
  for (const host::PickStep& step : s.steps)
    for (const host::Chain& c : step.chains)
      for (const host::ChainElement& el : c.elements)
        if (!d.Holds(el.entity)) std::abort();
  return 0;
}
