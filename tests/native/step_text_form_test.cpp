#include "group/step_text_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/utf8.h"

// Steps in a failure's message: their readable form, and their widths.
void PrintTo(const CopiedSteps& steps, std::ostream* out) {
  *out << StepsText(steps) << "widths:";
  for (const int width : steps.Widths()) *out << ' ' << width;
}

namespace {

using Cells = std::array<std::string, kStepRowCount>;

// A step as the tests write it and compare it.
struct TestStep {
  int width = 0;
  Cells cells;
  bool operator==(const TestStep&) const = default;
};

// A step as the editor makes it: name and value, modifiers "0", pause "0", no hold, pasted.
TestStep Step(std::string name, std::string value, int width = 0) {
  return {width, {std::move(name), std::move(value), "0", "0", "0", "0", "", ""}};
}

TestStep With(TestStep step, StepRow row, std::string text) {
  step.cells[row] = std::move(text);
  return step;
}

CopiedSteps Copied(const std::vector<TestStep>& steps) {
  CopiedSteps copied;
  for (const TestStep& step : steps) {
    GroupDocument::Cells views;
    for (int row = 0; row < kStepRowCount; ++row) views[row] = step.cells[row];
    copied.Add(step.width, views);
  }
  return copied;
}

std::vector<TestStep> Plain(const CopiedSteps& copied) {
  std::vector<TestStep> steps;
  for (size_t i = 0; i < copied.Count(); ++i) {
    TestStep& step = steps.emplace_back();
    step.width = copied.Width(i);
    const GroupDocument::Cells cells = copied.StepCells(i);
    for (int row = 0; row < kStepRowCount; ++row) step.cells[row] = cells[row];
  }
  return steps;
}

std::optional<std::vector<TestStep>> Plain(const std::optional<CopiedSteps>& copied) {
  if (!copied) return std::nullopt;
  return Plain(*copied);
}

std::vector<TestStep> WithoutWidths(std::vector<TestStep> steps) {
  for (TestStep& step : steps) step.width = 0;
  return steps;
}

// Every byte from 0 to 255, so also bytes that are not UTF-8.
std::string AllBytes() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

// Every kind of step the editor makes, and cells only a hand edit or a file gives.
std::vector<TestStep> EveryKindOfStep() {
  return {
      Step("a", "65", 28),
      With(Step("A", "65", 30), kShiftRow, "1"),
      Step(" ", "32"),
      Step("\"", "222"),
      Step("\\", "220"),
      Step("\u00E9", "50"),
      Step("Num1", "97"),
      Step("Esc", "27"),
      Step("Enter", "13"),
      With(With(With(Step("F5", "116"), kShiftRow, "1"), kCtrlRow, "1"), kAltRow, "1"),
      With(Step("Page_Up", "33"), kTimeRow, "250"),
      Step("[Text]", "Dear Sir,\r\nline feed\nreturn\rend", 200),
      With(Step("[Text]", "hunter2"), kTypeTextRow, "1"),
      Step("[Text]", "\ttab \"quoted\" back\\slash\\n  "),
      Step("[Text]", "\u65E5\u672C\u8A9E \U0001F600 \u0395\u03BB\u03BB\u03AC\u03B4\u03B1"),
      Step("[Text]", ""),
      Step("[Variable]", "-7(-3)"),
      Step("[Variable]", "007(01)"),
      With(Step("Tab", "9"), kHoldRow, "20"),
      With(Step("Tab", "9"), kHoldRow, "0"),
      // Cells a hand edit may leave: empty where "0" is usual and the reverse, odd texts.
      {-5, {"", "", "", "2", "abc", "", "0", "x"}},
      {0, {"shift", "pause=1", "1 ", " 1", "yes", "abc", "1,5", "0"}},
      {7,
       {"=", "#", "\x01\x1B\x7F", "\xC2\x85\xE2\x80\xA8\xEF\xBB\xBF", "\xEF\xBF\xBD", "-1", "  ",
        "1"}},
      Step(AllBytes(), "\xFF\xFE\xC3"),
  };
}

// The text as the clipboard gives it back: through UTF-16, where a byte that is not UTF-8
// would become U+FFFD.
std::string ThroughUtf16(const std::string& text) {
  return Utf8OfUtf16<char16_t>(Utf16OfUtf8<char16_t>(text));
}

TEST(StepTextFormTest, EveryKindOfStepAndEveryRowComesBackExactlyFromBothForms) {
  const std::vector<TestStep> steps = EveryKindOfStep();
  const CopiedSteps copied = Copied(steps);
  EXPECT_EQ(Plain(copied), steps);
  const std::string text = StepsText(copied);
  EXPECT_EQ(ThroughUtf16(text), text) << "the readable form must survive the clipboard";
  const auto fromText = Plain(ReadStepsText(text));
  ASSERT_TRUE(fromText.has_value()) << text;
  ASSERT_EQ(fromText->size(), steps.size());
  const std::vector<TestStep> expected = WithoutWidths(steps);
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ((*fromText)[i], expected[i]) << i;

  EXPECT_EQ(Plain(ReadStepsBytes(StepsBytes(copied))), steps);
  EXPECT_EQ(Plain(ReadStepsText(StepsText({}))), std::vector<TestStep>{});
  EXPECT_EQ(Plain(ReadStepsBytes(StepsBytes({}))), std::vector<TestStep>{});
}

// The form as the help shows it: name and value, then only the rows that differ from a new
// step's, and quotes only where a cell needs them.
TEST(StepTextFormTest, TheTextReadsAsItsHelpShowsIt) {
  const std::vector<TestStep> steps = {
      Step("a", "65"),
      With(Step("A", "65"), kShiftRow, "1"),
      With(With(With(Step("F5", "116"), kCtrlRow, "1"), kAltRow, "1"), kTimeRow, "100"),
      With(Step("Enter", "13"), kHoldRow, "20"),
      With(Step("[Text]", "Dear Sir,\r\nthank you."), kTimeRow, "500"),
      With(Step("[Text]", "hunter2"), kTypeTextRow, "1"),
      Step("[Variable]", "1(1)"),
      {0, {"", "a b", "2", "", "0", "", "0", "x"}},
  };
  const std::string text =
      "Strokewright steps 1\r\n"
      "a 65\r\n"
      "A 65 shift\r\n"
      "F5 116 ctrl alt pause=100\r\n"
      "Enter 13 hold=20\r\n"
      "[Text] \"Dear Sir,\\r\\nthank you.\" pause=500\r\n"
      "[Text] hunter2 type\r\n"
      "[Variable] 1(1)\r\n"
      "\"\" \"a b\" shift=2 ctrl=\"\" pause=\"\" hold=0 type=x\r\n";
  EXPECT_EQ(StepsText(Copied(steps)), text);
  EXPECT_EQ(Plain(ReadStepsText(text)), steps);
}

// What a person, a chat or an editor may do to the text: other line ends, blank lines,
// blanks and tabs, another case, the rows in another order, a byte order mark.
TEST(StepTextFormTest, TextsEditedByHandReadAsTheSameSteps) {
  const std::vector<TestStep> steps = {
      With(With(Step("F5", "116"), kShiftRow, "1"), kTimeRow, "100"),
      With(Step("[Text]", "x y"), kTypeTextRow, "1"),
  };
  const char* const texts[] = {
      "Strokewright steps 1\nF5 116 shift pause=100\n[Text] \"x y\" type\n",
      "Strokewright steps 1\rF5 116 shift pause=100\r[Text] \"x y\" type",
      "\r\n\r\n  Strokewright steps 1  \r\n\r\n\tF5\t116 pause=100 shift \r\n\r\n"
      "[Text] \"x y\" type\r\n\r\n",
      "\xEF\xBB\xBFstrokewright STEPS 1\r\nF5 116 PAUSE=100 Shift\r\n[Text] \"x\\x20y\" Type\r\n",
      "Strokewright steps 1\r\nF5 116 shift pause=100\r\n[Text] \"x y\" type\r",
  };
  for (const char* text : texts) EXPECT_EQ(Plain(ReadStepsText(text)), steps) << text;
}

TEST(StepTextFormTest, TextsNotInTheFormAreNotRead) {
  const char* const texts[] = {
      "",
      "\r\n  \r\n",
      "Hello world",
      "a 65\r\nb 66\r\n",
      "Strokewright steps",
      "Strokewright steps are easy to make",
      "Strokewright steps 1 and more",
      "Strokewrightsteps 1",
      "Dear Sir,\r\nStrokewright steps 1\r\na 65",
  };
  for (const char* text : texts) EXPECT_EQ(Plain(ReadStepsText(text)), std::nullopt) << text;
}

TEST(StepTextFormTest, DamagedTextsAreRefusedNamingTheLine) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"Strokewright steps 2\r\na 65", "Line 1: these steps are written in version 2"},
      {"\r\nStrokewright steps 10\r\n", "Line 2: these steps are written in version 10"},
      {"Strokewright steps 1\r\na 65\r\nb\r\n", "Line 3: a step needs a name and a value"},
      {"Strokewright steps 1\n\nF5 116 shfit", "Line 3: \"shfit\" is no row of a step"},
      {"Strokewright steps 1\r\nF5 116 shift shift", "Line 2: shift is given twice"},
      {"Strokewright steps 1\r\nF5 116 pause=1 Pause=2", "Line 2: pause is given twice"},
      {"Strokewright steps 1\r\nF5 116 pause", "Line 2: pause needs = and a value"},
      {"Strokewright steps 1\r\nF5 116 hold= 20", "Line 2: hold= needs a text after it"},
      {"Strokewright steps 1\r\nF5 116 pause=", "Line 2: pause= needs a text after it"},
      {"Strokewright steps 1\r\n[Text] \"never closed", "Line 2: a text in quotes does not end"},
      {"Strokewright steps 1\r\n[Text] \"two\r\nlines\"", "Line 2: a text in quotes does not end"},
      {"Strokewright steps 1\r\n[Text] \"a\\q\"", "Line 2: \\q means nothing in quotes"},
      {"Strokewright steps 1\r\n[Text] \"a\\\u00E9\"", "Line 2: \\\u00E9 means nothing"},
      {"Strokewright steps 1\r\n[Text] \"a\\x4\"", "Line 2: \\x needs two hexadecimal digits"},
      {"Strokewright steps 1\r\n[Text] \"a\\", "Line 2: a backslash ends the line"},
      {"Strokewright steps 1\r\n[Text] \"a\\x", "Line 2: \\x needs two hexadecimal digits"},
      {"Strokewright steps 1\r\n[Text] \"a\\x4", "Line 2: \\x needs two hexadecimal digits"},
      {"Strokewright steps 1\r\n[Text] \"a\"b", "Line 2: a blank must follow the closing quote"},
      {"Strokewright steps 1\r\na 65 type=\"x\"y", "Line 2: a blank must follow"},
      {"Strokewright steps 1\r\na\"b 65", "Line 2: a quote inside a\"b"},
      {"Strokewright steps 1\r\n\\ 220", "Line 2: a backslash outside quotes"},
      {"Strokewright steps 1\r\na 65 \"shift\"", "Line 2: \"\"shift\"\" is no row"},
      {"Strokewright steps 1\r\na 65 =1", "Line 2: \"=1\" is no row"},
      {"Strokewright steps 1\r\na 65\r\na 65\rb 66 x\r\n", "Line 4: \"x\" is no row"},
  };
  for (const auto& c : cases) {
    try {
      ReadStepsText(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const UserError& error) {
      EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message)
          << "text: " << c.text << "\nmessage: " << error.what();
    }
  }
}

