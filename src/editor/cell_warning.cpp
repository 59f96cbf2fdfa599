#include "editor/cell_warning.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "group/int_text.h"
#include "group/step_kind.h"
#include "group/var_cell.h"

namespace {

// The number a text gives by the integer-text rule, nullopt when it gives the caller's
// fallback: two fallbacks tell a text that reads apart from one that does not.
std::optional<int64_t> Int64Read(std::string_view text) {
  const int64_t value = Int64OfText(text, 0);
  if (value != Int64OfText(text, 1)) return std::nullopt;
  return value;
}

std::optional<int32_t> Int32Read(std::string_view text) {
  const int32_t value = Int32OfText(text, 0);
  if (value != Int32OfText(text, 1)) return std::nullopt;
  return value;
}

// Why a cell that does not read as a 32-bit number fails: too large, or no number at all.
const char* NumberFault(std::string_view cell) {
  return Int64Read(cell) ? "Out of range" : "Not a number";
}

// Room for the name of any step kind: a key name is upper-cased in as much, without a string
// of its own, since a longer name names no kind.
constexpr size_t kLongestKindName = 16;
static_assert(std::all_of(kStepKinds.begin(), kStepKinds.end(), [](const auto& kind) {
  return kind.compiledName.size() <= kLongestKindName;
}));

StepKind KindOfName(std::string_view name) {
  if (name.size() > kLongestKindName) return StepKind::kKey;
  char upper[kLongestKindName];
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    upper[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return StepKindOfName(std::string_view(upper, name.size()));
}

// A pause or a hold: compiling reads it as 0 when it does not read, and playing waits for
// nothing when it is negative.
std::string MillisecondsWarning(std::string_view cell) {
  const std::optional<int32_t> ms = Int32Read(cell);
  if (!ms) return std::string(NumberFault(cell)) + ": plays as 0 ms";
  if (*ms < 0) return "Below 0: plays as 0 ms";
  return {};
}

// Only the low 8 bits of a key value are a key, and key 0 presses nothing.
std::string KeyCodeWarning(std::string_view cell) {
  const std::optional<int32_t> code = Int32Read(cell);
  if (code && *code >= 0 && *code <= 255) return {};
  const auto plays = static_cast<uint8_t>(Int32OfText(cell, 0));
  std::string warning = code ? "Not a key code (0 to 255)" : NumberFault(cell);
  if (plays == 0) return warning + ": presses no key";
  return warning + ": presses key " + std::to_string(plays);
}

// A modifier is pressed only for exactly "1"; the Type Text cell types only for exactly "1".
std::string OneOrZeroWarning(std::string_view cell, const char* plays) {
  if (cell == "1" || cell == "0") return {};
  return std::string("Neither 1 nor 0: ") + plays;
}

// What the Set Variable dialog writes: a start that reads, "(", a step that reads in 32 bits,
// ")". A cell of another shape still plays, from what ReadVarCell makes of it.
std::string VarCellWarning(std::string_view cell) {
  const size_t open = cell.find('(');
  bool wellFormed = open != std::string_view::npos && cell.size() >= open + 2 &&
                    cell.back() == ')' && Int64Read(cell.substr(0, open));
  if (wellFormed) {
    const std::optional<int64_t> step = Int64Read(cell.substr(open + 1, cell.size() - open - 2));
    wellFormed = step && *step >= INT32_MIN && *step <= INT32_MAX;
  }
  if (wellFormed) return {};
  const VarCell plays = ReadVarCell(cell);
  return "Not start(step): counts from " + std::to_string(plays.start) + " by " +
         std::to_string(plays.step);
}

}  // namespace

std::string StepCellWarning(const GroupDocument::Cells& step, int row) {
  if (row < 0 || row >= kStepRowCount) return {};
  const std::string_view cell = step[row];
  if (cell.empty()) return {};
  const StepKindDescription& kind = DescriptionOf(KindOfName(step[kKeyNameRow]));
  if ((kind.rows & (1u << row)) == 0) return {};
  switch (static_cast<StepRow>(row)) {
    case kKeyNameRow:
      return {};
    case kKeyValueRow:
      switch (kind.value) {
        case ValueReading::kKeyCode:
          return KeyCodeWarning(cell);
        case ValueReading::kText:
          return {};
        case ValueReading::kVarCell:
          return VarCellWarning(cell);
      }
      return {};
    case kShiftRow:
      return OneOrZeroWarning(cell, "plays without Shift");
    case kCtrlRow:
      return OneOrZeroWarning(cell, "plays without Ctrl");
    case kAltRow:
      return OneOrZeroWarning(cell, "plays without Alt");
    case kTimeRow:
    case kHoldRow:
      return MillisecondsWarning(cell);
    case kTypeTextRow:
      return OneOrZeroWarning(cell, "pastes the text");
  }
  return {};
}

std::string CellWarning(const GroupDocument& group, int col, int row) {
  if (col < 1 || col >= group.ColCount() - 1) return {};
  return StepCellWarning(group.ColumnCells(col), row);
}
