// What one CAM link add-in is made of: the engine (entry, block dialog,
// request file, pickers, result file, merge, macro file) is the same for
// every control; a profile holds what differs, as data and a few rule
// functions.
//
// An add-in library is the engine plus one profile, handed to RunAddIn from
// its m_main. A related add-in (Smart T of T Plus, for instance) starts from
// its parent's profile and replaces what differs: its folders and files, its
// keyword table, its merge rules; tables it shares it points to, not copies.
// Fields a future add-in needs and no current one has join this struct then,
// with the value that keeps the existing profiles as they are.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texts.h"

namespace camlink {

struct MergeRows;
struct MergeRecord;
class BlockOptions;

// Unit numbers from first to last, both included.
struct UnitRange {
  int first;
  int last;
  bool Holds(int unit) const { return unit >= first && unit <= last; }
};
bool InRanges(std::span<const UnitRange> ranges, int unit);

// A set of plane words written "PLA|pla", compared case-sensitively;
// nullptr stands for any word.
bool InPlaneSet(const char* planes, std::string_view word);

// One keyword of the request file: the picker kind it stands for and the
// unit and plane words for which the block dialog writes it.
struct RequestRow {
  const char* keyword;
  int kind;
  UnitRange units;
  const char* planes;
};

// Which picking option of the block dialog a unit offers, read while a block
// template is taken in: the box is shown when the unit's plane word is in
// `planes`.
enum class UnitOptions { Transitions, XyOutput, None };
struct OptionRow {
  UnitRange units;
  UnitOptions options;
  const char* planes;
};

// The shape row code of a unit on a plane (nullptr: any plane word); the
// first row that fits decides.
struct ShapeCodeRow {
  UnitRange units;
  const char* code;
  const char* planes = nullptr;
};

struct MacroNameRow {
  int unit;
  int textId;
};

// A picker: appends its records to the result text, returns the host's
// chaining result. The name it gives the host is the add-in's (nullptr: the
// picker's own), and so is the order of the values of its records (nullptr:
// the picker's own).
using Picker = int (*)();
using ValueOrder = void (*)(std::vector<double>& values);
struct PickerRow {
  int kind;
  Picker picker;
  const char* name = nullptr;
  ValueOrder order = nullptr;
};

struct TextRange {
  int first;
  int last;
};

// Writes the shape rows of one result record (the merge walk of the result
// dialog calls it once per value line).
using ShapeRowRules = void (*)(MergeRows& rows, const MergeRecord& record);
// Writes a record's fields into the block's unit row, before its shape rows.
using UnitRowRules = void (*)(MergeRows& rows, const MergeRecord& record);

// Who puts a fresh copy of the block before each further chain of a result:
// the merge walk at every chain mark, or the profile's shape row rules.
enum class ChainCopies { EachChain, ByRules };

// A format of the output dialog: the converter that turns the program file
// into it.
struct ConverterRow {
  const char* library;
  const char* exportName;
};

struct AddInProfile {
  const char* controlName;    // "Tplus": the request loop's control name
  const char* controlFolder;  // created by m_main: "C:\ORV\Tplus"
  const char* macroFolder;    // file dialogs start here: "C:\ORV\Tplus\"
  const char* macroExtension; // "tba"
  int macroFilterText;        // the file dialogs' filter
  const char* defaultMacroName;
  std::span<const MacroNameRow> macroNames;

  const char* blockTemplateFile;
  const char* requestFile;
  const char* handOverWritten;  // the name the block dialog writes
  const char* handOverRead;     // the name the result dialog reads
  const char* resultFile;

  const char* blockLibrary;
  const char* blockExport;
  const char* blockEditor;
  const char* editorExport;

  int mainResult;

  // The macro manager: the stand-alone editor program (tested for under one
  // name, started under another) and the file it is handed.
  const char* editorTempFile;
  const char* editorProgramTested;
  const char* editorProgramStarted;
  // The block library's modes for the program's common-unit and end blocks,
  // and the end unit's code, renumbered in the joined program.
  int commonBlockMode;
  int endBlockMode;
  const char* endUnitCode;

  // Program output: the machine list, the program file and its encoder, and
  // the converters by the output dialog's format (none: no conversion).
  const char* machineListFile;
  const char* programExtension;
  const char* programNumberPreset;
  const char* programName;
  const char* defaultOutputPath;
  const char* encoder;
  const char* encoderExport;
  std::span<const ConverterRow> converters;
  // The output dialog's message for a folder that does not exist: a text
  // whose two %s take the machine list and the folder (0: the built-in
  // sentence).
  int missingFolderText = 0;

  // Units whose row decides the request and the merge (the result dialog's
  // own, when given), and the units of the rows from which a block
  // template's rows are no longer taken.
  std::span<const UnitRange> requestUnits;
  std::span<const UnitRange> templateStopUnits;
  // Codes that stop a block template's rows as well.
  std::span<const std::string_view> templateStopCodes = {};
  // The plane word of a unit row.
  std::string (*planeWord)(int unit, std::string_view text);
  std::span<const OptionRow> options;
  // The picking options of the block dialog; nullptr: the turning check boxes
  // of `options`.
  std::unique_ptr<BlockOptions> (*blockOptions)() = nullptr;

  std::span<const RequestRow> requests;
  std::span<const PickerRow> pickers;

  std::span<const ShapeCodeRow> shapeCodes;
  ShapeRowRules shapeRows;
  std::span<const UnitRange> resultUnits = {};
  std::size_t resultValuesMost = 7;  // values kept of a value line
  UnitRowRules unitRowFields = nullptr;
  ChainCopies chainCopies = ChainCopies::EachChain;
  // The line after an [INDEX] keyword holds the index angles (the milling
  // add-ins); elsewhere the keyword is passed over and the record kind stays.
  bool indexAngles = false;

  std::span<const TextRange> textRanges;
  std::span<const platform::BuiltinText> texts;
  // The parent add-in's texts, for the ids this one has no text of its own.
  std::span<const platform::BuiltinText> parentTexts = {};

  // The macro manager's bitmaps on its move buttons.
  int upBitmap = 7001;
  int downBitmap = 7000;
};

}  // namespace camlink
