#include "encoder/core/program_file.h"

#include <algorithm>
#include <exception>

#include "platform/diagnostic.h"
#include "platform/files.h"

namespace encoder {

std::string ProgramFilePath(std::string_view outputPath, std::string_view extension) {
  std::string path(outputPath.substr(0, outputPath.size() < 3 ? 0 : outputPath.size() - 3));
  path += extension;
  return path;
}

namespace {

std::string_view SectionOf(const ProgramSections& sections, Section section) {
  switch (section) {
    case Section::Setup: return sections.setup;
    case Section::Records: return sections.records;
    case Section::Layout: return sections.layout;
  }
  return {};
}

const char* NameOf(Section section) {
  switch (section) {
    case Section::Setup: return "setup block";
    case Section::Records: return "record data";
    case Section::Layout: return "layout list";
  }
  return "";
}

void Fail(const EncodeContext& context, const std::string& path, const std::string& why) {
  platform::Diagnostic(std::string(context.format.library) + ": no program file written to " + path + ": " + why);
}

}  // namespace

std::optional<std::string> AssembleProgramFile(const HeaderLayout& header, std::string_view name,
                                               const ProgramSections& sections, std::string* why) {
  std::string file(header.size, '\0');
  for (const HeaderByte& b : header.constants)
    if (b.at < file.size()) file[b.at] = static_cast<char>(b.value);
  std::string_view cut = name.substr(0, std::min<std::size_t>(name.size(), header.nameWidth));
  file.replace(header.nameAt, cut.size(), cut);
  for (const LengthField& field : header.lengths) {
    std::size_t length = SectionOf(sections, field.section).size();
    if (field.bytes < sizeof length && length >> (8 * field.bytes) != 0) {
      if (why != nullptr)
        *why = std::string(NameOf(field.section)) + " of " + std::to_string(length) +
               " bytes does not fit the header's " + std::to_string(8 * field.bytes) + "-bit length field";
      return std::nullopt;
    }
    for (int i = 0; i < field.bytes; ++i) file[field.at + i] = static_cast<char>(length >> (8 * i));
  }
  file.reserve(file.size() + sections.setup.size() + sections.records.size() + sections.layout.size());
  file.append(sections.setup).append(sections.records).append(sections.layout);
  return file;
}

bool WriteProgramFile(const EncodeContext& context, std::string_view name, std::string_view outputPath,
                      std::string_view layout) {
  const ControlFormat& format = context.format;
  std::string path = ProgramFilePath(outputPath, format.extension);
  if (context.records.empty()) {
    Fail(context, path, "the program text has no line that gives a record");
    return false;
  }
  std::string why;
  std::optional<std::string> file =
      AssembleProgramFile(format.header, name, {format.setupBlock, context.records, layout}, &why);
  if (!file) {
    Fail(context, path, why);
    return false;
  }
  if (!platform::WriteFileWhole(path, *file, &why)) {
    Fail(context, path, "the file cannot be written: " + why);
    return false;
  }
  return true;
}

void RunEncoderExport(const ControlFormat& format, const RecordDispatch& dispatch, std::string_view text,
                      std::string_view name, std::string_view outputPath) {
  EncodeContext context(format);
  RunEncoderExport(context, dispatch, text, name, outputPath, nullptr);
}

void RunEncoderExport(EncodeContext& context, const RecordDispatch& dispatch, std::string_view text,
                      std::string_view name, std::string_view outputPath, const std::string* layout) {
  const ControlFormat& format = context.format;
  try {
    dispatch.EncodeText(context, text);
    WriteProgramFile(context, name, outputPath, layout != nullptr ? std::string_view(*layout) : std::string_view());
  } catch (const std::exception& e) {
    platform::Diagnostic(std::string(format.library) + ": no program file written: " + e.what());
  } catch (...) {
    platform::Diagnostic(std::string(format.library) + ": no program file written");
  }
}

}  // namespace encoder
