// The pickers of the C-axis face (XC) and the Y-axis face (XY): points,
// contours and straight elements seen in the face view, written as radius
// and angle (or x and y with "XY Ausgabe") and the depth below the face.
#pragma once

namespace camlink {

int TP0_select_pt_xc();
int TP0_select_pt_xy();
int TP0_select_kt_xc();
int TP0_select_kt_xy();
int TP0_select_fet_xc();

}  // namespace camlink
