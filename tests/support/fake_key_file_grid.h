// A grid as the keystroke file sees it: the font, the repeat text, column widths and cells (the
// column records' rows and those after them, as in the group), the options, with a log of
// every change the reader makes, in order. Column 0 is the title column.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "keyfile/key_file.h"

class FakeKeyFileGrid : public KeyFileSource, public KeyFileTarget {
 public:
  using Column = std::array<std::string, kStepRowCount>;

  struct State {
    FontInfo font;
    std::string repeatText = "1";
    std::vector<int32_t> widths{86, 26};
    std::vector<Column> cells{Column{"Key Name", "Key Value", "Shift Key", "Ctrl Key", "Alt Key",
                                     "Time(millisecond)", "Hold(millisecond)"},
                              Column{}};
    KeyFileOptions options;
    bool operator==(const State&) const = default;
  };

  State state;
  std::vector<std::string> log;
  // Set when the reader told that the signature matched.
  bool signatureMatched = false;

  // Puts a step in front of the insertion column.
  void AddStep(int32_t width, Column cells, const std::string& hold = "") {
    if (!hold.empty()) cells[kHoldRow] = hold;
    state.widths.insert(state.widths.end() - 1, width);
    state.cells.insert(state.cells.end() - 1, cells);
  }

  // The hold cells of columns 1 to the last.
  std::vector<std::string> Holds() const {
    std::vector<std::string> holds;
    for (size_t col = 1; col < state.cells.size(); ++col)
      holds.push_back(state.cells[col][kHoldRow]);
    return holds;
  }
  void SetHolds(const std::vector<std::string>& holds) {
    for (size_t i = 0; i < holds.size(); ++i) state.cells.at(i + 1)[kHoldRow] = holds[i];
  }

  FontInfo Font() const override { return state.font; }
  std::string RepeatText() const override { return state.repeatText; }
  int32_t ColCount() const override { return static_cast<int32_t>(state.widths.size()); }
  int32_t ColWidth(int32_t col) const override { return state.widths.at(col); }
  std::string Cell(int32_t col, int32_t row) const override { return state.cells.at(col).at(row); }
  std::string ExtraCell(int32_t col, int32_t row) const override { return Cell(col, row); }
  KeyFileOptions Options() const override { return state.options; }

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
    log.push_back("count " + std::to_string(count));
  }
  // Logged as the width, then each cell, in the order they were read. The rows after the
  // column records' keep their cells.
  void SetColumn(int32_t col, int32_t width, std::span<const std::string_view> cells) override {
    state.widths.at(col) = width;
    log.push_back("width " + std::to_string(col));
    for (size_t row = 0; row < cells.size(); ++row) {
      state.cells.at(col).at(row) = std::string(cells[row]);
      log.push_back("cell " + std::to_string(col) + "," + std::to_string(row));
    }
  }
  bool CellHolds(int32_t col, int32_t row, std::string_view text) const override {
    return state.cells.at(static_cast<size_t>(col)).at(static_cast<size_t>(row)) == text;
  }
  // Every cell of the rows after the column records' becomes the extras' or empty; the extras'
  // texts and face name replace what the column records and the font block gave. A cell that
  // is empty, out of column order or of a column the grid does not have throws, and so does a
  // text out of order, of a row not in the column records or not UTF-8: the reader's extras
  // never hold one.
  void SetExtras(const KeyFileExtras& extras) override {
    int64_t lastText = -1;
    for (const KeyFileText& text : extras.texts) {
      const int64_t place = int64_t{text.col} * kKeyFileRows + text.row;
      if (place <= lastText || text.row < 0 || text.row >= kKeyFileRows || !IsUtf8(text.text))
        throw std::logic_error("texts out of order");
      lastText = place;
      state.cells.at(static_cast<size_t>(text.col)).at(static_cast<size_t>(text.row)) = text.text;
    }
    if (!extras.fontName.empty()) state.font.name = extras.fontName;
    for (size_t col = 1; col < state.cells.size(); ++col) {
      for (int32_t row = kKeyFileRows; row < kStepRowCount; ++row) state.cells[col][row].clear();
    }
    for (int32_t row = kKeyFileRows; row < kStepRowCount; ++row) {
      int32_t last = 0;
      for (const KeyFileCell& cell : extras.rows.at(static_cast<size_t>(row - kKeyFileRows))) {
        if (cell.col <= last || cell.text.empty()) throw std::logic_error("extras out of order");
        last = cell.col;
        state.cells.at(static_cast<size_t>(cell.col)).at(row) = cell.text;
      }
    }
    state.options = extras.options;
    log.push_back("extras");
  }
};
