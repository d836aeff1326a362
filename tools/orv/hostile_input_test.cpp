// orv edit, orv encode, orv blocks and orv cam given what a careless or hostile user
// gives them: NUL bytes, files of 30 GB, an output that is the input, links,
// devices and FIFOs, write-protected files, a file-size limit, a second CAM run in the
// same root, names with control bytes and a full output device; and the
// ways a camhost can end. Each case checks the exit code, the message and
// that every file is as it was, but the one the call was to write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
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

// A 30 GB file that takes no disk, as `truncate -s 30G` makes it: past every
// reader's cap.
void Sparse(const orvtest::TempRoot& root, const std::string& file) {
  if (!root.Has(file)) root.Write(file, "");
  ASSERT_EQ(::truncate((root / file).c_str(), std::int64_t{30} << 30), 0);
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
    if (files == "30 GB block") Sparse(root, "work/block.txt");
    if (files == "30 GB configuration") Sparse(root, "ORV.cfg");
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
      {"a 30 GB block", "30 GB block|change", edit, 2,
       "orv: W/block.txt: 30 GB, more than the 64 MB a block text may have; nothing changed\n"},
      {"a 30 GB configuration file", "30 GB configuration|change", edit, 0,
       "ORV.cfg: 30 GB, more than the 1 MB a configuration file may have; its values stay as they were\n",
       "work/block.txt"},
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
    if (setup == "30 GB program") Sparse(root, "work/prog.txt");
    if (setup == "30 GB language file") Sparse(root, "Common/LangGerman.lng");
    // The keyword texts would end at the NUL, and the program be another.
    if (setup == "language NUL") root.Write("Common/LangGerman.lng", std::string("1001\tTe\0xt\r\n", 12));
    if (setup == "output links to a FIFO") {
      ASSERT_EQ(::mkfifo((root / "Data/fifo").c_str(), 0644), 0);
      Link(root, "../Data/fifo", "work/out.M3M");
    }
  };
  std::vector<Hostile> cases = {
      {"NUL byte", "nul", "encode m32 W/prog.txt", 2, "orv: W/prog.txt: NUL byte at offset 300; nothing changed\n"},
      {"a 30 GB program", "30 GB program", "encode m32 W/prog.txt", 2,
       "orv: W/prog.txt: 30 GB, more than the 64 MB a program text may have; nothing changed\n"},
      {"a 30 GB language file", "30 GB language file", "encode m32 W/prog.txt --out W/out.m3m", 0,
       "/Common/LangGerman.lng: 30 GB, more than the 16 MB a language file may have; the built-in texts are shown\n", "",
       false, {"work/out.M3M"}},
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
      {"standard output on a full device", "", "encode m32 W/prog.txt --out W/out.m3m >/dev/full", 2,
       "orv: standard output: No space left on device\n", "", false, {"work/out.M3M"}},
      {"a name with control bytes", "", "encode m32 \"W/$(printf 'a\\033]2;T\\007.txt')\"", 2,
       "orv: cannot read input file W/a\\x1B]2;T\\x07.txt: missing\n"},
      {"language file with a NUL byte", "language NUL", "encode m32 W/prog.txt --out W/out.m3m", 0,
       "/Common/LangGerman.lng: NUL byte at offset 7; the built-in texts are shown\n", "", false, {"work/out.M3M"}},
  };
  RunHostile(cases, fill);
}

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

