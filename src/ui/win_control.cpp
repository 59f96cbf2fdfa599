#include "ui/win_control.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "base/throw_user_error.h"
#include "platform/win32_system_error.h"
#include "platform/win32_text.h"
#include "ui/application.h"
#include "ui/dpi.h"

namespace ui {

namespace {

constexpr UINT_PTR kSubclassId = 1;

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

}  // namespace

std::string WindowText(HWND hwnd) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  const int got = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  return Utf8(std::wstring_view(text.data(), got > 0 ? static_cast<size_t>(got) : 0));
}

WinControl::WinControl(WinControl* parent) : Control(parent) {}

WinControl::~WinControl() {
  if (handle_) DestroyWindow(handle_);
}

void WinControl::Repaint() {
  if (handle_)
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void WinControl::AlignControls() {
  RECT room = AlignArea();
  const int width = std::max<int>(room.right - room.left, 0);
  for (Control* control : controls_) {
    if (control->Align() != Alignment::kTop) continue;
    control->SetPixelBounds(room.left, room.top, width, control->Height());
    room.top += control->Height();
  }
  for (Control* control : controls_) {
    if (control->Align() != Alignment::kBottom) continue;
    room.bottom -= control->Height();
    control->SetPixelBounds(room.left, room.bottom, width, control->Height());
  }
  const int height = std::max<int>(room.bottom - room.top, 0);
  for (Control* control : controls_) {
    if (control->Align() != Alignment::kRight) continue;
    room.right -= control->Width();
    control->SetPixelBounds(room.right, room.top, control->Width(), height);
  }
  for (Control* control : controls_) {
    if (control->Align() != Alignment::kClient) continue;
    control->SetPixelBounds(room.left, room.top, std::max<int>(room.right - room.left, 0), height);
  }
}

void WinControl::ScaleToDpi() {
  Control::ScaleToDpi();
  ScaleChildrenToDpi();
}

void WinControl::ScaleChildrenToDpi() {
  for (Control* control : controls_) control->ScaleToDpi();
  AlignControls();
}

void WinControl::DpiChanged() {
  for (Control* control : controls_) control->DpiChanged();
}

// Without a window, the client area is what the window's frame will leave of its bounds.
RECT WinControl::AlignArea() const {
  RECT client = {0, 0, 0, 0};
  if (handle_) {
    GetClientRect(handle_, &client);
    return client;
  }
  DWORD style = recipe_.style;
  DWORD exStyle = recipe_.exStyle;
  CreationStyles(style, exStyle);
  RECT frame = {0, 0, 0, 0};
  AdjustWindowRectForDpi(frame, style, exStyle, Dpi());
  client.right = std::max<int>(Width() - (frame.right - frame.left), 0);
  client.bottom = std::max<int>(Height() - (frame.bottom - frame.top), 0);
  return client;
}

void WinControl::RegisterWindowClass(const std::string& className, UINT classStyle) {
  const std::wstring name = Wide(className);
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  // The system knows which of our classes it has already.
  WNDCLASSEXW registered = windowClass;
  if (GetClassInfoExW(Instance(), name.c_str(), &registered)) return;
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = Instance();
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name.c_str();
  if (!RegisterClassExW(&windowClass)) ThrowUserError({"Cannot register ", className});
}

bool WinControl::HookSystemWindow(HWND hwnd) {
  return SetWindowSubclass(hwnd, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)) !=
         FALSE;
}

void WinControl::CreateOwnWindow(const std::string& className, DWORD style, DWORD exStyle,
                                 HWND owner, UINT classStyle) {
  // Field by field: a whole new recipe would be a temporary, its name copied and then moved.
  recipe_.className = className;
  recipe_.style = style;
  recipe_.exStyle = exStyle;
  recipe_.owner = owner;
  recipe_.classStyle = classStyle;
  recipe_.system = false;
  recorded_ = true;
  if (!(style & WS_VISIBLE)) StoreVisible(false);
  if (Parent() && Parent()->handle_) MakeWindow();
}

void WinControl::CreateSystemWindow(const std::string& className, DWORD style, DWORD exStyle) {
  recipe_.className = className;
  recipe_.style = style | WS_CHILD;
  recipe_.exStyle = exStyle;
  recipe_.owner = nullptr;
  recipe_.classStyle = 0;
  recipe_.system = true;
  recorded_ = true;
  if (!(style & WS_VISIBLE)) StoreVisible(false);
  if (Parent()->handle_) MakeWindow();
}

void WinControl::CreationStyles(DWORD& style, DWORD&) const {
  style &= ~(WS_VISIBLE | WS_DISABLED);
  if (Visible()) style |= WS_VISIBLE;
  if (!Enabled()) style |= WS_DISABLED;
}

HWND WinControl::Handle() const {
  if (!handle_) const_cast<WinControl*>(this)->MakeTopWindow();
  return handle_;
}

// The parent's window is made first, which makes this one with it. A control asked for its
// window while its parent's is being made (before the parent has come to its children)
// makes its own at once.
void WinControl::MakeTopWindow() {
  if (handle_ || ended_ || !recorded_) return;
  if (Parent()) {
    Parent()->MakeTopWindow();
    if (handle_ || !Parent()->handle_) return;
  }
  MakeWindow();
}

