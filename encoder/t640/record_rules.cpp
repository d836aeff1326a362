#include "encoder/t640/record_rules.h"

#include "encoder/core/conversions.h"
#include "encoder/t640/layout_list.h"
#include "encoder/t640/t640_format.h"
#include "platform/columns.h"

namespace t640 {
namespace {

std::string_view Column(const encoder::FieldEnv& env, int column) {
  return platform::Trim(platform::FieldRaw(env.line, static_cast<std::size_t>(column), 1));
}

// Number and suffix of the tool; returns them for the layout entry.
void StoreTool(encoder::FieldEnv& env, std::string_view text, int* number, int* suffix) {
  const encoder::FieldSpec& f = *env.field;
  *number = encoder::ScaledNumber(text, 1);
  *suffix = encoder::ToolSuffixCode(Column(env, f.column + 4));
  env.Set(f.at, *number);
  env.Set(f.at + 3, *suffix);
}

void ToolWithEntry(encoder::FieldEnv& env, std::string_view text, int slot) {
  int number, suffix;
  StoreTool(env, text, &number, &suffix);
  // Plain contexts (record tests) have no layout list.
  if (auto* context = dynamic_cast<T640Context*>(&env.context))
    AppendLayoutEntry(context->LayoutList, env.Byte(0), env.Byte(1), slot, env.Byte(6), number, suffix);
}

}  // namespace

void Tool(encoder::FieldEnv& env, std::string_view text) {
  int number, suffix;
  StoreTool(env, text, &number, &suffix);
}

void ToolInSlot0(encoder::FieldEnv& env, std::string_view text) { ToolWithEntry(env, text, 0); }
void ToolInSlot1(encoder::FieldEnv& env, std::string_view text) { ToolWithEntry(env, text, 1); }

void FinishingFeed(encoder::FieldEnv& env, std::string_view text) {
  const encoder::FieldSpec& f = *env.field;
  if (Column(env, f.column - 1) == "v") {
    env.Set(f.at, encoder::ScaledNumber(Column(env, f.column), 1));
    return;
  }
  env.StoreNumber(text, 1000, f.at, 4);
  env.SetBit(2, 7);
}

}  // namespace t640
