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

// The press and the release, posted or sent.
template <typename Deliver>
void Click(HWND window, int x, int y, Deliver deliver) {
  POINT point = {x, y};
  const HWND target = ChildAt(window, point);
  const LPARAM at = MAKELPARAM(point.x, point.y);
  deliver(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
  deliver(target, WM_LBUTTONUP, 0, at);
}

}  // namespace

void ClickAt(HWND window, int x, int y) {
  Click(window, x, y, PostMessageA);
}

void ClickNowAt(HWND window, int x, int y) {
  Click(window, x, y, SendMessageA);
}

}  // namespace wt
