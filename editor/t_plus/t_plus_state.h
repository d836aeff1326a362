// The T Plus editor's own library-lifetime state, beside the frame's
// (editor_state.h). Nothing of it is saved.
#pragma once
#include <string>

namespace editor {

// The measuring type of the MES unit after and before its dialog.
extern std::string g_measureTypeNew;
extern std::string g_measureTypeOld;
// The milling unit type before and after an edit; the block's last milling
// unit sets g_millTypeNew on every selection in the main block dialog.
extern std::string g_millTypeOld;
extern std::string g_millTypeNew;
// Non-zero: the KRS unit's title row of its second variant.
extern int g_krsTitleVariant;

}  // namespace editor
