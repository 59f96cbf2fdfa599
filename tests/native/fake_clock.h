// A clock that stands where a test puts it; a wait moves it on by the time waited.
#pragma once

#include <cstdint>

#include "platform/clock.h"

class ManualClock : public Clock {
 public:
  uint64_t NowMicros() override { return now; }
  void Wait(uint32_t milliseconds) override { now += uint64_t{milliseconds} * 1000; }

  uint64_t now = 1'000'000;
};
