#include "editor/keystroke_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fake_keyboard_state.h"
#include "fake_text_measure.h"
#include "platform/win_constants.h"

namespace {

using Cells = std::vector<std::string>;
const Cells kEmpty(KeystrokeGrid::kRowCount);

// Fonts of the fake measurer: height -2 is 1 pixel a character, -11 is 5, -60 is 30.
FontInfo FontOfCharWidth(int pixels) {
  FontInfo font;
  font.height = -2 * pixels;
  return font;
}

class KeystrokeGridTest : public ::testing::Test {
 protected:
  Cells ColumnCells(int col) const {
    Cells cells;
    for (int row = 0; row < KeystrokeGrid::kRowCount; ++row)
      cells.emplace_back(grid.Cell(col, row));
    return cells;
  }

  // Row 0 of every column after the title column, the insertion column included.
  Cells Names() const {
    Cells names;
    for (int col = 1; col < grid.ColCount(); ++col) names.emplace_back(grid.Cell(col, 0));
    return names;
  }

  void AddSteps(const Cells& names) {
    for (const std::string& name : names) grid.AddKeystroke(name, "1");
  }

  FakeTextMeasure measure;
  FakeKeyboardState keyboard;
  KeystrokeGrid grid{measure, keyboard};
};

TEST_F(KeystrokeGridTest, NewGridHasTitleColumnAndEmptyInsertionColumn) {
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(ColumnCells(0), (Cells{"Key Name", "Key Value", "Shift Key", "Ctrl Key", "Alt Key",
                                   "Time(millisecond)", "Hold(millisecond)", "Type Text"}));
  EXPECT_EQ(ColumnCells(1), kEmpty);
  EXPECT_EQ(grid.ColWidths(), (std::vector<int>{86, 26}));
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 0);
}

TEST_F(KeystrokeGridTest, KeyStateTextReadsBitSevenOfGetKeyState) {
  const struct {
    int16_t state;
    const char* text;
  } cases[] = {{FakeKeyboardState::kDown, "1"},
               {FakeKeyboardState::kDownToggled, "1"},
               {FakeKeyboardState::kToggled, "0"},
               {0, "0"}};
  for (const auto& c : cases) {
    keyboard.keys[win::VK_SHIFT] = c.state;
    EXPECT_EQ(KeyStateText(keyboard, win::VK_SHIFT), c.text) << c.state;
  }
}

TEST_F(KeystrokeGridTest, AddToEmptyGridAppendsAndMovesOntoNewInsertionColumn) {
  grid.SetCurrentCell(1, 3);
  keyboard.keys[win::VK_CONTROL] = FakeKeyboardState::kDown;
  keyboard.keys[win::VK_MENU] = FakeKeyboardState::kToggled;
  grid.AddKeystroke("a", "65");

  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(ColumnCells(1), (Cells{"a", "65", "0", "1", "0", "0", "", ""}));
  EXPECT_EQ(ColumnCells(2), kEmpty);
  EXPECT_EQ(grid.ColWidths(), (std::vector<int>{86, 28, 26}));
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 3);
}

TEST_F(KeystrokeGridTest, AddInMiddleMovesLaterStepsWithTheirWidths) {
  AddSteps({"a", "bbbbbbbbbb", "cccccccc"});  // 5 pixels a character: 28, 52 and 42 wide
  grid.SetCell(4, 1, "typed");                // by hand into the insertion column
  grid.SetCurrentCell(2, 4);
  grid.AddKeystroke("x", "1");

  EXPECT_EQ(Names(), (Cells{"a", "x", "bbbbbbbbbb", "cccccccc", ""}));
  EXPECT_EQ(grid.ColWidths(), (std::vector<int>{86, 28, 28, 52, 42, 26}));
  EXPECT_EQ(grid.Cell(5, 1), "typed");
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 4);
}

