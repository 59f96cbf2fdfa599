#include "editor/grid_compiler.h"
#include "playback/group_compiler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "fake_editor_focus.h"
#include "fake_keyboard_output.h"
#include "fake_keyboard_state.h"
#include "fake_text_measure.h"
#include "playback/key_synthesis.h"
#include "step_text_print.h"

namespace {

using Log = std::vector<std::string>;
using Cells = std::vector<std::string>;

auto Fields(const TKeyInfo& info) {
  return std::tie(info.Kind, info.KeyName, info.KeyValue, info.Text, info.VarValue, info.VarStep,
                  info.ShiftKey, info.CtrlKey, info.AltKey, info.Time, info.Hold, info.Mode);
}

TKeyInfo Step(std::string name, uint8_t value, int32_t time = 0) {
  TKeyInfo info;
  info.KeyName = std::move(name);
  info.KeyValue = value;
  info.Time = time;
  return info;
}

TKeyInfo HeldStep(int32_t hold) {
  TKeyInfo info = Step("A", 65);
  info.Hold = hold;
  return info;
}

TKeyInfo TextStep(std::string text, uint8_t value = 0) {
  TKeyInfo info = Step("[TEXT]", value);
  info.Kind = StepKind::kText;
  info.Text = std::move(text);
  return info;
}

TKeyInfo TypedStep(std::string text) {
  TKeyInfo info = TextStep(std::move(text));
  info.Mode = TextMode::kType;
  return info;
}

TKeyInfo VariableStep(int64_t value, int32_t step) {
  TKeyInfo info = Step("[VARIABLE]", 0);
  info.Kind = StepKind::kVariable;
  info.VarValue = value;
  info.VarStep = step;
  return info;
}

TKeyInfo Modifiers(bool shift, bool ctrl, bool alt) {
  TKeyInfo info = Step("A", 65);
  info.ShiftKey = shift;
  info.CtrlKey = ctrl;
  info.AltKey = alt;
  return info;
}

// The main window's counters and the editor's message box, in one log. Each caption also
// notes the run state that the compile had written by then.
class FakeShell : public MessageBoxPort, public RunCounters {
 public:
  FakeShell(Log& log, const RunState& state) : log_(log), state_(state) {}

  void ShowError(const std::string& text, const std::string& caption) override {
    log_.push_back("box " + caption + ": " + text);
  }
  void ShowTotal(const std::string& text) override { Caption("total " + text); }
  void ShowPlayed(const std::string& text) override { Caption("current " + text); }

  Log runStates;

 private:
  void Caption(const std::string& entry) {
    log_.push_back(entry);
    runStates.push_back(entry + ": steps " + std::to_string(state_.KeyInfos.size()) + ", total " +
                        std::to_string(state_.TotalTimes) + ", current " +
                        std::to_string(state_.CurrentTimes) +
                        (state_.PlayAll ? ", playing" : ", stopped"));
  }

  Log& log_;
  const RunState& state_;
};

class GridCompilerTest : public ::testing::Test {
 protected:
  // Writes the cells of column col (the rows not given empty), growing the grid when needed.
  void SetColumn(int col, const Cells& cells) {
    if (col >= grid.ColCount()) grid.SetColCount(col + 1);
    for (int row = 0; row < KeystrokeGrid::kRowCount; ++row)
      grid.SetCell(col, row, row < static_cast<int>(cells.size()) ? cells[row] : "");
  }

  // A grid of one step column, then the insertion column.
  TKeyInfo CompileStep(const Cells& cells) {
    SetColumn(1, cells);
    grid.SetColCount(3);
    const TKeyInfos keyInfos = CompileGroup(grid.Document());
    EXPECT_EQ(keyInfos.size(), 3u);
    return keyInfos.at(1);
  }

  // A run under way on an older table: what a refused OK must leave alone.
  void StartOldRun() {
    state.KeyInfos = {Step("", 0), Step("OLD", 1), Step("", 0)};
    state.TotalTimes = 5;
    state.CurrentTimes = 3;
    state.PlayAll = true;
  }

