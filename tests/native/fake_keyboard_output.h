// A KeyboardOutput that records what playback asks of the system, for exact-sequence tests.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/user_error.h"
#include "platform/keyboard_output.h"

class FakeKeyboardOutput : public KeyboardOutput {
 public:
  struct Event {
    std::string what;  // "key", "clip" or "sleep"
    int vk = 0;
    int flags = 0;
    std::string text;
    uint32_t ms = 0;
    bool operator==(const Event&) const = default;
  };

  static Event Key(int vk, int flags) { return {"key", vk, flags, "", 0}; }
  static Event Clip(const std::string& text) { return {"clip", 0, 0, text, 0}; }
  static Event Pause(uint32_t ms) { return {"sleep", 0, 0, "", ms}; }

  void Inject(uint8_t vk, uint8_t flags) override { events.push_back(Key(vk, flags)); }

  // US layout by default: digits and '-' unshifted; layout overrides one character's answer.
  int16_t KeyScan(char ch) override {
    if (auto it = layout.find(ch); it != layout.end()) return it->second;
    if (ch >= '0' && ch <= '9') return static_cast<int16_t>(ch);
    if (ch == '-') return 0xBD;
    return -1;
  }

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
  std::map<char, int16_t> layout;
  bool clipboardLocked = false;
};
