#include "editor/cell_warning.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "group/group_document.h"
#include "playback/group_compiler.h"

namespace {

using Texts = std::array<std::string, kStepRowCount>;

// Steps as the editor writes them; a case changes one cell.
const Texts kKeyStep = {"k", "65", "0", "0", "0", "0", "", ""};
const Texts kTextStep = {"[text]", "Hello", "0", "0", "0", "0", "", ""};
const Texts kVarStep = {"[Variable]", "1(1)", "0", "0", "0", "0", "", ""};

// What compiling makes of a row of the step: the number, the flag (0 or 1), the variable's
// start and step.
std::string Compiled(const TKeyInfo& step, int row) {
  switch (row) {
    case kKeyValueRow:
      if (step.Kind == StepKind::kVariable)
        return std::to_string(step.VarValue) + "," + std::to_string(step.VarStep);
      return std::to_string(step.KeyValue);
    case kShiftRow:
      return std::to_string(step.ShiftKey);
    case kCtrlRow:
      return std::to_string(step.CtrlKey);
    case kAltRow:
      return std::to_string(step.AltKey);
    case kTimeRow:
      return std::to_string(step.Time);
    case kHoldRow:
      return std::to_string(step.Hold);
    case kTypeTextRow:
      return std::to_string(step.Mode == TextMode::kType);
  }
  return "";
}

// Each case: the warning for one cell, and what compiling makes of it, so that a tip never
// says other than what plays.
TEST(CellWarning, MarksTheCellsThatDoNotPlayAsTheyRead) {
  const struct {
    const Texts& step;
    int row;
    const char* cell;
    const char* warning;
    const char* compiled;
  } cases[] = {
      {kKeyStep, kKeyValueRow, "65", "", "65"},
      {kKeyStep, kKeyValueRow, "$41", "", "65"},
      {kKeyStep, kKeyValueRow, " 65", "", "65"},
      {kKeyStep, kKeyValueRow, "0", "", "0"},
      {kKeyStep, kKeyValueRow, "255", "", "255"},
      {kKeyStep, kKeyValueRow, "", "", "0"},
      {kKeyStep, kKeyValueRow, "256", "Not a key code (0 to 255): presses no key", "0"},
      {kKeyStep, kKeyValueRow, "-1", "Not a key code (0 to 255): presses key 255", "255"},
      {kKeyStep, kKeyValueRow, "65 ", "Not a number: presses no key", "0"},
      {kKeyStep, kKeyValueRow, "A", "Not a number: presses no key", "0"},
      {kKeyStep, kKeyValueRow, "9999999999", "Out of range: presses no key", "0"},
      {kKeyStep, kShiftRow, "1", "", "1"},
      {kKeyStep, kShiftRow, "", "", "0"},
      {kKeyStep, kShiftRow, " 1", "Neither 1 nor 0: plays without Shift", "0"},
      {kKeyStep, kShiftRow, "01", "Neither 1 nor 0: plays without Shift", "0"},
      {kKeyStep, kCtrlRow, "yes", "Neither 1 nor 0: plays without Ctrl", "0"},
      {kKeyStep, kAltRow, "2", "Neither 1 nor 0: plays without Alt", "0"},
      {kKeyStep, kTimeRow, "250", "", "250"},
      {kKeyStep, kTimeRow, "0x10", "", "16"},
      {kKeyStep, kTimeRow, "", "", "0"},
      {kKeyStep, kTimeRow, "1.5", "Not a number: plays as 0 ms", "0"},
      {kKeyStep, kTimeRow, "-5", "Below 0: plays as 0 ms", "-5"},
      {kKeyStep, kTimeRow, "3000000000", "Out of range: plays as 0 ms", "0"},
      {kKeyStep, kHoldRow, "40", "", "40"},
      {kKeyStep, kHoldRow, "", "", "0"},
      {kKeyStep, kHoldRow, "abc", "Not a number: plays as 0 ms", "0"},
      {kKeyStep, kHoldRow, "-1", "Below 0: plays as 0 ms", "-1"},
      // Rows that a kind ignores, and key names, are never marked.
      {kKeyStep, kTypeTextRow, "yes", "", "0"},
      {kKeyStep, kKeyNameRow, "9(", "", nullptr},
      {kTextStep, kKeyValueRow, "not a number", "", nullptr},
      {kTextStep, kShiftRow, "x", "", "0"},
      {kTextStep, kTimeRow, "x", "Not a number: plays as 0 ms", "0"},
      {kTextStep, kTypeTextRow, "1", "", "1"},
      {kTextStep, kTypeTextRow, "0", "", "0"},
      {kTextStep, kTypeTextRow, "yes", "Neither 1 nor 0: pastes the text", "0"},
      {kVarStep, kKeyValueRow, "1(1)", "", "1,1"},
      {kVarStep, kKeyValueRow, "-5(-2)", "", "-5,-2"},
      {kVarStep, kKeyValueRow, "007(3)", "", "7,3"},
      {kVarStep, kKeyValueRow, "", "", "0,0"},
      {kVarStep, kKeyValueRow, "100", "Not start(step): counts from 0 by 0", "0,0"},
      {kVarStep, kKeyValueRow, "12(3", "Not start(step): counts from 12 by 0", "12,0"},
      {kVarStep, kKeyValueRow, "5(abc)", "Not start(step): counts from 5 by 0", "5,0"},
      {kVarStep, kKeyValueRow, "(7)", "Not start(step): counts from 0 by 7", "0,7"},
      {kVarStep, kKeyValueRow, "1()", "Not start(step): counts from 1 by 0", "1,0"},
      {kVarStep, kKeyValueRow, "1(4294967297)", "Not start(step): counts from 1 by 1", "1,1"},
      {kVarStep, kAltRow, "x", "", "0"},
      {kVarStep, kHoldRow, "-", "Not a number: plays as 0 ms", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step[kKeyNameRow] + " row " + std::to_string(c.row) + " '" + c.cell + "'");
    GroupDocument group;
    group.SetColCount(3);
    for (int row = 0; row < kStepRowCount; ++row) group.SetCell(1, row, c.step[row]);
    group.SetCell(1, c.row, c.cell);
    EXPECT_EQ(CellWarning(group, 1, c.row), c.warning);
    if (c.compiled) {
      EXPECT_EQ(Compiled(CompileGroup(group).at(1), c.row), c.compiled);
    }
  }
}

TEST(CellWarning, NeverMarksTheTitleNorTheInsertionColumn) {
  GroupDocument group;
  group.SetColCount(3);
  for (const int col : {1, 2}) {
    group.SetCell(col, kKeyNameRow, "k");
    group.SetCell(col, kTimeRow, "soon");
  }
  EXPECT_NE(CellWarning(group, 1, kTimeRow), "");
  EXPECT_EQ(CellWarning(group, 2, kTimeRow), "");
  for (int row = 0; row < kStepRowCount; ++row) EXPECT_EQ(CellWarning(group, 0, row), "");
  EXPECT_EQ(CellWarning(group, 3, kTimeRow), "");
  EXPECT_EQ(CellWarning(group, -1, kTimeRow), "");
  EXPECT_EQ(CellWarning(group, 1, kStepRowCount), "");
}

}  // namespace
