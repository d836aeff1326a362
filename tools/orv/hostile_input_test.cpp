// orv edit, orv encode, orv blocks and orv cam given what a careless or hostile user
// gives them: NUL bytes, an output that is the input, links, devices and
// FIFOs, write-protected files, a file-size limit and a second CAM run in the
// same root. Each case checks the exit code, the message and that every file
// is as it was, but the one the call was to write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

#include "platform/folder_lock.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

struct Hostile {
  const char* name;
  std::string setup;    // what is done to the files first (see Prepare)
  std::string args;     // after "--root ROOT"; W stands for the work folder
  int code;
  std::string says;     // in standard output or standard error; W as in args; "^" at the start of the
                        // output, and "$" at its end: the whole output
  std::string changed = "";  // the one file that changes, "" none
  bool limited = false;  // under a file-size limit of 100 bytes
  std::vector<std::string> scratch = {};  // where the call may write files: paths' beginnings
};

std::string Expand(std::string text, const std::string& work) {
  for (std::size_t at = 0; (at = text.find("W/", at)) != std::string::npos; at += work.size()) text.replace(at, 1, work);
  return text;
}

// Runs each case on a fresh root made by `fill` and checks the files after;
// `ran` stops what `fill` started beside the call.
template <class Fill>
void RunHostile(const std::vector<Hostile>& cases, Fill fill, const std::function<void()>& ran = [] {}) {
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::TempRoot root;
    fill(root, c.setup);
    std::map<std::string, std::string> before = root.Snapshot();
    std::string work = root / "work";
    std::string args = "--root " + root.path() + " " + Expand(c.args, work);
    orvtest::CommandRun run = c.limited ? orvtest::RunOrvUnderFileLimit(args, 100) : orvtest::RunOrv(args);
    ran();
    EXPECT_EQ(run.code, c.code) << run.out << run.err;
    if (c.says.starts_with("^") && c.says.ends_with("$")) {
      EXPECT_EQ(run.out, Expand(c.says.substr(1, c.says.size() - 2), work)) << run.err;
    } else if (c.says.starts_with("^")) {
      EXPECT_TRUE(run.out.starts_with(Expand(c.says.substr(1), work))) << run.out << run.err;
    } else {
      EXPECT_NE((run.out + run.err).find(Expand(c.says, work)), std::string::npos) << run.out << run.err;
    }
    std::map<std::string, std::string> after = root.Snapshot();
    for (const std::string& scratch : c.scratch) {
      std::erase_if(before, [&](const auto& file) { return file.first.starts_with(scratch); });
      std::erase_if(after, [&](const auto& file) { return file.first.starts_with(scratch); });
    }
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

// A process that rewrites a file without pause until it is dropped, as a CAM
// run does with the files in C:\ORV\TMP.
class Rewriter {
 public:
  explicit Rewriter(const std::string& file) {
    pid_ = ::fork();
    if (pid_ == 0) {
      for (long i = 0;; ++i) {
        if (FILE* out = std::fopen(file.c_str(), "w")) {
          std::fprintf(out, "%ld\n", i);
          std::fclose(out);
        }
      }
    }
  }
  ~Rewriter() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_;
};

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
       "orv: unknown control matrix (known: matrix_i, t_plus/Tplus, mt640pro/640_MTP, smart_m, t2, m640/640_M, t32)\n"},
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
    // The keyword texts would end at the NUL, and the program be another.
    if (setup == "language NUL") root.Write("Common/LangGerman.lng", std::string("1001\tTe\0xt\r\n", 12));
    if (setup == "output links to a FIFO") {
      ASSERT_EQ(::mkfifo((root / "Data/fifo").c_str(), 0644), 0);
      Link(root, "../Data/fifo", "work/out.M3M");
    }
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
      {"--out a link to a FIFO", "output links to a FIFO", "encode m32 W/prog.txt --out W/out.m3m", 1,
       "the file cannot be written: not a regular file"},
      {"a FIFO as the program", "output links to a FIFO", "encode m32 W/out.M3M --out W/x.m3m", 2,
       "orv: cannot read input file W/out.M3M: not a regular file\n"},
      {"a folder", "", "encode m32 W/", 2, "orv: cannot read input file W/: a folder\n"},
      {"language file with a NUL byte", "language NUL", "encode m32 W/prog.txt --out W/out.m3m", 0,
       "/Common/LangGerman.lng: NUL byte at offset 7; the built-in texts are shown\n", "", false, {"work/out.M3M"}},
  };
  RunHostile(cases, fill);
}

