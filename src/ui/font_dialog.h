// The system's font dialog (ChooseFontA), preset with a font: face, size, style, effects,
// charset and colour. The fonts offered are the screen's.
#pragma once

#include <windows.h>

#include "base/font_info.h"

namespace ui {

class FontDialog {
 public:
  const FontInfo& Font() const { return font_; }
  void SetFont(const FontInfo& font) { font_ = font; }

  // Shows the dialog modally over owner, preset with Font(); true when the user chose a
  // font, which Font() then gives. A cancelled dialog leaves Font() as it was.
  bool Execute(HWND owner);

 private:
  FontInfo font_;
};

}  // namespace ui
