#include "ui/string_grid.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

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

// How light a colour looks, 0 to 1: its channels' light, each near its square, weighted as
// the eye weighs them.
double Lightness(COLORREF color) {
  const auto light = [](int channel) { return channel * channel / (255.0 * 255.0); };
  return 0.2126 * light(GetRValue(color)) + 0.7152 * light(GetGValue(color)) +
         0.0722 * light(GetBValue(color));
}

// The contrast between two colours as the ratio of their lightness, the brighter one first.
double Contrast(COLORREF a, COLORREF b) {
  const double lightA = Lightness(a) + 0.05;
  const double lightB = Lightness(b) + 0.05;
  return lightA > lightB ? lightA / lightB : lightB / lightA;
}

// A warning's red, as readable as red can be on the cell's background: a deep red on light
// colours, a light one on dark colours such as many a selection colour.
COLORREF WarningTextColor(COLORREF background) {
  const COLORREF deep = RGB(200, 0, 0);
  const COLORREF light = RGB(255, 190, 190);
  return Contrast(deep, background) >= Contrast(light, background) ? deep : light;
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

// The message's own time and place, as the system compares presses for a double click.
POINT MessagePoint() {
  const DWORD position = GetMessagePos();
  return {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
}

// The keyboard's request for a context menu, as WM_CONTEXTMENU carries it.
const LPARAM kKeyboardMenuPoint = MAKELPARAM(-1, -1);

}  // namespace

// The cell editor: an EDIT that hands the grid the keys it acts on (EditorKeyDown), keeps out
// the characters of Enter, Tab and Esc, which would go into a multi-line text, tells the grid
// of each press of the left button on it, once the EDIT has taken the press, and stores its
// text as it loses the focus.
class StringGrid::CellEditor : public Edit {
 public:
  explicit CellEditor(StringGrid& grid)
      : Edit(grid, ES_MULTILINE | ES_AUTOHSCROLL, 0), grid_(grid) {}

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_KEYDOWN: {
        auto key = static_cast<WORD>(wParam);
        grid_.EditorKeyDown(key);
        if (key == 0) return 0;
        break;
      }
      case WM_CHAR:
        if (wParam == '\r' || wParam == '\n' || wParam == '\t' || wParam == VK_ESCAPE) return 0;
        break;
    }
    const LRESULT result = Edit::OnMessage(message, wParam, lParam);
    if (message == WM_LBUTTONDOWN) grid_.EditorPressed();
    if (message == WM_KILLFOCUS) grid_.EndEdit(true, false);
    return result;
  }

 private:
  StringGrid& grid_;
};

StringGrid::StringGrid(WinControl& parent, GridModel& model)
    : CustomControl(&parent), model_(model), geometry_(model.RowCount(), model.RowHeight()) {
  SetBackColor(kWhite);
  CreateOwnWindow(
      "StrokewrightStringGrid",
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
      WS_EX_CLIENTEDGE, nullptr, CS_DBLCLKS);
  // Multi-line, so that a text step's line breaks survive a visit of the editor; Enter
  // closes it rather than breaking the line.
  editor_ = std::make_unique<CellEditor>(*this);
  editor_->SetVisible(false);
  SetFont(model_.Font());
  Refresh();
}

StringGrid::~StringGrid() = default;

void StringGrid::ModelChanged() {
  ForgetTip();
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
  ForgetTip();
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
  ForgetTip();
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
  Select(col, row, false);
}

void StringGrid::ExtendTo(int col, int row) {
  Select(col, row, true);
}

void StringGrid::Select(int col, int row, bool extend) {
  CommitEdit();
  const int anchor = model_.AnchorCol();
  model_.SetCurrentCell(col, row);
  if (extend) model_.SetAnchorCol(anchor);
  geometry_.ScrollInView(model_.Col());
  UpdateScrollBar();
  Invalidate();
}

