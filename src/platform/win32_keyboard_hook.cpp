#include "platform/win32_keyboard_hook.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr size_t kQueueReserve = 256;

}  // namespace

Win32KeyboardHook* Win32KeyboardHook::current_ = nullptr;

Win32KeyboardHook::Win32KeyboardHook(HWND window, UINT message)
    : window_(window), message_(message), process_(GetCurrentProcessId()) {
  if (current_) throw std::runtime_error("Keys are already being recorded");
  queue_.reserve(kQueueReserve);
  // A low-level hook is global without a DLL: the module only has to be the program's own.
  hook_ = SetWindowsHookExA(WH_KEYBOARD_LL, Procedure, GetModuleHandleA(nullptr), 0);
  if (!hook_) throw std::runtime_error("Cannot watch the keyboard for recording");
  current_ = this;
}

Win32KeyboardHook::~Win32KeyboardHook() {
  UnhookWindowsHookEx(hook_);
  current_ = nullptr;
}

std::vector<HookedKey> Win32KeyboardHook::Take() {
  std::vector<HookedKey> taken;
  taken.reserve(kQueueReserve);
  std::swap(taken, queue_);
  return taken;
}

LRESULT CALLBACK Win32KeyboardHook::Procedure(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && current_)
    current_->Queue(wParam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
  return CallNextHookEx(nullptr, code, wParam, lParam);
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
  if (queue_.empty()) PostMessageA(window_, message_, 0, 0);
  queue_.push_back(key);
}
