#include "editor/keystroke_grid.h"

#include <algorithm>
#include <utility>

#include "platform/win_constants.h"

std::string KeyStateText(KeyboardState& keyboard, uint8_t vk) {
  return (keyboard.GetKeyState(vk) & 0x80) != 0 ? "1" : "0";
}

KeystrokeGrid::KeystrokeGrid(TextMeasure& measure, KeyboardState& keyboard)
    : measure_(measure), keyboard_(keyboard), columns_(2) {
  columns_[0].width = kTitleColWidth;
  std::copy(kRowTitles.begin(), kRowTitles.end(), columns_[0].cells.begin());
}

FontInfo KeystrokeGrid::TitleFont() {
  FontInfo font;
  font.name = "MS Sans Serif";
  font.height = -11;
  font.charset = 0;  // ANSI_CHARSET
  font.color = 0;    // black
  return font;
}

void KeystrokeGrid::SetColCount(int count) {
  if (count < 2) {
    // Below 2 the grid still keeps its insertion column, as a column new from scratch.
    columns_.resize(1);
    count = 2;
  }
  columns_.resize(count);
  col_ = std::min(col_, count - 1);
}

int KeystrokeGrid::ColWidth(int col) const {
  return columns_.at(col).width;
}

void KeystrokeGrid::SetColWidth(int col, int width) {
  columns_.at(col).width = width;
}

std::vector<int> KeystrokeGrid::ColWidths() const {
  std::vector<int> widths;
  widths.reserve(columns_.size());
  for (const Column& column : columns_) widths.push_back(column.width);
  return widths;
}

const std::string& KeystrokeGrid::Cell(int col, int row) const {
  return columns_.at(col).cells.at(row);
}

void KeystrokeGrid::SetCell(int col, int row, std::string text) {
  columns_.at(col).cells.at(row) = std::move(text);
}

void KeystrokeGrid::SetCurrentCell(int col, int row) {
  col_ = std::clamp(col, 1, ColCount() - 1);
  row_ = std::clamp(row, 0, kRowCount - 1);
}

void KeystrokeGrid::AddKeystroke(const std::string& name, const std::string& value) {
  Column step;
  step.cells = {name,
                value,
                KeyStateText(keyboard_, win::VK_SHIFT),
                KeyStateText(keyboard_, win::VK_CONTROL),
                KeyStateText(keyboard_, win::VK_MENU),
                "0"};
  step.width = std::min(WidestText(step) + 2, kMaxMeasuredWidth);
  // The step goes in front of the current column, which moves one to the right with its
  // width; at the insertion column that opens a new insertion column and the current cell
  // follows it, elsewhere the current cell stays on the new step.
  const bool append = IsInsertionColumn(col_);
  columns_.insert(columns_.begin() + col_, std::move(step));
  if (append) {
    columns_.back() = Column{};
    ++col_;
  }
}

void KeystrokeGrid::DeleteStep() {
  if (IsInsertionColumn(col_)) return;
  columns_.erase(columns_.begin() + col_);
}

void KeystrokeGrid::DeleteAll() {
  columns_.resize(1);
  columns_.resize(2);
  col_ = 1;
  row_ = 0;
}

void KeystrokeGrid::RemeasureColumns() {
  // Here the cap comes before the 2 pixels, so a column may end up 202 wide.
  for (auto column = columns_.begin() + 1; column != columns_.end(); ++column) {
    column->width = std::min(WidestText(*column), kMaxMeasuredWidth) + 2;
  }
}

int KeystrokeGrid::TextWidth(const std::string& text) const {
  if (text.empty()) return measure_.LineWidth(font_, " ");
  // Splitting at every CR and every LF also splits CR LF; the empty piece between adds no width.
  int widest = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (end > start) {
      widest = std::max(widest, measure_.LineWidth(font_, text.substr(start, end - start)));
    }
    start = end + 1;
  }
  return widest;
}

int KeystrokeGrid::WidestText(const Column& column) const {
  int widest = kDefaultColWidth;
  for (const std::string& text : column.cells) widest = std::max(widest, TextWidth(text));
  return widest;
}
