// Owner of one GDI object (font, brush, bitmap): deleted when the owner goes.
#pragma once

#include <windows.h>

#include "base/unique_handle.h"

namespace ui {

template <class H>
struct GdiObjectTraits {
  using Handle = H;
  static constexpr Handle Invalid() { return nullptr; }
  static void Close(Handle handle) { DeleteObject(handle); }
};

template <class Handle>
using GdiObject = UniqueHandle<GdiObjectTraits<Handle>>;

using GdiFont = GdiObject<HFONT>;
using GdiBrush = GdiObject<HBRUSH>;
using GdiBitmap = GdiObject<HBITMAP>;

}  // namespace ui
