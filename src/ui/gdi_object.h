// Owner of one GDI object (font, brush, bitmap): deleted when the owner goes.
#pragma once

#include <windows.h>

#include "base/unique_handle.h"

namespace ui {

template <class Handle>
using GdiObject = UniqueHandle<NullHandleTraits<Handle, &DeleteObject>>;

using GdiFont = GdiObject<HFONT>;
using GdiBrush = GdiObject<HBRUSH>;
using GdiBitmap = GdiObject<HBITMAP>;

}  // namespace ui
