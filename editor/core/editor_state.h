// The editor library's state, one set per loaded library (each editor module
// links its own copy). Nothing of it is saved.
#pragma once
#include <string>
#include <vector>

#include "editor/core/editor_frame.h"
#include "editor/core/machine_list.h"
#include "platform/texts.h"

namespace editor {

extern std::string g_lang;
extern std::string g_spec;
extern platform::TextTable g_texts;
// The frame's second text table; empty for a frame without one.
extern platform::TextTable g_texts2;

// The focus name ("Wert1" ...) of the field that got the focus last, in
// whichever line dialog; the key filters read it.
extern std::string g_focusField;
// A drilling or milling unit's plane word when its dialog opened and after
// its OK; the dispatcher rebuilds the figure section when they differ.
extern std::string g_planeOld;
extern std::string g_planeNew;
// "PKT" or "LIN": the figure family of the unit opened last.
extern std::string g_unitKind;
// The block's first unit code followed by "Wkz" ("20Wkz").
extern std::string g_unitToolKey;
// The tool entries the tool combo boxes offer (its size is the tool count).
extern std::vector<std::string> g_toolList;
// The material names the value list offers; never mixed with the tools.
extern std::vector<std::string> g_materialList;
extern std::string g_listKind;
extern MachineList g_machines;
extern std::string g_importFileName;

// Runs once when the library is loaded: the frame, the configuration and the
// text table.
void StartEditorLibrary(const EditorFrame& frame);
const EditorFrame& Frame();
const std::string& Text(int id);
const std::string& Text2(int id);

// The tool list from the tool data file, else the built-in kinds of the
// block's first unit.
void ReloadToolList();
// The material names from the material file, else the built-in names.
void LoadMaterialList();

}  // namespace editor
