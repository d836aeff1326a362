// The export and `orv convert`: files beside the program file, backups, and
// every way a conversion is refused.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <filesystem>
#include <memory>
#include <optional>

#include "converter/mzk_converters.h"
#include "converter/mzk_file.h"
#include "converter/mzk_test_support.h"
#include "platform/cam_run_lock.h"
#include "platform/diagnostic.h"
#include "platform/diagnostic_lines.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/paths.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

// The C library's rename, unless a test has the process killed as it
// renames a file to the name given here: the moment a kill cuts a
// conversion short, had without timing.
const char* g_killedAtRenameTo = nullptr;
extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) noexcept {
  if (g_killedAtRenameTo != nullptr && strcasecmp(platform::LastComponent(to).c_str(), g_killedAtRenameTo) == 0)
    ::raise(SIGKILL);
  static auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}

namespace {

namespace fs = std::filesystem;
using convertertest::CountingBytes;
using convertertest::CraftProgramFile;

using StartFn = char* (*)(const char*, const char*);

class CimcoConverterStartTest : public testing::Test {
 protected:
  void SetUp() override {
    root_.LinkFromBuild("KONVERT/CimcoConverter.so");
    library_ = platform::Library::Load("C:\\ORV\\KONVERT\\CimcoConverter.dll");
    ASSERT_NE(library_, nullptr);
    start_ = library_->ExportAs<StartFn>("CimcoConverterStart");
    ASSERT_NE(start_, nullptr);
    diagnostics_.emplace();
  }
  // What was said on the diagnostics channel since SetUp, a line each.
  std::string Said() const {
    std::string text;
    for (const std::string& line : diagnostics_->lines) text += line + "\n";
    return text;
  }

  // Returns what the export returned, which must be an empty malloc'd string.
  void Start(const std::string& path, const char* control) {
    char* result = start_(path.c_str(), control);
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "");
    std::free(result);
  }
  // The names in Work/, sorted.
  std::vector<std::string> WorkFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / "Work")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  orvtest::TempRoot root_;
  std::unique_ptr<platform::Library> library_;
  StartFn start_ = nullptr;
  std::optional<platform::DiagnosticLines> diagnostics_;
};

TEST_F(CimcoConverterStartTest, WritesTheMzkFileAndDeletesTheProgramFile) {
  struct Case {
    const char* control;
    const char* name;
  } cases[] = {{"Mplus", "4711.MPM"}, {"M32", "4711.M3M"}, {"Tplus", "4711.TPM"}, {"T32", "4711.t3m"}, {"T2", "4711.T2M"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    std::string file = CraftProgramFile({.name = "WELLE", .offset = 0, .length = 100, .tail = 40}, CountingBytes(150));
    root_.Write(std::string("Work/") + c.name, file);
    std::string systemPath = std::string("C:\\ORV\\WORK\\") + c.name;
    Start(systemPath, c.control);
    EXPECT_EQ(Said(), "");
    std::string mzkName = std::string(c.name).substr(0, 5) + "MZK";
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{mzkName});
    EXPECT_EQ(root_.Read("Work/" + mzkName), converter::FindCimcoControl(c.control)->convert(systemPath, file));
    fs::remove(root_ / ("Work/" + mzkName));
  }
}

TEST_F(CimcoConverterStartTest, PreviousMzkFileBecomesTheBackup) {
  std::string program = root_ / "Work/4711.M3M";
  std::string file = CraftProgramFile({.name = "NEU"}, CountingBytes(50));
  std::string mzk = converter::ConvertM32ToMzk(program, file);

  root_.Write("Work/4711.M3M", file);
  root_.Write("Work/4711.MZK", "previous");
  Start(program, "M32");
  EXPECT_EQ(Said(), "");
  EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"4711.MZK", "4711.mzkBAK"}));
  EXPECT_EQ(root_.Read("Work/4711.MZK"), mzk);
  EXPECT_EQ(root_.Read("Work/4711.mzkBAK"), "previous");

  // An older backup is replaced; names that differ only in case are the same files.
  fs::remove(root_ / "Work/4711.MZK");
  root_.Write("Work/4711.mzk", "second");
  root_.Write("Work/4711.M3M", file);
  Start(program, "M32");
  EXPECT_EQ(Said(), "");
  EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"4711.mzk", "4711.mzkBAK"}));
  EXPECT_EQ(root_.Read("Work/4711.mzk"), mzk);
  EXPECT_EQ(root_.Read("Work/4711.mzkBAK"), "second");
}

