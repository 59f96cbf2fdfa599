// A KeyboardState whose keys report what the test sets; every other key is up. Translation
// into characters is the test's layout function; without one no key types anything.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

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

  // Down for the system while in asyncDown.
  int16_t GetAsyncKeyState(uint8_t vk) override {
    return asyncDown.contains(vk) ? static_cast<int16_t>(0x8000) : 0;
  }

  KeyStates GetKeyboardState() override {
    KeyStates states{};
    for (const auto& [vk, state] : keys) states[vk] = static_cast<uint8_t>(state & 0xFF);
    return states;
  }

  int ToUnicode(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                std::string& chars) override {
    lastScanCode = scanCode;
    chars.clear();
    return layout ? layout(vk, scanCode, states, chars) : 0;
  }

  // The layout of a thread is the one set here (0 for other threads).
  KeyboardState::Layout KeyboardLayoutOf(uint32_t threadId) override {
    auto it = threadLayouts.find(threadId);
    return it == threadLayouts.end() ? 0 : it->second;
  }

  bool KeepsKeyboardState() override { return keepsState; }

  // The keys in deadKeys are dead keys; the others type their own code, if it is a character.
  uint32_t CharOfKey(uint8_t vk, KeyboardState::Layout inLayout) override {
    calls.push_back("CharOfKey " + std::to_string(vk));
    lastLayout = inLayout;
    return deadKeys.contains(vk) ? kDeadKeyBit | vk : vk;
  }

  // Notes the call and translates with the test's layout function.
  int ToUnicodeEx(uint8_t vk, uint32_t scanCode, const KeyStates& states, unsigned flags,
                  KeyboardState::Layout inLayout, std::string& chars) override {
    calls.push_back("ToUnicodeEx " + std::to_string(vk) + " flags " + std::to_string(flags));
    lastLayout = inLayout;
    return ToUnicode(vk, scanCode, states, chars);
  }

  std::map<uint8_t, int16_t> keys;
  std::set<uint8_t> asyncDown;
  Layout layout;
  uint32_t lastScanCode = 0;
  std::map<uint32_t, KeyboardState::Layout> threadLayouts;
  KeyboardState::Layout lastLayout = 0;
  bool keepsState = true;
  std::set<uint8_t> deadKeys;
  // CharOfKey and ToUnicodeEx, in the order called, with their key and ToUnicodeEx's flags.
  std::vector<std::string> calls;
};
