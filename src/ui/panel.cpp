#include "ui/panel.h"

namespace ui {

Panel::Panel(WinControl& parent) : CustomControl(&parent) {
  CreateOwnWindow("StrokewrightPanel", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                  WS_EX_CONTROLPARENT, parent.Handle());
}

void Panel::SetBevelOuter(BevelCut cut) {
  outer_ = cut;
  Invalidate();
}

void Panel::SetBevelInner(BevelCut cut) {
  inner_ = cut;
  Invalidate();
}

void Panel::PaintBackground(HDC dc, const RECT& client) {
  CustomControl::PaintBackground(dc, client);
  RECT rect = client;
  BevelFrame(dc, rect, outer_);
  BevelFrame(dc, rect, inner_);
}

}  // namespace ui
