// Unit lines of the twelve point-machining units (2000 to 2B00). Each leaves
// its kind and its plane (byte 20) for the tool lines after it; a blank MODE
// leaves the side 0.
#include "encoder/matrix_i/machining_rows.h"
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr Keyword kPreReaming[] = {{"BOHRER", 1}, {"BOHRST.", 2}, {"SFRA", 3}};

constexpr FieldSpec k2000[] = {  // BOHREN
    Number(44, 10, 10000, 36, 4).Bit(4, 0),  // DURCH
    Number(54, 10, 10000, 40, 4).Bit(4, 1),  // TIEFE
    Number(64, 10, 10000, 44, 4).Bit(4, 2),  // FASE
};

constexpr FieldSpec k2100[] = {  // ANSENKEN
    Number(44, 10, 10000, 56, 4).Bit(4, 0),  // FS-DIA
    Number(54, 10, 10000, 60, 4).Bit(4, 1),  // FS-DEP
    Number(64, 10, 10000, 44, 4).Bit(4, 2),  // FASE
    Whole(74, 10, 11).Bit(4, 5),             // GRT
    Number(84, 10, 10000, 36, 4).Bit(4, 3),  // DURCH
    Number(94, 10, 10000, 40, 4).Bit(4, 4),  // TIEFE
};

constexpr FieldSpec k2200[] = {  // R. SENKEN
    Number(44, 10, 10000, 56, 4).Bit(4, 0),  // FS-DIA
    Number(54, 10, 10000, 60, 4).Bit(4, 1),  // FS-DEP
    Number(64, 10, 10000, 36, 4).Bit(4, 2),  // DURCH
    Number(74, 10, 10000, 40, 4).Bit(4, 3),  // TIEFE
    Number(84, 10, 10000, 44, 4).Bit(4, 4),  // FASE
};

constexpr FieldSpec k2300[] = {  // REIBEN
    Number(44, 10, 10000, 36, 4).Bit(4, 0),  // DURCH
    Number(54, 10, 10000, 40, 4).Bit(4, 1),  // TIEFE
    Number(64, 10, 10000, 44, 4).Bit(4, 2),  // FASE
    Lookup(74, 10, 18, kPreReaming).Bit(4, 3),  // VOR-REIB
};

constexpr FieldSpec kTapping[] = {  // GEW.BOH. (2400), and the first rows of SGEW.BOH (2700)
    Thread(44, 10, 36).Bit(4, 0),            // NOM
    Number(54, 10, 10000, 40, 4).Bit(4, 1),  // DURCH
    Number(64, 10, 10000, 44, 4).Bit(4, 2),  // ABST
    Number(74, 10, 10000, 48, 4).Bit(4, 3),  // GEW-TIE
    Number(84, 10, 10000, 52, 4).Bit(4, 4),  // FASE
};

constexpr FieldSpec k2500[] = {  // R. AUSBOH
    Number(44, 10, 10000, 36, 4).Bit(4, 0),   // DURCH
    Number(54, 10, 10000, 40, 4).Bit(4, 1),   // TIEFE
    Whole(64, 10, 9).Bit(4, 6),               // GRT
    Whole(74, 10, 10).Bit(4, 5),              // WA
    Number(84, 10, 10000, 56, 4).Bit(4, 3),   // VORGE-D
    Number(94, 10, 10000, 60, 4).Bit(4, 4),   // VORGTIE
    Number(104, 10, 10000, 44, 4).Bit(4, 2),  // FASE
    Whole(114, 10, 12).Bit(4, 7),             // WA (second)
};

constexpr FieldSpec k2600[] = {  // KRS.FRAS
    Whole(44, 10, 13),                                 // TORN, no presence bit
    Number(54, 10, 10000, 36, 4).Bit(4, 0),            // DURCH
    Number(64, 10, 10000, 40, 4).Bit(4, 1),            // TIEFE
    Number(74, 10, 10000, 44, 4).Bit(4, 2),            // FASE
    Whole(84, 7, 9).Bit(4, 5),                         // GRT
    Number(91, 10, 10000, 56, 4).NoStar().Bit(4, 3),   // VORGE-D
    Number(101, 10, 10000, 64, 4).NoStar().Bit(4, 4),  // FASE (second)
    Number(111, 10, 10000, 48, 4).NoStar().Bit(4, 6),  // ABST.1
    Number(121, 10, 10000, 52, 4).NoStar().Bit(4, 7),  // ABST.2
};

