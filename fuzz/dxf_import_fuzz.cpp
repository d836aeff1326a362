#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/dxf_import.h"

// Any bytes: no crash, and every entity taken has finite ends and a walk
// that stays finite.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  host::DxfImport r = host::ImportDxfText(bytes, "fuzz.dxf");
  if (!r.drawing) return 0;
  for (const host::Entity& e : r.drawing->entities) {
    if (!host::Finite(e.e1) || !host::Finite(e.e2)) std::abort();
    double length = host::WalkLength(r.drawing->views, e);
    if (!std::isfinite(length)) std::abort();
    if (!host::Finite(host::PointAlong(r.drawing->views, e, length / 2, true))) std::abort();
  }
  return 0;
}
