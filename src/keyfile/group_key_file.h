// The group document as the keystroke file sees it: Save writes it through this adapter;
// Open reads into it, and raises OnSignatureMatched as soon as the file is known to be a
// keystroke file. A read is no edit of the group: from the signature on, until the adapter is
// gone, the document records none of it (GroupDocument::Unrecorded), so a long file costs no
// history, and the history before it is dropped; the reader's owner starts a new one.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "group/group_document.h"
#include "keyfile/key_file.h"

class GroupKeyFile : public KeyFileSource, public KeyFileTarget {
 public:
  // The document must outlive the adapter.
  explicit GroupKeyFile(GroupDocument& group) : group_(group) {}

  FontInfo Font() const override { return group_.Font(); }
  std::string RepeatText() const override { return group_.RepeatText(); }
  int32_t ColCount() const override { return group_.ColCount(); }
  int32_t ColWidth(int32_t col) const override { return group_.ColWidth(col); }
  std::string Cell(int32_t col, int32_t row) const override {
    return std::string(group_.Cell(col, row));
  }
  std::string ExtraCell(int32_t col, int32_t row) const override {
    return std::string(group_.Cell(col, row));
  }
  KeyFileOptions Options() const override {
    return {.scanCodes = group_.SendScanCodes(), .playback = group_.Playback()};
  }

  void SignatureMatched() override {
    unrecorded_.emplace(group_);
    if (OnSignatureMatched) OnSignatureMatched();
  }
  void SetFont(const FontInfo& font) override { group_.SetFont(font); }
  void SetRepeatText(const std::string& text) override { group_.SetRepeatText(text); }
  void SetColCount(int32_t count) override {
    firstNewCol_ = group_.ColCount();
    group_.SetColCount(count);
  }
  void SetColumn(int32_t col, int32_t width, std::span<const std::string_view> cells) override {
    group_.SetColWidth(col, width);
    group_.SetColumnCells(col, cells);
  }
  bool CellHolds(int32_t col, int32_t row, std::string_view text) const override {
    return group_.Cell(col, row) == text;
  }
  // A cell that already holds its text is left alone: after a long group's columns were read,
  // most holds are empty and stay so. The columns that the count added came empty and the
  // column records never reach the rows after theirs, so those cells are known to be empty
  // unread.
  void SetExtras(const KeyFileExtras& extras) override {
    for (const KeyFileText& cell : extras.texts) group_.SetCell(cell.col, cell.row, cell.text);
    if (!extras.fontName.empty()) {
      FontInfo font = group_.Font();
      font.name = extras.fontName;
      group_.SetFont(font);
    }
    for (int32_t row = kKeyFileRows; row < kStepRowCount; ++row) {
      const std::vector<KeyFileCell>& cells = extras.rows[static_cast<size_t>(row - kKeyFileRows)];
      auto next = cells.begin();
      for (int32_t col = 1; col < group_.ColCount(); ++col) {
        std::string_view text;
        if (next != cells.end() && next->col == col) text = (next++)->text;
        const bool changes = col >= firstNewCol_ ? !text.empty() : group_.Cell(col, row) != text;
        if (changes) group_.SetCell(col, row, text);
      }
    }
    group_.SetSendScanCodes(extras.options.scanCodes);
    group_.SetPlayback(extras.options.playback);
  }

  std::function<void()> OnSignatureMatched;

 private:
  GroupDocument& group_;
  std::optional<GroupDocument::Unrecorded> unrecorded_;
  // The first column that the last SetColCount added; until one, no column counts as added.
  int32_t firstNewCol_ = std::numeric_limits<int32_t>::max();
};
