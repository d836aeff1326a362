// Every block and program the suite ships or writes on its sample roads, in
// the editor of its control: each row opened in its line dialog and
// confirmed comes back byte for byte, each dialog heads its fields with whole
// headings of the row's own title row (one of those its control names where
// the control names them: the 640MT Pro library's templates, the sequence
// and figure headings the editors write), and every unit and section has
// that title row right above it, and every choice field shown holds one of
// its choices.
//
// Where a control's editor is a stand-in that edits raw text (Smart T,
// Matrix M, M Plus), its blocks are opened in the suite's editor of their
// layout: Smart T blocks are Matrix family blocks (the Matrix I editor), the
// milling blocks are the milling family's (the Smart M editor).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "blocks/block_catalogue.h"
#include "blocks/block_file.h"
#include "blocks/mt640_templates.h"
#include "blocks/mt640pro_templates.h"
#include "editor/core/line_dialog.h"
#include "editor/core/record_dialog.h"
#include "editor/core/matrix_i_frame.h"
#include "editor/mt640pro/mt640pro_frame.h"
#include "editor/t32_t2/t2_frame.h"
#include "editor/smart_m/smart_m_texts.h"
#include "platform/library.h"
#include "platform/text_file.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"
#include "ui/control_state.h"
#include "ui/script/driver.h"
#include "ui/windows_codes.h"

