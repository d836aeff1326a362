// Both block libraries through their exports, as their callers load them:
// the modes, the dialog of buttons answered by scripts, the block template
// file and the texts.
#include <gtest/gtest.h>

#include <memory>

#include "blocks/block_file.h"
#include "blocks/mt640_templates.h"
#include "blocks/mt640pro_templates.h"
#include "platform/library.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

namespace {

constexpr int kDialog = 30000;
constexpr const char* kFile = "TMP/BAU.IBA";

struct LibraryCase {
  const char* name;
  blocks::Catalogue catalogue;
  int endMode, otherEndMode;
  const char* endCode;
  int buttons;       // template buttons of the dialog
  int mnlButton;     // the button captioned by text 1359
  const char* mnlText;
};

std::vector<LibraryCase> Libraries() {
  return {{"Mt640ProBlocks", blocks::Mt640ProCatalogue(), 4, 5, "0400", 45, 30042, "Mnl"},
          {"Mt640Blocks", blocks::Mt640Catalogue(), 5, 4, "0500", 42, 30007, "MNL"}};
}

std::string BlockBytes(const LibraryCase& lib, const char* code) {
  const blocks::Template* entry = blocks::FindTemplateByCode(lib.catalogue, code);
  if (entry == nullptr) return "no template " + std::string(code);
  return blocks::BlockFileBytes(*blocks::TemplateLines(lib.catalogue, *entry));
}

// One load of a library, unloaded when it goes: the way every caller uses it.
// The library is copied into the root, not linked: a file of its own is
// loaded afresh even where the loader keeps the previous one (debug builds
// hold unique symbols, which pin a library in memory).
class Loaded {
 public:
  Loaded(const orvtest::TempRoot& root, const LibraryCase& lib) {
    std::string file = std::string("Edit/") + lib.name + ".so";
    root.Write(file, orvtest::ReadBytes(std::string(ORV_BUILD_ROOT) + "/" + file));
    std::string why;
    library_ = platform::Library::Load(std::string("C:\\ORV\\Edit\\") + lib.name + ".dll", &why);
    if (!library_) ADD_FAILURE() << lib.name << ": " << why;
  }
  int Baustein(int mode) const { return Call("Baustein", mode); }
  int BauZava(int mode) const { return Call("BauZava", mode); }

