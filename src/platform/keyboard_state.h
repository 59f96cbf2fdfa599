// The keyboard's state as the editor reads it when it turns a key into a step.
#pragma once

#include <cstdint>

class KeyboardState {
 public:
  virtual ~KeyboardState() = default;

  // GetKeyState's answer for vk: the key's state byte sign-extended to 16 bits, so bit 7
  // (and with it the sign) is set while the key is down, and bit 0 while it is toggled on.
  virtual int16_t GetKeyState(uint8_t vk) = 0;
};
