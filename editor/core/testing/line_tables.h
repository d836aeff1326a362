// Test support: the line dialogs of an editor's catalogue that are built on
// the engine, and the checks that catch slips in their hand-made tables.
#pragma once
#include <initializer_list>
#include <string_view>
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

// Fields stay inside the display columns (a choice as far as it may write),
// written fields do not overlap, ids are unique (and focus names, unless the
// editor's dialogs share some between cells), the form holds every control
// without overlaps and the class matches its catalogue row (its IDD and class
// name, and its resource caption where the catalogue names it).
void CheckLineTables(const editor::EditorFrame& frame, bool catalogueNamesCaption, bool uniqueFocusNames = true);

// A line of random fields, opened and confirmed without a change, comes back
// byte for byte (classes that normalise lines are left out). The classes
// named open the value list as they open, from their first field unless it
// holds "*"; it is left with Cancel.
void ExpectRandomLinesRoundTrip(const editor::EditorFrame& frame, unsigned seed,
                                std::initializer_list<std::string_view> openWithValueList = {});

}  // namespace edtest
