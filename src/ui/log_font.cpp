#include "ui/log_font.h"

#include <algorithm>
#include <cstring>

namespace ui {

LOGFONTA LogFontOf(const FontSpec& spec) {
  LOGFONTA font = {};
  font.lfHeight = spec.height;
  font.lfWeight = (spec.style & FontSpec::kBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = (spec.style & FontSpec::kItalic) ? TRUE : FALSE;
  font.lfUnderline = (spec.style & FontSpec::kUnderline) ? TRUE : FALSE;
  font.lfStrikeOut = (spec.style & FontSpec::kStrikeOut) ? TRUE : FALSE;
  font.lfCharSet = spec.charset;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  switch (spec.pitch) {
    case FontSpec::kFixedPitch:
      font.lfPitchAndFamily = FIXED_PITCH;
      break;
    case FontSpec::kVariablePitch:
      font.lfPitchAndFamily = VARIABLE_PITCH;
      break;
    default:
      font.lfPitchAndFamily = DEFAULT_PITCH;
  }
  const size_t length = std::min(spec.name.size(), sizeof font.lfFaceName - 1);
  std::memcpy(font.lfFaceName, spec.name.data(), length);
  return font;
}

FontSpec FontSpecOf(const LOGFONTA& font, int32_t color) {
  FontSpec spec;
  spec.name.assign(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName));
  spec.height = font.lfHeight;
  spec.charset = font.lfCharSet;
  spec.color = color;
  switch (font.lfPitchAndFamily & 3) {
    case FIXED_PITCH:
      spec.pitch = FontSpec::kFixedPitch;
      break;
    case VARIABLE_PITCH:
      spec.pitch = FontSpec::kVariablePitch;
      break;
    default:
      spec.pitch = FontSpec::kDefaultPitch;
  }
  spec.style = 0;
  if (font.lfWeight >= FW_BOLD) spec.style |= FontSpec::kBold;
  if (font.lfItalic) spec.style |= FontSpec::kItalic;
  if (font.lfUnderline) spec.style |= FontSpec::kUnderline;
  if (font.lfStrikeOut) spec.style |= FontSpec::kStrikeOut;
  return spec;
}

}  // namespace ui
