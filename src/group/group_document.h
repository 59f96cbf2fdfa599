// The group as the program's data: its columns of cells exactly as text, column 0 the title
// column and the last the empty insertion column, each column's width, the font of the steps'
// cells, the repeat text and whether its keys go out as scan codes. The application owns one; the
// keystroke file reads and writes it, the editor's grid shows and edits it, and compiling reads it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/font_info.h"
#include "group/group_layout.h"

class GroupDocument {
 public:
  using Cells = std::array<std::string, kStepRowCount>;
  static constexpr int kTitleColWidth = 86;
  static constexpr int kDefaultColWidth = 26;

  // The empty group: the title column and an empty insertion column, repeat text "1".
  GroupDocument();
  GroupDocument(const GroupDocument&) = delete;
  GroupDocument& operator=(const GroupDocument&) = delete;

  // Raising the count adds empty columns of the default width; lowering it discards the
  // dropped columns and tells OnColumnsCut. A count below 2 gives the empty group: the title
  // column and an empty insertion column of the default width.
  int ColCount() const { return static_cast<int>(widths_.size()); }
  void SetColCount(int count);

  // Columns and rows out of range throw std::out_of_range.
  int ColWidth(int col) const { return widths_.at(col); }
  void SetColWidth(int col, int width) { widths_.at(col) = width; }
  const std::vector<int>& ColWidths() const { return widths_; }
  const std::string& Cell(int col, int row) const { return CellsOf(col).at(row); }
  void SetCell(int col, int row, std::string text) { CellsOf(col).at(row) = std::move(text); }
  const Cells& ColumnCells(int col) const { return CellsOf(col); }

  // Inserts a column of the given width and cells in front of column col; removes column col.
  void InsertColumn(int col, int width, Cells cells);
  void EraseColumn(int col);

  // The font of every cell outside the title column.
  const FontInfo& Font() const { return font_; }
  void SetFont(const FontInfo& font) { font_ = font; }

  // How many times a run plays the group, as typed or read: compiling reads it as a number.
  const std::string& RepeatText() const { return repeatText_; }
  void SetRepeatText(std::string text) { repeatText_ = std::move(text); }

  // Whether the group's keys go out as scan codes, for programs that read only those.
  bool SendScanCodes() const { return sendScanCodes_; }
  void SetSendScanCodes(bool on) { sendScanCodes_ = on; }

  // Told after SetColCount dropped columns, so that a view can keep its current cell on one.
  std::function<void()> OnColumnsCut;

 private:
  Cells& CellsOf(int col) { return cells_[order_.at(col)]; }
  const Cells& CellsOf(int col) const { return cells_[order_.at(col)]; }
  // Keeps columns 0 to count - 1, their cells moved into column order.
  void Truncate(int count);

  FontInfo font_;
  std::string repeatText_ = "1";
  bool sendScanCodes_ = false;
  // The widths, column by column, as the grid control reads them.
  std::vector<int> widths_;
  // Every column's cells in one block, in no particular order, and the columns' order over
  // it: inserting or deleting a step on a long group moves indices, not texts.
  std::vector<Cells> cells_;
  std::vector<int> order_;
};
