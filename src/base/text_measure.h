// How wide a line of text is in a font, for sizing the keystroke grid's columns.
//
// The measurer sees single lines only. The label auto-size rules that the columns follow (a
// text of several lines is as wide as its widest line, an empty text as wide as one blank)
// live in KeystrokeGrid::TextWidth, so they hold whatever the measurer; the Win32 side is a
// plain text-extent call in the font.
#pragma once

#include <string>

#include "base/font_info.h"

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;

  // Width in pixels of line drawn in font. line is never empty and holds no CR or LF.
  virtual int LineWidth(const FontInfo& font, const std::string& line) = 0;
};
