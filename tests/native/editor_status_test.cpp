#include "editor/editor_status.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "group/group_document.h"

namespace {

// A group of steps whose pause and hold cells are as given.
void AddStep(GroupDocument& group, const std::string& pause, const std::string& hold) {
  GroupDocument::Cells cells = {"a", "65", "0", "0", "0", pause, hold, ""};
  group.InsertColumn(group.ColCount() - 1, GroupDocument::kDefaultColWidth, cells);
}

TEST(EditorStatusTest, TheLengthIsThePausesAndHoldsAsTheyPlay) {
  GroupDocument group;
  EXPECT_EQ(StatusOf(group, "", false).length, "Length 0.000 s");
  AddStep(group, "250", "50");
  AddStep(group, "abc", "");    // plays as no pause
  AddStep(group, "-40", "-5");  // a negative pause or hold waits nothing
  AddStep(group, "1000", "0");
  const EditorStatus status = StatusOf(group, "", false);
  EXPECT_EQ(status.length, "Length 1.300 s");
  EXPECT_EQ(status.steps, "4 steps");
  // At the group's speed.
  group.SetPlayback({false, 200, 0, true});
  EXPECT_EQ(StatusOf(group, "", false).length, "Length 0.650 s");
  group.SetPlayback({false, 25, 0, true});
  EXPECT_EQ(StatusOf(group, "", false).length, "Length 5.200 s");
}

TEST(EditorStatusTest, TheFileIsNamedWithoutItsFolderAndMarkedWhenChanged) {
  GroupDocument group;
  AddStep(group, "0", "");
  EXPECT_EQ(StatusOf(group, "", false).steps, "1 step");
  EXPECT_EQ(StatusOf(group, "", false).file, "Not saved");
  EXPECT_EQ(StatusOf(group, "", true).file, "Not saved (changed)");
  EXPECT_EQ(StatusOf(group, "C:\\groups\\mail.swq", false).file, "mail.swq");
  EXPECT_EQ(StatusOf(group, "C:\\groups\\mail.swq", true).file, "mail.swq (changed)");
}

TEST(EditorStatusTest, DurationsReadAsAPersonReadsThem) {
  const struct {
    int64_t ms;
    const char* text;
  } cases[] = {{0, "0.000 s"},
               {7, "0.007 s"},
               {59999, "59.999 s"},
               {60000, "1 min 0.000 s"},
               {65250, "1 min 5.250 s"},
               {3600000 - 1, "59 min 59.999 s"},
               {2 * 3600000 + 3 * 60000 + 5500, "2 h 3 min 5 s"},
               {int64_t{0x7FFFFFFF} * 2 * 1000, "1193046 h 28 min 14 s"}};
  for (const auto& c : cases) EXPECT_EQ(DurationText(c.ms), c.text) << c.ms;
}

}  // namespace
