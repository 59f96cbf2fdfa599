// What a string grid shows and edits: fixed-height rows of text cells, column widths, the
// current cell, the selected columns and the font of the cells. The toolkit's grid works over
// this; the editor's KeystrokeGrid is the one model the program has.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/font_info.h"

class GridModel {
 public:
  virtual ~GridModel() = default;

  virtual int RowCount() const = 0;
  virtual int RowHeight() const = 0;

  virtual int ColCount() const = 0;
  // Column widths, column 0 first.
  virtual const std::vector<int>& ColWidths() const = 0;

  // The view holds until the model next changes.
  virtual std::string_view Cell(int col, int row) const = 0;
  virtual void SetCell(int col, int row, std::string text) = 0;

  // The current cell; SetCurrentCell keeps it within the cells that can be current. It is a
  // plain move: the selection collapses onto the new current column.
  virtual int Col() const = 0;
  virtual int Row() const = 0;
  virtual void SetCurrentCell(int col, int row) = 0;

  // The selection is a run of whole columns, from the anchor column to the current column,
  // both included; it is collapsed when they are the same. SetAnchorCol after SetCurrentCell
  // extends the selection; the anchor is kept within the columns that can be current.
  virtual int AnchorCol() const = 0;
  virtual void SetAnchorCol(int col) = 0;
  // Selects every column that holds content, the current cell on one end of them.
  virtual void SelectAll() = 0;

  // The font of the cells, in which the grid draws unless told otherwise for a column.
  virtual const FontInfo& Font() const = 0;
};
