#include "encoder/t640/t640_format.h"

#include "encoder/core/program_file.h"

namespace t640 {
namespace {

constexpr encoder::HeaderByte kHeaderBytes[] = {{32, 0x17}, {44, 0x01}, {136, 0x01}};
constexpr encoder::LengthField kLengths[] = {{160, 2, encoder::Section::Setup},
                                             {164, 2, encoder::Section::Records},
                                             {168, 2, encoder::Section::Layout}};

std::string SetupBlock() {
  std::string block(250, '\0');
  block[21] = block[45] = '\xC0';
  for (int at : {68, 94, 120, 146, 172, 198}) block[static_cast<std::size_t>(at)] = '\x3F';
  return block;
}

}  // namespace

const encoder::ControlFormat& T640Format() {
  static const std::string setup = SetupBlock();
  static const encoder::ControlFormat format{
      .library = "T640Encoder",
      .extension = "T6M",
      .record = {.size = 50,
                 .order = encoder::ByteOrder::LittleEndian,
                 .kindAt = 0,
                 .subKindAt = -1,
                 .presenceAt = 4,
                 .presenceBytes = 2},
      .header = {.size = 250, .constants = kHeaderBytes, .nameAt = 80, .nameWidth = 56, .lengths = kLengths},
      .keywords = {},
      .lengthScale = 1000,
      .setupBlock = setup,
  };
  return format;
}

void EncodeProgram(std::string_view text, std::string_view name, std::string_view outputPath) {
  T640Context context;
  encoder::RunEncoderExport(context, T640Dispatch(), text, name, outputPath, &context.LayoutList);
}

}  // namespace t640
