#include "editor/var_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  VarFields fields;
  VarField refused;
  std::string varText;
};

const Case kCases[] = {
    {{"1", true, "1", "1"}, VarField::kNone, "1(1)"},
    {{"2147483647", true, "1", "1"}, VarField::kNone, "2147483647(1)"},
    {{"-2147483647", true, "1", "1"}, VarField::kNone, "-2147483647(1)"},
    {{"2147483648", true, "1", "1"}, VarField::kStart, ""},
    {{"-2147483648", true, "1", "1"}, VarField::kStart, ""},
    {{"", true, "1", "1"}, VarField::kStart, ""},
    {{"-", true, "1", "1"}, VarField::kStart, ""},
    {{"5-", true, "1", "1"}, VarField::kStart, ""},
    {{"1-2", true, "1", "1"}, VarField::kStart, ""},
    // The start is checked before the step fields.
    {{"", true, "", ""}, VarField::kStart, ""},
    // Stored as typed, not normalised.
    {{"007", true, "3", "1"}, VarField::kNone, "007(3)"},
    {{"007", true, "01", ""}, VarField::kNone, "007(01)"},
    {{"-5", false, "1", "2"}, VarField::kNone, "-5(-2)"},
    // Only the step field of the chosen direction must hold something.
    {{"10", false, "", "4"}, VarField::kNone, "10(-4)"},
    {{"10", true, "5", ""}, VarField::kNone, "10(5)"},
    {{"10", true, "", "4"}, VarField::kInc, ""},
    {{"10", false, "5", ""}, VarField::kDec, ""},
    {{"3", true, "0", "1"}, VarField::kNone, "3(0)"},
};

TEST(VarTextTest, OkChecksTheFieldsInOrderAndBuildsTheTextAsTyped) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("start '" + c.fields.start + "' inc '" + c.fields.incText + "' dec '" +
                 c.fields.decText + (c.fields.increase ? "' increase" : "' decrease"));
    const VarCheck check = CheckVarFields(c.fields);
    EXPECT_EQ(check.refused, c.refused);
    EXPECT_EQ(check.varText, c.varText);
  }
}

// Beyond the first 256 codes, characters whose low byte is a digit or "-" (İ U+0130, ԭ
// U+052D), other digits (Arabic-Indic zero U+0660, the full-width one U+FF11) and a surrogate
// half are refused.
TEST(VarTextTest, FiltersLetThroughBackspaceDigitsAndTheStartsMinusOnly) {
  std::vector<char32_t> codes = {0x130, 0x52D, 0x660, 0xFF11, 0xD83D};
  for (char32_t code = 0; code < 256; ++code) codes.push_back(code);
  for (const char32_t typed : codes) {
    const bool digit = typed >= '0' && typed <= '9';
    char32_t start = typed;
    StartKeyFilter(start);
    char32_t step = typed;
    StepKeyFilter(step);
    SCOPED_TRACE(static_cast<uint32_t>(typed));
    EXPECT_EQ(start, (digit || typed == '\b' || typed == '-') ? typed : 0);
    EXPECT_EQ(step, (digit || typed == '\b') ? typed : 0);
  }
}

}  // namespace