// New steps take the hold set for them, until it changes; the steps already there keep theirs.
// SetHold widens a column as a pause does.
TEST_F(KeystrokeGridTest, NewStepsTakeTheHoldSetForThem) {
  grid.AddKeystroke("a", "65");
  grid.SetNewStepHold("30");
  grid.AddKeystroke("b", "66");
  grid.AddKeystroke("[Text]", "t");
  grid.SetNewStepHold("");
  grid.AddKeystroke("c", "67");
  std::vector<std::string> holds;
  for (int col = 1; col < grid.ColCount(); ++col) holds.emplace_back(grid.Cell(col, kHoldRow));
  EXPECT_EQ(holds, (std::vector<std::string>{"", "30", "30", "", ""}));

  grid.SetHold(1, "1234567890");  // 5 pixels a character
  EXPECT_EQ(grid.Cell(1, kHoldRow), "1234567890");
  EXPECT_EQ(grid.ColWidth(1), 52);
  grid.SetHold(1, "5");
  EXPECT_EQ(grid.ColWidth(1), 52) << "never narrows";
}

TEST_F(KeystrokeGridTest, AddOverwritesTextTypedIntoTheInsertionColumn) {
  grid.SetCell(1, 5, "250");
  grid.AddKeystroke("a", "65");
  EXPECT_EQ(grid.Cell(1, 5), "0");
  EXPECT_EQ(ColumnCells(2), kEmpty);
}

TEST_F(KeystrokeGridTest, AddSizesColumnToWidestTextPlusTwoCappedAt200) {
  grid.SetFont(FontOfCharWidth(1));
  const struct {
    std::string value;
    int width;
  } cases[] = {{"", 28},
               {std::string(26, 'v'), 28},
               {std::string(27, 'v'), 29},
               {std::string(198, 'v'), 200},
               {std::string(199, 'v'), 200},
               {std::string(500, 'v'), 200},
               {"ab\r\n" + std::string(100, 'v') + "\nxyz", 102}};
  for (const auto& c : cases) {
    grid.DeleteAll();
    grid.AddKeystroke("n", c.value);
    EXPECT_EQ(grid.ColWidth(1), c.width) << c.value.size();
  }
}

TEST_F(KeystrokeGridTest, RemeasureCapsBeforeAddingTwo) {
  AddSteps({"a", std::string(199, 'v'), std::string(500, 'v')});
  grid.SetFont(FontOfCharWidth(1));
  EXPECT_EQ(grid.ColWidths(), (std::vector<int>{86, 28, 200, 200, 26}));

  grid.RemeasureColumns();
  EXPECT_EQ(grid.ColWidths(), (std::vector<int>{86, 28, 201, 202, 28}));
}

TEST_F(KeystrokeGridTest, RemeasureInLargeFontWidensTheEmptyInsertionColumnByOneBlank) {
  grid.SetFont(FontOfCharWidth(30));
  grid.RemeasureColumns();
  EXPECT_EQ(grid.ColWidths(), (std::vector<int>{86, 32}));
}

TEST_F(KeystrokeGridTest, TextWidthIsWidestLineAndBlankForEmptyText) {
  grid.SetFont(FontOfCharWidth(1));
  const struct {
    std::string text;
    int width;
  } cases[] = {{"", 1},         {"abc", 3},      {"ab\r\nabcd", 4}, {"abcd\rab", 4},
               {"a\nabc\n", 3}, {"\r\n\r\n", 0}, {"a\n\rabcde", 5}, {"abcdef\r\n", 6}};
  for (const auto& c : cases) EXPECT_EQ(grid.TextWidth(c.text), c.width) << c.text;
  for (const std::string& line : measure.lines) {
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }
}

TEST_F(KeystrokeGridTest, DeleteStep) {
  const struct {
    int col;
    Cells names;
    int width2;
  } cases[] = {
      {4, {"a", "bbbbbbbbbb", "cccccccc", ""}, 52},  // insertion column: nothing happens
      {3, {"a", "bbbbbbbbbb", ""}, 52},              // last step: insertion column follows
      {2, {"a", "cccccccc", ""}, 42},                // middle step: the next one follows
  };
  for (const auto& c : cases) {
    grid.DeleteAll();
    AddSteps({"a", "bbbbbbbbbb", "cccccccc"});
    grid.SetCurrentCell(c.col, 5);
    grid.DeleteStep();
    EXPECT_EQ(Names(), c.names) << c.col;
    EXPECT_EQ(grid.ColWidth(2), c.width2) << c.col;
    EXPECT_EQ(grid.Col(), c.col);
    EXPECT_EQ(grid.Row(), 5);
  }
}

