#include "ui/string_grid.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "ui/color.h"
#include "ui/drawing.h"
#include "ui/saved_dc.h"
#include "ui/selected_object.h"
#include "ui/window_dc.h"

namespace ui {

namespace {

RECT ToRect(const GridRect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

bool Held(int vk) {
  return GetKeyState(vk) < 0;
}

// The current cell's colour: a light shade of the selection colour, under which text in any
// dark font colour stays readable.
COLORREF CurrentCellColor(COLORREF background) {
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const auto mix = [](int shade, int base) { return (shade + 3 * base) / 4; };
  return RGB(mix(GetRValue(highlight), GetRValue(background)),
             mix(GetGValue(highlight), GetGValue(background)),
             mix(GetBValue(highlight), GetBValue(background)));
}

// Grid lines halfway between the face and the shadow colours: visible on white under any
// colour scheme.
COLORREF GridLineColor() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  return RGB((GetRValue(face) + GetRValue(shadow)) / 2, (GetGValue(face) + GetGValue(shadow)) / 2,
             (GetBValue(face) + GetBValue(shadow)) / 2);
}

}  // namespace

StringGrid::StringGrid(WinControl& parent, GridModel& model)
    : CustomControl(&parent), model_(model), geometry_(model.RowCount(), model.RowHeight()) {
  SetBackColor(kWhite);
  CreateOwnWindow(
      "StrokewrightStringGrid",
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
      WS_EX_CLIENTEDGE, parent.Handle());
  // Multi-line, so that a text step's line breaks survive a visit of the editor; Enter
  // closes it rather than breaking the line.
  editor_ = std::make_unique<Edit>(*this, ES_MULTILINE | ES_AUTOHSCROLL, 0);
  editor_->SetVisible(false);
  editor_->OnKeyDown = [this](WORD& key) { EditorKeyDown(key); };
  editor_->OnKeyPress = [](char& key) {
    if (key == '\r' || key == '\n' || key == '\t' || key == VK_ESCAPE) key = 0;
  };
  editor_->OnExit = [this] { EndEdit(true, false); };
  SetFont(model_.Font());
  Refresh();
}

void StringGrid::ModelChanged() {
  EndEdit(false, editor_->Focused());
  if (!(Font() == model_.Font())) SetFont(model_.Font());
  Refresh();
}

void StringGrid::SetLeftCol(int col) {
  CommitEdit();
  geometry_.SetLeftCol(col);
  UpdateScrollBar();
  Invalidate();
}

std::optional<RECT> StringGrid::CellRect(int col, int row) const {
  const std::optional<GridRect> rect = geometry_.CellRect(col, row);
  if (!rect) return std::nullopt;
  return ToRect(*rect);
}

void StringGrid::MoveTo(int col, int row) {
  CommitEdit();
  model_.SetCurrentCell(col, row);
  geometry_.ScrollInView(model_.Col());
  UpdateScrollBar();
  Invalidate();
}

bool StringGrid::Focused() const {
  return Handle() && GetFocus() == Handle();
}

void StringGrid::Focus() {
  SetFocus(Handle());
}

void StringGrid::ShowEditor() {
  if (editing_) return;
  geometry_.ScrollInView(model_.Col());
  UpdateScrollBar();
  editCol_ = model_.Col();
  editRow_ = model_.Row();
  editor_->SetText(model_.Cell(editCol_, editRow_));
  editing_ = true;
  PlaceEditor();
  editor_->SetVisible(true);
  editor_->Focus();
  editor_->SelectAll();
  Invalidate();
}

void StringGrid::CommitEdit() {
  EndEdit(true, editor_->Focused());
}

void StringGrid::CancelEdit() {
  EndEdit(false, editor_->Focused());
}

void StringGrid::EndEdit(bool store, bool focusGrid) {
  if (!editing_) return;
  editing_ = false;
  if (store && editor_->Modified() && editCol_ < model_.ColCount())
    model_.SetCell(editCol_, editRow_, editor_->Text());
  // The grid takes the focus before the editor hides, so that it is not lost.
  if (focusGrid) Focus();
  editor_->SetVisible(false);
  Invalidate();
}

void StringGrid::PlaceEditor() {
  const std::optional<GridRect> cell = geometry_.CellRect(editCol_, editRow_);
  if (!cell) return;
  // The editor's text lies where the cell's text is drawn: a borderless field of one line
  // at the text's origin, without margins.
  const GridPoint origin = GridGeometry::TextOrigin(editCol_, *cell, Font().height);
  TEXTMETRICA metrics = {};
  {
    WindowDc screen(nullptr);
    SelectedObject font(screen.Get(), FontHandle());
    GetTextMetricsA(screen.Get(), &metrics);
  }
  const int top = std::max(origin.y, cell->top);
  const int height = std::min<int>(metrics.tmHeight, cell->bottom - top);
  editor_->SetBounds(origin.x, top, std::max(cell->right - origin.x, 1), std::max(height, 1));
  SendMessageA(editor_->Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

void StringGrid::EditorKeyDown(WORD& key) {
  switch (key) {
    case VK_RETURN:
      EndEdit(true, true);
      break;
    case VK_ESCAPE:
      EndEdit(false, true);
      break;
    case VK_UP:
    case VK_DOWN:
      EndEdit(true, true);
      MoveTo(model_.Col(), model_.Row() + (key == VK_UP ? -1 : 1));
      break;
    default:
      return;
  }
  key = 0;
}

LRESULT StringGrid::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      KeyDown(static_cast<WORD>(wParam));
      return 0;
    case WM_CHAR:
      CharTyped(wParam, lParam);
      return 0;
    case WM_LBUTTONDOWN:
      MouseDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_HSCROLL:
      Scrolled(LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      SetLeftCol(LeftCol() - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      break;
    case WM_SIZE:
      Resized(LOWORD(lParam), HIWORD(lParam));
      break;
  }
  return CustomControl::OnMessage(message, wParam, lParam);
}

void StringGrid::KeyDown(WORD key) {
  const int col = model_.Col();
  const int row = model_.Row();
  const int lastCol = model_.ColCount() - 1;
  const int lastRow = model_.RowCount() - 1;
  switch (key) {
    case VK_LEFT:
      MoveTo(col - 1, row);
      break;
    case VK_RIGHT:
      MoveTo(col + 1, row);
      break;
    case VK_UP:
      MoveTo(col, row - 1);
      break;
    case VK_DOWN:
      MoveTo(col, row + 1);
      break;
    case VK_HOME:
      MoveTo(1, Held(VK_CONTROL) ? 0 : row);
      break;
    case VK_END:
      MoveTo(lastCol, Held(VK_CONTROL) ? lastRow : row);
      break;
    case VK_PRIOR:
      MoveTo(col, 0);
      break;
    case VK_NEXT:
      MoveTo(col, lastRow);
      break;
    case VK_RETURN:
    case VK_F2:
      ShowEditor();
      break;
  }
}

void StringGrid::CharTyped(WPARAM character, LPARAM lParam) {
  // A typed character or Backspace opens the editor and goes into it, replacing the text.
  if (character < ' ' && character != VK_BACK) return;
  ShowEditor();
  SendMessageA(editor_->Handle(), WM_CHAR, character, lParam);
}

void StringGrid::MouseDown(int x, int y) {
  const bool hadFocus = Focused();
  // An open editor stores its text as it loses the focus.
  if (!hadFocus) Focus();
  const std::optional<GridCell> cell = geometry_.HitTest(x, y);
  if (!cell || cell->col == 0) return;
  if (hadFocus && IsCurrent(cell->col, cell->row))
    ShowEditor();
  else
    MoveTo(cell->col, cell->row);
}

void StringGrid::Scrolled(WORD request) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(Handle(), SB_HORZ, &info);
  const int page = std::max<int>(info.nPage, 1);
  switch (request) {
    case SB_LINELEFT:
      SetLeftCol(LeftCol() - 1);
      break;
    case SB_LINERIGHT:
      SetLeftCol(LeftCol() + 1);
      break;
    case SB_PAGELEFT:
      SetLeftCol(LeftCol() - page);
      break;
    case SB_PAGERIGHT:
      SetLeftCol(LeftCol() + page);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      SetLeftCol(info.nTrackPos);
      break;
    case SB_LEFT:
      SetLeftCol(1);
      break;
    case SB_RIGHT:
      SetLeftCol(geometry_.MaxLeftCol());
      break;
  }
}

void StringGrid::Resized(int width, int height) {
  geometry_.SetClientSize(width, height);
  UpdateScrollBar();
  if (editing_) {
    if (geometry_.CellRect(editCol_, editRow_))
      PlaceEditor();
    else
      CommitEdit();
  }
  Invalidate();
}

void StringGrid::Refresh() {
  geometry_.SetColWidths(model_.ColWidths());
  geometry_.ScrollInView(model_.Col());
  UpdateScrollBar();
  Invalidate();
}

void StringGrid::UpdateScrollBar() {
  const GridScrollRange range = geometry_.ScrollRange();
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = range.min;
  info.nMax = range.max;
  info.nPage = static_cast<UINT>(range.page);
  info.nPos = geometry_.LeftCol();
  SetScrollInfo(Handle(), SB_HORZ, &info, TRUE);
}

bool StringGrid::IsCurrent(int col, int row) const {
  return col == model_.Col() && row == model_.Row();
}

COLORREF StringGrid::CellBackground(int col, int row) const {
  if (col == 0) return GetSysColor(COLOR_BTNFACE);
  const COLORREF background = ToColorRef(BackColor());
  if (!IsCurrent(col, row) || editing_) return background;
  return CurrentCellColor(background);
}

void StringGrid::PaintContent(HDC dc, const RECT& client) {
  FillSolid(dc, client, ToColorRef(BackColor()));
  const COLORREF lineColor = GridLineColor();
  for (int row = 0; row < model_.RowCount(); ++row) {
    PaintCell(dc, 0, row, lineColor);
    for (int col = LeftCol(); col < model_.ColCount(); ++col) {
      if (!PaintCell(dc, col, row, lineColor)) break;
    }
  }
}

// Paints the cell with its grid lines, on its right and below it; false when it is out of
// view.
bool StringGrid::PaintCell(HDC dc, int col, int row, COLORREF lineColor) {
  const std::optional<GridRect> cell = geometry_.CellRect(col, row);
  if (!cell) return false;
  RECT rect = ToRect(*cell);
  FillSolid(dc, {rect.left, rect.top, rect.right + 1, rect.bottom + 1}, lineColor);
  {
    const SavedDc saved(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    SetBkColor(dc, CellBackground(col, row));
    PaintText(dc, col, row, rect);
  }
  if (col == 0) DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
  if (IsCurrent(col, row) && Focused() && !editing_) DrawFocusRect(dc, &rect);
  return true;
}

// Fills rect with the background colour already set and draws the cell's text on it,
// clipped to rect.
void StringGrid::PaintText(HDC dc, int col, int row, const RECT& rect) {
  const Control& fontOwner = OnColumnFont ? OnColumnFont(col) : *this;
  const FontInfo& font = fontOwner.Font();
  const SelectedObject selected(dc, fontOwner.FontHandle());
  const GridPoint origin =
      GridGeometry::TextOrigin(col, {rect.left, rect.top, rect.right, rect.bottom}, font.height);
  SetTextColor(dc, ToColorRef(font.color));
  const std::string& text = model_.Cell(col, row);
  ExtTextOutA(dc, origin.x, origin.y, ETO_OPAQUE | ETO_CLIPPED, &rect, text.data(),
              static_cast<UINT>(text.size()), nullptr);
}

}  // namespace ui
