/*
 * The mouse handlers and setters here only record state and invalidate; Paint alone turns that
 * state into a frame and a caption. Hover and press go through SetState, which keeps one while
 * changing the other, whereas the latch is set apart from the mouse and outlasts a release.
 */
#include "ui/speed_button.h"

#include "platform/win32_text.h"
#include "ui/drawing.h"
#include "ui/selected_object.h"

namespace ui {

SpeedButton::SpeedButton(CustomControl& parent) : GraphicControl(parent) {}

void SpeedButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  Invalidate();
}

SpeedButton::~SpeedButton() = default;

void SpeedButton::SetLatched(bool latched) {
  if (latched == latched_) return;
  latched_ = latched;
  Invalidate();
}

void SpeedButton::Paint(HDC dc) {
  RECT rect = {0, 0, Width(), Height()};
  // Sunken wins over hot: a latched button shows no raised frame under the mouse, and stays sunken
  // even when disabled.
  const bool sunken = down_ || latched_;
  // The frame and the caption's shift when pressed are a pixel at 96 DPI.
  const int pixel = Scale(1);
  if (sunken) {
    BevelFrame(dc, rect, BevelCut::kLowered, pixel);
  } else if (hot_ && Enabled()) {
    BevelFrame(dc, rect, BevelCut::kRaised, pixel);
  }
  // A fresh rectangle, since BevelFrame moves the one it is given inwards; the caption is centred
  // on the whole button.
  RECT text = {0, 0, Width(), Height()};
  if (sunken) OffsetRect(&text, pixel, pixel);
  SelectedObject font(dc, FontHandle());
  SetBkMode(dc, TRANSPARENT);
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  const std::wstring caption = Wide(caption_);
  if (Enabled()) {
    SetTextColor(dc, ToColorRef(Font().color));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format);
  } else {
    DrawDisabledText(dc, caption, text, format);
  }
}

void SpeedButton::MouseEnter() {
  SetState(true, down_);
  GraphicControl::MouseEnter();
}

void SpeedButton::MouseLeave() {
  SetState(false, down_);
  GraphicControl::MouseLeave();
}

void SpeedButton::MouseDown(MouseButton button, int x, int y) {
  if (button == MouseButton::kLeft) SetState(hot_, true);
  GraphicControl::MouseDown(button, x, y);
}

void SpeedButton::MouseUp(MouseButton button, int x, int y) {
  if (button == MouseButton::kLeft) SetState(hot_, false);
  GraphicControl::MouseUp(button, x, y);
}

void SpeedButton::PressMoved(bool inside) {
  SetState(hot_, inside);
}

void SpeedButton::PressCancelled() {
  SetState(hot_, false);
}

void SpeedButton::SetState(bool hot, bool down) {
  // Repeated reports cost no repaint: a release after PressMoved(false) finds down_ already false
  // and draws nothing.
  if (hot == hot_ && down == down_) return;
  hot_ = hot;
  down_ = down;
  Invalidate();
}

}  // namespace ui