TEST(StepTextFormTest, ACellLongerThanACellHoldsIsRefused) {
  const std::string text = "Strokewright steps 1\r\na 65\r\n[Text] \"12\\r\\n45\" pause=123456\r\n";
  EXPECT_TRUE(ReadStepsText(text, 6).has_value());
  for (size_t longest : {5u, 3u}) {
    try {
      ReadStepsText(text, longest);
      ADD_FAILURE() << longest;
    } catch (const UserError& error) {
      EXPECT_EQ(std::string(error.what()), "Line 3: a text is longer than a cell holds (" +
                                               std::to_string(longest) + " bytes)");
    }
  }
}

// Too many steps are refused at the first step too many, with the line it stands on.
TEST(StepTextFormTest, MoreStepsThanAPasteTakesAreRefusedAtTheFirstTooMany) {
  std::string text = "Strokewright steps 1\r\n\r\n";
  text.reserve(text.size() + 5 * (kMaxCopiedSteps + 2));
  for (size_t i = 0; i < kMaxCopiedSteps + 2; ++i) text += "a 1\r\n";
  try {
    ReadStepsText(text);
    ADD_FAILURE() << "read";
  } catch (const UserError& error) {
    EXPECT_EQ(std::string(error.what()), "Line " + std::to_string(kMaxCopiedSteps + 3) +
                                             ": at most 1000000 steps can be pasted at once");
  }
}

