// Time as the program waits on it: a monotonic clock, and a wait that serves the messages
// other programs send to the program's windows (a clipboard request, a broadcast) while it
// lasts, so that the program keeps answering during a step's pause.
#pragma once

#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;

  // Microseconds from a fixed start; never goes back.
  virtual uint64_t NowMicros() = 0;

  // Waits at most milliseconds, and returns sooner once it has served a sent message.
  virtual void Wait(uint32_t milliseconds) = 0;
};
