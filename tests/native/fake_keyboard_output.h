// A KeyboardOutput that records what playback asks of the system, for exact-sequence tests.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/user_error.h"
#include "fake_keyboard_state.h"
#include "platform/keyboard_output.h"

class FakeKeyboardOutput : public KeyboardOutput {
 public:
  struct Event {
    std::string what;  // "key", "unicode" (vk holds the UTF-16 unit), "clip" or "sleep"
    int vk = 0;
    int flags = 0;
    std::string text;
    uint32_t ms = 0;
    bool operator==(const Event&) const = default;
  };

  static Event Key(int vk, int flags) { return {"key", vk, flags, "", 0}; }
  static Event Unicode(char16_t unit, int flags) { return {"unicode", unit, flags, "", 0}; }
  static Event Clip(const std::string& text) { return {"clip", 0, 0, text, 0}; }
  static Event Pause(uint32_t ms) { return {"sleep", 0, 0, "", ms}; }

  void Inject(uint8_t vk, uint8_t flags) override { events.push_back(Key(vk, flags)); }
  void InjectUnicode(char16_t unit, uint8_t flags) override {
    events.push_back(Unicode(unit, flags));
  }

  // US layout by default: digits and '-' unshifted; layout overrides one character's answer.
  int16_t KeyScan(char16_t unit) override {
    if (auto it = layout.find(unit); it != layout.end()) return it->second;
    if (unit >= '0' && unit <= '9') return static_cast<int16_t>(unit);
    if (unit == '-') return 0xBD;
    return -1;
  }

  KeyboardState& Keyboard() override { return keyboard; }

  void SetClipboardText(const std::string& text) override {
    if (clipboardLocked) throw UserError("Cannot open clipboard");
    events.push_back(Clip(text));
  }

  // The pause is recorded, and asks once whether the group was stopped meanwhile.
  void Sleep(uint32_t ms, const std::function<bool()>& stopped) override {
    events.push_back(Pause(ms));
    stopped();
  }

  std::vector<Event> events;
  std::map<char16_t, int16_t> layout;
  FakeKeyboardState keyboard;
  bool clipboardLocked = false;
};
