// What a system control answers its parent's WM_CTLCOLOR* with: its text colour and
// background colour set on the DC, and a brush of the background colour, kept until the
// colour changes.
#pragma once

#include <windows.h>

#include "ui/gdi_object.h"

namespace ui {

class ControlColors {
 public:
  // The brush, as the message's result.
  LRESULT Apply(HDC dc, COLORREF text, COLORREF background);

 private:
  GdiBrush brush_;
  COLORREF brushColor_ = 0;
};

}  // namespace ui
