// The host's views by number. 1 to 7 are fixed (top, front, back, bottom,
// right side, left side, isometric); a drawing adds a view for each plane
// that its arcs are drawn in, and the construction view may be a new one.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/geometry.h"

namespace host {

struct View {
  short number;
  std::string name;  // "Top", ..., or "" for a view of the drawing
  Mat3 matrix;
};

enum StandardView : short { kTop = 1, kFront = 2, kBack = 3, kBottom = 4, kRight = 5, kLeft = 6, kIsometric = 7 };

class Views {
 public:
  Views();  // the fixed views
  const View* Find(short number) const;
  // The view with this matrix, added when there is none yet; nothing when
  // the matrix is not a rotation or the numbers ran out.
  std::optional<short> FindOrAdd(const Mat3& matrix);
  const std::vector<View>& all() const { return views_; }

 private:
  void Index(short number);
  std::optional<short> Lookup(const Mat3& matrix) const;

  std::vector<View> views_;  // by number, from 1
  // Views by their matrix entries in cells much larger than the tolerance
  // of "the same matrix", so that a drawing with many planes finds each in
  // one look-up.
  std::unordered_multimap<std::uint64_t, short> byMatrix_;
};

// A view written as a number, or as its nine matrix entries row by row
// (separated by blanks or commas); the view's number, or a reason.
std::optional<short> ParseView(Views& views, const std::string& text, std::string* why);

}  // namespace host
