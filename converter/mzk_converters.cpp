#include "converter/mzk_converters.h"

#include <array>
#include <initializer_list>

#include "converter/mzk_records.h"
#include "converter/mzk_text.h"
#include "converter/program_file.h"

namespace converter {
namespace {

using WholeDataHeader = void (*)(MzkConversion&, std::string_view, std::size_t, std::size_t);
using RecordSectionHeader = void (*)(MzkConversion&, std::string_view, std::uint64_t);

// The T Plus and T32 files begin with a section of 250 zero bytes.
constexpr std::array<char, kProgramHeaderSize> kZeroSection{};

// The header, with room behind it for the data lines and the closing lines,
// so that the text is built in one buffer.
std::string StartMzk(const MzkConversion& conversion, std::size_t dataLinesSize) {
  constexpr std::size_t kClosingRoom = 4 * (kMzkLineWidth + kMzkLineEnd.size());
  std::string out;
  out.reserve(conversion.MzkHeaderText.size() + dataLinesSize + kClosingRoom);
  out += conversion.MzkHeaderText;
  return out;
}

std::size_t LinesSize(std::uint64_t counter, std::initializer_list<std::string_view> sections) {
  std::size_t total = 0;
  for (std::string_view section : sections) {
    total += MzkDataLinesSize(counter, section.size());
    counter += (section.size() + kMzkBytesPerLine - 1) / kMzkBytesPerLine;
  }
  return total;
}

// M Plus, M32: all data as one section.
std::string WholeDataMzk(std::string_view programPath, std::string_view file, WholeDataHeader header) {
  MzkConversion conversion;
  std::string_view data = ReadProgramFile(conversion, file).data;
  header(conversion, programPath, data.size() / kMzkBytesPerLine, 2 * (data.size() % kMzkBytesPerLine));
  MzkTrailer(conversion);
  std::string out = StartMzk(conversion, LinesSize(conversion.MzkLineCounter, {data}));
  AppendMzkDataLines(conversion, data, out);
  out += conversion.MzkTrailerText;
  return out;
}

// T Plus, T32: the zero section, the records and the tail, numbered on.
std::string RecordSectionMzk(std::string_view programPath, std::string_view file, RecordSectionHeader header) {
  MzkConversion conversion;
  ProgramFileFields fields = ReadProgramFile(conversion, file);
  std::string_view zeros(kZeroSection.data(), kZeroSection.size());
  std::string_view records = SectionAt(fields.data, fields.recordOffset, fields.recordLength);
  std::string_view tail = LastBytes(fields.data, fields.tailLength);
  header(conversion, programPath, records.size());
  MzkTrailer(conversion);
  std::string out = StartMzk(conversion, LinesSize(conversion.MzkLineCounter, {zeros, records, tail}));
  for (std::string_view section : {zeros, records, tail}) AppendMzkDataLines(conversion, section, out);
  out += conversion.MzkTrailerText;
  return out;
}

constexpr std::array<CimcoControl, 5> kControls{{
    {"Mplus", ".MPM", ConvertMplusToMzk, HeaderUse::kWholeData},
    {"M32", ".M3M", ConvertM32ToMzk, HeaderUse::kM32Records},
    {"Tplus", ".TPM", ConvertTplusToMzk, HeaderUse::kRecordSections},
    {"T32", ".T3M", ConvertT32ToMzk, HeaderUse::kRecordSections},
    {"T2", ".T2M", ConvertT2ToMzk, HeaderUse::kTwoParts},
}};

}  // namespace

std::string ConvertMplusToMzk(std::string_view programPath, std::string_view file) {
  return WholeDataMzk(programPath, file, MzkHeaderMplus);
}

std::string ConvertM32ToMzk(std::string_view programPath, std::string_view file) {
  return WholeDataMzk(programPath, file, MzkHeaderM32);
}

std::string ConvertTplusToMzk(std::string_view programPath, std::string_view file) {
  return RecordSectionMzk(programPath, file, MzkHeaderTplus);
}

std::string ConvertT32ToMzk(std::string_view programPath, std::string_view file) {
  return RecordSectionMzk(programPath, file, MzkHeaderT32);
}

// Two parts, each opened by its record line and closed by a "12" line; the
// second part's lines are numbered from the start again.
std::string ConvertT2ToMzk(std::string_view programPath, std::string_view file) {
  MzkConversion conversion;
  ProgramFileFields fields = ReadProgramFile(conversion, file);
  std::string_view part1 = SectionAt(fields.data, 0, fields.recordLength);
  std::string_view part2 = LastBytes(fields.data, fields.tailLength);
  MzkHeaderT2(conversion, programPath, part1.size(), part2.size());
  std::string closePart1 = MzkTrailerT2(conversion);
  std::string out = StartMzk(conversion, LinesSize(kFirstMzkLineNumber, {part1}) +
                                             LinesSize(kFirstMzkLineNumber, {part2}));
  AppendMzkDataLines(conversion, part1, out);
  out += closePart1;
  out += conversion.MzkRecordLineT2;
  out += kMzkLineEnd;
  conversion.MzkLineCounter = kFirstMzkLineNumber;
  AppendMzkDataLines(conversion, part2, out);
  out += conversion.MzkTrailerText;
  return out;
}

std::span<const CimcoControl> CimcoControls() { return kControls; }

const CimcoControl* FindCimcoControl(std::string_view name) {
  for (const CimcoControl& control : kControls)
    if (control.name == name) return &control;
  return nullptr;
}

bool HasProgramExtension(std::string_view programPath, const CimcoControl& control) {
  if (programPath.size() < control.extension.size()) return false;
  std::string_view tail = programPath.substr(programPath.size() - control.extension.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = tail[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != control.extension[i]) return false;
  }
  return true;
}

}  // namespace converter
