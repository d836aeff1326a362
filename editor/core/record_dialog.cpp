#include "editor/core/record_dialog.h"

#include <vector>

namespace editor {
namespace {
std::vector<RegisteredRecordDialog>& Registry() {
  static std::vector<RegisteredRecordDialog> registry;
  return registry;
}
}  // namespace

void AddRecordDialog(std::string_view className, int idd, RecordDialogFactory make) {
  for (RegisteredRecordDialog& entry : Registry())
    if (entry.className == className) {
      entry = {className, idd, std::move(make)};
      return;
    }
  Registry().push_back({className, idd, std::move(make)});
}

const RegisteredRecordDialog* FindRecordDialog(std::string_view className) {
  for (const RegisteredRecordDialog& entry : Registry())
    if (entry.className == className) return &entry;
  return nullptr;
}

}  // namespace editor
