// The few Windows constants that portable code needs, with their standard Windows values,
// so that portable files never include <windows.h>.
#pragma once

#include <cstdint>

namespace win {

inline constexpr uint8_t VK_BACK = 0x08;
inline constexpr uint8_t VK_TAB = 0x09;
inline constexpr uint8_t VK_RETURN = 0x0D;
inline constexpr uint8_t VK_SHIFT = 0x10;
inline constexpr uint8_t VK_CONTROL = 0x11;
inline constexpr uint8_t VK_MENU = 0x12;
inline constexpr uint8_t VK_PAUSE = 0x13;
inline constexpr uint8_t VK_CAPITAL = 0x14;
inline constexpr uint8_t VK_ESCAPE = 0x1B;
inline constexpr uint8_t VK_SPACE = 0x20;
inline constexpr uint8_t VK_PRIOR = 0x21;
inline constexpr uint8_t VK_NEXT = 0x22;
inline constexpr uint8_t VK_END = 0x23;
inline constexpr uint8_t VK_HOME = 0x24;
inline constexpr uint8_t VK_LEFT = 0x25;
inline constexpr uint8_t VK_UP = 0x26;
inline constexpr uint8_t VK_RIGHT = 0x27;
inline constexpr uint8_t VK_DOWN = 0x28;
inline constexpr uint8_t VK_SNAPSHOT = 0x2C;
inline constexpr uint8_t VK_INSERT = 0x2D;
inline constexpr uint8_t VK_DELETE = 0x2E;
inline constexpr uint8_t VK_LWIN = 0x5B;
inline constexpr uint8_t VK_RWIN = 0x5C;
inline constexpr uint8_t VK_APPS = 0x5D;
inline constexpr uint8_t VK_NUMPAD0 = 0x60;
inline constexpr uint8_t VK_MULTIPLY = 0x6A;
inline constexpr uint8_t VK_ADD = 0x6B;
inline constexpr uint8_t VK_SUBTRACT = 0x6D;
inline constexpr uint8_t VK_DECIMAL = 0x6E;
inline constexpr uint8_t VK_DIVIDE = 0x6F;
inline constexpr uint8_t VK_F1 = 0x70;
inline constexpr uint8_t VK_F11 = 0x7A;
inline constexpr uint8_t VK_F12 = 0x7B;
inline constexpr uint8_t VK_F13 = 0x7C;
inline constexpr uint8_t VK_NUMLOCK = 0x90;
inline constexpr uint8_t VK_SCROLL = 0x91;
inline constexpr uint8_t VK_LSHIFT = 0xA0;
inline constexpr uint8_t VK_RSHIFT = 0xA1;
inline constexpr uint8_t VK_LCONTROL = 0xA2;
inline constexpr uint8_t VK_RCONTROL = 0xA3;
inline constexpr uint8_t VK_LMENU = 0xA4;
inline constexpr uint8_t VK_RMENU = 0xA5;
inline constexpr uint8_t VK_BROWSER_BACK = 0xA6;
inline constexpr uint8_t VK_LAUNCH_APP2 = 0xB7;
// A code that no key has: its events reach a window but mean nothing to it.
inline constexpr uint8_t VK_UNASSIGNED = 0xE8;

// RegisterHotKey's modifiers, and WM_HOTKEY's low word.
inline constexpr uint8_t MOD_ALT = 0x1;
inline constexpr uint8_t MOD_CONTROL = 0x2;
inline constexpr uint8_t MOD_SHIFT = 0x4;
inline constexpr uint8_t MOD_WIN = 0x8;

inline constexpr uint8_t KEYEVENTF_EXTENDEDKEY = 0x0001;
inline constexpr uint8_t KEYEVENTF_KEYUP = 0x0002;
inline constexpr uint8_t KEYEVENTF_SCANCODE = 0x0008;

inline constexpr uint32_t WM_USER = 0x0400;
inline constexpr uint32_t WM_HOTKEY = 0x0312;

}  // namespace win
