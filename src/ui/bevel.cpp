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
  if (shape_ == Shape::kBox) {
    RECT rect = {0, 0, Width(), Height()};
    BevelFrame(dc, rect, BevelCut::kLowered);
    return;
  }
  const int top = shape_ == Shape::kBottomLine ? Height() - 2 : 0;
  FillSolid(dc, {0, top, Width(), top + 1}, GetSysColor(COLOR_BTNSHADOW));
  FillSolid(dc, {0, top + 1, Width(), top + 2}, GetSysColor(COLOR_BTNHIGHLIGHT));
}

}  // namespace ui
