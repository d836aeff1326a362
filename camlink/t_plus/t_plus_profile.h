// The T Plus add-in's profile: its folders and files, request keywords,
// options, shape rows and texts.
#pragma once
#include "camlink/engine/addin_profile.h"

namespace camlink {
const AddInProfile& TPlusProfile();
}
