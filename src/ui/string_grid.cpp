#include "ui/string_grid.h"

#include <windowsx.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32_text.h"
#include "ui/color.h"
#include "ui/drawing.h"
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

// What the horizontal scroll bar shows: where it lies, its arrows, its thumb and the state
// of each part; nullopt when the system cannot tell.
std::optional<SCROLLBARINFO> HorzBarInfo(HWND window) {
  SCROLLBARINFO info = {};
  info.cbSize = sizeof info;
  if (!GetScrollBarInfo(window, OBJID_HSCROLL, &info)) return std::nullopt;
  return info;
}

bool SameBar(const SCROLLBARINFO& a, const SCROLLBARINFO& b) {
  return EqualRect(&a.rcScrollBar, &b.rcScrollBar) && a.dxyLineButton == b.dxyLineButton &&
         a.xyThumbTop == b.xyThumbTop && a.xyThumbBottom == b.xyThumbBottom &&
         std::equal(std::begin(a.rgstate), std::end(a.rgstate), std::begin(b.rgstate));
}

// The same bar in the same place and state, its thumb aside.
bool SameFrame(const SCROLLBARINFO& a, const SCROLLBARINFO& b) {
  return EqualRect(&a.rcScrollBar, &b.rcScrollBar) && a.rgstate[0] == b.rgstate[0];
}

}  // namespace

