// A window of the program's own that only answers messages: the clipboard's owner, the stop
// watch's target of raw input, the application's window behind its taskbar button. It
// registers its class once for the process, keeps its owner's procedure and gives it every
// message from WM_NCCREATE to WM_NCDESTROY, and is destroyed with the object, which must
// therefore go on the thread that made it.
#pragma once

#include <windows.h>

#include "base/user_error.h"
#include "platform/win32_handles.h"

// Where and how the window is made: by default message-only (HWND_MESSAGE), with no style. The
// class name and the title are UTF-8; the window is a Unicode window.
struct MessageWindowShape {
  const char* title = "";
  DWORD style = 0;
  int x = 0;
  int y = 0;
  HWND parent = HWND_MESSAGE;
};

// The owner's window procedure. It must not throw: a message it throws on is answered 0, as
// nothing may cross the system's call; an owner whose handling can fail catches for itself.
class MessageWindowOwner {
 public:
  virtual LRESULT WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

 protected:
  ~MessageWindowOwner() = default;
};

class Win32MessageWindow {
 public:
  // owner must outlive the window. Throws UserError with the system's reason when
  // the class cannot be registered or the window cannot be made.
  Win32MessageWindow(const char* className, MessageWindowOwner& owner,
                     const MessageWindowShape& shape = {});
  Win32MessageWindow(const Win32MessageWindow&) = delete;
  Win32MessageWindow& operator=(const Win32MessageWindow&) = delete;

  HWND Handle() const { return window_.Get(); }

 private:
  static LRESULT CALLBACK Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  MessageWindowOwner& owner_;
  WindowHandle window_;
};
