// A picture painted on its parent at the control's top-left corner; transparent pictures
// leave out the colour of their bottom-left pixel. The pictures are drawn for 96 DPI: at
// another DPI the control paints a copy scaled once with the system's halftone filter,
// which averages the pixels that each new pixel covers.
#pragma once

#include <windows.h>

#include "ui/gdi_object.h"
#include "ui/graphic_control.h"

namespace ui {

class Image : public GraphicControl {
 public:
  explicit Image(CustomControl& parent);
  // Out of line: the files that destroy one share a single copy of it.
  ~Image() override;

  // A picture of the program file in the packed format of base/packed_picture.h, as the
  // 24-bit bitmap it was packed from.
  static GdiBitmap LoadPackedResource(const wchar_t* name);

  void SetPicture(GdiBitmap picture);
  HBITMAP Picture() const { return picture_.Get(); }
  void SetTransparent(bool transparent);

  void Paint(HDC dc) override;

 private:
  // The picture at the window's DPI: the picture itself at 96 DPI, else the scaled copy.
  HBITMAP PictureAtDpi(HDC dc);

  GdiBitmap picture_;
  GdiBitmap scaled_;
  int scaledDpi_ = 0;
  bool transparent_ = false;
};

}  // namespace ui
