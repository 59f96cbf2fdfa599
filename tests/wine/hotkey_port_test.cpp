#include "platform/win32_hotkey_port.h"

#include <gtest/gtest.h>

#include "wine_support.h"

namespace {

// A visible top-level window that keeps the key code of the last WM_HOTKEY it received.
class HotkeyWindow {
 public:
  HotkeyWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
    hwnd_ = CreateWindowExA(0, kClass, "hotkey test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                            200, 100, nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~HotkeyWindow() { DestroyWindow(hwnd_); }
  HotkeyWindow(const HotkeyWindow&) = delete;
  HotkeyWindow& operator=(const HotkeyWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  int lastVk = 0;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<HotkeyWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_HOTKEY && self) self->lastVk = HIWORD(lParam);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }

  static constexpr char kClass[] = "StrokewrightHotkeyTest";
  HWND hwnd_;
};

void Tap(BYTE vk) {
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), 0, 0);
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), KEYEVENTF_KEYUP, 0);
}

// A key held by one window cannot be registered for another until it is released.
TEST(Win32HotkeyPort, KeyHeldElsewhereIsRefusedUntilReleased) {
  HotkeyWindow first, second;
  Win32HotkeyPort holder(first.hwnd()), other(second.hwnd());
  ASSERT_TRUE(holder.Register(1, VK_F9));
  EXPECT_FALSE(other.Register(1, VK_F9));
  EXPECT_FALSE(other.Register(2, VK_F9));

  holder.Unregister(1);
  EXPECT_TRUE(other.Register(2, VK_F9));
  other.Unregister(2);
  other.Unregister(1);  // never registered: harmless
}

// The press reaches the window as WM_HOTKEY with the key in the high word of lParam.
TEST(Win32HotkeyPort, PressArrivesAsWmHotkeyWithTheKey) {
  HotkeyWindow window;
  Win32HotkeyPort port(window.hwnd());
  ASSERT_TRUE(port.Register(2, VK_F8));
  SetForegroundWindow(window.hwnd());
  ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == window.hwnd(); }));
  Tap(VK_F8);
  EXPECT_TRUE(wt::WaitFor([&] { return window.lastVk == VK_F8; }));

  port.Unregister(2);
  window.lastVk = 0;
  Tap(VK_F8);
  wt::WaitFor([&] { return window.lastVk != 0; }, std::chrono::milliseconds(300));
  EXPECT_EQ(window.lastVk, 0) << "a released hotkey still arrives";
}

}  // namespace
