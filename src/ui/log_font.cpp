#include "ui/log_font.h"

#include <algorithm>
#include <cstring>

namespace ui {

LOGFONTA LogFontOf(const FontInfo& info) {
  LOGFONTA font = {};
  font.lfHeight = info.height;
  font.lfWeight = (info.style & FontInfo::kBold) ? FW_BOLD : FW_NORMAL;
  font.lfItalic = (info.style & FontInfo::kItalic) ? TRUE : FALSE;
  font.lfUnderline = (info.style & FontInfo::kUnderline) ? TRUE : FALSE;
  font.lfStrikeOut = (info.style & FontInfo::kStrikeOut) ? TRUE : FALSE;
  font.lfCharSet = info.charset;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  switch (info.pitch) {
    case FontInfo::kFixedPitch:
      font.lfPitchAndFamily = FIXED_PITCH;
      break;
    case FontInfo::kVariablePitch:
      font.lfPitchAndFamily = VARIABLE_PITCH;
      break;
    default:
      font.lfPitchAndFamily = DEFAULT_PITCH;
  }
  const size_t length = std::min(info.name.size(), sizeof font.lfFaceName - 1);
  std::memcpy(font.lfFaceName, info.name.data(), length);
  return font;
}

FontInfo FontInfoOf(const LOGFONTA& font, int32_t color) {
  FontInfo info;
  info.name.assign(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName));
  info.height = font.lfHeight;
  info.charset = font.lfCharSet;
  info.color = color;
  switch (font.lfPitchAndFamily & 3) {
    case FIXED_PITCH:
      info.pitch = FontInfo::kFixedPitch;
      break;
    case VARIABLE_PITCH:
      info.pitch = FontInfo::kVariablePitch;
      break;
    default:
      info.pitch = FontInfo::kDefaultPitch;
  }
  info.style = 0;
  if (font.lfWeight >= FW_BOLD) info.style |= FontInfo::kBold;
  if (font.lfItalic) info.style |= FontInfo::kItalic;
  if (font.lfUnderline) info.style |= FontInfo::kUnderline;
  if (font.lfStrikeOut) info.style |= FontInfo::kStrikeOut;
  return info;
}

}  // namespace ui
