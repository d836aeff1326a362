// Rows that the unit and tool lines of several machining families share.
#pragma once
#include "encoder/core/field_table.h"
#include "encoder/matrix_i/record_rules.h"

namespace matrix_i {

// Unit number, MODE (the plane, left for the tool lines) and POS-C; POS-B
// (column 24) is not read.
inline constexpr encoder::FieldSpec kMachiningUnitHead[] = {
    encoder::Whole(0, 4, 2),
    encoder::Side(17, 7, 20),
    encoder::Number(34, 10, 10000, 96, 4).NoStar().Bit(5, 4),
};

// The head of the tool lines that carry a roughing/finishing mark in
// column 0: "F" sets bit 1 of byte 8, the priority's "R" bit 0. Line
// number and priority are read three columns wide.
inline constexpr encoder::FieldSpec kMarkedToolHead[] = {
    encoder::Mark(0, 1, 8, 1, "F").Untrimmed(),
    encoder::Whole(1, 3, 2),
    encoder::ToolKind(6, 9, 9, 20, 9),
    encoder::Direction(15, 4, 10),
    encoder::Nominal(20, 9, 36).Bit(4, 0),
    encoder::Suffix(29, 11).When(encoder::BitSet(4, 0)),
    encoder::Rule(30, 3, 22, PriorityNumber).Bit(5, 3),
};

}  // namespace matrix_i
