#include "standins/blocks/standin_blocks.h"

#include "blocks/block_file.h"
#include "blocks/mt640pro_templates.h"
#include "platform/diagnostic.h"
#include "ui/dialog.h"
#include "ui/module.h"

namespace standins {

namespace {

constexpr int kDialogId = 100;
constexpr int kFirstButton = 1000;

int g_lastWrite = 0;

int Write(const StandinBlockLibrary& library, const Lines& lines) {
  for (const std::string& line : lines)
    if (line.size() != blocks::kLineLength) {
      platform::Diagnostic("block library: a template line is not " + std::to_string(blocks::kLineLength) +
                           " characters long");
      return g_lastWrite = 0;
    }
  return g_lastWrite = blocks::WriteBlockFile(lines, library.file) ? 1 : 0;
}

class DLG_Zyklen : public ui::Dialog {
 public:
  explicit DLG_Zyklen(const StandinBlockLibrary& library) : Dialog(kDialogId), library_(library) {
    for (std::size_t i = 0; i < library.buttons.size(); ++i)
      On(kFirstButton + static_cast<int>(i), ui::Notify::Clicked, [this, i] {
        Write(library_, library_.buttons[i].lines());
        EndDialog(ui::IDOK);
      });
  }

 private:
  const StandinBlockLibrary& library_;
};

// The dialog's template, made for the library's buttons once.
void RegisterDialog(const StandinBlockLibrary& library) {
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::vector<ui::ControlTemplate> controls;
  int x = 7;
  for (std::size_t i = 0; i < library.buttons.size(); ++i, x += 55)
    controls.push_back({kFirstButton + static_cast<int>(i), ui::ControlKind::PushButton, x, 7, 50, 14,
                        library.buttons[i].name});
  controls.push_back({ui::IDCANCEL, ui::ControlKind::DefPushButton, x, 7, 50, 14, "Abbruch"});
  const ui::DialogTemplate dialog{kDialogId, "Zyklen", x + 57, 28, controls};
  ui::RegisterTemplates(ui::ThisModule(), std::span(&dialog, 1));
}

}  // namespace

std::string Row(std::string_view code, std::initializer_list<std::pair<int, std::string_view>> fields) {
  std::string row(blocks::kTextColumns, ' ');
  for (auto [column, text] : fields) {
    std::size_t at = static_cast<std::size_t>(column);
    if (at < row.size()) row.replace(at, std::min(text.size(), row.size() - at), text.substr(0, row.size() - at));
  }
  return row + std::string(code);
}

std::string Separator() { return blocks::SeparatorLine(); }

Lines MatrixTemplate(std::string_view code) {
  blocks::Catalogue catalogue = blocks::Mt640ProCatalogue();
  const blocks::Template* entry = blocks::FindTemplateByCode(catalogue, code);
  std::optional<Lines> lines;
  if (entry) lines = blocks::TemplateLines(catalogue, *entry);
  return lines.value_or(Lines{});
}

Lines WithNineColumnFaceTools(Lines lines) {
  struct Move {
    std::size_t from, to;
  };
  // Approach X and Y, pattern, Z feed, plunge Z, radial plunge.
  constexpr Move kMoves[] = {{35, 35}, {47, 44}, {59, 53}, {71, 62}, {83, 89}, {95, 98}};
  constexpr std::size_t kFrom = 35, kEnd = 107, kOldWidth = 12, kNewWidth = 9;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    bool toolRow = line.compare(blocks::kTextColumns, 4, "B200") == 0;
    bool toolTitle = i + 1 < lines.size() && line.compare(0, 4, "SNr.") == 0 &&
                     lines[i + 1].compare(blocks::kTextColumns, 4, "B200") == 0;
    if (!toolRow && !toolTitle) continue;
    std::string moved(kEnd - kFrom, ' ');
    for (auto [from, to] : kMoves) {
      std::string value = line.substr(from, kOldWidth);
      value.erase(value.find_last_not_of(' ') + 1);
      moved.replace(to - kFrom, std::min(value.size(), kNewWidth), value.substr(0, kNewWidth));
    }
    if (toolTitle) {
      moved.replace(71 - kFrom, 8, "EINTAUCH");
      moved.replace(80 - kFrom, 7, "EIN-ZYK");
    }
    line.replace(kFrom, kEnd - kFrom, moved);
  }
  return lines;
}

int RunBlockExport(const StandinBlockLibrary& library, int mode) {
  ui::ModuleScope scope;
  RegisterDialog(library);
  if (mode == 0) {
    DLG_Zyklen dialog(library);
    dialog.DoModal();
  } else if (mode == 1) {
    Write(library, library.common());
  } else if (mode == library.endMode) {
    Write(library, library.end());
  } else if (mode == 12 && library.index) {
    Write(library, library.index());
  }
  return g_lastWrite;
}

}  // namespace standins
