// Test support: the line dialogs of an editor's catalogue that are built on
// the engine, and the checks that catch slips in their hand-made tables.
#pragma once
#include <vector>

#include "editor/core/editor_frame.h"
#include "editor/core/line_dialog.h"

namespace edtest {

struct RegisteredLine {
  const editor::RecordEntry* entry;
  const editor::LineDialogSpec* spec;
};
// Every catalogue class that is registered here and built on the engine.
std::vector<RegisteredLine> RegisteredLineDialogs(const editor::EditorFrame& frame);

// Fields stay inside the display columns, written fields do not overlap, ids
// and focus names are unique, the form holds every control without overlaps
// and the class matches its catalogue row (its IDD and class name, and its
// resource caption where the catalogue names it).
void CheckLineTables(const editor::EditorFrame& frame, bool catalogueNamesCaption);

}  // namespace edtest
