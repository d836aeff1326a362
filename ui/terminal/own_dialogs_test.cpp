// The terminal's own message box and file dialog, run by the dialog layer
// under a front end that answers step by step.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/temp_root.h"
#include "ui/module.h"
#include "ui/terminal/cell_layout.h"
#include "ui/terminal/file_dialog.h"
#include "ui/terminal/message_dialog.h"

namespace {

using namespace ui;
using Step = std::function<Input(Dialog&)>;

class Steps : public FrontEnd {
 public:
  Steps() : installed_(this) {}
  std::deque<Step> steps;
  Input NextInput(Dialog& d) override {
    if (steps.empty()) return Input::Abort();
    Step s = steps.front();
    steps.pop_front();
    return s(d);
  }
  int MessageBox(const MessageBoxRequest&) override { return IDOK; }
  std::optional<std::string> FileDialog(const FileDialogRequest&) override { return std::nullopt; }

 private:
  ScopedFrontEnd installed_;
};

Step Key(int vk) {
  return [vk](Dialog&) { return Input::Key(vk); };
}
Step Pointer(Input input) {
  return [input](Dialog&) { return input; };
}
void Type(Steps& s, std::string_view text) {
  for (char c : text) {
    KeyStroke k = KeyForCharacter(c);
    s.steps.push_back([k](Dialog&) { return Input::Key(k.vk, k.shift, k.character); });
  }
}
// Looks at the dialog, then gives no input.
Step Look(std::function<void(Dialog&)> look) {
  return [look](Dialog& d) {
    look(d);
    return Input::None();
  };
}

int Answer(unsigned style, std::vector<int> keys, const std::string& text = "Frage?") {
  Steps s;
  for (int vk : keys) s.steps.push_back(Key(vk));
  MessageBoxRequest request{text, "Titel", style};
  terminal::MessageDialog box(request, 80);
  ModuleScope own;
  return box.DoModal();
}

TEST(MessageDialog, ButtonsKeysAndTheCloseAnswer) {
  struct Case {
    const char* what;
    unsigned style;
    std::vector<int> keys;
    int answer;
  };
  const Case cases[] = {
      {"Enter presses the default button", MB_YESNO, {VK_RETURN}, IDYES},
      {"the second as default", MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
      {"Tab moves to the next button", MB_OKCANCEL, {VK_TAB, VK_RETURN}, IDCANCEL},
      {"a mnemonic letter", MB_YESNOCANCEL, {'N'}, IDNO},
      {"another one", MB_ABORTRETRYIGNORE, {'W'}, IDRETRY},
      {"a letter no button has", MB_YESNO, {'X', VK_RETURN}, IDYES},
      {"Escape gives the close answer", MB_YESNO, {VK_ESCAPE}, IDNO},
      {"Escape with a Cancel button", MB_YESNOCANCEL, {VK_ESCAPE}, IDCANCEL},
      {"Escape on a plain box", MB_OK, {VK_ESCAPE}, IDOK},
  };
  for (const Case& c : cases) EXPECT_EQ(Answer(c.style, c.keys), c.answer) << c.what;
}

// A front end asks the box's key filter about keys on every repaint: asking
// presses nothing, not even a button's letter.
TEST(MessageDialog, AskingAboutAKeyPressesNothing) {
  Steps s;
  s.steps.push_back(Look([](Dialog& d) {
    for (int vk : {int{'J'}, int{'N'}, int{'A'}, VK_TAB, VK_RETURN, VK_SPACE, VK_ESCAPE})
      EXPECT_FALSE(d.DropsKey(vk)) << vk;
  }));
  s.steps.push_back(Key(VK_RETURN));
  MessageBoxRequest request{"Frage?", "Titel", MB_YESNOCANCEL | MB_DEFBUTTON2};
  terminal::MessageDialog box(request, 80);
  ModuleScope own;
  EXPECT_EQ(box.DoModal(), IDNO);
}

TEST(MessageDialog, LongTextWrapsToTheScreenAndTheButtonsStayApart) {
  Steps s;
  std::string text(30, 'a');
  for (int i = 0; i < 20; ++i) text += " wort";
  MessageBoxRequest request{text, "", MB_YESNOCANCEL};
  terminal::MessageDialog box(request, 60);
  s.steps.push_back(Look([](Dialog& d) {
    EXPECT_LE(terminal::ClientCells(d.Template()->cx, d.Template()->cy).width + 2, 60);
    int previousRight = 0;
    for (const ControlState& c : d.Controls()) {
      terminal::CellRect r = terminal::ControlCells(c);
      if (c.kind == ControlKind::Static) {
        EXPECT_EQ(terminal::WrapText(c.text, r.width).size(), static_cast<std::size_t>(r.height)) << c.text;
        continue;
      }
      EXPECT_GT(r.col, previousRight) << c.text;
      previousRight = r.Right();
    }
  }));
  s.steps.push_back(Key(VK_ESCAPE));
  ModuleScope own;
  EXPECT_EQ(box.DoModal(), IDCANCEL);
}

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"Matrix_I/welle.iba", "Matrix_I/flansch.tba", "Matrix_I/notiz.txt", "Matrix_I/Alt/alt.iba"})
      root_.Write(f, "");
    request_.kind = FileDialogKind::Open;
    request_.filters = ParseFileFilter("Bausteine (*.iba;*.tba)|*.iba;*.tba|Alle Dateien (*.*)|*.*||");
    request_.initialFolder = "C:\\ORV\\Matrix_I";
  }
  // Runs the dialog; the path chosen, "" for cancel.
  std::string Run() {
    terminal::FileDialogBox box(request_, 80, 30);
    ModuleScope own;
    return box.DoModal() == IDOK ? box.chosen() : "";
  }
  static Step Rows(std::vector<std::string> want) {
    return Look([want](Dialog& d) {
      const ControlState* list = nullptr;
      for (const ControlState& c : d.Controls())
        if (c.kind == ControlKind::ListBox) list = &c;
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->items, want);
    });
  }
  orvtest::TempRoot root_;
  FileDialogRequest request_;
  Steps steps_;
};

