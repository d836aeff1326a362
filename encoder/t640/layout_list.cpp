#include "encoder/t640/layout_list.h"

namespace t640 {

void AppendLayoutEntry(std::string& list, int kind, int unitNumber, int value3, int value4, int value5, int value6) {
  char entry[16] = {};
  entry[0] = static_cast<char>(kind);
  entry[1] = static_cast<char>(unitNumber);
  if (kind == 11) {
    entry[12] = static_cast<char>(value3);
    entry[13] = static_cast<char>(value4);
    entry[14] = static_cast<char>(value5);
    entry[15] = static_cast<char>(value6);
  } else {
    entry[2] = static_cast<char>(value3);
    entry[3] = static_cast<char>(value4);
    entry[12] = static_cast<char>(value5);
    entry[15] = static_cast<char>(value6);
  }
  list.append(entry, sizeof entry);
}

void StartLayoutList(std::string& list) { list.assign(16, '\0'); }

}  // namespace t640
