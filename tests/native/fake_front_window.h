// The front as a test sets it: the process whose window is in front, and this program's.
#pragma once

#include <cstdint>

#include "fake_clock.h"
#include "platform/front_window.h"

class FakeFrontWindow : public FrontWindowPort {
 public:
  static constexpr uint32_t kOwn = 1;

  uint32_t FrontProcess() override {
    ++looks;
    if (clock) clock->now += lookMicros;
    return front;
  }
  uint32_t OwnProcess() override { return kOwn; }

  uint32_t front = 10;
  int looks = 0;
  // When set, each look takes this long on it.
  ManualClock* clock = nullptr;
  uint64_t lookMicros = 0;
};
