#include "platform/win32_hook_thread.h"

#include <future>
#include <stdexcept>
#include <utility>

namespace {

// The hook procedure has no argument of its own: each hook thread finds its owner here.
thread_local Win32HookThread* tOwner = nullptr;

}  // namespace

Win32HookThread::Win32HookThread(KeyboardProcedure keyboard, const char* failureText)
    : keyboard_(std::move(keyboard)) {
  std::promise<bool> installed;
  std::future<bool> answer = installed.get_future();
  thread_ = std::thread([this, installed = std::move(installed)]() mutable { Run(installed); });
  if (!answer.get()) {
    thread_.join();
    throw std::runtime_error(failureText);
  }
}

Win32HookThread::~Win32HookThread() {
  // The thread's queue exists (Run made it before the constructor returned) and its loop
  // reads it until WM_QUIT.
  PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
  thread_.join();
}

void Win32HookThread::Run(std::promise<bool>& installed) {
  tOwner = this;
  threadId_ = GetCurrentThreadId();
  // A thread has a message queue only once it asks for a message; without one, the WM_QUIT
  // that the destructor posts would be lost and the join would wait for ever.
  MSG message;
  PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  // A low-level hook is global without a DLL: the module only has to be the program's own.
  HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardHook, GetModuleHandleA(nullptr), 0);
  installed.set_value(hook != nullptr);
  if (!hook) return;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  UnhookWindowsHookEx(hook);
}

LRESULT CALLBACK Win32HookThread::KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  // No exception may cross the system's call; an event the owner cannot take is dropped.
  if (code == HC_ACTION && tOwner) try {
      tOwner->keyboard_(wParam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
    } catch (...) {
    }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
