#include "encoder/matrix_i/record_rules.h"

namespace matrix_i {

void PriorityNumber(encoder::FieldEnv& env, std::string_view text) {
  if (!text.empty() && text.back() == 'R') {
    text.remove_suffix(1);
    env.SetBit(8, 0);
  }
  env.StoreNumber(text, 1, env.field->at, 1);
}

}  // namespace matrix_i