namespace {

using blocks::kLineLength;
using blocks::kTextColumns;

// The title rows that head each record code in a catalogue's templates.
using NamedHeadings = std::map<std::string, std::set<std::string>>;

NamedHeadings HeadingsOf(const blocks::Catalogue& catalogue) {
  NamedHeadings named;
  for (const blocks::Template& entry : catalogue.templates) {
    std::vector<std::string> lines = *blocks::TemplateLines(catalogue, entry);
    std::string title;
    for (const std::string& line : lines) {
      std::string code = line.substr(blocks::kTextColumns);
      if (code != "0000")
        named[code].insert(title);
      else if (line.compare(0, 10, std::string(10, '-')) != 0)
        title = line.substr(0, blocks::kTextColumns);
    }
  }
  return named;
}

// The headings an editor writes itself: those of the sequence sections it
// inserts and of the figure sections it builds for a plane.
void AddFrameHeadings(const editor::EditorFrame& frame, NamedHeadings& named) {
  auto add = [&](std::string_view code, std::string_view heading) {
    std::string row(heading.substr(0, kTextColumns));
    row.resize(kTextColumns, ' ');
    named[std::string(code)].insert(row);
  };
  for (const editor::SequenceTemplate& t : frame.sequenceTemplates) add(t.rowCode, t.heading);
  for (const auto* figures : {&frame.pointFigures, &frame.lineFigures})
    for (const editor::FigureTemplate& t : *figures) add(t.code, t.heading);
}

template <const editor::EditorFrame& (*frame)()>
NamedHeadings FrameHeadings() {
  NamedHeadings named;
  AddFrameHeadings(frame(), named);
  return named;
}

NamedHeadings Mt640ProHeadings() {
  NamedHeadings named = HeadingsOf(blocks::Mt640ProCatalogue());
  AddFrameHeadings(editor::Mt640ProFrame(), named);
  return named;
}

// The milling editor's sequence sections, headed by the title rows of its
// texts that it inserts with a unit's first sequence row.
NamedHeadings MillingSequenceHeadings() {
  constexpr std::pair<const char*, int> kSections[] = {{"A000", 16040}, {"A600", 16041}, {"A500", 16042}, {"A100", 16044}};
  NamedHeadings named;
  for (auto [code, id] : kSections)
    for (const platform::BuiltinText& text : editor::SmartMBuiltinTexts2())
      if (text.id == id) named[code].insert(std::string(text.text).substr(0, kTextColumns));
  return named;
}

struct Editor {
  const char* name;
  const char* module;  // below Edit/
  const char* entry;   // the start entry: block text in, edited text out
  int blockDialog;     // its IDD and the id of its list of lines
  // The unit rows: the first two digits of their codes.
  int firstUnit, lastUnit;
  // Rows whose codes differ and that still make one section (T2 shape rows
  // take their code from their shape word); -1, -1 for none.
  int firstShape = -1, lastShape = -1;
  // The title rows the control names for record codes (of its own block
  // library's templates, of its editor's texts); nullptr: none.
  NamedHeadings (*named)() = nullptr;
};

constexpr Editor kEditors[] = {
    {"matrix_i", "MatrixIEditor", "EditMatrixEStart", 3000, 0x01, 0x66, -1, -1, FrameHeadings<editor::MatrixIFrame>},
    {"mt640pro", "Mt640ProEditor", "Edit640MTPStart", 3000, 0x01, 0x66, -1, -1, Mt640ProHeadings},
    // Not the T Plus editor's own sequence headings: it writes those of the
    // manual and finishing programs at other columns than its dialogs read.
    {"t_plus", "TPlusEditor", "EditTplusStart", 3000, 0x01, 0x28},
    {"t2", "T2Editor", "EditT2Start", 3000, 0x80, 0x8F, 0x10, 0x30, FrameHeadings<editor::T2Frame>},
    {"smart_m", "SmartMEditor", "EditSmartMStart", 11000, 0x01, 0x66, -1, -1, MillingSequenceHeadings},
    // No editor of the suite takes the 640MT family's record codes: its
    // blocks get the layout checks alone.
    {"none", nullptr, nullptr, 0, 0, -1},
};

// A library of the build in the root, unless a linked folder holds it.
void Link(const orvtest::TempRoot& root, const std::string& relative) {
  if (!root.Has(relative)) root.LinkFromBuild(relative);
}

const Editor& EditorNamed(std::string_view name) {
  for (const Editor& e : kEditors)
    if (name == e.name) return e;
  throw std::runtime_error("no editor " + std::string(name));
}

// Rows the test leaves alone, by source and record code, and why: rows
// whose dialog rewrites them on a plain OK, and rows an editor has no
// dialog for.
struct Exception {
  const char* source;
  const char* code;
  const char* why;
};
constexpr Exception kExceptions[] = {
    {"platte", "0100",
     "the M32 encoder reads the material at columns 8 to 15; the milling editor's dialog writes it from column 6"},
    {"platte", "B200",
     "the M32 encoder reads a face tool row in 12-column fields; the milling editor's dialog for a pocket's "
     "tool row reads and writes 9-column fields"},
    {"platte", "0B00", "the M32's number-only unit: the milling editor has no dialog for it"},
};

const Exception* ExceptionFor(std::string_view source, std::string_view code) {
  for (const Exception& e : kExceptions)
    if (source == e.source && code == e.code) return &e;
  return nullptr;
}

std::string Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string Cut(const std::string& row, int column, int width) {
  if (static_cast<std::size_t>(column) >= row.size()) return {};
  return Trimmed(std::string_view(row).substr(static_cast<std::size_t>(column), static_cast<std::size_t>(width)));
}

// A block to open: where it comes from, and its text as its editor gets it.
struct Block {
  std::string origin;
  std::string text;
  bool program = false;  // opened unit by unit
};

std::vector<std::string> RowsOf(const std::string& text) { return platform::SplitTextLines(platform::FromTextMode(text)); }

std::string CodeOf(const std::string& row) { return row.size() == kLineLength ? row.substr(kTextColumns) : ""; }
bool IsSeparator(const std::string& row) { return row.substr(0, 10) == std::string(10, '-'); }
bool IsHeadingRow(const std::string& row) { return CodeOf(row) == "0000" && !IsSeparator(row); }
int Hex2(const std::string& code) { return static_cast<int>(std::stoul(code.substr(0, 2), nullptr, 16)); }
bool IsUnitRow(const Editor& editor, const std::string& code) {
  return code.size() == 4 && code != "0000" && Hex2(code) >= editor.firstUnit && Hex2(code) <= editor.lastUnit;
}
bool IsShapeRow(const Editor& editor, const std::string& code) {
  return code.size() == 4 && Hex2(code) >= editor.firstShape && Hex2(code) <= editor.lastShape;
}

// A section is a unit row, or a run of rows whose codes share their first
// two digits (tool rows, figure rows, shape rows).
bool StartsSection(const Editor& editor, const std::vector<std::string>& rows, std::size_t at) {
  const std::string code = CodeOf(rows[at]);
  if (IsUnitRow(editor, code) || at == 0) return true;
  const std::string before = CodeOf(rows[at - 1]);
  if (IsShapeRow(editor, code) && IsShapeRow(editor, before)) return false;
  return before == "0000" || before.substr(0, 2) != code.substr(0, 2);
}

// The text cut from a row at a field's columns is whole: it does not start
// inside a word of the row, and a word it runs into at its end is its only
// one (a heading longer than its field). Else the word it splits.
std::string SplitWord(const std::string& row, int column, int width) {
  auto at = [&](int c) { return c >= 0 && c < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c)] : ' '; };
  int end = column + width;
  bool splitsStart = at(column - 1) != ' ' && at(column) != ' ';
  bool splitsEnd = at(end - 1) != ' ' && at(end) != ' ';
  if (splitsEnd && !splitsStart) {
    int wordStart = end - 1;
    while (wordStart > column && at(wordStart - 1) != ' ') --wordStart;
    int first = column;
    while (first < end && at(first) == ' ') ++first;
    splitsEnd = wordStart > first;
  }
  if (!splitsStart && !splitsEnd) return {};
  int from = column, to = end;
  while (from > 0 && at(from - 1) != ' ') --from;
  while (to < static_cast<int>(row.size()) && at(to) != ' ') ++to;
  return row.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(std::max(to - from, 0)));
}