TEST_F(KeystrokeGridTest, DroppedColumnsNeverComeBack) {
  AddSteps({"a", "b", "c"});
  grid.SetCurrentCell(3, 0);
  grid.DeleteStep();
  grid.AddKeystroke("d", "1");
  EXPECT_EQ(Names(), (Cells{"a", "b", "d", ""}));
  EXPECT_EQ(ColumnCells(4), kEmpty);

  grid.SetColCount(2);
  grid.SetColCount(5);
  for (int col = 2; col < 5; ++col) {
    EXPECT_EQ(ColumnCells(col), kEmpty) << col;
    EXPECT_EQ(grid.ColWidth(col), 26) << col;
  }
}

TEST_F(KeystrokeGridTest, DeleteAllLeavesOneEmptyInsertionColumnAndKeepsFont) {
  AddSteps({"a", std::string(50, 'b')});
  grid.SetFont(FontOfCharWidth(30));
  grid.RemeasureColumns();
  grid.SetCurrentCell(2, 3);
  grid.DeleteAll();

  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(ColumnCells(0)[0], "Key Name");
  EXPECT_EQ(ColumnCells(1), kEmpty);
  EXPECT_EQ(grid.ColWidths(), (std::vector<int>{86, 26}));
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_EQ(grid.Font(), FontOfCharWidth(30));
}

TEST_F(KeystrokeGridTest, ShrinkingMovesCurrentCellOntoNewLastColumn) {
  AddSteps({"a", "b", "c"});
  grid.SetCurrentCell(4, 2);
  grid.SetColCount(3);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(Names(), (Cells{"a", "b"}));

  grid.SetColCount(6);
  EXPECT_EQ(grid.Col(), 2);
}

TEST_F(KeystrokeGridTest, CountBelowTwoGivesTheEmptyGrid) {
  for (int count : {1, 0, -7}) {
    grid.DeleteAll();
    AddSteps({"a", "b"});
    grid.SetColWidth(1, 99);
    grid.SetCurrentCell(2, 4);
    grid.SetColCount(count);
    EXPECT_EQ(grid.ColCount(), 2) << count;
    EXPECT_EQ(ColumnCells(1), kEmpty) << count;
    EXPECT_EQ(grid.ColWidths(), (std::vector<int>{86, 26})) << count;
    EXPECT_EQ(grid.Col(), 1) << count;
    EXPECT_EQ(grid.Row(), 4) << count;
  }
}

TEST_F(KeystrokeGridTest, CurrentCellNeverLeavesTheStepColumnsAndRows) {
  AddSteps({"a"});
  const struct {
    int col, row, wantCol, wantRow;
  } cases[] = {{0, 0, 1, 0}, {-3, -1, 1, 0}, {9, 8, 2, 7}, {2, 3, 2, 3}};
  for (const auto& c : cases) {
    grid.SetCurrentCell(c.col, c.row);
    EXPECT_EQ(grid.Col(), c.wantCol) << c.col;
    EXPECT_EQ(grid.Row(), c.wantRow) << c.row;
  }
}

TEST_F(KeystrokeGridTest, CellsOutOfRangeThrow) {
  EXPECT_THROW(grid.Cell(2, 0), std::exception);
  EXPECT_THROW(grid.SetCell(1, KeystrokeGrid::kRowCount, "x"), std::exception);
  EXPECT_THROW(grid.SetColWidth(-1, 5), std::exception);
}

}  // namespace

