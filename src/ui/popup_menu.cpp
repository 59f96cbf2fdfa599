#include "ui/popup_menu.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "base/throw_user_error.h"
#include "platform/win32_text.h"
#include "ui/drawing.h"
#include "ui/memory_dc.h"
#include "ui/selected_object.h"
#include "ui/dpi.h"

namespace ui {

namespace {

// A 32-bit top-down section of size x size pixels, to be filled with premultiplied pixels.
GdiBitmap MakeSection(int size, uint32_t*& bits) {
  const BITMAPINFO info = TopDown32(size, size);
  void* pixels = nullptr;
  GdiBitmap section(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (!section) ThrowUserError("Cannot make a menu picture");
  bits = static_cast<uint32_t*>(pixels);
  return section;
}

// Menus draw a 32-bit item bitmap with AlphaBlend, which wants the colours multiplied by
// the alpha already; bitmap files keep them plain.
uint32_t Premultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 127) / 255; };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// A picture shares the column of the check mark: otherwise Wine shifts every caption of a
// menu with pictures right by a picture's width without widening the menu, and the longest
// caption is cut.
HMENU NewMenu() {
  const HMENU menu = CreatePopupMenu();
  MENUINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = MIM_STYLE;
  info.dwStyle = MNS_CHECKORBMP;
  SetMenuInfo(menu, &info);
  return menu;
}

constexpr UINT_PTR kSubclassId = 0x504D;

// The owner's subclass for as long as the menu is open.
class OwnerSubclass {
 public:
  OwnerSubclass(HWND owner, SUBCLASSPROC proc, DWORD_PTR data) : owner_(owner), proc_(proc) {
    SetWindowSubclass(owner_, proc_, kSubclassId, data);
  }
  ~OwnerSubclass() { RemoveWindowSubclass(owner_, proc_, kSubclassId); }
  OwnerSubclass(const OwnerSubclass&) = delete;
  OwnerSubclass& operator=(const OwnerSubclass&) = delete;

 private:
  HWND owner_;
  SUBCLASSPROC proc_;
};

}  // namespace

MenuItem::MenuItem() = default;
MenuItem::MenuItem(MenuItem&&) noexcept = default;
MenuItem::~MenuItem() = default;

MenuItem MenuItem::Separator() {
  MenuItem item;
  item.separator = true;
  return item;
}

MenuItem MenuItem::Submenu(std::string caption, std::vector<MenuItem> items) {
  MenuItem item;
  item.caption = std::move(caption);
  item.items = std::move(items);
  return item;
}

void PopupMenu::SetItems(std::vector<MenuItem> items) {
  handle_.Reset();
  commands_.clear();
  items_ = std::move(items);
}

// Read from the resource itself: the system's loader would drop the alpha that the palette
// keeps in the fourth byte of each entry, where a 32-bit pixel keeps it.
void PopupMenu::SetImages(const wchar_t* bitmapResource) {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, bitmapResource, MAKEINTRESOURCEW(2));  // RT_BITMAP
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* header =
      static_cast<const BITMAPINFOHEADER*>(loaded ? LockResource(loaded) : nullptr);
  const DWORD bytes = found ? SizeofResource(module, found) : 0;
  const DWORD colours = header && bytes >= sizeof *header ? header->biClrUsed : 0;
  const int width = colours ? header->biWidth : 0;
  const int size = colours ? std::abs(header->biHeight) : 0;
  const size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
  if (!colours || colours > 256 || header->biBitCount != 8 || header->biCompression != BI_RGB ||
      width <= 0 || bytes < header->biSize + colours * 4 + stride * size)
    ThrowUserError("The menu pictures are missing or not 8 bits a pixel");
  const auto* palette = reinterpret_cast<const BYTE*>(header) + header->biSize;
  const BYTE* indices = palette + colours * 4;
  const bool bottomUp = header->biHeight > 0;
  handle_.Reset();
  images_.clear();
  for (int left = 0; left + size <= width; left += size) {
    uint32_t* bits = nullptr;
    GdiBitmap picture = MakeSection(size, bits);
    for (int y = 0; y < size; ++y) {
      const BYTE* row = indices + stride * (bottomUp ? size - 1 - y : y) + left;
      for (int x = 0; x < size; ++x) {
        uint32_t colour = 0;  // an index past the palette is clear
        if (row[x] < colours) std::memcpy(&colour, palette + row[x] * 4, 4);
        bits[y * size + x] = Premultiplied(colour);
      }
    }
    images_.push_back(std::move(picture));
  }
}