class EditorRun {
 public:
  EditorRun(const orvtest::TempRoot& root, const Editor& editor) : editor_(editor) {
    if (editor.module == nullptr) return;
    Link(root, std::string("Edit/") + editor.module + ".so");
    std::string why;
    library_ = platform::Library::Load(std::string("C:\\ORV\\Edit\\") + editor.module + ".dll", &why);
    if (!library_) ADD_FAILURE() << editor.module << ": " << why;
    if (library_) entry_ = library_->ExportAs<char* (*)(const char*)>(editor.entry);
    if (!entry_) ADD_FAILURE() << "no export " << editor.entry;
  }
  std::string Edit(const std::string& text) const {
    if (!entry_) return {};
    char* result = entry_(text.c_str());
    std::string out = result ? result : "";
    std::free(result);
    return out;
  }
  // The IDD of the dialog that choosing the row opens; 0 for none.
  int DialogOf(const std::string& text, std::size_t row) const {
    ui::script::Driver probe;
    probe.Expect(editor_.blockDialog).Select(editor_.blockDialog, static_cast<int>(row));
    Edit(text);
    const std::vector<std::string>& shown = probe.Transcript();
    if (shown.size() < 2 || shown[1].rfind("dialog ", 0) != 0) return 0;
    return std::stoi(shown[1].substr(7));
  }

 private:
  const Editor& editor_;
  std::unique_ptr<platform::Library> library_;
  char* (*entry_)(const char*) = nullptr;
};

