#include "playback/step_timing.h"

#include <algorithm>
#include <limits>

void StepTiming::Restart(uint64_t start) {
  state_ = start;
  carry_ = 0;
}

// splitmix64: small, fast and even enough for pauses; every starting state gives a full-length
// sequence.
uint64_t StepTiming::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// In floating point: the x87 does it inline, where 64-bit integer division and modulo would
// each bring a routine of the runtime library into the program.
uint32_t StepTiming::Time(int64_t ms, const PlaybackOptions& options) {
  if (ms <= 0) return 0;
  constexpr int64_t kLongest = std::numeric_limits<uint32_t>::max();
  ms = std::min(ms, kLongest);
  const int32_t speed = NearestSpeed(options.speedPercent);
  const int32_t variation = NearestVariation(options.variationPercent);
  if (speed == PlaybackOptions::kNormalSpeed && variation == 0) return static_cast<uint32_t>(ms);
  const double scaled = static_cast<double>(ms) * PlaybackOptions::kNormalSpeed / speed;
  double drawn = scaled;
  if (variation > 0) {
    // Evenly from scaled - span up to scaled + span, by the top 53 bits of a draw.
    // (Signed, which the x87 loads as it is.)
    const double unit = static_cast<double>(static_cast<int64_t>(Next() >> 11)) * 0x1p-53;
    drawn += scaled * variation / 100 * (2 * unit - 1);
  }
  // drawn is never negative and the carry never below -0.5 ms: the rounding gives 0 or more.
  const double total = drawn + carry_;
  if (total >= kLongest) {
    carry_ = 0;
    return static_cast<uint32_t>(kLongest);
  }
  const auto whole = static_cast<int64_t>(total + 0.5);
  carry_ = total - static_cast<double>(whole);
  return static_cast<uint32_t>(whole);
}

void TimedKeyboardOutput::Sleep(uint32_t milliseconds, const std::function<bool()>& stopped) {
  if (state_.RunNumber != run_) {
    run_ = state_.RunNumber;
    timing_.Restart(clock_.NowMicros() ^ (uint64_t{run_} << 32));
  }
  out_.Sleep(timing_.Time(milliseconds, state_.Playback), stopped);
}

// Out of line, so that the forwarders share the unwind tables of this file.
void TimedKeyboardOutput::Inject(uint8_t vk, uint8_t flags) {
  out_.Inject(vk, flags);
}

void TimedKeyboardOutput::InjectUnicode(char16_t unit, uint8_t flags) {
  out_.InjectUnicode(unit, flags);
}

int16_t TimedKeyboardOutput::KeyScan(char16_t unit) {
  return out_.KeyScan(unit);
}

KeyboardState& TimedKeyboardOutput::Keyboard() {
  return out_.Keyboard();
}

void TimedKeyboardOutput::SetClipboardText(const std::string& text) {
  out_.SetClipboardText(text);
}
