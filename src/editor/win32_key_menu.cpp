/*
 * Turns the flat list of key entries into menu items, gathering neighbours of the same submenu
 * under one item.
 */
#include "editor/win32_key_menu.h"

#include <utility>

#include "editor/key_menu.h"

std::vector<ui::MenuItem> KeyMenuItems(const std::function<void(const ui::MenuItem&)>& onClick) {
  std::vector<ui::MenuItem> items;
  for (const KeyMenuEntry& entry : KeyMenuEntries()) {
    // An entry without a caption stands for a separator.
    ui::MenuItem item = entry.caption ? ui::MenuItem{} : ui::MenuItem::Separator();
    if (entry.caption) {
      item.caption = entry.caption;
      item.imageIndex = entry.picture;
      if (entry.name) {
        // The item carries the entry's name and vk to onClick, which receives the item itself.
        item.hint = entry.name;
        item.helpContext = entry.vk;
        item.OnClick = onClick;
      }
    }
    if (!entry.submenu) {
      items.push_back(std::move(item));
      continue;
    }
    // The entries of a submenu follow one another.
    if (items.empty() || items.back().caption != entry.submenu)
      items.push_back(ui::MenuItem::Submenu(entry.submenu, {}));
    // The last item is now the right submenu, found or just added.
    items.back().items.push_back(std::move(item));
  }
  return items;
}