// What one block's rows did in its editor.
void RoundTrip(const EditorRun& run, const Editor& editor, const NamedHeadings& named, std::string_view source,
               const Block& block, bool choices, std::set<std::string>& unopened) {
  SCOPED_TRACE(block.origin);
  const std::vector<std::string> rows = RowsOf(block.text);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::string& line = rows[row];
    ASSERT_EQ(line.size(), kLineLength) << "row " << row << " is not a program line: " << line;
    const std::string code = CodeOf(line);
    // A title row heads rows of its own: a section ends with its heading
    // and at least a first row, never with the heading alone.
    if (IsHeadingRow(line)) {
      EXPECT_TRUE(row + 1 < rows.size() && CodeOf(rows[row + 1]) != "0000")
          << "row " << row << ": a title row without a row of its section below it";
    }
    if (code == "0000" || ExceptionFor(source, code)) continue;
    if (StartsSection(editor, rows, row)) {
      EXPECT_TRUE(row > 0 && IsHeadingRow(rows[row - 1])) << "row " << row << " (" << code << ") has no title row above it";
    }
    if (editor.module == nullptr) continue;
    int idd = run.DialogOf(block.text, row);
    if (idd == 0) {
      unopened.insert(code);
      continue;
    }
    ui::script::Driver d;
    d.Expect(editor.blockDialog).Select(editor.blockDialog, static_cast<int>(row)).Expect(idd);
    d.Do([&](ui::script::Screen& screen) {
      auto* dialog = dynamic_cast<editor::LineDialog*>(&screen.dialog());
      if (dialog == nullptr) return;
      for (const editor::LineField& field : dialog->Spec().fields) {
        // A unit's name is shown from the line itself.
        if (field.control == editor::FieldControl::Name) {
          std::string whole = SplitWord(dialog->m_dataLine, field.column, field.width);
          EXPECT_EQ(whole, "") << "row " << row << " (" << code << "): the name at column " << field.column
                               << " width " << field.width << " is cut out of \"" << whole << "\"";
        }
        // A choice field's value is one of its choices: the box shows it.
        if (choices && field.control == editor::FieldControl::Combo &&
            field.source == editor::ChoiceSource::Fixed) {
          const ui::ControlState* box = screen.dialog().FindControl(field.valueId);
          std::string value = Cut(dialog->m_dataLine, field.column, field.width);
          if (box != nullptr && box->visible && !box->items.empty() && !value.empty() && value != "*") {
            EXPECT_GE(box->selection, 0) << "row " << row << " (" << code << "): \"" << value << "\" at column "
                                         << field.column << " is none of the choices of its field";
          }
        }
        if (field.labelId == 0) continue;
        int column = field.labelColumn >= 0 ? field.labelColumn : field.column;
        int width = field.labelColumn >= 0 ? field.labelWidth : field.width;
        std::string whole = SplitWord(dialog->m_titleLine, column, width);
        EXPECT_EQ(whole, "") << "row " << row << " (" << code << "): the heading at column " << column << " width "
                             << width << " is cut out of \"" << whole << "\"\n  title: " << dialog->m_titleLine;
        auto titles = named.find(code);
        if (titles == named.end()) continue;
        std::set<std::string> headings;
        for (const std::string& title : titles->second) headings.insert(Cut(title, column, width));
        std::string shown = Cut(dialog->m_titleLine, column, width);
        EXPECT_TRUE(headings.count(shown)) << "row " << row << " (" << code << "): the heading \"" << shown
                                           << "\" at column " << column << " is none of its control's headings";
      }
    });
    d.Ok().Expect(editor.blockDialog).Ok();
    std::string back = run.Edit(block.text);
    EXPECT_TRUE(d.Finished()) << "row " << row << " (" << code << ")\n" << d.Report();
    std::vector<std::string> backRows = RowsOf(back);
    if (backRows.size() == rows.size()) {
      EXPECT_EQ(backRows[row], line) << "row " << row << " (" << code << ") after OK";
    }
    EXPECT_EQ(back, block.text) << "row " << row << " (" << code << "): the block after OK";
  }
}

// The sources.

std::string Bytes(const std::vector<std::string>& lines) { return blocks::BlockFileBytes(lines); }

std::vector<Block> SourceFile(const orvtest::TempRoot&, const std::string& path) {
  return {{path, orvtest::ReadBytes(orvtest::SourcePath(path))}};
}

std::vector<Block> RealCatalogue(const orvtest::TempRoot&, const std::string& which) {
  blocks::Catalogue catalogue = which == "Mt640Blocks" ? blocks::Mt640Catalogue() : blocks::Mt640ProCatalogue();
  std::vector<Block> out;
  for (const blocks::Template& entry : catalogue.templates)
    out.push_back({which + " template " + entry.code, Bytes(*blocks::TemplateLines(catalogue, entry))});
  return out;
}

