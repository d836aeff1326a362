#include "encoder/m32/record_rules.h"

#include "encoder/core/conversions.h"
#include "encoder/m32/m32_format.h"
#include "platform/columns.h"

namespace m32 {

M32Context* ContextOf(encoder::FieldEnv& env) { return dynamic_cast<M32Context*>(&env.context); }

void StoreLength(encoder::FieldEnv& env, std::string_view text, int at) {
  env.StoreNumber(text, env.context.format.lengthScale, at, 4);
}

void NumberAndI(encoder::FieldEnv& env, std::string_view text) {
  int at = env.field->at;
  if (!text.empty() && text.back() == 'I') {
    text.remove_suffix(1);
    env.Set(at + 1, env.Byte(at + 1) + 1);
  }
  env.StoreNumber(text, 1, at, 1);
}

void ToolKindTrimmed(encoder::FieldEnv& env, std::string_view nominal) {
  const encoder::FieldSpec& f = *env.field;
  std::string_view name = platform::Trim(platform::FieldRaw(env.line, f.column, f.width));
  env.Set(f.at, encoder::ToolKindCode(env.context.format.keywords.toolKinds, name, nominal));
}

void NominalSize(encoder::FieldEnv& env, std::string_view text) {
  int kind = env.Byte(env.field->source);
  if (encoder::Contains(env.context.format.keywords.toolKinds.threadKinds, kind)) {
    encoder::EncodeThreadDesignation(env.context, text);
    encoder::StoreValueBytes(env.context, env.RecordBuffer, env.field->at, 4);
  } else {
    StoreLength(env, text, env.field->at);
  }
}

void AddressCode(encoder::FieldEnv& env, std::string_view text) {
  int c = static_cast<unsigned char>(text.front());
  env.Set(env.field->at, c <= '9' ? c - '0' : c - 55);
}

void AxisFeed(encoder::FieldEnv& env, std::string_view text) {
  if (text == "G01") env.Set(env.field->at, 0);
  else if (text == "G00") env.Set(env.field->at, 0x80);
  else env.StoreNumber(text, 10, env.field->at, 1);
}

}  // namespace m32
