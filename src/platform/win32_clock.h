// The system's monotonic clock (the performance counter) and a wait that serves the
// messages sent to this thread's windows, and only those: posted messages and input stay
// queued until the message loop takes them.
#pragma once

#include <windows.h>

#include "platform/clock.h"

class Win32Clock : public Clock {
 public:
  Win32Clock();
  uint64_t NowMicros() override;
  void Wait(uint32_t milliseconds) override;

 private:
  LARGE_INTEGER frequency_;
};
