#include "editor/t_plus/sequence_rebuilds.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "editor/core/block_rows.h"
#include "editor/core/editor_state.h"
#include "editor/t_plus/t_plus_state.h"
#include "platform/columns.h"

namespace editor {
namespace {

constexpr int kKrsKey = 0x28;

bool IsMillingUnitKey(int key) { return (key >= 0x20 && key <= 0x26) || key == kKrsKey; }

constexpr SequencePart kMeasureParts[] = {
    {"SEQ              SPT-X               SPT-Z                                             TOL-1     TOL-2     B", "4100"},
    {"SEQ              SPT-X               SPT-Z               EPT-X               EPT-Z     TOL-1     TOL-2     B", "4200"},
    {"SEQ                                                                                    TOL-X     TOL-Z     WKZ.EINS", "4300"},
    {"SEQ              MES-PT.             SOLL DATEN                                        TOL-1     TOL-2", "4400"},
    {"SEQ              SPT-X               SPT-Z               SOLL-Z              Z-KOR.    FESTE.    BEWG", "4500"},
    {"SEQ              SPT-X               SPT-Z     SPT-C     MES-BRT   C-KOR     RICHT     FESTE.    BEWG", "4600"},
};
struct MeasureType {
  std::string_view word;
  int part;
};
constexpr MeasureType kMeasureTypes[] = {{"BEI", 0}, {"ABS", 1}, {"EST", 1}, {"BRT", 1}, {"VER", 1},
                                         {"WER", 2}, {"EXT", 3}, {"ZKO", 4}, {"CKO", 5}};

struct MillingPart {
  std::string_view unitKind;
  SequencePart part;
};
constexpr MillingPart kMillingParts[] = {
    {"PKT", {"SEQ     FIG      SPT-R/x   SPT-W/y   SPT-Z     SPT-Y/C   CTR1/ABS  CTR2      Nr        WINKL     TYP", "6000"}},
    {"FET", {"SEQ              SPT-R     SPT-W     SPT-Z     SPT-Y     EPT-R     EPT-Z     SRC", "6100"}},
    {"LIN", {"SEQ     FIG      EPT-R/x   EPT-W/y   EPT-Z     EPT-Y/C   E-CNR     RADIUS    RT", "6200"}},
};

constexpr std::string_view kKrsTitles[] = {
    "ENr.    EINH    TORNAD           DURCH     VORGE.D   TIEFE               SA-AUF    V         VORS.1    VORS.2    WERKZEUG",
    "ENr.    EINH    TORNAD RICH      DURCH     FASE      TIEFE     ENTS      ABST.1    ABST.2    V         VORS.     WERKZEUG",
};

std::string UpperPrefix(const std::string& text) {
  std::string prefix = text.substr(0, 3);
  for (char& c : prefix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return prefix;
}

void Lower(LineEditOutcome& outcome, std::size_t row) { outcome.firstChanged = std::min(outcome.firstChanged, row); }

}  // namespace

void ScanMillingType(const Block& block) {
  for (const BlockRow& row : block.rows)
    if (!row.isVerbatim && IsMillingUnitKey(RecordKey(row.code)))
      g_millTypeNew = platform::Field(row.text, 10, 6);
}

SequencePart MeasureSequencePart(std::string_view measureType) {
  for (const MeasureType& type : kMeasureTypes)
    if (type.word == measureType) return kMeasureParts[type.part];
  return {};
}

std::string_view KrsUnitTitle(int variant) { return kKrsTitles[variant != 0 ? 1 : 0]; }

bool RebuildSequencePart(Block& block, std::size_t sel, std::string_view heading, std::string_view code,
                         LineEditOutcome& outcome) {
  LineKinds kinds = Frame().Kinds();
  std::optional<std::size_t> unit = UnitRowOf(block, kinds, sel);
  if (!unit) return false;
  std::size_t end = UnitSectionEnd(block, kinds, *unit);
  std::size_t first = end, last = end;
  for (std::size_t i = *unit + 1; i < end; ++i)
    if (kinds.OfRow(block.rows[i]) == LineKind::Sequence) {
      if (first == end) first = i;
      last = i;
    }
  if (first == end) return false;
  std::size_t from = first - 1 > *unit && block.rows[first - 1].IsTitle() && !IsSeparator(block.rows[first - 1])
                         ? first - 1
                         : first;
  // Up to and including the closing separator; the title rows that head a
  // following unit stay.
  std::size_t to = last + 1;
  while (to < end && !block.rows[to].IsTitle()) ++to;
  if (to < block.rows.size() && IsSeparator(block.rows[to])) ++to;
  auto at = block.rows.erase(block.rows.begin() + static_cast<std::ptrdiff_t>(from),
                             block.rows.begin() + static_cast<std::ptrdiff_t>(to));
  if (!code.empty()) {
    BlockRow rows[] = {MakeRow(heading, kTitleCode), MakeRow(" 1", code), MakeRow(std::string(131, '-'), kTitleCode)};
    block.rows.insert(at, std::make_move_iterator(std::begin(rows)), std::make_move_iterator(std::end(rows)));
  }
  Lower(outcome, from);
  return true;
}

void AfterTPlusLineEdit(Block& block, std::size_t sel, int key, LineEditOutcome& outcome) {
  if (g_measureTypeNew != g_measureTypeOld) {
    SequencePart part = MeasureSequencePart(g_measureTypeNew);
    RebuildSequencePart(block, sel, part.heading, part.code, outcome);
    g_measureTypeOld = g_measureTypeNew;
  }
  if (key == kKrsKey) {
    // Also after Cancel: the title follows the variant the unit had last.
    if (std::optional<std::size_t> title = HeadingRowFor(block, Frame().Kinds(), sel)) {
      block.rows[*title] = MakeRow(KrsUnitTitle(g_krsTitleVariant), kTitleCode);
      Lower(outcome, *title);
    }
  }
  if (UpperPrefix(g_millTypeNew) != UpperPrefix(g_millTypeOld)) {
    for (const MillingPart& milling : kMillingParts)
      if (g_unitKind == milling.unitKind) {
        RebuildSequencePart(block, sel, milling.part.heading, milling.part.code, outcome);
        g_millTypeOld = g_millTypeNew;
      }
  }
}

}  // namespace editor
