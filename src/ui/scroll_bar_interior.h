// The part of a window's standard horizontal scroll bar between its two arrows, the tracks
// and the thumb, drawn with the scroll bar theme as the system draws it. When only the thumb
// has moved or changed its length, only that part needs drawing again, and the arrows stay as
// they are. Wine's system drawing draws the whole bar each time, and its two arrows alone ask
// the server some sixty times; on a long group that was three quarters of the time a scroll
// took. The tracks are drawn once over the bar's whole length and copied from there, where
// they look the same all along it: drawn over a long stretch they would cost as much again.
#pragma once

#include <windows.h>
#include <uxtheme.h>

#include <optional>

#include "ui/gdi_object.h"
#include "ui/memory_dc.h"
#include "ui/selected_object.h"

namespace ui {

class ScrollBarInterior {
 public:
  ScrollBarInterior() = default;
  ~ScrollBarInterior() { Reset(); }
  ScrollBarInterior(const ScrollBarInterior&) = delete;
  ScrollBarInterior& operator=(const ScrollBarInterior&) = delete;

  // Draws the part between the arrows of window's horizontal bar, as bar describes it. False
  // when the system must draw the bar: no theme draws scroll bars, the window is hidden or
  // disabled, the bar has no thumb or is disabled, or the mouse is on the bar or holds it,
  // which changes looks that only the system knows.
  bool Draw(HWND window, const SCROLLBARINFO& bar);

  // Forgets the theme and the tracks drawn: after the theme or the window's DPI changed.
  void Reset();

 private:
  // A picture selected into a memory context of its own, kept from one draw to the next:
  // Wine's display driver makes a context at a cost of some 100 us, and the two that each draw
  // made took over half of it.
  struct Canvas {
    GdiBitmap bitmap;
    std::optional<MemoryDc> dc;
    std::optional<SelectedObject> selected;

    // Selects bitmap into a context compatible with like; false, with everything forgotten,
    // when there is no bitmap or no context.
    bool Keep(HDC like);
    // The selection, the context and the bitmap, in this order.
    void Forget();
    bool Ready() const { return selected.has_value(); }
    HDC Dc() const { return dc->Get(); }
  };

  // Draws the two tracks over the interior's size into tracks_, the upper one above the
  // lower, and makes the picture in which the interior is put together.
  void DrawTracks(HDC like, SIZE size);
  void ForgetPictures();
  // Puts a track over rect in the picture held by memory: copied from tracks where they are
  // even.
  void PutTrack(HDC memory, HDC tracks, int part, const RECT& rect);
  // Puts the thumb over thumb: copied from thumb_, drawn again when its length changed.
  void PutThumb(HDC memory, HDC tracks, const RECT& thumb);
  void DrawThumb(HDC dc, const RECT& thumb);

  HTHEME theme_ = nullptr;
  // The interior as it is put together; none while the bar is left to the system.
  Canvas picture_;
  SIZE pictureSize_ = {};
  Canvas tracks_;
  // Whether each row of the tracks is of one colour, so that any stretch of them is a copy.
  bool tracksEven_ = false;
  // The thumb of the last length drawn, over the upper track: drawing it with its gripper
  // took most of what was left of a draw, and a scroll moves it without changing its length.
  Canvas thumb_;
  int thumbLength_ = 0;
};

}  // namespace ui
