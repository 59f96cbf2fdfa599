// The keyboard's state as the editor reads it when it turns a key into a step, and as
// playback reads the modifier keys that are down around a group.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class KeyboardState {
 public:
  // One state byte per virtual-key code: bit 7 while the key is down, bit 0 while it is
  // toggled on.
  using KeyStates = std::array<uint8_t, 256>;

  virtual ~KeyboardState() = default;

  // GetKeyState's answer for vk: the key's state byte sign-extended to 16 bits, so bit 7
  // (and with it the sign) is set while the key is down, and bit 0 while it is toggled on.
  virtual int16_t GetKeyState(uint8_t vk) = 0;

  // GetAsyncKeyState's answer for vk: bit 15 set while the system counts the key as down,
  // whichever program's input put it there (the keyboard's, or keys that programs inject).
  virtual int16_t GetAsyncKeyState(uint8_t /*vk*/) { return 0; }

  // GetKeyboardState: the state of all 256 keys.
  virtual KeyStates GetKeyboardState() = 0;

  // ToUnicode with flags 0: translates vk and scanCode in the given state on the current
  // layout. Returns ToUnicode's answer (1 or more: that many UTF-16 units, two of them for a
  // character beyond U+FFFF; 0: none; negative: a dead key) and leaves in chars, as UTF-8, what
  // the call produced.
  virtual int ToUnicode(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                        std::string& chars) = 0;

  // A keyboard layout (an HKL); 0 stands for the calling thread's own.
  using Layout = uintptr_t;

  // GetKeyboardLayout: the layout that thread threadId types with, 0 when it is not known.
  virtual Layout KeyboardLayoutOf(uint32_t /*threadId*/) { return 0; }

  // ToUnicodeEx's flag (bit 2, Windows 10 version 1607 and later) that leaves the keyboard
  // state as it was. Without it a translation takes part in typing: a dead key is stored and
  // waits for the next key, a waiting one is used up; for a key typed into another program
  // that breaks its accents.
  static constexpr unsigned kKeepKeyboardState = 0x4;

  // Whether the system honours kKeepKeyboardState.
  virtual bool KeepsKeyboardState() { return false; }

  // MapVirtualKeyEx with MAPVK_VK_TO_CHAR on the given layout: the character vk types without
  // modifiers, with kDeadKeyBit set when vk is a dead key; 0 when it types none. Reads no
  // keyboard state and changes none.
  static constexpr uint32_t kDeadKeyBit = 0x80000000;
  virtual uint32_t CharOfKey(uint8_t /*vk*/, Layout /*layout*/) { return 0; }

  // ToUnicodeEx with flags on the given layout (0: the calling thread's), for keys typed into
  // another program's window and for what a key would type there. Returns its answer (as
  // ToUnicode's) and leaves in chars, as UTF-8, the characters it produced.
  virtual int ToUnicodeEx(uint8_t vk, uint32_t scanCode, const KeyStates& states,
                          unsigned /*flags*/, Layout /*layout*/, std::string& chars) {
    return ToUnicode(vk, scanCode, states, chars);
  }
};
