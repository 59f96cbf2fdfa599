#include "ui/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/scope_exit.h"
#include "base/throw_user_error.h"
#include "ui/access_key.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/dpi.h"
#include "ui/drawing.h"
#include "ui/dropped_files.h"
#include "ui/window_dc.h"

namespace ui {

namespace {

// Disables the visible, enabled top-level windows of the thread other than the modal form
// and the application window (which keeps the taskbar button working); enables them again.
class OtherWindowsDisabled {
 public:
  OtherWindowsDisabled(HWND modal, HWND application) : modal_(modal), application_(application) {
    EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
  }
  ~OtherWindowsDisabled() {
    for (HWND hwnd : disabled_) EnableWindow(hwnd, TRUE);
  }
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

 private:
  static BOOL CALLBACK Disable(HWND hwnd, LPARAM self) {
    auto* state = reinterpret_cast<OtherWindowsDisabled*>(self);
    if (hwnd != state->modal_ && hwnd != state->application_ && IsWindowVisible(hwnd) &&
        IsWindowEnabled(hwnd)) {
      EnableWindow(hwnd, FALSE);
      state->disabled_.push_back(hwnd);
    }
    return TRUE;
  }

  HWND modal_;
  HWND application_;
  std::vector<HWND> disabled_;
};

constexpr LRESULT kPushButton = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;

struct AccessKeySearch {
  char32_t key;
  HWND found;
};

BOOL CALLBACK FindAccessKey(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<AccessKeySearch*>(data);
  if (!IsWindowVisible(child) || !IsWindowEnabled(child) ||
      !(SendMessageW(child, WM_GETDLGCODE, 0, 0) & kPushButton))
    return TRUE;
  if (!IsAccessKeyOf(WindowText(child), search->key)) return TRUE;
  search->found = child;
  return FALSE;
}

}  // namespace

Form::Form(const std::string& className) : CustomControl(nullptr) {
  SetBackColor(kWindowColor);
  StoreVisible(false);
  Application* application = Application::Current();
  CreateOwnWindow(className, Style(), ExStyle(), application ? application->Handle() : nullptr);
  // The screen's until the window is made on its monitor.
  dpi_ = WindowDpi(nullptr);
  if (application) application->AddForm(*this);
}

Form::~Form() {
  OnCreate = nullptr;
  OnShow = nullptr;
  OnCloseQuery = nullptr;
  OnClose = nullptr;
  OnDestroy = nullptr;
  onDropFiles_ = nullptr;
  if (Application* application = Application::Current()) application->RemoveForm(*this);
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  SetHandleText(caption_);
}

void Form::SetBorderStyle(BorderStyle style) {
  borderStyle_ = style;
  if (!HandleAllocated()) {
    SetClientSize(clientWidth_, clientHeight_);
    return;
  }
  const DWORD visible = GetWindowLongW(Handle(), GWL_STYLE) & WS_VISIBLE;
  SetWindowLongW(Handle(), GWL_STYLE, static_cast<LONG>(Style() | visible));
  SetWindowLongW(Handle(), GWL_EXSTYLE, static_cast<LONG>(ExStyle()));
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  SetClientSize(clientWidth_, clientHeight_);
}

void Form::SetStayOnTop(bool stayOnTop) {
  stayOnTop_ = stayOnTop;
  if (!HandleAllocated()) return;
  SetWindowPos(Handle(), stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::SetBorderWidth(int width) {
  borderWidth_ = width;
  if (HandleAllocated())
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  SetClientSize(clientWidth_, clientHeight_);
}

int Form::ClientWidth() const {
  RECT client;
  GetClientRect(Handle(), &client);
  return client.right;
}

int Form::ClientHeight() const {
  RECT client;
  GetClientRect(Handle(), &client);
  return client.bottom;
}

void Form::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  const SIZE outer = OuterSize(width, height);
  SetPixelBounds(Left(), Top(), outer.cx, outer.cy);
}

SIZE Form::OuterSize(int clientWidth, int clientHeight) const {
  RECT outer = {0, 0, Scale(clientWidth), Scale(clientHeight)};
  // The frame is the system's, at the DPI the system gives the window; a WM_DPICHANGED that
  // the system did not send leaves it as it was.
  AdjustWindowRectForDpi(outer, Style(), ExStyle(), HandleAllocated() ? WindowDpi(Handle()) : dpi_);
  InflateRect(&outer, Scale(borderWidth_), Scale(borderWidth_));
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// The system asks for the smallest size each time the form is sized, by a drag of its frame or
// by SetWindowPos, so the limit follows the form's DPI.
void Form::KeepMinSize(MINMAXINFO& info) const {
  const SIZE outer = OuterSize(minClientWidth_, minClientHeight_);
  if (minClientWidth_ > 0) info.ptMinTrackSize.x = std::max<LONG>(info.ptMinTrackSize.x, outer.cx);
  if (minClientHeight_ > 0) info.ptMinTrackSize.y = std::max<LONG>(info.ptMinTrackSize.y, outer.cy);
}

void Form::SetDialogFrame(const std::string& caption, int clientWidth, int clientHeight) {
  SetCaption(caption);
  SetBorderStyle(BorderStyle::kDialog);
  SetBorderWidth(6);
  SetClientSize(clientWidth, clientHeight);
  centerOnEveryShow_ = true;
}

void Form::CenterOnScreen() {
  const RECT work = WorkAreaOf(BoundsRect());
  SetPixelBounds(work.left + (work.right - work.left - Width()) / 2,
                 work.top + (work.bottom - work.top - Height()) / 2, Width(), Height());
}

void Form::ChangeDpi(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  ScaleToDpi();
  SetPixelBounds(suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top);
  // The frame's metrics change with the DPI.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if (borderStyle_ != BorderStyle::kSizeable) SetClientSize(clientWidth_, clientHeight_);
  AlignControls();
  DpiChanged();
  if (FormShown()) Repaint();
}

// The band inside the frame is the form's own non-client area.
RECT Form::AlignArea() const {
  RECT area = CustomControl::AlignArea();
  if (!HandleAllocated()) {
    area.right = std::max<int>(area.right - 2 * Scale(borderWidth_), 0);
    area.bottom = std::max<int>(area.bottom - 2 * Scale(borderWidth_), 0);
  }
  return area;
}

// The form's place is the screen's: ChangeDpi sets it, not the scale.
void Form::ScaleToDpi() {
  ScaleFontToDpi();
  ScaleChildrenToDpi();
}

void Form::Show() {
  Handle();
  if (!Visible()) {
    if (centerOnEveryShow_ || (centerOnFirstShow_ && !shown_)) CenterOnScreen();
    shown_ = true;
    if (OnShow) OnShow();
  }
  SetVisible(true);
  SetForegroundWindow(Handle());
}

void Form::Hide() {
  SetVisible(false);
}

void Form::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (OnCloseQuery && !OnCloseQuery()) return;
  if (OnClose) OnClose();
  Application* application = Application::Current();
  if (application && application->MainForm() == this)
    application->Terminate();
  else
    Hide();
}

int Form::ShowModal() {
  if (modal_ || Visible()) ThrowUserError("Cannot make a visible window modal");
  Application& application = Application::Instance();
  const HWND previous = GetActiveWindow();
  modalResult_ = mrNone;
  {
    modal_ = true;
    const ScopeExit modalEnd([this] { modal_ = false; });
    // Above a top-most form of the program, the dialog is top-most too. It stays so: under
    // Wine a window that owns a top-most popup (a tooltip) cannot be made top-most again
    // once it has been lowered.
    if (application.TopMostShown())
      SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    OtherWindowsDisabled disabled(Handle(), application.Handle());
    Show();
    application.RunUntil([this] { return modalResult_ != mrNone; });
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    if (OnClose) OnClose();
  }
  // The other windows are enabled again before this one hides, so that the window that was
  // active before gets the activation back rather than some other program.
  if (previous && previous != Handle() && IsWindow(previous)) SetActiveWindow(previous);
  Hide();
  return modalResult_;
}

void Form::Destroy() {
  if (WindowEnded()) return;
  if (OnDestroy) OnDestroy();
  EndWindow();
}

void Form::SetDefaultButton(Button* button) {
  if (defaultButton_) defaultButton_->SetDefaultLook(false);
  defaultButton_ = button;
  if (defaultButton_) defaultButton_->SetDefaultLook(true);
}

bool Form::PreTranslateMessage(MSG& message) {
  if (ShortcutKey(message)) return true;
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) return EnterKey();
  if (message.message == WM_KEYDOWN) return TabKey(message);
  if (message.message == WM_SYSCHAR) return AccessKey(static_cast<char32_t>(message.wParam));
  return false;
}

void Form::AddShortcut(WORD key, unsigned mods, std::function<bool()> action) {
  shortcuts_.push_back({key, mods, std::move(action)});
}

// Alt turns a key into WM_SYSKEYDOWN, which a shortcut with Alt answers too.
bool Form::ShortcutKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  if (shortcuts_.empty()) return false;
  const HWND focus = GetFocus();
  if (!focus || (focus != Handle() && !IsChild(Handle(), focus))) return false;
  const unsigned mods = (GetKeyState(VK_CONTROL) < 0 ? kCtrl : 0) |
                        (GetKeyState(VK_SHIFT) < 0 ? kShift : 0) |
                        (GetKeyState(VK_MENU) < 0 ? kAlt : 0);
  for (const Shortcut& shortcut : shortcuts_) {
    if (shortcut.key == message.wParam && shortcut.mods == mods && shortcut.action()) return true;
  }
  return false;
}

