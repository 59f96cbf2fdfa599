#include "ui/form.h"

#include <stdexcept>
#include <vector>

#include "ui/application.h"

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

class TopMostsLowered {
 public:
  explicit TopMostsLowered(Application& application)
      : application_(application), lowered_(application.LowerTopMosts()) {}
  ~TopMostsLowered() { application_.RaiseTopMosts(lowered_); }
  TopMostsLowered(const TopMostsLowered&) = delete;
  TopMostsLowered& operator=(const TopMostsLowered&) = delete;

 private:
  Application& application_;
  std::vector<HWND> lowered_;
};

class ModalFlag {
 public:
  explicit ModalFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~ModalFlag() { flag_ = false; }
  ModalFlag(const ModalFlag&) = delete;
  ModalFlag& operator=(const ModalFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

Form::Form(const std::string& className) : CustomControl(nullptr) {
  SetBackColor(kWindowColor);
  StoreVisible(false);
  Application* application = Application::Current();
  CreateOwnWindow(className, Style(), ExStyle(), application ? application->Handle() : nullptr);
  if (application) application->AddForm(*this);
}

Form::~Form() {
  OnCreate = nullptr;
  OnShow = nullptr;
  OnClose = nullptr;
  OnDestroy = nullptr;
  if (Application* application = Application::Current()) application->RemoveForm(*this);
}

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  SetWindowTextA(Handle(), caption_.c_str());
}

void Form::SetBorderStyle(BorderStyle style) {
  const int width = ClientWidth();
  const int height = ClientHeight();
  borderStyle_ = style;
  const DWORD visible = GetWindowLongA(Handle(), GWL_STYLE) & WS_VISIBLE;
  SetWindowLongA(Handle(), GWL_STYLE, static_cast<LONG>(Style() | visible));
  SetWindowLongA(Handle(), GWL_EXSTYLE, static_cast<LONG>(ExStyle()));
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  SetClientSize(width, height);
}

void Form::SetStayOnTop(bool stayOnTop) {
  stayOnTop_ = stayOnTop;
  SetWindowPos(Handle(), stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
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
  RECT outer = {0, 0, width, height};
  AdjustWindowRectEx(&outer, Style(), FALSE, ExStyle());
  SetSize(outer.right - outer.left, outer.bottom - outer.top);
}

void Form::CenterOnScreen() {
  SetPosition((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2,
              (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2);
}

void Form::Show() {
  if (!Visible()) {
    if (centerOnFirstShow_ && !shown_) CenterOnScreen();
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
  if (OnClose) OnClose();
  Application* application = Application::Current();
  if (application && application->MainForm() == this)
    application->Terminate();
  else
    Hide();
}

int Form::ShowModal() {
  if (modal_ || Visible()) throw std::runtime_error("Cannot make a visible window modal");
  Application& application = Application::Instance();
  const HWND previous = GetActiveWindow();
  modalResult_ = mrNone;
  {
    ModalFlag modal(modal_);
    TopMostsLowered lowered(application);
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
  if (!Handle()) return;
  if (OnDestroy) OnDestroy();
  DestroyWindow(Handle());
}

bool Form::PreTranslateMessage(MSG&) {
  return false;
}

LRESULT Form::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    Close();
    return 0;
  }
  return CustomControl::OnMessage(message, wParam, lParam);
}

void Form::Changed(Change change) {
  if (change == Change::kVisible) {
    ShowWindow(Handle(), Visible() ? SW_SHOW : SW_HIDE);
    return;
  }
  CustomControl::Changed(change);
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
