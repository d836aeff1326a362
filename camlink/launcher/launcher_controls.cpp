#include "camlink/launcher/launcher_controls.h"

#include <cstring>

namespace camlink {
namespace {

constexpr LauncherControl kControls[] = {
    {"Smart_M", 18010, "Smart M", "Smart_M", "MSM", "SmartZAvaLink"},
    {"Matrix_M", 18003, "Matrix M", "Matrix_M", "MMA", "MatrixZAvaLink"},
    {"640_M", 18001, "640 M", "M640_M", "M64", "M640CamLink"},
    {"Mplus", 18011, "Mplus", "Mplus", "MP0", "MPlusCamLink"},
    {"M32", 18012, "M32", "M32", "M32", "M32CamLink"},
    {"Smart_T", 18015, "Smart T", "Smart_T", "TSM", "SmartTCamLink"},
    {"Matrix_T", 18004, "Matrix T", "Matrix_T", "TMA", "MatrixTCamLink"},
    {"640_T", 18002, "640 T", "T640_T", "T64", "T640CamLink"},
    {"Tplus", 18013, "Tplus", "Tplus", "TP0", "TPlusCamLink"},
    {"T32", 18014, "T32", "T32", "T32", "T32CamLink"},
    {"T2", 18016, "T2", "T2", "T2", "T2CamLink"},
    {"Matrix_I", 18005, "Matrix", "Matrix_I", "IMA", "MatrixICamLink"},
    {"640_MTP", 18007, "640 MT Pro", "T640_MTP", "IPR", "Mt640ProCamLink"},
    {"640_MT", 18006, "640 MT", "T640_MT", "I64", "Mt640CamLink"},
};

}  // namespace

std::span<const LauncherControl> LauncherControls() { return kControls; }

const LauncherControl* FindLauncherControl(const char* name) {
  for (const LauncherControl& control : kControls)
    if (std::strcmp(control.name, name) == 0) return &control;
  return nullptr;
}

}  // namespace camlink
