#include "playback/step_timing.h"

#include <algorithm>
#include <limits>

void StepTiming::Restart(uint64_t seed) {
  state_ = seed;
  carryMicros_ = 0;
}

// splitmix64: small, fast and even enough for pauses; every seed gives a full-length sequence.
uint64_t StepTiming::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

uint32_t StepTiming::Time(int64_t ms, const PlaybackOptions& options) {
  if (ms <= 0) return 0;
  const int32_t speed = NearestSpeed(options.speedPercent);
  const int32_t variation = NearestVariation(options.variationPercent);
  if (speed == PlaybackOptions::kNormalSpeed && variation == 0)
    return static_cast<uint32_t>(std::min<int64_t>(ms, std::numeric_limits<uint32_t>::max()));
  // At most 2^32 ms: 4.3e14 us at a quarter speed, far inside 64 bits.
  ms = std::min<int64_t>(ms, std::numeric_limits<uint32_t>::max());
  const int64_t scaled = ms * 1000 * PlaybackOptions::kNormalSpeed / speed;
  int64_t drawn = scaled;
  if (variation > 0) {
    // Evenly from scaled - span to scaled + span, both included; the modulo's bias is below
    // one part in 10^4 even for the longest pause.
    const int64_t span = scaled * variation / 100;
    drawn = scaled - span + static_cast<int64_t>(Next() % static_cast<uint64_t>(2 * span + 1));
  }
  // drawn is never negative and the carry never below -500 us: the rounding gives 0 or more.
  const int64_t total = drawn + carryMicros_;
  const int64_t whole = (total + 500) / 1000;
  if (whole > std::numeric_limits<uint32_t>::max()) {
    carryMicros_ = 0;
    return std::numeric_limits<uint32_t>::max();
  }
  carryMicros_ = total - whole * 1000;
  return static_cast<uint32_t>(whole);
}

void TimedKeyboardOutput::Sleep(uint32_t milliseconds, const std::function<bool()>& stopped) {
  if (state_.RunNumber != run_) {
    run_ = state_.RunNumber;
    timing_.Restart(clock_.NowMicros() ^ (uint64_t{run_} << 32));
  }
  out_.Sleep(timing_.Time(milliseconds, state_.Playback), stopped);
}
