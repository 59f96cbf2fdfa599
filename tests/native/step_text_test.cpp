#include "playback/step_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "step_text_print.h"

namespace {

// Lengths around the 12 bytes kept in place, and one well beyond them.
class StepTextTest : public testing::TestWithParam<size_t> {
 protected:
  // A text whose every byte differs from its neighbours', so that a byte lost, doubled or
  // moved shows.
  static std::string TextOfLength(size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    return text;
  }
};

TEST_P(StepTextTest, KeepsItsTextThroughCopiesMovesAndAssignments) {
  const std::string text = TextOfLength(GetParam());
  StepText original(text);
  EXPECT_EQ(original.View(), text);
  EXPECT_EQ(original.size(), text.size());

  StepText copy(original);
  copy.Data()[0] = text.empty() ? '\0' : 'Z';
  EXPECT_EQ(original.View(), text) << "a copy shares no bytes with its original";

  StepText moved(std::move(copy));
  EXPECT_TRUE(copy.empty());
  StepText assigned = "short";
  assigned = moved;
  EXPECT_EQ(assigned, moved);
  assigned = original.View();
  EXPECT_EQ(assigned, text);
  assigned = assigned.View();  // from its own bytes
  EXPECT_EQ(assigned, text);
  assigned = std::string("x");
  EXPECT_EQ(assigned, "x");
}

INSTANTIATE_TEST_SUITE_P(Lengths, StepTextTest, testing::Values(0, 1, 11, 12, 13, 300));

}  // namespace
