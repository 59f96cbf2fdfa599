#include "ui/image.h"

#include "ui/memory_dc.h"
#include "ui/selected_object.h"

#include <utility>

namespace ui {

Image::Image(CustomControl& parent) : GraphicControl(parent) {}

GdiBitmap Image::LoadBitmapResource(const char* name) {
  return GdiBitmap(static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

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
  GetObjectA(picture_.Get(), sizeof info, &info);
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
  GetObjectA(picture, sizeof info, &info);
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
