// The layout of a step as the group holds it: eight text cells in a fixed row order and the
// titles the editor shows beside them. The keystroke file, the editor's grid and compiling
// all take the rows from here; the kinds of step are in group/step_kind.h.
#pragma once

#include <array>
#include <cstdint>

// The hold row is how long the step's keys stay down; empty or 0, they go down and up at once.
// The type-text row says whether a text step types its text rather than pasting it
// (group/text_mode.h); the other kinds ignore it.
enum StepRow {
  kKeyNameRow,
  kKeyValueRow,
  kShiftRow,
  kCtrlRow,
  kAltRow,
  kTimeRow,
  kHoldRow,
  kTypeTextRow
};
inline constexpr int kStepRowCount = 8;
inline constexpr std::array<const char*, kStepRowCount> kStepRowTitles = {
    "Key Name", "Key Value",         "Shift Key",         "Ctrl Key",
    "Alt Key",  "Time(millisecond)", "Hold(millisecond)", "Type Text"};

// The most bytes a cell holds: the keystroke file keeps each cell's length as a signed 32-bit
// number.
inline constexpr int32_t kMaxCellLength = 0x7FFFFFFF;
