// The Matrix I pickers of the planes inclined by the B axis: points on "/C"
// and "/Y", contours on "/Y" measured from a picked zero point.
#pragma once

namespace camlink {

int IMA_select_pt_c();
int IMA_select_pt_y();
int IMA_select_kt_y();

}  // namespace camlink
