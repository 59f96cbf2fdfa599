// The system's font dialog (ChooseFontA), preset with a font: face, size, style, effects,
// charset and colour. The fonts offered are the screen's.
#pragma once

#include <windows.h>

#include "platform/font_spec.h"

namespace ui {

class FontDialog {
 public:
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font) { font_ = font; }

  // Shows the dialog modally over owner, preset with Font(); true when the user chose a
  // font, which Font() then gives. A cancelled dialog leaves Font() as it was.
  bool Execute(HWND owner);

 private:
  FontSpec font_;
};

}  // namespace ui
