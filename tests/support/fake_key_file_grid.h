// A grid as the keystroke file sees it: the font, the repeat text, column widths and cells,
// with a log of every change the reader makes, in order. Column 0 is the title column.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keyfile/key_file.h"

class FakeKeyFileGrid : public KeyFileSource, public KeyFileTarget {
 public:
  using Column = std::array<std::string, kKeyFileRows>;

  struct State {
    FontInfo font;
    std::string repeatText = "1";
    std::vector<int32_t> widths{86, 26};
    std::vector<Column> cells{
        Column{"Key Name", "Key Value", "Shift Key", "Ctrl Key", "Alt Key", "Time(millisecond)"},
        Column{}};
    // The extras the reader gave last; holds[i] is column i + 1's.
    KeyFileExtras extras{{""}, 0};
    bool operator==(const State&) const = default;
  };

  State state;
  std::vector<std::string> log;
  // Set when the reader told that the signature matched.
  bool signatureMatched = false;

  // Puts a step in front of the insertion column.
  void AddStep(int32_t width, const Column& cells, const std::string& hold = "") {
    state.widths.insert(state.widths.end() - 1, width);
    state.cells.insert(state.cells.end() - 1, cells);
    state.extras.holds.insert(state.extras.holds.end() - 1, hold);
  }

  FontInfo Font() const override { return state.font; }
  std::string RepeatText() const override { return state.repeatText; }
  int32_t ColCount() const override { return static_cast<int32_t>(state.widths.size()); }
  int32_t ColWidth(int32_t col) const override { return state.widths.at(col); }
  // Row 6 is the hold, as in the group; the writer asks only for rows 0 to 5.
  std::string Cell(int32_t col, int32_t row) const override {
    return row == kHoldRow ? HoldCell(col) : state.cells.at(col).at(row);
  }
  std::string HoldCell(int32_t col) const override {
    const auto i = static_cast<size_t>(col - 1);
    return i < state.extras.holds.size() ? state.extras.holds[i] : std::string();
  }
  uint32_t Options() const override { return state.extras.options; }

  void SignatureMatched() override { signatureMatched = true; }
  void SetFont(const FontInfo& font) override {
    state.font = font;
    log.push_back("font");
  }
  void SetRepeatText(const std::string& text) override {
    state.repeatText = text;
    log.push_back("repeat " + text);
  }
  // Like the grid: at least one column; new columns are empty and of the default width.
  // As the editor's grid: below 2, the title column and an insertion column as new.
  void SetColCount(int32_t count) override {
    if (count < 2) {
      state.widths.resize(1);
      state.cells.resize(1);
    }
    const size_t n = count < 2 ? 2 : static_cast<size_t>(count);
    state.widths.resize(n, 26);
    state.cells.resize(n);
    state.extras.holds.resize(n - 1);
    log.push_back("count " + std::to_string(count));
  }
  // Logged as the width, then each cell, in the order they were read.
  void SetColumn(int32_t col, int32_t width, std::span<const std::string_view> cells) override {
    state.widths.at(col) = width;
    log.push_back("width " + std::to_string(col));
    for (size_t row = 0; row < cells.size(); ++row) {
      state.cells.at(col).at(row) = std::string(cells[row]);
      log.push_back("cell " + std::to_string(col) + "," + std::to_string(row));
    }
  }
  // No hold cells stand for an empty hold in every step column.
  void SetExtras(const KeyFileExtras& extras) override {
    state.extras = extras;
    if (extras.holds.empty()) state.extras.holds.assign(state.widths.size() - 1, "");
    log.push_back("extras " + std::to_string(state.extras.holds.size()));
  }
};
