/*
 * Gives the windowless children of a window what the system gives only to windows: painting, mouse
 * events, a cursor and tooltips. OnMessage turns each message into a call, and GraphicControlAt
 * finds the child under the point. hover_ and pressed_ remember the child under the mouse and the
 * one holding the left button between messages; ControlRemoved clears them when that child goes.
 * The tooltip window is made on demand, and its tools are registered again when a child changes.
 */
#include "ui/custom_control.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>

#include "platform/win32_text.h"
#include "ui/gdi_object.h"
#include "ui/graphic_control.h"
#include "ui/memory_dc.h"
#include "ui/paint_dc.h"
#include "ui/saved_dc.h"
#include "ui/selected_object.h"
#include "ui/drawing.h"

namespace ui {

namespace {

// The macros keep the sign, which LOWORD would lose: with the mouse captured and 5 pixels left of
// the window, x is -5, not 65531.
POINT PointOf(LPARAM lParam) {
  return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

constexpr int kTipWidth = 320;

// The right and bottom edges are outside: a control at left 10 with width 20 holds x from 10 to
// 29.
bool Contains(const Control& control, POINT point) {
  const RECT bounds = control.BoundsRect();
  return PtInRect(&bounds, point) != FALSE;
}

}  // namespace

CustomControl::CustomControl(WinControl* parent) : WinControl(parent) {}

CustomControl::~CustomControl() {
  if (tooltip_) DestroyWindow(tooltip_);
}

// Searches from the last control back, because PaintOn draws in list order and the last one lies
// on top. Disabled controls are found too, so they cover what lies beneath them.
GraphicControl* CustomControl::GraphicControlAt(POINT point) const {
  const auto& controls = Controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    GraphicControl* graphic = (*it)->AsGraphicControl();
    if (graphic && graphic->Visible() && Contains(*graphic, point)) return graphic;
  }
  return nullptr;
}

void CustomControl::GraphicControlChanged(GraphicControl& control, Change change) {
  if (change == Change::kBounds || change == Change::kVisible || change == Change::kHint)
    UpdateTool(control);
}

LRESULT CustomControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Claims the background as erased: Paint covers it anyway, and a separate erase would show
      // as flicker.
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEMOVE:
      MouseMove(PointOf(lParam));
      return 0;
    case WM_MOUSELEAVE:
      MouseLeft();
      return 0;
    case WM_LBUTTONDOWN:
      ButtonDown(MouseButton::kLeft, PointOf(lParam));
      return 0;
    case WM_RBUTTONDOWN:
      ButtonDown(MouseButton::kRight, PointOf(lParam));
      return 0;
    case WM_MBUTTONDOWN:
      ButtonDown(MouseButton::kMiddle, PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      ButtonUp(MouseButton::kLeft, PointOf(lParam));
      return 0;
    case WM_RBUTTONUP:
      ButtonUp(MouseButton::kRight, PointOf(lParam));
      return 0;
    case WM_MBUTTONUP:
      ButtonUp(MouseButton::kMiddle, PointOf(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      CaptureLost();
      break;
    case WM_SETCURSOR:
      // Child windows pass this message up to their parent; the handle test leaves theirs to the
      // base class.
      if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == Handle()) {
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(Handle(), &point);
        if (SetCursorFor(point)) return TRUE;
      }
      break;
    case WM_DESTROY:
      if (tooltip_) DestroyWindow(tooltip_);
      // The destructor and a later window must not meet the dead handle; with null, the next mouse
      // move can make a new tooltip.
      tooltip_ = nullptr;
      break;
  }
  return WinControl::OnMessage(message, wParam, lParam);
}

void CustomControl::PaintContent(HDC dc, const RECT& client) {
  FillSolid(dc, client, ToColorRef(BackColor()));
}

void CustomControl::ControlRemoved(Control& control) {
  if (hover_ == &control) hover_ = nullptr;
  if (pressed_ == &control) pressed_ = nullptr;
  if (tooltip_) {
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = Handle();
    // A tool is found by hwnd and uId together, so these must match what was registered: the
    // object's address for a windowless control, the window handle for a child window.
    tool.uId = reinterpret_cast<UINT_PTR>(&control);
    const WinControl* child = control.AsWinControl();
    if (child && child->HandleAllocated()) {
      tool.uFlags = TTF_IDISHWND;
      tool.uId = reinterpret_cast<UINT_PTR>(child->Handle());
    }
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// The mouse over a child with a window of its own does not reach this window: the tooltip is
// made at once.
void CustomControl::ChildHintChanged(WinControl& child) {
  if (!tooltip_ && !child.Hint().empty()) MakeTooltipWindow();
  UpdateWindowTool(child);
}

// Everything is drawn into a bitmap first, so that a repainted label never flickers. Where the
// system has no bitmap that large to give, the area is drawn straight onto the screen.
void CustomControl::Paint() {
  PaintDc paint(Handle());
  RECT client;
  GetClientRect(Handle(), &client);
  if (client.right <= 0 || client.bottom <= 0) return;
  const RECT& area = paint.Area();
  MemoryDc memory(paint.Get());
  GdiBitmap bitmap(CreateCompatibleBitmap(paint.Get(), client.right, client.bottom));
  if (!memory.Get() || !bitmap) {
    PaintOn(paint.Get(), client, area);
    return;
  }
  // Locals are destroyed in reverse order, so the selection ends before the bitmap is deleted; GDI
  // does not delete a bitmap that is still selected into a DC.
  SelectedObject selected(memory.Get(), bitmap.Get());
  PaintOn(memory.Get(), client, area);
  BitBlt(paint.Get(), area.left, area.top, area.right - area.left, area.bottom - area.top,
         memory.Get(), area.left, area.top, SRCCOPY);
}

void CustomControl::PaintOn(HDC dc, const RECT& client, const RECT& area) {
  PaintContent(dc, client);
  for (Control* control : Controls()) {
    GraphicControl* graphic = control->AsGraphicControl();
    if (!graphic || !graphic->Visible()) continue;
    const RECT bounds = graphic->BoundsRect();
    RECT overlap;
    if (!IntersectRect(&overlap, &bounds, &area)) continue;
    // Lasts for one turn of the loop, so that one control's clip and origin do not carry over to
    // the next.
    const SavedDc saved(dc);
    // Clips before the origin moves, as the bounds are in client coordinates. After the move, a
    // control at (40, 10) draws its own (0, 0) there.
    IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    SetViewportOrgEx(dc, bounds.left, bounds.top, nullptr);
    graphic->Paint(dc);
  }
}

void CustomControl::MouseMove(POINT point) {
  if (!tooltip_) MakeTooltip(point);
  // The system's leave tracking ends with each WM_MOUSELEAVE, so MouseLeft clears the flag and the
  // next move asks again. A failed request leaves it false and is retried too.
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, Handle(), 0};
    trackingLeave_ = TrackMouseEvent(&track) != FALSE;
  }
  if (pressed_) pressed_->PressMoved(Contains(*pressed_, point));
  GraphicControl* target = GraphicControlAt(point);
  if (target == hover_) return;
  GraphicControl* left = hover_;
  // Set before the handlers run, so that code they call already finds the new target. A disabled
  // control becomes hover_ as well, but gets no enter or leave.
  hover_ = target;
  if (left && left->Enabled()) left->MouseLeave();
  if (target && target->Enabled()) target->MouseEnter();
}

void CustomControl::MouseLeft() {
  trackingLeave_ = false;
  GraphicControl* left = hover_;
  hover_ = nullptr;
  if (left && left->Enabled()) left->MouseLeave();
}

void CustomControl::ButtonDown(MouseButton button, POINT point) {
  GraphicControl* target = GraphicControlAt(point);
  if (!target) {
    if (OnMouseDown) OnMouseDown(button, point.x, point.y);
    return;
  }
  // A press on a disabled control is swallowed; it does not fall through to the window's
  // OnMouseDown.
  if (!target->Enabled()) return;
  if (button == MouseButton::kLeft) {
    // With the capture, the release reaches this window even when it happens outside, so pressed_
    // gets its end.
    SetCapture(Handle());
    pressed_ = target;
  }
  // From client to control coordinates: a press at (50, 30) on a control at (40, 10) arrives as
  // (10, 20).
  target->MouseDown(button, point.x - target->Left(), point.y - target->Top());
}

void CustomControl::ButtonUp(MouseButton button, POINT point) {
  if (button == MouseButton::kLeft && pressed_) {
    GraphicControl* target = pressed_;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: CaptureLost would
    // otherwise report this normal release as a cancelled press.
    pressed_ = nullptr;
    ReleaseCapture();
    // Decided before MouseUp, whose handler may move, hide or disable the control. A release
    // outside still gets MouseUp, but no click.
    const bool inside = Contains(*target, point) && target->Visible() && target->Enabled();
    target->MouseUp(button, point.x - target->Left(), point.y - target->Top());
    if (inside) target->Click();
    return;
  }
  GraphicControl* target = GraphicControlAt(point);
  if (!target) {
    if (OnMouseUp) OnMouseUp(button, point.x, point.y);
  } else if (target->Enabled()) {
    target->MouseUp(button, point.x - target->Left(), point.y - target->Top());
  }
}

void CustomControl::CaptureLost() {
  // Null here after a normal release; still set when something else took the capture during a
  // press.
  GraphicControl* target = pressed_;
  pressed_ = nullptr;
  if (target) target->PressCancelled();
}

bool CustomControl::SetCursorFor(POINT point) {
  GraphicControl* target = GraphicControlAt(point);
  const bool hand = target && target->Enabled() && target->Cursor() == Cursor::kHandPoint;
  ::SetCursor(LoadCursorA(nullptr, hand ? IDC_HAND : IDC_ARROW));
  // Tells the system that the cursor is set; otherwise the default handling would put the window
  // class's cursor back.
  return true;
}

// The tooltip is made when the mouse first moves over the window, so that a window whose
// hints nobody points at costs no tooltip; that first move goes to it too, to start its wait.
void CustomControl::MakeTooltip(POINT point) {
  bool hints = false;
  for (Control* control : Controls()) hints = hints || !control->Hint().empty();
  // Leaves tooltip_ null, so the next mouse move looks for hints again.
  if (!hints) return;
  MakeTooltipWindow();
  if (!tooltip_) return;
  MSG move = {
      Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y), static_cast<DWORD>(GetMessageTime()),
      {}};
  GetCursorPos(&move.pt);
  SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

void CustomControl::UpdateTool(GraphicControl& control) {
  if (!tooltip_) return;
  TTTOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(&control);
  // Removing first makes this fit for new and known tools alike, since deleting an unknown tool
  // does nothing. A hidden control or an empty hint ends here, with no tool left.
  SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (control.Hint().empty() || !control.Visible()) return;
  // The tooltip keeps a copy of the text.
  std::wstring hint = Wide(control.Hint());
  tool.uFlags = TTF_SUBCLASS;
  tool.rect = control.BoundsRect();
  tool.lpszText = hint.data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void CustomControl::MakeTooltipWindow() {
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (!tooltip_) return;
  // A hint of a sentence or two wraps, at a width that grows with the DPI as its font does.
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, Scale(kTipWidth));
  // Enters the controls that came before the tooltip; later changes arrive through
  // GraphicControlChanged and ChildHintChanged.
  for (Control* control : Controls()) {
    if (GraphicControl* graphic = control->AsGraphicControl()) UpdateTool(*graphic);
    if (WinControl* child = control->AsWinControl()) UpdateWindowTool(*child);
  }
}

// A child with a window of its own is a tool by its window: the tooltip watches the mouse
// over it (TTF_SUBCLASS), where this window gets no mouse messages.
void CustomControl::UpdateWindowTool(WinControl& child) {
  // A child without a window has no handle to be registered by.
  if (!tooltip_ || !child.HandleAllocated()) return;
  TTTOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(child.Handle());
  SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (child.Hint().empty()) return;
  std::wstring hint = Wide(child.Hint());
  tool.lpszText = hint.data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace ui