// The configuration and language files linked to a device, made a FIFO or
// holding a NUL byte: refused at once with the reason, the defaults taken.
TEST(HostileInput, Info) {
  auto fill = [](orvtest::TempRoot& root, const std::string& setup) {
    root.Write("Common/.keep", "");
    if (setup == "config device") Link(root, "/dev/zero", "ORV.cfg");
    if (setup == "30 GB configuration") Sparse(root, "ORV.cfg");
    if (setup == "language NUL") root.Write("Common/LangGerman.lng", std::string("1001\tTe\0xt\r\n", 12));
    if (setup == "language FIFO") {
      ASSERT_EQ(::mkfifo((root / "Common/LangGerman.lng").c_str(), 0644), 0);
    }
  };
  std::vector<Hostile> cases = {
      {"configuration linked to a device", "config device", "info", 0,
       "ORV.cfg (cannot be read: not a regular file)\nLang:         DEU\n"},
      {"a 30 GB configuration file", "30 GB configuration", "info", 0,
       "ORV.cfg (cannot be read: 30 GB, more than the 1 MB a configuration file may have)\nLang:         DEU\n"},
      {"language file a FIFO", "language FIFO", "info", 0,
       "LangGerman.lng (cannot be read: not a regular file; built-in German texts)\n"},
      {"language file with a NUL byte", "language NUL", "info", 0,
       "LangGerman.lng (cannot be read: NUL byte at offset 7; built-in German texts)\n"},
      {"standard output on a full device", "", "info >/dev/full", 2, "orv: standard output: No space left on device\n"},
  };
  RunHostile(cases, fill);
}

