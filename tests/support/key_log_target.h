// A target window of the tests' own for timing-sensitive end-to-end tests: a top-level window
// on a thread of its own that logs every key that reaches it, in the order the system queued
// them, with the modifiers down for it at that key and the characters typed, and can inject
// input of its own a chosen time after a chosen key arrived. The input is sent from the
// window's thread as soon as that time has come, whatever the test's thread is doing, so a
// delay of a fraction of a millisecond means what it says. With a menu bar, the window's
// system keys go their usual way and a press of Alt alone would activate the bar: the window
// counts each activation and leaves its menu closed.
#pragma once

#include <windows.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace wt {

// A key-down as the window received it, with Shift, Ctrl and Alt as they were down for the
// window at that key (GetKeyState).
struct LoggedKey {
  BYTE vk = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

class KeyLogTarget {
 public:
  explicit KeyLogTarget(bool menuBar = false);
  // Closes the window and waits for its thread.
  ~KeyLogTarget();
  KeyLogTarget(const KeyLogTarget&) = delete;
  KeyLogTarget& operator=(const KeyLogTarget&) = delete;

  bool Ready() const { return window_ != nullptr; }
  HWND Window() const { return window_; }
  // Puts the window in front with the keyboard focus; false when it did not come.
  bool Focus() const;

  // The virtual-key codes of the key-downs logged so far, auto-repeats included.
  std::vector<BYTE> Keys() const;
  // The same with their modifiers, and the characters that the keys typed.
  std::vector<LoggedKey> LoggedKeys() const;
  std::string Typed() const;
  // How often the menu bar was activated from the keyboard.
  int MenuActivations() const;
  // Forgets the keys, the characters and the activations logged so far.
  void Clear();

  // Once the next key-down of vk arrives, waits delayMicros from its arrival and sends inputs
  // in one SendInput call; Fired tells when they have been sent.
  void InjectAfter(BYTE vk, double delayMicros, std::vector<INPUT> inputs);
  bool Fired() const;

  // Returns once no key has arrived for quietMs, or false when keys still came at timeout.
  bool WaitQuiet(int quietMs, int timeoutMs) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Run();
  void Arrived(BYTE vk);
  void Typed(char ch);

  struct Pending {
    BYTE vk;
    double delayMicros;
    std::vector<INPUT> inputs;
  };

  mutable std::mutex mutex_;
  const bool menuBar_;
  std::vector<LoggedKey> keys_;
  std::string typed_;
  int menuActivations_ = 0;
  LARGE_INTEGER lastArrival_ = {};
  std::optional<Pending> pending_;
  bool fired_ = false;
  HWND window_ = nullptr;
  HANDLE ready_ = nullptr;
  std::thread thread_;
};

// One key-down or key-up as SendInput takes it, without the program's mark.
INPUT KeyInput(BYTE vk, bool up = false);

}  // namespace wt
