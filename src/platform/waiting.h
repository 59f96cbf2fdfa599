// Waits measured against a deadline on a Clock: a pause that is never cut short by the
// messages served meanwhile, a bounded wait for a condition, and a bounded retry.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/clock.h"

class Deadline {
 public:
  Deadline(Clock& clock, uint32_t milliseconds);

  bool Passed() const;
  // What is left, in whole milliseconds rounded up; 0 once passed.
  uint32_t RemainingMilliseconds() const;
  // Waits until the next served message or the deadline, whichever comes first.
  void WaitSome(uint32_t atMostMilliseconds = UINT32_MAX) const;

 private:
  Clock& clock_;
  uint64_t end_;
};

// Waits the whole time, however often the wait is woken by a served message.
void PauseFor(Clock& clock, uint32_t milliseconds);

// Waits until done() holds or the time is over; done() is asked first and once more at the
// end. Returns its last answer.
bool WaitUntil(Clock& clock, uint32_t milliseconds, const std::function<bool()>& done);

// Calls attempt() until it succeeds or the time is over, waiting intervalMilliseconds (or
// less, when a served message wakes the wait) between the calls. The first call is made at
// once and the last one when the time is over. Returns whether an attempt succeeded.
bool RetryFor(Clock& clock, uint32_t milliseconds, uint32_t intervalMilliseconds,
              const std::function<bool()>& attempt);
