// The group as the program's data: its columns of cells exactly as text, column 0 the title
// column and the last the empty insertion column, each column's width, the font of the steps'
// cells, the repeat text, whether its keys go out as scan codes and its playback options. The
// application owns one; the keystroke file reads and writes it, the editor's grid shows and edits
// it, and compiling reads it.
//
// Every change is recorded in the document's undo history (group_history.h has its bounds): the
// changes made while a Change is open form one step, and a change outside any is a step of its
// own. A change that leaves the document as it was (a cell set to its own text) is no change and
// makes no step. Undo gives back the document exactly as before the step: cells, widths, font,
// repeat text and options; Redo exactly as after it. Reading a file is no step: the file adapter
// keeps the document Unrecorded while it reads, and the read's owner starts a new history.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/font_info.h"
#include "base/user_error.h"
#include "group/group_history.h"
#include "group/group_layout.h"
#include "group/group_properties.h"

class GroupDocument {
 public:
  // A column's cells, row 0 first, as views into the document: they hold until it next changes.
  using Cells = std::array<std::string_view, kStepRowCount>;
  static constexpr int kTitleColWidth = 86;
  static constexpr int kDefaultColWidth = 26;

  // A scope that makes one undo step of every change made while it is open; scopes nest, the
  // outermost making the step. A command that throws half way leaves a step of what it changed.
  class Change;
  // A scope in which the document's changes are not recorded, for reading a file: opening it
  // drops the whole history, whose steps would no longer fit the document once it changes, and
  // the document counts as modified until MarkSaved.
  class Unrecorded;

  // The empty group: the title column and an empty insertion column, repeat text "1"; no
  // history, not modified.
  GroupDocument() : GroupDocument(GroupHistoryLimits{}) {}
  explicit GroupDocument(GroupHistoryLimits limits);
  ~GroupDocument();
  GroupDocument(const GroupDocument&) = delete;
  GroupDocument& operator=(const GroupDocument&) = delete;

  // Raising the count adds empty columns of the default width; lowering it discards the
  // dropped columns and tells OnColumnsCut. A count below 2 gives the empty group: the title
  // column and an empty insertion column of the default width (Delete All).
  int ColCount() const { return static_cast<int>(widths_.size()); }
  void SetColCount(int count);

