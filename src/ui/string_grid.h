// A custom-drawn string grid over a GridModel, such as the editor's keystroke grid.
// Column 0 is fixed at the left edge and stays there when the other columns scroll
// sideways; it never becomes the current cell. The current cell moves with the arrow keys,
// Home, End, Page Up and Page Down and with the mouse; the horizontal scroll bar and the
// mouse wheel scroll by whole columns. Any cell after column 0 is edited in place in one
// EDIT child: Enter, F2, a typed character, Backspace or a click on the current cell opens
// it; Enter or leaving it stores the text as typed, Esc drops it. Columns and rows are neither
// sized nor moved by the user.
//
// The selection is a run of whole columns, from the model's anchor column to the current
// column. Shift with Left, Right, Home, End, Page Up or Page Down, and Shift with a click,
// move the current cell and keep the anchor; the same without Shift, and a plain click,
// collapse the selection onto the current cell (a click on the current cell of an extended
// selection only collapses it; the next one edits). Page Up, Page Down, Up and Down change
// only the row, so with Shift the selection stays as it is. A selection of more than one
// column is drawn in the system's selection colours, quieter while the grid does not have the
// focus; collapsed, the grid shows only its current cell. Opening the cell editor collapses
// the selection onto its cell.
//
// Painting and hit-testing read the same GridGeometry. The cells are painted double-buffered
// with their grid lines, each cell's text at GridGeometry::TextOrigin, in the font of the
// control that OnColumnFont names for its column (the grid itself when unset), in red where
// OnCellWarning has a warning for the cell; the grid's tooltip shows that warning while the
// mouse rests on the cell.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/grid_geometry.h"
#include "base/grid_model.h"
#include "platform/win32_handles.h"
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
  // Out of line: the files that destroy one share a single copy of it.
  ~StringGrid() override;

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

  // Makes (col, row) the current cell, kept within the cells that can be current, collapses
  // the selection onto it and scrolls it into view.
  void MoveTo(int col, int row);
  // The same, but the selection reaches from its anchor to the new current column.
  void ExtendTo(int col, int row);
  // Selects what the model counts as all its columns (the keystroke grid: every step) and
  // scrolls the current cell into view.
  void SelectAll();
  // Whether column col lies in the selection; whether that is more than the current column.
  bool IsSelected(int col) const;
  bool SelectionExtended() const { return model_.AnchorCol() != model_.Col(); }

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

  // A double click on a cell after column 0. Its presses still act as clicks: the first makes
  // the cell current, and a press on the current cell opens the cell's editor, once; then this
  // is told, with the editor open on the cell. A handler that shows a dialog for the cell
  // instead closes the editor first (CancelEdit: nothing has been typed into it yet).
  std::function<void(int col, int row)> OnDblClick;
  // The user asked for a context menu: the right button came up over the grid (its press made
  // the cell under it current, unless the cell lies in an extended selection), or Shift+F10
  // or the Applications key was pressed (the point is then the current cell's bottom left).
  // x and y are screen coordinates. Unset, the request goes on to the parent window.
  std::function<void(int x, int y)> OnContextMenu;
  // Why a cell will not do what it says, "" when it will: a marked cell's text is red, and the
  // tooltip shows the text while the mouse rests on the cell. Asked as each cell is painted and
  // as the mouse comes onto a cell, so that the marks follow the cells.
  std::function<std::string(int col, int row)> OnCellWarning;
  // The grid's tooltip window, made and destroyed with the grid's.
  HWND TooltipHandle() const { return tooltip_.Get(); }

  // Lays the cells out again at the window's new DPI; the widths stay the model's.
  void DpiChanged() override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintContent(HDC dc, const RECT& client) override;
  void HandleCreated() override;

 private:
  struct CellColors {
    COLORREF background;
    COLORREF text;
  };
  class CellEditor;
  // Where and when a press of the left button came, as the system tells double clicks.
  struct Press {
    DWORD time;
    POINT screen;
  };

  void KeyDown(WORD key);
  void CharTyped(WPARAM character, LPARAM lParam);
  // A press of the left button; true when it opened the cell editor.
  bool MouseDown(int x, int y, bool extend);
  void DoubleClicked(int x, int y, bool extend);
  void EditorPressed();
  void RightPressed(int x, int y);
  void ContextMenu(LPARAM lParam);
  void Hovered(int x, int y);
  void ForgetTip();
  void RelayToTooltip(UINT message, WPARAM wParam, LPARAM lParam);
  void Select(int col, int row, bool extend);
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
  CellColors ColorsOf(int col, int row, COLORREF fontColor, bool selected, bool active) const;
  // active: the grid has the focus, asked once for the whole paint (each question is a round
  // trip to the window system).
  void PaintColumn(HDC dc, int col, int rows, bool active);

  GridModel& model_;
  GridGeometry geometry_;
  std::unique_ptr<Edit> editor_;
  ScrollBarInterior barInterior_;
  bool editing_ = false;
  int editCol_ = 1;
  int editRow_ = 0;
  // The press that opened the cell editor: a second press, which lands on the editor, makes a
  // double click with it.
  std::optional<Press> editorPress_;
  WindowHandle tooltip_;
  // The cell under the mouse, for which the tooltip's one tool was made (when the cell has a
  // warning).
  std::optional<GridCell> tipCell_;
};

}  // namespace ui
