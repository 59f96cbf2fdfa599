// A font as the program describes it to the user and stores it in keystroke files:
// face, pixel height, point size, charset, colour, pitch and style.
#pragma once

#include <cstdint>
#include <string>

struct FontInfo {
  enum Style : uint8_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };
  enum Pitch : uint8_t { kDefaultPitch = 0, kVariablePitch = 1, kFixedPitch = 2 };

  // 0x00BBGGRR for an RGB colour, 0xFF000000 + index for a system colour.
  static constexpr int32_t kWindowText = static_cast<int32_t>(0xFF000008);

  std::string name = "MS Sans Serif";
  int32_t height = -11;  // as a logical font's height: negative is the character height
  uint8_t charset = 1;   // DEFAULT_CHARSET
  int32_t color = kWindowText;
  uint8_t pitch = kDefaultPitch;
  uint8_t style = 0;

  bool operator==(const FontInfo&) const = default;
};

// The font as at 96 DPI of one whose pixel height is at dpi: how the program keeps fonts,
// in the grid and in keystroke files, whatever the screen.
FontInfo FontAtDesignDpi(FontInfo font, int dpi);

// Point size of a pixel height and back, rounded to the nearest whole number.
int32_t PointSizeOf(int32_t height, int pixelsPerInch);
int32_t HeightOfPointSize(int32_t size, int pixelsPerInch);