// The configuration and language files linked to a device or made a FIFO:
// refused at once with the reason, the defaults taken.
// orv blocks writes C:\ORV\TMP\BAU.IBA, the Matrix I run's block template
// file: while a CAM run holds the folder it writes nothing.
TEST(HostileInput, Blocks) {
  std::unique_ptr<platform::FolderLock> otherRun;
  auto fill = [&](orvtest::TempRoot& root, const std::string& setup) {
    root.LinkFromBuild("Edit/Mt640ProBlocks.so");
    root.Write("TMP/BAU.IBA", "old");
    otherRun.reset();
    if (setup == "another run") {
      otherRun = std::make_unique<platform::FolderLock>(root / "TMP", platform::FolderLock::Wait::kNo);
      ASSERT_TRUE(otherRun->Held());
    }
  };
  std::vector<Hostile> cases = {
      {"a block written", "", "blocks Mt640ProBlocks 1", 0, "wrote C:\\ORV\\TMP\\BAU.IBA", "TMP/BAU.IBA"},
      {"another run in the root", "another run", "blocks Mt640ProBlocks 1", 2,
       "orv: C:\\ORV\\TMP is in use by another CAM run; try again when it has ended\n"},
  };
  RunHostile(cases, fill, [&] { otherRun.reset(); });
}

TEST(HostileInput, Info) {
  auto fill = [](orvtest::TempRoot& root, const std::string& setup) {
    root.Write("Common/.keep", "");
    if (setup == "config device") Link(root, "/dev/zero", "ORV.cfg");
    if (setup == "language NUL") root.Write("Common/LangGerman.lng", std::string("1001\tTe\0xt\r\n", 12));
    if (setup == "language FIFO") {
      ASSERT_EQ(::mkfifo((root / "Common/LangGerman.lng").c_str(), 0644), 0);
    }
  };
  std::vector<Hostile> cases = {
      {"configuration linked to a device", "config device", "info", 0,
       "ORV.cfg (cannot be read: not a regular file)\nLang:         DEU\n"},
      {"language file a FIFO", "language FIFO", "info", 0,
       "LangGerman.lng (cannot be read: not a regular file; built-in German texts)\n"},
      {"language file with a NUL byte", "language NUL", "info", 0,
       "LangGerman.lng (cannot be read: NUL byte at offset 7; built-in German texts)\n"},
  };
  RunHostile(cases, fill);
}

