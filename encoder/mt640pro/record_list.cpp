#include <string_view>
#include <vector>

#include "encoder/matrix_i/record_sets.h"
#include "encoder/mt640pro/mt640pro_format.h"
#include "encoder/mt640pro/record_sets.h"

namespace mt640pro {

encoder::RecordSet MatrixIRecords() {
  static const std::vector<encoder::RecordTable> tables = [] {
    constexpr std::string_view kTaken[] = {"1000", "A800", "AA00", "AB00", "AC00", "AD00",
                                           "B800", "BF02", "C802", "C902", "CA02", "CB02", "CF02"};
    std::vector<encoder::RecordTable> taken;
    for (encoder::RecordSet set :
         {matrix_i::GeneralUnitRecords(), matrix_i::GeneralSequenceRecords(), matrix_i::TurningShapeRecords(),
          matrix_i::PointPatternRecords(), matrix_i::FreeContourRecords()})
      for (const encoder::RecordTable& table : set)
        for (std::string_view code : kTaken)
          if (table.code == code) taken.push_back(table);
    return taken;
  }();
  return tables;
}

const encoder::RecordDispatch& Mt640ProDispatch() {
  static const encoder::RecordDispatch dispatch{
      ProgramUnitRecords(), SequenceRecords(), PointUnitRecords(),   ToolSequenceRecords(),
      MillingUnitRecords(), FigureRecords(),   TurningUnitRecords(), MatrixIRecords(),
  };
  return dispatch;
}

}  // namespace mt640pro
