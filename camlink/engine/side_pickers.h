// The pickers of the cylinder side (ZC, drawn developed) and of the Y-axis
// side planes (ZY), in world coordinates: Z is the turning axis (-x), the
// angle C comes from the developed length or the Y offset, H and Y from the
// plane angle.
#pragma once

namespace camlink {

int TP0_select_pt_zc();
int TP0_select_kt_zc();
int TP0_select_fet_zc();
int TP0_select_pt_zy();
int TP0_select_kt_zy();

// The pair (a, b) of a side point (y, z) for the Y offset S.
struct OffsetPair {
  double a, b;
};
OffsetPair YOffset(double y, double z, double s);
// H (the height above the axis) and Y (in the plane) of a side point (y, z)
// on the plane at the angle a0 in degrees.
struct PlanePoint {
  double h, y;
};
PlanePoint ZyTransform(double y, double z, double a0);

}  // namespace camlink
