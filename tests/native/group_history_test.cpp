#include "group/group_document.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editor/keystroke_grid.h"
#include "fake_ansi_code_page.h"
#include "fake_keyboard_state.h"
#include "fake_text_measure.h"
#include "keyfile/group_key_file.h"
#include "keyfile/memory_byte_source.h"
#include "keyfile/string_byte_sink.h"

namespace {

using Column = std::array<std::string, kStepRowCount>;
using Edit = std::function<void(GroupDocument&)>;

const FakeAnsiCodePage kAnsi;

std::string FileOf(GroupDocument& group) {
  StringByteSink sink;
  WriteKeyFile(sink, GroupKeyFile(group), 96, kAnsi);
  return sink.Bytes();
}

// Everything a group is, and the keystroke file written from it.
struct Snapshot {
  std::vector<Column> cells;
  std::vector<int> widths;
  FontInfo font;
  std::string repeatText;
  bool scanCodes = false;
  std::string file;
};

Snapshot SnapshotOf(GroupDocument& group) {
  Snapshot snapshot;
  for (int col = 0; col < group.ColCount(); ++col) {
    Column column;
    for (int row = 0; row < kStepRowCount; ++row) column[row] = group.Cell(col, row);
    snapshot.cells.push_back(column);
  }
  snapshot.widths = group.ColWidths();
  snapshot.font = group.Font();
  snapshot.repeatText = group.RepeatText();
  snapshot.scanCodes = group.SendScanCodes();
  snapshot.file = FileOf(group);
  return snapshot;
}

// Names the first part in which two snapshots differ.
testing::AssertionResult Same(const Snapshot& a, const Snapshot& b) {
  if (a.cells.size() != b.cells.size()) {
    return testing::AssertionFailure() << a.cells.size() << " columns, not " << b.cells.size();
  }
  for (size_t col = 0; col < a.cells.size(); ++col) {
    for (int row = 0; row < kStepRowCount; ++row) {
      if (a.cells[col][row] != b.cells[col][row]) {
        return testing::AssertionFailure()
               << "cell " << col << "," << row << " is \"" << a.cells[col][row].substr(0, 40)
               << "\", not \"" << b.cells[col][row].substr(0, 40) << "\"";
      }
    }
  }
  if (a.widths != b.widths) return testing::AssertionFailure() << "widths differ";
  if (!(a.font == b.font)) return testing::AssertionFailure() << "fonts differ";
  if (a.repeatText != b.repeatText) return testing::AssertionFailure() << "repeat texts differ";
  if (a.scanCodes != b.scanCodes) return testing::AssertionFailure() << "scan codes differ";
  if (a.file != b.file) return testing::AssertionFailure() << "file bytes differ";
  return testing::AssertionSuccess();
}

Column StepCells(int n) {
  const std::string name = "K" + std::to_string(n);
  // A cell of 130 bytes takes a two-byte length in the document's records.
  return {name,
          n % 3 ? std::to_string(n) : std::string(130, static_cast<char>('a' + n % 26)),
          "0",
          n % 2 ? "1" : "0",
          "0",
          std::to_string(n * 10),
          n % 4 ? "" : "250",
          n % 5 ? "" : "1"};
}

GroupDocument::Cells ViewsOf(const Column& column) {
  GroupDocument::Cells views;
  for (int row = 0; row < kStepRowCount; ++row) views[row] = column[row];
  return views;
}

// steps steps of differing cells and widths, a font and repeat text of their own, scan codes
// on, with a history that starts there.
void Compose(GroupDocument& group, int steps) {
  group.SetColCount(steps + 2);
  for (int col = 1; col <= steps; ++col) {
    group.SetColumnCells(col, ViewsOf(StepCells(col)));
    group.SetColWidth(col, 20 + col % 50);
  }
  FontInfo font;
  font.name = "Courier New";
  font.height = -16;
  group.SetFont(font);
  group.SetRepeatText("7");
  group.SetSendScanCodes(true);
  group.ClearHistory();
  group.MarkSaved();
}

struct EditCase {
  const char* name;
  Edit edit;
  // What Undo and Redo return.
  int lowest;
};

// Each kind of change, alone and together, undone and redone twice over on a group of ten
// steps: the group is each time exactly as before or after it, down to the file's bytes.
TEST(GroupHistoryTest, EveryChangeUndoesAndRedoesExactly) {
  const EditCase cases[] = {
      {"cell", [](GroupDocument& g) { g.SetCell(2, kKeyValueRow, std::string(200, 'z')); }, 2},
      {"cell emptied", [](GroupDocument& g) { g.SetCell(3, kKeyValueRow, ""); }, 3},
      {"column cells",
       [](GroupDocument& g) {
         const std::array<std::string_view, 3> cells{"A", "65", "1"};
         g.SetColumnCells(4, cells);
       },
       4},
      {"cells of the empty insertion column",
       [](GroupDocument& g) { g.SetColumnCells(11, ViewsOf(StepCells(99))); }, 11},
      {"width", [](GroupDocument& g) { g.SetColWidth(5, 140); }, 5},
      {"title column width", [](GroupDocument& g) { g.SetColWidth(0, 90); }, 0},
      {"more columns", [](GroupDocument& g) { g.SetColCount(20); }, 12},
      {"fewer columns", [](GroupDocument& g) { g.SetColCount(4); }, 4},
      {"delete all", [](GroupDocument& g) { g.SetColCount(1); }, 1},
      {"insert", [](GroupDocument& g) { g.InsertColumn(3, 77, ViewsOf(StepCells(50))); }, 3},
      {"append", [](GroupDocument& g) { g.InsertColumn(11, 30, ViewsOf(StepCells(51))); }, 11},
      {"erase", [](GroupDocument& g) { g.EraseColumn(6); }, 6},
      {"insert many, copies of the group's own columns",
       [](GroupDocument& g) {
         std::vector<GroupDocument::Cells> cells;
         std::vector<int> widths;
         for (int col = 1; col <= 10; ++col) {
           for (int copy = 0; copy < 30; ++copy) {
             cells.push_back(g.ColumnCells(col));
             widths.push_back(g.ColWidth(col));
           }
         }
         g.InsertColumns(2, widths, cells);
       },
       2},
      {"erase many", [](GroupDocument& g) { g.EraseColumns(2, 7); }, 2},
      {"erase one by one forwards",
       [](GroupDocument& g) {
         const GroupDocument::Change change(g);
         for (int i = 0; i < 5; ++i) g.EraseColumn(3);
       },
       3},
      {"erase one by one backwards",
       [](GroupDocument& g) {
         const GroupDocument::Change change(g);
         for (int col = 8; col >= 3; --col) g.EraseColumn(col);
       },
       3},
      {"insert, then erase it and the column behind",
       [](GroupDocument& g) {
         const GroupDocument::Change change(g);
         g.InsertColumn(3, 40, ViewsOf(StepCells(90)));
         g.EraseColumn(3);
         g.EraseColumn(3);
       },
       3},
      {"insert one by one, then fill",
       [](GroupDocument& g) {
         const GroupDocument::Change change(g);
         for (int i = 0; i < 4; ++i) {
           g.InsertColumn(5 + i, 26, GroupDocument::Cells{});
           g.SetColumnCells(5 + i, ViewsOf(StepCells(60 + i)));
           g.SetColWidth(5 + i, 33);
         }
       },
       5},
      {"font",
       [](GroupDocument& g) {
         FontInfo font = g.Font();
         font.name = "Arial";
         font.style = FontInfo::kBold;
         g.SetFont(font);
       },
       -1},
      {"repeat text", [](GroupDocument& g) { g.SetRepeatText("123"); }, -1},
      {"scan codes", [](GroupDocument& g) { g.SetSendScanCodes(false); }, -1},
      {"playback options",
       [](GroupDocument& g) {
         g.SetPlayback({true, 200, 30, false});
       },
       -1},
      {"many changes in one",
       [](GroupDocument& g) {
         const GroupDocument::Change change(g);
         g.SetCell(7, kTimeRow, "5");
         g.SetCell(7, kTimeRow, "6");
         g.SetColWidth(7, 99);
         g.SetCell(7, kHoldRow, "20");
         g.InsertColumn(4, 40, ViewsOf(StepCells(70)));
         g.SetCell(4, kKeyNameRow, "typed");
         g.SetRepeatText("2");
         g.EraseColumn(9);
         g.SetSendScanCodes(false);
         g.SetColCount(9);
         g.SetCell(1, kShiftRow, "1");
         g.SetColCount(12);
         g.SetCell(10, kKeyNameRow, "late");
       },
       1},
      {"delete all, then new steps",
       [](GroupDocument& g) {
         const GroupDocument::Change change(g);
         g.SetColCount(1);
         g.InsertColumn(1, 50, ViewsOf(StepCells(80)));
         g.SetCell(2, kKeyNameRow, "x");
       },
       1},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    GroupDocument group;
    Compose(group, 10);
    const Snapshot before = SnapshotOf(group);
    c.edit(group);
    const Snapshot after = SnapshotOf(group);
    ASSERT_FALSE(Same(after, before));
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(group.CanUndo());
      EXPECT_EQ(group.Undo(), c.lowest);
      EXPECT_TRUE(Same(SnapshotOf(group), before));
      EXPECT_FALSE(group.CanUndo()) << "the change made more than one step";
      ASSERT_TRUE(group.CanRedo());
      EXPECT_EQ(group.Redo(), c.lowest);
      EXPECT_TRUE(Same(SnapshotOf(group), after));
      EXPECT_FALSE(group.CanRedo());
    }
  }
}