// Whatever goes wrong leaves the program file, the MZK file and its backup
// as they were, and says why; only a backup that cannot be made shows the
// user a message box.
TEST_F(CimcoConverterStartTest, RefusedConversionsChangeNothing) {
  struct Case {
    const char* what;
    const char* program;  // in Work/; a name ending in "/" is a folder
    const char* control;
    const char* folder;   // made in Work/ first, or ""; "|NAME" a FIFO
    const char* says;
    const char* message;  // the message box shown, or nullptr
    std::string bytes = CraftProgramFile({.name = "A"}, CountingBytes(50));  // of the program file
  } cases[] = {
      {"control name in lower case", "4711.MPM", "mplus", "", "unknown control name \"mplus\"; nothing converted",
       nullptr},
      {"extension of another control", "4711.TPM", "M32", "", "is not a .M3M program file of M32", nullptr},
      {"missing program file", "", "M32", "", "cannot read the program file", nullptr},
      {"program file is a folder", "4711.M3M/", "M32", "", "cannot read the program file", nullptr},
      {"MZK name taken by a folder", "4711.M3M", "M32", "4711.MZK/x", "4711.MZK: a folder; nothing converted",
       nullptr},
      {"MZK name taken by a FIFO", "4711.M3M", "M32", "|4711.MZK", "4711.MZK: not a regular file; nothing converted",
       nullptr},
      {"backup cannot be replaced", "4711.M3M", "M32", "4711.mzkBAK/x", "cannot make",
       "Backup-Datei von MZK konnte nicht geschrieben werden( Schreibschutz, Systemattribut..?)"},
      // What the reading takes from the header does not fit the file.
      {"a text renamed", "4711.M3M", "M32", "",
       "4711.M3M: no header of an M32 program file (byte 32 is 0x20, not 0x21); nothing converted", nullptr,
       std::string(300, ' ')},
      {"M32 records cut short", "4711.M3M", "M32", "",
       "4711.M3M: the 60 bytes after the header are no whole number of 50-byte records; nothing converted", nullptr,
       CraftProgramFile({.name = "A"}, CountingBytes(60))},
      {"M32 header without records", "4711.M3M", "M32", "",
       "4711.M3M: the 0 bytes after the header are no whole number of 50-byte records", nullptr,
       CraftProgramFile({.name = "A"}, "")},
      {"T Plus records beyond the end", "4711.TPM", "Tplus", "",
       "4711.TPM: the header's records (40 bytes at offset 20) and tail (1 bytes) need 61 bytes after the header, "
       "the file has 60; nothing converted",
       nullptr, CraftProgramFile({.name = "A", .offset = 20, .length = 40, .tail = 1}, CountingBytes(60))},
      {"T32 offset past the end", "4711.T3M", "T32", "", "need 4294967295 bytes after the header", nullptr,
       CraftProgramFile({.name = "A", .offset = 0xFFFFFFFF}, CountingBytes(60))},
      {"T2 parts beyond the end", "4711.T2M", "T2", "",
       "4711.T2M: the header's parts (40 and 21 bytes) need 61 bytes after the header, the file has 60; nothing "
       "converted",
       nullptr, CraftProgramFile({.name = "A", .length = 40, .tail = 21}, CountingBytes(60))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::script::Driver user;
    if (c.message != nullptr) user.MessageBox(ui::IDOK, c.message);
    fs::remove_all(root_ / "Work");
    root_.Write("Work/4711.mzk", "previous");
    std::string program = c.program;
    if (program.ends_with("/")) fs::create_directories(root_ / ("Work/" + program));
    else if (!program.empty()) root_.Write("Work/" + program, c.bytes);
    if (c.folder[0] == '|') ASSERT_EQ(::mkfifo((root_ / (std::string("Work/") + (c.folder + 1))).c_str(), 0644), 0);
    else if (*c.folder) fs::create_directories(root_ / (std::string("Work/") + c.folder));
    std::vector<std::string> before = WorkFiles();
    diagnostics_->lines.clear();

    std::string name = program.empty() ? "4711.M3M" : program.substr(0, program.find('/'));
    Start(root_ / ("Work/" + name), c.control);
    EXPECT_NE(Said().find(c.says), std::string::npos) << Said();
    EXPECT_TRUE(user.Finished()) << user.Report();
    EXPECT_EQ(WorkFiles(), before);  // no file gone, none left behind
    EXPECT_EQ(root_.Read("Work/4711.mzk"), "previous");
    if (!program.empty() && !program.ends_with("/")) {
      EXPECT_EQ(root_.Read("Work/" + program), c.bytes);
    }
  }
}

// A folder that the user may write but not read cannot be locked: the
// conversion is refused with the reason, as a CAM run is, and every file is
// as it was.
TEST_F(CimcoConverterStartTest, AFolderThatCannotBeLockedIsNotConverted) {
  std::string file = CraftProgramFile({.name = "WELLE"}, CountingBytes(150));
  root_.Write("Work/4711.M3M", file);
  root_.Write("Work/4711.MZK", "previous");
  for (const char* name : {"Work/4711.M3M", "Work/4711.MZK"}) ASSERT_EQ(::chmod((root_ / name).c_str(), 0666), 0);
  ASSERT_EQ(::chmod((root_ / "Work").c_str(), 0333), 0);
  ASSERT_EQ(::chmod(root_.path().c_str(), 0755), 0);
  std::string whyNot;
  std::optional<int> code = orvtest::RunAsOtherUser(
      [&] {
        Start(root_ / "Work/4711.M3M", "M32");
        return Said() == "CimcoConverter: cannot lock " + (root_ / "Work") + ": permission denied; nothing converted\n"
                   ? 0
                   : 1;
      },
      {root_.path()}, &whyNot);
  ASSERT_EQ(::chmod((root_ / "Work").c_str(), 0755), 0);
  ASSERT_EQ(::chmod(root_.path().c_str(), 0700), 0);
  if (!code) GTEST_SKIP() << whyNot;
  EXPECT_EQ(*code, 0) << "the reason said, and nothing else";
  EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"4711.M3M", "4711.MZK"}));
  EXPECT_EQ(root_.Read("Work/4711.MZK"), "previous");
  EXPECT_EQ(root_.Read("Work/4711.M3M"), file);
}

