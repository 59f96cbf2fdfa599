// A control without a window: its parent paints it on its own background and tells it about
// the mouse, like a label lying on a picture.
#pragma once

#include <windows.h>

#include "ui/control.h"

namespace ui {

class CustomControl;

class GraphicControl : public Control {
 public:
  explicit GraphicControl(CustomControl& parent);

  GraphicControl* AsGraphicControl() override { return this; }

  // Paints the control with its top-left corner at (0, 0) of dc.
  virtual void Paint(HDC dc) = 0;

  // What the parent reports about the mouse. Enter, leave and the button events reach only
  // an enabled control; Click follows a left press and release on the control.
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void MouseDown(MouseButton button, int x, int y);
  virtual void MouseUp(MouseButton button, int x, int y);
  // While the left button, pressed on the control, moves: whether it is over the control.
  virtual void PressMoved(bool inside);
  // The press ended without a release reaching the control (capture lost).
  virtual void PressCancelled();
  virtual void Click();

 protected:
  CustomControl& Host() const { return host_; }
  void Changed(Change change) override;
  void Invalidate() override;

 private:
  CustomControl& host_;
};

}  // namespace ui
