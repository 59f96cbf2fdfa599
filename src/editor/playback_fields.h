// What the Playback dialog checks: the key filter of its two percentage fields, and on Ok the
// range of each, refused with a message that names the field and its range; the options its
// fields give once both pass.
#pragma once

#include <string>

#include "group/playback_options.h"

// Backspace and the digits "0" to "9" pass; every other character becomes 0.
void PercentKeyFilter(char32_t& key);

// The dialog's fields as the user left them.
struct PlaybackFields {
  bool untilStopped = false;
  std::string speed;
  std::string variation;
  bool stopOnFrontChange = true;
};

enum class PlaybackField { kNone, kSpeed, kVariation };

struct PlaybackCheck {
  PlaybackField refused = PlaybackField::kNone;
  const char* message = "";
  PlaybackOptions options;
};

// The speed must be a whole number from 25 to 400, the variation one from 0 to 100, each
// written in decimal digits alone; the speed is checked first. Nothing is clamped: a value out
// of range is refused.
PlaybackCheck CheckPlaybackFields(const PlaybackFields& fields);