TEST(StepTextFormTest, PrivateBytesOfAnotherVersionCutShortOrDamagedAreNotRead) {
  const CopiedSteps steps = Copied({Step("a", "65", 28), Step("[Text]", "two words", 90)});
  const std::string bytes = StepsBytes(steps);
  // The signature, the version, the count, then the first step's width.
  ASSERT_EQ(bytes.substr(0, 19), std::string("Strokewright steps\0", 19));
  ASSERT_EQ(bytes.substr(19, 12), std::string("\x01\0\0\0\x02\0\0\0\x1C\0\0\0", 12));
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_EQ(ReadStepsBytes(bytes.substr(0, size)), std::nullopt) << size;
  // A clipboard block may be rounded up: bytes after the last step do not count.
  EXPECT_EQ(ReadStepsBytes(bytes + std::string(16, '\0')), steps);

  const auto changed = [&](size_t at, std::string with) {
    std::string damaged = bytes;
    damaged.replace(at, with.size(), with);
    return damaged;
  };
  EXPECT_EQ(ReadStepsBytes(changed(19, "\x02")), std::nullopt) << "another version";
  EXPECT_EQ(ReadStepsBytes(changed(0, "s")), std::nullopt) << "another signature";
  EXPECT_EQ(ReadStepsBytes(changed(23, "\xFF\xFF\xFF\x7F")), std::nullopt) << "a huge count";
  EXPECT_EQ(ReadStepsBytes(changed(31, "\xFF\xFF\xFF\xFF")), std::nullopt) << "a huge length";
  EXPECT_EQ(ReadStepsBytes(StepsText(steps)), std::nullopt) << "the readable form";
}

