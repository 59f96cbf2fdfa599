#include "ui/gdi_text_measure.h"

#include <windows.h>

#include "platform/win32_text.h"
#include "ui/drawing.h"

namespace ui {

GdiTextMeasure::~GdiTextMeasure() = default;

void GdiTextMeasure::UseFont(const FontInfo& font) {
  // The old font leaves the DC before it is deleted.
  selected_.reset();
  font_ = CreateFontHandle(font);
  fontInfo_ = font;
  selected_ = std::make_unique<SelectedObject>(dc_.Get(), font_.Get());
  extents_.Clear();
}

int GdiTextMeasure::LineWidth(const FontInfo& font, const std::string& line) {
  if (!font_ || !(font == fontInfo_)) UseFont(font);
  if (const SIZE* kept = extents_.Find(line)) return kept->cx;
  SIZE extent = {0, 0};
  const std::wstring wide = Wide(line);
  GetTextExtentPoint32W(dc_.Get(), wide.data(), static_cast<int>(wide.size()), &extent);
  return extents_.Keep(line, extent).cx;
}

}  // namespace ui
