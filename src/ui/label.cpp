#include "ui/label.h"

#include <string>
#include <string_view>

#include "platform/win32_text.h"
#include "ui/drawing.h"
#include "ui/kept_values.h"
#include "ui/memory_dc.h"
#include "ui/selected_object.h"

namespace ui {

namespace {

// The size DrawText gives a text in a font. Forms measure their labels many times while they
// are laid out, mostly the same few texts in the same few fonts, and taking the screen's DC
// for each is a round trip to the window system: the sizes found are kept, and found in one
// screen-compatible memory DC that lives as long as the program.
SIZE TextSize(HFONT font, std::string_view text, UINT format) {
  static MemoryDc dc(nullptr);
  static KeptValues<SIZE> kept(512);
  LOGFONTW logFont = {};
  GetObjectW(font, sizeof logFont, &logFont);
  std::string key(reinterpret_cast<const char*>(&logFont), sizeof logFont);
  key.append(reinterpret_cast<const char*>(&format), sizeof format).append(text);
  if (const SIZE* found = kept.Find(key)) return *found;
  SelectedObject selected(dc.Get(), font);
  RECT rect = {0, 0, 0, 0};
  const std::wstring wide = Wide(text);
  DrawTextW(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &rect, format | DT_CALCRECT);
  return kept.Keep(std::move(key), SIZE{rect.right, rect.bottom});
}

}  // namespace

Label::Label(CustomControl& parent) : GraphicControl(parent) {
  AdjustSize();
}

Label::~Label() = default;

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
  const std::wstring caption = Wide(caption_);
  if (Enabled()) {
    SetTextColor(dc, ToColorRef(Font().color));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect, TextFormat());
  } else {
    DrawDisabledText(dc, caption, rect, TextFormat());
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
  const std::string_view text = caption_.empty() ? std::string_view(" ") : caption_;
  const SIZE size = TextSize(FontHandle(), text, TextFormat());
  SetPixelBounds(Left(), Top(), size.cx, size.cy);
}

}  // namespace ui
