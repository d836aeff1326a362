// The texts of the terminal's own dialogs: those of the Windows common
// dialogs that the system ran on (German), CP1252.
#pragma once

namespace ui::terminal::texts {

inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Abbrechen";
inline constexpr const char* kAbort = "Abbrechen";
inline constexpr const char* kRetry = "Wiederholen";
inline constexpr const char* kIgnore = "Ignorieren";
inline constexpr const char* kYes = "Ja";
inline constexpr const char* kNo = "Nein";

inline constexpr const char* kOpenCaption = "\xD6" "ffnen";
inline constexpr const char* kSaveCaption = "Speichern unter";
inline constexpr const char* kOpenButton = "\xD6" "ffnen";
inline constexpr const char* kSaveButton = "Speichern";
inline constexpr const char* kFolder = "Ordner:";
inline constexpr const char* kFileName = "Dateiname:";
inline constexpr const char* kFileType = "Dateityp:";
inline constexpr const char* kAllFiles = "Alle Dateien (*.*)";

}  // namespace ui::terminal::texts
