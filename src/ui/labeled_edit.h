// A one-line edit field with its label on its left, vertically centred on the field, or
// above it at its left edge; 3 pixels away from it either way. The label's "&" marks the access key
// that focuses the field.
#pragma once

#include <windows.h>

#include <string>

#include "ui/custom_control.h"
#include "ui/edit.h"
#include "ui/label.h"

namespace ui {

class LabeledEdit : public Edit {
 public:
  static constexpr int kLabelSpacing = 3;
  enum class LabelPosition { kLeft, kAbove };

  explicit LabeledEdit(CustomControl& parent);
  // Out of line: the files that destroy one share a single copy of it.
  ~LabeledEdit() override;

  void SetLabelCaption(const std::string& caption);
  void SetLabelPosition(LabelPosition position);
  // The label's access key (the character after its "&") is key, in either case.
  bool IsAccessKey(char32_t key) const;

  // Painted by the parent; its font is the parent's unless set.
  Label EditLabel;

 protected:
  void Changed(Change change) override;
  void DpiChanged() override;

 private:
  void PlaceLabel();

  LabelPosition labelPosition_ = LabelPosition::kLeft;
};

}  // namespace ui
