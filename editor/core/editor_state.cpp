#include "editor/core/editor_state.h"

#include "platform/config.h"

namespace editor {

// Made before any other object of the library, so that the application
// object's start-up, which runs at load, finds them ready.
#define ORV_EDITOR_STATE __attribute__((init_priority(1000)))
std::string g_lang ORV_EDITOR_STATE = "DEU";
std::string g_spec ORV_EDITOR_STATE = "MM";
platform::TextTable g_texts ORV_EDITOR_STATE(0, 0);
platform::TextTable g_texts2 ORV_EDITOR_STATE(0, 0);
std::string g_focusField ORV_EDITOR_STATE;
std::string g_planeOld ORV_EDITOR_STATE;
std::string g_planeNew ORV_EDITOR_STATE;
std::string g_unitKind ORV_EDITOR_STATE;
std::string g_unitToolKey ORV_EDITOR_STATE;
std::vector<std::string> g_toolList ORV_EDITOR_STATE;
std::vector<std::string> g_materialList ORV_EDITOR_STATE;
std::string g_listKind ORV_EDITOR_STATE;
MachineList g_machines ORV_EDITOR_STATE;
std::string g_importFileName ORV_EDITOR_STATE;

namespace {
const EditorFrame* g_frame = nullptr;
}

void StartEditorLibrary(const EditorFrame& frame) {
  g_frame = &frame;
  platform::Config config{g_lang, g_spec};
  platform::ReadConfig(config);
  g_lang = config.lang;
  g_spec = config.spec;
  g_texts = platform::TextTable(frame.textBase, frame.textCount);
  platform::LoadLanguageTexts(g_lang, g_texts, frame.firstTextId, frame.lastTextId, frame.builtinTexts.data(),
                              frame.builtinTexts.size());
  if (frame.secondTextCount > 0) {
    int fileBase = frame.secondTextFileBase != 0 ? frame.secondTextFileBase : frame.secondTextBase;
    int count = static_cast<int>(frame.secondTextCount);
    platform::TextTable read(fileBase, frame.secondTextCount + 1);
    platform::LoadLanguageTexts(g_lang, read, fileBase + 1, fileBase + count, nullptr, 0);
    g_texts2 = platform::TextTable(frame.secondTextBase, frame.secondTextCount + 1);
    for (int n = 1; n <= count; ++n) g_texts2.Set(frame.secondTextBase + n, read(fileBase + n));
    // The built-in texts fill what the file left empty.
    platform::LoadLanguageTexts("", g_texts2, 0, -1, frame.secondBuiltinTexts.data(), frame.secondBuiltinTexts.size());
  }
  if (frame.afterTextsLoaded) frame.afterTextsLoaded();
}

const EditorFrame& Frame() { return *g_frame; }

const std::string& Text(int id) { return g_texts(id); }
const std::string& Text2(int id) { return g_texts2(id); }

}  // namespace editor
