#include "encoder/core/keywords.h"

namespace encoder {

int LookUpKeyword(KeywordTable table, std::string_view text) {
  for (const Keyword& k : table)
    if (k.word == text) return k.code;
  return 0;
}

}  // namespace encoder
