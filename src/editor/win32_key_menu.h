// The items of the editor's Keystroke menu PopupMenuKey, made from the named keys.
#pragma once

#include <functional>
#include <vector>

#include "ui/popup_menu.h"

// The bitmap resource with the menu's row of pictures.
inline constexpr wchar_t kKeyMenuPictures[] = L"KEYMENUPICTURES";

// Every item that names a key calls onClick; the item that only tells the user to type
// character keys has no click.
std::vector<ui::MenuItem> KeyMenuItems(const std::function<void(const ui::MenuItem&)>& onClick);
