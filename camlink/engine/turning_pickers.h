// The pickers of the turning units: contours (DREHEN), threads (GEW) and
// pairs of points (FAS, SCH, EST, TBO), in the turning plane: X is a
// diameter (twice the view y), Z lies along the axis (the view x, its sign
// turned unless the picker says otherwise).
#pragma once

namespace camlink {

int TP0_select_drehen();
int TP0_select_gew();
int TP0_select_fas();
int TP0_select_sch();
int TP0_select_est();
int TP0_select_tbo();

}  // namespace camlink
