#include "ui/drawing.h"

#include "ui/log_font.h"

namespace ui {

GdiFont CreateFontHandle(const FontInfo& info, int dpi) {
  LOGFONTW font = LogFontOf(info);
  font.lfHeight = ScaleForDpi(font.lfHeight, dpi);
  return GdiFont(CreateFontIndirectW(&font));
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  const COLORREF old = SetBkColor(dc, color);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  SetBkColor(dc, old);
}

BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

void Frame3D(HDC dc, RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
  const LONG right = rect.right - 1;
  const LONG bottom = rect.bottom - 1;
  FillSolid(dc, {rect.left, rect.top, right, rect.top + 1}, topLeft);
  FillSolid(dc, {rect.left, rect.top, rect.left + 1, bottom}, topLeft);
  FillSolid(dc, {right, rect.top, right + 1, bottom + 1}, bottomRight);
  FillSolid(dc, {rect.left, bottom, right + 1, bottom + 1}, bottomRight);
  InflateRect(&rect, -1, -1);
}

void BevelFrame(HDC dc, RECT& rect, BevelCut cut, int width) {
  if (cut == BevelCut::kNone) return;
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  for (int i = 0; i < width; ++i) {
    if (cut == BevelCut::kRaised) Frame3D(dc, rect, highlight, shadow);
    if (cut == BevelCut::kLowered) Frame3D(dc, rect, shadow, highlight);
  }
}

void DrawDisabledText(HDC dc, const std::wstring& text, RECT rect, UINT format) {
  const COLORREF old = GetTextColor(dc);
  OffsetRect(&rect, 1, 1);
  SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
  OffsetRect(&rect, -1, -1);
  SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
  SetTextColor(dc, old);
}

}  // namespace ui
