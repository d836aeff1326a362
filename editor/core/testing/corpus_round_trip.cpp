#include "editor/core/testing/corpus_round_trip.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editor/core/bau_laden.h"
#include "editor/core/block_text.h"
#include "editor/core/dispatcher.h"
#include "editor/core/editor_state.h"
#include "platform/files.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

namespace edtest {
namespace {

// The block dialog and its list of lines.

// The blocks of a corpus, each with its closing "*" line left out.
std::vector<std::string> BlocksOf(std::string_view corpus) {
  std::vector<std::string> blocks;
  std::size_t start = 0;
  for (std::size_t at = 0, end; (end = corpus.find('\n', at)) != std::string_view::npos; at = end + 1) {
    if (corpus.substr(at, end - at) != "*") continue;
    blocks.emplace_back(corpus.substr(start, at - start));
    start = end + 1;
  }
  if (start < corpus.size()) blocks.emplace_back(corpus.substr(start));
  return blocks;
}

void RoundTripBlock(const std::string& text, const CorpusRoundTrip& how, std::set<std::string>& codes) {
  editor::Block block = editor::SplitBlockText(text);
  ui::script::Driver blockDriver;
  if (how.openedIn == OpenedIn::BlockDialog) blockDriver.Expect(editor::Frame().dialogs.blockDialog.idd);
  for (std::size_t row = 0; row < block.rows.size(); ++row) {
    const editor::BlockRow& line = block.rows[row];
    ASSERT_FALSE(line.isVerbatim) << "row " << row;
    if (line.IsTitle()) continue;
    const editor::RecordEntry* entry = editor::Frame().Record(editor::RecordKey(line.code));
    if (how.opens && !how.opens(line.code, entry)) continue;
    ASSERT_NE(entry, nullptr) << line.code;
    codes.insert(line.code);
    if (how.openedIn == OpenedIn::BlockDialog) {
      blockDriver.Select(editor::Frame().dialogs.blockDialog.textList, static_cast<int>(row)).Expect(entry->idd).Ok();
      continue;
    }
    if (how.beforeOpen) how.beforeOpen(line.code, *entry);
    ui::script::Driver driver;
    driver.Expect(entry->idd).Ok();
    editor::EditBlockLine(block, row);
    EXPECT_TRUE(driver.Finished()) << "row " << row << "\n" << driver.Report();
  }
  if (how.openedIn == OpenedIn::Dispatcher) {
    EXPECT_EQ(editor::JoinBlockText(block), text);
    return;
  }
  blockDriver.Ok();
  EXPECT_EQ(editor::RunBlockEditor(text, false), text);
  EXPECT_TRUE(blockDriver.Finished()) << blockDriver.Report();
}

}  // namespace

std::set<std::string> RoundTripCorpus(std::string_view sourcePath, const CorpusRoundTrip& how) {
  SCOPED_TRACE(std::string(sourcePath));
  std::set<std::string> codes;
  std::optional<std::string> corpus = platform::ReadFile(orvtest::SourcePath(sourcePath), platform::FileKind::kBlockText);
  if (!corpus.has_value() || corpus->empty()) {
    ADD_FAILURE() << "cannot read the corpus";
    return codes;
  }
  for (const std::string& block : BlocksOf(*corpus)) RoundTripBlock(block, how, codes);
  return codes;
}

}  // namespace edtest
