// The program file: the header of the control, then its setup block, the
// records and its layout list, with nothing between or after them.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "encoder/core/context.h"
#include "encoder/core/dispatch.h"

namespace encoder {

// The output path with its last three characters (all of it when shorter)
// replaced by the extension: "x\4711.pbf" gives "x\4711.PBF".
std::string ProgramFilePath(std::string_view outputPath, std::string_view extension);

struct ProgramSections {
  std::string_view setup;
  std::string_view records;
  std::string_view layout;
};

// The whole file, or nothing (with the reason) when a section is too long
// for its length field.
std::optional<std::string> AssembleProgramFile(const HeaderLayout& header, std::string_view name,
                                               const ProgramSections& sections, std::string* why);

// Writes the file of the context's records as a whole at the program file
// path, so that a failure leaves an earlier file as it was. Without records,
// or when it cannot write, it writes nothing and says why in one diagnostic
// line. True when the file was written.
bool WriteProgramFile(const EncodeContext& context, std::string_view name, std::string_view outputPath,
                      std::string_view layout = {});

// One call of an encoder export: a fresh context, every line of the text,
// the program file. Nothing escapes it; failures become diagnostic lines.
void RunEncoderExport(const ControlFormat& format, const RecordDispatch& dispatch, std::string_view text,
                      std::string_view name, std::string_view outputPath);

// The same in a context the encoder made fresh for the call (one of its own,
// with more state); `layout`, when given, is the layout list the records
// left in it, read once the last line is encoded.
void RunEncoderExport(EncodeContext& context, const RecordDispatch& dispatch, std::string_view text,
                      std::string_view name, std::string_view outputPath, const std::string* layout);

}  // namespace encoder
