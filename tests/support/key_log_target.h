// A target window of the tests' own for timing-sensitive end-to-end tests: a top-level window
// on a thread of its own that logs every key that reaches it, in the order the system queued
// them, and can inject input of its own a chosen time after a chosen key arrived. The input
// is sent from the window's thread as soon as that time has come, whatever the test's thread
// is doing, so a delay of a fraction of a millisecond means what it says.
#pragma once

#include <windows.h>

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace wt {

class KeyLogTarget {
 public:
  KeyLogTarget();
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

  struct Pending {
    BYTE vk;
    double delayMicros;
    std::vector<INPUT> inputs;
  };

  mutable std::mutex mutex_;
  std::vector<BYTE> keys_;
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
