// The string ABI shared by every library of the suite and its callers.
//
// - Every export has C linkage and the plain name the system gives it.
// - A string argument is a NUL-terminated CP1252 `const char*`; the callee
//   copies what it keeps.
// - A string result is a NUL-terminated `char*` from malloc; the caller
//   releases it with free().
// - Whole numbers are `int`.
#pragma once

#ifdef __cplusplus
#define ORV_EXTERN_C extern "C"
#else
#define ORV_EXTERN_C
#endif

#define ORV_EXPORT ORV_EXTERN_C __attribute__((visibility("default")))

#ifdef __cplusplus
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace orv {
// A string result of an export: a malloc'd copy the caller frees.
inline char* NewResultString(std::string_view text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out == nullptr) return nullptr;
  if (!text.empty()) std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return out;
}
// A string argument of an export; a null pointer reads as "".
inline std::string_view ArgumentString(const char* text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}
}  // namespace orv
#endif
