// The low-level keyboard hook (WH_KEYBOARD_LL) that records keys typed into other programs.
// The system calls its procedure on the thread that installed it, from inside that thread's
// message loop, before the key reaches any window; a procedure that takes too long is
// skipped, and on repeated timeouts removed. So it only copies the event into a queue and
// posts a message to a window of the same thread, which takes the queue when it gets to it.
// Procedure and taker run on the one thread: the queue needs no lock.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/hooked_key.h"

class Win32KeyboardHook {
 public:
  // Installs the hook; message is posted to window whenever an event lands in an empty queue.
  // One hook at a time per process. Throws std::runtime_error with the user's text when the
  // system refuses the hook.
  Win32KeyboardHook(HWND window, UINT message);
  ~Win32KeyboardHook();
  Win32KeyboardHook(const Win32KeyboardHook&) = delete;
  Win32KeyboardHook& operator=(const Win32KeyboardHook&) = delete;

  // The events since the last call, oldest first.
  std::vector<HookedKey> Take();

 private:
  static LRESULT CALLBACK Procedure(int code, WPARAM wParam, LPARAM lParam);
  void Queue(WPARAM wParam, const KBDLLHOOKSTRUCT& event);

  static Win32KeyboardHook* current_;
  HWND window_;
  UINT message_;
  DWORD process_;
  std::vector<HookedKey> queue_;
  HHOOK hook_ = nullptr;
};