// A group of three steps between the title column and the insertion column.
class StepColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group_.SetColCount(5);
    for (int col = 1; col <= 3; ++col) {
      const std::string name(1, static_cast<char>('A' + col - 1));
      const std::string value = std::to_string(64 + col);
      const std::array<std::string_view, kStepRowCount> cells = {name, value, "0", "1",
                                                                 "0",  "10",  "5", ""};
      group_.SetColumnCells(col, cells);
      group_.SetColWidth(col, 30 + col);
    }
    group_.ClearHistory();
  }

  // Each column's name and width, the title column left out.
  std::vector<std::pair<std::string, int>> Columns() const {
    std::vector<std::pair<std::string, int>> columns;
    for (int col = 1; col < group_.ColCount(); ++col)
      columns.emplace_back(group_.Cell(col, kKeyNameRow), group_.ColWidth(col));
    return columns;
  }

  GroupDocument group_;
};

TEST_F(StepColumnsTest, CopyTakesTheStepsCellsAndWidthsAndStopsAtTheInsertionColumn) {
  const std::vector<TestStep> copied = Plain(CopySteps(group_, 2, 2));
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[0], (TestStep{32, {"B", "66", "0", "1", "0", "10", "5", ""}}));
  EXPECT_EQ(copied[1].width, 33);
  EXPECT_EQ(copied[1].cells[kKeyNameRow], "C");
  EXPECT_EQ(CopySteps(group_, 3, 5).Count(), 1u);
  EXPECT_EQ(CopySteps(group_, 4, 1).Count(), 0u) << "the insertion column is no step";
  EXPECT_EQ(CopySteps(group_, 1, 0).Count(), 0u);
  for (const auto& [first, count] : {std::pair{0, 1}, {5, 1}, {1, -1}})
    EXPECT_THROW(CopySteps(group_, first, count), UserError) << first << " " << count;
}

TEST_F(StepColumnsTest, InsertPutsTheStepsInFrontOfTheColumnAndKeepsTheInsertionColumnLast) {
  const std::vector<TestStep> steps = {Step("x", "88", 40), Step("y", "89", 41)};
  InsertSteps(group_, 2, Copied(steps));
  const std::vector<std::pair<std::string, int>> expected = {{"A", 31}, {"x", 40}, {"y", 41},
                                                             {"B", 32}, {"C", 33}, {"", 26}};
  EXPECT_EQ(Columns(), expected);
  EXPECT_EQ(Plain(CopySteps(group_, 2, 2)), steps);
  EXPECT_EQ(Plain(CopySteps(group_, 4, 1))[0].cells[kHoldRow], "5");
}

