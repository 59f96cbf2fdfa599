#include "platform/win32_keyboard_hook.h"

#include <utility>

namespace {

constexpr size_t kQueueReserve = 256;

bool Down(int vk) {
  return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

bool IsModifier(DWORD vk) {
  return (vk >= VK_SHIFT && vk <= VK_MENU) || (vk >= VK_LSHIFT && vk <= VK_RMENU);
}

}  // namespace

Win32KeyboardHook::Win32KeyboardHook(HWND window, UINT message)
    : window_(window),
      message_(message),
      process_(GetCurrentProcessId()),
      queue_([] {
        std::vector<HookedKey> queue;
        queue.reserve(kQueueReserve);
        return queue;
      }()),
      thread_([this](WPARAM wParam, const KBDLLHOOKSTRUCT& event) { Queue(wParam, event); },
              "Cannot watch the keyboard for recording") {}

std::vector<HookedKey> Win32KeyboardHook::Take() {
  std::vector<HookedKey> taken;
  taken.reserve(kQueueReserve);
  const std::lock_guard lock(mutex_);
  std::swap(taken, queue_);
  return taken;
}

void Win32KeyboardHook::Queue(WPARAM wParam, const KBDLLHOOKSTRUCT& event) {
  HookedKey key;
  key.vk = static_cast<uint8_t>(event.vkCode);
  key.scanCode = event.scanCode;
  key.down = wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN;
  key.time = event.time;
  key.ours = (event.flags & LLKHF_INJECTED) && event.dwExtraInfo == kOwnKeystrokeMark;
  DWORD process = 0;
  key.targetThread = GetWindowThreadProcessId(GetForegroundWindow(), &process);
  key.intoOwnWindow = process == process_;
  // The modifiers as the system holds them now, while the key is going down: the recorder
  // handles the event later, when they may have changed, and their own events may never
  // come (a key-up that went to the secure desktop, a key held before the hook was there).
  // A key-down of anything but a modifier leaves them as they are, so reading them before
  // the system has taken this event gives the same answer as after.
  if (key.down && !key.ours && !IsModifier(event.vkCode)) {
    key.shift = Down(VK_LSHIFT) || Down(VK_RSHIFT);
    key.ctrl = Down(VK_LCONTROL) || Down(VK_RCONTROL);
    key.alt = Down(VK_LMENU) || Down(VK_RMENU);
    key.win = Down(VK_LWIN) || Down(VK_RWIN);
  }
  bool wasEmpty = false;
  {
    const std::lock_guard lock(mutex_);
    wasEmpty = queue_.empty();
    queue_.push_back(key);
  }
  if (wasEmpty) PostMessageW(window_, message_, 0, 0);
}