void WinControl::MakeWindow() {
  DWORD style = recipe_.style;
  DWORD exStyle = recipe_.exStyle;
  CreationStyles(style, exStyle);
  const HWND parent = Parent() ? Parent()->handle_ : recipe_.owner;
  const std::wstring className = Wide(recipe_.className);
  const std::wstring text = Wide(text_);
  // A window of our own class is handed its object and keeps its handle as it is made
  // (WM_NCCREATE); a system window's handle is the one CreateWindowExW returns.
  if (!recipe_.system) RegisterWindowClass(recipe_.className, recipe_.classStyle);
  const HWND made =
      CreateWindowExW(exStyle, className.c_str(), text.c_str(), style, Left(), Top(), Width(),
                      Height(), parent, nullptr, Instance(), recipe_.system ? nullptr : this);
  if (recipe_.system) handle_ = made;
  if (!handle_) ThrowUserError({"Cannot create a window of class ", recipe_.className});
  if (recipe_.system) {
    if (!HookSystemWindow(handle_)) {
      const DWORD error = GetLastError();
      DestroyWindow(std::exchange(handle_, nullptr));
      ThrowUserError(
          {"Cannot create a window of class ", recipe_.className, ". ", SystemErrorText(error)});
    }
    subclassed_ = true;
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
  }
  HandleCreated();
  if (Parent() && !Hint().empty()) Parent()->ChildHintChanged(*this);
  AlignControls();
  // In the order they were made, which is the windows' order and so the tab order.
  for (Control* control : controls_) {
    WinControl* child = control->AsWinControl();
    if (child && child->recorded_ && !child->handle_ && !child->ended_) child->MakeWindow();
  }
}

bool WinControl::EndWindow() {
  if (ended_) return false;
  if (handle_)
    DestroyWindow(handle_);
  else
    ended_ = true;
  return true;
}

std::string WinControl::HandleText() const {
  return handle_ ? WindowText(handle_) : text_;
}

void WinControl::SetHandleText(const std::string& text) {
  text_ = text;
  if (handle_) SetWindowTextW(handle_, Wide(text).c_str());
}

LRESULT WinControl::DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (subclassed_) return DefSubclassProc(handle_, message, wParam, lParam);
  return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT WinControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  switch (message) {
    case WM_COMMAND:
      if (lParam && Reflect(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result))
        return result;
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (Reflect(header->hwndFrom, message, wParam, lParam, result)) return result;
      break;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (wParam && Reflect(item->hwndItem, message, wParam, lParam, result)) return result;
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      if (Reflect(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result)) return result;
      break;
    case WM_CLOSE:
      // A child control is never closed. An EDIT asked for its dialog code with a key's
      // message (as the Tab key does) behaves as in a dialog box from then on, and a
      // multi-line one posts WM_CLOSE to its parent on Esc, which DefWindowProc would
      // answer by destroying the parent and the edit with it.
      if (GetWindowLongW(handle_, GWL_STYLE) & WS_CHILD) return 0;
      break;
    case WM_WINDOWPOSCHANGED:
      WindowPosChanged();
      break;
    case WM_SIZE:
      AlignControls();
      break;
  }
  return DefaultMessage(message, wParam, lParam);
}

bool WinControl::OnReflected(UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}

bool WinControl::Reflect(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  for (Control* control : controls_) {
    WinControl* windowed = control->AsWinControl();
    if (windowed && windowed->handle_ == child)
      return windowed->OnReflected(message, wParam, lParam, result);
  }
  return false;
}

void WinControl::WindowPosChanged() {
  RECT bounds;
  GetWindowRect(handle_, &bounds);
  const HWND parent = GetParent(handle_);
  if (parent && (GetWindowLongW(handle_, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
  StoreBounds(bounds);
  StoreVisible((GetWindowLongW(handle_, GWL_STYLE) & WS_VISIBLE) != 0);
}

void WinControl::Changed(Change change) {
  if (!handle_) {
    // A window's WM_SIZE places the aligned children; without one they are placed here.
    if (change == Change::kBounds) AlignControls();
    return;
  }
  switch (change) {
    case Change::kBounds:
      SetWindowPos(handle_, nullptr, Left(), Top(), Width(), Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case Change::kVisible:
      ShowWindow(handle_, Visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case Change::kEnabled:
      EnableWindow(handle_, Enabled());
      break;
    case Change::kFont:
      if (subclassed_) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), 0);
      for (Control* control : controls_) control->ParentChanged(change);
      break;
    case Change::kColor:
      for (Control* control : controls_) control->ParentChanged(change);
      break;
    case Change::kHint:
      if (Parent()) Parent()->ChildHintChanged(*this);
      break;
    default:
      break;
  }
}

bool WinControl::FormShown() const {
  const WinControl* root = this;
  while (root->Parent()) root = root->Parent();
  return root->handle_ && (GetWindowLongW(root->handle_, GWL_STYLE) & WS_VISIBLE);
}

void WinControl::Invalidate() {
  if (handle_ && FormShown()) InvalidateRect(handle_, nullptr, TRUE);
}

void WinControl::AddControl(Control& control) {
  controls_.push_back(&control);
  ControlAdded(control);
}

void WinControl::RemoveControl(Control& control) {
  ControlRemoved(control);
  controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
}

LRESULT WinControl::GuardedMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    return OnMessage(message, wParam, lParam);
  } catch (...) {
    Application::ShowCurrentException();
  }
  return 0;
}

LRESULT CALLBACK WinControl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<WinControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<WinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->handle_ = hwnd;
  }
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  const LRESULT result = self->GuardedMessage(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->handle_ = nullptr;
    self->ended_ = true;
  }
  return result;
}

LRESULT CALLBACK WinControl::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<WinControl*>(data);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, SubclassProc, kSubclassId);
    self->handle_ = nullptr;
    self->ended_ = true;
    self->subclassed_ = false;
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  return self->GuardedMessage(message, wParam, lParam);
}

}  // namespace ui
