#include "ui/log_font.h"

#include <algorithm>
#include <cstring>

namespace ui {

LOGFONTA LogFontOf(const FontInfo& spec) {
  LOGFONTA font = {};
  font.lfHeight = spec.height;
  font.lfWeight = (spec.style & FontInfo::kBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = (spec.style & FontInfo::kItalic) ? TRUE : FALSE;
  font.lfUnderline = (spec.style & FontInfo::kUnderline) ? TRUE : FALSE;
  font.lfStrikeOut = (spec.style & FontInfo::kStrikeOut) ? TRUE : FALSE;
  font.lfCharSet = spec.charset;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  switch (spec.pitch) {
    case FontInfo::kFixedPitch:
      font.lfPitchAndFamily = FIXED_PITCH;
      break;
    case FontInfo::kVariablePitch:
      font.lfPitchAndFamily = VARIABLE_PITCH;
      break;
    default:
      font.lfPitchAndFamily = DEFAULT_PITCH;
  }
  const size_t length = std::min(spec.name.size(), sizeof font.lfFaceName - 1);
  std::memcpy(font.lfFaceName, spec.name.data(), length);
  return font;
}

FontInfo FontInfoOf(const LOGFONTA& font, int32_t color) {
  FontInfo spec;
  spec.name.assign(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName));
  spec.height = font.lfHeight;
  spec.charset = font.lfCharSet;
  spec.color = color;
  switch (font.lfPitchAndFamily & 3) {
    case FIXED_PITCH:
      spec.pitch = FontInfo::kFixedPitch;
      break;
    case VARIABLE_PITCH:
      spec.pitch = FontInfo::kVariablePitch;
      break;
    default:
      spec.pitch = FontInfo::kDefaultPitch;
  }
  spec.style = 0;
  if (font.lfWeight >= FW_BOLD) spec.style |= FontInfo::kBold;
  if (font.lfItalic) spec.style |= FontInfo::kItalic;
  if (font.lfUnderline) spec.style |= FontInfo::kUnderline;
  if (font.lfStrikeOut) spec.style |= FontInfo::kStrikeOut;
  return spec;
}

}  // namespace ui