// Random changes in random steps, each of one to five changes, on a group small enough that
// they often meet in the same columns, whose block fills with garbage and compacts: undoing
// every step walks back through the groups that were, and redoing them walks forward again.
TEST(GroupHistoryTest, ALongRunUndoesAndRedoesThroughEveryState) {
  GroupDocument group;
  Compose(group, 8);
  std::mt19937 random(11);
  const auto pick = [&](int below) { return static_cast<int>(random() % below); };
  const auto text = [&] {
    return std::string(pick(5) == 0 ? pick(300) : pick(4), static_cast<char>('a' + pick(26)));
  };
  std::vector<Snapshot> states{SnapshotOf(group)};
  bool stepMade = false;
  group.OnChanged = [&] { stepMade = true; };
  for (int step = 0; step < 300; ++step) {
    stepMade = false;
    {
      const GroupDocument::Change change(group);
      for (int changes = 1 + pick(5); changes > 0; --changes) {
        const int cols = group.ColCount();
        switch (pick(9)) {
          case 0:
            group.InsertColumn(1 + pick(cols - 1), pick(200), ViewsOf(StepCells(pick(1000))));
            break;
          case 1:
            if (cols > 3) group.EraseColumns(1 + pick(cols - 3), 1 + pick(2));
            break;
          case 2:
            group.SetColCount(pick(16));
            break;
          case 3:
            group.SetColumnCells(1 + pick(cols - 1), group.ColumnCells(pick(cols)));
            break;
          case 4:
            group.SetColWidth(pick(cols), pick(300));
            break;
          case 5:
            group.SetRepeatText(text());
            break;
          default:
            group.SetCell(pick(cols), pick(kStepRowCount), text());
        }
      }
    }
    // Changes that each changed nothing (a count set to itself) make no step.
    if (stepMade) states.push_back(SnapshotOf(group));
  }
  ASSERT_GT(states.size(), 250u);
  for (size_t state = states.size() - 1; state > 0; --state) {
    ASSERT_TRUE(group.CanUndo()) << state;
    group.Undo();
    ASSERT_TRUE(Same(SnapshotOf(group), states[state - 1])) << "undone to " << state - 1;
  }
  EXPECT_FALSE(group.CanUndo());
  for (size_t state = 1; state < states.size(); ++state) {
    ASSERT_TRUE(group.CanRedo()) << state;
    group.Redo();
    ASSERT_TRUE(Same(SnapshotOf(group), states[state])) << "redone to " << state;
  }
  EXPECT_FALSE(group.CanRedo());
}

