// orv encode: turns a program text into the control's binary program file by
// calling the encoder's export the way the add-ins do (program text, program
// name, output path), and says where the file went and how many records it
// holds, or why none was written.
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/orv/command.h"

namespace {

// One row per encoder deliverable.
struct Encoder {
  const char* control;  // the subcommand's argument
  const char* library;  // its Windows path
  const char* exportName;
  const char* extension;  // what the export puts in place of the path's last three characters
  std::size_t recordSize;
  std::size_t lengthAt;  // the header's 16-bit record data length
  // A header without a length (lengthAt 0): its size; the records fill the
  // rest of the file.
  std::size_t headerSize = 0;
};

constexpr Encoder kEncoders[] = {
    {"matrix_i", "C:\\ORV\\Edit\\MatrixIEncoder.dll", "BinMatrixIStart", "PBF", 100, 160},
    {"m32", "C:\\ORV\\Edit\\M32Encoder.dll", "BinM32Start", "M3M", 50, 0, 250},
    {"mt640pro", "C:\\ORV\\Edit\\Mt640ProEncoder.dll", "Bin640MTPStart", "PBB", 100, 164},
    {"matrix_t", "C:\\ORV\\Edit\\MatrixTEncoder.dll", "BinMatrixTStart", "PBF", 100, 160},
    {"t640", "C:\\ORV\\Edit\\T640Encoder.dll", "Bin640TStart", "T6M", 50, 164},
};

using EncoderStart = void (*)(const char* programText, const char* programName, const char* outputPath);

std::vector<std::string> ControlNames() {
  std::vector<std::string> names;
  for (const Encoder& e : kEncoders) names.push_back(e.control);
  return names;
}

const Encoder& FindEncoder(const std::string& control) {
  return kEncoders[orv::ChooseName("control", control, ControlNames())];
}

// Tells a file the call wrote from one that was there before.
struct FileStamp {
  bool exists = false;
  ino_t inode = 0;
  timespec modified{};
  bool operator==(const FileStamp& o) const {
    return exists == o.exists && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};
FileStamp StampOf(const std::string& hostPath) {
  struct stat st;
  if (::stat(hostPath.c_str(), &st) != 0) return {};
  return {true, st.st_ino, st.st_mtim};
}

// "name.ext": a dot before the last three characters, none of them a
// separator.
bool HasThreeLetterExtension(const std::string& path) {
  std::string name = platform::LastComponent(path);
  return name.size() >= 4 && name[name.size() - 4] == '.' && name.substr(name.size() - 3).find('.') == std::string::npos;
}

struct Options {
  std::string control, program, name = "BRONTAVELL", out;
};

void Encode(const Options& o) {
  const Encoder& encoder = FindEncoder(o.control);
  std::string text = orv::ReadInputText(o.program, platform::FileKind::kProgramText);
  std::string out = o.out;
  if (out.empty()) {
    // Lower case, as the add-ins pass it; the export puts its own in.
    std::string extension = std::string(".") + encoder.extension;
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out = std::filesystem::path(o.program).replace_extension(extension).string();
  }
  // The export puts the control's extension in place of the path's last
  // three characters, whatever they are.
  std::string written = out.substr(0, out.size() < 3 ? 0 : out.size() - 3) + encoder.extension;
  std::string host = platform::MapPath(written);
  if (!HasThreeLetterExtension(out))
    throw orv::CommandError("--out " + out + " has no three-letter extension: the file would be " + written +
                            "; nothing written");
  if (orv::SameFile(host, platform::MapPath(o.program)))
    throw orv::CommandError("the program file " + host + " would replace the program text " + o.program +
                            "; nothing written");

  orv::LoadedExport start = orv::LoadExportOrFail(encoder.library, encoder.exportName);
  std::vector<std::string> diagnostics;
  FileStamp before = StampOf(host);
  {
    orv::CollectedDiagnostics collected;
    start.As<EncoderStart>()(text.c_str(), platform::Utf8ToCp1252(o.name).c_str(), out.c_str());
    diagnostics = std::move(collected.lines);
  }
  FileStamp after = StampOf(host);

  orv::QuoteDiagnostics("encode " + o.program, diagnostics);
  std::optional<std::string> header = platform::ReadAt(host, 0, encoder.lengthAt + 2);
  if (!diagnostics.empty() || after == before || !after.exists || !header || header->size() < encoder.lengthAt + 2) {
    orv::Print("no program file written");
    throw orv::CommandExit{1};
  }
  std::size_t length = static_cast<unsigned char>((*header)[encoder.lengthAt]) |
                       static_cast<std::size_t>(static_cast<unsigned char>((*header)[encoder.lengthAt + 1])) << 8;
  if (encoder.lengthAt == 0) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(host, error);
    length = !error && size > encoder.headerSize ? static_cast<std::size_t>(size - encoder.headerSize) : 0;
  }
  std::size_t records = length / encoder.recordSize;
  orv::Print("wrote " + host + ": " + std::to_string(records) + (records == 1 ? " record" : " records"));
}

orv::CommandRegistrar registrar(40, "encode", [](CLI::App& app) {
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("encode", "Write the binary program file of a program text (encoder export)");
  cmd->add_option("control", options->control, "The control: " + orv::NameList(ControlNames()) + " (any case)")
      ->required();
  cmd->add_option("program", options->program, "The program text file (CR LF lines)")->required();
  cmd->add_option("--name", options->name, "The program name in the file header")->capture_default_str();
  cmd->add_option("--out", options->out,
                  "The output path handed to the export (default: the program's path with the control's extension)");
  cmd->callback([options] { Encode(*options); });
});

}  // namespace
