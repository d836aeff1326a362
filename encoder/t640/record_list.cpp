#include "encoder/t640/record_sets.h"
#include "encoder/t640/t640_format.h"

namespace t640 {

const encoder::RecordDispatch& T640Dispatch() {
  static const encoder::RecordDispatch dispatch{
      ProgramUnitRecords(), MachiningUnitRecords(), SequenceRecords(), ShapeRecords()};
  return dispatch;
}

}  // namespace t640
