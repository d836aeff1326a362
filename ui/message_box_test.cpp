// Message boxes and file dialogs, with a front end and without one.
#include <gtest/gtest.h>

#include "platform/diagnostic_lines.h"
#include "ui/testing/test_dialog.h"

namespace {

using namespace uitest;

using platform::DiagnosticLines;

TEST(MessageBox, WithoutFrontEndNothingWaits) {
  ASSERT_EQ(ui::CurrentFrontEnd(), nullptr);
  DiagnosticLines diag;
  EXPECT_EQ(ui::MessageBox("Datei konnte nicht\ngel\xF6scht werden", "", ui::MB_YESNO), ui::IDOK);
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_FALSE(ui::FileDialog(ui::FileDialogKind::Save, "a|*.a|", "C:\\ORV\\").ok);
  ASSERT_EQ(diag.lines.size(), 3u);
  EXPECT_EQ(diag.lines[0], "Datei konnte nicht gel\xF6scht werden");
  EXPECT_EQ(diag.lines[1], "ui: no front end: dialog 900 not shown");
}

TEST(MessageBox, ButtonsAndAnswers) {
  struct Case {
    unsigned style;
    int answer;  // the front end's
    int result;
    std::vector<int> buttons;
    int defaultButton;
  } cases[] = {
      {ui::MB_OK, ui::IDOK, ui::IDOK, {ui::IDOK}, ui::IDOK},
      {ui::MB_YESNO | ui::MB_ICONQUESTION, ui::IDNO, ui::IDNO, {ui::IDYES, ui::IDNO}, ui::IDYES},
      {ui::MB_YESNO | ui::MB_DEFBUTTON2, ui::IDCANCEL, ui::IDNO, {ui::IDYES, ui::IDNO}, ui::IDNO},  // not offered
      {ui::MB_YESNOCANCEL, 99, ui::IDCANCEL, {ui::IDYES, ui::IDNO, ui::IDCANCEL}, ui::IDYES},
      {ui::MB_OKCANCEL, ui::IDCANCEL, ui::IDCANCEL, {ui::IDOK, ui::IDCANCEL}, ui::IDOK},
      {ui::MB_ABORTRETRYIGNORE, ui::IDOK, ui::IDABORT, {ui::IDABORT, ui::IDRETRY, ui::IDIGNORE}, ui::IDABORT},
      {ui::MB_RETRYCANCEL, ui::IDRETRY, ui::IDRETRY, {ui::IDRETRY, ui::IDCANCEL}, ui::IDRETRY},
  };
  for (const Case& c : cases) {
    Feed feed;
    feed.answers = {c.answer};
    EXPECT_EQ(ui::MessageBox("Frage", "Titel", c.style), c.result) << c.style;
    ASSERT_EQ(feed.messages.size(), 1u);
    EXPECT_EQ(feed.messages[0].Buttons(), c.buttons);
    EXPECT_EQ(feed.messages[0].DefaultButton(), c.defaultButton);
    EXPECT_EQ(feed.messages[0].caption, "Titel");
  }
}

TEST(MessageBox, EmptyCaptionIsTheModuleName) {
  Feed feed;
  ui::MessageBox("Hinweis", "", ui::MB_OK, ui::MB_ICONEXCLAMATION);
  ASSERT_EQ(feed.messages.size(), 1u);
  EXPECT_EQ(feed.messages[0].caption, "ui_test");
  EXPECT_EQ(feed.messages[0].style, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

TEST(FileDialog, PathNameAndExtension) {
  struct Case {
    std::optional<std::string> answer;
    bool ok;
    const char* name;
    const char* extension;
  } cases[] = {
      {"C:\\ORV\\TPLUS\\Welle.tba", true, "Welle.tba", "tba"},
      {"C:\\ORV\\TPLUS\\WELLE.TBA.tba", true, "WELLE.TBA.tba", "tba"},
      {"/tmp/x/ohne", true, "ohne", ""},
      {"C:\\ORV\\a.b\\name", true, "name", ""},
      {std::nullopt, false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    Feed feed;
    feed.files = {c.answer};
    ui::FileDialogResult r =
        ui::FileDialog(ui::FileDialogKind::Save, "Mazatrol Bausteine (*.tba)|*.tba|", "C:\\ORV\\TPLUS\\", "Welle");
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.path, c.ok ? *c.answer : "");
    EXPECT_EQ(r.fileName, c.name);
    EXPECT_EQ(r.extension, c.extension);
    ASSERT_EQ(feed.fileRequests.size(), 1u);
    EXPECT_EQ(feed.fileRequests[0].fileName, "Welle");
    EXPECT_EQ(feed.fileRequests[0].initialFolder, "C:\\ORV\\TPLUS\\");
    EXPECT_EQ(feed.fileRequests[0].kind, ui::FileDialogKind::Save);
  }
}

TEST(FileDialog, FilterPairs) {
  auto f = ui::ParseFileFilter("Mazatrol Bausteine (*.mba)|*.mba|Alle (*.*)|*.*||");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].description, "Mazatrol Bausteine (*.mba)");
  EXPECT_EQ(f[0].pattern, "*.mba");
  EXPECT_EQ(f[1].pattern, "*.*");
  EXPECT_TRUE(ui::ParseFileFilter("").empty());
  EXPECT_TRUE(ui::ParseFileFilter("nur Text").empty());
}

}  // namespace
