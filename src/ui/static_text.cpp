#include "ui/static_text.h"

#include "ui/drawing.h"
#include "ui/window_dc.h"

namespace ui {

StaticText::StaticText(WinControl& parent) : WinControl(&parent) {
  CreateSystemWindow("STATIC", WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT | SS_NOTIFY, 0);
}

StaticText::~StaticText() = default;

void StaticText::SetBevelKind(BevelKind kind) {
  bevelKind_ = kind;
  if (HandleAllocated()) MeasureFrame();
}

// The window is subclassed only once made: it measured its frame without the bevel.
void StaticText::HandleCreated() {
  WinControl::HandleCreated();
  if (bevelKind_ != BevelKind::kNone) MeasureFrame();
}

// The frame lies in the non-client area, which is measured again only on SWP_FRAMECHANGED.
void StaticText::MeasureFrame() {
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

LRESULT StaticText::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (bevelKind_ == BevelKind::kTile) {
    if (message == WM_NCCALCSIZE) {
      const LRESULT result = DefaultMessage(message, wParam, lParam);
      RECT* client = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                            : reinterpret_cast<RECT*>(lParam);
      InflateRect(client, -2 * Scale(1), -2 * Scale(1));
      return result;
    }
    if (message == WM_NCPAINT) {
      DefaultMessage(message, wParam, lParam);
      PaintBevel();
      return 0;
    }
  }
  return WinControl::OnMessage(message, wParam, lParam);
}

bool StaticText::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_CTLCOLORSTATIC) return false;
  const auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, ToColorRef(Font().color));
  SetBkColor(dc, ToColorRef(BackColor()));
  if (!background_) background_.Reset(CreateSolidBrush(ToColorRef(BackColor())));
  result = reinterpret_cast<LRESULT>(background_.Get());
  return true;
}

void StaticText::Changed(Change change) {
  if (change == Change::kColor) background_.Reset();
  WinControl::Changed(change);
}

// Etched: a sunken ring outside a raised one, each a pixel at 96 DPI.
void StaticText::PaintBevel() {
  WindowDc dc(Handle(), WindowDc::kWholeWindow);
  RECT rect = {0, 0, Width(), Height()};
  BevelFrame(dc.Get(), rect, BevelCut::kLowered, Scale(1));
  BevelFrame(dc.Get(), rect, BevelCut::kRaised, Scale(1));
}

// The frame's width goes with the scale, and the frame is measured again only when told.
void StaticText::ScaleToDpi() {
  WinControl::ScaleToDpi();
  if (bevelKind_ == BevelKind::kTile) SetBevelKind(bevelKind_);
}

}  // namespace ui
