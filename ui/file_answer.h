// What a file dialog makes of the name typed into it, as the system's file
// dialog does, whichever front end shows it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "ui/api.h"

namespace ui {

// A name below the folder: a relative name (sub-folders, "." and "..") is
// taken from the folder and resolved, never above its root ("C:\ORV\" or
// "/"); a whole path stands alone. The folder's form (system or host path)
// is kept. With no folder a relative name stays relative.
ORV_UI_API std::string ResolveDialogPath(std::string_view folder, std::string_view name);
// The path a file dialog in `folder` returns for the typed name; nothing,
// with why, for a name it refuses: none, or one with a control character.
ORV_UI_API std::optional<std::string> FileDialogAnswer(std::string_view folder, std::string_view name,
                                                       std::string* why);

}  // namespace ui
