#include "editor/key_menu.h"

#include <array>

namespace {

constexpr char kFunction[] = "Function Key";
constexpr char kEdit[] = "Edit Key";
constexpr char kCharacter[] = "Character Key";

// Made at compile time: the table is data in the program, not code run at its start.
constexpr KeyMenuEntry Key(const char* submenu, const char* caption, const char* name, int vk,
                           KeyMenuPicture picture = kNoPicture) {
  return {submenu, caption, name, vk, picture};
}

constexpr KeyMenuEntry Key(const char* submenu, const char* name, int vk) {
  return {submenu, name, name, vk, kNoPicture};
}

constexpr KeyMenuEntry Separator(const char* submenu) {
  return {submenu, nullptr, nullptr, 0, kNoPicture};
}

constexpr std::array kEntries = {
    Key(kFunction, "F1", 112),
    Key(kFunction, "F2", 113),
    Key(kFunction, "F3", 114),
    Key(kFunction, "F4", 115),
    Separator(kFunction),
    Key(kFunction, "F5", 116),
    Key(kFunction, "F6", 117),
    Key(kFunction, "F7", 118),
    Key(kFunction, "F8", 119),
    Separator(kFunction),
    Key(kFunction, "F9", 120),
    Key(kFunction, "F10", 121),
    Key(kFunction, "F11", 122),
    Key(kFunction, "F12", 123),
    Key(kEdit, "Print_Screen", 44),
    Key(kEdit, "Scroll_Lock", 145),
    Key(kEdit, "Pause/Break", 19),
    Separator(kEdit),
    Key(kEdit, "Insert", 45),
    Key(kEdit, "Delete", 46),
    Key(kEdit, "Home", 36),
    Key(kEdit, "End", 35),
    Key(kEdit, "Page_Up", 33),
    Key(kEdit, "Page_Down", 34),
    Separator(kEdit),
    Key(kEdit, "Up", "Up", 38, kArrowUp),
    Key(kEdit, "Down", "Down", 40, kArrowDown),
    Key(kEdit, "Left", "Left", 37, kArrowLeft),
    Key(kEdit, "Right", "Right", 39, kArrowRight),
    // Character keys are typed on the grid; this item only says so.
    Key(kCharacter, "Please enter character key from keyboard.", nullptr, 0),
    Separator(nullptr),
    Key(nullptr, "Esc", 27),
    Key(nullptr, "Tab", 9),
    Key(nullptr, "Caps_Lock", 20),
    Key(nullptr, "Shift", 16),
    Key(nullptr, "Ctrl", 17),
    Key(nullptr, "Left_Windows", "Left_Win", 91, kWindowLogo),
    Key(nullptr, "Alt", 18),
    Separator(nullptr),
    Key(nullptr, "Backspace", 8),
    Key(nullptr, "Enter", 13),
    Key(nullptr, "Right_Windows", "Right_Win", 92, kWindowLogo),
    Key(nullptr, "Applications", "Applications", 93, kMenuPointer),
    Separator(nullptr),
    Key(nullptr, "Num_Lock", 144),
};

}  // namespace

std::span<const KeyMenuEntry> KeyMenuEntries() {
  return kEntries;
}