constexpr FieldSpec k2700Tail[] = {  // SGEW.BOH after the rows of GEW.BOH.
    Number(94, 10, 10000, 56, 4).Bit(4, 5),   // FS-DIA
    Number(104, 10, 10000, 60, 4).Bit(4, 6),  // FS-DEP
    Number(114, 10, 10000, 64, 4).Bit(4, 7),  // FASE (second)
    Whole(124, 7, 11).Bit(5, 0),              // GRT
};

constexpr FieldSpec k2800[] = {  // A.BOH T1
    Number(44, 10, 10000, 36, 4).Bit(4, 0),  // DURCH
    Number(54, 10, 10000, 40, 4).Bit(4, 1),  // TIEFE
    Number(64, 10, 10000, 44, 4).Bit(4, 2),  // FASE
    Whole(74, 10, 10).Bit(4, 3),             // WA
};

constexpr FieldSpec k2900[] = {  // A.BOH S1
    Number(44, 10, 10000, 36, 4).Bit(4, 0),  // DURCH
    Number(54, 10, 10000, 40, 4).Bit(4, 1),  // TIEFE
    Number(64, 10, 10000, 44, 4).Bit(4, 2),  // FASE
    Whole(74, 10, 9).Bit(4, 4),              // GRT
    Whole(84, 10, 10).Bit(4, 5),             // WA
    Number(94, 10, 10000, 48, 4).Bit(4, 3),  // VORGE-D
};

constexpr FieldSpec k2A00[] = {  // A.BOH T2
    Number(44, 10, 10000, 56, 4).Bit(4, 0),   // FS-DIA
    Number(54, 10, 10000, 60, 4).Bit(4, 1),   // FS-DEP
    Number(64, 10, 10000, 64, 4).Bit(4, 2),   // FASE
    Whole(74, 10, 11).Bit(4, 7),              // GRT
    Whole(84, 10, 12).Bit(5, 0),              // WA
    Number(94, 10, 10000, 36, 4).Bit(4, 3),   // DURCH
    Number(104, 10, 10000, 40, 4).Bit(4, 4),  // TIEFE
    Number(114, 10, 10000, 44, 4).Bit(4, 5),  // FASE (second)
    Whole(124, 7, 10).Bit(4, 6),              // WA (second)
};

// The only unit with 4-column fields; the last is read 5 wide (to column 130).
constexpr FieldSpec k2B00[] = {  // A.BOH S2
    Number(44, 10, 10000, 56, 4).Bit(4, 0),   // FS-DIA
    Number(54, 10, 10000, 60, 4).Bit(4, 1),   // FS-DEP
    Number(64, 10, 10000, 64, 4).Bit(4, 2),   // FASE
    Whole(74, 4, 11).Bit(5, 1),               // GRT
    Whole(78, 4, 12).Bit(5, 2),               // WA
    Number(82, 10, 10000, 48, 4).Bit(4, 3),   // VORGE-D
    Number(92, 10, 10000, 36, 4).Bit(4, 4),   // DURCH
    Number(102, 10, 10000, 40, 4).Bit(4, 5),  // TIEFE
    Number(112, 10, 10000, 44, 4).Bit(4, 6),  // FASE (second)
    Whole(122, 4, 9).Bit(4, 7),               // GRT (second)
    Whole(126, 5, 10).Bit(5, 0),              // WA (second)
};

constexpr RecordTable Unit(std::string_view code, FieldRows rows, FieldRows more = {}) {
  return Record(code, kMachiningUnitHead, rows, more).SetsUnitKind().SetsUnitSide(20);
}

constexpr RecordTable kTables[] = {
    Unit("2000", k2000), Unit("2100", k2100),     Unit("2200", k2200),
    Unit("2300", k2300), Unit("2400", kTapping),  Unit("2500", k2500),
    Unit("2600", k2600), Unit("2700", kTapping, k2700Tail), Unit("2800", k2800),
    Unit("2900", k2900), Unit("2A00", k2A00),     Unit("2B00", k2B00),
};

}  // namespace

RecordSet PointUnitRecords() { return kTables; }

}  // namespace matrix_i
