#include "encoder/mt640pro/record_rules.h"

#include "encoder/core/conversions.h"
#include "encoder/mt640pro/layout_list.h"
#include "platform/columns.h"

namespace mt640pro {

void RememberedToolKind(encoder::FieldEnv& env, std::string_view) {
  const encoder::FieldSpec& f = *env.field;
  std::string_view name = platform::Trim(platform::FieldRaw(env.line, f.column, f.width));
  std::string_view nominal = platform::FieldRaw(env.line, f.valueColumn, f.valueWidth);
  env.Set(f.at, encoder::ToolKindCode(env.context.format.keywords.toolKinds, name, nominal));
  if (LayoutContext* layout = LayoutOf(env)) layout->LayoutNominalText = nominal;
}

}  // namespace mt640pro
