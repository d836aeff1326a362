#include "converter/mzk_text.h"

#include <array>
#include <cstring>

namespace converter {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// The hex pair of every byte value, so that a byte costs one 2-byte copy.
constexpr std::array<std::array<char, 2>, 256> kHexPairs = [] {
  std::array<std::array<char, 2>, 256> pairs{};
  for (int b = 0; b < 256; ++b) pairs[b] = {kDigits[b >> 4], kDigits[b & 15]};
  return pairs;
}();

constexpr std::size_t kLineNumberDigits = 6;
constexpr std::size_t kDataDigits = 2 * kMzkBytesPerLine;

std::size_t HexWidth(std::uint64_t value, std::size_t atLeast) {
  std::size_t width = 1;
  while (width < 16 && (value >> (4 * width)) != 0) ++width;
  return width < atLeast ? atLeast : width;
}

char* PutNumber(char* at, std::uint64_t value, std::size_t width) {
  for (std::size_t i = width; i-- > 0; value >>= 4) at[i] = kDigits[value & 15];
  return at + width;
}

char* PutHex(char* at, std::string_view bytes) {
  for (unsigned char b : bytes) {
    std::memcpy(at, kHexPairs[b].data(), 2);
    at += 2;
  }
  return at;
}

// Number, count and data digits of one line, the data padded with "0".
char* PutDataLine(char* at, std::uint64_t number, std::string_view bytes) {
  at = PutNumber(at, number, HexWidth(number, kLineNumberDigits));
  at = PutNumber(at, bytes.size(), 2);
  char* data = at;
  at = PutHex(at, bytes);
  std::size_t written = static_cast<std::size_t>(at - data);
  std::memset(at, '0', kDataDigits - written);
  at += kDataDigits - written;
  std::memcpy(at, kMzkLineEnd.data(), kMzkLineEnd.size());
  return at + kMzkLineEnd.size();
}

}  // namespace

std::string HexAtLeast(std::uint64_t value, std::size_t digits) {
  std::string text(HexWidth(value, digits), '0');
  PutNumber(text.data(), value, text.size());
  return text;
}

std::string HexLowByteFirst(std::uint64_t value) {
  std::string text;
  do {
    text.append(kHexPairs[value & 0xFF].data(), 2);
    value >>= 8;
  } while (value != 0 || text.size() < 4);
  return text;
}

void AppendHex(std::string& out, std::string_view bytes) {
  std::size_t start = out.size();
  out.resize(start + 2 * bytes.size());
  PutHex(out.data() + start, bytes);
}

void AppendMzkLine(std::string& out, std::string_view text) {
  out += text;
  if (text.size() < kMzkLineWidth) out.append(kMzkLineWidth - text.size(), '0');
  out += kMzkLineEnd;
}

std::size_t MzkDataLinesSize(std::uint64_t counter, std::size_t sectionSize) {
  std::size_t lines = (sectionSize + kMzkBytesPerLine - 1) / kMzkBytesPerLine;
  std::size_t total = 0;
  // Lines are as wide as their number; numbers grow a digit at each power of 16.
  while (lines > 0) {
    std::size_t width = HexWidth(counter, kLineNumberDigits);
    std::uint64_t sameWidth = width >= 16 ? lines : (std::uint64_t{1} << (4 * width)) - counter;
    std::size_t run = sameWidth < lines ? static_cast<std::size_t>(sameWidth) : lines;
    total += run * (width + 2 + kDataDigits + kMzkLineEnd.size());
    counter += run;
    lines -= run;
  }
  return total;
}

void AppendMzkDataLines(MzkConversion& conversion, std::string_view section, std::string& out) {
  std::size_t start = out.size();
  out.resize(start + MzkDataLinesSize(conversion.MzkLineCounter, section.size()));
  char* at = out.data() + start;
  for (std::size_t offset = 0; offset < section.size(); offset += kMzkBytesPerLine)
    at = PutDataLine(at, conversion.MzkLineCounter++, section.substr(offset, kMzkBytesPerLine));
}

}  // namespace converter
