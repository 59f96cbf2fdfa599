// A window's device context taken with GetDC (client area) or GetWindowDC (whole window) and
// released on destruction. A null window gives the screen's.
#pragma once

#include <windows.h>

namespace ui {

class WindowDc {
 public:
  enum Area { kClient, kWholeWindow };

  explicit WindowDc(HWND hwnd, Area area = kClient)
      : hwnd_(hwnd), dc_(area == kClient ? GetDC(hwnd) : GetWindowDC(hwnd)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC Get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

}  // namespace ui