// As a step added at the insertion column takes it, text typed there by hand included, and
// opens a new one behind it.
TEST_F(StepColumnsTest, InsertAtTheInsertionColumnAppendsAndLeavesItEmpty) {
  group_.SetCell(4, kKeyValueRow, "typed by hand");
  group_.SetCell(4, kTypeTextRow, "1");
  group_.SetColWidth(4, 120);
  const std::vector<TestStep> steps = {Step("x", "88", 40), Step("y", "89", 41)};
  InsertSteps(group_, 4, Copied(steps));
  const std::vector<std::pair<std::string, int>> expected = {{"A", 31}, {"B", 32}, {"C", 33},
                                                             {"x", 40}, {"y", 41}, {"", 26}};
  EXPECT_EQ(Columns(), expected);
  EXPECT_EQ(Plain(CopySteps(group_, 4, 2)), steps);
  EXPECT_EQ(Plain(CopySteps(group_, 6, 1)).size(), 0u);
  for (int row = 0; row < kStepRowCount; ++row) EXPECT_EQ(group_.Cell(6, row), "") << row;
  for (int col : {0, 7}) EXPECT_THROW(InsertSteps(group_, col, {}), UserError) << col;
}

// A paste is one step of the group's history, however many steps it brings, and its undo
// gives the group back exactly, the text typed into the insertion column included.
TEST_F(StepColumnsTest, APasteIsOneStepThatUndoesExactly) {
  group_.SetCell(4, kKeyValueRow, "typed by hand");
  group_.ClearHistory();
  const CopiedSteps before = CopySteps(group_, 1, 4);
  const std::vector<int> widths = group_.ColWidths();
  const CopiedSteps steps = Copied({Step("x", "88", 40), Step("y", "89", 41), Step("z", "90")});
  for (int col : {2, 4}) {
    SCOPED_TRACE(col);
    InsertSteps(group_, col, steps);
    EXPECT_EQ(group_.ColCount(), 8);
    group_.Undo();
    EXPECT_FALSE(group_.CanUndo());
    EXPECT_EQ(group_.ColWidths(), widths);
    EXPECT_EQ(CopySteps(group_, 1, 4), before);
    EXPECT_EQ(group_.Cell(4, kKeyValueRow), "typed by hand");
    group_.Redo();
    EXPECT_EQ(CopySteps(group_, col, 3), steps);
    group_.Undo();
  }
}

// Columns inserted from views of the group's own cells, enough of them that the group's block
// of text grows while they go in: each keeps its text (ASan tells a view that dangled).
TEST_F(StepColumnsTest, ManyColumnsInsertedFromTheGroupsOwnCellsKeepTheirText) {
  group_.SetCell(2, kKeyValueRow, std::string(1000, 'v'));
  std::vector<GroupDocument::Cells> cells(500, group_.ColumnCells(2));
  cells[1] = group_.ColumnCells(3);
  group_.InsertColumns(1, std::vector<int>(cells.size(), 50), cells);
  ASSERT_EQ(group_.ColCount(), 505);
  EXPECT_EQ(group_.Cell(500, kKeyValueRow), std::string(1000, 'v'));
  EXPECT_EQ(group_.Cell(2, kKeyNameRow), "C");
  EXPECT_EQ(group_.Cell(502, kKeyNameRow), "B");
}

// 100,000 steps of every kind through both forms and back into a group, in front of its
// first step and at its end: work that grew with the square of the steps would take minutes.
TEST(StepTextFormTest, AHundredThousandStepsAndAHugeTextGoThroughInLinearTime) {
  const std::vector<TestStep> kinds = EveryKindOfStep();
  std::vector<TestStep> plain;
  for (size_t i = 0; plain.size() < 100000; ++i) plain.push_back(kinds[i % kinds.size()]);
  plain.push_back(Step("[Text]", std::string(8 << 20, 'x') + "\r\n" + std::string(1 << 20, '"')));
  const CopiedSteps steps = Copied(plain);
  const auto start = std::chrono::steady_clock::now();

  const auto fromText = ReadStepsText(StepsText(steps));
  const auto fromBytes = ReadStepsBytes(StepsBytes(steps));
  GroupDocument group;
  InsertSteps(group, 1, steps);
  const size_t appendedHistory = group.HistoryBytes();
  InsertSteps(group, 1, steps);
  const size_t insertedHistory = group.HistoryBytes();
  InsertSteps(group, group.ColCount() - 1, steps);

  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(Plain(fromText), WithoutWidths(plain));
  EXPECT_EQ(fromBytes, steps);
  // Steps appended make a step of the history of a record or three, not one for each column.
  EXPECT_LT(appendedHistory, 1024u);
  EXPECT_LT(group.HistoryBytes() - insertedHistory, 1024u);
  const int count = static_cast<int>(plain.size());
  ASSERT_EQ(group.ColCount(), 3 * count + 2);
  for (int first : {1, 1 + count, 1 + 2 * count}) EXPECT_EQ(CopySteps(group, first, count), steps);
}

}  // namespace
