#include "group/group_document.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Column = std::array<std::string, kStepRowCount>;

// The document's columns as plain strings, widths alongside.
struct Plain {
  std::vector<Column> cells;
  std::vector<int> widths;
  bool operator==(const Plain&) const = default;
};

Plain PlainOf(const GroupDocument& group) {
  Plain plain;
  for (int col = 0; col < group.ColCount(); ++col) {
    Column column;
    const GroupDocument::Cells cells = group.ColumnCells(col);
    for (int row = 0; row < kStepRowCount; ++row) {
      column[row] = std::string(cells[row]);
      EXPECT_EQ(group.Cell(col, row), cells[row]) << col << "," << row;
    }
    plain.cells.push_back(column);
  }
  plain.widths = group.ColWidths();
  return plain;
}

GroupDocument::Cells ViewsOf(const Column& column) {
  GroupDocument::Cells views;
  for (int row = 0; row < kStepRowCount; ++row) views[row] = column[row];
  return views;
}

// Cells of every size a length can take one to three bytes for, beside short neighbours.
TEST(GroupDocumentTest, CellsOfAnyLengthKeepTheirTextAndTheirNeighbours) {
  for (size_t length : {0u, 1u, 127u, 128u, 16383u, 16384u, 70000u}) {
    SCOPED_TRACE(length);
    GroupDocument group;
    group.SetColCount(4);
    const std::string text(length, 'x');
    group.SetCell(2, 3, text);
    group.SetCell(2, 2, "left");
    group.SetCell(2, 4, "right");
    EXPECT_EQ(group.Cell(2, 3), text);
    EXPECT_EQ(group.Cell(2, 2), "left");
    EXPECT_EQ(group.Cell(2, 4), "right");
    EXPECT_EQ(group.Cell(2, kHoldRow), "");
    EXPECT_EQ(group.Cell(1, 3), "");
    EXPECT_EQ(group.Cell(0, 0), "Key Name");
  }
}

// A cell may be set from a view of the document itself, also when that makes it grow.
TEST(GroupDocumentTest, ACellTakesTheTextOfAnotherCellOfTheSameGroup) {
  GroupDocument group;
  group.SetColCount(3);
  group.SetCell(1, 0, std::string(300, 'a'));
  for (int i = 0; i < 20; ++i) group.SetCell(1, 1, group.Cell(1, 0));
  group.SetColumnCells(2, group.ColumnCells(1));
  group.SetCell(2, kHoldRow, group.Cell(0, kHoldRow));
  EXPECT_EQ(group.Cell(1, 1), std::string(300, 'a'));
  EXPECT_EQ(group.Cell(2, 0), std::string(300, 'a'));
  EXPECT_EQ(group.Cell(2, kHoldRow), "Hold(millisecond)");
}

TEST(GroupDocumentTest, SetColumnCellsKeepsTheRowsAfterTheGivenOnes) {
  GroupDocument group;
  group.SetColCount(3);
  for (int row = 0; row < kStepRowCount; ++row) group.SetCell(1, row, "old" + std::to_string(row));
  const std::array<std::string_view, 2> two{"A", ""};
  group.SetColumnCells(1, two);
  group.SetColumnCells(2, two);
  EXPECT_EQ(PlainOf(group).cells[1],
            (Column{"A", "", "old2", "old3", "old4", "old5", "old6", "old7"}));
  EXPECT_EQ(PlainOf(group).cells[2], (Column{"A", "", "", "", "", "", "", ""}));
  const std::array<std::string_view, kStepRowCount + 1> tooMany{};
  EXPECT_THROW(group.SetColumnCells(1, tooMany), std::exception);
}

// Many edits of every kind against the same edits on plain strings: whatever the document
// does with its storage as edits pile up, every column reads as the plain copy does.
TEST(GroupDocumentTest, LongRunOfEditsReadsAsThePlainCopy) {
  GroupDocument group;
  Plain plain = PlainOf(group);
  std::mt19937 random(7);
  const auto pick = [&](int below) { return static_cast<int>(random() % below); };
  const auto text = [&] {
    const int length = pick(4) == 0 ? pick(400) : pick(6);
    return std::string(length, static_cast<char>('a' + pick(26)));
  };
  for (int edit = 0; edit < 20000; ++edit) {
    const int cols = static_cast<int>(plain.widths.size());
    switch (pick(10)) {
      case 0: {
        const int col = 1 + pick(cols);
        Column column;
        for (std::string& cell : column) cell = text();
        const int width = pick(300);
        group.InsertColumn(col, width, ViewsOf(column));
        plain.cells.insert(plain.cells.begin() + col, column);
        plain.widths.insert(plain.widths.begin() + col, width);
        break;
      }
      case 1:
        if (cols > 2) {
          const int col = 1 + pick(cols - 2);
          group.EraseColumn(col);
          plain.cells.erase(plain.cells.begin() + col);
          plain.widths.erase(plain.widths.begin() + col);
        }
        break;
      case 2: {
        const int count = pick(40);
        group.SetColCount(count);
        plain.cells.resize(count < 2 ? 1 : std::min<size_t>(count, plain.cells.size()));
        plain.widths.resize(plain.cells.size());
        plain.cells.resize(std::max(count, 2));
        plain.widths.resize(std::max(count, 2), GroupDocument::kDefaultColWidth);
        break;
      }
      case 3: {
        // One column's cells copied onto another's, through the document's own views.
        const int from = pick(cols);
        const int to = 1 + pick(cols - 1);
        group.SetColumnCells(to, group.ColumnCells(from));
        plain.cells[to] = plain.cells[from];
        break;
      }
      default: {
        const int col = pick(cols);
        const int row = pick(kStepRowCount);
        const std::string cell = text();
        group.SetCell(col, row, cell);
        plain.cells[col][row] = cell;
      }
    }
    if (edit % 1000 == 0) {
      ASSERT_EQ(PlainOf(group), plain) << "after edit " << edit;
    }
  }
  EXPECT_EQ(PlainOf(group), plain);
}

}  // namespace