StringGrid::StringGrid(WinControl& parent, GridModel& model)
    : CustomControl(&parent), model_(model), geometry_(model.RowCount(), model.RowHeight()) {
  SetBackColor(kWhite);
  CreateOwnWindow(
      "StrokewrightStringGrid",
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
      WS_EX_CLIENTEDGE);
  // Multi-line, so that a text step's line breaks survive a visit of the editor; Enter
  // closes it rather than breaking the line.
  editor_ = std::make_unique<Edit>(*this, ES_MULTILINE | ES_AUTOHSCROLL, 0);
  editor_->SetVisible(false);
  editor_->OnKeyDown = [this](WORD& key) { EditorKeyDown(key); };
  editor_->OnKeyPress = [](char32_t& key) {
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

void StringGrid::ChangeModel(const std::function<void()>& change) {
  CommitEdit();
  try {
    change();
  } catch (...) {
    ModelChanged();
    throw;
  }
  ModelChanged();
}

void StringGrid::CellsChanged() {
  geometry_.SetColWidths(model_.ColWidths());
  GeometryChanged();
}

// The cells moved or the view changed size: the scroll bar follows, an open cell editor goes
// with its cell or, where the cell is out of sight, is committed, and the grid is drawn anew.
void StringGrid::GeometryChanged() {
  UpdateScrollBar();
  if (editing_) {
    if (geometry_.CellRect(editCol_, editRow_))
      PlaceEditor();
    else
      CommitEdit();
  }
  Invalidate();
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
  return HandleAllocated() && GetFocus() == Handle();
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
  editor_->SetText(std::string(model_.Cell(editCol_, editRow_)));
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
  const GridPoint origin = GridGeometry::TextOrigin(editCol_, *cell, Font().height, Dpi());
  TEXTMETRICW metrics = {};
  {
    WindowDc screen(nullptr);
    SelectedObject font(screen.Get(), FontHandle());
    GetTextMetricsW(screen.Get(), &metrics);
  }
  const int top = std::max(origin.y, cell->top);
  const int height = std::min<int>(metrics.tmHeight, cell->bottom - top);
  editor_->SetPixelBounds(origin.x, top, std::max(cell->right - origin.x, 1), std::max(height, 1));
  SendMessageW(editor_->Handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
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
    case WM_THEMECHANGED:
      barInterior_.Reset();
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
  SendMessageW(editor_->Handle(), WM_CHAR, character, lParam);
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
  GeometryChanged();
}

void StringGrid::DpiChanged() {
  CustomControl::DpiChanged();
  barInterior_.Reset();
  Refresh();
  if (editing_) PlaceEditor();
}

void StringGrid::Refresh() {
  geometry_.SetDpi(Dpi());
  geometry_.SetColWidths(model_.ColWidths());
  geometry_.ScrollInView(model_.Col());
  UpdateScrollBar();
  Invalidate();
}

// The bar follows the window, which sets it with its first WM_SIZE as it is made.
void StringGrid::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  const GridScrollRange range = geometry_.ScrollRange();
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = range.min;
  info.nMax = range.max;
  info.nPage = static_cast<UINT>(range.page);
  info.nPos = geometry_.LeftCol();
  // Drawing the bar costs more than painting the cells, and an edit on a long grid seldom
  // moves its thumb by a pixel: the values are tried without drawing first, and the bar is
  // drawn only when that changed it.
  SCROLLINFO old = {};
  old.cbSize = sizeof old;
  old.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  const bool hadInfo = GetScrollInfo(Handle(), SB_HORZ, &old);
  const std::optional<SCROLLBARINFO> before = HorzBarInfo(Handle());
  SetScrollInfo(Handle(), SB_HORZ, &info, FALSE);
  const std::optional<SCROLLBARINFO> after = HorzBarInfo(Handle());
  if (before && after && SameBar(*before, *after)) return;
  if (hadInfo && before && after && SameFrame(*before, *after)) {
    // Only the thumb moved or changed its length: the part between the arrows is drawn, here
    // where we can, or else by the system, back to the old values and over again with the
    // drawing.
    if (barInterior_.Draw(Handle(), *after)) return;
    SetScrollInfo(Handle(), SB_HORZ, &old, FALSE);
    SetScrollInfo(Handle(), SB_HORZ, &info, TRUE);
  } else {
    // The bar appeared, went or moved, and the frame with it.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  }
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

// Each GDI call costs about as much as the text it draws, so the grid lines are one fill
// under every cell in view, and a cell is one opaque text call on it: the fill shows through
// as the line on the right of each cell and below it. The font changes once per column.
void StringGrid::PaintContent(HDC dc, const RECT& client) {
  FillSolid(dc, client, ToColorRef(BackColor()));
  const std::vector<int> cols = ColsInView();
  int rows = 0;
  while (rows < model_.RowCount() && geometry_.CellRect(0, rows)) ++rows;
  if (cols.empty() || rows == 0) return;

  const GridRect last = *geometry_.CellRect(cols.back(), rows - 1);
  FillSolid(dc, {0, 0, last.right + 1, last.bottom + 1}, GridLineColor());
  const COLORREF oldBack = GetBkColor(dc);
  const COLORREF oldText = GetTextColor(dc);
  for (int col : cols) PaintColumn(dc, col, rows);
  SetBkColor(dc, oldBack);
  SetTextColor(dc, oldText);

  for (int row = 0; row < rows; ++row) {
    RECT rect = ToRect(*geometry_.CellRect(0, row));
    DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
  }
  const std::optional<GridRect> current = geometry_.CellRect(model_.Col(), model_.Row());
  if (current && Focused() && !editing_) {
    const RECT rect = ToRect(*current);
    DrawFocusRect(dc, &rect);
  }
}

// Column 0, then the scrolling columns from the left column while they start in view.
std::vector<int> StringGrid::ColsInView() const {
  std::vector<int> cols;
  if (model_.ColCount() == 0 || !geometry_.CellRect(0, 0)) return cols;
  cols.push_back(0);
  for (int col = LeftCol(); col < model_.ColCount() && geometry_.CellRect(col, 0); ++col)
    cols.push_back(col);
  return cols;
}

// The texts of the column's cells in the rows in view, each on its cell's background and clipped to
// the cell, in the font of the control that OnColumnFont names for the column.
void StringGrid::PaintColumn(HDC dc, int col, int rows) {
  const Control& fontOwner = OnColumnFont ? OnColumnFont(col) : *this;
  const FontInfo& font = fontOwner.Font();
  const SelectedObject selected(dc, fontOwner.FontHandle());
  SetTextColor(dc, ToColorRef(font.color));
  std::wstring text;
  for (int row = 0; row < rows; ++row) {
    const GridRect cell = *geometry_.CellRect(col, row);
    const RECT rect = ToRect(cell);
    const GridPoint origin = GridGeometry::TextOrigin(col, cell, font.height, Dpi());
    SetBkColor(dc, CellBackground(col, row));
    WideInto(text, model_.Cell(col, row));
    ExtTextOutW(dc, origin.x, origin.y, ETO_OPAQUE | ETO_CLIPPED, &rect, text.data(),
                static_cast<UINT>(text.size()), nullptr);
  }
}

}  // namespace ui
