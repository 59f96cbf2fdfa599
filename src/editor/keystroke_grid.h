// The editor's keystroke grid as data: six rows of text cells, the fixed title column 0, one
// step column per step, and the empty insertion column last; the column widths, the current
// cell and the grid font; and the operations that change the grid's shape.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/grid_model.h"
#include "base/text_measure.h"
#include "base/font_info.h"
#include "platform/keyboard_state.h"

// "1" while GetKeyState reports vk down (bit 7 of its answer), else "0".
std::string KeyStateText(KeyboardState& keyboard, uint8_t vk);

class KeystrokeGrid : public GridModel {
 public:
  enum RowIndex { kKeyNameRow, kKeyValueRow, kShiftRow, kCtrlRow, kAltRow, kTimeRow };
  static constexpr int kRowCount = 6;
  static constexpr int kRowHeight = 30;
  static constexpr int kTitleColWidth = 86;
  static constexpr int kDefaultColWidth = 26;
  static constexpr int kMaxMeasuredWidth = 200;
  static constexpr std::array<const char*, kRowCount> kRowTitles = {
      "Key Name", "Key Value", "Shift Key", "Ctrl Key", "Alt Key", "Time(millisecond)"};

  // A new grid: the title column and an empty insertion column, the current cell at column 1,
  // row 0. Both references must outlive the grid.
  KeystrokeGrid(TextMeasure& measure, KeyboardState& keyboard);

  // The font of the title column, which never changes.
  static FontInfo TitleFont();

  // Raising the count adds empty columns of the default width; lowering it discards the
  // dropped columns and moves the current cell onto the new last column when it stood
  // beyond it. A count below 2 gives the empty grid: the title column and an empty
  // insertion column of the default width.
  int RowCount() const override { return kRowCount; }
  int RowHeight() const override { return kRowHeight; }

  int ColCount() const override { return static_cast<int>(widths_.size()); }
  void SetColCount(int count);

  // Columns and rows out of range throw std::out_of_range.
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  const std::vector<int>& ColWidths() const override { return widths_; }
  const std::string& Cell(int col, int row) const override;
  void SetCell(int col, int row, std::string text) override;

  // The current cell. Its column is never the title column: SetCurrentCell clamps the column
  // to 1..ColCount() - 1 and the row to 0..5.
  int Col() const override { return col_; }
  int Row() const override { return row_; }
  void SetCurrentCell(int col, int row) override;
  bool IsInsertionColumn(int col) const { return col == ColCount() - 1; }

  // The font of every cell outside the title column, in which the widths are measured.
  // Setting it leaves the widths as they are; RemeasureColumns fits them to it.
  const FontInfo& Font() const override { return font_; }
  void SetFont(const FontInfo& font) { font_ = font; }

  // Inserts a step column of name, value, the states of Shift, Ctrl and Alt, and a pause of
  // "0", in front of the current column. At the insertion column the step is appended, a new
  // insertion column opens behind it and the current cell moves onto that; otherwise the
  // current cell stays, now on the new step. The column is as wide as its widest text but at
  // least the default width, plus 2, and at most 200.
  void AddKeystroke(const std::string& name, const std::string& value);
  // The same with the texts of the Shift, Ctrl and Alt cells given.
  void AddKeystroke(const std::string& name, const std::string& value, const std::string& shift,
                    const std::string& ctrl, const std::string& alt);

  // Writes the pause of the step in column col and widens the column as far as the texts of
  // an inserted step would have it; it never narrows.
  void SetPause(int col, std::string pause);

  // Removes the current step; the current cell stays in its column, which then holds the
  // next step or the insertion column. Does nothing on the insertion column.
  void DeleteStep();

  // Leaves the title column and one empty insertion column of the default width, current
  // cell at column 1, row 0. The font is kept.
  void DeleteAll();

  // Fits every column after the title column, the insertion column included, to its texts
  // in the grid font: the widest text but at least the default width, at most 200, plus 2.
  void RemeasureColumns();

  // Width of text in the grid font as an auto-sizing label takes it: the widest of its
  // lines (CR LF, CR or LF end a line), and one blank's width for an empty text.
  int TextWidth(const std::string& text) const;

 private:
  using Cells = std::array<std::string, kRowCount>;

  int WidestText(const Cells& cells) const;
  Cells& CellsOf(int col) { return cells_[order_.at(col)]; }
  const Cells& CellsOf(int col) const { return cells_[order_.at(col)]; }
  // Inserts a column of the given width and cells in front of column col.
  void InsertColumn(int col, int width, Cells cells);
  void EraseColumn(int col);
  // Keeps columns 0 to count - 1, their cells moved into column order.
  void Truncate(int count);

  TextMeasure& measure_;
  KeyboardState& keyboard_;
  FontInfo font_;
  // The widths, column by column, as the grid control reads them.
  std::vector<int> widths_;
  // Every column's cells in one block, in no particular order, and the columns' order over
  // it: inserting or deleting a step on a long grid moves indices, not texts.
  std::vector<Cells> cells_;
  std::vector<int> order_;
  int col_ = 1;
  int row_ = 0;
};