bool Form::TabKey(const MSG& message) {
  if (message.wParam != VK_TAB) return false;
  const HWND focus = GetFocus();
  if (!focus || (focus != Handle() && !IsChild(Handle(), focus))) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  const auto wants =
      SendMessageW(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
  if (wants & DLGC_WANTTAB) return false;
  const HWND next = GetNextDlgTabItem(Handle(), focus, GetKeyState(VK_SHIFT) < 0);
  if (!next || next == focus) return true;
  SetFocus(next);
  if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    SendMessageW(next, EM_SETSEL, 0, -1);
  return true;
}

bool Form::EnterKey() {
  if (!defaultButton_) return false;
  const HWND focus = GetFocus();
  if (!focus || (focus != Handle() && !IsChild(Handle(), focus))) return false;
  if (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & kPushButton) {
    SendMessageW(focus, BM_CLICK, 0, 0);
    return true;
  }
  if (!IsWindowVisible(defaultButton_->Handle()) || !IsWindowEnabled(defaultButton_->Handle()))
    return false;
  defaultButton_->Click();
  return true;
}

bool Form::AccessKey(char32_t key) {
  AccessKeySearch search{key, nullptr};
  if (!search.key) return false;
  EnumChildWindows(Handle(), FindAccessKey, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return false;
  SendMessageW(search.found, BM_CLICK, 0, 0);
  return true;
}

bool Form::RestoreFocus() {
  HWND target = lastFocus_;
  if (!target || !IsWindow(target) || !IsChild(Handle(), target) || !IsWindowVisible(target) ||
      !IsWindowEnabled(target)) {
    target = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    if (!target || !IsChild(Handle(), target) || !(GetWindowLongW(target, GWL_STYLE) & WS_TABSTOP))
      return false;
  }
  SetFocus(target);
  return true;
}

void Form::PaintBorder() {
  RECT window;
  GetWindowRect(Handle(), &window);
  RECT client;
  GetClientRect(Handle(), &client);
  MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  OffsetRect(&client, -window.left, -window.top);
  RECT band = client;
  InflateRect(&band, Scale(borderWidth_), Scale(borderWidth_));
  WindowDc dc(Handle(), WindowDc::kWholeWindow);
  ExcludeClipRect(dc.Get(), client.left, client.top, client.right, client.bottom);
  FillSolid(dc.Get(), band, ToColorRef(BackColor()));
}

void Form::SetOnDropFiles(DropFilesEvent handler) {
  onDropFiles_ = std::move(handler);
  if (HandleAllocated()) DragAcceptFiles(Handle(), onDropFiles_ ? TRUE : FALSE);
}

// The drop is released before the handler runs, which may show dialogs for a while.
void Form::DropFiles(HDROP drop) {
  std::vector<std::string> paths;
  {
    const DroppedFiles files(drop);
    paths = files.Paths();
  }
  if (onDropFiles_ && !paths.empty() && IsWindowEnabled(Handle())) onDropFiles_(paths);
}

LRESULT Form::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DROPFILES:
      DropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DPICHANGED:
      ChangeDpi(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_GETMINMAXINFO:
      CustomControl::OnMessage(message, wParam, lParam);
      KeepMinSize(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) lastFocus_ = focus;
      } else if (!HIWORD(wParam) && RestoreFocus()) {
        return 0;
      }
      break;
    case WM_NCCALCSIZE:
      if (borderWidth_ > 0) {
        const LRESULT result = CustomControl::OnMessage(message, wParam, lParam);
        RECT* client = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                              : reinterpret_cast<RECT*>(lParam);
        InflateRect(client, -Scale(borderWidth_), -Scale(borderWidth_));
        return result;
      }
      break;
    case WM_NCPAINT:
      if (borderWidth_ > 0) {
        CustomControl::OnMessage(message, wParam, lParam);
        PaintBorder();
        return 0;
      }
      break;
  }
  return CustomControl::OnMessage(message, wParam, lParam);
}

