// Test support: tables of scripted runs of one line dialog. Each case opens
// its data line under its title line, runs its steps (which end the dialog)
// and compares the line and the message boxes shown.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/editor_fixture.h"
#include "ui/script/driver.h"

namespace edtest {

// A line of 131 columns holding each text at its column.
inline std::string Cols(std::initializer_list<std::pair<std::size_t, std::string_view>> texts,
                        std::string line = std::string(editor::kTextColumns, ' ')) {
  for (const auto& [column, text] : texts) line.replace(column, text.size(), text);
  return line;
}
// The line with more texts placed over it.
inline std::string With(std::string line, std::initializer_list<std::pair<std::size_t, std::string_view>> texts) {
  return Cols(texts, std::move(line));
}
// A tool list entry: four cells of 10 columns.
inline std::string ToolEntry(std::string_view name, std::string_view direction = "", std::string_view size = "",
                             std::string_view suffix = "") {
  std::string entry;
  for (std::string_view cell : {name, direction, size, suffix})
    entry += std::string(cell) + std::string(cell.size() < 10 ? 10 - cell.size() : 0, ' ');
  return entry;
}

struct LineCase {
  const char* name;
  std::string title;
  std::string data;
  std::function<void(ui::script::Driver&)> steps;
  std::string expect;
  std::vector<std::string> messages = {};
};

// A probe typed into one field of a dialog opened on a blank line: the text
// the key filter lets through and the focus name the field sets.
struct FocusProbe {
  const char* code;
  int idd;
  int id;
  const char* focusName;
  const char* typed;  // "1.-,a" after the filter
};

// A dialog opened on a line with a mark in every column: each edit box named
// gets "1", so OK must write "1" at its field's column (10 wide) and leave
// every other column as it was; `more` adds steps and their effect.
struct ColumnCase {
  const char* code;
  int idd;
  const char* caption;
  int cx;
  std::vector<int> edits;
  std::vector<int> columns;
  std::function<void(ui::script::Driver&, std::string& expect)> more = {};
};

class LineCaseTest : public EditorTest {
 protected:
  LineCaseTest() = default;
  explicit LineCaseTest(const editor::EditorFrame& frame) : EditorTest(frame) {}
  void RunColumnCases(const std::string& marks, std::span<const ColumnCase> cases) {
    for (const ColumnCase& c : cases) {
      ui::script::Driver driver;
      driver.Expect(c.idd).ExpectCaption(c.caption).Do([&](ui::script::Screen& screen) {
        EXPECT_EQ(screen.dialog().Template()->cx, c.cx) << c.code;
      });
      for (int id : c.edits) driver.SetText(id, "1");
      std::string expect = marks;
      for (int column : c.columns) expect.replace(static_cast<std::size_t>(column), 10, "1         ");
      if (c.more) c.more(driver, expect);
      driver.Ok();
      LineRun run = RunLine(c.code, "", marks, driver);
      EXPECT_TRUE(driver.Finished()) << c.code << "\n" << driver.Report();
      EXPECT_EQ(run.line, expect) << c.code;
    }
  }
  void RunProbes(std::span<const FocusProbe> probes) {
    for (const FocusProbe& p : probes) {
      ui::script::Driver driver;
      driver.Expect(p.idd).Type(p.id, "1.-,a").ExpectText(p.id, p.typed).Do([&](ui::script::Screen&) {
        EXPECT_EQ(editor::g_focusField, p.focusName) << p.code << " " << p.id;
      });
      driver.Cancel();
      RunLine(p.code, "", std::string(editor::kTextColumns, ' '), driver);
      EXPECT_TRUE(driver.Finished()) << p.code << " " << p.id << "\n" << driver.Report();
    }
  }
  void RunCases(std::string_view code, int idd, std::span<const LineCase> cases) {
    for (const LineCase& c : cases) {
      ui::script::Driver driver;
      driver.Expect(idd);
      c.steps(driver);
      LineRun run = RunLine(code, c.title, c.data, driver);
      EXPECT_TRUE(driver.Finished()) << c.name << "\n" << driver.Report();
      EXPECT_EQ(run.line, c.expect) << c.name;
      EXPECT_EQ(driver.Messages(), c.messages) << c.name;
    }
  }
};

}  // namespace edtest