 private:
  int Call(const char* name, int mode) const {
    auto entry = library_ ? library_->ExportAs<int (*)(int)>(name) : nullptr;
    if (entry == nullptr) {
      ADD_FAILURE() << "no export " << name;
      return -1;
    }
    return entry(mode);
  }
  std::unique_ptr<platform::Library> library_;
};

struct Call {
  bool zava;
  int mode;
};

TEST(BlockLibrary, ModesWithoutTheDialog) {
  for (const LibraryCase& lib : Libraries()) {
    struct Case {
      const char* name;
      std::vector<Call> calls;
      int result;
      const char* file;  // the template in the file, nullptr for none
    } cases[] = {
        {"common unit by BauZava", {{true, 1}}, 1, "0100"},
        {"common unit by Baustein", {{false, 1}}, 1, "0100"},
        {"END block", {{true, lib.endMode}}, 1, lib.endCode},
        {"the other library's END mode", {{true, lib.otherEndMode}}, 0, nullptr},
        {"Baustein has no END mode", {{false, 4}, {false, 5}}, 0, nullptr},
        {"milling add-ins' mode 12", {{false, 12}, {true, 12}, {true, -1}}, 0, nullptr},
        {"no write keeps the previous result", {{true, lib.endMode}, {false, 12}, {true, lib.otherEndMode}}, 1,
         lib.endCode},
        {"every write replaces the file", {{true, lib.endMode}, {true, 1}}, 1, "0100"},
    };
    for (const Case& c : cases) {
      orvtest::TempRoot root;
      root.Write("TMP/other", "");
      Loaded loaded(root, lib);
      int result = -1;
      for (const Call& call : c.calls) result = call.zava ? loaded.BauZava(call.mode) : loaded.Baustein(call.mode);
      EXPECT_EQ(result, c.result) << lib.name << ": " << c.name;
      EXPECT_EQ(root.Has(kFile), c.file != nullptr) << lib.name << ": " << c.name;
      if (c.file != nullptr) {
        EXPECT_EQ(root.Read(kFile), BlockBytes(lib, c.file)) << lib.name << ": " << c.name;
      }
    }
  }
}

int EnabledButtons(ui::script::Screen& screen) {
  int enabled = 0;
  for (const ui::ControlState& control : screen.dialog().Controls())
    if (control.kind == ui::ControlKind::PushButton && control.enabled) ++enabled;
  return enabled;
}

TEST(BlockLibrary, DialogOffersEveryButtonOrTheCamButtonsAndCancelWritesNothing) {
  for (const LibraryCase& lib : Libraries()) {
    for (bool zava : {false, true}) {
      orvtest::TempRoot root;
      root.Write(kFile, "old block\r\n*\r\n");
      Loaded loaded(root, lib);
      int enabled = -1;
      ui::script::Driver d;
      d.Expect(kDialog).ExpectCaption("Zyklen").ExpectFocus(ui::IDCANCEL).Do([&](ui::script::Screen& s) {
         enabled = EnabledButtons(s);
       }).Cancel();
      int result = zava ? loaded.BauZava(0) : loaded.Baustein(0);
      EXPECT_TRUE(d.Finished()) << d.Report();
      EXPECT_EQ(result, 0) << lib.name;
      EXPECT_EQ(enabled, zava ? 34 : lib.buttons) << lib.name << (zava ? " BauZava" : " Baustein");
      EXPECT_EQ(root.Read(kFile), "old block\r\n*\r\n") << lib.name;
    }
  }
}

// Each button writes its own template, closes the dialog, and answers 1; a
// later Cancel answers the previous result while the library stays loaded.
TEST(BlockLibrary, EveryButtonWritesItsTemplate) {
  for (const LibraryCase& lib : Libraries()) {
    orvtest::TempRoot root;
    root.Write("TMP/other", "");
    Loaded loaded(root, lib);
    int buttons = 0;
    for (const blocks::Template& entry : lib.catalogue.templates) {
      if (entry.button == 0) continue;
      ++buttons;
      ui::script::Driver d;
      d.Expect(kDialog).Click(entry.button);
      EXPECT_EQ(loaded.Baustein(0), 1) << lib.name << " " << entry.code;
      EXPECT_TRUE(d.Finished()) << d.Report();
      EXPECT_EQ(root.Read(kFile), BlockBytes(lib, entry.code)) << lib.name << " " << entry.code;
    }
    EXPECT_EQ(buttons, lib.buttons) << lib.name;
    ui::script::Driver d;
    d.Expect(kDialog).Cancel();
    EXPECT_EQ(loaded.BauZava(0), 1) << lib.name;
    EXPECT_TRUE(d.Finished()) << d.Report();
  }
}

TEST(BlockLibrary, FailedWriteStillClosesTheDialogAndAnswersZero) {
  for (const LibraryCase& lib : Libraries()) {
    orvtest::TempRoot root;  // no TMP folder
    Loaded loaded(root, lib);
    ui::script::Driver d;
    d.Expect(kDialog).Click(30019);
    EXPECT_EQ(loaded.BauZava(0), 0) << lib.name;
    EXPECT_TRUE(d.Finished()) << d.Report();
    EXPECT_EQ(loaded.BauZava(1), 0) << lib.name;
    EXPECT_FALSE(root.Has(kFile)) << lib.name;
  }
}

TEST(BlockLibrary, TextsFromTheLanguageFileOrTheGermanDefaults) {
  for (const LibraryCase& lib : Libraries()) {
    struct Case {
      const char* name;
      const char* config;  // nullptr: no configuration file
      bool installedFiles;
      const char* caption;
      const char* rowTitle;  // row 5
      const char* bohren;    // button 30019
    } cases[] = {
        {"no configuration, installed German file", nullptr, true, "Zyklen", "Fl\xE4" "chenbearbeitung", "Bohren"},
        {"English file with some ids", "[Common]\nLang|ENG\n[Ende]\n", false, "Cycles", "Fl\xE4" "chenbearbeitung",
         "Drill"},
        {"lower case loads no file", "[Common]\nLang|eng\n[Ende]\n", false, "Zyklen", "Fl\xE4" "chenbearbeitung",
         "Bohren"},
    };
    for (const Case& c : cases) {
      orvtest::TempRoot root;
      if (c.config != nullptr) root.Write("ORV.cfg", c.config);
      if (c.installedFiles) {
        root.LinkFromBuild("Common/LangGerman.lng");
      } else {
        root.Write("Common/LangEnglish.lng", "1339\tCycles\r\n1311\tDrill\r\n");
        root.Write("Common/LangGerman.lng", "1339\tnicht geladen\r\n");
      }
      Loaded loaded(root, lib);
      ui::script::Driver d;
      d.Expect(kDialog)
          .ExpectCaption(c.caption)
          .ExpectText(30051, c.rowTitle)
          .ExpectText(30019, c.bohren)
          .ExpectText(lib.mnlButton, lib.mnlText)
          .ExpectText(ui::IDCANCEL, "Cancel")
          .Cancel();
      EXPECT_EQ(loaded.Baustein(0), 0);
      EXPECT_TRUE(d.Finished()) << lib.name << ": " << c.name << "\n" << d.Report();
    }
  }
}

}  // namespace
