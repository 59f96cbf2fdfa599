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
  if (!picture_ || pictureSize_.cx != size.cx || pictureSize_.cy != size.cy)
    DrawTracks(dc.Get(), size);
  if (!picture_) return false;
  // The interior is put together in the picture and copied to the screen at once.
  const HDC memory = pictureDc_->Get();
  const HDC tracks = tracksDc_->Get();
  const RECT thumb = {bar.xyThumbTop - arrow, 0, bar.xyThumbBottom - arrow, size.cy};
  PutTrack(memory, tracks, SBP_UPPERTRACKHORZ, {0, 0, thumb.left, size.cy});
  PutTrack(memory, tracks, SBP_LOWERTRACKHORZ, {thumb.right, 0, size.cx, size.cy});
  PutThumb(memory, thumb);
  BitBlt(dc.Get(), whole.left + arrow, whole.top, size.cx, size.cy, memory, 0, 0, SRCCOPY);
  return true;
}

void ScrollBarInterior::Reset() {
  if (theme_) CloseThemeData(theme_);
  theme_ = nullptr;
  ForgetPictures();
}

// The selections first, then the contexts, then the pictures that were selected into them.
void ScrollBarInterior::ForgetPictures() {
  pictureSelected_.reset();
  tracksSelected_.reset();
  pictureDc_.reset();
  tracksDc_.reset();
  picture_.Reset();
  tracks_.Reset();
}

// A track that lets the bar's old picture show through would blend with it, differently
// each time: such a bar is left to the system, and no picture is kept.
void ScrollBarInterior::DrawTracks(HDC like, SIZE size) {
  ForgetPictures();
  for (const int part : {SBP_UPPERTRACKHORZ, SBP_LOWERTRACKHORZ}) {
    if (IsThemeBackgroundPartiallyTransparent(theme_, part, SCRBS_NORMAL)) return;
  }
  pictureSize_ = size;
  picture_.Reset(CreateCompatibleBitmap(like, size.cx, size.cy));
  tracks_.Reset(CreateCompatibleBitmap(like, size.cx, 2 * size.cy));
  if (!picture_ || !tracks_) {
    picture_.Reset();
    return;
  }
  {
    MemoryDc memory(like);
    SelectedObject selected(memory.Get(), tracks_.Get());
    const RECT upper = {0, 0, size.cx, size.cy};
    const RECT lower = {0, size.cy, size.cx, 2 * size.cy};
    DrawThemeBackground(theme_, memory.Get(), SBP_UPPERTRACKHORZ, SCRBS_NORMAL, &upper, nullptr);
    DrawThemeBackground(theme_, memory.Get(), SBP_LOWERTRACKHORZ, SCRBS_NORMAL, &lower, nullptr);
  }
  // Read while no context holds the tracks, as reading a bitmap's bits asks.
  tracksEven_ = RowsEven(like, tracks_.Get(), size.cx, 2 * size.cy);
  pictureDc_.emplace(like);
  tracksDc_.emplace(like);
  if (!pictureDc_->Get() || !tracksDc_->Get()) {
    ForgetPictures();
    return;
  }
  pictureSelected_.emplace(pictureDc_->Get(), picture_.Get());
  tracksSelected_.emplace(tracksDc_->Get(), tracks_.Get());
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

// The thumb, and its gripper where the thumb has room for it inside its margins.
void ScrollBarInterior::PutThumb(HDC memory, const RECT& thumb) {
  DrawThemeBackground(theme_, memory, SBP_THUMBBTNHORZ, SCRBS_NORMAL, &thumb, nullptr);
  SIZE gripper;
  MARGINS margins;
  RECT rect = thumb;  // the margins' call takes it writable
  if (SUCCEEDED(GetThemePartSize(theme_, memory, SBP_GRIPPERHORZ, SCRBS_NORMAL, nullptr, TS_DRAW,
                                 &gripper)) &&
      SUCCEEDED(GetThemeMargins(theme_, memory, SBP_THUMBBTNHORZ, SCRBS_NORMAL, TMT_CONTENTMARGINS,
                                &rect, &margins)) &&
      gripper.cx <= thumb.right - thumb.left - margins.cxLeftWidth - margins.cxRightWidth)
    DrawThemeBackground(theme_, memory, SBP_GRIPPERHORZ, SCRBS_NORMAL, &thumb, nullptr);
}

}  // namespace ui
