// Wine's own notepad, a program we did not write, as a target for keystrokes: started from
// the prefix by its path (so that the process id is its own), read back through its edit
// control, and ended without the question whether to save what was typed.
#pragma once

#include <windows.h>

#include <string>

namespace wt {

class Notepad {
 public:
  Notepad();
  ~Notepad();
  Notepad(const Notepad&) = delete;
  Notepad& operator=(const Notepad&) = delete;

  // Started, idle and in front, its window and edit control found in time.
  //
  // Wine tells the window that was in front that it lost the activation with a notification
  // handled whenever its thread next reads messages. If that thread has put another window
  // in front meanwhile, the late notification takes it down and no window is in front: keys
  // then go nowhere. So a test that shows a window of another program after starting
  // notepad lets that program read its messages first (Program::Settle).
  bool Ready() const { return edit_ != nullptr; }
  HWND Window() const { return window_; }
  HWND Edit() const { return edit_; }
  std::string Text() const;

 private:
  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
};

}  // namespace wt