void Form::Changed(Change change) {
  if (change == Change::kVisible) {
    if (HandleAllocated() || Visible()) ShowWindow(Handle(), Visible() ? SW_SHOW : SW_HIDE);
    return;
  }
  CustomControl::Changed(change);
}

void Form::CreationStyles(DWORD& style, DWORD& exStyle) const {
  style = Style();
  exStyle = ExStyle();
}

void Form::HandleCreated() {
  CustomControl::HandleCreated();
  if (onDropFiles_) DragAcceptFiles(Handle(), TRUE);
  // A monitor of another DPI than the screen's: the form takes that DPI as if it had moved
  // there.
  const int dpi = WindowDpi(Handle());
  if (dpi != dpi_) {
    RECT bounds = BoundsRect();
    bounds.right = bounds.left + MulDiv(Width(), dpi, dpi_);
    bounds.bottom = bounds.top + MulDiv(Height(), dpi, dpi_);
    ChangeDpi(dpi, bounds);
  }
}

DWORD Form::Style() const {
  switch (borderStyle_) {
    case BorderStyle::kNone:
      return WS_POPUP | WS_CLIPCHILDREN;
    case BorderStyle::kDialog:
      return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPCHILDREN;
    case BorderStyle::kSizeable:
      break;
  }
  return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
}

DWORD Form::ExStyle() const {
  DWORD exStyle = WS_EX_CONTROLPARENT;
  if (borderStyle_ == BorderStyle::kDialog) exStyle |= WS_EX_DLGMODALFRAME;
  if (stayOnTop_) exStyle |= WS_EX_TOPMOST;
  return exStyle;
}

}  // namespace ui
