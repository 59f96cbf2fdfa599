// A KeyboardState whose keys report what the test sets; every other key is up. Translation
// into characters is the test's layout function; without one no key types anything.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/keyboard_state.h"

class FakeKeyboardState : public KeyboardState {
 public:
  // GetKeyState's answers on Windows: the state byte sign-extended.
  static constexpr int16_t kDown = -128;         // 0xFF80
  static constexpr int16_t kDownToggled = -127;  // 0xFF81
  static constexpr int16_t kToggled = 1;

  using Layout = std::function<int(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                                   std::string& chars)>;

  int16_t GetKeyState(uint8_t vk) override {
    auto it = keys.find(vk);
    return it == keys.end() ? 0 : it->second;
  }

  KeyStates GetKeyboardState() override {
    KeyStates states{};
    for (const auto& [vk, state] : keys) states[vk] = static_cast<uint8_t>(state & 0xFF);
    return states;
  }

  int ToAscii(uint8_t vk, uint32_t scanCode, const KeyStates& states, std::string& chars) override {
    lastScanCode = scanCode;
    chars.clear();
    return layout ? layout(vk, scanCode, states, chars) : 0;
  }

  // The layout of a thread is the one set here (0 for other threads); ToAsciiEx notes the
  // layout it was asked for and translates with the test's layout function.
  KeyboardState::Layout KeyboardLayoutOf(uint32_t threadId) override {
    auto it = threadLayouts.find(threadId);
    return it == threadLayouts.end() ? 0 : it->second;
  }

  int ToAsciiEx(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                KeyboardState::Layout inLayout, std::string& chars) override {
    lastLayout = inLayout;
    return ToAscii(vk, scanCode, states, chars);
  }

  std::map<uint8_t, int16_t> keys;
  Layout layout;
  uint32_t lastScanCode = 0;
  std::map<uint32_t, KeyboardState::Layout> threadLayouts;
  KeyboardState::Layout lastLayout = 0;
};
