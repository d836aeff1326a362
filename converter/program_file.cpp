#include "converter/program_file.h"

#include <algorithm>
#include <utility>

namespace converter {
namespace {

constexpr std::size_t kNameStart = 80;
constexpr std::size_t kNameEnd = 112;
// The header's numbers: the records' offset and length, and the tail's
// length (T2: its two parts' lengths at the last two).
constexpr std::size_t kRecordOffsetAt = 160, kRecordLengthAt = 164, kTailLengthAt = 168;

std::uint32_t NumberAt(std::string_view header, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;)
    value = (value << 8) | (at + i < header.size() ? static_cast<unsigned char>(header[at + i]) : 0u);
  return value;
}

// The bytes the M32 encoder puts into its header besides the name.
constexpr std::pair<std::size_t, unsigned char> kM32HeaderMarks[] = {{32, 0x21}, {44, 0x01}, {136, 0x01}};
constexpr std::size_t kM32RecordSize = 50;

std::string Hex(unsigned value) {
  const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[value >> 4 & 0xF] + digits[value & 0xF];
}

}  // namespace

std::string ProgramFileMismatch(HeaderUse use, std::string_view file) {
  if (file.size() < kProgramHeaderSize)
    return std::to_string(file.size()) + " bytes, shorter than the " + std::to_string(kProgramHeaderSize) +
           "-byte header of a program file";
  const std::uint64_t data = file.size() - kProgramHeaderSize;
  switch (use) {
    case HeaderUse::kWholeData:
      return {};
    case HeaderUse::kM32Records:
      for (auto [at, mark] : kM32HeaderMarks) {
        auto found = static_cast<unsigned char>(file[at]);
        if (found != mark)
          return "no header of an M32 program file (byte " + std::to_string(at) + " is " + Hex(found) + ", not " +
                 Hex(mark) + ")";
      }
      if (data == 0 || data % kM32RecordSize != 0)
        return "the " + std::to_string(data) + " bytes after the header are no whole number of " +
               std::to_string(kM32RecordSize) + "-byte records";
      return {};
    case HeaderUse::kRecordSections: {
      std::uint64_t offset = NumberAt(file, kRecordOffsetAt), length = NumberAt(file, kRecordLengthAt),
                    tail = NumberAt(file, kTailLengthAt);
      if (offset + length + tail <= data) return {};
      return "the header's records (" + std::to_string(length) + " bytes at offset " + std::to_string(offset) +
             ") and tail (" + std::to_string(tail) + " bytes) need " + std::to_string(offset + length + tail) +
             " bytes after the header, the file has " + std::to_string(data);
    }
    case HeaderUse::kTwoParts: {
      std::uint64_t part1 = NumberAt(file, kRecordLengthAt), part2 = NumberAt(file, kTailLengthAt);
      if (part1 + part2 <= data) return {};
      return "the header's parts (" + std::to_string(part1) + " and " + std::to_string(part2) + " bytes) need " +
             std::to_string(part1 + part2) + " bytes after the header, the file has " + std::to_string(data);
    }
  }
  return {};
}

ProgramFileFields ReadProgramFile(MzkConversion& conversion, std::string_view file) {
  std::string_view header = file.substr(0, kProgramHeaderSize);
  // Zero bytes before the name are skipped; the first zero after it ends it.
  std::string_view nameArea = header.substr(std::min(kNameStart, header.size()), kNameEnd - kNameStart);
  std::size_t first = nameArea.find_first_not_of('\0');
  if (first != std::string_view::npos) {
    std::string_view name = nameArea.substr(first);
    AppendHex(conversion.MzkNameHex, name.substr(0, name.find('\0')));
  }
  ProgramFileFields fields;
  fields.recordOffset = NumberAt(header, kRecordOffsetAt);
  fields.recordLength = NumberAt(header, kRecordLengthAt);
  fields.tailLength = NumberAt(header, kTailLengthAt);
  fields.data = file.substr(header.size());
  return fields;
}

std::string_view SectionAt(std::string_view data, std::uint64_t offset, std::uint64_t length) {
  if (offset >= data.size()) return {};
  std::string_view rest = data.substr(static_cast<std::size_t>(offset));
  return length < rest.size() ? rest.substr(0, static_cast<std::size_t>(length)) : rest;
}

std::string_view LastBytes(std::string_view data, std::uint64_t length) {
  return length < data.size() ? data.substr(data.size() - static_cast<std::size_t>(length)) : data;
}

}  // namespace converter
