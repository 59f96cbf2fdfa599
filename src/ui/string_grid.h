// A custom-drawn string grid over a GridModel, such as the editor's keystroke grid.
// Column 0 is fixed at the left edge and stays there when the other columns scroll
// sideways; it never becomes the current cell. The current cell moves with the arrow keys,
// Home, End, Page Up and Page Down and with the mouse; the horizontal scroll bar and the
// mouse wheel scroll by whole columns. Any cell after column 0 is edited in place in one
// EDIT child: Enter, F2, a typed character, Backspace or a click on the current cell opens
// it; Enter or leaving it stores the text as typed, Esc drops it. There is no range
// selection, and columns and rows are neither sized nor moved by the user.
//
// Painting and hit-testing read the same GridGeometry. The cells are painted double-buffered
// with their grid lines, each cell's text at GridGeometry::TextOrigin, in the font of the
// control that OnColumnFont names for its column (the grid itself when unset).
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/grid_geometry.h"
#include "base/grid_model.h"
#include "ui/custom_control.h"
#include "ui/edit.h"
#include "ui/scroll_bar_interior.h"

namespace ui {

class StringGrid : public CustomControl {
 public:
  // The control whose font (face, height, colour) draws the cells of column col; it must
  // outlive the grid.
  using ColumnFontEvent = std::function<const Control&(int col)>;

  // The model must outlive the grid. The grid's font is the model's.
  StringGrid(WinControl& parent, GridModel& model);

  // Brings the view in step after the model changed (steps, widths, current cell, font) and
  // scrolls the current cell into view. An open cell editor is closed without storing its
  // text, since its cell may have moved: CommitEdit before changing the model.
  void ModelChanged();
  // Changes the model through change between the two: stores an open cell editor's text
  // first, and brings the view in step afterwards, also when change throws.
  void ChangeModel(const std::function<void()>& change);
  // Brings the view in step after cells' texts and column widths changed while no column
  // came, went or moved: the current cell stays where the user scrolled, and an open cell
  // editor stays open on its cell with what is typed in it.
  void CellsChanged();

  // The first scrolling column in view.
  int LeftCol() const { return geometry_.LeftCol(); }
  void SetLeftCol(int col);
  // The cell's rectangle in the client area, grid lines excluded; nullopt when out of view.
  std::optional<RECT> CellRect(int col, int row) const;

  // Makes (col, row) the current cell, kept within the cells that can be current, and
  // scrolls it into view.
  void MoveTo(int col, int row);

  bool Focused() const;
  void Focus();

  // The in-place editor on the current cell: opened with the cell's text selected.
  bool Editing() const { return editing_; }
  void ShowEditor();
  // Stores the editor's text in its cell when the user changed it, and closes the editor.
  void CommitEdit();
  // Closes the editor and leaves the cell as it was.
  void CancelEdit();
  HWND EditorHandle() const { return editor_->Handle(); }

  ColumnFontEvent OnColumnFont;

  // Lays the cells out again at the window's new DPI; the widths stay the model's.
  void DpiChanged() override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintContent(HDC dc, const RECT& client) override;

 private:
  void KeyDown(WORD key);
  void CharTyped(WPARAM character, LPARAM lParam);
  void MouseDown(int x, int y);
  void Scrolled(WORD request);
  void Resized(int width, int height);
  void GeometryChanged();
  void Refresh();
  void UpdateScrollBar();

  void EndEdit(bool store, bool focusGrid);
  void PlaceEditor();
  void EditorKeyDown(WORD& key);

  bool IsCurrent(int col, int row) const;
  COLORREF CellBackground(int col, int row) const;
  std::vector<int> ColsInView() const;
  void PaintColumn(HDC dc, int col, int rows);

  GridModel& model_;
  GridGeometry geometry_;
  std::unique_ptr<Edit> editor_;
  ScrollBarInterior barInterior_;
  bool editing_ = false;
  int editCol_ = 1;
  int editRow_ = 0;
};

}  // namespace ui
