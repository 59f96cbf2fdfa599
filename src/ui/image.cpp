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
  Invalidate();
}

void Image::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Image::Paint(HDC dc) {
  if (!picture_) return;
  BITMAP info = {};
  GetObjectA(picture_.Get(), sizeof info, &info);
  MemoryDc source(dc);
  SelectedObject selected(source.Get(), picture_.Get());
  if (transparent_) {
    const COLORREF clear = GetPixel(source.Get(), 0, info.bmHeight - 1);
    GdiTransparentBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, info.bmWidth,
                      info.bmHeight, clear);
  } else {
    BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.Get(), 0, 0, SRCCOPY);
  }
}

}  // namespace ui
