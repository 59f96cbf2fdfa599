#include "ui/image.h"

#include "base/packed_picture.h"
#include "ui/memory_dc.h"
#include "ui/selected_object.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ui {

Image::Image(CustomControl& parent) : GraphicControl(parent) {}

GdiBitmap Image::LoadPackedResource(const wchar_t* name) {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  if (!loaded) return GdiBitmap();
  const UnpackedPicture picture = UnpackPicture(static_cast<const uint8_t*>(LockResource(loaded)),
                                                SizeofResource(module, found));
  // Bottom-up rows, each padded to four bytes, as the bitmap resource had them.
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = picture.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  GdiBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) return bitmap;
  const size_t row = static_cast<size_t>(picture.width) * 3;
  const size_t stride = (row + 3) / 4 * 4;
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(&picture.bgr[y * row], row,
                static_cast<uint8_t*>(bits) + (picture.height - 1 - y) * stride);
  }
  return bitmap;
}

Image::~Image() = default;

void Image::SetPicture(GdiBitmap picture) {
  picture_ = std::move(picture);
  scaled_.Reset();
  Invalidate();
}

void Image::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

HBITMAP Image::PictureAtDpi(HDC dc) {
  if (Dpi() == kDesignDpi) return picture_.Get();
  if (scaled_ && scaledDpi_ == Dpi()) return scaled_.Get();
  BITMAP info = {};
  GetObjectW(picture_.Get(), sizeof info, &info);
  const int width = Scale(info.bmWidth);
  const int height = Scale(info.bmHeight);
  scaled_.Reset(CreateCompatibleBitmap(dc, width, height));
  scaledDpi_ = Dpi();
  MemoryDc source(dc);
  SelectedObject sourcePicture(source.Get(), picture_.Get());
  MemoryDc target(dc);
  SelectedObject targetPicture(target.Get(), scaled_.Get());
  SetStretchBltMode(target.Get(), HALFTONE);
  SetBrushOrgEx(target.Get(), 0, 0, nullptr);
  StretchBlt(target.Get(), 0, 0, width, height, source.Get(), 0, 0, info.bmWidth, info.bmHeight,
             SRCCOPY);
  return scaled_.Get();
}

void Image::Paint(HDC dc) {
  if (!picture_) return;
  const HBITMAP picture = PictureAtDpi(dc);
  BITMAP info = {};
  GetObjectW(picture, sizeof info, &info);
  MemoryDc source(dc);
  SelectedObject selected(source.Get(), picture);
  if (transparent_) {
    const COLORREF clear = GetPixel(source.Get(), 0, info.bmHeight - 1);
    GdiTransparentBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, info.bmWidth,
                      info.bmHeight, clear);
  } else {
    BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
  }
}

}  // namespace ui
