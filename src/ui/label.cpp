#include "ui/label.h"

#include "ui/drawing.h"
#include "ui/selected_object.h"
#include "ui/window_dc.h"

namespace ui {

Label::Label(CustomControl& parent) : GraphicControl(parent) {
  AdjustSize();
}

void Label::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  AdjustSize();
  Invalidate();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Label::SetShowAccelChar(bool show) {
  showAccelChar_ = show;
  AdjustSize();
  Invalidate();
}

void Label::Paint(HDC dc) {
  RECT rect = {0, 0, Width(), Height()};
  if (!transparent_) FillSolid(dc, rect, ToColorRef(BackColor()));
  SelectedObject font(dc, FontHandle());
  SetBkMode(dc, TRANSPARENT);
  if (Enabled()) {
    SetTextColor(dc, ToColorRef(Font().color));
    DrawTextA(dc, caption_.c_str(), -1, &rect, TextFormat());
  } else {
    DrawDisabledText(dc, caption_.c_str(), rect, TextFormat());
  }
}

void Label::Changed(Change change) {
  // The 96-DPI size of a label that sizes itself is its text's at the window's DPI.
  if (change == Change::kFont || change == Change::kBounds) AdjustSize();
  GraphicControl::Changed(change);
}

UINT Label::TextFormat() const {
  return DT_LEFT | DT_EXPANDTABS | (showAccelChar_ ? 0 : DT_NOPREFIX);
}

void Label::AdjustSize() {
  if (!autoSize_) return;
  WindowDc screen(nullptr);
  SelectedObject font(screen.Get(), FontHandle());
  RECT rect = {0, 0, 0, 0};
  const std::string text = caption_.empty() ? " " : caption_;
  DrawTextA(screen.Get(), text.c_str(), -1, &rect, TextFormat() | DT_CALCRECT);
  SetPixelBounds(Left(), Top(), rect.right, rect.bottom);
}

}  // namespace ui