TEST(HostileInput, Cam) {
  const std::string macro = orvtest::ReadBytes(orvtest::SourcePath("samples/cam/tplus_welle.tba"));
  const std::string load = "dialog 19000\nclick 19006\nfile \"tplus_welle.tba\"\n";
  // The message box's text in a script line, its backslashes escaped.
  auto fileNotRead = [](std::string why) {
    for (std::size_t at = 0; (at = why.find('\\', at)) != std::string::npos; at += 2) why.insert(at, 1, '\\');
    return "message ok \"Datei konnte nicht gelesen werden -> C:\\\\ORV\\\\Tplus\\\\" + why + "\"\n";
  };
  ASSERT_FALSE(macro.empty());
  std::unique_ptr<platform::FolderLock> otherRun;
  std::unique_ptr<Rewriter> otherRunWriting;
  auto fill = [&](orvtest::TempRoot& root, const std::string& setup) {
    otherRunWriting.reset();
    otherRun.reset();
    root.LinkFromBuild("Zava/X7/TPlusCamLink.so");
    root.LinkFromBuild("Edit/TPlusBlocks.so");
    root.Write("TMP/Anfrage.tba", "DREHEN");
    root.Write("Tplus/tplus_welle.tba", macro);
    root.Write("Tplus/Welle.tba", "old");
    root.Write("x.tba", "old");
    root.Write("work/welle.picks", orvtest::ReadBytes(orvtest::SourcePath("samples/cam/tplus_welle.picks")));
    root.Write("work/run.script", setup.substr(setup.find('|') + 1));
    std::string files = setup.substr(0, setup.find('|'));
    // Another process holds the TMP folder, as a run in it does.
    if (files.starts_with("another run")) {
      otherRun = std::make_unique<platform::FolderLock>(root / "TMP", platform::FolderLock::Wait::kNo);
      ASSERT_TRUE(otherRun->Held());
    }
    if (files == "another run, writing") otherRunWriting = std::make_unique<Rewriter>(root / "TMP/Anfrage.tba");
    if (files == "nul macro") root.Write("Tplus/tplus_welle.tba", macro.substr(0, 150) + '\0' + macro.substr(150));
    if (files == "fifo macro") {
      ::unlink((root / "Tplus/tplus_welle.tba").c_str());
      ASSERT_EQ(::mkfifo((root / "Tplus/tplus_welle.tba").c_str(), 0644), 0);
    }
    if (files == "fifo drawing") {
      ASSERT_EQ(::mkfifo((root / "work/fifo.dxf").c_str(), 0644), 0);
    }
    if (files == "template folder") {
      ASSERT_EQ(::mkdir((root / "TMP/BAU.TBA").c_str(), 0755), 0);
    }
  };
  const std::string drawing = " --model " + orvtest::SourcePath("samples/cam/welle.dxf");
  const std::string cam = "cam tplus" + drawing + " --picks W/welle.picks --script W/run.script";
  const std::string noPicks = "cam tplus" + drawing + " --script W/run.script --transcript";
  const std::string sample = orvtest::ReadBytes(orvtest::SourcePath("samples/cam/tplus_welle.script"));
  auto saveAs = [&](const std::string& name) {
    std::string script = sample;
    script.replace(script.find("file \"Welle\""), 12, "file \"" + name + "\"");
    return script;
  };
  std::vector<Hostile> cases = {
      {"a whole run", "|" + sample, cam + " --transcript", 0, "m_main(0) = 0x80000000", "Tplus/Welle.tba", false,
       {"TMP/"}},
      // The save dialog's answer is taken from its folder, C:\ORV\Tplus\,
      // and never leads above the root.
      {"macro saved by a relative name", "|" + saveAs("../Tplus/./Welle"), cam, 0, "", "Tplus/Welle.tba", false,
       {"TMP/"}},
      {"macro saved above the root", "|" + saveAs("../../../../x"), cam, 0, "", "x.tba", false, {"TMP/"}},
      {"macro saved without a name", "|" + saveAs(""), cam, 1,
       "run.script: line 9: the file dialog refuses the name \"\": no file name", "", false, {"TMP/"}},
      {"macro saved as the folder above", "|" + saveAs(".."), cam, 1,
       "run.script: line 9: the file dialog refuses the name \"..\": no file name", "", false, {"TMP/"}},
      {"macro name with a control character", "|" + saveAs("We\\x1Blle"), cam, 1,
       "the file dialog refuses the name \"We\\x1Blle\": a file name holds no control characters", "", false,
       {"TMP/"}},
      {"another run in the root", "another run|" + sample, cam, 2,
       "C:\\ORV\\TMP is in use by another CAM run; try again when it has ended\n"},
      // What the other run changes meanwhile is not this run's to list.
      {"another run in the root writing its files", "another run, writing|" + sample, cam, 2, "^$", "", false,
       {"TMP/"}},
      {"macro with a NUL byte", "nul macro|" + load + fileNotRead("tplus_welle.tba: NUL byte at offset 150") + "cancel\n",
       noPicks, 0, "m_main(0) = 0x80000000"},
      {"macro that is a FIFO", "fifo macro|" + load + fileNotRead("tplus_welle.tba: not a regular file") + "cancel\n",
       noPicks, 0, "m_main(0) = 0x80000000"},
      {"drawing that is a device", "|cancel\n", "cam tplus --model /dev/zero --script W/run.script", 2,
       "/dev/zero: cannot read the file: not a regular file\n"},
      {"drawing that is a FIFO", "fifo drawing|cancel\n", "cam tplus --model W/fifo.dxf --script W/run.script", 2,
       "W/fifo.dxf: cannot read the file: not a regular file\n"},
      {"no pick source", "|" + sample, "cam tplus" + drawing + " --script W/run.script", 1,
       "host: nothing to pick with (no pick script, no terminal): picking cancelled", "Tplus/Welle.tba", false,
       {"TMP/"}},
      {"a library reports a failure", "template folder|dialog 19000\nclick 19005\ndialog 100\nclick 1000\ncancel\n", cam,
       1, "block library: cannot write C:\\ORV\\TMP\\BAU.TBA"},
  };
  RunHostile(cases, fill, [&] { otherRunWriting.reset(); });
}

}  // namespace
