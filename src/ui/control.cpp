/*
 * Keeps a control's place twice, as 96-DPI layout numbers and as window pixels, and looks up font
 * and colour through the parents while the control has none of its own. Setters store the new
 * state before they call Changed, so that a derived class reads the new values there. Layout
 * numbers outlive a DPI change; pixels and the font handle are made from them again.
 */
#include "ui/control.h"

#include "ui/drawing.h"
#include "ui/win_control.h"

namespace ui {

namespace {

const FontInfo& DefaultFont() {
  static const FontInfo font;
  return font;
}

}  // namespace

Control::Control(WinControl* parent) : parent_(parent) {
  // The derived part is not built yet: virtual calls that AddControl makes on this control, such
  // as AsWinControl, get the base class's answers.
  if (parent_) parent_->AddControl(*this);
}

Control::~Control() {
  if (parent_) parent_->RemoveControl(*this);
}

void Control::SetBounds(int left, int top, int width, int height) {
  layout_ = {left, top, width, height};
  ApplyBounds(Scale(left), Scale(top), Scale(width), Scale(height));
}

void Control::SetPixelBounds(int left, int top, int width, int height) {
  const int dpi = Dpi();
  layout_ = {UnscaleForDpi(left, dpi), UnscaleForDpi(top, dpi), UnscaleForDpi(width, dpi),
             UnscaleForDpi(height, dpi)};
  ApplyBounds(left, top, width, height);
}

int Control::Dpi() const {
  return parent_ ? parent_->Dpi() : kDesignDpi;
}

void Control::ScaleToDpi() {
  ScaleBoundsToDpi();
  ScaleFontToDpi();
}

void Control::ScaleBoundsToDpi() {
  ApplyBounds(Scale(layout_.left), Scale(layout_.top), Scale(layout_.width), Scale(layout_.height));
}

void Control::ScaleFontToDpi() {
  // The old handle has the size for the former DPI; FontHandle makes the next one when it is first
  // asked for.
  fontHandle_.Reset();
  Changed(Change::kFont);
  Invalidate();
}

void Control::ApplyBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Called on both sides of the move: first for the place being left, then for the new one.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(Change::kBounds);
  Invalidate();
}

void Control::SetAlign(Alignment align) {
  align_ = align;
  if (parent_) parent_->AlignControls();
}

// The window placed itself: the 96-DPI bounds follow, unless it took the place it was given.
void Control::StoreBounds(const RECT& bounds) {
  if (bounds.left == left_ && bounds.top == top_ && bounds.right - bounds.left == width_ &&
      bounds.bottom - bounds.top == height_)
    return;
  left_ = bounds.left;
  top_ = bounds.top;
  width_ = bounds.right - bounds.left;
  height_ = bounds.bottom - bounds.top;
  const int dpi = Dpi();
  layout_ = {UnscaleForDpi(left_, dpi), UnscaleForDpi(top_, dpi), UnscaleForDpi(width_, dpi),
             UnscaleForDpi(height_, dpi)};
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Asked for while visible_ is still true; when showing, only after it has become true.
  if (!visible) Invalidate();
  visible_ = visible;
  Changed(Change::kVisible);
  if (visible) Invalidate();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(Change::kEnabled);
  Invalidate();
}

const FontInfo& Control::Font() const {
  if (font_) return *font_;
  return parent_ ? parent_->Font() : DefaultFont();
}

HFONT Control::FontHandle() const {
  if (!font_) {
    if (parent_) return parent_->FontHandle();
    // Without parent or own font, the default font's handle is cached here, and children without a
    // font share it.
    if (!fontHandle_) fontHandle_ = CreateFontHandle(DefaultFont(), Dpi());
    return fontHandle_.Get();
  }
  if (!fontHandle_) fontHandle_ = CreateFontHandle(*font_, Dpi());
  return fontHandle_.Get();
}

void Control::SetFont(const FontInfo& font) {
  font_ = font;
  fontHandle_.Reset();
  Changed(Change::kFont);
  Invalidate();
}

void Control::SetFontColor(Color color) {
  if (font_ && font_->color == color) return;
  // Copies the inherited font, so later changes of the parent's font no longer reach this control.
  if (!font_) font_ = Font();
  font_->color = color;
  // The colour is not part of the logical font: the handle stays valid unless there is none.
  if (!fontHandle_) fontHandle_ = CreateFontHandle(*font_, Dpi());
  Changed(Change::kFont);
  Invalidate();
}

Color Control::BackColor() const {
  if (backColor_) return *backColor_;
  return parent_ ? parent_->BackColor() : kBtnFace;
}

void Control::SetBackColor(Color color) {
  backColor_ = color;
  Changed(Change::kColor);
  Invalidate();
}

void Control::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Changed(Change::kHint);
}

void Control::ParentChanged(Change change) {
  // An own font or colour shields the control from the parent's change of that same kind.
  if ((change == Change::kFont && font_) || (change == Change::kColor && backColor_)) return;
  Changed(change);
  Invalidate();
}

void Control::Changed(Change) {}

}  // namespace ui
