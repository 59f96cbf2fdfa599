// A drawn line, a framed box or an empty spacer on its parent. A line is engraved: shadow
// above highlight; a box is sunk: shadow on its top and left, highlight on its bottom and
// right.
#pragma once

#include <windows.h>

#include "ui/graphic_control.h"

namespace ui {

class Bevel : public GraphicControl {
 public:
  enum class Shape { kBottomLine, kTopLine, kBox, kSpacer };

  explicit Bevel(CustomControl& parent);

  void SetShape(Shape shape);

  void Paint(HDC dc) override;

 private:
  Shape shape_ = Shape::kBottomLine;
};

}  // namespace ui
