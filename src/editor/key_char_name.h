// The names of keys typed on the keystroke grid: the character a key types at this moment,
// and which key-downs the editor turns into steps.
#pragma once

#include <cstdint>
#include <string>

#include "platform/keyboard_state.h"

// The display name of vk with scanCode in the keyboard's present state, as UTF-8: the one
// character that ToUnicode gives ("λ" for the key that types it on a Greek layout), "Esc" for
// Esc, and "Num" before the character of a keypad key (96 to 111). Empty when the key gives no
// character, two characters or a dead key.
std::string KeyCharName(KeyboardState& keyboard, uint8_t vk, uint32_t scanCode);

// The step name for a key-down of vk on the grid, lParam as the message carries it; empty
// when the key is left to the grid: with Ctrl or Alt down (AltGr among them), for Tab,
// Backspace and Enter, and for keys that type no single character. At most 10 characters.
std::string TypedKeyName(KeyboardState& keyboard, uint8_t vk, uint32_t lParam);
