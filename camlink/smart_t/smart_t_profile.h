// The Smart T add-in's profile: the Matrix I add-in's, narrowed to the
// C-axis planes, with the Smart T's folders, files, libraries and requests.
#pragma once
#include "camlink/engine/addin_profile.h"

namespace camlink {
const AddInProfile& SmartTProfile();
}
