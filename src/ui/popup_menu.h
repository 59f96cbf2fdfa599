// A popup menu opened at a point of the screen: items with a caption, a Hint and a
// HelpContext for the handler to read, an optional picture from the menu's own row of
// pictures, separators and submenus. Captions are shown as written: the menu adds no
// accelerator letters. The system's menu loop runs while it is open; the chosen item's
// OnClick runs once the menu has closed.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "base/unique_handle.h"
#include "ui/gdi_object.h"

namespace ui {

struct MenuItem {
  static MenuItem Separator();
  static MenuItem Submenu(std::string caption, std::vector<MenuItem> items);

  // Out of line, so that the files that make menus share a single copy of each; items are
  // moved into their menus, never copied.
  MenuItem();
  MenuItem(MenuItem&&) noexcept;
  ~MenuItem();

  std::string caption;
  std::string hint;
  int helpContext = 0;
  // A picture of the menu's row of pictures; -1 for none.
  int imageIndex = -1;
  bool separator = false;
  // A greyed item takes no click.
  bool enabled = true;
  // A submenu's items; a submenu takes no click itself.
  std::vector<MenuItem> items;
  std::function<void(const MenuItem& item)> OnClick;
};

class PopupMenu {
 public:
  PopupMenu() = default;
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  const std::vector<MenuItem>& Items() const { return items_; }
  void SetItems(std::vector<MenuItem> items);

  // The pictures of the items: a bitmap resource of the program file, 8 bits a pixel, whose
  // palette keeps each colour's alpha in the fourth byte of its entry, holding a row of square
  // pictures as tall as the bitmap.
  void SetImages(const wchar_t* bitmapResource);
  int ImageCount() const { return static_cast<int>(images_.size()); }
  HBITMAP Image(int index) const { return images_.at(index).Get(); }

  // The system menu, made from the items when first asked for.
  HMENU Handle();
  // The item behind a command id of Handle()'s menu, or null. An item with a picture has
  // HBMMENU_CALLBACK as its bitmap and the picture's index plus one as its item data.
  const MenuItem* ItemOfId(UINT id) const;

  // Opens the menu with its top-left corner at (x, y) on the screen, for owner, and returns
  // when it has closed, after the chosen item's OnClick.
  void Popup(HWND owner, int x, int y);

 private:
  void Append(HMENU menu, const MenuItem& item);
  // The owner's menu messages while the menu is open: the pictures are measured and drawn
  // here (HBMMENU_CALLBACK), alpha-blended on whatever the menu has painted under them, the
  // highlight included, rather than left to the system, which may invert a highlighted one.
  static LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);
  bool IsOwnMenu(HMENU menu) const;
  HBITMAP PictureOfData(ULONG_PTR itemData) const;

  std::vector<MenuItem> items_;
  std::vector<GdiBitmap> images_;
  UniqueHandle<NullHandleTraits<HMENU, &DestroyMenu>> handle_;
  // Command ids are the positions in this list plus one.
  std::vector<const MenuItem*> commands_;
  std::vector<HMENU> menus_;
};

}  // namespace ui
