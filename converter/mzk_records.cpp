#include "converter/mzk_records.h"

#include <limits>

#include "platform/paths.h"

namespace converter {
namespace {

// What sets the header of one control of the 4-line kind apart.
struct MzkHeaderLayout {
  std::string_view controlCode;    // in line 1, and before "01" at the end of line 4
  std::size_t programDigits;       // width of the program number
  std::string_view afterProgram;   // after the program number in line 2
  std::size_t nameWidth;           // width of the name field in line 4
  std::size_t markAt;              // line 4 column that "01" overwrites, or kNoMark
};

constexpr std::size_t kNoMark = std::string_view::npos;
constexpr MzkHeaderLayout kMplus{"22", 8, "01", 98, kNoMark};
constexpr MzkHeaderLayout kM32{"21", 4, "", 102, kNoMark};
// The mark goes by column of the finished line, even where a wide size or
// program number has moved the name field.
constexpr MzkHeaderLayout kTplus{"15", 4, "01", 102, 96};
constexpr MzkHeaderLayout kT32{"11", 4, "01", 102, 60};

constexpr std::size_t kNameWidthT2 = 66;

std::string NameField(const MzkConversion& conversion, std::size_t width) {
  std::string field = conversion.MzkNameHex;
  if (field.size() < width) field.append(width - field.size(), '0');
  return field;
}

void AppendLine(std::string& out, std::string_view text) {
  out += text;
  out += kMzkLineEnd;
}

std::string Zeros(std::size_t count) { return std::string(count, '0'); }

void MzkHeaderLines(MzkConversion& conversion, const MzkHeaderLayout& layout, std::string_view programPath,
                    std::string_view sizeField) {
  std::string number = HexAtLeast(ProgramNumber(programPath), layout.programDigits);
  std::string& out = conversion.MzkHeaderText;
  AppendMzkLine(out, "31" + std::string(layout.controlCode) + "00000001");
  // The fill is counted from the number's field width: a wider number makes a
  // longer line, as it does in line 4.
  AppendLine(out, "3000" + number + std::string(layout.afterProgram) +
                      Zeros(kMzkLineWidth - 4 - layout.programDigits - layout.afterProgram.size()));
  AppendMzkLine(out, "32");
  std::string line = "11000100" + std::string(sizeField) + number + "0000" + NameField(conversion, layout.nameWidth) +
                     std::string(layout.controlCode) + "01";
  if (layout.markAt != kNoMark) line.replace(layout.markAt, 2, "01");
  AppendLine(out, line);
}

// Data bytes / 50, the number of 50-byte records.
std::string RecordCountField(std::size_t fullLines, std::size_t shortDigits) {
  std::uint64_t bytes = std::uint64_t{fullLines} * kMzkBytesPerLine + shortDigits / 2;
  return HexAtLeast(bytes / 50, 2) + "0032";
}

std::string RecordLengthField(std::uint64_t recordLength) { return HexLowByteFirst(recordLength / 50) + "32"; }

}  // namespace

std::uint32_t ProgramNumber(std::string_view programPath) {
  std::string name = platform::LastComponent(programPath);
  name.resize(name.size() > 4 ? name.size() - 4 : 0);
  constexpr std::uint32_t kMax = std::numeric_limits<std::int32_t>::max();
  std::uint32_t number = 0;
  for (char c : name) {
    if (c < '0' || c > '9') break;
    std::uint32_t digit = static_cast<std::uint32_t>(c - '0');
    number = number > (kMax - digit) / 10 ? kMax : number * 10 + digit;
  }
  return number;
}

void MzkHeaderMplus(MzkConversion& conversion, std::string_view programPath, std::size_t fullLines,
                    std::size_t shortDigits) {
  MzkHeaderLines(conversion, kMplus, programPath, RecordCountField(fullLines, shortDigits));
}

void MzkHeaderM32(MzkConversion& conversion, std::string_view programPath, std::size_t fullLines,
                  std::size_t shortDigits) {
  MzkHeaderLines(conversion, kM32, programPath, RecordCountField(fullLines, shortDigits));
}

void MzkHeaderTplus(MzkConversion& conversion, std::string_view programPath, std::uint64_t recordLength) {
  MzkHeaderLines(conversion, kTplus, programPath, RecordLengthField(recordLength));
}

void MzkHeaderT32(MzkConversion& conversion, std::string_view programPath, std::uint64_t recordLength) {
  MzkHeaderLines(conversion, kT32, programPath, RecordLengthField(recordLength));
}

void MzkHeaderT2(MzkConversion& conversion, std::string_view programPath, std::uint64_t part1Length,
                 std::uint64_t part2Length) {
  std::string number = HexLowByteFirst(ProgramNumber(programPath));
  std::string& out = conversion.MzkHeaderText;
  AppendLine(out, "3100" + number + Zeros(8) + "3101" + number + Zeros(104));
  AppendMzkLine(out, "32");
  std::string record = "11000500" + number + "0000" + HexLowByteFirst(part1Length / 32) + "0000" +
                       HexLowByteFirst(part2Length / 8) + "0000" + "0000" + "00000000" + "00000000" +
                       Zeros(10) + NameField(conversion, kNameWidthT2);
  AppendLine(out, record);
  record[3] = '1';
  conversion.MzkRecordLineT2 = record;
}

void MzkTrailer(MzkConversion& conversion) {
  AppendMzkLine(conversion.MzkTrailerText, "12");
  AppendMzkLine(conversion.MzkTrailerText, "20");
}

std::string MzkTrailerT2(MzkConversion& conversion) {
  MzkTrailer(conversion);
  return conversion.MzkTrailerText.substr(0, kMzkLineWidth + kMzkLineEnd.size());
}

}  // namespace converter
