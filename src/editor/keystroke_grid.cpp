#include "editor/keystroke_grid.h"

#include <algorithm>
#include <utility>

#include "group/step_kind.h"
#include "platform/win_constants.h"

std::string KeyStateText(KeyboardState& keyboard, uint8_t vk) {
  return (keyboard.GetKeyState(vk) & 0x80) != 0 ? "1" : "0";
}

KeystrokeGrid::KeystrokeGrid(GroupDocument& document, TextMeasure& measure, KeyboardState& keyboard)
    : document_(document), measure_(measure), keyboard_(keyboard) {
  document_.OnColumnsCut = [this] { col_ = std::min(col_, ColCount() - 1); };
}

KeystrokeGrid::KeystrokeGrid(TextMeasure& measure, KeyboardState& keyboard)
    : ownDocument_(std::make_unique<GroupDocument>()),
      document_(*ownDocument_),
      measure_(measure),
      keyboard_(keyboard) {
  document_.OnColumnsCut = [this] { col_ = std::min(col_, ColCount() - 1); };
}

FontInfo KeystrokeGrid::TitleFont() {
  FontInfo font;
  font.name = "MS Sans Serif";
  font.height = -11;
  font.charset = 0;  // ANSI_CHARSET
  font.color = 0;    // black
  return font;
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
  Insert({name, value, shift, ctrl, alt, "0", newStepHold_});
}

// The step lands in the current column; its type-text cell is narrower than any column.
void KeystrokeGrid::AddTextStep(const std::string& text, TextMode mode) {
  const int col = col_;
  AddKeystroke(std::string(DescriptionOf(StepKind::kText).gridName), text);
  document_.SetCell(col, kTypeTextRow, TextModeCell(mode));
}

void KeystrokeGrid::Insert(const Cells& step) {
  const int width = std::min(WidestText(step) + 2, kMaxMeasuredWidth);
  // The step goes in front of the current column, which moves one to the right with its
  // width; at the insertion column that opens a new insertion column and the current cell
  // follows it, elsewhere the current cell stays on the new step.
  const bool append = IsInsertionColumn(col_);
  document_.InsertColumn(col_, width, step);
  if (append) {
    document_.SetColWidth(ColCount() - 1, kDefaultColWidth);
    document_.SetColumnCells(ColCount() - 1, Cells{});
    ++col_;
  }
}

void KeystrokeGrid::SetPause(int col, std::string pause) {
  SetWidening(col, kTimeRow, std::move(pause));
}

void KeystrokeGrid::SetValue(int col, std::string value) {
  SetWidening(col, kKeyValueRow, std::move(value));
}

StepKind KeystrokeGrid::KindOf(int col) const {
  std::string name(Cell(col, kKeyNameRow));
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return StepKindOfName(name);
}

void KeystrokeGrid::SetHold(int col, std::string hold) {
  SetWidening(col, kHoldRow, std::move(hold));
}

void KeystrokeGrid::SetWidening(int col, int row, std::string text) {
  SetCell(col, row, std::move(text));
  SetColWidth(col, std::max(ColWidth(col), std::min(WidestText(document_.ColumnCells(col)) + 2,
                                                    kMaxMeasuredWidth)));
}

void KeystrokeGrid::DeleteStep() {
  if (IsInsertionColumn(col_)) return;
  document_.EraseColumn(col_);
}

void KeystrokeGrid::DeleteAll() {
  SetColCount(1);
  col_ = 1;
  row_ = 0;
}

void KeystrokeGrid::RemeasureColumns() {
  // Here the cap comes before the 2 pixels, so a column may end up 202 wide.
  for (int col = 1; col < ColCount(); ++col) {
    SetColWidth(col, std::min(WidestText(document_.ColumnCells(col)), kMaxMeasuredWidth) + 2);
  }
}

int KeystrokeGrid::TextWidth(std::string_view text) const {
  if (text.empty()) return measure_.LineWidth(Font(), " ");
  // Splitting at every CR and every LF also splits CR LF; the empty piece between adds no width.
  int widest = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (end > start) {
      const std::string line(text.substr(start, end - start));
      widest = std::max(widest, measure_.LineWidth(Font(), line));
    }
    start = end + 1;
  }
  return widest;
}

int KeystrokeGrid::WidestText(const Cells& cells) const {
  int widest = kDefaultColWidth;
  for (std::string_view text : cells) widest = std::max(widest, TextWidth(text));
  return widest;
}
