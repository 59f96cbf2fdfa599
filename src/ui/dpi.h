// What a window needs to know of its screen's resolution: its own DPI, and the sizes of the
// frame and the desktop's fonts at that DPI. The per-monitor functions exist only on newer
// systems and are looked up at run time; without them every window has the screen's DPI.
#pragma once

#include <windows.h>

#include "base/dpi_scale.h"

namespace ui {

// The DPI of the monitor the window is on (per-monitor aware), else the screen's LOGPIXELSY.
int WindowDpi(HWND window);
// The screen's LOGPIXELSY: the DPI of the system and of its common dialogs.
int ScreenDpi();

// The window's outer rectangle for the given client rectangle, with the frame at dpi.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);
// GetSystemMetrics at dpi.
int SystemMetricForDpi(int index, int dpi);
// The desktop's menu font with its height at dpi, as a logical font.
LOGFONTW MenuLogFontForDpi(int dpi);

// The work area of the monitor that holds most of the rectangle (the nearest one when none).
RECT WorkAreaOf(const RECT& rect);

}  // namespace ui
