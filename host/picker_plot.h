// The drawing plotted in Braille dots: where a view's plane lands on the
// screen, and layers of dots that are drawn once and kept until the view or
// the zoom changes.
#pragma once
#include <vector>

#include "host/spatial_index.h"

namespace host {

// Cells of the plot, each 2 dots across and 4 down; the view point
// (centerX, centerY) at the plot's middle, `scale` dots per unit.
struct PlotFrame {
  int cols = 0, rows = 0;
  double scale = 1, centerX = 0, centerY = 0;
  Point2 ToDots(Point2 view) const {
    return {(view.x - centerX) * scale + cols, rows * 2 - (view.y - centerY) * scale};
  }
  Point2 ToView(Point2 dots) const { return {(dots.x - cols) / scale + centerX, (rows * 2 - dots.y) / scale + centerY}; }
  bool operator==(const PlotFrame&) const = default;
};

class PlotLayer {
 public:
  void Reset(const PlotFrame& frame);
  const PlotFrame& frame() const { return frame_; }
  // The entity's outline, clipped to the plot; a point as a mark.
  void Draw(const ViewIndex& index, std::size_t entity);

  unsigned char dots(std::size_t cell) const { return dots_[cell]; }
  bool mark(std::size_t cell) const { return marks_[cell]; }
  bool any(std::size_t cell) const { return dots_[cell] || marks_[cell]; }

 private:
  void Dot(double x, double y);
  long CellAt(double x, double y) const;

  PlotFrame frame_;
  std::vector<unsigned char> dots_;
  std::vector<bool> marks_;
};

}  // namespace host
