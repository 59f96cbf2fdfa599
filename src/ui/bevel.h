// A drawn line or an empty spacer on its parent. A line is engraved: shadow above highlight.
#pragma once

#include <windows.h>

#include "ui/graphic_control.h"

namespace ui {

class Bevel : public GraphicControl {
 public:
  enum class Shape { kBottomLine, kTopLine, kSpacer };

  explicit Bevel(CustomControl& parent);

  void SetShape(Shape shape);

  void Paint(HDC dc) override;

 private:
  Shape shape_ = Shape::kBottomLine;
};

}  // namespace ui
