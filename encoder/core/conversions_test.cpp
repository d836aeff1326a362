// The byte order of a control decides where a value's bytes go; the Matrix
// family stores least significant first, M32 most significant first.
#include "encoder/core/conversions.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

encoder::ControlFormat FormatWith(encoder::ByteOrder order) {
  encoder::ControlFormat format;
  format.record.order = order;
  return format;
}

TEST(Conversions, ValueBytesFollowTheRecordsByteOrder) {
  using encoder::ByteOrder;
  struct Case {
    ByteOrder order;
    const char* text;
    int scale;
    int bytes;              // stored from record byte 10
    std::vector<int> want;  // bytes 10 ..
  } cases[] = {
      {ByteOrder::LittleEndian, "12.5", 10000, 4, {0x48, 0xE8, 0x01, 0x00}},
      {ByteOrder::BigEndian, "12.5", 10000, 4, {0x00, 0x01, 0xE8, 0x48}},
      {ByteOrder::BigEndian, "-1.5", 10000, 4, {0xFF, 0xFF, 0xC5, 0x68}},
      {ByteOrder::BigEndian, "0.57", 10000, 4, {0x00, 0x00, 0x16, 0x43}},  // 5699: truncated
      {ByteOrder::LittleEndian, "300", 1, 2, {0x2C, 0x01}},
      {ByteOrder::BigEndian, "300", 1, 2, {0x01, 0x2C}},
      {ByteOrder::LittleEndian, "300", 1, 1, {0x2C}},
      {ByteOrder::BigEndian, "300", 1, 1, {0x2C}},
  };
  for (const Case& c : cases) {
    encoder::ControlFormat format = FormatWith(c.order);
    encoder::EncodeContext context(format);
    std::array<std::uint8_t, 20> record{};
    encoder::EncodeNumber(context, c.text, c.scale);
    encoder::StoreValueBytes(context, record, 10, c.bytes);
    std::vector<int> got(record.begin() + 10, record.begin() + 10 + c.bytes);
    EXPECT_EQ(got, c.want) << c.text << " x" << c.scale << " in " << c.bytes;
    EXPECT_EQ(record[10 + c.bytes], 0) << c.text;
  }
}

TEST(Conversions, MetricThreadSizeTakesTheLowBytesInEitherOrder) {
  for (auto [order, want] : {std::pair{encoder::ByteOrder::LittleEndian, std::array<int, 4>{1, 0, 100, 0}},
                             std::pair{encoder::ByteOrder::BigEndian, std::array<int, 4>{1, 0, 0, 100}}}) {
    encoder::ControlFormat format = FormatWith(order);
    encoder::EncodeContext context(format);
    encoder::EncodeThreadDesignation(context, "M 10");
    EXPECT_EQ((std::array<int, 4>{context.ValueBytes[0], context.ValueBytes[1], context.ValueBytes[2],
                                  context.ValueBytes[3]}),
              want);
  }
}

// Most significant first, the whole size stays below the type byte.
TEST(Conversions, MetricThreadSizeKeepsItsThirdByteMostSignificantFirst) {
  encoder::ControlFormat format = FormatWith(encoder::ByteOrder::BigEndian);
  encoder::EncodeContext context(format);
  encoder::EncodeThreadDesignation(context, "M 10000");  // 100000 = 0x0186A0
  EXPECT_EQ((std::array<int, 4>{context.ValueBytes[0], context.ValueBytes[1], context.ValueBytes[2],
                                context.ValueBytes[3]}),
            (std::array<int, 4>{1, 0x01, 0x86, 0xA0}));
}

}  // namespace
