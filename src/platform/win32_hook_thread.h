// A thread of its own for a low-level keyboard hook (WH_KEYBOARD_LL). The system calls such a
// procedure on the thread that installed it, from inside that thread's message loop, and holds
// every key of the desktop until it returns; when that thread is busy (a group playing with no
// pause, a long step) the key waits, and past the system's time-out the hook is removed without
// a word. So the hook lives on a thread that does nothing else: it installs the hook, runs a
// message loop until it is told to quit, and calls the owner's procedure for each event. The
// procedure runs on that thread and must stay short: copy what it needs, hand it over, return.
#pragma once

#include <windows.h>

#include <functional>

#include "base/user_error.h"
#include "platform/win32_thread.h"

class Win32HookThread {
 public:
  // Called on the hook thread for each keyboard event (wParam is WM_KEYDOWN, WM_KEYUP,
  // WM_SYSKEYDOWN or WM_SYSKEYUP) before any window has it.
  using KeyboardProcedure = std::function<void(WPARAM message, const KBDLLHOOKSTRUCT& event)>;

  // Starts the thread and returns once its hook is in place. Throws UserError with
  // failureText when the system refuses the hook.
  Win32HookThread(KeyboardProcedure keyboard, const char* failureText);
  // Removes the hook and ends the thread; no procedure call is running or follows.
  ~Win32HookThread();
  Win32HookThread(const Win32HookThread&) = delete;
  Win32HookThread& operator=(const Win32HookThread&) = delete;

 private:
  static LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam);
  void Install();
  void Run();

  KeyboardProcedure keyboard_;
  DWORD threadId_ = 0;
  HHOOK hook_ = nullptr;
  Win32Thread thread_;  // last: it starts once the members above are there
};
