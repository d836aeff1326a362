// Rules that several Matrix I record tables share.
#pragma once
#include <string_view>

#include "encoder/core/record_encoder.h"

namespace matrix_i {

// A priority number, "12" or "12R": the number goes to the row's byte; a
// trailing "R" is dropped and sets bit 0 of byte 8.
void PriorityNumber(encoder::FieldEnv& env, std::string_view text);

// Keyword tables more than one record uses.
inline constexpr encoder::Keyword kZeroOne[] = {{"0", 0}, {"1", 1}};
inline constexpr encoder::Keyword kOneIsSet[] = {{"1", 1}};

}  // namespace matrix_i
