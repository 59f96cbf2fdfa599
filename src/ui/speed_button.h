// A flat button painted on its parent, which never takes the keyboard focus: no frame at
// rest, a raised frame under the mouse, a sunken one while pressed; the caption centred.
#pragma once

#include <windows.h>

#include <string>

#include "ui/graphic_control.h"

namespace ui {

class SpeedButton : public GraphicControl {
 public:
  explicit SpeedButton(CustomControl& parent);
  // Out of line: the files that destroy one share a single copy of it.
  ~SpeedButton() override;

  const std::string& Caption() const { return caption_; }
  std::string ShownCaption() const override { return caption_; }
  void SetCaption(const std::string& caption);

  bool Hot() const { return hot_; }
  bool Down() const { return down_; }
  // A latched button looks pressed until it is released again, like a switch that is on.
  bool Latched() const { return latched_; }
  void SetLatched(bool latched);

  void Paint(HDC dc) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(MouseButton button, int x, int y) override;
  void MouseUp(MouseButton button, int x, int y) override;
  void PressMoved(bool inside) override;
  void PressCancelled() override;

 private:
  void SetState(bool hot, bool down);

  std::string caption_;
  bool hot_ = false;
  bool down_ = false;
  bool latched_ = false;
};

}  // namespace ui
