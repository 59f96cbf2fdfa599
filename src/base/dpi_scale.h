// The program's layout numbers, column widths and font heights are pixels at 96 DPI, the
// resolution at which the windows are drawn one to one; a window at another DPI shows them
// scaled, and keystroke files keep them as they are.
#pragma once

#include <cstdint>

inline constexpr int kDesignDpi = 96;

// value * dpi / 96, rounded half away from zero as the system's MulDiv rounds.
constexpr int ScaleForDpi(int value, int dpi) {
  if (dpi == kDesignDpi) return value;
  const int64_t product = static_cast<int64_t>(value) * dpi;
  const int64_t half = kDesignDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi
                                       : -((-product + half) / kDesignDpi));
}

// The 96-DPI number that value at dpi stands for, rounded the same way.
constexpr int UnscaleForDpi(int value, int dpi) {
  if (dpi == kDesignDpi || dpi <= 0) return value;
  const int64_t product = static_cast<int64_t>(value) * kDesignDpi;
  const int64_t half = dpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / dpi : -((-product + half) / dpi));
}
