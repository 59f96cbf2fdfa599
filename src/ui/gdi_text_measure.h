// Text widths as the screen draws them: the extent of a line in a real font.
#pragma once

#include <string>

#include "base/text_measure.h"
#include "base/font_info.h"
#include "ui/gdi_object.h"

namespace ui {

class GdiTextMeasure : public TextMeasure {
 public:
  int LineWidth(const FontInfo& font, const std::string& line) override;

 private:
  // The font of the last measure, kept since a grid measures many texts in one font.
  FontInfo fontInfo_;
  GdiFont font_;
};

}  // namespace ui