HMENU PopupMenu::Handle() {
  if (handle_) return handle_.Get();
  handle_.Reset(NewMenu());
  commands_.clear();
  menus_.assign(1, handle_.Get());
  for (const MenuItem& item : items_) Append(handle_.Get(), item);
  return handle_.Get();
}

void PopupMenu::Append(HMENU menu, const MenuItem& item) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  // The menu keeps a copy of the caption.
  const std::wstring caption = Wide(item.caption);
  if (item.separator) {
    info.fMask = MIIM_FTYPE;
    info.fType = MFT_SEPARATOR;
  } else {
    info.fMask = MIIM_STRING | MIIM_ID;
    info.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    if (!item.items.empty()) {
      // Owned by menu from here on: DestroyMenu of the top menu destroys it.
      info.fMask |= MIIM_SUBMENU;
      info.hSubMenu = NewMenu();
      menus_.push_back(info.hSubMenu);
      for (const MenuItem& sub : item.items) Append(info.hSubMenu, sub);
    } else {
      commands_.push_back(&item);
      info.wID = static_cast<UINT>(commands_.size());
    }
    if (!item.enabled) {
      info.fMask |= MIIM_STATE;
      info.fState = MFS_GRAYED;
    }
    if (item.imageIndex >= 0 && item.imageIndex < ImageCount()) {
      info.fMask |= MIIM_BITMAP | MIIM_DATA;
      info.hbmpItem = HBMMENU_CALLBACK;
      info.dwItemData = static_cast<ULONG_PTR>(item.imageIndex) + 1;
    }
  }
  InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
}

const MenuItem* PopupMenu::ItemOfId(UINT id) const {
  return id >= 1 && id <= commands_.size() ? commands_[id - 1] : nullptr;
}

void PopupMenu::Popup(HWND owner, int x, int y) {
  const HMENU menu = Handle();
  UINT chosen = 0;
  {
    const OwnerSubclass pictures(owner, OwnerProc, reinterpret_cast<DWORD_PTR>(this));
    chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, x, y, 0,
                       owner, nullptr));
  }
  const MenuItem* item = ItemOfId(chosen);
  if (item && item->OnClick) item->OnClick(*item);
}

bool PopupMenu::IsOwnMenu(HMENU menu) const {
  return std::find(menus_.begin(), menus_.end(), menu) != menus_.end();
}

HBITMAP PopupMenu::PictureOfData(ULONG_PTR itemData) const {
  return itemData >= 1 && itemData <= images_.size() ? images_[itemData - 1].Get() : nullptr;
}

LRESULT CALLBACK PopupMenu::OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
  const auto* menu = reinterpret_cast<const PopupMenu*>(self);
  if (message == WM_MEASUREITEM) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (measure->CtlType == ODT_MENU && menu->PictureOfData(measure->itemData)) {
      BITMAP picture = {};
      GetObjectW(menu->PictureOfData(measure->itemData), sizeof picture, &picture);
      const int dpi = WindowDpi(hwnd);
      measure->itemWidth = ScaleForDpi(picture.bmWidth, dpi);
      measure->itemHeight = ScaleForDpi(picture.bmHeight, dpi);
      return TRUE;
    }
  } else if (message == WM_DRAWITEM) {
    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    const HBITMAP picture = menu->PictureOfData(draw->itemData);
    if (draw->CtlType == ODT_MENU && picture &&
        menu->IsOwnMenu(reinterpret_cast<HMENU>(draw->hwndItem))) {
      BITMAP size = {};
      GetObjectW(picture, sizeof size, &size);
      // The 16-pixel pictures take the owner's scale, stretched as they are blended.
      const int dpi = WindowDpi(hwnd);
      const int width = ScaleForDpi(size.bmWidth, dpi);
      const int height = ScaleForDpi(size.bmHeight, dpi);
      const RECT& area = draw->rcItem;
      const int left = area.left + (area.right - area.left - width) / 2;
      const int top = area.top + (area.bottom - area.top - height) / 2;
      MemoryDc source(draw->hDC);
      SelectedObject selected(source.Get(), picture);
      const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      GdiAlphaBlend(draw->hDC, left, top, width, height, source.Get(), 0, 0, size.bmWidth,
                    size.bmHeight, blend);
      return TRUE;
    }
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace ui
