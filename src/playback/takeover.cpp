#include "playback/takeover.h"

void Takeover::Begin(const std::bitset<256>& held, uint8_t hotkey1, uint8_t hotkey2) {
  held_ = held;
  hotkey1_ = hotkey1;
  hotkey2_ = hotkey2;
}

StopCause Takeover::Take(const WatchedInput& input) {
  using Kind = WatchedInput::Kind;
  if (input.ours) return StopCause::kNone;
  switch (input.kind) {
    case Kind::kMouseButtonDown:
      return StopCause::kMouse;
    case Kind::kKeyUp:
      held_.reset(input.vk);
      return StopCause::kNone;
    case Kind::kKeyDown:
      if (held_.test(input.vk)) return StopCause::kNone;
      if (input.vk != 0 && (input.vk == hotkey1_ || input.vk == hotkey2_)) return StopCause::kNone;
      return StopCause::kKey;
    case Kind::kOther:
      break;
  }
  return StopCause::kNone;
}
