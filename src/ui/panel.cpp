/*
 * Draws up to two bevels on a child window and keeps aligned controls clear of them, so a bevel
 * change both realigns and repaints.
 */
#include "ui/panel.h"

namespace ui {

Panel::Panel(WinControl& parent) : CustomControl(&parent) {
  CreateOwnWindow("StrokewrightPanel", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                  WS_EX_CONTROLPARENT);
}

void Panel::SetBevelOuter(BevelCut cut) {
  outer_ = cut;
  AlignControls();
  Invalidate();
}

void Panel::SetBevelInner(BevelCut cut) {
  inner_ = cut;
  AlignControls();
  Invalidate();
}

RECT Panel::AlignArea() const {
  RECT area = CustomControl::AlignArea();
  // Each bevel present counts once: with both and Scale(1) at 2, the area loses 4 pixels on each
  // side.
  const int bevels = ((outer_ != BevelCut::kNone) + (inner_ != BevelCut::kNone)) * Scale(1);
  InflateRect(&area, -bevels, -bevels);
  return area;
}

void Panel::PaintContent(HDC dc, const RECT& client) {
  CustomControl::PaintContent(dc, client);
  RECT rect = client;
  BevelFrame(dc, rect, outer_, Scale(1));
  BevelFrame(dc, rect, inner_, Scale(1));
}

}  // namespace ui
