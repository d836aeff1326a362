// Test support: crafted program files and MZK files taken apart into lines.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace convertertest {

struct CraftedHeader {
  std::string name;            // placed from byte 80 + namePad
  std::size_t namePad = 0;     // zero bytes before the name
  std::uint32_t offset = 0;    // bytes 160-163
  std::uint32_t length = 0;    // bytes 164-167
  std::uint32_t tail = 0;      // bytes 168-171
};

// A 250-byte header as the encoders write it (0x21 at 32, 0x01 at 44 and
// 136), then the data.
inline std::string CraftProgramFile(const CraftedHeader& h, std::string_view data) {
  std::string file(250, '\0');
  file[32] = 0x21;
  file[44] = 0x01;
  file.replace(80 + h.namePad, h.name.size(), h.name);
  file[136] = 0x01;
  std::uint32_t numbers[] = {h.offset, h.length, h.tail};
  for (int n = 0; n < 3; ++n)
    for (int b = 0; b < 4; ++b) file[160 + 4 * n + b] = static_cast<char>((numbers[n] >> (8 * b)) & 0xFF);
  file += data;
  return file;
}

// Bytes 0, 1, 2, ... (mod 251, so that no run of lines repeats).
inline std::string CountingBytes(std::size_t size, int start = 0) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((start + i) % 251);
  return bytes;
}

// The lines of an MZK text; every line must end in CR LF.
inline std::vector<std::string> MzkLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "unterminated last line";
      break;
    }
    std::string line(text.substr(start, end - start));
    if (line.find_first_of("\r\n") != std::string::npos) ADD_FAILURE() << "stray line end in " << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// The bytes that the hex digits stand for.
inline std::string FromHex(std::string_view digits) {
  auto value = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
  std::string bytes;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    bytes.push_back(static_cast<char>(value(digits[i]) * 16 + value(digits[i + 1])));
  return bytes;
}

// Lines [from, from + count) are the data lines of `bytes`, numbered from
// `first`: six hex digits of number, the count, the digits, "0" to 128.
inline void ExpectDataLines(const std::vector<std::string>& lines, std::size_t from, std::size_t count,
                            std::uint32_t first, std::string_view bytes) {
  ASSERT_LE(from + count, lines.size());
  std::string joined;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& line = lines[from + i];
    ASSERT_EQ(line.size(), 128u) << line;
    char number[16];
    std::snprintf(number, sizeof number, "%06X", first + static_cast<std::uint32_t>(i));
    EXPECT_EQ(line.substr(0, 6), number);
    std::size_t n = std::stoul(line.substr(6, 2), nullptr, 16);
    EXPECT_EQ(n, i + 1 < count ? 60u : bytes.size() - 60 * (count - 1)) << line;
    EXPECT_EQ(line.find_first_not_of('0', 8 + 2 * n), std::string::npos) << line;
    joined += FromHex(line.substr(8, 2 * n));
  }
  EXPECT_EQ(joined, bytes);
}

}  // namespace convertertest
