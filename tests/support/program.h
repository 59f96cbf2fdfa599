// The real Strokewright.exe as another process, for the end-to-end tests: started, its
// windows found by their class, closed, and its exit awaited.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace wt {

class Program {
 public:
  // Starts the program, with arguments (UTF-8) after its quoted name when given, and waits
  // until its main window is visible.
  explicit Program(const std::string& exePath, const std::string& arguments = "");
  // Closes the main window if the program still runs, and waits for it to end.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  DWORD Pid() const { return process_.dwProcessId; }
  HWND MainWindow() const { return main_; }

  // The program's visible top-level window of a window class; null when none comes in time.
  HWND WaitForWindow(const std::string& className,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) const;
  // A child window of a class whose text is text, or the first of its class when text is
  // null; null when none.
  static HWND FindChildOf(HWND parent, const std::string& className, const char* text = nullptr);

  // Returns once the program's GUI thread has handled everything sent to it before: what a
  // command shows synchronously is on the screen by then.
  void Settle() const;

  // Waits for the Set Hotkey dialog, presses its Ok and waits until it has closed and the
  // program has handled what followed; false when the dialog did not show or stayed.
  bool ConfirmHotkeys() const;

  // One hotkey as the dialog is given it: the name of its list's item and the modifiers
  // (MOD_*) whose boxes are ticked, the others cleared.
  struct HotkeyPick {
    std::string key;
    UINT modifiers = 0;
  };
  // The same with the two hotkeys picked first.
  bool ConfirmHotkeys(const HotkeyPick& hotkey1, const HotkeyPick& hotkey2) const;

  // The main window's two counters as they read now: the repeat total (StcTextTotal) and the
  // groups played so far (StcTextCurnt), told apart by their place on the window.
  std::string Total() const { return Counter(52); }
  std::string Current() const { return Counter(87); }

  // Asks the main window to close and waits for the program's end, answering No when it asks
  // to save a changed group; its exit code, or -1.
  int Close(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
  bool Running() const;

 private:
  std::string Counter(int top) const;

  PROCESS_INFORMATION process_ = {};
  HWND main_ = nullptr;
};

// Starts a program file with arguments (UTF-8) after its quoted name, in folder (this process's
// current folder when empty), and waits for its end, running pump meanwhile (a second start
// talks to windows of this thread); its exit code, or -1 when it did not start or end in
// time (then it is ended).
int RunToEnd(const std::string& exePath, const std::string& arguments,
             const std::function<void()>& pump, const std::string& folder = "",
             std::chrono::milliseconds timeout = std::chrono::milliseconds(20000));

}  // namespace wt
