// A FontInfo as the system's logical font describes it, and back: what the font dialog and
// the desktop's font settings speak. The colour is not part of a logical font. The face name
// is UTF-8 in the description and UTF-16 in the logical font.
#pragma once

#include <windows.h>

#include "base/font_info.h"

namespace ui {

// Face, pixel height, style, charset and pitch of info.
LOGFONTW LogFontOf(const FontInfo& info);

// The font that font describes, in the given colour (0x00BBGGRR, or a system colour).
FontInfo FontInfoOf(const LOGFONTW& font, int32_t color);

}  // namespace ui