void StringGrid::SelectAll() {
  CommitEdit();
  model_.SelectAll();
  geometry_.ScrollInView(model_.Col());
  UpdateScrollBar();
  Invalidate();
}

bool StringGrid::IsSelected(int col) const {
  const int anchor = model_.AnchorCol();
  return col >= std::min(anchor, model_.Col()) && col <= std::max(anchor, model_.Col());
}

bool StringGrid::Focused() const {
  return HandleAllocated() && GetFocus() == Handle();
}

void StringGrid::Focus() {
  SetFocus(Handle());
}

// The text goes into the current cell alone: the selection collapses onto it.
void StringGrid::ShowEditor() {
  if (editing_) return;
  model_.SetAnchorCol(model_.Col());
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
  editorPress_.reset();
  if (store && editor_->Modified() && editCol_ < model_.ColCount()) {
    model_.SetCell(editCol_, editRow_, editor_->Text());
    ForgetTip();
  }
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
  // The tooltip sees the mouse's moves and presses, each move once the grid has made the tool of
  // the cell under the mouse.
  switch (message) {
    case WM_MOUSEMOVE:
      Hovered(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      RelayToTooltip(message, wParam, lParam);
      break;
  }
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
      editorPress_.reset();
      if (MouseDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (wParam & MK_SHIFT) != 0))
        editorPress_ = Press{static_cast<DWORD>(GetMessageTime()), MessagePoint()};
      return 0;
    case WM_LBUTTONDBLCLK:
      DoubleClicked(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), (wParam & MK_SHIFT) != 0);
      return 0;
    case WM_RBUTTONDOWN:
      RightPressed(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      break;
    case WM_RBUTTONUP: {
      const LRESULT result = CustomControl::OnMessage(message, wParam, lParam);
      // As the system's windows do, in their default handling of the release.
      POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(Handle(), &point);
      SendMessageW(Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()),
                   MAKELPARAM(point.x, point.y));
      return result;
    }
    case WM_CONTEXTMENU:
      if (!OnContextMenu) break;
      ContextMenu(lParam);
      return 0;
    // Shift+F10 asks here, as the default handling would, but without the F10 going on to
    // start the menu mode on its release. The Applications key needs nothing: the system
    // itself sends WM_CONTEXTMENU as the key comes up.
    case WM_SYSKEYDOWN:
      if (wParam != VK_F10 || !Held(VK_SHIFT)) break;
      SendMessageW(Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()),
                   kKeyboardMenuPoint);
      return 0;
    case WM_DESTROY:
      tooltip_.Reset();
      tipCell_.reset();
      break;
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

