// The T Plus steps around a line edit in the main block dialog: the milling
// type scan on every selection, and after a line dialog the rebuild of the
// sequence part when the measuring or milling type changed, and the KRS
// unit's title row.
//
// A rebuild replaces the edited unit's sequence part (its title row, its
// sequence rows, up to and including its closing separator) by a new title,
// a row " 1" and a separator; on a block of the standard shape that is every
// row from the sequence title to the end.
#pragma once
#include <cstddef>
#include <string_view>

#include "editor/core/block_text.h"
#include "editor/core/dispatcher.h"

namespace editor {

// g_millTypeNew := the type word (column 10, width 6, trimmed) of the last
// milling unit row of the block; unchanged when there is none.
void ScanMillingType(const Block& block);

// The sequence rebuilds and the KRS title, as the dispatcher runs them.
void AfterTPlusLineEdit(Block& block, std::size_t sel, int key, LineEditOutcome& outcome);

// Replaces the sequence part of the unit of row `sel` by the heading, a row
// " 1" with `code` and a separator. An empty code only removes the part.
// False (nothing changed) when the unit has no sequence rows; else
// firstChanged is lowered to the first changed row.
bool RebuildSequencePart(Block& block, std::size_t sel, std::string_view heading, std::string_view code,
                         LineEditOutcome& outcome);

// The heading and row code of the measuring type's sequence part; code ""
// for a type without one.
struct SequencePart {
  std::string_view heading;
  std::string_view code;
};
SequencePart MeasureSequencePart(std::string_view measureType);

// The unit title row of the KRS unit for g_krsTitleVariant.
std::string_view KrsUnitTitle(int variant);

}  // namespace editor
