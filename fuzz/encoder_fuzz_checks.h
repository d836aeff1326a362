// What the program encoders' fuzz driver feeds each export and what it
// demands of the file written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace encoder_fuzz {

struct Program {
  std::string name, text;
};

// A first byte chooses the length of the program name taken from the input,
// the rest is the program text. C strings end at the first NUL, as the
// callers' do.
inline Program NameThenText(const std::string& input) {
  std::size_t nameLength = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 80;
  std::string rest = input.empty() ? "" : input.substr(1);
  std::string name = rest.substr(0, std::min(nameLength, rest.size()));
  std::string text = rest.substr(name.size());
  return {std::string(name.c_str()), std::string(text.c_str())};
}

// The input's lines each get one of the M32 record codes, chosen by their
// first byte, so that every record table sees arbitrary columns.
inline Program M32Lines(const std::string& raw) {
  static constexpr const char* kCodes[] = {
      "0100", "0200", "0300", "0400", "0500", "0600", "0700", "0800", "0A00", "0B00", "0C00", "2000", "2100",
      "2200", "2300", "2400", "2500", "2600", "2700", "2800", "2900", "2A00", "2B00", "4000", "4100", "4200",
      "4300", "4400", "5000", "5100", "5200", "5300", "6000", "6100", "6200", "6300", "6400", "6500", "6600",
      "A000", "A100", "A200", "B000", "B100", "B200", "C000", "C100", "C200", "0000", "A500"};
  std::string input(raw.c_str());  // C strings end at the first NUL, as the callers' do
  std::string text;
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    std::string line = input.substr(start, end - start);
    std::size_t code = line.empty() ? 0 : static_cast<unsigned char>(line[0]) % std::size(kCodes);
    text += line.substr(line.empty() ? 0 : 1) + kCodes[code] + "\n";
    start = end + 1;
  }
  return {"FUZZ", text};
}

inline std::size_t Length(const std::string& file, std::size_t at) {
  return static_cast<unsigned char>(file[at]) | static_cast<std::size_t>(static_cast<unsigned char>(file[at + 1])) << 8;
}

// Matrix I and Matrix T: the header and whole records, its length field
// telling their size.
inline bool MatrixIFileSound(const std::string& file) {
  if (file.size() < 352 || (file.size() - 252) % 100 != 0) return false;
  return Length(file, 160) == file.size() - 252;
}

// 640MT Pro: header, setup block, whole records and whole layout entries,
// its length fields telling their sizes.
inline bool Mt640ProFileSound(const std::string& file) {
  if (file.size() < 850) return false;
  std::size_t records = Length(file, 164), layout = Length(file, 168);
  return Length(file, 160) == 500 && records % 100 == 0 && layout % 24 == 0 && 750 + records + layout == file.size();
}

// 640T: the header, the setup block, whole records and whole layout entries,
// its three length fields telling their sizes.
inline bool T640FileSound(const std::string& file) {
  if (file.size() < 550) return false;
  std::size_t setup = Length(file, 160), records = Length(file, 164), layout = Length(file, 168);
  return setup == 250 && records != 0 && records % 50 == 0 && layout % 16 == 0 &&
         file.size() == 500 + records + layout;
}

// M32: the 250-byte header and whole 50-byte records.
inline bool M32FileSound(const std::string& file) { return file.size() >= 300 && (file.size() - 250) % 50 == 0; }

}  // namespace encoder_fuzz
