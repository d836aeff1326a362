// The front end of the process, the modal stack, and the requests that
// message boxes and file dialogs make of it.
#include "ui/front_end.h"

#include <algorithm>

#include "platform/diagnostic.h"
#include "platform/paths.h"
#include "ui/dialog_impl.h"
#include "ui/module.h"

namespace ui {

namespace {
FrontEnd* g_frontEnd = nullptr;
std::vector<Dialog*>& Stack() {
  static std::vector<Dialog*>* stack = new std::vector<Dialog*>;
  return *stack;
}
}  // namespace

FrontEnd::~FrontEnd() = default;

FrontEnd* SetFrontEnd(FrontEnd* frontEnd) {
  FrontEnd* previous = g_frontEnd;
  g_frontEnd = frontEnd;
  return previous;
}

FrontEnd* CurrentFrontEnd() { return g_frontEnd; }

std::vector<Dialog*> OpenDialogs() { return Stack(); }

void PushModal(Dialog* dialog) { Stack().push_back(dialog); }

void PopModal(Dialog* dialog) {
  auto& stack = Stack();
  auto it = std::find(stack.begin(), stack.end(), dialog);
  if (it != stack.end()) stack.erase(it);
}

// ---- keys ----

KeyStroke KeyForCharacter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u >= '0' && u <= '9') return {u, false, c};
  if (u >= 'A' && u <= 'Z') return {u, true, c};
  if (u >= 'a' && u <= 'z') return {u - 0x20, false, c};
  switch (c) {
    case ' ': return {VK_SPACE, false, c};
    case '.': return {VK_OEM_PERIOD, false, c};
    case ',': return {VK_OEM_COMMA, false, c};
    case '-': return {VK_OEM_MINUS, false, c};
    case '+': return {VK_OEM_PLUS, false, c};
    default: return {VK_PACKET, false, c};
  }
}

char CharacterForKey(int vk, bool shift) {
  if (vk >= '0' && vk <= '9') return static_cast<char>(vk);
  if (vk >= 'A' && vk <= 'Z') return static_cast<char>(shift ? vk : vk + 0x20);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_OEM_PERIOD:
    case VK_DECIMAL: return '.';
    case VK_OEM_COMMA: return ',';
    case VK_OEM_MINUS:
    case VK_SUBTRACT: return '-';
    case VK_OEM_PLUS:
    case VK_ADD: return '+';
    case VK_MULTIPLY: return '*';
    case VK_DIVIDE: return '/';
    default: return 0;
  }
}

// ---- message boxes ----

std::vector<int> MessageBoxRequest::Buttons() const {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int MessageBoxRequest::DefaultButton() const {
  std::vector<int> buttons = Buttons();
  std::size_t index = (style & MB_DEFMASK) >> 8;
  return buttons[index < buttons.size() ? index : 0];
}

int MessageBoxRequest::CloseAnswer() const {
  std::vector<int> buttons = Buttons();
  for (int wanted : {IDCANCEL, IDNO})
    if (std::find(buttons.begin(), buttons.end(), wanted) != buttons.end()) return wanted;
  return buttons.front();
}

int MessageBox(std::string_view text, std::string_view caption, unsigned buttons, unsigned icon) {
  MessageBoxRequest request;
  request.text = std::string(text);
  Module* module = CurrentModule();
  request.caption = !caption.empty() || module == nullptr ? std::string(caption) : ModuleName(*module);
  request.style = buttons | icon;
  FrontEnd* fe = CurrentFrontEnd();
  if (fe == nullptr) {
    std::string line = request.text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    platform::Diagnostic(line);
    return IDOK;
  }
  NestedModal nested;
  int answer = fe->MessageBox(request);
  std::vector<int> offered = request.Buttons();
  if (std::find(offered.begin(), offered.end(), answer) == offered.end()) answer = request.CloseAnswer();
  return answer;
}

// ---- file dialogs ----

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<FileFilter> filters;
  std::vector<std::string_view> parts;
  while (!filter.empty()) {
    std::size_t bar = filter.find('|');
    parts.push_back(filter.substr(0, bar));
    if (bar == std::string_view::npos) break;
    filter.remove_prefix(bar + 1);
  }
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;
    filters.push_back({std::string(parts[i]), std::string(parts[i + 1])});
  }
  return filters;
}

FileDialogResult FileDialog(FileDialogKind kind, std::string_view filter, std::string_view initialFolder,
                            std::string_view fileName) {
  FileDialogRequest request;
  request.kind = kind;
  request.filters = ParseFileFilter(filter);
  request.initialFolder = std::string(initialFolder);
  request.fileName = std::string(fileName);
  FrontEnd* fe = CurrentFrontEnd();
  if (fe == nullptr) {
    platform::Diagnostic("ui: no front end: file dialog not shown");
    return {};
  }
  std::optional<std::string> path;
  {
    NestedModal nested;
    path = fe->FileDialog(request);
  }
  FileDialogResult result;
  if (!path || path->empty()) return result;
  result.ok = true;
  result.path = *path;
  result.fileName = platform::LastComponent(*path);
  std::size_t dot = result.fileName.rfind('.');
  if (dot != std::string::npos) result.extension = result.fileName.substr(dot + 1);
  return result;
}

}  // namespace ui
