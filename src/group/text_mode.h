// How a text step delivers its text: pasted through the clipboard with Ctrl+V, or typed as
// keys. The group keeps the choice in the step's Type Text cell: exactly "1" types, anything
// else pastes. A pasted step leaves the cell empty, so a group without typed text is the group
// of before, in the grid and in the file, and a copy that knows no such row pastes every text.
#pragma once

#include <cstdint>
#include <string_view>

enum class TextMode : uint8_t { kPaste, kType };

constexpr std::string_view TextModeCell(TextMode mode) {
  return mode == TextMode::kType ? "1" : "";
}

constexpr TextMode TextModeOfCell(std::string_view cell) {
  return cell == "1" ? TextMode::kType : TextMode::kPaste;
}