// A stand-in block library: "MatrixIBlocks BAU.IBA 1 4" writes the common
// block in mode 1, the end block in mode 4 and a block per button of its
// mode 0 dialog.
std::vector<Block> StandinLibrary(const orvtest::TempRoot& root, const std::string& what) {
  std::istringstream words(what);
  std::string name, file;
  words >> name >> file;
  std::vector<int> modes;
  for (int mode; words >> mode;) modes.push_back(mode);
  root.Write("TMP/.keep", "");
  Link(root, "Edit/" + name + ".so");
  std::string why;
  auto library = platform::Library::Load("C:\\ORV\\Edit\\" + name + ".dll", &why);
  if (!library) {
    ADD_FAILURE() << why;
    return {};
  }
  auto baustein = library->ExportAs<int (*)(int)>("Baustein");
  std::vector<Block> out;
  auto written = [&](const std::string& origin) {
    out.push_back({name + " " + origin, root.Read("TMP/" + file)});
    root.Write("TMP/" + file, "");
  };
  for (int mode : modes) {
    EXPECT_EQ(baustein(mode), 1) << name << " mode " << mode;
    written("mode " + std::to_string(mode));
  }
  std::vector<std::pair<int, std::string>> buttons;
  {
    ui::script::Driver d;
    d.Expect(100).Do([&](ui::script::Screen& screen) {
      for (const ui::ControlState& control : screen.dialog().Controls())
        if (control.kind == ui::ControlKind::PushButton && control.id != ui::IDCANCEL)
          buttons.emplace_back(control.id, control.text);
    });
    d.Cancel();
    baustein(0);
  }
  for (auto [id, text] : buttons) {
    ui::script::Driver d;
    d.Expect(100).Click(id);
    EXPECT_EQ(baustein(0), 1) << name << " " << text;
    EXPECT_TRUE(d.Finished()) << d.Report();
    written("button " + text);
  }
  return out;
}

// A CAM road of `make run`: "model picks script macro program [start]", the
// step's drawing, pick script and dialog script, the macro it saves, and the
// program it writes: "-" for none to open (the Matrix I program file is
// binary), a file below the root, or "MAD" for a road that converts its
// program file, which is then taken through the MAD converter instead: that
// one keeps the encoder's file, a 250-byte header and the program text.
std::vector<Block> RoadMacro(const orvtest::TempRoot& root, const std::string& what) {
  std::istringstream words(what);
  std::string model, picks, script, macro, program, start;
  words >> model >> picks >> script >> macro >> program;
  std::getline(words, start);
  for (const char* folder : {"Edit", "Zava", "KONVERT", "Common", "Grafik"}) root.LinkFromBuild(folder);
  root.Write("TMP/.keep", "");
  // The saved macro that the T Plus step loads.
  root.Write("Tplus/tplus_welle.tba", orvtest::ReadBytes(orvtest::SourcePath("samples/cam/tplus_welle.tba")));
  std::string steps = orvtest::ReadBytes(orvtest::SourcePath("samples/cam/" + script));
  if (program == "MAD") {
    const std::string mzkChosen = "expect 15000 checked\n";
    std::size_t format = steps.find(mzkChosen);
    EXPECT_NE(format, std::string::npos) << script << " chooses no output format";
    if (format != std::string::npos) steps.insert(format + mzkChosen.size(), "click 15001\n");
  }
  root.Write("road.script", steps);
  orvtest::CommandRun run = orvtest::RunOrv("cam" + start + " --model " + orvtest::ShellQuote(orvtest::SourcePath("samples/cam/" + model)) +
                                            " --picks " + orvtest::ShellQuote(orvtest::SourcePath("samples/cam/" + picks)) +
                                            " --script " + (root / "road.script"));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::vector<Block> out{{"the road's macro " + macro, root.Read(macro)}};
  auto programText = [&](const std::string& path, const std::string& bytes) {
    out.push_back({"the road's program " + path, bytes.substr(std::min<std::size_t>(250, bytes.size())), true});
  };
  if (program == "MAD") {
    for (const auto& [path, bytes] : root.Snapshot())
      if (path.size() > 4 && path.substr(path.size() - 4) == ".MAD") programText(path, bytes);
    EXPECT_EQ(out.size(), 2u) << "the program file of the road";
  } else if (program != "-") {
    programText(program, root.Read(program));
  }
  return out;
}