// A file within its cap may still be more than the memory orv is given:
// the call ends with a line, not on a signal.
TEST(HostileInput, RunsOutOfMemoryWithALine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit";
#endif
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/MatrixIEditor.so");
  std::string texts;
  for (int i = 1; i < 1500000; ++i) texts += std::to_string(i) + "\tx\r\n";
  root.Write("Common/LangGerman.lng", texts);
  orvtest::CommandRun run =
      orvtest::RunCommand("ulimit -v 60000; " + std::string(ORV_BINARY_DIR) + "/bin/orv --root " + root.path() + " info");
  EXPECT_EQ(run.code, 2) << run.err;
  EXPECT_EQ(run.err, "orv: out of memory; the call was abandoned\n");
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
  auto fill = [&](orvtest::TempRoot& root, const std::string& setup) {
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
    if (files == "fifo request") {
      ::unlink((root / "TMP/Anfrage.tba").c_str());
      ASSERT_EQ(::mkfifo((root / "TMP/Anfrage.tba").c_str(), 0644), 0);
    }
    if (files == "fifo result") {
      ASSERT_EQ(::mkfifo((root / "TMP/Ergebnis.dat").c_str(), 0644), 0);
    }
    if (files == "fifo target") {
      ASSERT_EQ(::mkfifo((root / "Tplus/Fifo\xE4.tba").c_str(), 0644), 0);
    }
    if (files == "nul macro") root.Write("Tplus/tplus_welle.tba", macro.substr(0, 150) + '\0' + macro.substr(150));
    if (files == "fifo macro") {
      ::unlink((root / "Tplus/tplus_welle.tba").c_str());
      ASSERT_EQ(::mkfifo((root / "Tplus/tplus_welle.tba").c_str(), 0644), 0);
    }
    if (files == "fifo drawing") {
      ASSERT_EQ(::mkfifo((root / "work/fifo.dxf").c_str(), 0644), 0);
    }
    if (files == "30 GB macro") Sparse(root, "Tplus/tplus_welle.tba");
    if (files == "30 GB drawing") Sparse(root, "work/big.dxf");
    if (files == "30 GB pick script") Sparse(root, "work/welle.picks");
    if (files == "30 GB UI script") Sparse(root, "work/run.script");
    if (files == "30 GB language file") Sparse(root, "Common/LangGerman.lng");
    if (files == "template folder") {
      ASSERT_EQ(::mkdir((root / "TMP/BAU.TBA").c_str(), 0755), 0);
    }
    if (files == "language NUL") root.Write("Common/LangGerman.lng", std::string("1001\tTe\0xt\r\n", 12));
  };
  const std::string drawing = " --model " + orvtest::ShellQuote(orvtest::SourcePath("samples/cam/welle.dxf"));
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
      {"macro with a NUL byte", "nul macro|" + load + fileNotRead("tplus_welle.tba: NUL byte at offset 150") + "cancel\n",
       noPicks, 0, "m_main(0) = 0x80000000"},
      {"macro that is a FIFO", "fifo macro|" + load + fileNotRead("tplus_welle.tba: not a regular file") + "cancel\n",
       noPicks, 0, "m_main(0) = 0x80000000"},
      {"a 30 GB macro",
       "30 GB macro|" + load + fileNotRead("tplus_welle.tba: 30 GB, more than the 64 MB a block text may have") +
           "cancel\n",
       noPicks, 0, "m_main(0) = 0x80000000"},
      {"a 30 GB drawing", "30 GB drawing|cancel\n", "cam tplus --model W/big.dxf --script W/run.script", 2,
       "W/big.dxf: 30 GB, more than the 1 GB a drawing may have; nothing read\n"},
      {"a 30 GB pick script", "30 GB pick script|" + sample, cam, 2,
       "cannot read pick script W/welle.picks: 30 GB, more than the 64 MB a script may have\n"},
      {"a 30 GB UI script", "30 GB UI script|", cam, 2,
       "cannot read script W/run.script: 30 GB, more than the 64 MB a script may have\n"},
      {"a 30 GB language file", "30 GB language file|" + sample, cam, 0,
       "/Common/LangGerman.lng: 30 GB, more than the 16 MB a language file may have; the built-in texts are shown\n",
       "Tplus/Welle.tba", false, {"TMP/"}},
      // camhost's transcript is all the run prints: camhost checks it.
      {"standard output on a full device", "|cancel\n", noPicks + " >/dev/full", 2,
       "orv: camhost: standard output: No space left on device\n"},
      // The error quotes the line's text whole, its control bytes escaped.
      {"a NUL in a script line", std::string("|dialog 19000\0\x1B\n", 16), cam, 2,
       "run.script: line 1: expected an IDD, found \"19000\\x00\\x1B\"\n"},
      {"drawing that is a device", "|cancel\n", "cam tplus --model /dev/zero --script W/run.script", 2,
       "/dev/zero: cannot read the file: not a regular file\n"},
      {"drawing that is a FIFO", "fifo drawing|cancel\n", "cam tplus --model W/fifo.dxf --script W/run.script", 2,
       "W/fifo.dxf: cannot read the file: not a regular file\n"},
      {"no pick source", "|" + sample, "cam tplus" + drawing + " --script W/run.script", 1,
       "host: nothing to pick with (no pick script, no terminal): picking cancelled", "Tplus/Welle.tba", false,
       {"TMP/"}},
      // The message box names the file only; the reason is on the
      // diagnostics channel, in UTF-8 as every line printed.
      {"macro saved over a FIFO",
       "fifo target|" + saveAs("Fifo\u00e4") +
           "message ok \"Datei konnte nicht geschrieben werden -> C:\\\\ORV\\\\Tplus\\\\Fifo\u00e4.tba\"\ncancel\n",
       cam, 1, "orv: cannot write C:\\ORV\\Tplus\\Fifo\u00e4.tba: not a regular file\n", "", false, {"TMP/"}},
      {"request file a FIFO", "fifo request|" + load + "ok\nmessage ok \"konnte Anfrage nicht schreiben!\"\ncancel\n", cam, 1,
       "orv: cannot write C:\\ORV\\TMP\\Anfrage.tba: not a regular file\n"},
      {"result file a FIFO",
       "fifo result|" + load +
           "ok\nmessage ok \"Fehler beim Schreiben der Ergebnisdatei!\"\nmessage ok \"Geometrie konnte nicht gew\u00e4hlt "
           "werden\"\ncancel\n",
       cam, 1, "orv: cannot write C:\\ORV\\TMP\\Ergebnis.dat: not a regular file\n", "", false, {"TMP/"}},
      {"a library reports a failure", "template folder|dialog 19000\nclick 19005\ndialog 100\nclick 1000\ncancel\n", cam,
       1, "block library: cannot write C:\\ORV\\TMP\\BAU.TBA"},
      // A warning is no failure: the run goes on with the built-in texts.
      {"a language file that cannot be read", "language NUL|" + sample, cam, 0,
       "/Common/LangGerman.lng: NUL byte at offset 7; the built-in texts are shown\n", "Tplus/Welle.tba", false,
       {"TMP/"}},
  };
  RunHostile(cases, fill, [&] { otherRun.reset(); });
}

