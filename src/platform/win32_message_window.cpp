#include "platform/win32_message_window.h"

#include <stdexcept>
#include <string>

#include "base/user_error.h"
#include "platform/win32_system_error.h"

namespace {

[[noreturn]] void ThrowWindowError(const char* what, const char* className) {
  const DWORD error = GetLastError();
  throw UserError(std::string(what) + " \"" + className + "\". " + SystemErrorText(error));
}

}  // namespace

Win32MessageWindow::Win32MessageWindow(const char* className, MessageWindowOwner& owner,
                                       const MessageWindowShape& shape)
    : owner_(owner) {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Route;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = className;
  // Each such class is registered by its first window and kept for the process.
  if (!RegisterClassExA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    ThrowWindowError("Cannot register the window class", className);
  window_.Reset(CreateWindowExA(0, className, shape.title, shape.style, shape.x, shape.y, 0, 0,
                                shape.parent, nullptr, windowClass.hInstance, this));
  if (!window_) ThrowWindowError("Cannot create a window of class", className);
}

LRESULT CALLBACK Win32MessageWindow::Route(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32MessageWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  try {
    return self->owner_.WindowMessage(window, message, wParam, lParam);
  } catch (...) {
    return 0;
  }
}
