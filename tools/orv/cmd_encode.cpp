// orv encode: turns a program text into the control's binary program file by
// calling the encoder's export the way the add-ins do (program text, program
// name, output path), and says where the file went and how many records it
// holds, or why none was written.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "encoder/core/dispatch.h"
#include "encoder/m32/m32_format.h"
#include "encoder/matrix_i/matrix_i_format.h"
#include "encoder/matrix_t/matrix_t_format.h"
#include "encoder/mt640pro/mt640pro_format.h"
#include "encoder/t640/t640_format.h"
#include "platform/cp1252.h"
#include "platform/diagnostic_lines.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/orv/command.h"
#include "tools/orv/controls.h"

namespace {

// One row per encoder deliverable.
struct Encoder {
  const char* control;  // the subcommand's argument
  const char* title;    // the control's name in messages
  const char* article;  // before it: "a Matrix I", "an M32"
  const char* library;  // its Windows path
  const char* exportName;
  const char* extension;  // what the export puts in place of the path's last three characters
  std::size_t recordSize;
  std::size_t lengthAt;  // the header's 16-bit record data length
  // A header without a length (lengthAt 0): its size; the records fill the
  // rest of the file.
  std::size_t headerSize;
  // The encoder's record tables: which codes are records of the control.
  const encoder::RecordDispatch& (*dispatch)();
};

constexpr Encoder kEncoders[] = {
    {"matrix_i", "Matrix I", "a", "C:\\ORV\\Edit\\MatrixIEncoder.dll", "BinMatrixIStart", "PBF", 100, 160, 0,
     matrix_i::MatrixIDispatch},
    {"m32", "M32", "an", "C:\\ORV\\Edit\\M32Encoder.dll", "BinM32Start", "M3M", 50, 0, 250, m32::M32Dispatch},
    {"mt640pro", "640MT Pro", "a", "C:\\ORV\\Edit\\Mt640ProEncoder.dll", "Bin640MTPStart", "PBB", 100, 164, 0,
     mt640pro::Mt640ProDispatch},
    {"matrix_t", "Matrix T", "a", "C:\\ORV\\Edit\\MatrixTEncoder.dll", "BinMatrixTStart", "PBF", 100, 160, 0,
     matrix_t::MatrixTDispatch},
    {"t640", "640T", "a", "C:\\ORV\\Edit\\T640Encoder.dll", "Bin640TStart", "T6M", 50, 164, 0, t640::T640Dispatch},
};

// The lines of a text that the encoder skips: neither records of its
// control nor title and separator rows ("0000"). The encoder stays as it is;
// orv only says what it will leave out.
struct Skipped {
  // Program lines of the control: 131 columns and one of its record codes.
  std::size_t programLines = 0;
  std::size_t count = 0;
  std::vector<std::pair<std::size_t, std::string>> first;  // line number and code
};
constexpr std::size_t kSkippedNamed = 5;
constexpr std::size_t kProgramLineSize = 135;

Skipped SkippedLines(const Encoder& encoder, const std::string& text) {
  std::vector<std::string_view> codes;
  for (const encoder::RecordTable* table : encoder.dispatch().tables()) codes.push_back(table->code);
  Skipped skipped;
  std::size_t number = 0;
  encoder::SplitProgramText(text, [&](std::string_view code, std::string_view line) {
    ++number;
    if (code == "0000") return;
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
      if (line.size() == kProgramLineSize) ++skipped.programLines;
      return;
    }
    if (skipped.count++ < kSkippedNamed) skipped.first.emplace_back(number, std::string(code));
  });
  return skipped;
}

// "6 lines are not Matrix I program lines and were not encoded: line 3
// (code "2100"), ..."
std::string SkippedNote(const Encoder& encoder, const Skipped& skipped) {
  std::string note = skipped.count == 1
                         ? "1 line is not " + std::string(encoder.article) + " " + encoder.title +
                               " program line and was not encoded: "
                         : std::to_string(skipped.count) + " lines are not " + encoder.title +
                               " program lines and were not encoded: ";
  for (std::size_t i = 0; i < skipped.first.size(); ++i)
    note += (i ? ", line " : "line ") + std::to_string(skipped.first[i].first) + " (code \"" +
            platform::Cp1252ToUtf8(skipped.first[i].second) + "\")";
  if (skipped.count > skipped.first.size()) note += ", ...";
  return note;
}

using EncoderStart = void (*)(const char* programText, const char* programName, const char* outputPath);

// Each encoder by its control, with the program file it writes.
orv::Offers EncoderOffers() {
  orv::Offers offers;
  for (const Encoder& e : kEncoders) offers.emplace_back(e.control, std::string(".") + e.extension);
  return offers;
}
orv::OfferRegistrar offers(40, "encode", EncoderOffers);

const Encoder& FindEncoder(const std::string& control) {
  return kEncoders[orv::ChooseControl("encode", control, EncoderOffers())];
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

  Skipped skipped = SkippedLines(encoder, text);
  if (skipped.programLines == 0)
    throw orv::CommandError(o.program + ": no line is " + encoder.article + " " + encoder.title +
                            " program line; nothing written");

  orv::LoadedExport start = orv::LoadExportOrFail(encoder.library, encoder.exportName);
  std::vector<std::string> diagnostics;
  FileStamp before = StampOf(host);
  {
    platform::DiagnosticLines collected;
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
  if (skipped.count > 0) orv::PrintError("encode " + o.program + ": " + SkippedNote(encoder, skipped));
}

orv::CommandRegistrar registrar(40, "encode", [](CLI::App& app) {
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("encode", "Write the binary program file of a program text (encoder export)");
  cmd->add_option("control", options->control, "The control: " + orv::OfferedNames(EncoderOffers()) + " (any case)")
      ->required();
  cmd->add_option("program", options->program, "The program text file (CR LF lines)")->required();
  cmd->add_option("--name", options->name, "The program name in the file header")->capture_default_str();
  cmd->add_option("--out", options->out,
                  "The output path handed to the export (default: the program's path with the control's extension)");
  cmd->callback([options] { Encode(*options); });
});

}  // namespace
