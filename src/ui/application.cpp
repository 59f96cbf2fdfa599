#include "ui/application.h"
#include "base/throw_user_error.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/win32_text.h"

namespace ui {

namespace {

constexpr char kWindowClass[] = "StrokewrightApplication";
constexpr wchar_t kFallbackTitle[] = L"Strokewright";

}  // namespace

Application* Application::current_ = nullptr;

Application::Application() {
  if (current_) ThrowUserError("The application object exists already");
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  const std::string name = ExeName();
  const size_t start = name.find_last_of('\\') + 1;
  title_ = name.substr(start, name.find_last_of('.') - start);
  // No size: nothing of it shows but its taskbar button.
  MessageWindowShape shape;
  shape.title = title_.c_str();
  shape.style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
  shape.x = GetSystemMetrics(SM_CXSCREEN) / 2;
  shape.y = GetSystemMetrics(SM_CYSCREEN) / 2;
  shape.parent = nullptr;
  window_.emplace(kWindowClass, static_cast<MessageWindowOwner&>(*this), shape);
  current_ = this;
}

Application::~Application() {
  DestroyForms();
  window_.reset();
  current_ = nullptr;
}

Application& Application::Instance() {
  if (!current_) ThrowUserError("There is no application object");
  return *current_;
}

void Application::SetTitle(const std::string& title) {
  title_ = title;
  SetWindowTextW(Handle(), Wide(title_).c_str());
}

std::string Application::ExeName() {
  for (DWORD room = MAX_PATH;; room *= 2) {
    std::wstring path(room, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), room);
    if (length < room) return Utf8(std::wstring_view(path.data(), length));
  }
}

std::string Application::ExeFolder() {
  const std::string path = ExeName();
  return path.substr(0, path.find_last_of('\\') + 1);
}

void Application::DestroyForms() {
  while (!ownedForms_.empty()) {
    std::unique_ptr<Form> form = std::move(ownedForms_.back());
    ownedForms_.pop_back();
    if (form.get() == mainForm_) mainForm_ = nullptr;
    try {
      form->Destroy();
    } catch (...) {
      ShowCurrentException();
    }
  }
}

int Application::Run() {
  ShowWindow(Handle(), SW_SHOWNA);
  if (mainForm_) mainForm_->Show();
  while (HandleMessage()) {
  }
  return exitCode_;
}

void Application::Terminate() {
  PostQuitMessage(0);
}

bool Application::HandleMessage() {
  MSG message;
  const BOOL got = GetMessageW(&message, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    exitCode_ = got == 0 ? static_cast<int>(message.wParam) : 0;
    return false;
  }
  Dispatch(message);
  return true;
}

void Application::Dispatch(MSG& message) {
  bool handled = false;
  try {
    if (hook_) hook_(message, handled);
    if (!handled) {
      Form* form = FormOf(message.hwnd);
      handled = form && form->PreTranslateMessage(message);
    }
  } catch (...) {
    ShowCurrentException();
    handled = true;
  }
  if (handled) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Application::RunUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (!HandleMessage()) {
      PostQuitMessage(exitCode_);
      return;
    }
  }
}

void Application::Minimize() {
  if (minimized_) return;
  minimized_ = true;
  hiddenByMinimize_.clear();
  for (Form* form : forms_) {
    if (!form->HandleAllocated()) continue;
    const HWND window = form->Handle();
    if (!IsWindowVisible(window)) continue;
    hiddenByMinimize_.push_back(window);
    ShowWindow(window, SW_HIDE);
  }
  ShowWindow(Handle(), SW_MINIMIZE);
}

void Application::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  ShowWindow(Handle(), SW_RESTORE);
  for (HWND hwnd : hiddenByMinimize_) {
    if (IsWindow(hwnd)) ShowWindow(hwnd, SW_SHOW);
  }
  hiddenByMinimize_.clear();
}

int Application::ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
  HWND owner = GetActiveWindow();
  if (!owner)
    owner = mainForm_ && mainForm_->HandleAllocated() && IsWindowVisible(mainForm_->Handle())
                ? mainForm_->Handle()
                : Handle();
  if (TopMostShown()) flags |= MB_TOPMOST;
  return MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), flags);
}

void Application::ShowErrorBox(const std::string& text, const std::string& caption) {
  ShowMessageBox(text, caption, MB_OK | MB_ICONERROR);
}

void Application::ShowCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowException(error.what());
  } catch (...) {
    ShowException("Unexpected error");
  }
}

void Application::ShowException(const std::string& text) {
  const std::string message = ErrorBoxText(text);
  if (current_) {
    current_->ShowErrorBox(message, current_->Title());
  } else {
    MessageBoxW(nullptr, Wide(message).c_str(), kFallbackTitle,
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
  }
}

std::string Application::ErrorBoxText(const std::string& text) {
  if (!text.empty() && text.back() == '.') return text;
  return text + ".";
}

bool Application::TopMostShown() const {
  for (const Form* form : forms_) {
    if (!form->HandleAllocated()) continue;
    const HWND hwnd = form->Handle();
    if (IsWindowVisible(hwnd) && (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST)) return true;
  }
  return false;
}

void Application::AddForm(Form& form) {
  forms_.push_back(&form);
}

void Application::RemoveForm(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  if (mainForm_ == &form) mainForm_ = nullptr;
}

Form* Application::FormOf(HWND hwnd) const {
  if (!hwnd) return nullptr;
  const HWND root = GetAncestor(hwnd, GA_ROOT);
  for (Form* form : forms_) {
    if (form->HandleAllocated() && form->Handle() == root) return form;
  }
  return nullptr;
}

// The messages of its creation come before the window is known here.
LRESULT Application::WindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd != Handle()) return DefWindowProcW(hwnd, message, wParam, lParam);
  try {
    return OnMessage(message, wParam, lParam);
  } catch (...) {
    ShowCurrentException();
  }
  return 0;
}

LRESULT Application::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MINIMIZE:
          Minimize();
          return 0;
        case SC_RESTORE:
          Restore();
          return 0;
        case SC_CLOSE:
          if (mainForm_) mainForm_->Close();
          return 0;
      }
      break;
    case WM_SIZE:
      if (wParam == SIZE_RESTORED && minimized_) Restore();
      break;
    case WM_CLOSE:
      if (mainForm_) mainForm_->Close();
      return 0;
  }
  return DefWindowProcW(Handle(), message, wParam, lParam);
}

}  // namespace ui
