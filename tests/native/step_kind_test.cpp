#include "group/step_kind.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fake_keyboard_output.h"
#include "group/group_document.h"
#include "playback/group_compiler.h"
#include "playback/key_synthesis.h"

namespace {

using Cells = std::array<std::string, kStepRowCount>;

// A step of each kind as the editor writes it.
struct Sample {
  StepKind kind;
  Cells cells;
};

const Sample kSamples[] = {
    {StepKind::kKey, {"a", "65", "0", "0", "0", "5", "2"}},
    {StepKind::kText, {"[Text]", "Hello", "0", "0", "0", "5", "2"}},
    {StepKind::kVariable, {"[Variable]", "7(-3)", "0", "0", "0", "5", "2"}},
};

const Cells& SampleOf(StepKind kind) {
  for (const Sample& sample : kSamples) {
    if (sample.kind == kind) return sample.cells;
  }
  ADD_FAILURE() << "no sample step of kind " << static_cast<int>(kind);
  return kSamples[0].cells;
}

// The group of one step column and the insertion column, compiled.
TKeyInfos Compile(const Cells& cells) {
  GroupDocument group;
  group.SetColCount(3);
  for (int row = 0; row < kStepRowCount; ++row) group.SetCell(1, row, cells[row]);
  return CompileGroup(group);
}

// What playing the group twice sends, one event a line: the second time shows what a
// variable step left for the next group.
std::vector<std::string> Played(const Cells& cells) {
  TKeyInfos table = Compile(cells);
  FakeKeyboardOutput out;
  PlayGroup(out, table);
  PlayGroup(out, table);
  std::vector<std::string> events;
  for (const FakeKeyboardOutput::Event& e : out.events) {
    events.push_back(e.what + " " + std::to_string(e.vk) + "/" + std::to_string(e.flags) + " " +
                     e.text + " " + std::to_string(e.ms));
  }
  return events;
}

// A step that the editor adds under a kind's grid name compiles to that kind, under the
// kind's compiled name; hand-typed in any case, the name does the same.
TEST(StepKind, EveryKindsGridNameCompilesToItsKind) {
  for (const StepKindDescription& description : kStepKinds) {
    if (description.gridName.empty()) continue;
    const std::string gridName(description.gridName);
    std::string lower = gridName;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const std::string& name : {gridName, lower}) {
      SCOPED_TRACE(name);
      Cells cells = SampleOf(description.kind);
      cells[kKeyNameRow] = name;
      const TKeyInfo step = Compile(cells).at(1);
      EXPECT_EQ(step.Kind, description.kind);
      EXPECT_EQ(step.KeyName.View(), description.compiledName);
    }
  }
  Cells near = SampleOf(StepKind::kText);
  near[kKeyNameRow] = "[Text] ";
  EXPECT_EQ(Compile(near).at(1).Kind, StepKind::kKey);
}

// A row that a kind's description leaves out changes nothing that its step plays.
TEST(StepKind, RowsOutsideAKindsDescriptionChangeNothingItPlays) {
  for (const StepKindDescription& description : kStepKinds) {
    const Cells& sample = SampleOf(description.kind);
    const std::vector<std::string> played = Played(sample);
    for (int row = 0; row < kStepRowCount; ++row) {
      if (description.rows & (1u << row)) continue;
      SCOPED_TRACE(std::string(kStepRowTitles[row]) + " of " + sample[kKeyNameRow]);
      for (const char* other : {"1", "66", "", "3(4)"}) {
        Cells changed = sample;
        changed[row] = other;
        EXPECT_EQ(Played(changed), played) << "with '" << other << "'";
      }
    }
  }
}

}  // namespace
