// A thread of the program's own and the lock its threads share, on the system's primitives.
// The runtime library's std::thread, std::mutex and std::promise would do the same, but bring
// their error classes and shared states into the program for these two uses (about 19 KB).
#pragma once

#include <windows.h>

#include <functional>

#include "base/user_error.h"
#include "platform/win32_handles.h"

// Runs start, then loop, on a new thread. The constructor returns once start has returned, so
// what start writes is the creator's to read; the destructor waits for loop to end, and the
// owner must have told it to (a message, a flag) before. Neither may throw. Throws
// UserError when the system has no thread to give.
class Win32Thread {
 public:
  Win32Thread(std::function<void()> start, std::function<void()> loop);
  ~Win32Thread();
  Win32Thread(const Win32Thread&) = delete;
  Win32Thread& operator=(const Win32Thread&) = delete;

 private:
  static unsigned __stdcall Body(void* self);

  std::function<void()> start_;
  std::function<void()> loop_;
  KernelHandle started_;
  KernelHandle thread_;
};

// A lock for std::lock_guard: a critical section, for data that two threads of the program
// share.
class Win32Mutex {
 public:
  Win32Mutex() { InitializeCriticalSection(&section_); }
  ~Win32Mutex() { DeleteCriticalSection(&section_); }
  Win32Mutex(const Win32Mutex&) = delete;
  Win32Mutex& operator=(const Win32Mutex&) = delete;
  void lock() { EnterCriticalSection(&section_); }
  void unlock() { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};
