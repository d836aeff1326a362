// The row steps of the main block dialog, as functions on the rows: line
// delete and insert, renumbering, the sequence section of a unit, the heading
// row a line dialog receives, and the figure section rebuild.
//
// Steps that add or remove a section act on the unit in question (the unit
// row and the rows below it up to the next unit row); on a block of the
// standard shape (separator, heading, unit line, sections, closing separator)
// they give the rows that a fixed-position step would give.
#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "editor/core/block_text.h"

namespace editor {

// A sequence section that the editor can add under a unit of a given code.
struct SequenceTemplate {
  std::string_view unitCode;
  std::string_view heading;
  std::string_view rowCode;
};

// A figure section for a plane word.
struct FigureTemplate {
  std::string_view plane;
  std::string_view heading;
  std::string_view code;
  int markColumn = -1;  // a column of the first figure row that gets "*", or -1
};

bool IsSeparator(const BlockRow& row);

// Line mode 1: deletes row `sel` when it is a sequence, tool or figure row
// and the list holds another row of its kind. True when deleted.
bool DeleteLine(Block& block, const LineKinds& kinds, std::size_t sel);
// Line mode 2: inserts a blank row with the same code after a sequence, tool
// or figure row. True when inserted.
bool InsertLineAfter(Block& block, const LineKinds& kinds, std::size_t sel);

// Running numbers at columns 1 to 4 of every sequence, tool and figure row,
// one count per kind over the whole list. Returns the rows whose text changed.
// A number wider than the four columns is not written.
std::vector<std::size_t> RenumberLines(Block& block, const LineKinds& kinds);

// The first row that is neither a title row nor a verbatim line.
std::optional<std::size_t> FirstCodeRow(const Block& block);
// The nearest unit row at or above `row`.
std::optional<std::size_t> UnitRowOf(const Block& block, const LineKinds& kinds, std::size_t row);
// One past the last row of the unit's section: the next unit row, or the end.
std::size_t UnitSectionEnd(const Block& block, const LineKinds& kinds, std::size_t unitRow);
// Where a new section of the unit goes: its closing separator, else the end
// of its section (before the title rows that head the next unit).
std::size_t UnitClosingRow(const Block& block, const LineKinds& kinds, std::size_t unitRow);

// The code prefixes (first two hex digits) of a unit's sequence rows.
struct SequencePrefixes {
  int first = 0xA1;
  int last = 0xA6;
};

// A row whose code begins with a prefix of the range ("A1" to "A6" by default).
bool IsUnitSequenceRow(const BlockRow& row, SequencePrefixes prefixes = {});
bool HasUnitSequence(const Block& block, const LineKinds& kinds, std::size_t unitRow, SequencePrefixes prefixes = {});
// Removes the unit's sequence rows and the heading directly above the first
// of them. True when any row was removed.
bool DeleteUnitSequence(Block& block, const LineKinds& kinds, std::size_t unitRow, SequencePrefixes prefixes = {});
// Adds the heading and a first row " 1" of the template for the unit's code
// before its closing row. False (and nothing added) for a code without one.
bool InsertUnitSequence(Block& block, const LineKinds& kinds, std::size_t unitRow,
                        std::span<const SequenceTemplate> templates);

// The heading row handed to the line dialog of row `sel`: for unit, sequence
// and tool rows the row above the first row of that kind in the list, for a
// figure row the nearest title row above it (else as for the others). None
// for rows of no kind and where the first row of the kind is the list's first.
std::optional<std::size_t> HeadingRowFor(const Block& block, const LineKinds& kinds, std::size_t sel);

// Replaces the unit's figure section (its heading and figure rows, or a
// heading alone just before the closing row) by the template's heading and a
// row " 1"; where the unit has none, the new one goes before its closing row.
// A null template only removes the section.
void RebuildFigureSection(Block& block, const LineKinds& kinds, std::size_t unitRow,
                          const FigureTemplate* chosen);

// The template whose plane word equals `plane`, or null.
const FigureTemplate* FigureTemplateFor(std::span<const FigureTemplate> templates, std::string_view plane);

}  // namespace editor
