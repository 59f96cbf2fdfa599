#include "platform/win32_front_window.h"

uint32_t Win32FrontWindow::FrontProcess() {
  const HWND front = GetForegroundWindow();
  if (!front) return 0;
  if (front != window_) {
    DWORD process = 0;
    GetWindowThreadProcessId(front, &process);
    // A window destroyed in between has no process: asked again next time.
    window_ = process != 0 ? front : nullptr;
    process_ = process;
  }
  return process_;
}
