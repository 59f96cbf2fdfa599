// A picture painted on its parent at the control's top-left corner, unscaled; transparent
// pictures leave out the colour of their bottom-left pixel.
#pragma once

#include <windows.h>

#include "ui/gdi_object.h"
#include "ui/graphic_control.h"

namespace ui {

class Image : public GraphicControl {
 public:
  explicit Image(CustomControl& parent);

  // A bitmap resource of the program file.
  static GdiBitmap LoadBitmapResource(const char* name);

  void SetPicture(GdiBitmap picture);
  HBITMAP Picture() const { return picture_.Get(); }
  void SetTransparent(bool transparent);

  void Paint(HDC dc) override;

 private:
  GdiBitmap picture_;
  bool transparent_ = false;
};

}  // namespace ui