// Inserts and deletes anywhere, mixed with growing and shrinking, keep every column's cells
// and width together and in order: checked against a plain list after each edit.
TEST_F(KeystrokeGridTest, EditsAnywhereKeepEachColumnsCellsAndWidthTogether) {
  struct Edit {
    enum { kAdd, kDelete, kSetCount, kDeleteAll } what;
    int col;  // the current column for kAdd and kDelete, the count for kSetCount
  };
  const Edit edits[] = {
      {Edit::kAdd, 1},      {Edit::kAdd, 2},    {Edit::kAdd, 1},       {Edit::kAdd, 4},
      {Edit::kDelete, 1},   {Edit::kAdd, 2},    {Edit::kDelete, 3},    {Edit::kSetCount, 8},
      {Edit::kAdd, 6},      {Edit::kDelete, 2}, {Edit::kSetCount, 4},  {Edit::kAdd, 3},
      {Edit::kDelete, 1},   {Edit::kAdd, 1},    {Edit::kDeleteAll, 0}, {Edit::kAdd, 1},
      {Edit::kSetCount, 5}, {Edit::kAdd, 4},    {Edit::kDelete, 2},
  };
  // The step columns and the insertion column: a name and a width each.
  std::vector<std::pair<std::string, int>> expected{{"", 26}};
  int made = 0;
  for (size_t i = 0; i < std::size(edits); ++i) {
    const Edit& edit = edits[i];
    const std::string name(static_cast<size_t>(1 + made % 9), static_cast<char>('a' + made % 26));
    switch (edit.what) {
      case Edit::kAdd:
        grid.SetCurrentCell(edit.col, 0);
        grid.AddKeystroke(name, "1");
        ++made;
        // 5 pixels a character, at least the default width, plus 2.
        expected.insert(expected.begin() + edit.col - 1,
                        {name, std::max(static_cast<int>(name.size()) * 5, 26) + 2});
        if (edit.col == static_cast<int>(expected.size()) - 1) expected.back() = {"", 26};
        break;
      case Edit::kDelete:
        grid.SetCurrentCell(edit.col, 0);
        grid.DeleteStep();
        expected.erase(expected.begin() + edit.col - 1);
        break;
      case Edit::kSetCount:
        grid.SetColCount(edit.col);
        expected.resize(edit.col - 1, {"", 26});
        break;
      case Edit::kDeleteAll:
        grid.DeleteAll();
        expected = {{"", 26}};
        break;
    }
    ASSERT_EQ(grid.ColCount(), static_cast<int>(expected.size()) + 1) << "edit " << i;
    EXPECT_EQ(ColumnCells(0)[0], "Key Name") << "edit " << i;
    for (int col = 1; col < grid.ColCount(); ++col) {
      EXPECT_EQ(grid.Cell(col, 0), expected[col - 1].first) << "edit " << i << " col " << col;
      EXPECT_EQ(grid.ColWidth(col), expected[col - 1].second) << "edit " << i << " col " << col;
      EXPECT_EQ(grid.Cell(col, 1), expected[col - 1].first.empty() ? "" : "1") << "edit " << i;
    }
  }
}

namespace {

// The grid shows and edits the document it is given: what the editor does is in the group,
// and a group read from elsewhere (a file opened from the main window) is what the grid
// shows, its current cell kept on a column that is still there.
TEST(KeystrokeGridViewTest, TheGridIsAViewOverTheGroupItIsGiven) {
  FakeTextMeasure measure;
  FakeKeyboardState keyboard;
  GroupDocument group;
  KeystrokeGrid grid(group, measure, keyboard);
  grid.AddKeystroke("A", "65");
  grid.AddKeystroke("B", "66");
  EXPECT_EQ(group.ColCount(), 4);
  EXPECT_EQ(group.Cell(2, kKeyNameRow), "B");
  EXPECT_EQ(group.ColWidths(), grid.ColWidths());
  ASSERT_EQ(grid.Col(), 3);

  group.SetColCount(3);
  group.SetCell(1, kKeyNameRow, "read");
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Cell(1, KeystrokeGrid::kKeyNameRow), "read");

  // Growing it again leaves the current cell where the cut put it.
  group.SetColCount(6);
  EXPECT_EQ(grid.Col(), 2);
}

}  // namespace

// Found by GoogleTest beside the type, in the global namespace.
void PrintTo(const KeystrokeGrid::StepRange& steps, std::ostream* out) {
  *out << "{first " << steps.first << ", count " << steps.count << "}";
}

