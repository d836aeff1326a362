// CimcoConverterStart: rewrites a program file of M Plus, M32, T Plus, T32 or
// T2 as the MZK file beside it, and deletes the program file once the MZK
// file is in place.
#include <exception>
#include <optional>
#include <string>

#include "converter/mzk_converters.h"
#include "converter/mzk_file.h"
#include "converter/program_file.h"
#include "converter/report.h"
#include "orv/abi.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"
#include "ui/module.h"

namespace {

using converter::Report;

void ConvertProgramFile(std::string_view programPath, std::string_view controlName) {
  const converter::CimcoControl* control = converter::FindCimcoControl(controlName);
  if (control == nullptr) {
    Report("unknown control name \"" + std::string(controlName) + "\"; nothing converted");
    return;
  }
  if (!converter::HasProgramExtension(programPath, *control)) {
    Report(std::string(programPath) + " is not a " + std::string(control->extension) + " program file of " +
           std::string(control->name) + "; nothing converted");
    return;
  }
  std::string programFile = platform::MapPath(programPath);
  std::string folder = platform::FolderOrCurrent(programFile);
  // Conversions in one folder run one after the other, whoever calls: the
  // second of two on the same program file then finds it gone and changes
  // nothing, instead of making the first one's MZK file the backup.
  platform::FolderLock lock(folder, platform::FolderLock::Wait::kUntilFree);
  if (!lock.Held()) {
    Report("cannot lock " + folder + ": " + lock.Why() + "; nothing converted");
    return;
  }
  // The program file is read before anything else is touched.
  std::string mzk;
  {
    std::string why;
    std::optional<std::string> bytes = platform::ReadFile(programFile, platform::FileKind::kProgramFile, &why);
    if (!bytes) {
      Report("cannot read the program file " + programFile + ": " + why + "; nothing converted");
      return;
    }
    // The reading takes the header's numbers as they stand: a file they do
    // not fit is no program file of this control.
    if (std::string why = converter::ProgramFileMismatch(control->header, *bytes); !why.empty()) {
      Report(std::string(programPath) + ": " + why + "; nothing converted");
      return;
    }
    mzk = control->convert(programPath, *bytes);
  }
  if (!converter::PlaceMzkFile(programFile, mzk)) return;
  if (!platform::DeleteFile(programFile)) Report("cannot delete the program file " + programFile);
}

}  // namespace

ORV_EXPORT char* CimcoConverterStart(const char* programPath, const char* controlName) {
  ui::ModuleScope scope;  // the backup message box is this library's
  try {
    ConvertProgramFile(orv::ArgumentString(programPath), orv::ArgumentString(controlName));
  } catch (const std::exception& e) {
    Report(std::string("nothing converted: ") + e.what());
  }
  return orv::NewResultString("");
}
