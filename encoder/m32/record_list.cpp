#include "encoder/m32/m32_format.h"
#include "encoder/m32/record_sets.h"

namespace m32 {

const encoder::RecordDispatch& M32Dispatch() {
  static const encoder::RecordDispatch dispatch{
      ProgramUnitRecords(), MillingUnitRecords(), SequenceRecords(), ToolRecords(), ShapeRecords(),
  };
  return dispatch;
}

}  // namespace m32
