// The T32 control shares the T Plus record codes, line layouts and dialogs;
// only the control folder, the machine list, the material file name, the
// group boxes and statics of the frame's dialogs and the second text range
// differ.
#include "editor/t32_t2/t32_frame.h"

#include "editor/t_plus/t_plus_frame.h"

namespace editor {

const EditorFrame& T32Frame() {
  // Built on first use, after the T Plus frame it starts from.
  static const EditorFrame frame = [] {
    EditorFrame t32 = TPlusFrame();
    t32.applicationName = "T32Editor";
    t32.materialImportFile = "C:\\ORV\\T32\\Cutcnd01.t32";
    t32.machineListFile = "c:\\orv\\chook.t32";
    t32.materialImportName = "Cutcnd01.t32";
    t32.secondTextBase = 22000;
    t32.dialogs.blockDialog.lineModeGroup = 27000;
    t32.dialogs.threadPicker.kindGroup = 27001;
    t32.dialogs.threadPicker.resultLabel = 27002;
    t32.dialogs.valueList.manualLabel = 27003;
    return t32;
  }();
  return frame;
}

}  // namespace editor
