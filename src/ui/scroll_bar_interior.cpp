#include "ui/scroll_bar_interior.h"

#include <vssym32.h>

#include <algorithm>
#include <vector>

#include "ui/dpi.h"
#include "ui/drawing.h"
#include "ui/memory_dc.h"
#include "ui/selected_object.h"
#include "ui/window_dc.h"

namespace ui {

namespace {

// Whether each row of the bitmap is of one colour from end to end.
bool RowsEven(HDC dc, HBITMAP bitmap, int width, int height) {
  BITMAPINFO info = TopDown32(width, height);
  std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
  if (GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS) != height)
    return false;
  for (int y = 0; y < height; ++y) {
    const DWORD* row = pixels.data() + static_cast<size_t>(y) * width;
    if (std::any_of(row, row + width, [&](DWORD pixel) { return pixel != row[0]; })) return false;
  }
  return true;
}

// Whether the system may be showing the bar pressed or under the mouse: the window holds the
// mouse while the system follows it on the bar. The mouse is taken where it was at the last
// message, which unlike its position now costs no round trip to the window system.
bool MouseOn(HWND window, const SCROLLBARINFO& bar) {
  const bool pressed = std::any_of(std::begin(bar.rgstate) + 1, std::end(bar.rgstate),
                                   [](DWORD state) { return state & STATE_SYSTEM_PRESSED; });
  const DWORD position = GetMessagePos();
  const POINT mouse = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  return pressed || PtInRect(&bar.rcScrollBar, mouse) || GetCapture() == window;
}

}  // namespace

bool ScrollBarInterior::Draw(HWND window, const SCROLLBARINFO& bar) {
  const DWORD unusual = STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_UNAVAILABLE;
  if (bar.xyThumbBottom <= bar.xyThumbTop || (bar.rgstate[0] & unusual) ||
      !IsWindowVisible(window) || !IsWindowEnabled(window) || MouseOn(window, bar))
    return false;
  if (!theme_) theme_ = OpenThemeData(window, L"Scrollbar");
  if (!theme_) return false;

  // The bar in the window's own coordinates, and its arrows' width, which a bar too short for
  // both leaves to the system.
  RECT frame;
  GetWindowRect(window, &frame);
  RECT whole = bar.rcScrollBar;
  OffsetRect(&whole, -frame.left, -frame.top);
  const int arrow = SystemMetricForDpi(SM_CXHSCROLL, WindowDpi(window));
  const SIZE size = {whole.right - whole.left - 2 * arrow, whole.bottom - whole.top};
  if (size.cy <= 0 || bar.xyThumbTop < arrow || bar.xyThumbBottom > arrow + size.cx) return false;

  WindowDc dc(window, WindowDc::kWholeWindow);
  if (!picture_.Ready() || pictureSize_.cx != size.cx || pictureSize_.cy != size.cy)
    DrawTracks(dc.Get(), size);
  if (!picture_.Ready()) return false;
  // The interior is put together in the picture and copied to the screen at once.
  const HDC memory = picture_.Dc();
  const HDC tracks = tracks_.Dc();
  const RECT thumb = {bar.xyThumbTop - arrow, 0, bar.xyThumbBottom - arrow, size.cy};
  PutTrack(memory, tracks, SBP_UPPERTRACKHORZ, {0, 0, thumb.left, size.cy});
  PutTrack(memory, tracks, SBP_LOWERTRACKHORZ, {thumb.right, 0, size.cx, size.cy});
  PutThumb(memory, tracks, thumb);
  BitBlt(dc.Get(), whole.left + arrow, whole.top, size.cx, size.cy, memory, 0, 0, SRCCOPY);
  return true;
}

void ScrollBarInterior::Reset() {
  if (theme_) CloseThemeData(theme_);
  theme_ = nullptr;
  ForgetPictures();
}

bool ScrollBarInterior::Canvas::Keep(HDC like) {
  if (bitmap) dc.emplace(like);
  if (!dc || !dc->Get()) {
    Forget();
    return false;
  }
  selected.emplace(dc->Get(), bitmap.Get());
  return true;
}

void ScrollBarInterior::Canvas::Forget() {
  selected.reset();
  dc.reset();
  bitmap.Reset();
}

void ScrollBarInterior::ForgetPictures() {
  picture_.Forget();
  tracks_.Forget();
  thumb_.Forget();
  thumbLength_ = 0;
}