// A block of samples/edit/ as the edit steps of `make run` write it back:
// "matrix_i m_code" runs `orv edit matrix_i` on m_code_block.txt with
// m_code.script.
std::vector<Block> EditedSample(const orvtest::TempRoot& root, const std::string& what) {
  std::istringstream words(what);
  std::string editor, name;
  words >> editor >> name;
  Link(root, std::string("Edit/") + EditorNamed(editor).module + ".so");
  root.Write("block.txt", orvtest::ReadBytes(orvtest::SourcePath("samples/edit/" + name + "_block.txt")));
  orvtest::CommandRun run = orvtest::RunOrv("--root " + root.path() + " edit " + editor + " " + (root / "block.txt") +
                                            " --script " + orvtest::ShellQuote(orvtest::SourcePath("samples/edit/" + name + ".script")));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  return {{"samples/edit/" + name + "_block.txt edited by its script", root.Read("block.txt")}};
}

struct Source {
  friend void PrintTo(const Source& s, std::ostream* os) { *os << s.name; }
  const char* name;
  const char* editor;
  std::vector<Block> (*blocks)(const orvtest::TempRoot&, const std::string&);
  const char* what;
  bool program = false;  // opened unit by unit
  // Why its choice fields may hold values their lists lack; nullptr: they
  // may not.
  const char* choicesLeft = nullptr;
};

const Source kSources[] = {
    {"flansch", "matrix_i", SourceFile, "samples/matrix_i/flansch.txt", true},
    {"matrix_t_welle", "matrix_i", SourceFile, "samples/matrix_t/welle.txt", true},
    {"drehteil", "mt640pro", SourceFile, "samples/mt640pro/drehteil.txt", true},
    {"platte", "smart_m", SourceFile, "samples/m32/platte.txt", true,
     "the M32 encoder reads a Linie R's column 77 as a length and a G code as any number; the milling editor "
     "offers OFFEN and GESCHL there and a few G codes"},
    {"t640_welle", "t_plus", SourceFile, "samples/t640/welle.txt", true,
     "the 640T encoder takes the shape word CTR, which the T Plus editor's list lacks"},
    {"edit_m_code", "matrix_i", SourceFile, "samples/edit/m_code_block.txt"},
    {"edit_free_contour", "matrix_i", SourceFile, "samples/edit/free_contour_block.txt"},
    {"edit_tool_lines", "matrix_i", SourceFile, "samples/edit/tool_lines_block.txt"},
    {"edit_manual_program", "mt640pro", SourceFile, "samples/edit/manual_program_block.txt"},
    {"edit_t2_bar", "t2", SourceFile, "samples/edit/t2_bar_block.txt"},
    {"tplus_macro", "t_plus", SourceFile, "samples/cam/tplus_welle.tba"},
    {"edited_m_code", "matrix_i", EditedSample, "matrix_i m_code"},
    {"edited_free_contour", "matrix_i", EditedSample, "matrix_i free_contour"},
    {"edited_tool_lines", "matrix_i", EditedSample, "matrix_i tool_lines"},
    {"edited_manual_program", "mt640pro", EditedSample, "mt640pro manual_program"},
    {"edited_t2_bar", "t2", EditedSample, "t2 t2_bar"},
    {"mt640pro_blocks", "mt640pro", RealCatalogue, "Mt640ProBlocks"},
    {"mt640_blocks", "none", RealCatalogue, "Mt640Blocks"},
    {"matrix_i_blocks", "matrix_i", StandinLibrary, "MatrixIBlocks BAU.IBA 1 4"},
    {"smart_t_blocks", "matrix_i", StandinLibrary, "SmartTBlocks BAU.TBA 1 4"},
    {"t_plus_blocks", "t_plus", StandinLibrary, "TPlusBlocks BAU.TBA 1 5"},
    {"matrix_m_blocks", "smart_m", StandinLibrary, "MatrixMBlocks BAU.MBA 1 4 12"},
    {"m_plus_blocks", "smart_m", StandinLibrary, "MPlusBlocks BAU.MBA 1 4 12"},
    {"tplus_road", "t_plus", RoadMacro, "welle.dxf tplus_welle.picks tplus_welle.script Tplus/Welle.tba - tplus"},
    {"tplus_program_road", "t_plus", RoadMacro,
     "welle.dxf tplus_welle.picks tplus_programm.script Tplus/Welle.tba MAD"},
    {"matrix_i_road", "matrix_i", RoadMacro,
     "stirnseite.dxf matrix_i_bohren.picks matrix_i_bohren.script Matrix_I/Bohren.iba -"},
    {"mplus_road", "smart_m", RoadMacro, "stirnseite.dxf mplus_bohren.picks mplus_bohren.script Mplus/Bohren.mba MAD"},
    {"smart_t_road", "matrix_i", RoadMacro,
     "welle.dxf tplus_welle.picks smart_t_welle.script Smart_T/Welle.tba 4711.pbf"},
};

