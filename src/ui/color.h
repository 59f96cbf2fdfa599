// Colours as the windows describe them: 0x00BBGGRR for an RGB colour, 0xFF000000 plus an index
// for a system colour (the encoding FontInfo::color uses too).
#pragma once

#include <windows.h>

#include <cstdint>

namespace ui {

using Color = int32_t;

inline constexpr Color SystemColor(int index) {
  return static_cast<Color>(0xFF000000u | static_cast<uint32_t>(index));
}

inline constexpr Color kBtnFace = SystemColor(COLOR_BTNFACE);
inline constexpr Color kWindowText = SystemColor(COLOR_WINDOWTEXT);
// The background of edit fields (clWindow).
inline constexpr Color kWindowBackground = SystemColor(COLOR_WINDOW);
// The colour of every window of the program, RGB(203, 201, 184).
inline constexpr Color kWindowColor = 0x00B8C9CB;
inline constexpr Color kBlack = 0x00000000;
inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kRed = 0x000000FF;
inline constexpr Color kGreen = 0x00008000;
inline constexpr Color kBlue = 0x00FF0000;
inline constexpr Color kNavy = 0x00800000;
inline constexpr Color kYellow = 0x0000FFFF;

inline COLORREF ToColorRef(Color color) {
  const auto value = static_cast<uint32_t>(color);
  if ((value & 0xFF000000u) == 0xFF000000u) return GetSysColor(static_cast<int>(value & 0xFF));
  return value & 0x00FFFFFFu;
}

}  // namespace ui
