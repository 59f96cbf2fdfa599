#include "platform/win32_hook_thread.h"
#include "base/user_error.h"

#include <stdexcept>
#include <utility>

namespace {

// The hook procedure has no argument of its own: each hook thread finds its owner here.
thread_local Win32HookThread* tOwner = nullptr;

}  // namespace

Win32HookThread::Win32HookThread(KeyboardProcedure keyboard, const char* failureText)
    : keyboard_(std::move(keyboard)), thread_([this] { Install(); }, [this] { Run(); }) {
  // Without a hook the thread ends at once.
  if (!hook_) throw UserError(failureText);
}

Win32HookThread::~Win32HookThread() {
  // The thread's queue exists (Install made it before the constructor returned) and its loop
  // reads it until WM_QUIT; thread_ waits for its end.
  PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
}

void Win32HookThread::Install() {
  tOwner = this;
  threadId_ = GetCurrentThreadId();
  // A thread has a message queue only once it asks for a message; without one, the WM_QUIT
  // that the destructor posts would be lost and the join would wait for ever.
  MSG message;
  PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  // A low-level hook is global without a DLL: the module only has to be the program's own.
  hook_ = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, GetModuleHandleW(nullptr), 0);
}

void Win32HookThread::Run() {
  if (!hook_) return;
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  UnhookWindowsHookEx(hook_);
}

LRESULT CALLBACK Win32HookThread::KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  // No exception may cross the system's call; an event the owner cannot take is dropped.
  if (code == HC_ACTION && tOwner) try {
      tOwner->keyboard_(wParam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
    } catch (...) {
    }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
