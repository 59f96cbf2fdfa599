// The recorder's view of the desktop's keyboard: a low-level keyboard hook on a thread of its
// own (Win32HookThread) copies each event into a queue and posts a message to a window of the
// GUI thread whenever the queue was empty; the GUI thread takes the queue when it gets to it.
// The GUI thread's own work never holds up the desktop's keys, and never loses the hook.
#pragma once

#include <windows.h>

#include <mutex>
#include <vector>

#include "base/user_error.h"
#include "platform/hooked_key.h"
#include "platform/win32_hook_thread.h"
#include "platform/win32_thread.h"

class Win32KeyboardHook {
 public:
  // Installs the hook; message is posted to window whenever an event lands in an empty queue.
  // Throws UserError with the user's text when the system refuses the hook.
  Win32KeyboardHook(HWND window, UINT message);
  Win32KeyboardHook(const Win32KeyboardHook&) = delete;
  Win32KeyboardHook& operator=(const Win32KeyboardHook&) = delete;

  // The events since the last call, oldest first.
  std::vector<HookedKey> Take();

 private:
  // On the hook thread, for each event.
  void Queue(WPARAM wParam, const KBDLLHOOKSTRUCT& event);

  HWND window_;
  UINT message_;
  DWORD process_;
  Win32Mutex mutex_;
  std::vector<HookedKey> queue_;
  // Declared last: the thread, and with it every call of Queue, ends before the rest goes.
  Win32HookThread thread_;
};
