#include "base/font_info.h"

#include "base/dpi_scale.h"

#include <cmath>

int32_t PointSizeOf(int32_t height, int pixelsPerInch) {
  return static_cast<int32_t>(std::lround(-static_cast<double>(height) * 72.0 / pixelsPerInch));
}

int32_t HeightOfPointSize(int32_t size, int pixelsPerInch) {
  return static_cast<int32_t>(std::lround(-static_cast<double>(size) * pixelsPerInch / 72.0));
}

FontInfo FontAtDesignDpi(FontInfo font, int dpi) {
  font.height = UnscaleForDpi(font.height, dpi);
  return font;
}
