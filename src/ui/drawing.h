// Small painting helpers shared by the controls.
#pragma once

#include <windows.h>

#include <string>

#include "base/dpi_scale.h"
#include "base/font_info.h"
#include "ui/gdi_object.h"

namespace ui {

enum class BevelCut { kNone, kLowered, kRaised };

// A logical font for the description: face, pixel height, style, charset and pitch. The
// height is a 96-DPI height, made at dpi; at 96 the font measures texts as they are stored.
GdiFont CreateFontHandle(const FontInfo& info, int dpi = kDesignDpi);

void FillSolid(HDC dc, const RECT& rect, COLORREF color);

// The header of a 32-bit bitmap of width × height pixels, rows from the top.
BITMAPINFO TopDown32(int width, int height);

// One-pixel frame along the inside of rect (top and left in topLeft, bottom and right in
// bottomRight); rect shrinks by the pixel on every side.
void Frame3D(HDC dc, RECT& rect, COLORREF topLeft, COLORREF bottomRight);

// A bevel frame in the button shadow and highlight colours, width pixels wide (one at 96 DPI,
// scaled with the window); rect shrinks by the width on every side, unless the cut is none.
void BevelFrame(HDC dc, RECT& rect, BevelCut cut, int width = 1);

// Text as a disabled control shows it: a highlight copy one pixel down and right under a
// shadow copy, for the engraved grey look.
void DrawDisabledText(HDC dc, const std::wstring& text, RECT rect, UINT format);

}  // namespace ui
