// A TextMeasure with fixed-pitch fonts: every character is half the font's height wide, so
// the default "MS Sans Serif" of height -11 gives 5 pixels a character. Records each line.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "base/text_measure.h"

class FakeTextMeasure : public TextMeasure {
 public:
  static int CharWidth(const FontInfo& font) { return std::abs(font.height) / 2; }

  int LineWidth(const FontInfo& font, const std::string& line) override {
    lines.push_back(line);
    return static_cast<int>(line.size()) * CharWidth(font);
  }

  std::vector<std::string> lines;
};
