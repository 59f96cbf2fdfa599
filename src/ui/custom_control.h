// A window of our own that paints itself (its colour, then its graphic controls in the order
// they were made, double-buffered) and hands the mouse to the graphic control under it: the
// topmost visible one, enabled or not, so that a press on a greyed label stays on the label.
// It also shows the hints of its child controls as tooltips, the graphic ones' and those with
// windows of their own.
#pragma once

#include <windows.h>

#include "ui/win_control.h"

namespace ui {

class GraphicControl;

class CustomControl : public WinControl {
 public:
  explicit CustomControl(WinControl* parent);
  ~CustomControl() override;

  // The topmost visible graphic control at a point of the client area, or null.
  GraphicControl* GraphicControlAt(POINT point) const;

  // From a graphic control: repaint it, keep its tooltip in step.
  void GraphicControlChanged(GraphicControl& control, Change change);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Paints the control's own content, under its graphic controls: the colour; a panel adds
  // its bevels, the grid its cells.
  virtual void PaintContent(HDC dc, const RECT& client);
  void ControlRemoved(Control& control) override;
  void ChildHintChanged(WinControl& child) override;

 private:
  void Paint();
  // The content and the graphic controls that meet area, drawn on dc.
  void PaintOn(HDC dc, const RECT& client, const RECT& area);
  void MouseMove(POINT point);
  void MouseLeft();
  void ButtonDown(MouseButton button, POINT point);
  void ButtonUp(MouseButton button, POINT point);
  void CaptureLost();
  bool SetCursorFor(POINT point);
  void MakeTooltip(POINT point);
  void MakeTooltipWindow();
  void UpdateTool(GraphicControl& control);
  void UpdateWindowTool(WinControl& child);

  GraphicControl* hover_ = nullptr;
  GraphicControl* pressed_ = nullptr;
  bool trackingLeave_ = false;
  HWND tooltip_ = nullptr;
};

}  // namespace ui
