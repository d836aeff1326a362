#include "blocks/block_library.h"

#include <exception>

#include "blocks/block_file.h"
#include "blocks/dlg_bausteine.h"
#include "blocks/frame_layout.h"
#include "platform/config.h"
#include "platform/diagnostic.h"
#include "ui/module.h"

namespace blocks {
namespace {

// The library's globals; in a function so that the application object,
// made at load time in another file, finds them made.
struct LibraryState {
  const BlockLibrary* library = nullptr;
  platform::Config config;
  platform::TextTable texts{kFirstTextId, 0};
  int blockWritten = 0;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

int RunExport(int mode, bool cam) {
  ui::ModuleScope scope;
  LibraryState& state = State();
  try {
    if (mode == 1) {
      SetBlockWritten(WriteBlock(kCommonUnitTemplate));
    } else if (cam && mode == state.library->endMode) {
      SetBlockWritten(WriteBlock(state.library->endTemplate));
    } else if (mode == 0) {
      DLG_Bausteine dialog;
      dialog.m_fullMode = !cam;
      dialog.DoModal();
    }
  } catch (const std::exception& e) {
    platform::Diagnostic(std::string("block library: ") + e.what());
  }
  return state.blockWritten;
}

}  // namespace

void StartBlockLibrary(const BlockLibrary& library) {
  LibraryState& state = State();
  state.library = &library;
  platform::ReadConfig(state.config);
  state.texts = platform::TextTable(kFirstTextId, library.lastTextId - kFirstTextId + 1);
  std::vector<platform::BuiltinText> builtins = BuiltinTexts(library);
  platform::LoadLanguageTexts(state.config.lang, state.texts, kFirstTextId, library.lastTextId, builtins.data(),
                              builtins.size());
  std::vector<ui::ControlTemplate> controls = BausteineControls(library);
  const ui::DialogTemplate dialog{kDialogId, "Zyklen", 685, 245, controls, "MS Shell Dlg", 8};
  ui::RegisterTemplates(ui::ThisModule(), std::span(&dialog, 1));
}

int Baustein(int mode) { return RunExport(mode, false); }
int BauZava(int mode) { return RunExport(mode, true); }

const BlockLibrary& Library() { return *State().library; }
const std::string& Text(int id) { return State().texts(id); }

std::vector<ButtonSpec> AllButtons(const BlockLibrary& library) {
  std::vector<ButtonSpec> buttons(SharedButtons().begin(), SharedButtons().end());
  buttons.insert(buttons.end(), library.ownButtons.begin(), library.ownButtons.end());
  return buttons;
}

std::vector<platform::BuiltinText> BuiltinTexts(const BlockLibrary& library) {
  std::vector<platform::BuiltinText> texts(SharedTexts().begin(), SharedTexts().end());
  texts.insert(texts.end(), library.ownTexts.begin(), library.ownTexts.end());
  return texts;
}

int WriteBlock(std::string_view code) {
  const Template* entry = FindTemplateByCode(Library().catalogue, code);
  std::string unknown;
  std::optional<std::vector<std::string>> lines;
  if (entry != nullptr) lines = TemplateLines(Library().catalogue, *entry, &unknown);
  if (!lines) {
    platform::Diagnostic("block library: template " + std::string(code) + " is incomplete: " + unknown);
    return 0;
  }
  return WriteBlockFile(*lines) ? 1 : 0;
}

int SetBlockWritten(int written) { return State().blockWritten = written; }

}  // namespace blocks
