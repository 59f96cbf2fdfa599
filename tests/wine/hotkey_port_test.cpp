#include "platform/win32_hotkey_port.h"

#include <gtest/gtest.h>

#include "wine_support.h"

namespace {

// A visible top-level window that keeps the key code and the modifiers of the last WM_HOTKEY
// it received.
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
  int lastModifiers = -1;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<HotkeyWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_HOTKEY && self) {
      self->lastVk = HIWORD(lParam);
      self->lastModifiers = LOWORD(lParam);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }

  static constexpr char kClass[] = "StrokewrightHotkeyTest";
  HWND hwnd_;
};

void Key(BYTE vk, DWORD flags) {
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), flags, 0);
}

void Tap(BYTE vk) {
  Key(vk, 0);
  Key(vk, KEYEVENTF_KEYUP);
}

// A key held by one window cannot be registered for another until it is released.
TEST(Win32HotkeyPort, KeyHeldElsewhereIsRefusedUntilReleased) {
  HotkeyWindow first, second;
  Win32HotkeyPort holder(first.hwnd()), other(second.hwnd());
  ASSERT_TRUE(holder.Register(1, {VK_F9, 0}));
  EXPECT_FALSE(other.Register(1, {VK_F9, 0}));
  EXPECT_FALSE(other.Register(2, {VK_F9, 0}));
  // The same key with modifiers is another combination.
  EXPECT_TRUE(other.Register(3, {VK_F9, MOD_CONTROL | MOD_ALT}));
  other.Unregister(3);

  holder.Unregister(1);
  EXPECT_TRUE(other.Register(2, {VK_F9, 0}));
  other.Unregister(2);
  other.Unregister(1);  // never registered: harmless
}

// The press reaches the window as WM_HOTKEY with the key in the high word of lParam.
TEST(Win32HotkeyPort, PressArrivesAsWmHotkeyWithTheKey) {
  HotkeyWindow window;
  Win32HotkeyPort port(window.hwnd());
  ASSERT_TRUE(port.Register(2, {VK_F8, 0}));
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

// A combination arrives with its modifiers in the low word, only while they are held.
TEST(Win32HotkeyPort, CombinationArrivesOnlyWithItsModifiers) {
  HotkeyWindow window;
  Win32HotkeyPort port(window.hwnd());
  ASSERT_TRUE(port.Register(1, {'P', MOD_CONTROL | MOD_ALT}));
  SetForegroundWindow(window.hwnd());
  ASSERT_TRUE(wt::WaitFor([&] { return GetForegroundWindow() == window.hwnd(); }));
  Key(VK_CONTROL, 0);
  Tap('P');
  Key(VK_CONTROL, KEYEVENTF_KEYUP);
  wt::WaitFor([&] { return window.lastVk != 0; }, std::chrono::milliseconds(300));
  EXPECT_EQ(window.lastVk, 0) << "Ctrl+P is not Ctrl+Alt+P";

  Key(VK_CONTROL, 0);
  Key(VK_MENU, 0);
  Tap('P');
  Key(VK_MENU, KEYEVENTF_KEYUP);
  Key(VK_CONTROL, KEYEVENTF_KEYUP);
  EXPECT_TRUE(wt::WaitFor([&] { return window.lastVk == 'P'; }));
  EXPECT_EQ(window.lastModifiers, MOD_CONTROL | MOD_ALT);
  port.Unregister(1);
}

}  // namespace