namespace {

// Four steps of four widths (a 28, bbbbbbbbbb 52, cccccccc 42, dddddd 32), each with its own
// pause, and text typed into the insertion column (5), so that a column that moves shows
// whether all its cells and its width went with it.
class StepSelectionTest : public KeystrokeGridTest {
 protected:
  void SetUp() override {
    AddSteps({"a", "bbbbbbbbbb", "cccccccc", "dddddd"});
    for (int col = 1; col <= 4; ++col) grid.SetCell(col, kTimeRow, std::to_string(col * 10));
    grid.SetCell(5, KeystrokeGrid::kKeyValueRow, "typed");
  }

  void Reset() {
    grid.DeleteAll();
    SetUp();
  }

  // Selects from anchor to col, the current cell in row 3.
  void Select(int anchor, int col) {
    grid.SetCurrentCell(col, 3);
    grid.SetAnchorCol(anchor);
  }

  // The steps' first letters in their order, each followed by "?" when its width or its pause
  // is not the one it was made with, then "|" and the insertion column's key value.
  std::string Order() const {
    static constexpr int kWidths[] = {28, 52, 42, 32};
    std::string order;
    for (int col = 1; col < grid.ColCount() - 1; ++col) {
      const char letter = grid.Cell(col, 0).empty() ? '-' : grid.Cell(col, 0)[0];
      order += letter;
      const int made = letter - 'a';
      if (made < 0 || made > 3 || grid.ColWidth(col) != kWidths[made] ||
          grid.Cell(col, kTimeRow) != std::to_string((made + 1) * 10))
        order += '?';
    }
    return order + "|" + std::string(grid.Cell(grid.ColCount() - 1, KeystrokeGrid::kKeyValueRow));
  }

  static constexpr auto kTimeRow = KeystrokeGrid::kTimeRow;
};

TEST_F(StepSelectionTest, TheSelectedStepsRunFromTheAnchorToTheCurrentColumnWithoutTheInsertion) {
  const struct {
    int anchor, col;
    KeystrokeGrid::StepRange steps;
  } cases[] = {
      {2, 2, {2, 1}}, {1, 3, {1, 3}}, {3, 1, {1, 3}}, {2, 5, {2, 3}},
      {5, 2, {2, 3}}, {5, 5, {5, 0}}, {0, 2, {1, 2}}, {9, 4, {4, 1}},
  };
  for (const auto& c : cases) {
    Select(c.anchor, c.col);
    EXPECT_EQ(grid.SelectedSteps(), c.steps) << c.anchor << ".." << c.col;
    EXPECT_EQ(grid.Row(), 3);
  }
  // A plain move collapses the selection onto the current column.
  grid.SetCurrentCell(4, 0);
  EXPECT_EQ(grid.AnchorCol(), 4);
  EXPECT_EQ(grid.SelectedSteps(), (KeystrokeGrid::StepRange{4, 1}));
  // Columns cut under the grid take the anchor with them.
  Select(5, 5);
  grid.Document().SetColCount(3);
  EXPECT_EQ(grid.AnchorCol(), 2);
  EXPECT_EQ(grid.SelectedSteps(), (KeystrokeGrid::StepRange{2, 0}));
}

TEST_F(StepSelectionTest, SelectAllSelectsEveryStepAndNothingInAnEmptyGroup) {
  grid.SetCurrentCell(2, 4);
  grid.SelectAll();
  EXPECT_EQ(grid.SelectedSteps(), (KeystrokeGrid::StepRange{1, 4}));
  EXPECT_EQ(grid.Col(), 4);
  EXPECT_EQ(grid.Row(), 4);
  grid.DeleteAll();
  grid.SelectAll();
  EXPECT_EQ(grid.SelectedSteps(), (KeystrokeGrid::StepRange{1, 0}));
  EXPECT_EQ(grid.Col(), 1);
}

TEST_F(StepSelectionTest, DeleteSelectionRemovesTheStepsAndGoesOntoTheColumnAfterThem) {
  const struct {
    int anchor, col;
    const char* left;
    int current;
  } cases[] = {
      {2, 3, "ad|typed", 2},  {3, 3, "abd|typed", 3},  {4, 1, "|typed", 1}, {5, 3, "ab|typed", 3},
      {4, 5, "abc|typed", 4}, {5, 5, "abcd|typed", 5},  // the insertion column alone: nothing goes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.anchor) + ".." + std::to_string(c.col));
    Reset();
    Select(c.anchor, c.col);
    grid.DeleteSelection();
    EXPECT_EQ(Order(), c.left);
    EXPECT_EQ(grid.ColWidths().back(), KeystrokeGrid::kDefaultColWidth);
    EXPECT_EQ(grid.Col(), c.current);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.AnchorCol(), c.current);
  }
}