// A track that lets the bar's old picture show through would blend with it, differently
// each time: such a bar is left to the system, and no picture is kept.
void ScrollBarInterior::DrawTracks(HDC like, SIZE size) {
  ForgetPictures();
  for (const int part : {SBP_UPPERTRACKHORZ, SBP_LOWERTRACKHORZ}) {
    if (IsThemeBackgroundPartiallyTransparent(theme_, part, SCRBS_NORMAL)) return;
  }
  pictureSize_ = size;
  picture_.bitmap.Reset(CreateCompatibleBitmap(like, size.cx, size.cy));
  tracks_.bitmap.Reset(CreateCompatibleBitmap(like, size.cx, 2 * size.cy));
  if (!tracks_.bitmap) {
    ForgetPictures();
    return;
  }
  {
    MemoryDc memory(like);
    SelectedObject selected(memory.Get(), tracks_.bitmap.Get());
    const RECT upper = {0, 0, size.cx, size.cy};
    const RECT lower = {0, size.cy, size.cx, 2 * size.cy};
    DrawThemeBackground(theme_, memory.Get(), SBP_UPPERTRACKHORZ, SCRBS_NORMAL, &upper, nullptr);
    DrawThemeBackground(theme_, memory.Get(), SBP_LOWERTRACKHORZ, SCRBS_NORMAL, &lower, nullptr);
  }
  // Read before the tracks are kept selected: a bitmap's bits are read while no context holds it.
  tracksEven_ = RowsEven(like, tracks_.bitmap.Get(), size.cx, 2 * size.cy);
  if (!picture_.Keep(like) || !tracks_.Keep(like)) ForgetPictures();
}

void ScrollBarInterior::PutTrack(HDC memory, HDC tracks, int part, const RECT& rect) {
  if (rect.right <= rect.left) return;
  if (!tracksEven_) {
    DrawThemeBackground(theme_, memory, part, SCRBS_NORMAL, &rect, nullptr);
    return;
  }
  const int row = part == SBP_UPPERTRACKHORZ ? 0 : pictureSize_.cy;
  BitBlt(memory, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, tracks, 0,
         row, SRCCOPY);
}

// Where the thumb's own picture cannot be made, the thumb is drawn in place each time.
void ScrollBarInterior::PutThumb(HDC memory, HDC tracks, const RECT& thumb) {
  const int length = thumb.right - thumb.left;
  if (length != thumbLength_) {
    thumb_.Forget();
    thumbLength_ = length;
    thumb_.bitmap.Reset(CreateCompatibleBitmap(memory, length, pictureSize_.cy));
    if (thumb_.Keep(memory)) {
      const RECT whole = {0, 0, length, pictureSize_.cy};
      PutTrack(thumb_.Dc(), tracks, SBP_UPPERTRACKHORZ, whole);
      DrawThumb(thumb_.Dc(), whole);
    }
  }
  if (!thumb_.Ready()) {
    DrawThumb(memory, thumb);
    return;
  }
  BitBlt(memory, thumb.left, 0, length, pictureSize_.cy, thumb_.Dc(), 0, 0, SRCCOPY);
}

// The thumb, and its gripper where the thumb has room for it inside its margins.
void ScrollBarInterior::DrawThumb(HDC dc, const RECT& thumb) {
  DrawThemeBackground(theme_, dc, SBP_THUMBBTNHORZ, SCRBS_NORMAL, &thumb, nullptr);
  SIZE gripper;
  MARGINS margins;
  RECT rect = thumb;  // the margins' call takes it writable
  if (SUCCEEDED(GetThemePartSize(theme_, dc, SBP_GRIPPERHORZ, SCRBS_NORMAL, nullptr, TS_DRAW,
                                 &gripper)) &&
      SUCCEEDED(GetThemeMargins(theme_, dc, SBP_THUMBBTNHORZ, SCRBS_NORMAL, TMT_CONTENTMARGINS,
                                &rect, &margins)) &&
      gripper.cx <= thumb.right - thumb.left - margins.cxLeftWidth - margins.cxRightWidth)
    DrawThemeBackground(theme_, dc, SBP_GRIPPERHORZ, SCRBS_NORMAL, &thumb, nullptr);
}

}  // namespace ui
