// The stand-ins through their exports, loaded by their Windows paths as
// their callers load them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "platform/diagnostic_lines.h"
#include "platform/library.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

namespace {

// A library copied into the root and loaded by its system path; it goes
// with the object.
class Loaded {
 public:
  Loaded(const orvtest::TempRoot& root, const std::string& folder, const std::string& name) {
    std::string file = folder + "/" + name + ".so";
    root.Write(file, orvtest::ReadBytes(std::string(ORV_BUILD_ROOT) + "/" + file));
    std::string why;
    library_ = platform::Library::Load("C:\\ORV\\" + folder + "\\" + name + ".dll", &why);
    if (!library_) ADD_FAILURE() << name << ": " << why;
  }
  template <class Fn>
  Fn Export(const char* name) const {
    Fn f = library_ ? library_->ExportAs<Fn>(name) : nullptr;
    if (!f) ADD_FAILURE() << "no export " << name;
    return f;
  }

 private:
  std::unique_ptr<platform::Library> library_;
};

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string CodeOf(const std::string& line) { return line.size() >= 4 ? line.substr(line.size() - 4) : line; }

TEST(StandinBlocks, WriteTheirBlocksInTheTemplateFormatOfTheirControl) {
  struct Case {
    const char* library;
    const char* file;
    int endMode;
    const char* endCode;
    bool index;
    const char* firstButtonCode;
  } cases[] = {
      {"MatrixIBlocks", "TMP/BAU.IBA", 4, "0400", false, "1000"},
      {"SmartTBlocks", "TMP/BAU.TBA", 4, "0400", false, "1000"},
      {"TPlusBlocks", "TMP/BAU.TBA", 5, "0500", false, "1000"},
      {"MatrixMBlocks", "TMP/BAU.MBA", 4, "0400", true, "2000"},
      {"MPlusBlocks", "TMP/BAU.MBA", 4, "0400", true, "2000"},
  };
  for (const Case& c : cases) {
    orvtest::TempRoot root;
    root.Write("TMP/keep", "");
    Loaded lib(root, "Edit", c.library);
    auto bauZava = lib.Export<int (*)(int)>("BauZava");
    auto baustein = lib.Export<int (*)(int)>("Baustein");
    if (!bauZava || !baustein) continue;
    EXPECT_EQ(bauZava(7), 0) << c.library << ": nothing written yet";
    // Every block: program lines of 135 characters, then "*".
    auto block = [&] {
      std::vector<std::string> lines = Lines(root.Read(c.file));
      EXPECT_FALSE(lines.empty());
      if (lines.empty()) return lines;
      EXPECT_EQ(lines.back(), "*") << c.library;
      lines.pop_back();
      for (const std::string& l : lines) EXPECT_EQ(l.size(), 135u) << c.library << ": " << l;
      return lines;
    };
    ASSERT_EQ(bauZava(1), 1) << c.library;
    std::vector<std::string> common = block();
    ASSERT_EQ(common.size(), 3u) << c.library;
    EXPECT_EQ(CodeOf(common[1]), "0100");
    EXPECT_EQ(common[2], std::string(131, '-') + "0000");

    ASSERT_EQ(bauZava(c.endMode), 1);
    std::vector<std::string> end = block();
    EXPECT_EQ(CodeOf(end.back()), c.endCode) << c.library;

    root.Write(c.file, "old");
    EXPECT_EQ(baustein(12), c.index ? 1 : 1) << "the last write's result";
    if (c.index) {
      std::vector<std::string> index = block();
      ASSERT_GE(index.size(), 3u);
      EXPECT_EQ(CodeOf(index[2]), "0C00");
      EXPECT_EQ(index[2].substr(89, 4), "KURZ");
    } else {
      EXPECT_EQ(root.Read(c.file), "old") << c.library << ": no index unit";
    }

    // The dialog: the first button writes its block.
    ui::script::Driver driver;
    driver.Expect(100).Click(1000);
    EXPECT_EQ(bauZava(0), 1);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    std::vector<std::string> unit = block();
    ASSERT_GE(unit.size(), 3u);
    EXPECT_EQ(CodeOf(unit[2]), c.firstButtonCode) << c.library;
  }
}

TEST(StandinBlocks, TheMatrixFamilyBlocksCarryThePlaneWordWhereTheAddInsReadIt) {
  orvtest::TempRoot root;
  root.Write("TMP/keep", "");
  Loaded lib(root, "Edit", "MatrixIBlocks");
  ui::script::Driver driver;
  driver.Expect(100).Click(1002);  // BOHREN
  ASSERT_EQ(lib.Export<int (*)(int)>("BauZava")(0), 1);
  std::vector<std::string> lines = Lines(root.Read("TMP/BAU.IBA"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(CodeOf(lines[2]), "2000");
  EXPECT_EQ(lines[2].substr(17, 2), "XC");
}

TEST(StandinEditors, ReturnTheBlockWithAScriptedChangeOrUnchanged) {
  const std::string line1 = std::string(131, '-') + "0000";
  const std::string line2 = "1     BOHREN" + std::string(119, ' ') + "2000";
  const std::string block = line1 + "\n" + line2 + "\nshort\n";
  struct Case {
    const char* library;
    const char* exportName;
  } cases[] = {{"SmartTEditor", "EditSmartZava"}, {"MatrixMEditor", "EditMatrixZava"}, {"MPlusEditor", "EditMplusZava"}};
  for (const Case& c : cases) {
    orvtest::TempRoot root;
    Loaded lib(root, "Edit", c.library);
    auto edit = lib.Export<char* (*)(const char*)>(c.exportName);
    if (!edit) continue;
    auto call = [&] {
      char* out = edit(block.c_str());
      std::string s = out ? out : "";
      std::free(out);
      return s;
    };
    {
      ui::script::Driver driver;
      driver.Expect(100).Select(101, 1).SetText(102, "2     BOHREN  changed").Ok();
      std::string out = call();
      EXPECT_TRUE(driver.Finished()) << driver.Report();
      std::string changed = "2     BOHREN  changed";
      changed.resize(131, ' ');
      EXPECT_EQ(out, line1 + "\n" + changed + "2000\nshort\n") << c.library;
    }
    {
      ui::script::Driver driver;
      driver.Expect(100).Select(101, 1).SetText(102, "x").Cancel();
      EXPECT_EQ(call(), block);
    }
    EXPECT_EQ(call(), block) << "no front end: the input";
  }
}

TEST(StandinEncoders, WriteAProgramFileThatTheConverterTakes) {
  struct Case {
    const char* library;
    const char* exportName;
    const char* file;
    const char* control;  // converted with the CIMCO converter, or nullptr
  } cases[] = {{"TPlusEncoder", "BinTplusStart", "4711.tpm", "Tplus"},
               {"MPlusEncoder", "BinMplusStart", "4711.mpm", "Mplus"},
               {"SmartTEncoder", "BinSmartTStart", "4711.pbf", nullptr},
               {"MatrixMEncoder", "BinMatrixMStart", "4711.pbd", nullptr}};
  const std::string program = "line one\nline two\n";
  for (const Case& c : cases) {
    orvtest::TempRoot root;
    Loaded lib(root, "Edit", c.library);
    auto encode = lib.Export<void (*)(const char*, const char*, const char*)>(c.exportName);
    if (!encode) continue;
    encode(program.c_str(), "A-NAME-LONGER-THAN-THIRTY-TWO-CHARACTERS", ("c:\\orv\\" + std::string(c.file)).c_str());
    std::string file = root.Read(c.file);
    ASSERT_EQ(file.size(), 250 + program.size()) << c.library;
    EXPECT_EQ(file.substr(80, 32), "A-NAME-LONGER-THAN-THIRTY-TWO-CH") << "cut to its field";
    EXPECT_EQ(static_cast<unsigned char>(file[164]), program.size());
    EXPECT_EQ(file.substr(250), program);
    if (!c.control) continue;
    Loaded converter(root, "KONVERT", "CimcoConverter");
    auto convert = converter.Export<char* (*)(const char*, const char*)>("CimcoConverterStart");
    std::free(convert(("c:\\orv\\" + std::string(c.file)).c_str(), c.control));
    EXPECT_NE(root.Read("4711.MZK").find("412D4E414D45"), std::string::npos) << c.control << ": the name's hex";
    EXPECT_FALSE(root.Has(c.file)) << "converted and deleted";
  }
}

TEST(StandinMadConverter, WritesTheMadFileBesideTheProgram) {
  orvtest::TempRoot root;
  root.Write("out/AB12.tpm", "program bytes");
  Loaded lib(root, "KONVERT", "MadConverter");
  auto convert = lib.Export<char* (*)(const char*, const char*)>("MadConverterStart");
  ASSERT_TRUE(convert);
  char* out = convert("C:\\ORV\\out\\AB12.tpm", "Tplus");
  EXPECT_STREQ(out, "");
  std::free(out);
  EXPECT_EQ(root.Read("out/AB12.MAD"), "program bytes");
  EXPECT_TRUE(root.Has("out/AB12.tpm")) << "the program file stays";
  std::free(convert("C:\\ORV\\out\\missing.tpm", "Tplus"));
  EXPECT_FALSE(root.Has("out/missing.MAD"));
}

TEST(StandinProgEditors, RecordTheirArgumentAsGiven) {
  for (const char* program : {"ProgEditorI", "ProgEditorM", "ProgEditorT"}) {
    orvtest::TempRoot root;
    root.Write("TMP/keep", "");
    std::string binary = std::string(ORV_BUILD_ROOT) + "/Edit/" + program;
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(orvtest::RunCommand("'" + binary + "' '\"C:\\ORV\\TMP\\TMP.IMA\"'").code, 0) << program;
    EXPECT_EQ(root.Read(std::string("TMP/") + program + ".log"),
              "\"C:\\ORV\\TMP\\TMP.IMA\"\r\n\"C:\\ORV\\TMP\\TMP.IMA\"\r\n")
        << program;
  }
}

TEST(StandinAddIns, AnswerTheHostAndReturnAtOnce) {
  const std::pair<const char*, const char*> addIns[] = {
      {"SmartZAvaLink", "Smart_M"}, {"M640CamLink", "640_M"},   {"M32CamLink", "M32"},
      {"MatrixTCamLink", "Matrix_T"}, {"T640CamLink", "640_T"}, {"T32CamLink", "T32"},
      {"T2CamLink", "T2"},          {"Mt640ProCamLink", "640_MTP"}, {"Mt640CamLink", "640_MT"}};
  for (auto [name, control] : addIns) {
    orvtest::TempRoot root;
    Loaded lib(root, "Zava/X7", name);
    auto version = lib.Export<int (*)(int)>("m_version");
    auto main = lib.Export<int (*)(int)>("m_main");
    if (!version || !main) continue;
    EXPECT_EQ(version(1600), 1600);
    EXPECT_EQ(version(1650), 1650);
    EXPECT_EQ(version(1700), 1600);
    platform::DiagnosticLines said;
    EXPECT_EQ(static_cast<unsigned>(main(0)), 0x80000000u);
    EXPECT_EQ(said.lines, (std::vector<std::string>{std::string(control) + ": no add-in in this suite; its stand-in returns at once"}));
  }
}

// A block that cannot be written says why, as the add-ins' own writes do.
TEST(StandinBlocks, SayWhyTheirFileCannotBeWritten) {
  orvtest::TempRoot root;
  root.Write("TMP/keep", "");
  ASSERT_EQ(::mkfifo((root / "TMP/BAU.TBA").c_str(), 0644), 0);
  Loaded lib(root, "Edit", "TPlusBlocks");
  auto bauZava = lib.Export<int (*)(int)>("BauZava");
  if (!bauZava) return;
  platform::DiagnosticLines said;
  EXPECT_EQ(bauZava(1), 0);
  EXPECT_EQ(said.lines, (std::vector<std::string>{"block library: cannot write C:\\ORV\\TMP\\BAU.TBA: not a regular file"}));
}

TEST(OrvCam, RunsAControlsAddInInTheHost) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Zava");
  root.Write("empty.script", "");
  orvtest::CommandRun r = orvtest::RunOrv("cam m32 --model '" + orvtest::SourcePath("samples/cam/tasche.dxf") +
                                          "' --script '" + (root / "empty.script") + "' --transcript");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "m_version(1600) = 1600\nm_main(0) = 0x80000000\n");
  EXPECT_NE(r.err.find("orv: M32: no add-in in this suite; its stand-in returns at once"), std::string::npos) << r.err;
  orvtest::CommandRun unknown = orvtest::RunOrv("cam Foo --model x.dxf");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("unknown control Foo"), std::string::npos) << unknown.err;
}

}  // namespace