// Every encoder writes the 250-byte header first: a shorter file is refused
// for every control before a file is touched; a file of just the header
// (T2 parts of 0 bytes) converts.
TEST_F(CimcoConverterStartTest, FilesShorterThanTheHeaderAreRefused) {
  struct Case {
    const char* control;
    const char* name;
    std::size_t size;
    bool converts;
  } cases[] = {
      {"Mplus", "4711.MPM", 13, false}, {"M32", "4711.M3M", 13, false}, {"Tplus", "4711.TPM", 13, false},
      {"T32", "4711.T3M", 13, false},   {"T2", "4711.T2M", 13, false},  {"M32", "4711.M3M", 0, false},
      {"T2", "4711.T2M", 249, false},   {"T2", "4711.T2M", 250, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.size));
    fs::remove_all(root_ / "Work");
    std::string bytes = c.converts ? CraftProgramFile({}, "") : CountingBytes(c.size);
    root_.Write(std::string("Work/") + c.name, bytes);
    root_.Write("Work/4711.MZK", "previous");
    std::vector<std::string> before = WorkFiles();
    diagnostics_->lines.clear();
    std::string program = root_ / (std::string("Work/") + c.name);
    Start(program, c.control);
    if (c.converts) {
      EXPECT_EQ(Said(), "");
      EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"4711.MZK", "4711.mzkBAK"}));
      continue;
    }
    EXPECT_EQ(Said(), "CimcoConverter: " + program + ": " + std::to_string(c.size) +
                         " bytes, shorter than the 250-byte header of a program file; nothing converted\n");
    EXPECT_EQ(WorkFiles(), before);
    EXPECT_EQ(root_.Read(std::string("Work/") + c.name), bytes);
    EXPECT_EQ(root_.Read("Work/4711.MZK"), "previous");
  }
}