  // Columns and rows out of range throw (std::out_of_range or UserError).
  int ColWidth(int col) const { return widths_.at(col); }
  void SetColWidth(int col, int width) {
    // A file that is read sets every column's width, unrecorded: no step to make.
    if (history_.Suspended()) {
      widths_.at(col) = width;
    } else {
      RecordedSetColWidth(col, width);
    }
  }
  const std::vector<int>& ColWidths() const { return widths_; }
  std::string_view Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view text);
  Cells ColumnCells(int col) const {
    std::array<size_t, kStepRowCount> lengths;
    const char* at = text_.data() + RecordOf(col);
    for (size_t& length : lengths) length = LengthAt(at);
    Cells cells;
    for (int row = 0; row < kStepRowCount; ++row) {
      cells[row] = std::string_view(at, lengths[row]);
      at += lengths[row];
    }
    return cells;
  }
  // Replaces the column's cells from row 0 on with cells (at most a column's worth); the
  // rows after them keep their text.
  void SetColumnCells(int col, std::span<const std::string_view> cells);

  // Inserts a column of the given width and cells in front of column col; removes column col.
  void InsertColumn(int col, int width, const Cells& cells);
  void EraseColumn(int col);
  // The same for many columns at once, in time linear in the group and the columns, and so is
  // their undo: widths[i] and cells[i] make the column that lands at col + i. The cells may be
  // views of this document. Inserting or erasing one column at a time, from the first forwards,
  // still undoes in one pass, but each call moves the columns behind it.
  void InsertColumns(int col, std::span<const int> widths, std::span<const Cells> cells);
  void EraseColumns(int col, int count);
  // Gives the empty columns from col on, which the last SetColCount opened, their widths and
  // cells, as SetColWidth and SetColumnCells would one by one: their opening, the history's
  // last record, covers their filling, which then costs a paste no more than a file's read.
  void FillOpenedColumns(int col, std::span<const int> widths, std::span<const Cells> cells);

  // The font of every cell outside the title column.
  const FontInfo& Font() const { return properties_.font; }
  void SetFont(const FontInfo& font);

  // How many times a run plays the group, as typed or read: compiling reads it as a number.
  const std::string& RepeatText() const { return properties_.repeatText; }
  void SetRepeatText(std::string text);

  // Whether the group's keys go out as scan codes, for programs that read only those.
  bool SendScanCodes() const { return properties_.sendScanCodes; }
  void SetSendScanCodes(bool on);

  // How the group plays beside its steps: repeat until stopped, speed, variation, and the stop
  // when another program comes to the front.
  const PlaybackOptions& Playback() const { return properties_.playback; }
  void SetPlayback(const PlaybackOptions& options);

  // Whether a step can be undone or redone: never while a Change is open.
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // Takes back the last step, or makes the last step taken back again, and returns the lowest
  // column that the step touched (0 the title column; beyond the last column when the step
  // added columns there, so a view clamps it), or -1 when it touched only the font, the repeat
  // text or the options. Nothing to undo or redo: nothing happens, and -1.
  int Undo();
  int Redo();
  // The document as it stands is the start of a new history: nothing to undo or redo. Modified
  // stays as it was.
  void ClearHistory();
  // Whether the document differs from what it was at the last MarkSaved: undoing or redoing
  // back to that point reads as not modified, unless that point has left the history (dropped
  // by the bounds, or a redo step dropped by a new step), which reads as modified until the
  // next MarkSaved. A new document is not modified.
  bool Modified() const { return history_.Modified(); }
  void MarkSaved();
  // The memory the kept steps take.
  size_t HistoryBytes() const { return history_.Bytes(); }

  // Told after SetColCount dropped columns, and after an Undo or Redo that left fewer columns
  // than before, so that a view can keep its current cell on one.
  std::function<void()> OnColumnsCut;
  // Told after every step recorded (when the outermost Change closes, or after a change
  // outside any), after Undo and Redo, and after ClearHistory and MarkSaved: the document, what
  // can be undone or redone, or Modified may have changed. Changes made Unrecorded do not tell
  // it; their maker tells its views. It must not throw: a Change's end tells it.
  std::function<void()> OnChanged;

 private:
  // Sets one of the properties, recorded as a copy of them all (group_properties.h); each
  // setter is one call of it.
  template <typename T>
  void SetProperty(T GroupProperties::*field, T value);
  // Whether a change about to be made to column col (or the properties) must be recorded as an
  // edit of kind: not while Unrecorded, nor when the step's last edit already holds what that
  // would.
  bool MustRecord(GroupEdit::Kind kind, int col);
  void RecordCells(int col);
  void RecordedSetColWidth(int col, int width);
  void RecordProperties();
  // Applies an edit (GroupEdit): puts its state into the document and keeps the state it
  // replaced. Returns the lowest column it touched, -1 for the properties.
  int Apply(GroupEdit& edit);
  // Applies a kColumns edit: inserting and erasing columns are such an edit applied.
  void ReplaceColumns(GroupEdit& edit);
  // Columns [from, to) as a kColumns edit holds them.
  std::string ColumnsBytes(int from, int to) const;
  // Appends a record given as its bytes; an empty column's is the shared empty record.
  size_t AppendRecord(std::string_view record);
  void EndChange();
  // Undo and Redo's end: the views hear of it.
  void Applied(int colsBefore);

  // Where a column's record starts in text_; out of range throws.
  size_t RecordOf(int col) const { return records_.at(col); }
  size_t RecordSize(size_t record) const { return RecordSizeAt(text_.data() + record); }
  static size_t RecordSizeAt(const char* start);
  // The length that starts at at; at moves past it. Most cells are short: one byte.
  static size_t LengthAt(const char*& at) {
    const auto first = static_cast<uint8_t>(*at++);
    if (first < 0x80) return first;
    size_t length = first & 0x7F;
    for (int shift = 7;; shift += 7) {
      const auto byte = static_cast<uint8_t>(*at++);
      length |= static_cast<size_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return length;
    }
  }
  // Writes a new record of cells for column col; the old one becomes garbage.
  void Store(int col, const Cells& cells);
  // Appends a record of cells, the rows after them empty, to text_ and returns where it starts.
  size_t Append(std::span<const std::string_view> cells);
  void Release(size_t record);
  // Copies the records in use into a new block once the garbage outweighs them.
  void CompactIfSparse();

  GroupProperties properties_;
  // The widths, column by column, as the grid control reads them.
  std::vector<int> widths_;
  // Every column's cells as one record in one block of text: the length of each row's cell,
  // seven bits a byte, low bits first, the top bit set on every byte but the last, then the
  // cells' bytes, row 0 first. With the lengths together, finding a cell reads no text, and
  // a whole column's lengths are read at once rather than one after the other. A long group
  // then costs little more memory than its file, and reading one fills the block in a single
  // pass. An edit appends a new record and leaves the old one as garbage;
  // inserting or deleting a step moves record positions, not texts. The block starts with the
  // record of an empty column, which every empty column shares.
  std::string text_;
  std::vector<size_t> records_;
  // The bytes of the records that columns use, the shared empty record aside.
  size_t usedBytes_ = 0;
  // Where Append keeps cells given as views into the block while the block grows.
  std::string scratch_;
  GroupHistory history_;
};

class GroupDocument::Change {
 public:
  explicit Change(GroupDocument& document) : document_(document) { document_.history_.Open(); }
  ~Change() { document_.EndChange(); }
  Change(const Change&) = delete;
  Change& operator=(const Change&) = delete;

 private:
  GroupDocument& document_;
};

class GroupDocument::Unrecorded {
 public:
  explicit Unrecorded(GroupDocument& document) : document_(document) {
    document_.history_.Suspend();
  }
  ~Unrecorded() { document_.history_.Resume(); }
  Unrecorded(const Unrecorded&) = delete;
  Unrecorded& operator=(const Unrecorded&) = delete;

 private:
  GroupDocument& document_;
};
