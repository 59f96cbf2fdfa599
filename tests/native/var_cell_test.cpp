#include "group/var_cell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VarCellTest, TheFieldsOfACellWriteItAgainExactly) {
  const struct {
    const char* cell;
    const char* start;
    bool increase;
    const char* step;
  } cases[] = {{"1(1)", "1", true, "1"},      {"007(01)", "007", true, "01"},
               {"-5(-3)", "-5", false, "3"},  {"(2)", "", true, "2"},
               {"10()", "10", true, ""},      {"10(-)", "10", false, ""},
               {"1(2(3))", "1", true, "2(3)"}};
  for (const auto& c : cases) {
    const auto fields = FieldsOfVarCell(c.cell);
    ASSERT_TRUE(fields) << c.cell;
    EXPECT_EQ(fields->start, c.start) << c.cell;
    EXPECT_EQ(fields->increase, c.increase) << c.cell;
    EXPECT_EQ(fields->step, c.step) << c.cell;
    EXPECT_EQ(VarCellText(fields->start, fields->increase, fields->step), c.cell);
  }
}

TEST(VarCellTest, ACellOfAnotherShapeHasNoFields) {
  for (const char* cell : {"", "12", "1(2", "1)", "(", "1(", "abc"})
    EXPECT_FALSE(FieldsOfVarCell(cell)) << cell;
}

}  // namespace
