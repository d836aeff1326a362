// Blank contour unit and its sequence lines (blank_contour.h).
#include "editor/core/general/blank_contour.h"

namespace editor {
namespace {

LineDialogRegistration<DLG_10Ein> unitRegistration;
LineDialogRegistration<DLG_10Seq> sequenceRegistration;

}  // namespace
}  // namespace editor