// Which changes make a step, and that the views hear of each step, undo and redo once.
TEST(GroupHistoryTest, ChangesMakeOneStepEachAndTellOnce) {
  GroupDocument group;
  Compose(group, 3);
  int told = 0;
  group.OnChanged = [&] { ++told; };
  const Snapshot start = SnapshotOf(group);

  { const GroupDocument::Change nothing(group); }
  group.SetCell(1, kKeyNameRow, group.Cell(1, kKeyNameRow));
  group.SetColWidth(2, group.ColWidth(2));
  group.SetRepeatText(group.RepeatText());
  group.SetColCount(group.ColCount());
  EXPECT_FALSE(group.CanUndo()) << "a change that changes nothing made a step";
  EXPECT_FALSE(group.Modified());
  EXPECT_EQ(told, 0);
  GroupDocument empty;
  empty.SetColCount(1);
  EXPECT_FALSE(empty.CanUndo()) << "Delete All of the empty group made a step";
  empty.SetColWidth(1, 50);
  empty.SetColCount(1);
  EXPECT_EQ(empty.ColWidth(1), GroupDocument::kDefaultColWidth);
  empty.Undo();
  EXPECT_EQ(empty.ColWidth(1), 50);

  {
    const GroupDocument::Change outer(group);
    group.SetCell(1, kKeyNameRow, "a");
    {
      const GroupDocument::Change inner(group);
      group.SetCell(2, kKeyNameRow, "b");
      EXPECT_FALSE(group.CanUndo()) << "undo inside an open change";
    }
    EXPECT_EQ(told, 0) << "told before the outermost change closed";
    group.SetCell(3, kKeyNameRow, "c");
  }
  EXPECT_EQ(told, 1);
  const Snapshot nested = SnapshotOf(group);
  group.SetCell(1, kKeyValueRow, "x");
  group.SetCell(2, kKeyValueRow, "y");
  EXPECT_EQ(told, 3);

  EXPECT_EQ(group.Undo(), 2);
  EXPECT_EQ(group.Undo(), 1);
  EXPECT_TRUE(Same(SnapshotOf(group), nested));
  EXPECT_EQ(group.Undo(), 1);
  EXPECT_TRUE(Same(SnapshotOf(group), start));
  EXPECT_EQ(told, 6);
  EXPECT_FALSE(group.CanUndo());
  EXPECT_EQ(group.Undo(), -1);
  EXPECT_EQ(told, 6) << "an undo with nothing to undo told the views";
  EXPECT_TRUE(Same(SnapshotOf(group), start));

  for (int i = 0; i < 3; ++i) group.Redo();
  EXPECT_EQ(group.Redo(), -1);
  EXPECT_EQ(told, 9);
  EXPECT_EQ(group.Cell(2, kKeyValueRow), "y");
}

