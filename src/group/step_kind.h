// The kinds of step, each described once: the key name that makes a column of the kind, as the
// editor writes it into the grid and as compiling reads it back upper-cased; how compiling
// reads the column's value cell; and which rows decide what the step plays. Compiling goes by
// the description; playing by the play function that the playback layer keeps for each kind,
// in this order (playback/key_synthesis.cpp). A new kind is an entry here, its play function
// there, and a reading of its value cell if none of these fits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "group/group_layout.h"

// A step presses a key (or none, and only pauses), pastes a text, or types a counter.
enum class StepKind : uint8_t { kKey, kText, kVariable };

// How compiling reads the value cell (the Key Value row) of a step.
enum class ValueReading : uint8_t {
  kKeyCode,  // the integer-text rule, its low 8 bits: the virtual-key code
  kText,     // the cell as it is, the text to paste; its key code too, which nothing plays
  kVarCell,  // the variable cell (group/var_cell.h): the start value and the step; no key code
};

// Rows as bits, 1 << row.
constexpr uint8_t RowBits(std::initializer_list<StepRow> rows) {
  uint8_t bits = 0;
  for (const StepRow row : rows) bits = static_cast<uint8_t>(bits | (1u << row));
  return bits;
}

struct StepKindDescription {
  StepKind kind;
  // The key name the editor writes for a new step of the kind, and that name upper-cased, as
  // compiling compares a key-name cell. Empty for key steps: every other name is a key's.
  std::string_view gridName;
  std::string_view compiledName;
  ValueReading value;
  // The rows whose cells decide what the step plays; it ignores the others.
  uint8_t rows;
};

inline constexpr std::array<StepKindDescription, 3> kStepKinds = {{
    {StepKind::kKey, "", "", ValueReading::kKeyCode,
     RowBits({kKeyNameRow, kKeyValueRow, kShiftRow, kCtrlRow, kAltRow, kTimeRow, kHoldRow})},
    {StepKind::kText, "[Text]", "[TEXT]", ValueReading::kText,
     RowBits({kKeyNameRow, kKeyValueRow, kTimeRow, kHoldRow, kTypeTextRow})},
    {StepKind::kVariable, "[Variable]", "[VARIABLE]", ValueReading::kVarCell,
     RowBits({kKeyNameRow, kKeyValueRow, kTimeRow, kHoldRow})},
}};

constexpr const StepKindDescription& DescriptionOf(StepKind kind) {
  return kStepKinds[static_cast<size_t>(kind)];
}

// The kind that an upper-cased key name gives.
constexpr StepKind StepKindOfName(std::string_view upperName) {
  for (const StepKindDescription& description : kStepKinds) {
    if (!description.compiledName.empty() && upperName == description.compiledName)
      return description.kind;
  }
  return StepKind::kKey;
}

namespace step_kind_checks {

// Compiling upper-cases a name's a to z before it compares: a grid name that did not become
// its compiled name would make steps of another kind.
constexpr bool UpperCasesTo(std::string_view name, std::string_view upper) {
  if (name.size() != upper.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c =
        name[i] >= 'a' && name[i] <= 'z' ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
    if (c != upper[i]) return false;
  }
  return true;
}

constexpr bool WellDescribed() {
  for (size_t i = 0; i < kStepKinds.size(); ++i) {
    const StepKindDescription& description = kStepKinds[i];
    if (static_cast<size_t>(description.kind) != i) return false;
    if (!UpperCasesTo(description.gridName, description.compiledName)) return false;
    if (StepKindOfName(description.compiledName) != description.kind) return false;
  }
  return true;
}

static_assert(WellDescribed(), "each kind at its own index, its names one upper-cased");

}  // namespace step_kind_checks
