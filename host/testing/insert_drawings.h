// Small drawings whose inserts would place far more than the file holds:
// the work that the import's insert budget must stop. Shared by the import
// tests and the benchmark that bounds their time.
#pragma once
#include <string>

namespace hosttest {

// A block of these entities, its base at the origin.
inline std::string Block(const std::string& name, const std::string& entities) {
  return "0\nBLOCK\n2\n" + name + "\n10\n0\n20\n0\n30\n0\n" + entities + "0\nENDBLK\n";
}
// An INSERT of `block`, as a columns x rows array one unit apart.
inline std::string Insert(const std::string& handle, const std::string& block, int columns = 1, int rows = 1) {
  std::string s = "0\nINSERT\n5\n" + handle + "\n2\n" + block + "\n10\n0\n20\n0\n";
  if (columns > 1 || rows > 1)
    s += "70\n" + std::to_string(columns) + "\n71\n" + std::to_string(rows) + "\n44\n1\n45\n1\n";
  return s;
}
inline std::string Line(const std::string& handle) { return "0\nLINE\n5\n" + handle + "\n10\n0\n20\n0\n11\n1\n21\n0\n"; }
inline std::string Dxf(const std::string& blocks, const std::string& entities) {
  return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
         "0\nENDSEC\n0\nEOF\n";
}

// A block of `count` inserts of a block that is not there, inserted as a
// columns x rows array.
inline std::string MissingBlocks(int count, int columns, int rows) {
  std::string inserts;
  for (int i = 0; i < count; ++i) inserts += Insert(std::to_string(100 + i), "MISSING");
  return Dxf(Block("B", inserts), Insert("2A", "B", columns, rows));
}

// A block of one spline of `points` control points (degree 1), inserted as
// a columns x rows array.
inline std::string SplineArray(int points, int columns, int rows) {
  std::string s = "0\nSPLINE\n5\n30\n71\n1\n72\n0\n73\n0\n";
  for (int i = 0; i < points + 2; ++i) s += "40\n" + std::to_string(i < 1 ? 0 : i > points ? points - 1 : i - 1) + "\n";
  for (int i = 0; i < points; ++i) s += "10\n" + std::to_string(i) + "\n20\n0\n30\n0\n";
  return Dxf(Block("S", s), Insert("2A", "S", columns, rows));
}

// Blocks nested `depth` deep, each insert's handle `handleLength`
// characters long, the innermost holding a line; the outermost inserted as
// a columns x rows array.
inline std::string Nested(int depth, std::size_t handleLength, int columns, int rows) {
  auto handle = [&](int i) {
    std::string h = std::to_string(i);
    return h + std::string(handleLength > h.size() ? handleLength - h.size() : 0, 'A');
  };
  std::string blocks;
  for (int i = 1; i < depth; ++i) blocks += Block("L" + std::to_string(i), Insert(handle(i), "L" + std::to_string(i + 1)));
  blocks += Block("L" + std::to_string(depth), Line(handle(depth)));
  return Dxf(blocks, Insert("2A", "L1", columns, rows));
}

// A block holding `count` inserts of itself, inserted once.
inline std::string SelfInserts(int count) {
  std::string inserts = Line("10");
  for (int i = 0; i < count; ++i) inserts += Insert(std::to_string(100 + i), "SELF");
  return Dxf(Block("SELF", inserts), Insert("2A", "SELF"));
}

}  // namespace hosttest
