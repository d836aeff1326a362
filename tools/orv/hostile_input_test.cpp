// orv edit and orv encode given what a careless or hostile user gives them:
// NUL bytes, an output that is the input, links, write-protected files and a
// file-size limit. Each case checks the exit code, the message and that
// every file is as it was, but the one the call was to write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

struct Hostile {
  const char* name;
  std::string setup;    // what is done to the files first (see Prepare)
  std::string args;     // after "--root ROOT"; W stands for the work folder
  int code;
  std::string says;     // in standard output or standard error; W as in args; "^" at the start of the output
  std::string changed = "";  // the one file that changes, "" none
  bool limited = false;  // under a file-size limit of 100 bytes
};

std::string Expand(std::string text, const std::string& work) {
  for (std::size_t at = 0; (at = text.find("W/", at)) != std::string::npos; at += work.size()) text.replace(at, 1, work);
  return text;
}

// Runs each case on a fresh root made by `fill` and checks the files after.
template <class Fill>
void RunHostile(const std::vector<Hostile>& cases, Fill fill) {
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::TempRoot root;
    fill(root, c.setup);
    std::map<std::string, std::string> before = root.Snapshot();
    std::string work = root / "work";
    std::string args = "--root " + root.path() + " " + Expand(c.args, work);
    orvtest::CommandRun run = c.limited ? orvtest::RunOrvUnderFileLimit(args, 100) : orvtest::RunOrv(args);
    EXPECT_EQ(run.code, c.code) << run.out << run.err;
    if (c.says.starts_with("^")) {
      EXPECT_TRUE(run.out.starts_with(Expand(c.says.substr(1), work))) << run.out << run.err;
    } else {
      EXPECT_NE((run.out + run.err).find(Expand(c.says, work)), std::string::npos) << run.out << run.err;
    }
    std::map<std::string, std::string> after = root.Snapshot();
    if (!c.changed.empty()) {
      ASSERT_TRUE(before.count(c.changed) && after.count(c.changed)) << c.changed;
      EXPECT_NE(after[c.changed], before[c.changed]) << c.changed;
      after[c.changed] = before[c.changed];
    }
    EXPECT_EQ(after, before) << "no other file changed, none left behind";
  }
}

void Link(const orvtest::TempRoot& root, const std::string& target, const std::string& link) {
  ASSERT_EQ(::symlink(target.c_str(), (root / link).c_str()), 0);
}

std::string BlockRow(std::string text, const char* code) { return text.append(131 - text.size(), ' ') + code + "\r\n"; }

TEST(HostileInput, Edit) {
  const std::string block = BlockRow("ENr.  EINH      MC", "0000") + BlockRow("2     M CODE    1", "0700");
  const std::string change = "dialog 3000\nselect 3000 1\ndialog 3005\nsettext 3059 \"7\"\nok\ndialog 3000\nok\n";
  auto fill = [&](orvtest::TempRoot& root, const std::string& setup) {
    root.LinkFromBuild("Edit/MatrixIEditor.so");
    root.Write("work/block.txt", block);
    root.Write("Data/block.txt", block);
    std::string script = setup.substr(setup.find('|') + 1);
    root.Write("work/edit.script", script == "change" ? change : script);
    std::string files = setup.substr(0, setup.find('|'));
    if (files == "nul") root.Write("work/block.txt", block.substr(0, 150) + '\0' + block.substr(150));
    if (files == "protected") ::chmod((root / "work/block.txt").c_str(), 0444);
    if (files == "link") {
      ::unlink((root / "work/block.txt").c_str());
      Link(root, "../Data/block.txt", "work/block.txt");
    }
  };
  const std::string edit = "edit matrix_i W/block.txt --script W/edit.script";
  std::vector<Hostile> cases = {
      {"changed", "|change", edit, 0, "wrote W/block.txt\n", "work/block.txt"},
      {"OK without a change", "|dialog 3000\nok\n", edit, 0, "^W/block.txt unchanged\n"},
      {"cancelled", "|dialog 3000\nselect 3000 1\ndialog 3005\nsettext 3059 \"7\"\nok\ndialog 3000\ncancel\n", edit, 0,
       "cancelled; W/block.txt unchanged\n"},
      {"Escape", "|dialog 3000\nkey VK_ESCAPE\n", edit, 0, "cancelled; W/block.txt unchanged\n"},
      {"script fails after a change",
       "|dialog 3000\nselect 3000 1\ndialog 3005\nsettext 3059 \"7\"\nok\ndialog 3000\nexpect 3685 text \"x\"\nok\n",
       edit, 1, "edit.script: line 7:"},
      {"NUL byte, then a change", "nul|change", edit, 2, "orv: W/block.txt: NUL byte at offset 150; nothing changed\n"},
      {"NUL byte, then Cancel", "nul|dialog 3000\ncancel\n", edit, 2, "NUL byte at offset 150"},
      {"link", "link|change", edit, 0, "wrote W/block.txt\n", "Data/block.txt"},
      {"write-protected", "protected|change", edit, 2,
       "orv: cannot write W/block.txt: permission denied; it is as it was\n"},
      {"file-size limit", "|change", edit, 2, "orv: cannot write W/block.txt: file too large; it is as it was\n", "",
       true},
      {"the add-ins' entry", "|dialog 3000\nexpect 3685 disabled\nok\n", edit + " --zava", 0, "W/block.txt unchanged"},
      {"the own entry", "|dialog 3000\nexpect 3685 enabled\nok\n", edit, 0, "W/block.txt unchanged"},
      {"unknown editor", "|", "edit matrix W/block.txt", 2,
       "orv: unknown editor matrix (known: matrix_i, t_plus, mt640pro, smart_m, t2, m640, t32)\n"},
      {"a folder", "|", "edit matrix_i W/ --script W/edit.script", 2, "orv: cannot read input file W/: a folder\n"},
  };
  RunHostile(cases, fill);
}