// orv cam with a stand-in camhost: a copy of orv, and beside it a camhost
// that is a shell script doing to the root what the case says, then ending
// as the case says. So what a camhost does before it ends is certain.
class StandInCamhost {
 public:
  explicit StandInCamhost(const std::string& script) {
    folder_.Write("bin/camhost", "#!/bin/sh\n" + script + "\n");
    ::chmod((folder_ / "bin/camhost").c_str(), 0755);
    std::filesystem::copy_file(std::string(ORV_BINARY_DIR) + "/bin/orv", folder_ / "bin/orv");
  }
  std::string Orv() const { return folder_ / "bin/orv"; }

 private:
  orvtest::TempRoot folder_;
};

TEST(HostileInput, HowCamhostEnds) {
  struct Case {
    const char* name;
    std::string camhost;  // R stands for the root
    int code;
    std::string out;  // the whole of standard output; R as in camhost
    std::string err;  // in standard error
    std::string redirect = "";
  };
  const std::string writes = "echo new > R/4711.MZK; ";
  const std::string oddName = "R/$(printf 'a\\nwrote C:\\\\ORV\\\\forged\\033]2;T\\007')";
  std::vector<Case> cases = {
      // Refused before the add-in ran: what changed is another's doing.
      {"refused", writes + "echo 'C:\\ORV\\TMP is in use by another CAM run' >&2; exit 2", 2, "",
       "orv: C:\\ORV\\TMP is in use by another CAM run\n"},
      {"killed", writes + "kill -9 $$", 2, "wrote C:\\ORV\\4711.MZK (R/4711.MZK)\n",
       "orv: camhost ended by signal 9 (Killed); the run did not finish\n"},
      {"a run that fails", writes + "exit 1", 1, "wrote C:\\ORV\\4711.MZK (R/4711.MZK)\n", ""},
      // A name forges no listing line and steers no terminal.
      {"a file name with a newline and ESC", "echo new > \"" + oddName + "\"", 0,
       "wrote C:\\ORV\\a\\x0Awrote C:\\ORV\\forged\\x1B]2;T\\x07 (R/a\\x0Awrote C:\\ORV\\forged\\x1B]2;T\\x07)\n", ""},
      {"camhost's lines with control bytes and a NUL", "printf 'said \\033]2;T\\007 and \\000 more\\n' >&2", 0, "",
       "orv: said \\x1B]2;T\\x07 and \\x00 more\n"},
      {"written through a linked folder", "echo new > R/Tplus/Welle.tba", 0,
       "wrote C:\\ORV\\Tplus\\Welle.tba (R/Tplus/Welle.tba)\n", ""},
      {"whole-file writes not finished", "echo half > R/.orv-0123456789abcdef.tmp; echo half > R/TMP/.orv-fedcba9876543210.tmp",
       0, "", ""},
      {"standard output on a full device", writes, 2, "", "orv: standard output: No space left on device\n",
       " >/dev/full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::TempRoot elsewhere;
    orvtest::TempRoot root;
    root.Write("TMP/.keep", "");
    elsewhere.Write("tplus/.keep", "");
    ASSERT_EQ(::symlink((elsewhere / "tplus").c_str(), (root / "Tplus").c_str()), 0);
    auto inRoot = [&](std::string text) {
      for (std::size_t at = 0; (at = text.find("R/", at)) != std::string::npos; at += root.path().size())
        text.replace(at, 1, root.path());
      return text;
    };
    StandInCamhost camhost(inRoot(c.camhost));
    orvtest::CommandRun run =
        orvtest::RunCommand(camhost.Orv() + " --root " + root.path() + " cam tplus --model x.dxf" + c.redirect);
    EXPECT_EQ(run.code, c.code) << run.out << run.err;
    EXPECT_EQ(run.out, inRoot(c.out)) << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

}  // namespace
