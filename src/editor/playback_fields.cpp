/*
 * Turns the two percentages, typed as text, into numbers and gives either the options or the first
 * refusal. Text that is no number becomes -1, which lies below both ranges, so one range test
 * catches bad text and bad values alike.
 */
#include "editor/playback_fields.h"

#include <cstdint>
#include <string_view>

namespace {

// A whole number of at most four digits, nothing else; -1 for any other text.
int32_t PercentOf(std::string_view text) {
  // Four digits reach 9999 at most, so value cannot overflow.
  if (text.empty() || text.size() > 4) return -1;
  int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The messages name the ranges as they are.
static_assert(PlaybackOptions::kMinSpeed == 25 && PlaybackOptions::kMaxSpeed == 400 &&
              PlaybackOptions::kMaxVariation == 100);

}  // namespace

void PercentKeyFilter(char32_t& key) {
  if (key != '\b' && (key < '0' || key > '9')) key = 0;
}

PlaybackCheck CheckPlaybackFields(const PlaybackFields& fields) {
  PlaybackCheck check;
  const int32_t speed = PercentOf(fields.speed);
  // An empty field gives -1 and is refused here, just as 24 and 401 are.
  if (speed < PlaybackOptions::kMinSpeed || speed > PlaybackOptions::kMaxSpeed) {
    check.refused = PlaybackField::kSpeed;
    check.message = "The speed must be a whole number from 25 to 400 %.";
    return check;
  }
  const int32_t variation = PercentOf(fields.variation);
  if (variation < 0 || variation > PlaybackOptions::kMaxVariation) {
    check.refused = PlaybackField::kVariation;
    check.message = "The variation must be a whole number from 0 to 100 %.";
    return check;
  }
  check.options = {fields.untilStopped, speed, variation, fields.stopOnFrontChange};
  return check;
}