TEST_F(StepSelectionTest, MoveSelectionTakesTheStepsPastTheirNeighbourButNotPastTheEdges) {
  const struct {
    int anchor, col, delta;
    const char* order;
    int wantAnchor, wantCol;
  } cases[] = {
      {2, 3, -1, "bcad|typed", 1, 2},
      {3, 2, +1, "adbc|typed", 4, 3},
      {4, 4, -1, "abdc|typed", 3, 3},
      // From the insertion column the current cell comes onto the steps' end beside it.
      {2, 5, -1, "bcda|typed", 1, 3},
      {1, 2, -1, "abcd|typed", 1, 2},
      {3, 4, +1, "abcd|typed", 3, 4},
      {5, 5, -1, "abcd|typed", 5, 5},
      {2, 2, +2, "abcd|typed", 2, 2},
      {2, 2, 0, "abcd|typed", 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.anchor) + ".." + std::to_string(c.col) + " by " +
                 std::to_string(c.delta));
    Reset();
    Select(c.anchor, c.col);
    grid.MoveSelection(c.delta);
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(grid.AnchorCol(), c.wantAnchor);
    EXPECT_EQ(grid.Col(), c.wantCol);
    EXPECT_EQ(grid.Row(), 3);
  }
}

TEST_F(StepSelectionTest, DeletingOrMovingTheSelectionIsOneStepToUndo) {
  grid.Document().ClearHistory();
  Select(2, 4);
  grid.DeleteSelection();
  EXPECT_EQ(Order(), "a|typed");
  EXPECT_GE(grid.Document().Undo(), 0);
  EXPECT_EQ(Order(), "abcd|typed");
  EXPECT_FALSE(grid.Document().CanUndo());

  Select(2, 3);
  grid.MoveSelection(+1);
  EXPECT_EQ(Order(), "adbc|typed");
  EXPECT_GE(grid.Document().Undo(), 0);
  EXPECT_EQ(Order(), "abcd|typed");
  EXPECT_FALSE(grid.Document().CanUndo());
}

// Every edit of the group's shape leaves the selection collapsed onto the current cell.
TEST_F(StepSelectionTest, ChangesOfShapeCollapseTheSelection) {
  const struct {
    const char* name;
    std::function<void()> change;
    int current;
  } cases[] = {
      {"AddKeystroke", [&] { grid.AddKeystroke("x", "88"); }, 2},
      {"AddTextStep", [&] { grid.AddTextStep("hello", TextMode::kType); }, 2},
      {"DeleteStep", [&] { grid.DeleteStep(); }, 2},
      {"DeleteAll", [&] { grid.DeleteAll(); }, 1},
      {"growing", [&] { grid.SetColCount(9); }, 2},
      {"shrinking", [&] { grid.SetColCount(4); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Select(4, 2);
    c.change();
    EXPECT_EQ(grid.Col(), c.current);
    EXPECT_EQ(grid.AnchorCol(), grid.Col());
  }
  // At the insertion column the current cell moves on with the new insertion column.
  Reset();
  Select(2, 5);
  grid.AddKeystroke("y", "89");
  EXPECT_EQ(grid.Col(), 6);
  EXPECT_EQ(grid.SelectedSteps(), (KeystrokeGrid::StepRange{6, 0}));
}

}  // namespace
