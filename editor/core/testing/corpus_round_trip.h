// Test support: corpus round trips. A corpus is a file of well-formed blocks,
// each ended by a line "*" as the block files hold them (a file without such
// a line is one block). Every line a round trip opens is confirmed with OK
// as it stands, and every block must come back byte for byte.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "editor/core/editor_frame.h"

namespace edtest {

enum class OpenedIn {
  Dispatcher,   // each line on its own, as the block dialog's change mode opens it
  BlockDialog,  // the block dialog, once per block, each line chosen in turn
};

struct CorpusRoundTrip {
  OpenedIn openedIn = OpenedIn::Dispatcher;
  // The lines opened; empty: every line but the title rows. Each line opened
  // must have a record entry.
  std::function<bool(std::string_view code, const editor::RecordEntry* entry)> opens = {};
  // Through the dispatcher, before a line is opened: the state that an edit
  // of its own block would have.
  std::function<void(std::string_view code, const editor::RecordEntry& entry)> beforeOpen = {};
};

// The round trip of the corpus at a path below the source tree. A line that
// is not well-formed, a dialog that does not run as expected or a block that
// does not come back adds a failure. The record codes of the lines opened.
std::set<std::string> RoundTripCorpus(std::string_view sourcePath, const CorpusRoundTrip& how = {});

}  // namespace edtest
