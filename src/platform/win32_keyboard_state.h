// KeyboardState over the calling thread's keyboard state, as the messages taken so far left it.
#pragma once

#include <cstdint>

#include "platform/keyboard_state.h"

class Win32KeyboardState : public KeyboardState {
 public:
  int16_t GetKeyState(uint8_t vk) override;
  int16_t GetAsyncKeyState(uint8_t vk) override;
  KeyStates GetKeyboardState() override;
  int ToUnicode(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                std::string& chars) override;
  Layout KeyboardLayoutOf(uint32_t threadId) override;
  bool KeepsKeyboardState() override;
  uint32_t CharOfKey(uint8_t vk, Layout layout) override;
  int ToUnicodeEx(uint8_t vk, uint32_t scanCode, const KeyStates& states, unsigned flags,
                  Layout layout, std::string& chars) override;
};
