// The layout of a step as the group holds it: seven text cells in a fixed row order, the
// titles the editor shows beside them, and the kinds of step that a key-name cell makes.
// The keystroke file, the editor's grid and compiling all take the rows from here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The hold row is how long the step's keys stay down; empty or 0, they go down and up at once.
enum StepRow { kKeyNameRow, kKeyValueRow, kShiftRow, kCtrlRow, kAltRow, kTimeRow, kHoldRow };
inline constexpr int kStepRowCount = 7;
inline constexpr std::array<const char*, kStepRowCount> kStepRowTitles = {
    "Key Name", "Key Value",         "Shift Key",        "Ctrl Key",
    "Alt Key",  "Time(millisecond)", "Hold(millisecond)"};

// The most bytes a cell holds: the keystroke file keeps each cell's length as a signed 32-bit
// number.
inline constexpr int32_t kMaxCellLength = 0x7FFFFFFF;

// A step presses a key (or none, and only pauses), pastes a text, or types a counter.
enum class StepKind : uint8_t { kKey, kText, kVariable };

// The key names of the two special kinds, as compiling upper-cases a key-name cell.
inline constexpr char kTextStepName[] = "[TEXT]";
inline constexpr char kVariableStepName[] = "[VARIABLE]";

// The kind that an upper-cased key name gives.
inline StepKind StepKindOfName(std::string_view upperName) {
  if (upperName == kTextStepName) return StepKind::kText;
  if (upperName == kVariableStepName) return StepKind::kVariable;
  return StepKind::kKey;
}
