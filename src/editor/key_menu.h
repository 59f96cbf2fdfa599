// The named keys of the editor's Keystroke menu PopupMenuKey, in menu order: the keys that
// typing on the grid cannot capture, and Esc.
#pragma once

#include <span>

// The pictures of the menu's row of pictures, in their order there.
enum KeyMenuPicture {
  kNoPicture = -1,
  kArrowUp,
  kArrowDown,
  kArrowLeft,
  kArrowRight,
  kWindowLogo,
  kMenuPointer,
  kKeyMenuPictureCount
};

struct KeyMenuEntry {
  // The submenu the entry belongs to; null: the menu's main level.
  const char* submenu;
  // Null for a separator.
  const char* caption;
  // The step's name (the item's Hint) and virtual-key code (its HelpContext); a null name
  // marks an item that adds nothing.
  const char* name;
  int vk;
  KeyMenuPicture picture;
};

std::span<const KeyMenuEntry> KeyMenuEntries();
