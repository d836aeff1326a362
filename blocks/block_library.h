// The frame of a block template library: what one library declares about
// itself, its start-up, and its two exports. Mt640ProBlocks and Mt640Blocks
// are each this frame with their own description.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/block_catalogue.h"
#include "platform/texts.h"

namespace blocks {

// A template button of the dialog, at place p of row r.
struct ButtonSpec {
  int id;
  int row;    // 1 to 5
  int place;  // from 1
  int textId;
  bool camEnabled;
};

struct BlockLibrary {
  int lastTextId;                // the texts are ids 1301 to this
  const char* endTemplate;       // the END block's code
  int endMode;                   // the BauZava mode that writes it
  std::span<const ButtonSpec> ownButtons;      // row 1 and any extra of the library
  std::span<const platform::BuiltinText> ownTexts;  // German defaults of those
  Catalogue catalogue;
};

inline constexpr int kFirstTextId = 1301;
inline constexpr const char* kCommonUnitTemplate = "0100";

// The application object's start-up: configuration, texts, dialog template.
void StartBlockLibrary(const BlockLibrary& library);

// The exports, under this library's module. The result of the last block
// write while the library is loaded (0 before the first).
int Baustein(int mode);
int BauZava(int mode);

// For the dialog and tests.
const BlockLibrary& Library();
const std::string& Text(int id);
// Every template button: rows 2 to 5 of the frame and the library's own.
std::vector<ButtonSpec> AllButtons(const BlockLibrary& library);
// The German defaults: the frame's and the library's own.
std::vector<platform::BuiltinText> BuiltinTexts(const BlockLibrary& library);
// Writes a template by its code into the block template file; 1 written, 0 not.
int WriteBlock(std::string_view code);
// Records the result of a block write and returns it.
int SetBlockWritten(int written);

}  // namespace blocks
