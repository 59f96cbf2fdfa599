// A child window of its colour with optional outer and inner bevels, which holds other
// controls: graphic ones painted on it, windowed ones as its child windows.
#pragma once

#include <windows.h>

#include "ui/custom_control.h"
#include "ui/drawing.h"

namespace ui {

class Panel : public CustomControl {
 public:
  explicit Panel(WinControl& parent);
  // A panel on a panel (which would otherwise pick the deleted copy constructor).
  explicit Panel(Panel& parent) : Panel(static_cast<WinControl&>(parent)) {}

  // Outer raised and no inner bevel at first.
  void SetBevelOuter(BevelCut cut);
  void SetBevelInner(BevelCut cut);
  // The bevels of a dialog's field panel: raised inside lowered.
  void SetDialogBevels() {
    SetBevelInner(BevelCut::kRaised);
    SetBevelOuter(BevelCut::kLowered);
  }

 protected:
  void PaintContent(HDC dc, const RECT& client) override;
  // Inside the bevels too.
  RECT AlignArea() const override;

 private:
  BevelCut outer_ = BevelCut::kRaised;
  BevelCut inner_ = BevelCut::kNone;
};

}  // namespace ui
