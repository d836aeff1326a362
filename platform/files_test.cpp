#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <csignal>
#include <cstring>
#include <unistd.h>

#include "platform/testing/temp_root.h"
#include "platform/text_file.h"

namespace {

TEST(Files, WholeWriteReplacesOnlyOnSuccess) {
  orvtest::TempRoot root;
  root.Write("TMP/out.pbf", "old");
  ASSERT_TRUE(platform::WriteFileWhole("C:\\ORV\\tmp\\OUT.pbf", std::string("new\0data", 8)));
  EXPECT_EQ(root.Read("TMP/out.pbf"), std::string("new\0data", 8));
  EXPECT_FALSE(root.Has("TMP/OUT.pbf")) << "creating reuses the entry that differs only in case";

  // A target that is a folder fails and leaves nothing behind.
  root.Write("TMP/dir/x", "");
  EXPECT_FALSE(platform::WriteFileWhole("C:\\ORV\\TMP\\dir", "x"));
  EXPECT_EQ(platform::FindFiles("C:\\ORV\\TMP", "*.tmp").size(), 0u);
  EXPECT_FALSE(platform::WriteFileWhole("C:\\ORV\\NoSuchFolder\\x", "x"));
}

// A folder that cannot be written: the old file stays, no new file is left.
TEST(Files, WholeWriteIntoAFolderThatCannotBeWrittenKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a folder without write permission";
  orvtest::TempRoot root;
  root.Write("TMP/out.pbf", "old");
  ASSERT_EQ(::chmod((root / "TMP").c_str(), 0555), 0);
  EXPECT_FALSE(platform::WriteFileWhole("C:\\ORV\\TMP\\out.pbf", "lost"));
  ::chmod((root / "TMP").c_str(), 0755);
  EXPECT_EQ(root.Read("TMP/out.pbf"), "old");
  EXPECT_EQ(platform::FindFiles("C:\\ORV\\TMP", "*.tmp").size(), 0u);
}

// Links, write protection and the file-size limit: what is replaced, what is
// refused, and that a refusal leaves every file as it was and no new one.
TEST(Files, WholeWriteFollowsLinksAndRefusesWhatItMayNotWrite) {
  struct Case {
    const char* name;
    const char* path;  // written, below the root
    bool ok;
    const char* why;
  } cases[] = {
      {"link to a file elsewhere", "Work/link.txt", true, ""},
      {"link to a link", "Work/link2.txt", true, ""},
      {"write-protected file", "Work/locked.txt", false, "permission denied"},
      {"link to a write-protected file", "Work/locked-link.txt", false, "permission denied"},
      {"over the file-size limit", "Work/big.txt", false, "file too large"},
      {"in a missing folder", "None/x.txt", false, "no such folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::TempRoot root;
    root.Write("Data/target.txt", "old");
    ASSERT_EQ(::chmod((root / "Data/target.txt").c_str(), 0640), 0);
    root.Write("Work/locked.txt", "old");
    root.Write("Work/big.txt", "old");
    ASSERT_EQ(::chmod((root / "Work/locked.txt").c_str(), 0444), 0);
    ASSERT_EQ(::symlink("../Data/target.txt", (root / "Work/link.txt").c_str()), 0);
    ASSERT_EQ(::symlink("link.txt", (root / "Work/link2.txt").c_str()), 0);
    ASSERT_EQ(::symlink(std::string(root / "Work/locked.txt").c_str(), (root / "Work/locked-link.txt").c_str()), 0);
    std::string bytes = std::string(c.path) == "Work/big.txt" ? std::string(8192, 'x') : "new";

    std::string why;
    bool ok;
    {
      // The limit holds for this process only while the write runs.
      rlimit before{};
      ::getrlimit(RLIMIT_FSIZE, &before);
      void (*previous)(int) = ::signal(SIGXFSZ, SIG_IGN);
      rlimit limited = before;
      if (std::string(c.path) == "Work/big.txt") limited.rlim_cur = 4096;
      ::setrlimit(RLIMIT_FSIZE, &limited);
      ok = platform::WriteFileWhole(root / c.path, bytes, &why);
      ::setrlimit(RLIMIT_FSIZE, &before);
      ::signal(SIGXFSZ, previous);
    }
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(why, c.why);
    struct stat st;
    for (const char* link : {"Work/link.txt", "Work/link2.txt", "Work/locked-link.txt"})
      EXPECT_TRUE(::lstat((root / link).c_str(), &st) == 0 && S_ISLNK(st.st_mode)) << link << " stays a link";
    bool throughLink = c.ok;
    EXPECT_EQ(root.Read("Data/target.txt"), throughLink ? "new" : "old");
    ASSERT_EQ(::stat((root / "Data/target.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the permission bits are kept";
    EXPECT_EQ(root.Read("Work/locked.txt"), "old");
    EXPECT_EQ(root.Read("Work/big.txt"), "old");
    EXPECT_TRUE(platform::FindFiles(root / "Work", "*.tmp").empty());
    EXPECT_TRUE(platform::FindFiles(root / "Data", "*.tmp").empty());
  }
}

// Only regular files are read or replaced: a device, FIFO or socket, or a
// link to one, is refused at once (a FIFO without a writer would make a read
// wait for ever, /dev/zero one grow without end), and nothing is written in
// its place. (Devices are only read here: a write that went wrong would
// replace one.)
TEST(Files, OnlyRegularFilesAreReadOrReplaced) {
  orvtest::TempRoot root;
  root.Write("Work/.keep", "");
  ASSERT_EQ(::mkfifo((root / "Work/fifo").c_str(), 0644), 0);
  ASSERT_EQ(::symlink("fifo", (root / "Work/fifo-link").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/zero", (root / "Work/zero-link").c_str()), 0);
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socketPath = root / "Work/socket";
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  struct Case {
    const char* path;
    const char* why;
    bool write;
  } cases[] = {
      {"Work/fifo", "not a regular file", true},   {"Work/fifo-link", "not a regular file", true},
      {"Work/socket", "not a regular file", true}, {"Work/zero-link", "not a regular file", false},
      {"/dev/zero", "not a regular file", false},  {"Work", "a folder", true},
  };
  for (const Case& c : cases) {
    std::string path = c.path[0] == '/' ? std::string(c.path) : root / c.path;
    SCOPED_TRACE(path);
    EXPECT_FALSE(platform::ReadFile(path, platform::FileKind::kBlockText).has_value());
    EXPECT_FALSE(platform::ReadAt(path, 0, 16).has_value());
    EXPECT_FALSE(platform::ReadTextLines(path, platform::FileKind::kBlockText).has_value());
    EXPECT_EQ(platform::WhyUnreadable(path), c.why);
    EXPECT_EQ(platform::WhyNotWritable(path), c.why);
    if (!c.write) continue;
    std::string why;
    EXPECT_FALSE(platform::WriteFileWhole(path, "new", &why));
    EXPECT_EQ(why, c.why);
  }
  root.Write("Work/plain.txt", "plain");
  for (const char* special : {"Work/fifo", "Work/socket"}) {
    EXPECT_FALSE(platform::CopyFile(root / "Work/plain.txt", root / special, true, platform::FileKind::kBlockText)) << special;
    EXPECT_FALSE(platform::MoveFile(root / "Work/plain.txt", root / special, true)) << special;
  }
  EXPECT_EQ(root.Read("Work/plain.txt"), "plain");
  ::close(sock);
  struct stat st;
  EXPECT_TRUE(::lstat((root / "Work/fifo").c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << "the FIFO is still one";
  EXPECT_TRUE(::lstat((root / "Work/socket").c_str(), &st) == 0 && S_ISSOCK(st.st_mode));
  EXPECT_TRUE(::lstat((root / "Work/fifo-link").c_str(), &st) == 0 && S_ISLNK(st.st_mode));
  EXPECT_TRUE(platform::FindFiles(root / "Work", "*.tmp").empty());
}

TEST(Files, ReadAtClampsToTheFile) {
  orvtest::TempRoot root;
  root.Write("a.bin", "0123456789");
  struct Case {
    std::uintmax_t offset;
    std::size_t size;
    std::string want;
  } cases[] = {{0, 4, "0123"}, {8, 10, "89"}, {10, 1, ""}, {1000, 5, ""}, {3, 0, ""}};
  for (const Case& c : cases) {
    auto got = platform::ReadAt("C:\\ORV\\A.BIN", c.offset, c.size);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.want) << c.offset << "+" << c.size;
  }
  EXPECT_FALSE(platform::ReadAt("C:\\ORV\\missing.bin", 0, 4).has_value());
  EXPECT_FALSE(platform::ReadFile("C:\\ORV\\", platform::FileKind::kBlockText).has_value()) << "a folder is no file";
  EXPECT_EQ(platform::WhyUnreadable("C:\\ORV\\missing.bin"), "missing");
  EXPECT_EQ(platform::WhyUnreadable("C:\\ORV\\a.bin\\x"), "missing");
  EXPECT_EQ(platform::WhyUnreadable("C:\\ORV\\"), "a folder");
}

// Each kind's cap is checked on the opened file before a byte is read: a
// sparse file past it allocates nothing. A text read refuses a NUL byte by
// the same path.
TEST(Files, AFileOverItsKindsCapIsRefusedBeforeItIsRead) {
  constexpr std::int64_t kMB = std::int64_t{1} << 20;
  struct Case {
    const char* name;
    platform::FileKind kind;
    std::int64_t size;
    bool text;
    const char* why;  // "" read
  } cases[] = {
      {"at the cap", platform::FileKind::kConfiguration, kMB, false, ""},
      {"one byte past the cap", platform::FileKind::kConfiguration, kMB + 1,
       false, "1.1 MB, more than the 1 MB a configuration file may have"},
      {"a 30 GB drawing", platform::FileKind::kDrawing, std::int64_t{30} << 30, false,
       "30 GB, more than the 1 GB a drawing may have"},
      {"a 30 GB language file as text", platform::FileKind::kLanguage, std::int64_t{30} << 30, true,
       "30 GB, more than the 16 MB a language file may have"},
      {"a text with a NUL byte", platform::FileKind::kConfiguration, kMB, true, "NUL byte at offset 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::TempRoot root;
    root.Write("big", "");
    ASSERT_EQ(::truncate((root / "big").c_str(), c.size), 0);
    platform::FileRead read = platform::ReadChecked(root / "big", c.kind, c.text);
    EXPECT_EQ(read.why, c.why);
    EXPECT_EQ(read.refused, *c.why != '\0');
    EXPECT_EQ(read.bytes.has_value(), *c.why == '\0');
    if (read.bytes) {
      EXPECT_EQ(read.bytes->size(), static_cast<std::size_t>(c.size));
    }
  }
}

// A drawing within its cap that the process has no memory for is refused as
// one past the cap is; the process goes on.
TEST(Files, AFileThereIsNoMemoryForIsRefused) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer ends the process on a failed allocation";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer ends the process on a failed allocation";
#endif
#endif
  orvtest::TempRoot root;
  root.Write("big.dxf", "");
  ASSERT_EQ(::truncate((root / "big.dxf").c_str(), std::int64_t{768} << 20), 0);
  // In a child under an address-space limit far below the file's size.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    rlimit limit{rlim_t{512} << 20, rlim_t{512} << 20};
    ::setrlimit(RLIMIT_AS, &limit);
    try {
      platform::FileRead read = platform::ReadChecked(root / "big.dxf", platform::FileKind::kDrawing);
      std::string said = (read.refused ? "refused: " : "read: ") + read.why;
      if (::write(fds[1], said.data(), said.size()) < 0) ::_exit(2);
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(said, "refused: 768 MB, more than there is memory for");
}

// A file that reports no size (as /proc does) is read to its end, and
// refused once it holds more than its kind's cap.
TEST(Files, AFileWithoutASizeIsReadUpToItsKindsCap) {
  orvtest::TempRoot root;
  root.Write("small", "[Common]\r\n");
  root.Write("big", "");
  ASSERT_EQ(::truncate((root / "big").c_str(), (std::int64_t{1} << 20) + 1), 0);
  for (const char* name : {"small", "big"}) {
    SCOPED_TRACE(name);
    int fd = ::open((root / name).c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    platform::FileRead read = platform::ReadOpenFile(fd, 0, platform::FileKind::kConfiguration);
    ::close(fd);
    if (std::string(name) == "small") {
      EXPECT_EQ(read.bytes, "[Common]\r\n");
    } else {
      EXPECT_FALSE(read.bytes.has_value());
      EXPECT_EQ(read.why, "more than the 1 MB a configuration file may have");
    }
  }
}

// A file that grows while it is read: the read ends at the size it had when
// opened, as a writer appending without end would otherwise keep it going.
TEST(Files, AReadStopsAtTheSizeTheFileHadWhenOpened) {
  orvtest::TempRoot root;
  root.Write("grows.txt", "0123456789");
  int fd = ::open((root / "grows.txt").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  struct stat st;
  ASSERT_EQ(::fstat(fd, &st), 0);
  int writer = ::open((root / "grows.txt").c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "appended", 8), 8);
  ::close(writer);
  platform::FileRead read = platform::ReadOpenFile(fd, static_cast<std::uintmax_t>(st.st_size), platform::FileKind::kBlockText);
  ::close(fd);
  EXPECT_EQ(read.bytes, "0123456789");
  EXPECT_EQ(platform::ReadFile(root / "grows.txt", platform::FileKind::kBlockText), "0123456789appended");
}

TEST(FileCaps, SizeOverACapNeverReadsAsTheCap) {
  struct Case {
    std::uintmax_t size;
    const char* text;
  } cases[] = {
      {0, "0 bytes"},         {1023, "1023 bytes"},      {1536, "1.5 kB"},
      {1 << 20, "1 MB"},      {(1 << 20) + 1, "1.1 MB"}, {std::uintmax_t{30} << 30, "30 GB"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::SizeText(c.size), c.text) << c.size;
}

TEST(Files, CopyMoveDeleteAndFolders) {
  orvtest::TempRoot root;
  root.Write("Matrix_I/Tooldata.dbd", "tools");
  root.Write("Other/Tooldata.dbd", "older");
  EXPECT_FALSE(platform::CopyFile("C:\\ORV\\Matrix_I\\Tooldata.dbd", "C:\\ORV\\Other\\TOOLDATA.dbd", false, platform::FileKind::kMachineData));
  EXPECT_TRUE(platform::CopyFile("C:\\ORV\\Matrix_I\\Tooldata.dbd", "C:\\ORV\\Other\\TOOLDATA.dbd", true, platform::FileKind::kMachineData));
  EXPECT_EQ(root.Read("Other/Tooldata.dbd"), "tools");
  EXPECT_FALSE(platform::CopyFile("C:\\ORV\\none", "C:\\ORV\\Other\\x", true, platform::FileKind::kMachineData));

  EXPECT_TRUE(platform::MoveFile("C:\\ORV\\Other\\Tooldata.dbd", "C:\\ORV\\Other\\moved.dbd", false));
  EXPECT_FALSE(root.Has("Other/Tooldata.dbd"));
  root.Write("Other/taken", "t");
  EXPECT_FALSE(platform::MoveFile("C:\\ORV\\Other\\moved.dbd", "C:\\ORV\\Other\\taken", false));
  EXPECT_TRUE(platform::MoveFile("C:\\ORV\\Other\\moved.dbd", "C:\\ORV\\Other\\taken", true));
  EXPECT_EQ(root.Read("Other/taken"), "tools");

  EXPECT_TRUE(platform::DeleteFile("C:\\ORV\\other\\TAKEN"));
  EXPECT_FALSE(platform::DeleteFile("C:\\ORV\\other\\TAKEN"));
  EXPECT_FALSE(platform::DeleteFile("C:\\ORV\\Other")) << "folders are not deleted as files";

  EXPECT_TRUE(platform::CreateFolder("C:\\ORV\\Matrix_I"));
  EXPECT_TRUE(platform::CreateFolder("C:\\ORV\\matrix_i\\"));
  EXPECT_FALSE(root.Has("matrix_i")) << "an existing folder of other case is reused";
  EXPECT_TRUE(platform::CreateFolder("C:\\ORV\\TMP"));
  EXPECT_TRUE(platform::IsFolder("C:\\ORV\\tmp"));
  EXPECT_FALSE(platform::CreateFolder("C:\\ORV\\a\\b\\c")) << "one level only";
}

TEST(Files, FindFilesByWildcardWithoutCase) {
  orvtest::TempRoot root;
  for (const char* name : {"Matrix_I/a.TBA", "Matrix_I/b.tba", "Matrix_I/c.txt", "Matrix_I/sub/d.Tba", "Matrix_I/noext"})
    root.Write(name, "");
  auto names = [&](std::vector<std::string> found) {
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(f.substr(root.path().size() + 1));
    return out;
  };
  EXPECT_EQ(names(platform::FindFiles("C:\\ORV\\MATRIX_I", "*.tba")),
            (std::vector<std::string>{"Matrix_I/a.TBA", "Matrix_I/b.tba"}));
  EXPECT_EQ(names(platform::FindFiles("C:\\ORV\\MATRIX_I", "*.tba", true)),
            (std::vector<std::string>{"Matrix_I/a.TBA", "Matrix_I/b.tba", "Matrix_I/sub/d.Tba"}));
  EXPECT_EQ(platform::FindFiles("C:\\ORV\\Matrix_I", "*.*").size(), 5u - 1u);
  // A link to a folder is not searched: outside the folder, or in a loop.
  root.Write("Elsewhere/e.tba", "");
  ASSERT_EQ(::symlink((root / "Elsewhere").c_str(), (root / "Matrix_I/out").c_str()), 0);
  ASSERT_EQ(::symlink(".", (root / "Matrix_I/loop").c_str()), 0);
  EXPECT_EQ(names(platform::FindFiles("C:\\ORV\\MATRIX_I", "*.tba", true)),
            (std::vector<std::string>{"Matrix_I/a.TBA", "Matrix_I/b.tba", "Matrix_I/sub/d.Tba"}));
  EXPECT_TRUE(platform::FindFiles("C:\\ORV\\none", "*").empty());
}

TEST(Wildcard, Matches) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*", "", true},       {"*", "abc", true},      {"a*c", "abbbc", true},  {"a*c", "abcd", false},
      {"?b", "ab", true},    {"?b", "b", false},      {"*.TBA", "x.tba", true}, {"*.tba", "x.tbax", false},
      {"chook.*", "CHOOK.IMA", true}, {"*a*a*", "banana", true}, {"", "", true}, {"", "a", false},
      {"*.*", "noext", true},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace

#include "platform/program.h"

namespace {

TEST(StartProgram, StartsWithoutWaitingAndLeavesChildHandlingAlone) {
  orvtest::TempRoot root;
  root.Write("Edit/ProgEditorI", "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/started.txt\"\n");
  ::chmod((root / "Edit/ProgEditorI").c_str(), 0755);
  EXPECT_TRUE(platform::StartProgram("C:\\ORV\\EDIT\\ProgEditorI.exe", {"\"C:\\ORV\\TMP\\TMP.ima\""}));
  for (int i = 0; i < 200 && !root.Has("Edit/started.txt"); ++i) ::usleep(10000);
  EXPECT_EQ(root.Read("Edit/started.txt"), "\"C:\\ORV\\TMP\\TMP.ima\"\n");
  EXPECT_FALSE(platform::StartProgram("C:\\ORV\\EDIT\\Missing.exe", {}));
  // The caller can still wait for children of its own.
  EXPECT_EQ(std::system("exit 3"), 3 << 8);
}

}  // namespace
