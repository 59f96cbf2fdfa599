#include "form_driver.h"

#include "platform/win32_text.h"
#include "program_windows.h"
#include "wine_support.h"

namespace wt {

namespace {

// Key messages that the thread has taken from its queue so far, counted by a message hook:
// a key event is handled once its message has been taken.
int keyMessagesTaken = 0;

LRESULT CALLBACK CountKeyMessages(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && message->message >= WM_KEYFIRST &&
      message->message <= WM_KEYLAST && message->message != WM_CHAR &&
      message->message != WM_SYSCHAR && message->message != WM_DEADCHAR &&
      message->message != WM_SYSDEADCHAR)
    ++keyMessagesTaken;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Sends a key event and waits until the thread has taken its message; the messages that it
// caused are handled on the way.
void Sent(const std::function<void()>& send) {
  static const HHOOK hook =
      SetWindowsHookExA(WH_GETMESSAGE, CountKeyMessages, nullptr, GetCurrentThreadId());
  (void)hook;
  const int taken = keyMessagesTaken;
  send();
  WaitInApp([&] { return keyMessagesTaken > taken; }, std::chrono::milliseconds(2000));
}

void Key(BYTE vk, bool down) {
  Sent([&] {
    keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)),
                down ? 0 : KEYEVENTF_KEYUP, 0);
  });
}

void Unit(wchar_t unit, bool down) {
  Sent([&] {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = static_cast<WORD>(unit);
    input.ki.dwFlags = KEYEVENTF_UNICODE | (down ? 0 : KEYEVENTF_KEYUP);
    SendInput(1, &input, sizeof input);
  });
}

}  // namespace

void PumpApp() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    if (!TestApplication().HandleMessage()) return;
  }
}

bool WaitInApp(const std::function<bool()>& cond, std::chrono::milliseconds timeout) {
  return WaitFor(cond, timeout, PumpApp);
}

bool ShowInFront(ui::Form& form) {
  form.Show();
  SetForegroundWindow(form.Handle());
  return WaitInApp([&] { return GetForegroundWindow() == form.Handle(); }) &&
         WaitOnScreen(form.Handle());
}

bool ShootForm(ui::Form& form, const std::string& path, int margin) {
  SetCursorPos(5, 5);
  form.Repaint();
  PumpApp();
  if (!WaitOnScreen(form.Handle())) return false;
  RECT area;
  GetWindowRect(form.Handle(), &area);
  InflateRect(&area, margin, margin);
  return SaveScreenshot(path, area);
}

void PressKey(BYTE vk, int modifiers) {
  ParkPointer();
  const BYTE held[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
  for (int i = 0; i < 3; ++i) {
    if (modifiers & (1 << i)) Key(held[i], true);
  }
  Key(vk, true);
  Key(vk, false);
  for (int i = 2; i >= 0; --i) {
    if (modifiers & (1 << i)) Key(held[i], false);
  }
  PumpApp();
}

void TypeUnicode(const std::string& text) {
  ParkPointer();
  for (wchar_t unit : Wide(text)) {
    Unit(unit, true);
    Unit(unit, false);
  }
  PumpApp();
}

void TypeText(const std::string& text) {
  for (char c : text) {
    const SHORT scan = VkKeyScanA(c);
    // VkKeyScan's shift state: 1 Shift, 2 Ctrl, 4 Alt, as the modifiers here.
    PressKey(LOBYTE(scan), HIBYTE(scan) & (kShift | kCtrl | kAlt));
  }
}

void Retype(ui::Edit& edit, const std::string& text) {
  edit.Focus();
  edit.SelectAll();
  if (text.empty())
    PressKey(VK_DELETE);
  else
    TypeText(text);
}

}  // namespace wt
