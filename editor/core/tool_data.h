// The machine's tool data file and the tool list the line dialogs offer.
//
// File layout (little-endian), as the Matrix I machines write it: a 252-byte
// header whose bytes 160 and 164 hold the lengths L1 and L2 of two blocks
// after it, then both blocks, then tool records of 256 bytes to the end of the
// file, byte 0 of a record 0 for an empty slot. Other controls' files differ
// in the header and the empty-slot byte (ToolFileLayout). An entry is four
// cells of 10 columns: kind name, direction word, nominal size or thread,
// suffix letter.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr std::size_t kToolRecordSize = 256;
inline constexpr std::size_t kToolCellWidth = 10;

// The entry of one 256-byte record (byte 0 is not looked at here).
std::string ParseToolRecord(std::string_view record);

// 1..8 "A".."H", 9..13 "J".."N", 14..24 "P".."Z"; otherwise "".
std::string ToolSuffixLetter(int n);

// Up to four bytes in file order, lowest first; a fourth byte 0xFF makes the
// value negative (24-bit); divided by the scale in single precision and
// shown with three decimals, trailing zeros dropped ("20.", "11.5").
std::string FixedPointText(std::string_view bytes, int scale);

// Appends a cell padded with blanks to 10 columns (a longer value is kept whole).
void AppendToolCell(std::string& entry, std::string_view cell);

// A tap's thread designation from bytes 20-23 of a record ("M 10.", "UN 1H-13");
// "" for an unknown thread system.
// Another record layout gives where these four bytes start.
std::string ThreadDesignationCell(std::string_view record, std::size_t at = 20);

struct ToolFileLayout {
  std::size_t headerSize = 252;
  bool headerBlocks = true;     // the header gives the lengths of two blocks to skip
  std::size_t emptySlotByte = 0;  // a record whose byte here is 0 is an empty slot
  std::size_t recordSize = kToolRecordSize;
  // One block only (its length at byte 160), where headerBlocks is true.
  bool singleHeaderBlock = false;
  // The entry of a record; null: ParseToolRecord.
  std::string (*parseRecord)(std::string_view record) = nullptr;
};

struct ToolDataResult {
  std::vector<std::string> entries;
  bool truncated = false;  // shorter than its header or its two blocks
  bool full = false;       // more tools than the list holds; the rest dropped
};
// The entries of every non-empty record, at most `limit`.
ToolDataResult ParseToolData(std::string_view bytes, const ToolFileLayout& layout, std::size_t limit);

// The built-in kind lists offered without a tool data file, by unit tool key
// ("20Wkz"): the first row whose key list holds the key, else the fallback.
struct DefaultToolKinds {
  std::span<const std::string_view> keys;
  std::span<const std::string_view> kinds;
};
std::vector<std::string> DefaultToolKindsFor(std::span<const DefaultToolKinds> table,
                                             std::span<const std::string_view> fallback, std::string_view unitToolKey);

}  // namespace editor
