// The group as the program's data: its columns of cells exactly as text, column 0 the title
// column and the last the empty insertion column, each column's width, the font of the steps'
// cells, the repeat text, whether its keys go out as scan codes and its playback options. The
// application owns one; the keystroke file reads and writes it, the editor's grid shows and edits
// it, and compiling reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/font_info.h"
#include "base/user_error.h"
#include "group/group_layout.h"
#include "group/playback_options.h"

class GroupDocument {
 public:
  // A column's cells, row 0 first, as views into the document: they hold until it next changes.
  using Cells = std::array<std::string_view, kStepRowCount>;
  static constexpr int kTitleColWidth = 86;
  static constexpr int kDefaultColWidth = 26;

  // The empty group: the title column and an empty insertion column, repeat text "1".
  GroupDocument();
  GroupDocument(const GroupDocument&) = delete;
  GroupDocument& operator=(const GroupDocument&) = delete;

  // Raising the count adds empty columns of the default width; lowering it discards the
  // dropped columns and tells OnColumnsCut. A count below 2 gives the empty group: the title
  // column and an empty insertion column of the default width.
  int ColCount() const { return static_cast<int>(widths_.size()); }
  void SetColCount(int count);

  // Columns and rows out of range throw (std::out_of_range or UserError).
  int ColWidth(int col) const { return widths_.at(col); }
  void SetColWidth(int col, int width) { widths_.at(col) = width; }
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

  // The font of every cell outside the title column.
  const FontInfo& Font() const { return font_; }
  void SetFont(const FontInfo& font) { font_ = font; }

  // How many times a run plays the group, as typed or read: compiling reads it as a number.
  const std::string& RepeatText() const { return repeatText_; }
  void SetRepeatText(std::string text) { repeatText_ = std::move(text); }

  // Whether the group's keys go out as scan codes, for programs that read only those.
  bool SendScanCodes() const { return sendScanCodes_; }
  void SetSendScanCodes(bool on) { sendScanCodes_ = on; }

  // How the group plays beside its steps: repeat until stopped, speed, variation, and the stop
  // when another program comes to the front.
  const PlaybackOptions& Playback() const { return playback_; }
  void SetPlayback(const PlaybackOptions& options) { playback_ = options; }

  // Told after SetColCount dropped columns, so that a view can keep its current cell on one.
  std::function<void()> OnColumnsCut;

 private:
  // Where a column's record starts in text_; out of range throws.
  size_t RecordOf(int col) const { return records_.at(col); }
  size_t RecordSize(size_t record) const;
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

  FontInfo font_;
  std::string repeatText_ = "1";
  bool sendScanCodes_ = false;
  PlaybackOptions playback_;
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
};
