#include "orv/abi.h"

ORV_EXPORT int TestAnswer(int x) { return x + 1; }
