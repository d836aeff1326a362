// The 77 record codes of the Matrix T control: the Matrix I tables without
// the figures on the /Y plane (BF02, C702, CF02), the turning units of the
// 640MT Pro control in place of the Matrix I ones (its A900 is not taken),
// and the tables of this control's own.
#include "encoder/matrix_i/record_sets.h"
#include "encoder/matrix_t/matrix_t_format.h"
#include "encoder/matrix_t/record_sets.h"
#include "encoder/mt640pro/records_turning_units.h"

namespace matrix_t {

const encoder::RecordDispatch& MatrixTDispatch() {
  using encoder::Without;
  static const auto general = Without(matrix_i::GeneralUnitRecords(), {"0100"});
  static const auto patterns = Without(matrix_i::PointPatternRecords(), {"BF02"});
  static const auto fixed = Without(matrix_i::FixedShapeRecords(), {"C302", "C702"});
  static const auto contours = Without(matrix_i::FreeContourRecords(), {"CF02"});
  static const auto turning = Without(mt640pro::TurningUnitRecords(), {"3400", "3700", "A900"});
  static const encoder::RecordDispatch dispatch{
      CommonUnitRecords(),
      ThreadUnitRecords(),
      FixedShapeRecords(),
      turning,
      general,
      matrix_i::GeneralSequenceRecords(),
      matrix_i::PointUnitRecords(),
      matrix_i::PointToolRecords(),
      matrix_i::TurningToolRecords(),
      patterns,
      matrix_i::MillingUnitRecords(),
      matrix_i::LineFaceToolRecords(),
      matrix_i::TurningShapeRecords(),
      fixed,
      contours,
  };
  return dispatch;
}

}  // namespace matrix_t
