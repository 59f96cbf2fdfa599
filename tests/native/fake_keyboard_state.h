// A KeyboardState whose keys report what the test sets; every other key is up.
#pragma once

#include <cstdint>
#include <map>

#include "platform/keyboard_state.h"

class FakeKeyboardState : public KeyboardState {
 public:
  // GetKeyState's answers on Windows: the state byte sign-extended.
  static constexpr int16_t kDown = -128;         // 0xFF80
  static constexpr int16_t kDownToggled = -127;  // 0xFF81
  static constexpr int16_t kToggled = 1;

  int16_t GetKeyState(uint8_t vk) override {
    auto it = keys.find(vk);
    return it == keys.end() ? 0 : it->second;
  }

  std::map<uint8_t, int16_t> keys;
};
