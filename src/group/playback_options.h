// How a group plays beside its steps: whether a run repeats it until it is stopped rather than
// the repeat count's times, the speed at which its pauses and holds pass, how much each of them
// varies at random, and whether the group stops when a window of another program comes to the
// front. The group keeps them as one property, and the keystroke file in its options; with each
// at its default a group plays as groups always played.
#pragma once

#include <algorithm>
#include <cstdint>

struct PlaybackOptions {
  static constexpr int32_t kMinSpeed = 25;
  static constexpr int32_t kNormalSpeed = 100;
  static constexpr int32_t kMaxSpeed = 400;
  static constexpr int32_t kMaxVariation = 100;

  // The run goes on until hotkey 1 pauses it or a stop comes; the repeat text is kept for the
  // copies that do not know this option.
  bool untilStopped = false;
  // In percent of the written times: 200 plays twice as fast, halving every pause and hold.
  int32_t speedPercent = kNormalSpeed;
  // Each pause and hold is drawn at random, evenly, from this many percent either side of its
  // time at the speed.
  int32_t variationPercent = 0;
  // The group stops when a window of another process than the one it types into comes to the
  // front.
  bool stopOnFrontChange = true;

  bool operator==(const PlaybackOptions&) const = default;
};

// The allowed value nearest to a speed or a variation.
constexpr int32_t NearestSpeed(int64_t percent) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(percent, PlaybackOptions::kMinSpeed, PlaybackOptions::kMaxSpeed));
}
constexpr int32_t NearestVariation(int64_t percent) {
  return static_cast<int32_t>(std::clamp<int64_t>(percent, 0, PlaybackOptions::kMaxVariation));
}
