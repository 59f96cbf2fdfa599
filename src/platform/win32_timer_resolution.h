// Raises the system timer's resolution to 1 ms for the lifetime of one object. Windows
// otherwise ends every wait on its default tick of about 15.6 ms, and a 5 ms pause would
// last 15.6 ms.
#pragma once

#include <windows.h>
#include <timeapi.h>

class Win32TimerResolution {
 public:
  Win32TimerResolution() : raised_(timeBeginPeriod(1) == TIMERR_NOERROR) {}
  ~Win32TimerResolution() {
    if (raised_) timeEndPeriod(1);
  }
  Win32TimerResolution(const Win32TimerResolution&) = delete;
  Win32TimerResolution& operator=(const Win32TimerResolution&) = delete;

 private:
  bool raised_;
};