// A program as the blocks it was joined from: each unit with the title and
// separator rows right above it, up to the next unit's. (In a list of
// several units the Matrix I editor heads every unit line with the first
// unit's title row, so a program is opened block by block, as the add-ins
// hand their blocks to the editors.)
std::vector<Block> UnitBlocks(const Editor& editor, const Block& program) {
  const std::vector<std::string> rows = RowsOf(program.text);
  std::vector<std::size_t> starts;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (!IsUnitRow(editor, CodeOf(rows[row]))) continue;
    std::size_t start = row;
    while (start > 0 && CodeOf(rows[start - 1]) == "0000") --start;
    starts.push_back(starts.empty() ? 0 : start);
  }
  if (starts.empty()) return {program};
  starts.push_back(rows.size());
  std::vector<Block> blocks;
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    Block block{program.origin + " unit block " + std::to_string(i), ""};
    for (std::size_t row = starts[i]; row < starts[i + 1]; ++row) block.text += rows[row] + "\n";
    blocks.push_back(block);
  }
  return blocks;
}

class ShippedRows : public ::testing::TestWithParam<Source> {};

TEST_P(ShippedRows, ConfirmUnchangedUnderWholeHeadings) {
  const Source& source = GetParam();
  const Editor& editor = EditorNamed(source.editor);
  orvtest::TempRoot root;
  std::vector<Block> read = source.blocks(root, source.what), blocks;
  for (const Block& block : read) {
    if (!block.program && !source.program) {
      blocks.push_back(block);
      continue;
    }
    for (Block& unit : UnitBlocks(editor, block)) blocks.push_back(unit);
  }
  ASSERT_FALSE(blocks.empty());
  EditorRun run(root, editor);
  const NamedHeadings named = editor.named ? editor.named() : NamedHeadings{};
  std::set<std::string> unopened;
  for (Block& block : blocks) {
    EXPECT_FALSE(block.text.empty()) << block.origin;
    // The callers hand the editors the block's lines ended by LF, without
    // the block file's closing "*".
    std::vector<std::string> rows = RowsOf(block.text);
    if (!rows.empty() && rows.back() == "*") rows.pop_back();
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    block.text = text;
    RoundTrip(run, editor, named, source.name, block, source.choicesLeft == nullptr, unopened);
  }
  std::string list;
  for (const std::string& code : unopened) list += " " + code;
  EXPECT_EQ(list, "") << "rows whose code opens no dialog in the " << editor.name << " editor";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedRows, ::testing::ValuesIn(kSources),
                         [](const ::testing::TestParamInfo<Source>& info) { return std::string(info.param.name); });

}  // namespace