// A file past the program files' cap is refused before a byte of it is
// read, and every file stays as it was.
TEST_F(CimcoConverterStartTest, AFileLargerThanAProgramFileMayBeIsRefused) {
  root_.Write("Work/4711.MZK", "previous");
  root_.Write("Work/4711.M3M", "");
  std::string program = root_ / "Work/4711.M3M";
  ASSERT_EQ(::truncate(program.c_str(), std::int64_t{30} << 30), 0);
  Start(program, "M32");
  EXPECT_EQ(Said(), "CimcoConverter: cannot read the program file " + program +
                       ": 30 GB, more than the 256 MB a program file may have; nothing converted\n");
  EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"4711.M3M", "4711.MZK"}));
  EXPECT_EQ(fs::file_size(program), std::uintmax_t{30} << 30);
  EXPECT_EQ(root_.Read("Work/4711.MZK"), "previous");
}

// Two processes convert the same program file at once: one converts, the
// other finds the program file gone, and the backup is the previous MZK file.
TEST_F(CimcoConverterStartTest, ConcurrentCallsRunOneAfterTheOther) {
  std::string program = root_ / "Work/4711.M3M";
  std::string file = CraftProgramFile({.name = "NEU"}, CountingBytes(60000));
  for (int trial = 0; trial < 30; ++trial) {
    SCOPED_TRACE(trial);
    fs::remove_all(root_ / "Work");
    root_.Write("Work/4711.M3M", file);
    root_.Write("Work/4711.MZK", "previous");
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t children[2];
    for (pid_t& child : children) {
      child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(gate[1]);
        char c;
        while (::read(gate[0], &c, 1) < 0 && errno == EINTR) {
        }
        std::free(start_(program.c_str(), "M32"));
        ::_exit(0);
      }
    }
    ::close(gate[0]);
    ::close(gate[1]);  // both start now
    for (pid_t child : children) ::waitpid(child, nullptr, 0);
    EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"4711.MZK", "4711.mzkBAK"}));
    EXPECT_EQ(root_.Read("Work/4711.mzkBAK"), "previous");
    EXPECT_EQ(root_.Read("Work/4711.MZK"), converter::ConvertM32ToMzk(program, file));
  }
}

// A conversion killed as it makes the backup, or as it renames the new MZK
// file over the name, leaves the previous MZK file under its name, and the
// backup the older one or the previous MZK file. The next CAM run in the
// root removes the new files that were left.
TEST_F(CimcoConverterStartTest, AKilledConversionLeavesTheMzkFileUnderItsName) {
  struct Case {
    const char* killedAt;
    const char* backup;
  } cases[] = {{"4711.mzkBAK", "older"}, {"4711.MZK", "previous"}};
  std::string program = root_ / "Work/4711.M3M";
  std::string file = CraftProgramFile({.name = "NEU"}, CountingBytes(50));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killedAt);
    fs::remove_all(root_ / "Work");
    root_.Write("Work/4711.M3M", file);
    root_.Write("Work/4711.MZK", "previous");
    root_.Write("Work/4711.mzkBAK", "older");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      g_killedAtRenameTo = c.killedAt;
      std::free(start_(program.c_str(), "M32"));
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed at the rename";
    EXPECT_EQ(root_.Read("Work/4711.MZK"), "previous");
    EXPECT_EQ(root_.Read("Work/4711.mzkBAK"), c.backup);
    EXPECT_EQ(root_.Read("Work/4711.M3M"), file);
    EXPECT_GT(WorkFiles().size(), 3u) << "the new file is left";
    { platform::CamRunLock nextRun(platform::CamRunLock::Folder::kMade); }
    EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"4711.M3M", "4711.MZK", "4711.mzkBAK"}));
  }
}

TEST_F(CimcoConverterStartTest, EveryCallStartsFresh) {
  std::string first = CraftProgramFile({.name = "ERSTESTEIL", .length = 120, .tail = 80}, CountingBytes(200));
  std::string second = CraftProgramFile({.name = "B", .length = 64, .tail = 8}, CountingBytes(72, 9));
  root_.Write("Work/1.T2M", first);
  Start(root_ / "Work/1.T2M", "T2");
  root_.Write("Work/2.T2M", second);
  Start(root_ / "Work/2.T2M", "T2");
  EXPECT_EQ(Said(), "");
  EXPECT_EQ(root_.Read("Work/2.MZK"), converter::ConvertT2ToMzk(root_ / "Work/2.T2M", second));
}

