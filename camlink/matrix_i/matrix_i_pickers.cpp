#include "camlink/matrix_i/matrix_i_pickers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_eingabe.h"
#include "camlink/engine/face_pickers.h"
#include "camlink/engine/picking.h"
#include "camlink/engine/side_pickers.h"
#include "camlink/engine/turning_pickers.h"
#include "camlink/matrix_i/inclined_pickers.h"

namespace camlink {
namespace {

constexpr int kTextPlaneAngle = 1154;

}  // namespace

// The Matrix figure rows take the values in the order of their columns.
void DepthFirst(std::vector<double>& v) {
  if (v.size() >= 3) std::rotate(v.begin(), v.begin() + 2, v.begin() + 3);
}

void ZBeforeC(std::vector<double>& v) {
  if (v.size() < 5) return;
  std::swap(v[1], v[2]);
  std::swap(v[3], v[4]);
}

void PlaneAngleLast(std::vector<double>& v) {
  if (v.size() >= 2) std::rotate(v.begin() + 1, v.begin() + 2, v.end());
}

// PT-ZY: Z, Y and H of each point on the side plane at the angle entered;
// only Y is rounded, and a point with the Z and Y of the last is a repeat.
int IMA_select_pt_zy() {
  std::optional<double> a0 = AskNumber(Text(kTextPlaneAngle));
  if (!a0) return 1;
  Picking picking("IMA_select_pt_zy", Selection::Points, false);
  double lastZ = -9999.0, lastY = -9999.0;
  return picking.Run([&](const chain_ent&, const __ent& e) {
    std::optional<Point3> p = PointOrCentre(e);
    if (!p) return;
    PlanePoint plane = ZyTransform(p->y, p->z, *a0);
    double z = 0.0 - p->x, y = RoundSmall(plane.y);
    if (z == lastZ && y == lastY) return;
    lastZ = z;
    lastY = y;
    picking.Record("PUNKT_ZY", {z, y, plane.h, *a0});
  });
}

namespace {

constexpr PickerRow kPickers[] = {
    {1, TP0_select_drehen, "IMA_select_drehen"},
    {2, TP0_select_fas, "IMA_select_fas"},
    {3, TP0_select_sch, "IMA_select_sch"},
    {4, TP0_select_gew, "IMA_select_gew"},
    {5, TP0_select_est, "IMA_select_est"},
    {6, TP0_select_tbo, "IMA_select_tbo"},
    {11, TP0_select_pt_xc, "IMA_select_pt_xc"},
    {12, TP0_select_kt_xc, "IMA_select_kt_xc", DepthFirst},
    {13, TP0_select_pt_zc, "IMA_select_pt_zc"},
    {14, TP0_select_kt_zc, "IMA_select_kt_zc", ZBeforeC},
    {21, IMA_select_pt_zy},
    {22, TP0_select_kt_zy, "IMA_select_kt_zy", PlaneAngleLast},
    {31, IMA_select_pt_c},
    {32, IMA_select_pt_y},
    {33, IMA_select_kt_y},
};

}  // namespace

std::span<const PickerRow> MatrixIPickers() { return kPickers; }

}  // namespace camlink
