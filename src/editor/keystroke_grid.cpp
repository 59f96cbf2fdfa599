#include "editor/keystroke_grid.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/win_constants.h"

std::string KeyStateText(KeyboardState& keyboard, uint8_t vk) {
  return (keyboard.GetKeyState(vk) & 0x80) != 0 ? "1" : "0";
}

KeystrokeGrid::KeystrokeGrid(TextMeasure& measure, KeyboardState& keyboard)
    : measure_(measure), keyboard_(keyboard) {
  Cells titles;
  std::copy(kRowTitles.begin(), kRowTitles.end(), titles.begin());
  InsertColumn(0, kTitleColWidth, std::move(titles));
  SetColCount(2);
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
    Truncate(1);
    count = 2;
  }
  if (count < ColCount()) Truncate(count);
  const int first = static_cast<int>(cells_.size());
  cells_.resize(cells_.size() + (count - ColCount()));
  for (int slot = first; slot < static_cast<int>(cells_.size()); ++slot) order_.push_back(slot);
  widths_.resize(count, kDefaultColWidth);
  col_ = std::min(col_, count - 1);
}

int KeystrokeGrid::ColWidth(int col) const {
  return widths_.at(col);
}

void KeystrokeGrid::SetColWidth(int col, int width) {
  widths_.at(col) = width;
}

const std::string& KeystrokeGrid::Cell(int col, int row) const {
  return CellsOf(col).at(row);
}

void KeystrokeGrid::SetCell(int col, int row, std::string text) {
  CellsOf(col).at(row) = std::move(text);
}

void KeystrokeGrid::SetCurrentCell(int col, int row) {
  col_ = std::clamp(col, 1, ColCount() - 1);
  row_ = std::clamp(row, 0, kRowCount - 1);
}

void KeystrokeGrid::AddKeystroke(const std::string& name, const std::string& value) {
  AddKeystroke(name, value, KeyStateText(keyboard_, win::VK_SHIFT),
               KeyStateText(keyboard_, win::VK_CONTROL), KeyStateText(keyboard_, win::VK_MENU));
}

void KeystrokeGrid::AddKeystroke(const std::string& name, const std::string& value,
                                 const std::string& shift, const std::string& ctrl,
                                 const std::string& alt) {
  Cells step = {name, value, shift, ctrl, alt, "0"};
  const int width = std::min(WidestText(step) + 2, kMaxMeasuredWidth);
  // The step goes in front of the current column, which moves one to the right with its
  // width; at the insertion column that opens a new insertion column and the current cell
  // follows it, elsewhere the current cell stays on the new step.
  const bool append = IsInsertionColumn(col_);
  InsertColumn(col_, width, std::move(step));
  if (append) {
    widths_.back() = kDefaultColWidth;
    CellsOf(ColCount() - 1) = Cells{};
    ++col_;
  }
}

void KeystrokeGrid::SetPause(int col, std::string pause) {
  SetCell(col, kTimeRow, std::move(pause));
  widths_.at(col) =
      std::max(widths_.at(col), std::min(WidestText(CellsOf(col)) + 2, kMaxMeasuredWidth));
}

void KeystrokeGrid::DeleteStep() {
  if (IsInsertionColumn(col_)) return;
  EraseColumn(col_);
}

void KeystrokeGrid::DeleteAll() {
  SetColCount(1);
  col_ = 1;
  row_ = 0;
}

void KeystrokeGrid::RemeasureColumns() {
  // Here the cap comes before the 2 pixels, so a column may end up 202 wide.
  for (int col = 1; col < ColCount(); ++col) {
    widths_[col] = std::min(WidestText(CellsOf(col)), kMaxMeasuredWidth) + 2;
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

int KeystrokeGrid::WidestText(const Cells& cells) const {
  int widest = kDefaultColWidth;
  for (const std::string& text : cells) widest = std::max(widest, TextWidth(text));
  return widest;
}

void KeystrokeGrid::InsertColumn(int col, int width, Cells cells) {
  widths_.insert(widths_.begin() + col, width);
  order_.insert(order_.begin() + col, static_cast<int>(cells_.size()));
  cells_.push_back(std::move(cells));
}

void KeystrokeGrid::EraseColumn(int col) {
  const int slot = order_.at(col);
  widths_.erase(widths_.begin() + col);
  order_.erase(order_.begin() + col);
  // The last slot's cells move into the freed one, so that the block keeps no holes.
  const int last = static_cast<int>(cells_.size()) - 1;
  if (slot != last) {
    cells_[slot] = std::move(cells_[last]);
    *std::find(order_.begin(), order_.end(), last) = slot;
  }
  cells_.pop_back();
}

void KeystrokeGrid::Truncate(int count) {
  std::vector<Cells> kept;
  kept.reserve(count);
  for (int col = 0; col < count; ++col) kept.push_back(std::move(CellsOf(col)));
  cells_ = std::move(kept);
  order_.resize(count);
  std::iota(order_.begin(), order_.end(), 0);
  widths_.resize(count);
}