TEST(OrvConvert, SaysWhichFileItWroteOrWhyNone) {
  orvtest::TempRoot root;
  root.LinkFromBuild("KONVERT/CimcoConverter.so");
  std::string file = CraftProgramFile({.name = "WELLE"}, CountingBytes(150));
  struct Case {
    std::string args;
    int code;
    std::string out;
    std::string err;
  } cases[] = {
      {"convert M32 " + (root / "Work/4711.M3M"), 0, "wrote " + (root / "Work/4711.MZK") + "\n", ""},
      {"convert M32 " + (root / "Work/4711.M3M"), 2, "", "cannot read the program file"},
      // Control names in any case, as the other subcommands take them.
      {"convert mplus " + (root / "Work/4711.MPM"), 2, "",
       "orv: convert " + (root / "Work/4711.MPM") + ": CimcoConverter: cannot read the program file"},
      {"convert MPlus2 " + (root / "Work/4711.MPM"), 2, "",
       "orv: unknown control MPlus2 (known: m_plus/Mplus, m32, t_plus/Tplus, t32, t2)\n"},
      {"convert M32", 2, "", "orv: "},
  };
  root.Write("Work/4711.M3M", file);
  for (const Case& c : cases) {
    orvtest::CommandRun run = orvtest::RunOrv(c.args);
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.out << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.args << "\n" << run.err;
  }
  EXPECT_EQ(root.Read("Work/4711.MZK"), converter::ConvertM32ToMzk(root / "Work/4711.M3M", file));
}

// A backup that may not be replaced, a file-size limit and a file too short
// for a program file: exit code 2, the reason, and every file as it was.
TEST(OrvConvert, HostileFilesChangeNothing) {
  std::string file = CraftProgramFile({.name = "WELLE"}, CountingBytes(150));
  struct Case {
    const char* name;
    bool protectedBackup;
    bool limited;
    const char* says;
    std::string program;
  } cases[] = {
      {"write-protected backup", true, false, "cannot make ", file},
      {"file-size limit", false, true, "cannot write the MZK file", file},
      {"shorter than the header", false, false, "4711.M3M: 13 bytes, shorter than the 250-byte header", "Hallo, Welt!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::TempRoot root;
    root.LinkFromBuild("KONVERT/CimcoConverter.so");
    root.Write("Work/4711.M3M", c.program);
    root.Write("Work/4711.MZK", "previous");
    root.Write("Work/4711.mzkBAK", "older");
    if (c.protectedBackup) ::chmod((root / "Work/4711.mzkBAK").c_str(), 0444);
    auto before = root.Snapshot();
    std::string args = "convert M32 " + (root / "Work/4711.M3M");
    orvtest::CommandRun run = c.limited ? orvtest::RunOrvUnderFileLimit(args, 100) : orvtest::RunOrv(args);
    EXPECT_EQ(run.code, 2) << run.out << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(root.Snapshot(), before);
  }
}

// Two orv convert runs on one program file at once: one says what it wrote,
// the other why it did not (exit code 2, no "wrote" line), and the backup is
// the MZK file of before.
TEST(OrvConvert, TwoRunsAtOnceReportOnlyTheirOwnWork) {
  orvtest::TempRoot root;
  root.LinkFromBuild("KONVERT/CimcoConverter.so");
  std::string file = CraftProgramFile({.name = "WELLE"}, CountingBytes(60000));
  std::string orv = orvtest::ShellQuote(std::string(ORV_BINARY_DIR) + "/bin/orv") + " convert M32 " + (root / "Work/4711.M3M");
  std::string out = root / "out";
  for (int trial = 0; trial < 8; ++trial) {
    SCOPED_TRACE(trial);
    root.Write("Work/4711.M3M", file);
    root.Write("Work/4711.MZK", "previous");
    orvtest::RunCommand("(" + orv + " >" + out + "1 2>&1; echo $? >>" + out + "1) & (" + orv + " >" + out +
                        "2 2>&1; echo $? >>" + out + "2) & wait");
    std::string said[] = {orvtest::ReadBytes(out + "1"), orvtest::ReadBytes(out + "2")};
    int wrote = 0;
    for (const std::string& s : said) {
      bool success = s.starts_with("wrote ");
      wrote += success;
      EXPECT_TRUE(s.ends_with(success ? "\n0\n" : "\n2\n")) << s;
      if (!success) {
        EXPECT_EQ(s.find("wrote"), std::string::npos) << s;
      }
    }
    EXPECT_EQ(wrote, 1) << said[0] << said[1];
    EXPECT_EQ(root.Read("Work/4711.mzkBAK"), "previous");
  }
}

}  // namespace