// With Shift every move keeps the anchor; the moves that change only the row then leave the
// selection as it was.
void StringGrid::KeyDown(WORD key) {
  const int col = model_.Col();
  const int row = model_.Row();
  const int lastCol = model_.ColCount() - 1;
  const int lastRow = model_.RowCount() - 1;
  const bool extend = Held(VK_SHIFT);
  switch (key) {
    case VK_LEFT:
      Select(col - 1, row, extend);
      break;
    case VK_RIGHT:
      Select(col + 1, row, extend);
      break;
    case VK_UP:
      Select(col, row - 1, extend);
      break;
    case VK_DOWN:
      Select(col, row + 1, extend);
      break;
    case VK_HOME:
      Select(1, Held(VK_CONTROL) ? 0 : row, extend);
      break;
    case VK_END:
      Select(lastCol, Held(VK_CONTROL) ? lastRow : row, extend);
      break;
    case VK_PRIOR:
      Select(col, 0, extend);
      break;
    case VK_NEXT:
      Select(col, lastRow, extend);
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

// A plain press on the current cell of a collapsed selection opens its editor; any other
// press moves there, collapsing an extended selection, or with Shift extends it.
bool StringGrid::MouseDown(int x, int y, bool extend) {
  const bool hadFocus = Focused();
  // An open editor stores its text as it loses the focus.
  if (!hadFocus) Focus();
  const std::optional<GridCell> cell = geometry_.HitTest(x, y);
  if (!cell || cell->col == 0) return false;
  if (!extend && hadFocus && IsCurrent(cell->col, cell->row) && !SelectionExtended()) {
    ShowEditor();
    return editing_;
  }
  Select(cell->col, cell->row, extend);
  return false;
}

// The second press of a double click. Where the first one opened the editor, the second lands
// on the editor (EditorPressed) or beside its field in the same cell; else it is the click it
// would be without the double click, which opens the editor of a cell that the first one made
// current.
void StringGrid::DoubleClicked(int x, int y, bool extend) {
  editorPress_.reset();
  const std::optional<GridCell> cell = geometry_.HitTest(x, y);
  const bool onEditor = editing_ && cell && cell->col == editCol_ && cell->row == editRow_;
  if (!onEditor) MouseDown(x, y, extend);
  if (cell && cell->col != 0 && OnDblClick) OnDblClick(cell->col, cell->row);
}

// A press on the editor's field right after the press that opened it: the system tells no
// double click, since the two went to different windows, so the grid does, by the system's
// own time and distance.
void StringGrid::EditorPressed() {
  const std::optional<Press> first = std::exchange(editorPress_, std::nullopt);
  if (!first || !editing_) return;
  const POINT point = MessagePoint();
  const DWORD elapsed = static_cast<DWORD>(GetMessageTime()) - first->time;
  if (elapsed > GetDoubleClickTime() ||
      std::abs(point.x - first->screen.x) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
      std::abs(point.y - first->screen.y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2)
    return;
  // The editor holds the mouse for a drag over its text; a dialog that the handler opens must
  // get the button's release.
  if (GetCapture() == editor_->Handle()) ReleaseCapture();
  if (OnDblClick) OnDblClick(editCol_, editRow_);
}

// A cell in an extended selection keeps it, for a menu about the selected columns.
void StringGrid::RightPressed(int x, int y) {
  if (!Focused()) Focus();
  const std::optional<GridCell> cell = geometry_.HitTest(x, y);
  if (!cell || cell->col == 0) return;
  if (SelectionExtended() && IsSelected(cell->col)) return;
  MoveTo(cell->col, cell->row);
}

void StringGrid::ContextMenu(LPARAM lParam) {
  POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (point.x == -1 && point.y == -1) {
    geometry_.ScrollInView(model_.Col());
    UpdateScrollBar();
    Invalidate();
    const std::optional<GridRect> cell = geometry_.CellRect(model_.Col(), model_.Row());
    point = cell ? POINT{cell->left, cell->bottom} : POINT{0, 0};
    ClientToScreen(Handle(), &point);
  }
  OnContextMenu(point.x, point.y);
}

void StringGrid::HandleCreated() {
  CustomControl::HandleCreated();
  tooltip_.Reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                 WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                                 GetModuleHandleW(nullptr), nullptr));
}

// The tooltip has one tool, over the cell under the mouse when that cell has a warning. It is
// made anew for each cell: the tooltip then takes the mouse as coming onto a new tool, hides
// the old text and waits before it shows the new one.
void StringGrid::Hovered(int x, int y) {
  std::optional<GridCell> cell = geometry_.HitTest(x, y);
  if (cell && cell->col == 0) cell.reset();
  if (cell == tipCell_) return;
  ForgetTip();
  tipCell_ = cell;
  if (!cell || !tooltip_ || !OnCellWarning) return;
  std::wstring tip = Wide(OnCellWarning(cell->col, cell->row));
  const std::optional<GridRect> rect = geometry_.CellRect(cell->col, cell->row);
  if (tip.empty() || !rect) return;
  TTTOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = Handle();
  tool.uId = 1;
  tool.rect = ToRect(*rect);
  // The tooltip keeps a copy of the text.
  tool.lpszText = tip.data();
  SendMessageW(tooltip_.Get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The cells moved or changed: the tool goes, and the next move of the mouse makes it again.
void StringGrid::ForgetTip() {
  if (!tipCell_) return;
  tipCell_.reset();
  if (!tooltip_) return;
  TTTOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = Handle();
  tool.uId = 1;
  SendMessageW(tooltip_.Get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void StringGrid::RelayToTooltip(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!tooltip_) return;
  MSG relayed = {Handle(), message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
  relayed.pt = MessagePoint();
  SendMessageW(tooltip_.Get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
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
  ForgetTip();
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

// A selected cell takes the system's selection colours while the grid has the focus and the
// face colour with the window's text colour while it has not; the current cell keeps its own
// look among them. A warning turns the text red on any of these.
StringGrid::CellColors StringGrid::ColorsOf(int col, int row, COLORREF fontColor, bool selected,
                                            bool active) const {
  CellColors colors = {CellBackground(col, row), fontColor};
  if (selected && (!IsCurrent(col, row) || editing_)) {
    colors = active ? CellColors{GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT)}
                    : CellColors{GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOWTEXT)};
  }
  if (col != 0 && OnCellWarning && !OnCellWarning(col, row).empty())
    colors.text = WarningTextColor(colors.background);
  return colors;
}

// Each GDI call costs about as much as the text it draws, so the grid lines are one fill
// under every cell in view, and a cell is one opaque text call on it: the fill shows through
// as the line on the right of each cell and below it. The font changes once per column.
void StringGrid::PaintContent(HDC dc, const RECT& client) {
  FillSolid(dc, client, ToColorRef(BackColor()));
  // Column 0, then the scrolling columns from the left column to end, while they start in view.
  const int left = LeftCol();
  int end = left;
  while (end < model_.ColCount() && geometry_.CellRect(end, 0)) ++end;
  int rows = 0;
  while (rows < model_.RowCount() && geometry_.CellRect(0, rows)) ++rows;
  if (model_.ColCount() == 0 || rows == 0) return;

  const GridRect last = *geometry_.CellRect(end > left ? end - 1 : 0, rows - 1);
  FillSolid(dc, {0, 0, last.right + 1, last.bottom + 1}, GridLineColor());
  const COLORREF oldBack = GetBkColor(dc);
  const COLORREF oldText = GetTextColor(dc);
  const bool active = SelectionExtended() && Focused();
  PaintColumn(dc, 0, rows, active);
  for (int col = left; col < end; ++col) PaintColumn(dc, col, rows, active);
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

// The texts of the column's cells in the rows in view, each on its cell's background and clipped to
// the cell, in the font of the control that OnColumnFont names for the column.
void StringGrid::PaintColumn(HDC dc, int col, int rows, bool active) {
  const Control& fontOwner = OnColumnFont ? OnColumnFont(col) : *this;
  const FontInfo& font = fontOwner.Font();
  const SelectedObject selected(dc, fontOwner.FontHandle());
  const COLORREF fontColor = ToColorRef(font.color);
  const bool inSelection = col != 0 && SelectionExtended() && IsSelected(col);
  COLORREF textColor = fontColor;
  SetTextColor(dc, textColor);
  std::wstring text;
  for (int row = 0; row < rows; ++row) {
    const GridRect cell = *geometry_.CellRect(col, row);
    const RECT rect = ToRect(cell);
    const GridPoint origin = GridGeometry::TextOrigin(col, cell, font.height, Dpi());
    const CellColors colors = ColorsOf(col, row, fontColor, inSelection, active);
    SetBkColor(dc, colors.background);
    if (colors.text != textColor) SetTextColor(dc, textColor = colors.text);
    WideInto(text, model_.Cell(col, row));
    ExtTextOutW(dc, origin.x, origin.y, ETO_OPAQUE | ETO_CLIPPED, &rect, text.data(),
                static_cast<UINT>(text.size()), nullptr);
  }
}

}  // namespace ui