// A new step after undos drops the steps undone: they can no longer be redone.
TEST(GroupHistoryTest, ANewStepAfterUndoDropsTheRedoSteps) {
  GroupDocument group;
  Compose(group, 3);
  group.SetCell(1, kKeyNameRow, "A");
  const Snapshot afterA = SnapshotOf(group);
  group.SetCell(2, kKeyNameRow, "B");
  group.SetCell(3, kKeyNameRow, "C");
  group.Undo();
  group.Undo();
  ASSERT_TRUE(group.CanRedo());
  group.SetRepeatText("D");
  EXPECT_FALSE(group.CanRedo());
  EXPECT_EQ(group.Redo(), -1);
  group.Undo();
  EXPECT_TRUE(Same(SnapshotOf(group), afterA));
  group.Undo();
  EXPECT_FALSE(group.CanUndo());
  EXPECT_EQ(group.Cell(1, kKeyNameRow), "K1");
}

// Undoing as many times as the history allows.
int Undos(GroupDocument& group) {
  int undos = 0;
  while (group.CanUndo()) {
    group.Undo();
    ++undos;
  }
  return undos;
}

TEST(GroupHistoryTest, TheOldestStepsGoFirstPastEitherBound) {
  {
    SCOPED_TRACE("1,000 steps");
    GroupDocument group;
    Compose(group, 3);
    for (int i = 0; i <= 1000; ++i) group.SetCell(1, kTimeRow, std::to_string(i));
    EXPECT_EQ(Undos(group), 1000);
    EXPECT_EQ(group.Cell(1, kTimeRow), "0");
  }
  {
    SCOPED_TRACE("a byte bound");
    constexpr size_t kBound = 20000;
    GroupDocument group(GroupHistoryLimits{.steps = 1000, .bytes = kBound});
    Compose(group, 3);
    // Each step keeps the column as it was, a 1,000-byte cell in it.
    for (int i = 0; i < 60; ++i) {
      group.SetCell(1, kKeyValueRow, std::string(1000, static_cast<char>('a' + i % 26)));
      ASSERT_LE(group.HistoryBytes(), kBound);
    }
    const Snapshot newest = SnapshotOf(group);
    const int undos = Undos(group);
    EXPECT_GT(undos, 10);
    EXPECT_LT(undos, 20);
    // What is left is the group from undos steps before the last.
    EXPECT_EQ(group.Cell(1, kKeyValueRow),
              std::string(1000, static_cast<char>('a' + (59 - undos) % 26)));
    for (int i = 0; i < undos; ++i) group.Redo();
    EXPECT_TRUE(Same(SnapshotOf(group), newest));
  }
  {
    SCOPED_TRACE("a step over the byte bound");
    GroupDocument group(GroupHistoryLimits{.steps = 1000, .bytes = 1000});
    Compose(group, 200);
    group.SetCell(1, kTimeRow, "1");
    const Snapshot full = SnapshotOf(group);
    group.SetColCount(1);
    EXPECT_GT(group.HistoryBytes(), 1000u);
    EXPECT_EQ(Undos(group), 1) << "Delete All is kept alone";
    EXPECT_TRUE(Same(SnapshotOf(group), full));
    group.Redo();
    group.SetCell(1, kKeyNameRow, "new");
    EXPECT_LE(group.HistoryBytes(), 1000u);
    EXPECT_EQ(Undos(group), 1) << "the next step drops it";
    EXPECT_EQ(group.ColCount(), 2);
  }
}

