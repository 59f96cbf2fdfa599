#include "ui/gdi_text_measure.h"

#include <windows.h>

#include "ui/drawing.h"
#include "ui/selected_object.h"
#include "ui/window_dc.h"

namespace ui {

int GdiTextMeasure::LineWidth(const FontInfo& font, const std::string& line) {
  if (!font_ || !(font == fontInfo_)) {
    font_ = CreateFontHandle(font);
    fontInfo_ = font;
  }
  WindowDc screen(nullptr);
  SelectedObject selected(screen.Get(), font_.Get());
  SIZE extent = {0, 0};
  GetTextExtentPoint32A(screen.Get(), line.data(), static_cast<int>(line.size()), &extent);
  return extent.cx;
}

}  // namespace ui
