// The editor as the keystroke file sees it: the grid's font, column count, widths and
// cells, and the text of the repeat-times field. Save writes through it; Open reads into it
// without re-measuring the columns or moving the current cell, except where a shrinking
// grid moves it, and raises OnSignatureMatched as soon as the file is known to be a
// keystroke file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "editor/editor_controls.h"
#include "editor/keystroke_grid.h"
#include "keyfile/key_file.h"

class GridKeyFile : public KeyFileSource, public KeyFileTarget {
 public:
  // Both references must outlive the adapter.
  GridKeyFile(KeystrokeGrid& grid, EditorControls& controls) : grid_(grid), controls_(controls) {}

  FontInfo Font() const override { return grid_.Font(); }
  std::string RepeatText() const override { return controls_.RepeatTimesText(); }
  int32_t ColCount() const override { return grid_.ColCount(); }
  int32_t ColWidth(int32_t col) const override { return grid_.ColWidth(col); }
  std::string Cell(int32_t col, int32_t row) const override { return grid_.Cell(col, row); }

  void SignatureMatched() override {
    if (OnSignatureMatched) OnSignatureMatched();
  }
  void SetFont(const FontInfo& font) override { grid_.SetFont(font); }
  void SetRepeatText(const std::string& text) override { controls_.SetRepeatTimesText(text); }
  void SetColCount(int32_t count) override { grid_.SetColCount(count); }
  void SetColWidth(int32_t col, int32_t width) override { grid_.SetColWidth(col, width); }
  void SetCell(int32_t col, int32_t row, const std::string& text) override {
    grid_.SetCell(col, row, text);
  }

  std::function<void()> OnSignatureMatched;

 private:
  KeystrokeGrid& grid_;
  EditorControls& controls_;
};
