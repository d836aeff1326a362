// The field encodings that the record tables of every control share. None of
// them fails: a text that fits no rule gives 0.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "encoder/core/context.h"

namespace encoder {

// ValueBytes := the four bytes of `value` (two's complement) in the
// control's byte order.
void SetValueBytes(EncodeContext& context, std::int32_t value);
// The number at the start of the text times `scale`, in double, truncated
// toward zero; outside the 32-bit range 0x80000000. No number reads as 0.
std::int32_t ScaledNumber(std::string_view text, int scale);
// ValueBytes := ScaledNumber(text, scale).
void EncodeNumber(EncodeContext& context, std::string_view text, int scale);

// ValueBytes := type, class and two sizes of a thread designation ("M 10",
// "UNn 2H-20", "UN 3-24", "PT 1/8H", "PF ...", "PS ..."). They start at 0,
// so an unknown form gives four zero bytes and a pipe thread a fourth byte 0.
void EncodeThreadDesignation(EncodeContext& context, std::string_view text);

// The kind of a tool from its trimmed name and its untrimmed nominal size
// text (which decides the kind of a tap).
int ToolKindCode(const ToolKinds& kinds, std::string_view name, std::string_view nominal);
// ValueBytes := the nominal size as the tool kind wants it.
void EncodeNominalSize(EncodeContext& context, int toolKind, std::string_view text);
// The code of the text's last character: "A".."H" 1..8, "J".."N" 9..13,
// "P".."Z" 14..24; anything else 0.
int ToolSuffixCode(std::string_view text);

int SidePlaneCode(const EncodeContext& context, std::string_view text);
int ToolDirectionCode(const EncodeContext& context, std::string_view text);
int ShapeElementCode(const EncodeContext& context, std::string_view word, ShapeCategory category);

// Writes the `bytes` low-order bytes of ValueBytes into the record from
// `at` on, in the control's byte order.
void StoreValueBytes(const EncodeContext& context, std::span<std::uint8_t> record, int at, int bytes);

}  // namespace encoder
