#include "platform/waiting.h"

#include <algorithm>

namespace {

constexpr uint64_t kTimerSlackMs = 1;

}  // namespace

Deadline::Deadline(Clock& clock, uint32_t milliseconds)
    : clock_(clock), end_(clock.NowMicros() + uint64_t{milliseconds} * 1000) {}

bool Deadline::Passed() const {
  return clock_.NowMicros() >= end_;
}

uint32_t Deadline::RemainingMilliseconds() const {
  const uint64_t now = clock_.NowMicros();
  if (now >= end_) return 0;
  return static_cast<uint32_t>((end_ - now + 999) / 1000);
}

void Deadline::WaitSome(uint32_t atMostMilliseconds) const {
  const uint64_t now = clock_.NowMicros();
  if (now >= end_) return;
  // A timed wait can end up to a millisecond late, even at the finest timer resolution: it
  // stops a millisecond short of the deadline, and the rest is waited with zero-length waits.
  const uint64_t whole = (end_ - now) / 1000;
  const uint64_t timed = whole > kTimerSlackMs ? whole - kTimerSlackMs : 0;
  clock_.Wait(static_cast<uint32_t>(std::min<uint64_t>(timed, atMostMilliseconds)));
}

void PauseFor(Clock& clock, uint32_t milliseconds) {
  if (milliseconds == 0) return;
  const Deadline deadline(clock, milliseconds);
  while (!deadline.Passed()) deadline.WaitSome();
}

bool WaitUntil(Clock& clock, uint32_t milliseconds, const std::function<bool()>& done) {
  const Deadline deadline(clock, milliseconds);
  while (!done()) {
    if (deadline.Passed()) return done();
    deadline.WaitSome();
  }
  return true;
}

bool RetryFor(Clock& clock, uint32_t milliseconds, uint32_t intervalMilliseconds,
              const std::function<bool()>& attempt) {
  const Deadline deadline(clock, milliseconds);
  for (;;) {
    if (attempt()) return true;
    if (deadline.Passed()) return false;
    const Deadline interval(clock, intervalMilliseconds);
    while (!interval.Passed() && !deadline.Passed())
      deadline.WaitSome(interval.RemainingMilliseconds());
  }
}
