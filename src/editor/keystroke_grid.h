// The editor's keystroke grid: a view over the group document that shows its columns as eight
// rows of text cells, the fixed title column 0, one step column per step and the empty
// insertion column last; it adds the current cell and the selected steps, measures the
// columns in the group's font and holds the operations that change the group's shape as the
// editor's commands do. Every such operation leaves the selection collapsed onto the current
// cell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/font_info.h"
#include "base/grid_model.h"
#include "base/text_measure.h"
#include "base/user_error.h"
#include "group/group_document.h"
#include "group/step_kind.h"
#include "group/step_text_form.h"
#include "group/text_mode.h"
#include "platform/keyboard_state.h"

// "1" while GetKeyState reports vk down (bit 7 of its answer), else "0".
std::string KeyStateText(KeyboardState& keyboard, uint8_t vk);

class KeystrokeGrid : public GridModel {
 public:
  using RowIndex = StepRow;
  using enum StepRow;
  static constexpr int kRowCount = kStepRowCount;
  static constexpr int kRowHeight = 30;
  static constexpr int kTitleColWidth = GroupDocument::kTitleColWidth;
  static constexpr int kDefaultColWidth = GroupDocument::kDefaultColWidth;
  static constexpr int kMaxMeasuredWidth = 200;
  static constexpr auto kRowTitles = kStepRowTitles;

  // A view over document, the current cell at column 1, row 0. The references must outlive
  // the grid, which is the document's one view.
  KeystrokeGrid(GroupDocument& document, TextMeasure& measure, KeyboardState& keyboard);
  // The same over a new, empty document of its own.
  KeystrokeGrid(TextMeasure& measure, KeyboardState& keyboard);
  ~KeystrokeGrid() override { document_.OnColumnsCut = nullptr; }
  KeystrokeGrid(const KeystrokeGrid&) = delete;
  KeystrokeGrid& operator=(const KeystrokeGrid&) = delete;

  GroupDocument& Document() { return document_; }
  const GroupDocument& Document() const { return document_; }

  // The font of the title column, which never changes.
  static FontInfo TitleFont();

  int RowCount() const override { return kRowCount; }
  int RowHeight() const override { return kRowHeight; }

  // See GroupDocument::SetColCount; the current cell moves onto the new last column when it
  // stood beyond it.
  int ColCount() const override { return document_.ColCount(); }
  void SetColCount(int count);

  // Columns and rows out of range throw (std::out_of_range or UserError).
  int ColWidth(int col) const { return document_.ColWidth(col); }
  void SetColWidth(int col, int width) { document_.SetColWidth(col, width); }
  const std::vector<int>& ColWidths() const override { return document_.ColWidths(); }
  std::string_view Cell(int col, int row) const override { return document_.Cell(col, row); }
  void SetCell(int col, int row, std::string text) override { document_.SetCell(col, row, text); }

  // The current cell. Its column is never the title column: SetCurrentCell clamps the column
  // to 1..ColCount() - 1 and the row to 0..kRowCount - 1.
  int Col() const override { return col_; }
  int Row() const override { return row_; }
  void SetCurrentCell(int col, int row) override;
  bool IsInsertionColumn(int col) const { return col == ColCount() - 1; }

  // The selection's other end, clamped as the current column is.
  int AnchorCol() const override;
  void SetAnchorCol(int col) override;
  // Every step: the anchor on column 1, the current cell on the last step in its row (on the
  // insertion column when there is no step).
  void SelectAll() override;

  // The steps in the selection: the columns from the anchor to the current column without the
  // insertion column, which is no step. Count 0 when the insertion column alone is selected.
  struct StepRange {
    int first;
    int count;
    bool operator==(const StepRange&) const = default;
  };
  StepRange SelectedSteps() const;

  // Removes the selected steps; the current cell, in its row, goes onto the column that
  // followed them, the selection collapsed onto it. With one step selected this is
  // DeleteStep; with none, only the selection collapses.
  void DeleteSelection();

  // Moves the selected steps one column to the left (delta -1) or to the right (+1), their
  // widths with them, over the step beside them, which goes to their other side. They stay
  // selected, the current cell on the same end of them in its row. Nothing moves at the edges
  // (column 1 on the left, the insertion column on the right), with no step selected, or for
  // any other delta.
  void MoveSelection(int delta);

  // The font of every cell outside the title column, in which the widths are measured.
  // Setting it leaves the widths as they are; RemeasureColumns fits them to it.
  const FontInfo& Font() const override { return document_.Font(); }
  void SetFont(const FontInfo& font) { document_.SetFont(font); }

  // Inserts a step column of name, value, the states of Shift, Ctrl and Alt, a pause of "0"
  // and the hold for new steps, in front of the current column. At the insertion column the step is
  // appended, a new insertion column opens behind it and the current cell moves onto that;
  // otherwise the current cell stays, now on the new step. The column is as wide as its widest text
  // but at least the default width, plus 2, and at most 200.
  void AddKeystroke(const std::string& name, const std::string& value);
  // The same with the texts of the Shift, Ctrl and Alt cells given.
  void AddKeystroke(const std::string& name, const std::string& value, const std::string& shift,
                    const std::string& ctrl, const std::string& alt);
  // A text step of text, inserted as AddKeystroke inserts, that mode delivers.
  void AddTextStep(const std::string& text, TextMode mode);

  // The hold that AddKeystroke gives a new step: empty (no hold) until set. It belongs to the
  // editing, not to the group: the file does not keep it.
  const std::string& NewStepHold() const { return newStepHold_; }
  void SetNewStepHold(std::string hold) { newStepHold_ = std::move(hold); }

  // Writes the value of the step in column col, and widens the column as SetPause does.
  void SetValue(int col, std::string value);

  // The kind of the step in column col, as compiling reads its name.
  StepKind KindOf(int col) const;

  // Writes the hold of the step in column col, and widens the column as SetPause does.
  void SetHold(int col, std::string hold);

  // Writes the pause of the step in column col and widens the column as far as the texts of
  // an inserted step would have it; it never narrows.
  void SetPause(int col, std::string pause);

  // Inserts steps in front of the current column as AddKeystroke inserts one, each step
  // without a width measured as an added step is; they are selected afterwards, the current
  // cell on the last of them.
  void InsertCopiedSteps(CopiedSteps steps);
  // The same for steps in the program's own form, read straight from its bytes: false, with
  // nothing inserted, for bytes that are not that form.
  bool InsertStepsBytes(std::string_view bytes);

  // Removes the current step; the current cell stays in its column, which then holds the
  // next step or the insertion column. Does nothing on the insertion column.
  void DeleteStep();

  // Leaves the title column and one empty insertion column of the default width, current
  // cell at column 1, row 0. The font is kept.
  void DeleteAll();

  // Fits every column after the title column, the insertion column included, to its texts
  // in the grid font: the widest text but at least the default width, at most 200, plus 2.
  void RemeasureColumns();

  // Width of text in the grid font as an auto-sizing label takes it: the widest of its
  // lines (CR LF, CR or LF end a line), and one blank's width for an empty text.
  int TextWidth(std::string_view text) const;

 private:
  using Cells = GroupDocument::Cells;

  void Insert(const Cells& step);
  void Collapse() { anchor_ = col_; }
  void ColumnsCut();
  int WidestText(const Cells& cells) const;
  void SetWidening(int col, int row, std::string text);

  std::unique_ptr<GroupDocument> ownDocument_;
  GroupDocument& document_;
  TextMeasure& measure_;
  KeyboardState& keyboard_;
  std::string newStepHold_;
  int col_ = 1;
  int row_ = 0;
  int anchor_ = 1;
};
