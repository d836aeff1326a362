#include "encoder/matrix_i/matrix_i_format.h"
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {

const encoder::RecordDispatch& MatrixIDispatch() {
  static const encoder::RecordDispatch dispatch{
      GeneralUnitRecords(), GeneralSequenceRecords(), PointUnitRecords(),
      PointToolRecords(),   TurningToolRecords(),     PointPatternRecords(),
      TurningUnitRecords(), MillingUnitRecords(),     LineFaceToolRecords(),
      TurningShapeRecords(), FixedShapeRecords(),     FreeContourRecords(),
  };
  return dispatch;
}

}  // namespace matrix_i
