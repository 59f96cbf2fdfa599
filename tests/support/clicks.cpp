#include "clicks.h"

namespace wt {

namespace {

// The deepest child window under a point of a window's client area, and the point in it.
HWND ChildAt(HWND window, POINT& point) {
  HWND target = window;
  for (;;) {
    HWND child = ChildWindowFromPointEx(target, point, CWP_SKIPINVISIBLE);
    if (!child || child == target) return target;
    MapWindowPoints(target, child, &point, 1);
    target = child;
  }
}

}  // namespace

void ClickAt(HWND window, int x, int y) {
  POINT point = {x, y};
  const HWND target = ChildAt(window, point);
  const LPARAM at = MAKELPARAM(point.x, point.y);
  PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(target, WM_LBUTTONUP, 0, at);
}

void ClickNowAt(HWND window, int x, int y) {
  POINT point = {x, y};
  const HWND target = ChildAt(window, point);
  const LPARAM at = MAKELPARAM(point.x, point.y);
  SendMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(target, WM_LBUTTONUP, 0, at);
}

}  // namespace wt
