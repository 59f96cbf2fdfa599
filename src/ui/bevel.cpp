/*
 * Paints engraved lines and a sunken box from system colours, with a thickness that follows the
 * window's DPI.
 */
#include "ui/bevel.h"

#include "ui/drawing.h"

namespace ui {

Bevel::Bevel(CustomControl& parent) : GraphicControl(parent) {}

void Bevel::SetShape(Shape shape) {
  shape_ = shape;
  Invalidate();
}

void Bevel::Paint(HDC dc) {
  if (shape_ == Shape::kSpacer) return;
  // Each of the lines is a pixel at 96 DPI.
  const int pixel = Scale(1);
  if (shape_ == Shape::kBox) {
    RECT rect = {0, 0, Width(), Height()};
    BevelFrame(dc, rect, BevelCut::kLowered, pixel);
    return;
  }
  // With a height of 20 and pixel 2, the bottom line takes rows 16-17 for shadow and 18-19 for
  // highlight.
  const int top = shape_ == Shape::kBottomLine ? Height() - 2 * pixel : 0;
  FillSolid(dc, {0, top, Width(), top + pixel}, GetSysColor(COLOR_BTNSHADOW));
  FillSolid(dc, {0, top + pixel, Width(), top + 2 * pixel}, GetSysColor(COLOR_BTNHIGHLIGHT));
}

}  // namespace ui
