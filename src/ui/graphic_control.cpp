#include "ui/graphic_control.h"

#include "ui/custom_control.h"

namespace ui {

GraphicControl::GraphicControl(CustomControl& parent) : Control(&parent), host_(parent) {}

void GraphicControl::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter();
}

void GraphicControl::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave();
}

void GraphicControl::MouseDown(MouseButton button, int x, int y) {
  if (OnMouseDown) OnMouseDown(button, x, y);
}

void GraphicControl::MouseUp(MouseButton button, int x, int y) {
  if (OnMouseUp) OnMouseUp(button, x, y);
}

void GraphicControl::PressMoved(bool) {}

void GraphicControl::PressCancelled() {}

void GraphicControl::Click() {
  if (OnClick) OnClick();
}

void GraphicControl::Changed(Change change) {
  host_.GraphicControlChanged(*this, change);
}

void GraphicControl::Invalidate() {
  if (!Visible() || !host_.HandleAllocated() || !host_.FormShown()) return;
  const RECT bounds = BoundsRect();
  InvalidateRect(host_.Handle(), &bounds, FALSE);
}

}  // namespace ui
