// The group document as the keystroke file sees it: Save writes it through this adapter;
// Open reads into it, and raises OnSignatureMatched as soon as the file is known to be a
// keystroke file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
  std::string Cell(int32_t col, int32_t row) const override { return group_.Cell(col, row); }
  std::string HoldCell(int32_t col) const override { return group_.Cell(col, kHoldRow); }
  uint32_t Options() const override { return group_.SendScanCodes() ? kKeyFileScanCodes : 0; }

  void SignatureMatched() override {
    if (OnSignatureMatched) OnSignatureMatched();
  }
  void SetFont(const FontInfo& font) override { group_.SetFont(font); }
  void SetRepeatText(const std::string& text) override { group_.SetRepeatText(text); }
  void SetColCount(int32_t count) override { group_.SetColCount(count); }
  void SetColWidth(int32_t col, int32_t width) override { group_.SetColWidth(col, width); }
  void SetCell(int32_t col, int32_t row, const std::string& text) override {
    group_.SetCell(col, row, text);
  }
  void SetExtras(const KeyFileExtras& extras) override {
    for (int32_t col = 1; col < group_.ColCount(); ++col) {
      const auto i = static_cast<size_t>(col - 1);
      group_.SetCell(col, kHoldRow, i < extras.holds.size() ? extras.holds[i] : std::string());
    }
    group_.SetSendScanCodes((extras.options & kKeyFileScanCodes) != 0);
  }

  std::function<void()> OnSignatureMatched;

 private:
  GroupDocument& group_;
};
