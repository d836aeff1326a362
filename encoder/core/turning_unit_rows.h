// Field rows of the turning unit lines ("3000" to "3700") that the Matrix I
// and 640MT Pro records share. Each control keeps its own head rows and the
// pitch rows of "3400" and "3700", whose presence bit differs.
#pragma once

#include "encoder/core/field_table.h"

namespace encoder::turning {

// A quantity lands at the same bytes in every turning record that has it.
constexpr FieldSpec CptX(int column) { return Number(column, 10, 10000, 36, 4).Bit(4, 6); }
constexpr FieldSpec CptZ(int column) { return Number(column, 10, 10000, 40, 4).Bit(4, 7); }
constexpr FieldSpec AufX(int column) { return Number(column, 10, 10000, 44, 4).Bit(5, 0); }
constexpr FieldSpec AufZ(int column) { return Number(column, 10, 10000, 48, 4).Bit(5, 1); }
constexpr FieldSpec FinX(int column) { return Number(column, 10, 10000, 52, 4).Bit(6, 0); }
constexpr FieldSpec FinZ(int column) { return Number(column, 10, 10000, 56, 4).Bit(6, 1); }

inline constexpr Keyword kRunOut[] = {{"1", 1}, {"2", 2}};

inline constexpr FieldSpec k3000[] = {CptX(34), CptZ(44), FinX(54), FinZ(64)};                      // WELLE
inline constexpr FieldSpec k3100[] = {CptX(34), CptZ(44), AufX(54), AufZ(64), FinX(74), FinZ(84)};  // KOPIEREN
inline constexpr FieldSpec k3200[] = {FinX(54), FinZ(64)};                                          // FASE
inline constexpr FieldSpec k3300[] = {FinZ(64)};                                                    // SCHNITT

inline constexpr FieldSpec k3500[] = {  // EINSTICH / EST
    Whole(34, 10, 22).Bit(4, 1),             // TYP
    Whole(44, 10, 24).Bit(4, 2),             // NR.
    Number(54, 10, 10000, 40, 4).Bit(4, 7),  // ABSTAND
    Number(64, 10, 10000, 36, 4).Bit(4, 6),  // BRT
    Number(74, 10, 10000, 52, 4).Bit(6, 0),  // S-MASS
};

inline constexpr FieldSpec k3600[] = {Number(34, 10, 10000, 36, 4).Bit(4, 6)};  // T.BOHREN: DURCH

// "3400" GEWINDE around its STEIG row. An AUSLF other than "1" or "2" stores
// 0 and still sets its bit; WINKL takes byte 36 alone.
constexpr std::array<FieldSpec, 5> Thread3400(FieldSpec pitch) {
  return {
      Lookup(34, 10, 24, kRunOut).Bit(4, 2),   // AUSLF
      pitch,                                   // STEIG
      Whole(54, 10, 36).Bit(4, 6),             // WINKL
      Whole(64, 10, 26).Bit(4, 3),             // GANGE
      Number(74, 10, 10000, 40, 4).Bit(4, 7),  // TIEF
  };
}

// "3700" T.GBO around its ABSTAND row.
constexpr std::array<FieldSpec, 2> Tap3700(FieldSpec pitch) {
  return {
      Thread(34, 10, 36).Bit(4, 6),  // NOM-D
      pitch,                         // ABSTAND
  };
}

}  // namespace encoder::turning
