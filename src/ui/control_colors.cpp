/*
 * Lends out a brush that it keeps owning, and makes a new one only for another background.
 */
#include "ui/control_colors.h"

namespace ui {

LRESULT ControlColors::Apply(HDC dc, COLORREF text, COLORREF background) {
  SetTextColor(dc, text);
  SetBkColor(dc, background);
  if (!brush_ || brushColor_ != background) {
    brush_.Reset(CreateSolidBrush(background));
    brushColor_ = background;
  }
  return reinterpret_cast<LRESULT>(brush_.Get());
}

}  // namespace ui
