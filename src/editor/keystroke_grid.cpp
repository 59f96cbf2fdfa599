#include "editor/keystroke_grid.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "group/step_kind.h"
#include "platform/win_constants.h"

std::string KeyStateText(KeyboardState& keyboard, uint8_t vk) {
  return (keyboard.GetKeyState(vk) & 0x80) != 0 ? "1" : "0";
}

KeystrokeGrid::KeystrokeGrid(GroupDocument& document, TextMeasure& measure, KeyboardState& keyboard)
    : document_(document), measure_(measure), keyboard_(keyboard) {
  document_.OnColumnsCut = [this] { ColumnsCut(); };
}

KeystrokeGrid::KeystrokeGrid(TextMeasure& measure, KeyboardState& keyboard)
    : ownDocument_(std::make_unique<GroupDocument>()),
      document_(*ownDocument_),
      measure_(measure),
      keyboard_(keyboard) {
  document_.OnColumnsCut = [this] { ColumnsCut(); };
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
  Collapse();
}

void KeystrokeGrid::ColumnsCut() {
  col_ = std::min(col_, ColCount() - 1);
  anchor_ = std::min(anchor_, ColCount() - 1);
}

void KeystrokeGrid::SetColCount(int count) {
  document_.SetColCount(count);
  Collapse();
}

// Read clamped as well: the document can lose columns under the grid through another view.
int KeystrokeGrid::AnchorCol() const {
  return std::clamp(anchor_, 1, ColCount() - 1);
}

void KeystrokeGrid::SetAnchorCol(int col) {
  anchor_ = std::clamp(col, 1, ColCount() - 1);
}

void KeystrokeGrid::SelectAll() {
  anchor_ = 1;
  col_ = std::max(ColCount() - 2, 1);
}

KeystrokeGrid::StepRange KeystrokeGrid::SelectedSteps() const {
  const int first = std::min(AnchorCol(), col_);
  const int last = std::min(std::max(AnchorCol(), col_), ColCount() - 2);
  return {first, std::max(last - first + 1, 0)};
}

void KeystrokeGrid::DeleteSelection() {
  const StepRange steps = SelectedSteps();
  document_.EraseColumns(steps.first, steps.count);
  col_ = steps.first;
  Collapse();
}

void KeystrokeGrid::MoveSelection(int delta) {
  const StepRange steps = SelectedSteps();
  if (steps.count == 0 || (delta != -1 && delta != 1)) return;
  const int last = steps.first + steps.count - 1;
  // The step beside them goes round to their other side.
  const int passed = delta < 0 ? steps.first - 1 : last + 1;
  if (passed < 1 || IsInsertionColumn(passed)) return;
  const int width = document_.ColWidth(passed);
  // Copies: the document's views end with the erase.
  std::array<std::string, kRowCount> texts;
  const Cells cells = document_.ColumnCells(passed);
  std::copy(cells.begin(), cells.end(), texts.begin());
  Cells moved;
  std::copy(texts.begin(), texts.end(), moved.begin());
  // One step to undo.
  const GroupDocument::Change change(document_);
  document_.EraseColumn(passed);
  document_.InsertColumn(delta < 0 ? last : steps.first, width, moved);
  // The current cell keeps its end of the steps, also when it stood on the insertion column.
  const bool currentLast = col_ >= AnchorCol();
  const int newFirst = steps.first + delta;
  const int newLast = last + delta;
  col_ = currentLast ? newLast : newFirst;
  anchor_ = currentLast ? newFirst : newLast;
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
  Collapse();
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

void KeystrokeGrid::InsertCopiedSteps(CopiedSteps steps) {
  if (steps.Empty()) return;
  for (size_t step = 0; step < steps.Count(); ++step) {
    if (steps.Width(step) <= 0)
      steps.SetWidth(step, std::min(WidestText(steps.StepCells(step)) + 2, kMaxMeasuredWidth));
  }
  const int first = col_;
  InsertSteps(document_, first, steps);
  SetCurrentCell(first + static_cast<int>(steps.Count()) - 1, row_);
  SetAnchorCol(first);
}

bool KeystrokeGrid::InsertStepsBytes(std::string_view bytes) {
  const int first = col_;
  const int before = ColCount();
  if (!::InsertStepsBytes(document_, first, bytes)) return false;
  SetCurrentCell(first + ColCount() - before - 1, row_);
  SetAnchorCol(first);
  return true;
}

void KeystrokeGrid::DeleteStep() {
  Collapse();
  if (IsInsertionColumn(col_)) return;
  document_.EraseColumn(col_);
}

void KeystrokeGrid::DeleteAll() {
  SetColCount(1);
  col_ = 1;
  row_ = 0;
  Collapse();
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
