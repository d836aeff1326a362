// What a reader takes a file for, and the most bytes a file of that kind may
// have. The caps stand far above any real file of the kind: they are there so
// that no read of a huge or hostile file allocates without bound.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

enum class FileKind {
  kDrawing,        // a DXF model
  kScript,         // pick scripts and UI scripts
  kProgramText,    // a program's text, as the encoders take it
  kBlockText,      // block texts: editor input, macros, block templates
  kHandOver,       // the add-ins' request, hand-over and result files
  kConfiguration,  // ORV.cfg, Fraesen.opt, the machine lists
  kLanguage,       // the language text files
  kMachineData,    // tool-data and material files copied from a machine
  kProgramFile,    // binary program files and their MZK form
};

std::uintmax_t MostBytes(FileKind kind);
// "more than the 1 GB a drawing may have": said of a file that reports no
// size and held more.
std::string MoreThanCap(FileKind kind);
// "30 GB, more than the 1 GB a drawing may have" for a file of `size` bytes
// over its kind's cap; "" within it.
std::string TooLarge(std::uintmax_t size, FileKind kind);
// "30 GB", "1.5 MB", "812 bytes": whole units where exact, else one decimal
// rounded up, so a size over a cap never reads as the cap.
std::string SizeText(std::uintmax_t size);

}  // namespace platform