  FakeTextMeasure measure;
  FakeKeyboardState keyboard;
  KeystrokeGrid grid{measure, keyboard};
  Log log;
  RunState state;
  FakeEditorFocus focus{log};
  FakeShell shell{log, state};
  GridCompiler compiler{grid, focus, shell, state, shell};
};

TEST_F(GridCompilerTest, ColumnBecomesStep) {
  const struct {
    Cells cells;
    TKeyInfo expected;
  } cases[] = {
      {{"a", "65", "0", "0", "0", "250"}, Step("A", 65, 250)},
      {{"Page_Up", "33", "", "", "", ""}, Step("PAGE_UP", 33)},
      {{"\xE9z", "0", "0", "0", "0", "0"}, Step("\xE9Z", 0)},
      // Key values: the integer-text rule, then the low 8 bits.
      {{"A", "$41", "0", "0", "0", "0"}, Step("A", 65)},
      {{"A", "0x41", "0", "0", "0", "0"}, Step("A", 65)},
      {{"A", " 65", "0", "0", "0", "0"}, Step("A", 65)},
      {{"A", "65 ", "0", "0", "0", "0"}, Step("A", 0)},
      {{"A", "256", "0", "0", "0", "0"}, Step("A", 0)},
      {{"A", "-1", "0", "0", "0", "0"}, Step("A", 255)},
      {{"A", "321", "0", "0", "0", "0"}, Step("A", 65)},
      {{"A", "2147483648", "0", "0", "0", "0"}, Step("A", 0)},
      {{"A", "Hello", "0", "0", "0", "0"}, Step("A", 0)},
      // Pauses.
      {{"A", "65", "0", "0", "0", "x10"}, Step("A", 65, 16)},
      {{"A", "65", "0", "0", "0", "-5"}, Step("A", 65, -5)},
      {{"A", "65", "0", "0", "0", "2147483647"}, Step("A", 65, 2147483647)},
      {{"A", "65", "0", "0", "0", "2147483648"}, Step("A", 65, 0)},
      {{"A", "65", "0", "0", "0", "10ms"}, Step("A", 65, 0)},
      // Holds: the integer-text rule, as pauses.
      {{"A", "65", "0", "0", "0", "0", "200"}, HeldStep(200)},
      {{"A", "65", "0", "0", "0", "0", "$14"}, HeldStep(20)},
      {{"A", "65", "0", "0", "0", "0", "-3"}, HeldStep(-3)},
      {{"A", "65", "0", "0", "0", "0", "long"}, HeldStep(0)},
      // Modifiers: pressed only for the one-character text "1".
      {{"A", "65", "1", "0", "0", "0"}, Modifiers(true, false, false)},
      {{"A", "65", "0", "1", "0", "0"}, Modifiers(false, true, false)},
      {{"A", "65", "0", "0", "1", "0"}, Modifiers(false, false, true)},
      {{"A", "65", "1", "1", "1", "0"}, Modifiers(true, true, true)},
      {{"A", "65", " 1", "01", "1 ", "0"}, Modifiers(false, false, false)},
      {{"A", "65", "2", "true", "-1", "0"}, Modifiers(false, false, false)},
      // Text steps keep their text as typed; the key value is read but never played.
      {{"[Text]", "Hello", "0", "0", "0", "0"}, TextStep("Hello")},
      {{"[text]", "Hello", "0", "0", "0", "0"}, TextStep("Hello")},
      {{"[Text]", "Two\r\nlines ", "0", "0", "0", "0"}, TextStep("Two\r\nlines ")},
      {{"[Text]", "", "0", "0", "0", "0"}, TextStep("")},
      {{"[Text]", "65", "0", "0", "0", "0"}, TextStep("65", 65)},
      {{"[Text] ", "Hello", "0", "0", "0", "0"}, Step("[TEXT] ", 0)},
      {{"Text", "Hello", "0", "0", "0", "0"}, Step("TEXT", 0)},
      // The type-text cell: exactly "1" types; Mode is read for every kind, only texts play it.
      {{"[Text]", "Hi", "0", "0", "0", "0", "", "1"}, TypedStep("Hi")},
      {{"[Text]", "Hi", "0", "0", "0", "0", "", "0"}, TextStep("Hi")},
      {{"[Text]", "Hi", "0", "0", "0", "0", "", " 1"}, TextStep("Hi")},
      {{"[Text]", "Hi", "0", "0", "0", "0", "", "Type"}, TextStep("Hi")},
      // Only variable steps read a variable cell.
      {{"A", "100(5)", "0", "0", "0", "0"}, Step("A", 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells[0] + " | " + c.cells[1] + " | " + c.cells[2] + c.cells[3] + c.cells[4] +
                 " | " + c.cells[5]);
    EXPECT_EQ(Fields(CompileStep(c.cells)), Fields(c.expected));
  }
}

TEST_F(GridCompilerTest, VariableSpecGivesStartAndStep) {
  const struct {
    std::string value;
    int64_t start;
    int32_t step;
  } cases[] = {
      {"100(5)", 100, 5},
      {"100(-5)", 100, -5},
      {"100", 0, 0},
      {"(7)", 0, 7},
      {"12(3", 12, 0},  // the last character is dropped whatever it is
      {"12(34", 12, 3},
      {"12(", 12, 0},
      {"(", 0, 0},
      {"", 0, 0},
      {"5(abc)", 5, 0},
      {"abc(5)", 0, 5},
      {"007(01)", 7, 1},
      {"-7(-3)", -7, -3},
      {"1(2)(3)", 1, 0},
      {"$10(x10)", 16, 16},
      {"100(4294967297)", 100, 1},  // 2^32 + 1: the low 32 bits
      {"100(2147483648)", 100, std::numeric_limits<int32_t>::min()},
      {"100(-4294967297)", 100, -1},
      {"9223372036854775807(1)", std::numeric_limits<int64_t>::max(), 1},
      {"9223372036854775808(1)", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    for (const char* name : {"[Variable]", "[VARIABLE]", "[variable]"}) {
      EXPECT_EQ(Fields(CompileStep({name, c.value, "0", "0", "0", "0"})),
                Fields(VariableStep(c.start, c.step)));
    }
  }
}

// Element i comes from column i: the title column gives element 0, which reads as no key,
// and the empty insertion column the last element, which plays as nothing.
TEST_F(GridCompilerTest, EveryColumnGivesOneElementInOrder) {
  grid.AddKeystroke("A", "65");
  grid.AddKeystroke("[Text]", "Hi");
  grid.AddKeystroke("[Variable]", "1(1)");
  const TKeyInfos keyInfos = CompileGroup(grid.Document());

  ASSERT_EQ(keyInfos.size(), 5u);
  EXPECT_EQ(Fields(keyInfos[0]), Fields(Step("KEY NAME", 0)));
  EXPECT_EQ(Fields(keyInfos[1]), Fields(Step("A", 65)));
  EXPECT_EQ(Fields(keyInfos[2]), Fields(TextStep("Hi")));
  EXPECT_EQ(Fields(keyInfos[3]), Fields(VariableStep(1, 1)));
  EXPECT_EQ(Fields(keyInfos[4]), Fields(TKeyInfo{}));
}

// Text typed by hand into the insertion column compiles like any other step.
TEST_F(GridCompilerTest, HandTypedInsertionColumnIsAStep) {
  SetColumn(1, {"b", "66", "1", "0", "0", "20"});
  const TKeyInfos keyInfos = CompileGroup(grid.Document());

  ASSERT_EQ(keyInfos.size(), 2u);
  TKeyInfo expected = Step("B", 66, 20);
  expected.ShiftKey = true;
  EXPECT_EQ(Fields(keyInfos[1]), Fields(expected));
}

// The OK button's checks, against the Open command's unchecked start of the run.
TEST_F(GridCompilerTest, OkButtonChecksGridThenRepeatTimes) {
  const Log noKeystroke{"box Stop: No keystroke.", "focus grid"};
  const Log noRepeatTimes{"box Stop: Please enter repeat times.", "focus repeat times"};
  const struct {
    const char* label;
    bool checked;
    int stepColumns;
    std::string insertionValue;
    std::string repeatTimes;
    Log expectedLog;  // empty: compiled
    int32_t total;
  } cases[] = {
      {"new editor", true, 0, "", "1", noKeystroke, 0},
      {"new editor, no repeat", true, 0, "", "", noKeystroke, 0},
      {"key value typed into insertion column", true, 0, "65", "1", {}, 1},
      {"blank step columns", true, 1, "", "3", {}, 3},
      {"empty repeat", true, 1, "", "", noRepeatTimes, 0},
      {"zero repeat", true, 1, "", "0", noRepeatTimes, 0},
      {"double zero repeat", true, 1, "", "00", {}, 0},
      {"leading zeros", true, 1, "", "007", {}, 7},
      {"repeat beyond 32 bits", true, 1, "", "99999999999", {}, 0},
      {"open, new editor, no repeat", false, 0, "", "", {}, 0},
      {"open, zero repeat", false, 1, "", "0", {}, 0},
      {"open, hex repeat from a file", false, 1, "", "$10", {}, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    grid.DeleteAll();
    grid.SetColCount(2 + c.stepColumns);
    grid.SetCell(grid.ColCount() - 1, KeystrokeGrid::kKeyValueRow, c.insertionValue);
    grid.Document().SetRepeatText(c.repeatTimes);
    StartOldRun();
    log.clear();

    bool compiled = true;
    if (c.checked)
      compiled = compiler.Accept();
    else
      StartGroupRun(state, grid.Document(), shell);

    EXPECT_EQ(compiled, c.expectedLog.empty());
    if (compiled) {
      EXPECT_EQ(log, (Log{"total " + std::to_string(c.total), "current 0"}));
      EXPECT_EQ(state.KeyInfos.size(), static_cast<size_t>(grid.ColCount()));
      EXPECT_EQ(state.TotalTimes, c.total);
      EXPECT_EQ(state.CurrentTimes, 0);
      EXPECT_FALSE(state.PlayAll);
    } else {
      EXPECT_EQ(log, c.expectedLog);
      ASSERT_EQ(state.KeyInfos.size(), 3u);
      EXPECT_EQ(state.KeyInfos[1].KeyName, "OLD");
      EXPECT_EQ(state.TotalTimes, 5);
      EXPECT_EQ(state.CurrentTimes, 3);
      EXPECT_TRUE(state.PlayAll);
    }
  }
}

TEST_F(GridCompilerTest, KeyValueTypedIntoInsertionColumnCompilesToTwoElements) {
  grid.SetCell(1, KeystrokeGrid::kKeyValueRow, "65");

  ASSERT_TRUE(compiler.Accept());
  ASSERT_EQ(state.KeyInfos.size(), 2u);
  EXPECT_EQ(state.KeyInfos[1].KeyValue, 65);
}

// The table and the total are in place before the captions are written, and continuous
// playback stops last.
TEST_F(GridCompilerTest, RunStateIsWrittenInOrder) {
  grid.AddKeystroke("A", "65");
  grid.Document().SetRepeatText("007");
  StartOldRun();
  state.KeyInfos.resize(9);

  ASSERT_TRUE(compiler.Accept());

  // The run before has stopped by the time the counters show the new group.
  EXPECT_EQ(shell.runStates, (Log{"total 7: steps 3, total 7, current 0, stopped",
                                  "current 0: steps 3, total 7, current 0, stopped"}));
  EXPECT_FALSE(state.PlayAll);
}

// Playing advances a variable in the table; the next compile starts it over.
TEST_F(GridCompilerTest, CompilingAgainRestartsVariablesAndCount) {
  grid.AddKeystroke("[Variable]", "100(-5)");
  ASSERT_TRUE(compiler.Accept());
  const TKeyInfos first = state.KeyInfos;
  FakeKeyboardOutput output;
  PlayGroup(output, state.KeyInfos);
  PlayGroup(output, state.KeyInfos);
  state.CurrentTimes = 2;
  ASSERT_EQ(state.KeyInfos[1].VarValue, 90);

  StartGroupRun(state, grid.Document(), shell);

  ASSERT_EQ(state.KeyInfos.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Fields(state.KeyInfos[i]), Fields(first[i]));
  EXPECT_EQ(state.KeyInfos[1].VarValue, 100);
  EXPECT_EQ(state.CurrentTimes, 0);
}

// The group's scan-code box goes with each run it starts.
TEST_F(GridCompilerTest, EachRunTakesTheGroupsScanCodeBox) {
  grid.AddKeystroke("A", "65");
  for (const bool on : {true, false}) {
    grid.Document().SetSendScanCodes(on);
    ASSERT_TRUE(compiler.Accept());
    EXPECT_EQ(state.ScanCodes, on);
  }
}

// The group's playback options go with each run it starts; one that repeats until stopped
// shows that as its total, while its repeat count stays the total that older copies read.
TEST_F(GridCompilerTest, EachRunTakesTheGroupsPlaybackOptions) {
  grid.AddKeystroke("A", "65");
  grid.Document().SetRepeatText("4");
  PlaybackOptions options;
  options.untilStopped = true;
  options.speedPercent = 250;
  options.variationPercent = 30;
  options.stopOnFrontChange = false;
  grid.Document().SetPlayback(options);
  ASSERT_TRUE(compiler.Accept());
  EXPECT_EQ(state.Playback, options);
  EXPECT_EQ(state.TotalTimes, 4);
  EXPECT_EQ(log.front(), "total Unlimited");

  log.clear();
  grid.Document().SetPlayback({});
  ASSERT_TRUE(compiler.Accept());
  EXPECT_EQ(state.Playback, PlaybackOptions{});
  EXPECT_EQ(log.front(), "total 4");
}

}  // namespace
