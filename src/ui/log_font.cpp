/*
 * Translates between the two font descriptions field by field; on the way back the caller supplies
 * the colour and the family bits are dropped.
 */
#include "ui/log_font.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "platform/win32_text.h"

namespace ui {

LOGFONTW LogFontOf(const FontInfo& info) {
  LOGFONTW font = {};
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
  // A name too long for the field is cut, never between the halves of a surrogate pair.
  const std::wstring face = Wide(info.name);
  // At most 31 units fit, which leaves the zeroed last element as the terminator.
  size_t length = std::min<size_t>(face.size(), LF_FACESIZE - 1);
  // face[length] is the first unit cut: if it is a low surrogate at index 31, its high half at 30
  // goes too.
  if (length < face.size() && face[length] >= 0xDC00 && face[length] <= 0xDFFF) --length;
  std::copy_n(face.data(), length, font.lfFaceName);
  return font;
}

FontInfo FontInfoOf(const LOGFONTW& font, int32_t color) {
  FontInfo info;
  // The count is bounded, so a name that fills the array is not read past its end.
  info.name = Utf8(std::wstring_view(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE)));
  info.height = font.lfHeight;
  info.charset = font.lfCharSet;
  info.color = color;
  // The low two bits hold the pitch, the higher ones the family: 0x22 gives 2, VARIABLE_PITCH.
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
  // A weight of 600 becomes plain; 900 becomes bold, which LogFontOf turns into 700.
  if (font.lfWeight >= FW_BOLD) info.style |= FontInfo::kBold;
  if (font.lfItalic) info.style |= FontInfo::kItalic;
  if (font.lfUnderline) info.style |= FontInfo::kUnderline;
  if (font.lfStrikeOut) info.style |= FontInfo::kStrikeOut;
  return info;
}

}  // namespace ui