TEST_F(FileDialogTest, TypedNameInTheInitialFolder) {
  steps_.steps.push_back(Rows({"[..]", "[Alt]", "flansch.tba", "welle.iba"}));
  Type(steps_, "neu.iba");
  steps_.steps.push_back(Key(VK_RETURN));
  EXPECT_EQ(Run(), "C:\\ORV\\Matrix_I\\neu.iba") << "a new name is taken as it is";
}

TEST_F(FileDialogTest, FoldersOpenByNameByDoubleClickAndByEnterOnTheirRow) {
  Type(steps_, "Alt");
  steps_.steps.push_back(Key(VK_RETURN));
  steps_.steps.push_back(Rows({"[..]", "alt.iba"}));
  steps_.steps.push_back(Pointer(Input::DoubleClick(terminal::kFileListId, 0)));  // [..]
  steps_.steps.push_back(Rows({"[..]", "[Alt]", "flansch.tba", "welle.iba"}));
  steps_.steps.push_back(Pointer(Input::Click(terminal::kFileListId, 1)));  // [Alt]
  steps_.steps.push_back(Key(VK_RETURN));
  steps_.steps.push_back(Rows({"[..]", "alt.iba"}));
  steps_.steps.push_back(Pointer(Input::Click(terminal::kFileListId, 1)));  // alt.iba: its name is taken
  steps_.steps.push_back(Key(VK_RETURN));
  EXPECT_EQ(Run(), "C:\\ORV\\Matrix_I\\Alt\\alt.iba");
}

// A typed name that leads to a folder opens it, "." and ".." at its end too.
TEST_F(FileDialogTest, TypedNamesEndingInDotsOpenTheirFolder) {
  Type(steps_, "Alt\\..\\Alt\\.");
  steps_.steps.push_back(Key(VK_RETURN));
  steps_.steps.push_back(Rows({"[..]", "alt.iba"}));
  Type(steps_, ".");
  steps_.steps.push_back(Key(VK_RETURN));
  steps_.steps.push_back(Rows({"[..]", "alt.iba"}));
  Type(steps_, "..\\.");
  steps_.steps.push_back(Key(VK_RETURN));
  steps_.steps.push_back(Rows({"[..]", "[Alt]", "flansch.tba", "welle.iba"}));
  steps_.steps.push_back(Key(VK_ESCAPE));
  EXPECT_EQ(Run(), "");
}

TEST_F(FileDialogTest, TheTypeChoosesTheFilesAndCancelChoosesNothing) {
  steps_.steps.push_back(Pointer(Input::Click(terminal::kFileTypeId, 1)));
  steps_.steps.push_back(Rows({"[..]", "[Alt]", "flansch.tba", "notiz.txt", "welle.iba"}));
  steps_.steps.push_back(Key(VK_ESCAPE));
  EXPECT_EQ(Run(), "");
}

}  // namespace
