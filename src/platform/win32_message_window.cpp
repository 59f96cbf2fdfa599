#include "platform/win32_message_window.h"

#include <stdexcept>
#include <string>

#include "base/user_error.h"
#include "platform/win32_system_error.h"
#include "platform/win32_text.h"

namespace {

[[noreturn]] void ThrowWindowError(const char* what, const char* className) {
  const DWORD error = GetLastError();
  throw UserError(std::string(what) + " \"" + className + "\". " + SystemErrorText(error));
}

}  // namespace

Win32MessageWindow::Win32MessageWindow(const char* className, MessageWindowOwner& owner,
                                       const MessageWindowShape& shape)
    : owner_(owner) {
  const std::wstring name = Wide(className);
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Route;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = name.c_str();
  // A class name ends at 256 characters. The system refuses a longer one, but Wine 8 takes the
  // UTF-16 of such a name past the end of its buffer, so it is refused before the call.
  if (name.size() > 256) {
    SetLastError(ERROR_INVALID_PARAMETER);
    ThrowWindowError("Cannot register the window class", className);
  }
  // Each such class is registered by its first window and kept for the process.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    ThrowWindowError("Cannot register the window class", className);
  window_.Reset(CreateWindowExW(0, name.c_str(), Wide(shape.title).c_str(), shape.style, shape.x,
                                shape.y, 0, 0, shape.parent, nullptr, windowClass.hInstance, this));
  if (!window_) ThrowWindowError("Cannot create a window of class", className);
}

LRESULT CALLBACK Win32MessageWindow::Route(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  try {
    return self->owner_.WindowMessage(window, message, wParam, lParam);
  } catch (...) {
    return 0;
  }
}