TEST(HostileInput, Encode) {
  const std::string program = orvtest::ReadBytes(orvtest::SourcePath("encoder/m32/testdata/milling_program.txt"));
  ASSERT_FALSE(program.empty());
  auto fill = [&](orvtest::TempRoot& root, const std::string& setup) {
    root.LinkFromBuild("Edit/M32Encoder.so");
    root.Write("work/prog.txt", program);
    root.Write("Data/old.M3M", "old");
    if (setup == "nul") root.Write("work/prog.txt", program.substr(0, 300) + '\0' + program.substr(300));
    if (setup == "named as output") root.Write("work/prog.M3M", program);
    if (setup == "named as output, lower case") root.Write("work/prog.m3m", program);
    if (setup == "output links to input") Link(root, "prog.txt", "work/out.M3M");
    if (setup == "output links elsewhere") Link(root, "../Data/old.M3M", "work/out.M3M");
    if (setup == "protected") {
      root.Write("work/out.M3M", "old");
      ::chmod((root / "work/out.M3M").c_str(), 0444);
    }
    if (setup == "old output") root.Write("work/out.M3M", "old");
  };
  std::vector<Hostile> cases = {
      {"NUL byte", "nul", "encode m32 W/prog.txt", 2, "orv: W/prog.txt: NUL byte at offset 300; nothing changed\n"},
      {"input named as the output", "named as output", "encode m32 W/prog.M3M", 2,
       "orv: the program file W/prog.M3M would replace the program text W/prog.M3M; nothing written\n"},
      {"input named as the output in lower case", "named as output, lower case", "encode m32 W/prog.m3m", 2,
       "would replace the program text W/prog.m3m"},
      {"--out naming the input in other case", "named as output, lower case", "encode m32 W/prog.m3m --out W/PROG.xyz", 2,
       "would replace the program text"},
      {"--out a link to the input", "output links to input", "encode m32 W/prog.txt --out W/out.m3m", 2,
       "would replace the program text W/prog.txt"},
      {"--out a link elsewhere", "output links elsewhere", "encode m32 W/prog.txt --out W/out.m3m", 0,
       "wrote W/out.M3M: ", "Data/old.M3M"},
      {"write-protected output", "protected", "encode m32 W/prog.txt --out W/out.m3m", 1,
       "the file cannot be written: permission denied"},
      {"file-size limit", "old output", "encode m32 W/prog.txt --out W/out.m3m", 1,
       "the file cannot be written: file too large", "", true},
      {"--out without a three-letter extension", "", "encode m32 W/prog.txt --out W/prog", 2,
       "orv: --out W/prog has no three-letter extension: the file would be W/pM3M; nothing written\n"},
      {"a folder", "", "encode m32 W/", 2, "orv: cannot read input file W/: a folder\n"},
  };
  RunHostile(cases, fill);
}

}  // namespace