// Kept history grows with what the edits change, not with the group: a thousand edits of one
// cell each keep as much in a group of 10,000 steps as in one of 1,000, and less than 1 MB.
TEST(GroupHistoryTest, CellEditsKeepWhatTheyChangeNotTheGroup) {
  const auto kept = [](int steps) {
    GroupDocument group;
    Compose(group, steps);
    EXPECT_EQ(group.HistoryBytes(), 0u);
    for (int i = 0; i < 1000; ++i) {
      group.SetCell(1 + i * 7 % steps, kTimeRow, "t" + std::to_string(i));
    }
    return group.HistoryBytes();
  };
  const size_t small = kept(1000);
  const size_t large = kept(10000);
  EXPECT_GT(small, 1000u * 20);
  EXPECT_LT(large, small * 11 / 10);
  EXPECT_LT(large, size_t{1} << 20);
}

TEST(GroupHistoryTest, ModifiedFollowsTheSavedPoint) {
  GroupDocument group;
  EXPECT_FALSE(group.Modified());
  group.SetCell(1, kKeyNameRow, "A");
  EXPECT_TRUE(group.Modified());
  group.Undo();
  EXPECT_FALSE(group.Modified()) << "undone back to the new group";
  group.Redo();
  group.SetCell(1, kKeyNameRow, "B");
  group.MarkSaved();
  EXPECT_FALSE(group.Modified());
  group.Undo();
  EXPECT_TRUE(group.Modified());
  group.Redo();
  EXPECT_FALSE(group.Modified()) << "redone back to the saved point";
  group.SetCell(1, kKeyNameRow, "C");
  group.Undo();
  group.Undo();
  group.SetCell(1, kKeyNameRow, "D");
  EXPECT_TRUE(group.Modified()) << "the saved point was in the steps dropped for a redo";
  group.Undo();
  EXPECT_EQ(group.Cell(1, kKeyNameRow), "A");
  EXPECT_TRUE(group.Modified());
  group.MarkSaved();
  EXPECT_FALSE(group.Modified());

  {
    const GroupDocument::Change open(group);
    group.SetCell(1, kKeyNameRow, "E");
    EXPECT_TRUE(group.Modified()) << "inside an open change";
  }
  group.Undo();
  EXPECT_FALSE(group.Modified());

  GroupDocument bounded(GroupHistoryLimits{.steps = 2});
  bounded.SetCell(1, kKeyNameRow, "1");
  bounded.SetCell(1, kKeyNameRow, "2");
  bounded.SetCell(1, kKeyNameRow, "3");
  EXPECT_EQ(Undos(bounded), 2);
  EXPECT_EQ(bounded.Cell(1, kKeyNameRow), "1");
  EXPECT_TRUE(bounded.Modified()) << "the saved point was dropped by the bound";
}

TEST(GroupHistoryTest, ClearHistoryLeavesNothingToUndoAndModifiedAsItWas) {
  GroupDocument group;
  group.SetCell(1, kKeyNameRow, "A");
  group.SetCell(1, kKeyNameRow, "B");
  group.Undo();
  group.ClearHistory();
  EXPECT_FALSE(group.CanUndo());
  EXPECT_FALSE(group.CanRedo());
  EXPECT_EQ(group.HistoryBytes(), 0u);
  EXPECT_TRUE(group.Modified());
  EXPECT_EQ(group.Cell(1, kKeyNameRow), "A");
  group.MarkSaved();
  group.SetCell(1, kKeyNameRow, "C");
  group.Undo();
  group.ClearHistory();
  EXPECT_FALSE(group.Modified()) << "cleared at the saved point";
  EXPECT_FALSE(group.CanRedo());
}

// Undoing an insertion cuts the column: the grid's current cell, on the insertion column, stays
// on the group.
TEST(GroupHistoryTest, UndoingAnInsertionKeepsTheGridsCurrentCellOnTheGroup) {
  FakeTextMeasure measure;
  FakeKeyboardState keyboard;
  KeystrokeGrid grid(measure, keyboard);
  for (const char* key : {"A", "B", "C"}) grid.AddKeystroke(key, "65");
  ASSERT_EQ(grid.Col(), 4);
  int cuts = 0;
  const std::function<void()> gridsOwn = grid.Document().OnColumnsCut;
  grid.Document().OnColumnsCut = [&] {
    ++cuts;
    gridsOwn();
  };
  EXPECT_EQ(grid.Document().Undo(), 3);
  EXPECT_EQ(cuts, 1);
  EXPECT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.Col(), 3);
  grid.Document().Redo();
  EXPECT_EQ(cuts, 1) << "a redo that adds columns cuts none";
  EXPECT_EQ(grid.Cell(3, kKeyNameRow), "C");
}

// Reading a file is no step: the history before it is gone, nothing of the read is kept, and
// the group counts as modified until its owner marks it saved. A file of another kind changes
// nothing, the history included; a read that breaks off drops it too.
TEST(GroupHistoryTest, ReadingAFileRecordsNothingAndDropsTheHistoryBeforeIt) {
  GroupDocument source;
  Compose(source, 500);
  const std::string file = FileOf(source);
  const auto read = [](GroupDocument& group, std::string_view bytes) {
    MemoryByteSource in(bytes);
    GroupKeyFile target(group);
    try {
      ReadKeyFile(in, target, 96, kAnsi);
    } catch (const UserError&) {
    }
  };

  for (const size_t length : {file.size(), file.size() / 2}) {
    SCOPED_TRACE(length);
    GroupDocument group;
    group.SetCell(1, kKeyNameRow, "earlier");
    group.SetCell(1, kKeyNameRow, "edit");
    group.Undo();
    read(group, std::string_view(file).substr(0, length));
    EXPECT_FALSE(group.CanUndo());
    EXPECT_FALSE(group.CanRedo());
    EXPECT_EQ(group.HistoryBytes(), 0u);
    EXPECT_TRUE(group.Modified());
    EXPECT_EQ(group.Cell(1, kKeyNameRow), "K1");
    group.SetCell(1, kKeyNameRow, "after");
    EXPECT_EQ(group.Undo(), 1);
    EXPECT_EQ(group.Cell(1, kKeyNameRow), "K1");
  }

  GroupDocument group;
  group.SetCell(1, kKeyNameRow, "kept");
  read(group, "not a keystroke file at all, though long enough to hold a signature");
  EXPECT_EQ(group.Undo(), 1);
  EXPECT_EQ(group.Cell(1, kKeyNameRow), "");
}

}  // namespace
